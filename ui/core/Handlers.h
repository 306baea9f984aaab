#pragma once
// How the program's event handlers run and how their errors reach the user.
//
// Every handler runs through RunHandler. An error that escapes the outermost handler is shown in
// the error box (ShowErrorBox) and the program goes on; whatever the handler wrote before stays. A
// handler can be raised inside another one, when the outer handler writes a field whose change
// event runs the inner one. Then Qt's own code (QLineEdit::setText and the signal that follows)
// lies between the two, and no exception may unwind through it: the inner error is held, and the
// program's write rethrows it once Qt has returned (RethrowHeldError), so it goes up through the
// outer handler like any other error.
#include <QObject>

#include <functional>
#include <type_traits>
#include <utility>

namespace ui {

void RunHandler(const std::function<void()>& handler);

// Connects a control's signal to a handler that runs through RunHandler. The handler is a member
// of receiver or a callable, and takes the signal's arguments, the first few of them, or none:
//   ConnectHandler(seEG, &SpinEdit::changed, this, &GearPage::seEGChange);
//   ConnectHandler(seRPM, &SpinEdit::keyDown, this, &GearPage::seRPMKeyDown);
//   ConnectHandler(sbTC, &SpinButton::upClick, this, [this] { sbTCUpClick(sbTC); });
template <typename Sender, typename Signal, typename Receiver, typename... Params>
QMetaObject::Connection ConnectHandler(Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*handler)(Params...))
{
    return QObject::connect(sender, signal, receiver, [receiver, handler](Params... args) {
        RunHandler([&] { (receiver->*handler)(args...); });
    });
}

template <typename Sender, typename Signal, typename Handler>
requires(!std::is_member_function_pointer_v<Handler>) QMetaObject::Connection
    ConnectHandler(Sender* sender, Signal signal, QObject* context, Handler handler)
{
    // Callable only with the arguments the handler takes, so that Qt hands it just those.
    return QObject::connect(sender, signal, context,
                            [handler = std::move(handler)](auto... args)
                                -> decltype(std::declval<const Handler&>()(args...), void()) {
                                RunHandler([&] { handler(args...); });
                            });
}

// Rethrows the error that a handler raised during the write that just returned, if any.
void RethrowHeldError();

}  // namespace ui
