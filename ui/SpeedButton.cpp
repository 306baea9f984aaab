/*
 * Paints a button whose glyph and caption are centred together on a bevelled face. The base class
 * tracks the mouse, and paintEvent reads the down and enabled states afresh at each repaint. The
 * glyph's side is held twice, in glyphSize_ for measuring and drawing and as the base class's icon
 * size, so setGlyphSize sets both.
 */
#include "ui/SpeedButton.h"

#include <QPainter>
#include <qdrawutil.h>

namespace ui {
namespace {

// The gap between glyph and caption, and how far the face moves while pressed.
constexpr int kGlyphSpacing = 4;
constexpr int kPressedShift = 1;

}  // namespace

SpeedButton::SpeedButton(const QString& caption, const QIcon& glyph, int glyphSize, QWidget* parent)
    : QAbstractButton(parent), glyphSize_(glyphSize)
{
    setText(caption);
    setIcon(glyph);
    setIconSize(QSize(glyphSize, glyphSize));
    setFocusPolicy(Qt::NoFocus);
    setCheckable(false);
    setAutoRepeat(false);
    setAccessibleName(caption);
}

void SpeedButton::setGlyphSize(int size)
{
    glyphSize_ = size;
    setIconSize(QSize(size, size));
    update();
}

// With a 16 pixel glyph and a caption 40 wide and 14 high: 16 + 4 + 40 + 8 = 68 across, 16 + 6 =
// 22 down.
QSize SpeedButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {glyphSize_ + kGlyphSpacing + metrics.horizontalAdvance(text()) + 8,
            qMax(glyphSize_, metrics.height()) + 6};
}

void SpeedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool down = isDown();
    // The classic two-pixel bevel: light above and left, dark below and right, swapped when down.
    qDrawWinButton(&painter, rect(), palette(), down, &palette().brush(QPalette::Button));

    const QFontMetrics metrics(font());
    const int captionWidth = metrics.horizontalAdvance(text());
    const int contentWidth = glyphSize_ + (text().isEmpty() ? 0 : kGlyphSpacing + captionWidth);
    const int shift = down ? kPressedShift : 0;
    // In a button 80 wide, content of 60 starts at 10, or at 11 while pressed.
    const int left = (width() - contentWidth) / 2 + shift;
    const int middle = height() / 2 + shift;

    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    icon().paint(&painter, QRect(left, middle - glyphSize_ / 2, glyphSize_, glyphSize_),
                 Qt::AlignCenter, mode);

    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::ButtonText));
    const QRect captionRect(left + glyphSize_ + kGlyphSpacing, 0, captionWidth + 1, height());
    painter.drawText(captionRect.translated(0, shift), Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace ui
