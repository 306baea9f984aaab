#include "ui/widgets/Picture.h"

#include <QPainter>

#include "ui/design/PictureStore.h"

namespace ui {

Picture::Picture(const QString& source, QWidget* parent)
    : QWidget(parent),
      source_(source),
      name_(source.toUtf8())
{}

void Picture::paintEvent(QPaintEvent*)
{
    // Found once for each size and pixel ratio, then kept: the page backgrounds lie under fields
    // and labels whose every change repaints a piece of them.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (shown_.size() != pixels || shown_.devicePixelRatio() != ratio) {
        shown_ = PictureAt(std::string_view(name_.constData(), name_.size()), pixels);
        shown_.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
}

}  // namespace ui
