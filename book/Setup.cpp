#include "book/Setup.h"

#include <stdexcept>

namespace book {

calc::TireCircumference TireOf(std::int32_t sixteenths)
{
    if (sixteenths < 0)
        throw std::out_of_range("a tire cannot be a negative number of sixteenths");
    return calc::MakeTire(sixteenths / calc::kSixteenthsPerInch,
                          sixteenths % calc::kSixteenthsPerInch);
}

std::int32_t SixteenthsOf(const calc::TireCircumference& tire)
{
    const auto whole = static_cast<std::int32_t>(calc::TireValue(tire));
    // Index 16 is the field's other way of saying "no fraction".
    return whole * calc::kSixteenthsPerInch + tire.index % calc::kSixteenthsPerInch;
}

bool SameContent(const Setup& a, const Setup& b)
{
    Setup withId = a;
    withId.id = b.id;
    return withId == b;
}

}  // namespace book
