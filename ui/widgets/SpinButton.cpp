#include "ui/widgets/SpinButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <qdrawutil.h>

namespace ui {
namespace {

constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 100;

// The arrows are designed for a button 15 pixels wide and are 9 x 6 pixels at that size.
constexpr double kDesignWidth = 15.0;
constexpr double kArrowWidth = 9.0;
constexpr double kArrowHeight = 6.0;

}  // namespace

SpinButton::SpinButton(QWidget* parent) : QWidget(parent), repeatTimer_(new QTimer(this))
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(repeatTimer_, &QTimer::timeout, this, &SpinButton::repeat);
}

QSize SpinButton::sizeHint() const { return {15, 28}; }

SpinButton::Half SpinButton::halfAt(QPoint pos) const
{
    if (!rect().contains(pos))
        return Half::None;
    return pos.y() < height() / 2 ? Half::Up : Half::Down;
}

QRect SpinButton::halfRect(Half half) const
{
    const int upperHeight = height() / 2;
    if (half == Half::Up)
        return {0, 0, width(), upperHeight};
    return {0, upperHeight, width(), height() - upperHeight};
}

void SpinButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || held_ != Half::None) {
        event->ignore();
        return;
    }
    held_ = halfAt(event->position().toPoint());
    if (held_ == Half::None)
        return;
    over_ = true;
    repeatTimer_->setInterval(kFirstRepeatMs);
    repeatTimer_->start();
    update();
}

void SpinButton::mouseMoveEvent(QMouseEvent* event)
{
    if (held_ == Half::None)
        return;
    const bool over = halfAt(event->position().toPoint()) == held_;
    if (over != over_) {
        over_ = over;
        update();
    }
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || held_ == Half::None)
        return;
    const Half half = held_;
    const bool over = halfAt(event->position().toPoint()) == half;
    release();
    if (over)
        emitClick(half);
}

void SpinButton::changeEvent(QEvent* event)
{
    // A press that can no longer end in a release here (the button was disabled or hidden) must
    // not keep repeating.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        release();
    QWidget::changeEvent(event);
}

void SpinButton::repeat()
{
    repeatTimer_->setInterval(kRepeatMs);
    // The handler of a repeat can show the error box; the box takes the mouse, so the press is
    // over rather than repeating underneath it.
    if (QApplication::activeModalWidget() != nullptr
        && QApplication::activeModalWidget() != window()) {
        release();
        return;
    }
    if (!isVisible()) {
        release();
        return;
    }
    if (over_ && held_ != Half::None)
        emitClick(held_);
}

void SpinButton::release()
{
    repeatTimer_->stop();
    held_ = Half::None;
    over_ = false;
    update();
}

void SpinButton::emitClick(Half half)
{
    if (half == Half::Up)
        emit upClick();
    else
        emit downClick();
}

void SpinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawHalf(painter, Half::Up, upPressed());
    drawHalf(painter, Half::Down, downPressed());
}

void SpinButton::drawHalf(QPainter& painter, Half half, bool pressed) const
{
    const QRect area = halfRect(half);
    const QBrush face = palette().brush(QPalette::Button);
    qDrawWinButton(&painter, area, palette(), pressed, &face);

    const double scale = width() / kDesignWidth;
    const double arrowWidth = kArrowWidth * scale;
    const double arrowHeight = kArrowHeight * scale;
    QRectF arrow(area.x() + (area.width() - arrowWidth) / 2.0,
                 area.y() + (area.height() - arrowHeight) / 2.0, arrowWidth, arrowHeight);
    if (pressed)
        arrow.translate(scale, scale);

    // A black triangle, 9 x 6 on a 15-pixel-wide button at design, drawn as a path: cheaper than
    // any picture, and at a position between pixels spread over them as the design's vector
    // drawing is.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(arrow.topLeft());
    painter.scale(arrow.width() / kArrowWidth, arrow.height() / kArrowHeight);
    QPainterPath triangle;
    if (half == Half::Up) {
        triangle.moveTo(0.5, 5.5);
        triangle.lineTo(8.5, 5.5);
        triangle.lineTo(4.5, 0.5);
    } else {
        triangle.moveTo(0.5, 0.5);
        triangle.lineTo(8.5, 0.5);
        triangle.lineTo(4.5, 5.5);
    }
    triangle.closeSubpath();
    painter.fillPath(triangle, palette().color(QPalette::ButtonText));
    painter.restore();
}

}  // namespace ui
