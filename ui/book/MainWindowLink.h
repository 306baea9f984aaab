#pragma once
// What the set-up book window and its planner tabs know of the main window: its current inputs,
// a way to put inputs back into it, and a signal when they change. The main window's side of it
// sets the controls through the same handlers as the user's input, so every result recalculates
// exactly as if the user had stepped them; the book window never reaches a control by name.
#include <QObject>
#include <QString>

namespace ui {

// The main window's inputs as its controls hold them. A tire is a whole number of sixteenths of
// an inch (33 1/16 in is 529), as its field's text and Tag give it.
struct WindowInputs {
    int engineTeeth = 0;
    int axleTeeth = 0;
    int rpm = 0;
    int tireSixteenths = 0;
    int newTireSixteenths = 0;
    int lf = 0;
    int rf = 0;
    int lr = 0;
    int rr = 0;

    friend bool operator==(const WindowInputs&, const WindowInputs&) = default;
};

class MainWindowLink : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual WindowInputs inputs() const = 0;

    // Puts every input into its control through the control's own handlers. A value outside a
    // control's limits changes nothing at all and comes back as the message to show the user
    // (naming the input and its limits); an empty text means every control took its value.
    virtual QString apply(const WindowInputs& inputs) = 0;

    // The engine and axle spin edits alone, as "Apply" on a gear solver row sets them.
    virtual QString applyPair(int engineTeeth, int axleTeeth) = 0;

signals:
    // Any input of the main window changed, by the user or by apply().
    void inputsChanged();
};

}  // namespace ui
