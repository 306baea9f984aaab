#pragma once
// The corner weight split: total weight and the front, rear, cross and left percentages, as whole
// numbers. Texts go to the caller's sink in that order, each before the next is computed.
//   LF 60, RF 60, LR 90, RR 90  ->  Total "300", Front "40", Rear "60", Cross "50", Left "50"
// A total of 0 throws FloatingPointError after the Total text ("Floating point division by zero",
// or "Invalid floating point operation" when the front sum is 0 too).
#include <cstdint>
#include <functional>
#include <string>

#include "calc/NumberText.h"

namespace calc {

enum class WeightText { Total, Front, Rear, Cross, Left };
using WeightSink = std::function<void(WeightText field, const std::string& text)>;

void WeightRecalculate(std::int32_t leftFront, std::int32_t rightFront, std::int32_t leftRear,
                       std::int32_t rightRear, const WeightSink& sink,
                       char mark = kDefaultDecimalMark);

}  // namespace calc
