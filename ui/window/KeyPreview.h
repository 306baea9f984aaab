#pragma once
// A window's key preview: every key-down and key-up that reaches any control of the window is
// first handed to the window's own handlers, exactly once, and then goes on to the focused control
// as usual.
//
// Qt offers a key event to the focused widget and, while it is ignored, to each parent in turn;
// an application event filter sees every one of those deliveries. The preview counts the first
// and recognises the rest as the same event travelling up. It watches through an application
// event filter so that it runs before any filter the controls install on themselves.
//
// The modifiers handed on are those held at the moment of the event, the key itself included
// (HeldModifiers). Auto-repeat key-ups, which some platforms interleave with
// the repeated key-downs of a held key, are not key releases and are not handed on.
#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWidget;

namespace ui {

class KeyPreview : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(int key, Qt::KeyboardModifiers modifiers)>;

    KeyPreview(QWidget* window, Handler keyDown, Handler keyUp);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isSameEventTravellingUp(const QKeyEvent* event, const QWidget* receiver) const;

    QWidget* window_;
    Handler keyDown_;
    Handler keyUp_;

    // The delivery seen last: the event, what it said, and the widget it went to.
    const QKeyEvent* lastEvent_ = nullptr;
    int lastType_ = 0;
    int lastKey_ = 0;
    Qt::KeyboardModifiers lastModifiers_;
    bool lastAutoRepeat_ = false;
    QPointer<QWidget> lastReceiver_;
};

}  // namespace ui
