#include "ui/widgets/FittedLabel.h"

#include <QEvent>

namespace ui {

FittedLabel::FittedLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    adjustSize();
}

// QLabel's own hint leaves out trailing blanks, which are part of the design's captions.
QSize FittedLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const QMargins margins = contentsMargins();
    return {metrics.horizontalAdvance(text()) + margins.left() + margins.right(),
            metrics.height() + margins.top() + margins.bottom()};
}

QSize FittedLabel::minimumSizeHint() const { return sizeHint(); }

void FittedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        adjustSize();
}

}  // namespace ui
