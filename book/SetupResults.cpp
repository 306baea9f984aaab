/*
 * Collects the texts of the gear and weight calculations into one SetupResults. Both calculations
 * hand over each text through a callback together with a tag saying which result it is, and the
 * switch stores it in the matching member.
 */
#include "book/SetupResults.h"

#include <string>

#include "calc/GearRatio.h"
#include "calc/Weight.h"

namespace book {

// Nothing is caught here, so an exception from TireOf or either calculation reaches the caller and
// no partly filled result is returned.
SetupResults ResultsOf(const Setup& setup)
{
    SetupResults results;
    const auto text = [](const std::string& value) { return QString::fromStdString(value); };
    calc::GearRecalculate(setup.engineTeeth, setup.axleTeeth, setup.rpm,
                          TireOf(setup.tireSixteenths), TireOf(setup.newTireSixteenths),
                          [&](calc::GearText field, const std::string& value) {
                              // The callback writes to the local results by reference, so it may
                              // only be called before this function returns. There is no default
                              // case: a tag without a case is dropped, and a member that receives
                              // no text stays empty.
                              switch (field) {
                              case calc::GearText::Ratio: results.ratio = text(value); break;
                              case calc::GearText::Speed: results.speed = text(value); break;
                              case calc::GearText::TireCircumference:
                                  results.tireInches = text(value);
                                  break;
                              case calc::GearText::NewTireCircumference:
                                  results.newTireInches = text(value);
                                  break;
                              case calc::GearText::NewRatio: results.newRatio = text(value); break;
                              }
                          });
    calc::WeightRecalculate(setup.leftFront, setup.rightFront, setup.leftRear, setup.rightRear,
                            [&](calc::WeightText field, const std::string& value) {
                                switch (field) {
                                case calc::WeightText::Total: results.total = text(value); break;
                                case calc::WeightText::Front: results.front = text(value); break;
                                case calc::WeightText::Rear: results.rear = text(value); break;
                                case calc::WeightText::Cross: results.cross = text(value); break;
                                case calc::WeightText::Left: results.left = text(value); break;
                                }
                            });
    return results;
}

}  // namespace book
