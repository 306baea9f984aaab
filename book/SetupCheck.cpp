#include "book/SetupCheck.h"

#include <cmath>

#include "calc/InputRanges.h"
#include "calc/Tire.h"

namespace book {
namespace {

void CheckWhole(QStringList& problems, const char* key, std::int32_t value, calc::InputRange range)
{
    if (value < range.lowest || value > range.highest) {
        problems << QStringLiteral("%1 must be a whole number from %2 to %3, not %4")
                        .arg(QLatin1String(key))
                        .arg(range.lowest)
                        .arg(range.highest)
                        .arg(value);
    }
}

void CheckTire(QStringList& problems, const char* key, std::int32_t sixteenths)
{
    constexpr std::int32_t kLowest = calc::kLowestTireInches * calc::kSixteenthsPerInch;
    constexpr std::int32_t kHighest = (calc::kHighestTireInches + 1) * calc::kSixteenthsPerInch - 1;
    if (sixteenths < kLowest || sixteenths > kHighest) {
        problems << QStringLiteral("%1 must be from 10 to 99 15/16 inches, not %2 sixteenths")
                        .arg(QLatin1String(key))
                        .arg(sixteenths);
    }
}

void CheckReal(QStringList& problems, const char* key, const std::optional<double>& value,
               double lowest, double highest, const char* unit)
{
    // A NaN fails both comparisons, so it is refused too.
    if (value && !(*value >= lowest && *value <= highest)) {
        problems << QStringLiteral("%1 must be from %2 to %3%4, not %5")
                        .arg(QLatin1String(key))
                        .arg(lowest)
                        .arg(highest)
                        .arg(QLatin1String(unit))
                        .arg(*value);
    }
}

void CheckText(QStringList& problems, const char* key, const QString& text)
{
    if (text.size() > kLongestText) {
        problems << QStringLiteral("%1 must be at most %2 characters, not %3")
                        .arg(QLatin1String(key))
                        .arg(kLongestText)
                        .arg(text.size());
    }
    // PostgreSQL cannot keep a NUL in a text, and no keyboard types one.
    if (text.contains(QChar(0)))
        problems << QStringLiteral("%1 must not hold a NUL character").arg(QLatin1String(key));
}

bool IsExtraKey(const QString& key)
{
    if (key.isEmpty() || key.size() > kLongestExtraKey)
        return false;
    for (const QChar c : key) {
        const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
        if (!allowed)
            return false;
    }
    return true;
}

}  // namespace

QStringList Problems(const Setup& setup)
{
    QStringList problems;
    CheckWhole(problems, "engine", setup.engineTeeth, calc::kEngineTeeth);
    CheckWhole(problems, "axle", setup.axleTeeth, calc::kAxleTeeth);
    CheckWhole(problems, "rpm", setup.rpm, calc::kRpm);
    CheckTire(problems, "tire", setup.tireSixteenths);
    CheckTire(problems, "new_tire", setup.newTireSixteenths);
    CheckWhole(problems, "lf", setup.leftFront, calc::kCornerWeight);
    CheckWhole(problems, "rf", setup.rightFront, calc::kCornerWeight);
    CheckWhole(problems, "lr", setup.leftRear, calc::kCornerWeight);
    CheckWhole(problems, "rr", setup.rightRear, calc::kCornerWeight);
    CheckText(problems, "track", setup.track);
    CheckText(problems, "session", setup.session);
    CheckText(problems, "class", setup.kartClass);
    CheckText(problems, "driver", setup.driver);
    CheckText(problems, "kart", setup.kart);
    CheckReal(problems, "air_temp", setup.airTemperature, kLowestTemperature, kHighestTemperature,
              " degrees");
    CheckReal(problems, "track_temp", setup.trackTemperature, kLowestTemperature,
              kHighestTemperature, " degrees");
    CheckReal(problems, "pressure_lf", setup.pressureLeftFront, kLowestPressurePsi,
              kHighestPressurePsi, " psi");
    CheckReal(problems, "pressure_rf", setup.pressureRightFront, kLowestPressurePsi,
              kHighestPressurePsi, " psi");
    CheckReal(problems, "pressure_lr", setup.pressureLeftRear, kLowestPressurePsi,
              kHighestPressurePsi, " psi");
    CheckReal(problems, "pressure_rr", setup.pressureRightRear, kLowestPressurePsi,
              kHighestPressurePsi, " psi");
    if (setup.loggedMaxRpm)
        CheckWhole(problems, "max_rpm", *setup.loggedMaxRpm, calc::kRpm);
    if (setup.bestLapMilliseconds
        && (*setup.bestLapMilliseconds <= 0
            || *setup.bestLapMilliseconds > kLongestLapMilliseconds)) {
        problems << QStringLiteral("best_lap must be more than 0 and at most 3600 seconds, not %1")
                        .arg(*setup.bestLapMilliseconds / 1000.0);
    }
    CheckText(problems, "notes", setup.notes);
    for (auto entry = setup.extra.cbegin(); entry != setup.extra.cend(); ++entry) {
        if (!IsExtraKey(entry.key())) {
            problems << QStringLiteral("an extra key must be 1 to %1 of a-z, 0-9 and _, not '%2'")
                            .arg(kLongestExtraKey)
                            .arg(entry.key());
        }
        CheckText(problems, "extra value", entry.value());
    }
    return problems;
}

}  // namespace book
