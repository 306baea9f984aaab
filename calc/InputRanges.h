#pragma once
// The values each input may take: what the window's spin edits hold between their limits and what
// the command line accepts, so that the two never disagree. The tire limits are in Tire.h.
#include <cstdint>

namespace calc {

struct InputRange {
    std::int32_t lowest;
    std::int32_t highest;
};

inline constexpr InputRange kEngineTeeth{9, 19};
inline constexpr InputRange kAxleTeeth{53, 100};
inline constexpr InputRange kRpm{1000, 50000};
inline constexpr InputRange kCornerWeight{1, 999};

}  // namespace calc
