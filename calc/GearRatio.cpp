#include "calc/GearRatio.h"

#include "calc/FloatError.h"
#include "calc/NumberText.h"

namespace calc {
namespace {

constexpr float kInchesPerMinutePerMph = 1056.0f;
constexpr long double kKilometresPerMile = 1.609344L;

// The ratio is always recomputed from the tooth counts, never read back from its rounded text.
long double ExactRatio(std::int32_t engineTeeth, std::int32_t axleTeeth)
{
    return Divide(static_cast<long double>(axleTeeth), static_cast<long double>(engineTeeth));
}

}  // namespace

void GearRecalculate(std::int32_t engineTeeth, std::int32_t axleTeeth, std::int32_t rpm,
                     const TireCircumference& tire, const TireCircumference& newTire,
                     const GearSink& sink, char mark)
{
    const float tc = TireValue(tire);

    const long double ratio = ExactRatio(engineTeeth, axleTeeth);
    sink(GearText::Ratio, RatioText(ratio, mark));

    sink(GearText::Speed, SpeedText(RoadSpeed(engineTeeth, axleTeeth, rpm, tc), mark));

    sink(GearText::TireCircumference, InchesText(tc, mark));

    NewTireRecalculate(engineTeeth, axleTeeth, tire, newTire, sink, mark);
}

void NewTireRecalculate(std::int32_t engineTeeth, std::int32_t axleTeeth,
                        const TireCircumference& tire, const TireCircumference& newTire,
                        const GearSink& sink, char mark)
{
    const float tc = TireValue(tire);
    const float ntc = TireValue(newTire);
    // The quotient is kept as a float, so the new ratio carries its 24-bit rounding.
    const float factor = static_cast<float>(Divide(ntc, tc));

    sink(GearText::NewTireCircumference, InchesText(ntc, mark));

    const long double newRatio = ExactRatio(engineTeeth, axleTeeth) * factor;
    sink(GearText::NewRatio, RatioText(newRatio, mark));
}

long double RoadSpeed(std::int32_t engineTeeth, std::int32_t axleTeeth, std::int32_t rpm,
                      float tireInches)
{
    // One operation at a time, each rounded to extended, in this order: reordering them changes
    // the last bits of the speed.
    long double speed = Divide(static_cast<long double>(rpm), ExactRatio(engineTeeth, axleTeeth));
    speed = speed * tireInches;
    return Divide(speed, kInchesPerMinutePerMph);
}

long double KilometresPerHour(long double milesPerHour)
{
    return milesPerHour * kKilometresPerMile;
}

}  // namespace calc
