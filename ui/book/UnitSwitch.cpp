/*
 * Keeps the list and the shared UnitChoice in step both ways: a pick goes to setSystem(), and
 * systemChanged moves the list. The choice is held by reference and must outlive the switch.
 */
#include "ui/book/UnitSwitch.h"

#include "ui/book/UnitChoice.h"

namespace ui {

UnitSwitch::UnitSwitch(UnitChoice& choice, QWidget* parent) : QComboBox(parent), choice_(choice)
{
    setObjectName(QStringLiteral("unitSwitch"));
    setAccessibleName(QStringLiteral("Units"));
    setToolTip(QStringLiteral("Units of every length, speed and weight in these tabs"));
    addItem(QStringLiteral("Imperial (in, mph, lb)"), static_cast<int>(UnitSystem::Imperial));
    addItem(QStringLiteral("Metric (mm, km/h, kg)"), static_cast<int>(UnitSystem::Metric));
    // Runs before the connection below, so the first selection is not sent back as a choice.
    showChoice();
    // Setting the shown index from the choice sets the same choice again, which does nothing.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        choice_.setSystem(static_cast<UnitSystem>(itemData(index).toInt()));
    });
    connect(&choice_, &UnitChoice::systemChanged, this, &UnitSwitch::showChoice);
}

// Looks the entry up by its data, so the list's order is free to change.
void UnitSwitch::showChoice() { setCurrentIndex(findData(static_cast<int>(choice_.system()))); }

}  // namespace ui
