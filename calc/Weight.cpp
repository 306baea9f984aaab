#include "calc/Weight.h"

#include "calc/FloatError.h"
#include "calc/NumberText.h"
#include "calc/ResultTexts.h"

namespace calc {
namespace {

constexpr float kPercent = 100.0f;

// The sums are 16-bit and wrap; adding as unsigned 32-bit first keeps even extreme inputs
// defined, and the low 16 bits come out the same.
std::int16_t Sum16(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int16_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

void WeightRecalculate(std::int32_t leftFront, std::int32_t rightFront, std::int32_t leftRear,
                       std::int32_t rightRear, const WeightSink& sink, char mark)
{
    const std::int16_t front = Sum16(rightFront, leftFront);
    const std::int16_t rear = Sum16(rightRear, leftRear);
    const std::int16_t left = Sum16(leftRear, leftFront);
    const std::int16_t cross = Sum16(leftRear, rightFront);
    const std::int16_t total = Sum16(front, rear);

    sink(WeightText::Total, WholeText(total, mark));

    const auto percentage = [total, mark](std::int16_t sum) {
        return WholeText(Divide(sum, total) * kPercent, mark);
    };
    sink(WeightText::Front, percentage(front));
    sink(WeightText::Rear, percentage(rear));
    sink(WeightText::Cross, percentage(cross));
    sink(WeightText::Left, percentage(left));
}

}  // namespace calc
