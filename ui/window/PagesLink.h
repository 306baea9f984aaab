#pragma once
// The set-up book's view of the main window, over its gear and weight pages: the inputs as the
// controls hold them, and putting inputs back through the pages' own change handlers. Every value
// is checked against its control's limits before any control is touched, so that a refused
// set-up leaves the window exactly as it was.
#include <functional>

#include "ui/book/MainWindowLink.h"

namespace ui {

class GearPage;
class WeightPage;

class PagesLink : public MainWindowLink {
    Q_OBJECT

public:
    // weightPage builds the weight page when it is not built yet.
    PagesLink(GearPage& gearPage, const std::function<WeightPage*()>& weightPage,
              QObject* parent = nullptr);

    WindowInputs inputs() const override;
    QString apply(const WindowInputs& inputs) override;
    QString applyPair(int engineTeeth, int axleTeeth) override;

private:
    GearPage& gearPage_;
    WeightPage* weightPage_ = nullptr;
};

// The first limit inputs break, as the message for the user ("Engine Gear must be from 9 to 19,
// not 25"), or an empty text when every control can take its value.
//   OutOfLimits({}) -> "" for the window's start-up inputs
//   OutOfLimits({.tireSixteenths = 100, ...}) -> "Tire Cir. must be from 10 to 99 15/16 inches,
//   not 6.25"
QString OutOfLimits(const WindowInputs& inputs);

}  // namespace ui
