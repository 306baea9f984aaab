#pragma once
// The floating-point environment around the real conversions. Internal to calc.
//
// They must give the same texts and values whatever rounding mode, precision or traps the caller
// left behind, raise no trap of their own, and leave no flag that a later check could take for the
// caller's own fault. On x87 this is done on the control and status words directly: saving and
// loading the whole environment (fegetenv, feholdexcept, fesetenv) costs more than the
// conversion itself.
#include <cstdint>

#if !(defined(__x86_64__) || defined(__i386__))
#include <cfenv>
#include <cmath>
#endif

// For the code between entering and leaving a scope: kept out of line, and out of interprocedural
// analysis, so that none of its arithmetic is moved to the far side of a change of mode.
#if defined(__clang__)
#define PITWISE_FP_BARRIER __attribute__((noinline))
#else
#define PITWISE_FP_BARRIER __attribute__((noipa))
#endif

namespace calc::detail {

#if defined(__x86_64__) || defined(__i386__)

// Nothing in calc computes on SSE, but flags a caller raised there are cleared too, so that on
// return no flag at all is set.
inline void ClearSseFlags()
{
    std::uint32_t sse;
    asm volatile("stmxcsr %0" : "=m"(sse) : : "memory");
    constexpr std::uint32_t kSseFlags = 0x3F;
    if (sse & kSseFlags) {
        sse &= ~kSseFlags;
        asm volatile("ldmxcsr %0" : : "m"(sse) : "memory");
    }
}

// Reading the status word is cheaper than clearing it, and usually nothing is set.
inline void ClearExceptionFlags()
{
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=a"(status) : : "memory");
    constexpr std::uint16_t kX87Flags = 0x3F;
    if (status & kX87Flags)
        asm volatile("fnclex" : : : "memory");
    ClearSseFlags();
}

enum class Watch { Nothing, OverflowAndInvalid };

class NearestRoundingScope {
public:
    explicit NearestRoundingScope(Watch watch = Watch::Nothing)
    {
        asm volatile("fnstcw %0" : "=m"(callerControl_) : : "memory");
        // All six exceptions masked, round to nearest, 64-bit significand.
        constexpr std::uint16_t kMaskAll = 0x003F;
        constexpr std::uint16_t kRoundingBits = 0x0C00;
        constexpr std::uint16_t kExtendedPrecision = 0x0300;
        ownControl_ = static_cast<std::uint16_t>((callerControl_ & ~kRoundingBits) | kMaskAll
                                                 | kExtendedPrecision);
        if (ownControl_ != callerControl_)
            asm volatile("fldcw %0" : : "m"(ownControl_) : "memory");
        // The flags are cleared on the way out in any case; clearing them here as well is needed
        // only to tell this scope's overflow from one the caller left flagged.
        if (watch == Watch::OverflowAndInvalid)
            asm volatile("fnclex" : : : "memory");
    }

    ~NearestRoundingScope()
    {
        asm volatile("fnclex" : : : "memory");
        if (ownControl_ != callerControl_)
            asm volatile("fldcw %0" : : "m"(callerControl_) : "memory");
        ClearSseFlags();
    }

    NearestRoundingScope(const NearestRoundingScope&) = delete;
    NearestRoundingScope& operator=(const NearestRoundingScope&) = delete;

    // Since entering a scope that watches them.
    bool overflowedOrInvalid() const
    {
        std::uint16_t status;
        asm volatile("fnstsw %0" : "=m"(status) : : "memory");
        constexpr std::uint16_t kInvalid = 0x01;
        constexpr std::uint16_t kOverflow = 0x08;
        return (status & (kInvalid | kOverflow)) != 0;
    }

private:
    std::uint16_t callerControl_ = 0;
    std::uint16_t ownControl_ = 0;
};

// x rounded to an integer in the current rounding mode; x must lie within the int64 range.
inline std::int64_t RoundToInt64(long double x)
{
    std::int64_t result;
    asm("fistpll %0" : "=m"(result) : "t"(x) : "st");
    return result;
}

#else

enum class Watch { Nothing, OverflowAndInvalid };

class NearestRoundingScope {
public:
    explicit NearestRoundingScope(Watch = Watch::Nothing)
    {
        std::feclearexcept(FE_ALL_EXCEPT);
        std::feholdexcept(&saved_);
        std::fesetround(FE_TONEAREST);
    }
    ~NearestRoundingScope() { std::fesetenv(&saved_); }
    NearestRoundingScope(const NearestRoundingScope&) = delete;
    NearestRoundingScope& operator=(const NearestRoundingScope&) = delete;

    bool overflowedOrInvalid() const { return std::fetestexcept(FE_OVERFLOW | FE_INVALID) != 0; }

private:
    std::fenv_t saved_;
};

inline std::int64_t RoundToInt64(long double x) { return std::llrint(x); }

inline void ClearExceptionFlags() { std::feclearexcept(FE_ALL_EXCEPT); }

#endif

}  // namespace calc::detail
