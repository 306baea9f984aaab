#include "ui/design/WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/design/DesignScale.h"

namespace ui {

void BringToFront(QWidget* window)
{
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

WindowPlacement::WindowPlacement(QWidget* window) : QObject(window), window_(window)
{
    window->installEventFilter(this);
}

void WindowPlacement::setSizeRule(SizeRule rule)
{
    rule_ = std::move(rule);
    window_->winId();
    applySize(currentFrame());
}

QMargins WindowPlacement::currentFrame() const
{
    const QWindow* handle = window_->windowHandle();
    if (!handle)
        return {};
    // While the window manager puts its frame around the window, the platform can report
    // margins reckoned from half-updated geometry, even negative ones; those are no frame yet.
    const QMargins frame = handle->frameMargins();
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return frameUsed_;
    return frame;
}

void WindowPlacement::applySize(const QMargins& frame)
{
    frameUsed_ = frame;
    if (rule_)
        window_->setFixedSize(rule_(frame));
}

void WindowPlacement::centre()
{
    const QScreen* screen = ProgramScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = window_->size().grownBy(frameUsed_);
    const QPoint frameTopLeft(area.x() + (area.width() - outer.width()) / 2,
                              area.y() + (area.height() - outer.height()) / 2);
    // Through the platform window, which knows the frame as soon as it arrives: QWidget::move
    // reckons with the frame it last heard of, which may still be none.
    if (QWindow* handle = window_->windowHandle())
        handle->setFramePosition(frameTopLeft);
    else
        window_->move(frameTopLeft);
}

void WindowPlacement::placeOnFirstShow()
{
    if (placed_)
        return;
    placed_ = true;
    // The platform window hears of the frame first, and moves and exposes without the widget
    // hearing of it.
    if (QWindow* handle = window_->windowHandle())
        handle->installEventFilter(this);
    frameUsed_ = currentFrame();
    if (rule_)
        applySize(frameUsed_);
    centre();
    if (!frameUsed_.isNull())
        settled_ = true;
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (!placed_ || settled_ || catchingUp_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
    case QEvent::WindowStateChange:
    case QEvent::WindowActivate:
    case QEvent::UpdateRequest:
    case QEvent::Paint:
        // The frame arrives with no event of its own; the first event after it shows it. Sized
        // and moved once that event is over, never from inside a paint.
        if (currentFrame() != frameUsed_) {
            catchingUp_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    catchingUp_ = false;
                    const QMargins frame = currentFrame();
                    if (frame == frameUsed_)
                        return;
                    settled_ = true;
                    applySize(frame);
                    centre();
                },
                Qt::QueuedConnection);
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
