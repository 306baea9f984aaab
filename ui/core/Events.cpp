#include "ui/core/Events.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <exception>

#include "ui/accessibility/AccessibleText.h"

namespace ui {
namespace {

constexpr int kMaxTitleLength = 63;

// What handlers share while the program runs: how deep the running ones are nested, the error an
// inner one left for its write to rethrow, and the title of the error box. Owned by the
// application, like everything else that lives as long as the program.
class HandlerStack : public QObject {
public:
    static HandlerStack& of(QCoreApplication* application)
    {
        // Not findChild: without a meta-object of its own, qobject_cast would take any child.
        for (QObject* child : application->children()) {
            if (auto* existing = dynamic_cast<HandlerStack*>(child))
                return *existing;
        }
        return *new HandlerStack(application);
    }

    int depth = 0;
    std::exception_ptr heldError;
    QString title;

private:
    explicit HandlerStack(QObject* parent) : QObject(parent) {}
};

HandlerStack& handlerStack() { return HandlerStack::of(QCoreApplication::instance()); }

}  // namespace

// Not Qt's application display name: under X11 Qt appends that to every other window's caption.
QString ApplicationTitle() { return handlerStack().title; }

void SetApplicationTitle(const QString& title) { handlerStack().title = title; }

void RunHandler(const std::function<void()>& handler)
{
    HandlerStack& stack = handlerStack();
    int& handlerDepth = stack.depth;
    std::exception_ptr& heldError = stack.heldError;
    if (handlerDepth > 0) {
        // Raised by an outer handler's write: Qt's frames lie above us, so hold the error for the
        // write to rethrow. A second error in the same write cannot occur, since the first one
        // stopped its handler; keep the first if it does.
        ++handlerDepth;
        try {
            handler();
        } catch (...) {
            if (!heldError)
                heldError = std::current_exception();
        }
        --handlerDepth;
        return;
    }

    ++handlerDepth;
    QString message;
    bool failed = false;
    try {
        handler();
        // A write that bypassed WriteText still must not lose its change event's error.
        RethrowHeldError();
    } catch (const std::exception& error) {
        failed = true;
        // The calculations build their messages from the controls' texts, which reach them as
        // UTF-8.
        message = QString::fromUtf8(error.what());
    } catch (...) {
        // Nothing may unwind into Qt's event loop, whatever was thrown.
        failed = true;
        message = QStringLiteral("Unexpected error");
    }
    heldError = nullptr;
    --handlerDepth;
    if (failed)
        ShowErrorBox(message);
}

void RethrowHeldError()
{
    std::exception_ptr& heldError = handlerStack().heldError;
    if (heldError) {
        std::exception_ptr error = heldError;
        heldError = nullptr;
        std::rethrow_exception(error);
    }
}

void WriteText(QLineEdit* field, const QString& text)
{
    if (field->text() == text)
        return;
    field->setText(text);
    RethrowHeldError();
}

void WriteText(QLabel* label, const QString& text)
{
    const QString before = label->text();
    label->setText(text);
    AnnounceLabelText(label, before);
    // A label placed by its corner grows and shrinks with what it shows.
    label->adjustSize();
}

void ShowErrorBox(const QString& message)
{
    // Owned by the window that was active, so that the focus goes back to it when the box closes.
    QMessageBox box(QMessageBox::Critical, ApplicationTitle().left(kMaxTitleLength),
                    message + QLatin1Char('.'), QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("errorBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace ui
