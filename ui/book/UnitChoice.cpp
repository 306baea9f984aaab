/*
 * Loads the unit system from the settings, writes each change back, and translates it into the
 * calc units for length, speed and mass. setSystem() stores the new system before it signals, so a
 * slot that asks for a unit already gets the new one.
 */
#include "ui/book/UnitChoice.h"

#include <QSettings>

namespace ui {
namespace {

const QString kSettingsKey = QStringLiteral("planner/units");
const QString kMetricValue = QStringLiteral("metric");
const QString kImperialValue = QStringLiteral("imperial");

// The program's settings, where the set-up book window keeps its own.
QSettings ProgramSettings()
{
    return QSettings(QSettings::UserScope, QStringLiteral("Pitwise"), QStringLiteral("Pitwise"));
}

}  // namespace

UnitChoice::UnitChoice(QObject* parent) : QObject(parent)
{
    const QString remembered = ProgramSettings().value(kSettingsKey, kImperialValue).toString();
    // Any stored text other than "metric" counts as imperial.
    system_ = remembered == kMetricValue ? UnitSystem::Metric : UnitSystem::Imperial;
}

UnitChoice& UnitChoice::sharedBy(QObject& owner)
{
    if (auto* shared = owner.findChild<UnitChoice*>(QString(), Qt::FindDirectChildrenOnly))
        return *shared;
    // As a child of owner, it is found by later calls and deleted with the owner.
    return *new UnitChoice(&owner);
}

void UnitChoice::setSystem(UnitSystem system)
{
    // This also ends the round trip when a control answers systemChanged by setting the same
    // system.
    if (system == system_)
        return;
    system_ = system;
    ProgramSettings().setValue(kSettingsKey,
                               system == UnitSystem::Metric ? kMetricValue : kImperialValue);
    emit systemChanged(system);
}

calc::LengthUnit UnitChoice::lengthUnit() const
{
    return system_ == UnitSystem::Metric ? calc::LengthUnit::Millimetre : calc::LengthUnit::Inch;
}

calc::SpeedUnit UnitChoice::speedUnit() const
{
    return system_ == UnitSystem::Metric ? calc::SpeedUnit::KilometrePerHour
                                         : calc::SpeedUnit::MilePerHour;
}

calc::MassUnit UnitChoice::massUnit() const
{
    return system_ == UnitSystem::Metric ? calc::MassUnit::Kilogram : calc::MassUnit::Pound;
}

}  // namespace ui
