#include "ui/Picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace ui {

Picture::Picture(const QString& source, QWidget* parent)
    : QWidget(parent), source_(source), renderer_(new QSvgRenderer(source, this))
{
    renderer_->setAspectRatioMode(Qt::IgnoreAspectRatio);
}

void Picture::paintEvent(QPaintEvent*)
{
    // Drawn once for each size and pixel ratio, then kept: the page backgrounds lie under fields
    // and labels whose every change repaints a piece of them, and drawing the whole picture again
    // for each piece costs milliseconds. At the screen's own pixel ratio the copy is the picture
    // pixel for pixel.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (drawn_.size() != pixels || drawn_.devicePixelRatio() != ratio) {
        drawn_ = QPixmap(pixels);
        drawn_.fill(Qt::transparent);
        QPainter canvas(&drawn_);
        renderer_->render(&canvas, QRectF(QPointF(0, 0), QSizeF(pixels)));
        canvas.end();
        drawn_.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, drawn_);
}

}  // namespace ui
