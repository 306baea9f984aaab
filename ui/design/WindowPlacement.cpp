#include "ui/design/WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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

bool WindowPlacement::applySize(const QMargins& frame)
{
    // A resizable window the user has resized keeps the user's size. Until the first frame
    // change has been taken the user has had no frame to resize the window by, and a size that
    // differs is one on its way.
    const bool userSized = frameChanged_ && sizeGiven_.isValid() && window_->size() != sizeGiven_;
    frameUsed_ = frame;
    if (rule_) {
        window_->setFixedSize(rule_(frame));
    } else if (preferred_.isValid() && !userSized) {
        window_->resize(preferred_.boundedTo(availableArea().size().shrunkBy(frame)));
    } else {
        return !userSized;
    }
    sizeGiven_ = window_->size();
    return true;
}

void WindowPlacement::setPreferredSize(QSize preferred)
{
    preferred_ = preferred;
    applySize(frameUsed_);
}

QRect WindowPlacement::availableArea()
{
    const QScreen* screen = ProgramScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void WindowPlacement::centre()
{
    const QRect area = availableArea();
    if (area.isEmpty())
        return;
    const QSize outer = window_->size().grownBy(frameUsed_);
    // Centred on what the panels leave, and never past its top or left edge, so that the caption
    // and the frame's corner stay reachable even on a window too large for the area.
    const QPoint frameTopLeft(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                              area.y() + std::max(0, (area.height() - outer.height()) / 2));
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
    applySize(currentFrame());
    centre();
}

void WindowPlacement::catchUp()
{
    catchingUp_ = false;
    const QMargins frame = currentFrame();
    if (frame == frameUsed_)
        return;
    // A window the user has resized is left where the user has it.
    const bool ours = applySize(frame);
    frameChanged_ = true;
    if (ours)
        centre();
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (!placed_ || catchingUp_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
    case QEvent::WindowStateChange:
    case QEvent::WindowActivate:
    case QEvent::UpdateRequest:
    case QEvent::Paint:
        // The frame arrives, or is misread and read right again, with no event of its own; the
        // next event after it shows it. Sized and moved once that event is over, never from inside
        // a paint.
        if (currentFrame() != frameUsed_) {
            catchingUp_ = true;
            QMetaObject::invokeMethod(this, &WindowPlacement::catchUp, Qt::QueuedConnection);
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
