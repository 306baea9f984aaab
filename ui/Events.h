#pragma once
// How the program's event handlers run and how their errors reach the user.
//
// Every handler runs through RunHandler. An error that escapes the outermost handler is shown in
// the error box and the program goes on; whatever the handler wrote before stays. A handler can be
// raised inside another one, when the outer handler writes a field whose change event runs the
// inner one. Then Qt's own code (QLineEdit::setText and the signal that follows) lies between the
// two, and no exception may unwind through it: the inner error is held, and the program's write
// rethrows it once Qt has returned (RethrowHeldError), so it goes up through the outer handler like
// any other error.
#include <QString>

#include <functional>

class QLineEdit;
class QLabel;

namespace ui {

// The application title: the caption of the error box. "Pitwise" once start-up has set it.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

void RunHandler(const std::function<void()>& handler);

// Rethrows the error that a handler raised during the write that just returned, if any.
void RethrowHeldError();

// The program's writes of a field's text: unchanged text raises no change event, and an error
// raised by the change event comes back out of the call.
void WriteText(QLineEdit* field, const QString& text);
void WriteText(QLabel* label, const QString& text);

// The error box: the message followed by ".", titled with the application title (at most 63
// characters), a stop icon and one OK button; modal until the user presses OK.
void ShowErrorBox(const QString& message);

}  // namespace ui
