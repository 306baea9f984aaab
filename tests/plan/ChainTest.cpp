/*
 * Checks chain sizing against values worked by hand. Each row feeds two tooth counts, a centre
 * distance and a pitch to ChainFor, then compares the fractional link count, the even count it is
 * rounded up to and the resulting length. The same inputs must also pass SprocketsFit, whose limit
 * is then tested closely on its own.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Near.h"
#include "calc/plan/Chain.h"

namespace {

using calc::Length;
using calc::LengthUnit;
using testing_plan::Near;

struct ChainCase {
    const char* name;
    int engine;
    int axle;
    Length centre;
    Length pitch;
    long double exactLinks;
    long long links;
    // Whole links times pitch, in millimetres even when the row is in inches: 98 x 0.5 in = 49 in,
    // and 49 x 25.4 = 1244.6.
    long double lengthMillimetres;
};

void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.name; }

class ChainTest : public testing::TestWithParam<ChainCase> {};

TEST_P(ChainTest, RoundsTheExactLengthUpToAnEvenNumberOfLinks)
{
    const ChainCase& c = GetParam();
    const calc::plan::Chain chain = calc::plan::ChainFor(c.engine, c.axle, c.centre, c.pitch);
    EXPECT_TRUE(Near(chain.exactLinks, c.exactLinks));
    EXPECT_EQ(chain.links, c.links);
    // The unit needs its own check, because in() below converts and would hide a length returned
    // in another unit.
    EXPECT_EQ(chain.length.unit(), c.pitch.unit());
    EXPECT_TRUE(Near(chain.length.in(LengthUnit::Millimetre), c.lengthMillimetres));
    EXPECT_TRUE(calc::plan::SprocketsFit(c.engine, c.axle, c.centre, c.pitch));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ChainTest,
    testing::Values(
        // 600 / 7.774 + 45 + (70 / 2 pi)^2 x 7.774 / 300 = 125.39666...: 126 links x 7.774 mm
        ChainCase{"EG10_AG80_300mm_219", 10, 80, Length{300, LengthUnit::Millimetre},
                  Length{7.774L, LengthUnit::Millimetre}, 125.396667505551596794L, 126, 979.524L},
        // 44 + 46.5 + (71 / 2 pi)^2 x 12.7 / 279.4 = 96.30409...: 97 is odd, so 98 x 12.7 mm
        ChainCase{"EG11_AG82_11in_420", 11, 82, Length{11, LengthUnit::Inch},
                  Length{0.5L, LengthUnit::Inch}, 96.3040918947843716574L, 98, 1244.6L},
        // equal sprockets: 2 x 100 / 10 + 20 = 40 pitches exactly, already even
        ChainCase{"EG20_AG20_100mm_10mm", 20, 20, Length{100, LengthUnit::Millimetre},
                  Length{10, LengthUnit::Millimetre}, 40, 40, 400}),
    [](const auto& info) { return std::string(info.param.name); });

// Pitch radii at 7.774 mm: 10 teeth 12.578 mm, 80 teeth 99.007 mm, 111.586 mm together.
TEST(SprocketsFit, OnlyWhenTheCentreClearsBothPitchRadii)
{
    const Length pitch{7.774L, LengthUnit::Millimetre};
    // 111.6 mm clears the 111.586 mm sum by about 0.014 mm and 111.5 mm misses it by about 0.086
    // mm, so the two calls pin the limit from both sides.
    EXPECT_TRUE(calc::plan::SprocketsFit(10, 80, Length{111.6L, LengthUnit::Millimetre}, pitch));
    EXPECT_FALSE(calc::plan::SprocketsFit(10, 80, Length{111.5L, LengthUnit::Millimetre}, pitch));
    // 4 in is 101.6 mm, about 10 mm too short once converted to the pitch's unit.
    EXPECT_FALSE(calc::plan::SprocketsFit(10, 80, Length{4, LengthUnit::Inch}, pitch));
}

}  // namespace
