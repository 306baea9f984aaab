#pragma once
// A stand-in for the main window as the planner tabs see it: inputs the test sets, and a record of
// every pair "Apply" put into it. Applying a pair changes its inputs and tells the tabs, as the
// main window's spin edits do.
#include <QList>
#include <QPair>

#include "ui/book/MainWindowLink.h"

class FakeMainWindow : public ui::MainWindowLink {
    Q_OBJECT

public:
    explicit FakeMainWindow(const ui::WindowInputs& inputs) : inputs_(inputs) {}

    ui::WindowInputs inputs() const override { return inputs_; }

    QString apply(const ui::WindowInputs& inputs) override
    {
        inputs_ = inputs;
        emit inputsChanged();
        return {};
    }

    QString applyPair(int engineTeeth, int axleTeeth) override
    {
        appliedPairs << qMakePair(engineTeeth, axleTeeth);
        inputs_.engineTeeth = engineTeeth;
        inputs_.axleTeeth = axleTeeth;
        emit inputsChanged();
        return {};
    }

    // As if the racer changed the main window.
    void change(const ui::WindowInputs& inputs)
    {
        inputs_ = inputs;
        emit inputsChanged();
    }

    QList<QPair<int, int>> appliedPairs;

private:
    ui::WindowInputs inputs_;
};

// 15 x 60 teeth at 6300 RPM on a 33 inch tire; corners 55, 65, 85 and 95 lb.
inline ui::WindowInputs TypicalInputs()
{
    ui::WindowInputs inputs;
    inputs.engineTeeth = 15;
    inputs.axleTeeth = 60;
    inputs.rpm = 6300;
    inputs.tireSixteenths = 33 * 16;
    inputs.newTireSixteenths = 33 * 16;
    inputs.lf = 55;
    inputs.rf = 65;
    inputs.lr = 85;
    inputs.rr = 95;
    return inputs;
}
