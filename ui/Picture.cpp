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
    QPainter painter(this);
    renderer_->render(&painter, rect());
}

}  // namespace ui
