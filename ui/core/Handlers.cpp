#include "ui/core/Handlers.h"

#include <QObject>
#include <QString>

#include <exception>

#include "ui/core/ErrorBox.h"
#include "ui/core/OwnedByApplication.h"

namespace ui {
namespace {

// What handlers share while the program runs: how deep the running ones are nested and the error
// an inner one left for its write to rethrow. Owned by the application, like everything else that
// lives as long as the program.
class HandlerStack : public QObject {
public:
    explicit HandlerStack(QObject* parent) : QObject(parent) {}

    int depth = 0;
    std::exception_ptr heldError;
};

HandlerStack& handlerStack() { return OwnedByApplication<HandlerStack>(); }

}  // namespace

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

}  // namespace ui
