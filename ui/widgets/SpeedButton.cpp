/*
 * Paints a button's bevel, icon and caption by hand and sizes it from the same measurements. The
 * caption's layout and width are cached by prepareCaption, which sizeHint and paintEvent call when
 * nothing is prepared yet and changeEvent calls again on a new font. The base class supplies the
 * pressed state that painting reads.
 */
#include "ui/widgets/SpeedButton.h"

#include <QEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace ui {
namespace {

// The gap between glyph and caption, and how far the face moves while pressed.
constexpr int kGlyphSpacing = 4;
constexpr int kPressedShift = 1;

}  // namespace

SpeedButton::SpeedButton(const QString& caption, const QIcon& glyph, int glyphSize, QWidget* parent)
    : QAbstractButton(parent),
      glyphSize_(glyphSize)
{
    setText(caption);
    setIcon(glyph);
    setIconSize(QSize(glyphSize, glyphSize));
    setFocusPolicy(Qt::NoFocus);
    setCheckable(false);
    setAutoRepeat(false);
    setAccessibleName(caption);
}

void SpeedButton::prepareCaption() const
{
    captionPrepared_ = true;
    caption_.setText(text());
    caption_.setTextFormat(Qt::PlainText);
    // Laid out untransformed in the button's own font, the one paintEvent sets, so drawing can
    // reuse the layout.
    caption_.prepare(QTransform(), font());
    captionWidth_ = text().isEmpty() ? 0 : QFontMetrics(font()).horizontalAdvance(text());
}

void SpeedButton::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        prepareCaption();
}

void SpeedButton::setGlyphSize(int size)
{
    glyphSize_ = size;
    setIconSize(QSize(size, size));
    update();
}

QSize SpeedButton::sizeHint() const
{
    if (!captionPrepared_)
        prepareCaption();
    // With a 16-pixel glyph, a caption 40 wide and a font 14 high this gives 16 + 4 + 40 + 8 = 68
    // by 16 + 6 = 22.
    return {glyphSize_ + kGlyphSpacing + captionWidth_ + 8,
            qMax(glyphSize_, fontMetrics().height()) + 6};
}

void SpeedButton::paintEvent(QPaintEvent*)
{
    if (!captionPrepared_)
        prepareCaption();
    QPainter painter(this);
    const bool down = isDown();
    // The classic two-pixel bevel: light above and left, dark below and right, swapped when down.
    qDrawWinButton(&painter, rect(), palette(), down, &palette().brush(QPalette::Button));

    const int contentWidth = glyphSize_ + (text().isEmpty() ? 0 : kGlyphSpacing + captionWidth_);
    const int shift = down ? kPressedShift : 0;
    // At 68 wide with 60 of content the glyph starts at 4, or 5 while pressed; the middle shifts
    // too, so glyph and caption move diagonally together.
    const int left = (width() - contentWidth) / 2 + shift;
    const int middle = height() / 2 + shift;

    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    icon().paint(&painter, QRect(left, middle - glyphSize_ / 2, glyphSize_, glyphSize_),
                 Qt::AlignCenter, mode);

    painter.setFont(font());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // Centred on the button's height as a single line is.
    const QSizeF captionSize = caption_.size();
    const QPointF captionAt(left + glyphSize_ + kGlyphSpacing, middle - captionSize.height() / 2);
    painter.drawStaticText(captionAt, caption_);
}

}  // namespace ui
