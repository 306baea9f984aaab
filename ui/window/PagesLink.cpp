/*
 * Carries a set of inputs between the gear and weight pages and the set-up book, with tire sizes
 * as whole counts of sixteenths of an inch. Reading gathers the pages' present values into one
 * WindowInputs. Writing runs the limit check first and calls the pages' setters only when it
 * returns an empty text, so a non-empty result means nothing was changed. Changes on either page
 * are passed on as one signal.
 */
#include "ui/window/PagesLink.h"

#include <optional>

#include "calc/InputRanges.h"
#include "calc/Tire.h"
#include "ui/pages/GearPage.h"
#include "ui/pages/WeightPage.h"

namespace ui {
namespace {

// The tire field's limits in sixteenths: 10 inches to 99 15/16.
constexpr int kLowestTire = calc::kLowestTireInches * calc::kSixteenthsPerInch;
// One sixteenth below the next whole inch: (99 + 1) * 16 - 1 = 1599, which is 99 15/16.
constexpr int kHighestTire = (calc::kHighestTireInches + 1) * calc::kSixteenthsPerInch - 1;

QString wholeProblem(const char* label, calc::InputRange range, int value)
{
    if (value >= range.lowest && value <= range.highest)
        return {};
    // Each arg() fills the lowest-numbered marker left, so these calls must keep the order of the
    // markers.
    return QStringLiteral("%1 must be from %2 to %3, not %4")
        .arg(QLatin1String(label))
        .arg(range.lowest)
        .arg(range.highest)
        .arg(value);
}

QString tireProblem(const char* label, int sixteenths)
{
    if (sixteenths >= kLowestTire && sixteenths <= kHighestTire)
        return {};
    // Dividing as double keeps the fraction: 152 sixteenths reads as 9.5.
    return QStringLiteral("%1 must be from 10 to 99 15/16 inches, not %2")
        .arg(QLatin1String(label))
        .arg(double(sixteenths) / calc::kSixteenthsPerInch);
}

// Splits the count into whole inches and leftover sixteenths: 1599 gives 99 and 15.
calc::TireCircumference tireOf(int sixteenths)
{
    return calc::MakeTire(sixteenths / calc::kSixteenthsPerInch,
                          sixteenths % calc::kSixteenthsPerInch);
}

// The field's text holds the whole inches and the fraction; its index can read 16 for none.
int sixteenthsOf(const calc::TireCircumference& tire)
{
    if (const std::optional<calc::TireInches> read = calc::ReadTireText(tire.text))
        return read->whole * calc::kSixteenthsPerInch + read->sixteenths;
    // When the text can't be read, the tire's numeric value is used; adding 0.5 before the cut to
    // int rounds to the nearest sixteenth.
    return int(calc::TireValue(tire) * calc::kSixteenthsPerInch + 0.5f);
}

}  // namespace

QString OutOfLimits(const WindowInputs& inputs)
{
    // The order here decides which message the user gets when several inputs are out of range.
    const QString problems[] = {
        wholeProblem("Engine Gear", calc::kEngineTeeth, inputs.engineTeeth),
        wholeProblem("Axle Gear", calc::kAxleTeeth, inputs.axleTeeth),
        wholeProblem("RPMs", calc::kRpm, inputs.rpm),
        tireProblem("Tire Cir.", inputs.tireSixteenths),
        tireProblem("New Tire Cir.", inputs.newTireSixteenths),
        wholeProblem("Left Front", calc::kCornerWeight, inputs.lf),
        wholeProblem("Right Front", calc::kCornerWeight, inputs.rf),
        wholeProblem("Left Rear", calc::kCornerWeight, inputs.lr),
        wholeProblem("Right Rear", calc::kCornerWeight, inputs.rr),
    };
    for (const QString& problem : problems) {
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

// Calls weightPage at once and keeps only the resulting pointer, which must not be null, as it is
// used unchecked from here on.
PagesLink::PagesLink(GearPage& gearPage, const std::function<WeightPage*()>& weightPage,
                     QObject* parent)
    : MainWindowLink(parent),
      gearPage_(gearPage),
      weightPage_(weightPage())
{
    connect(&gearPage_, &GearPage::inputsChanged, this, &MainWindowLink::inputsChanged);
    connect(weightPage_, &WeightPage::inputsChanged, this, &MainWindowLink::inputsChanged);
}

WindowInputs PagesLink::inputs() const
{
    const std::array<int, 4> corners = weightPage_->corners();
    // Filled by position, so the order must match the members of WindowInputs.
    return {gearPage_.engineTeeth(),
            gearPage_.axleTeeth(),
            gearPage_.rpm(),
            sixteenthsOf(gearPage_.tire()),
            sixteenthsOf(gearPage_.newTire()),
            corners[0],
            corners[1],
            corners[2],
            corners[3]};
}

QString PagesLink::apply(const WindowInputs& inputs)
{
    if (const QString problem = OutOfLimits(inputs); !problem.isEmpty())
        return problem;
    gearPage_.setSprockets(inputs.engineTeeth, inputs.axleTeeth);
    gearPage_.setRpm(inputs.rpm);
    gearPage_.setTires(tireOf(inputs.tireSixteenths), tireOf(inputs.newTireSixteenths));
    weightPage_->setCorners({inputs.lf, inputs.rf, inputs.lr, inputs.rr});
    return {};
}

QString PagesLink::applyPair(int engineTeeth, int axleTeeth)
{
    // The other seven inputs come from the pages, so the whole set is checked, not just the pair.
    WindowInputs checked = inputs();
    checked.engineTeeth = engineTeeth;
    checked.axleTeeth = axleTeeth;
    if (const QString problem = OutOfLimits(checked); !problem.isEmpty())
        return problem;
    gearPage_.setSprockets(engineTeeth, axleTeeth);
    return {};
}

}  // namespace ui
