#pragma once
// The chain for a sprocket pair at a centre distance C (engine to axle) and a pitch P:
//   exact length in pitches L = 2C/P + (EG + AG)/2 + ((AG - EG) / (2 pi))^2 x P/C,
//   links = L rounded up to an even number (a chain closes on an inner and an outer link),
//   the chain's length = links x P.
//   ChainFor(10, 80, 300 mm, 7.774 mm)  -> L 125.39666750555159..., 126 links, 979.524 mm
//   ChainFor(11, 82, 11 in, 1/2 in)     -> L 96.30409189478437..., 98 links, 49 in (1244.6 mm)
//     (2 x 279.4 / 12.7 = 44, 93 / 2 = 46.5, (71 / 2 pi)^2 x 12.7 / 279.4 = 5.80409...)
// The length is in the pitch's unit.
//
// The sprockets fit at C only when C is more than the sum of their pitch radii,
// P / (2 sin(pi / N)) each:
//   SprocketsFit(10, 80, 300 mm, 7.774 mm) -> true    (radii 12.58 + 98.99 = 111.59 mm)
//   SprocketsFit(10, 80, 100 mm, 7.774 mm) -> false
// Throws FloatingPointError for a centre or a pitch of 0.
#include <cstdint>

#include "calc/Units.h"

namespace calc::plan {

struct Chain {
    long double exactLinks = 0.0L;
    std::int64_t links = 0;
    Length length{0.0L, LengthUnit::Millimetre};
};

Chain ChainFor(std::int32_t engineTeeth, std::int32_t axleTeeth, Length centre, Length pitch);

bool SprocketsFit(std::int32_t engineTeeth, std::int32_t axleTeeth, Length centre, Length pitch);

}  // namespace calc::plan
