#include "ui/window/KeyPreview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "ui/core/Modifiers.h"

namespace ui {

KeyPreview::KeyPreview(QWidget* window, Handler keyDown, Handler keyUp)
    : QObject(window),
      window_(window),
      keyDown_(std::move(keyDown)),
      keyUp_(std::move(keyUp))
{
    if (auto* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    if (auto* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool KeyPreview::isSameEventTravellingUp(const QKeyEvent* event, const QWidget* receiver) const
{
    // Qt hands the very same event object to the parent of the widget that ignored it. A new
    // event may reuse the address of an old one, so the contents must match too, and a new event
    // starts at the focused widget, never at the parent of where the last one stopped unless the
    // focus moved there in between with an identical key.
    return event == lastEvent_ && lastReceiver_ && receiver == lastReceiver_->parentWidget()
           && event->type() == lastType_ && event->key() == lastKey_
           && event->modifiers() == lastModifiers_ && event->isAutoRepeat() == lastAutoRepeat_;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType())
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    if (receiver->window() != window_)
        return false;

    const auto* key = static_cast<const QKeyEvent*>(event);
    const bool travelling = isSameEventTravellingUp(key, receiver);
    lastEvent_ = key;
    lastType_ = type;
    lastKey_ = key->key();
    lastModifiers_ = key->modifiers();
    lastAutoRepeat_ = key->isAutoRepeat();
    lastReceiver_ = receiver;
    if (travelling)
        return false;

    if (type == QEvent::KeyPress) {
        if (keyDown_)
            keyDown_(key->key(), HeldModifiers(*key));
    } else if (!key->isAutoRepeat()) {
        if (keyUp_)
            keyUp_(key->key(), HeldModifiers(*key));
    }
    return false;
}

}  // namespace ui
