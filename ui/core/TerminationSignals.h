#pragma once
// Ends the application's event loop cleanly on SIGTERM and SIGINT, as on a close of the main
// window: the signal only writes a byte to a pipe, and the event loop, back from whatever it was
// doing (a save, say, which then finishes or removes its temporary file), reads it and quits.
// Without this a termination signal ends the process at once, in the middle of a write, and
// leaves the save's temporary file behind.
//
// One per process, for as long as the event loop runs; the signals' own handling comes back
// when it goes.
#include <QObject>

class QSocketNotifier;

namespace ui {

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // Whether the handlers are in place; false when the pipe could not be made.
    bool installed() const { return installed_; }

signals:
    // A termination signal arrived; its number.
    void received(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
    bool installed_ = false;
};

}  // namespace ui
