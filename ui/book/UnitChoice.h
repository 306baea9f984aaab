#pragma once
// The racer's choice of units for the set-up book window's planner tabs: imperial (inches, mph,
// pounds) or metric (millimetres, km/h, kilograms). One object is shared by the tabs and the
// switch; it remembers the choice in the program's settings (key "planner/units"), so the next
// window opens in the same units. A choice changes only what is shown: every field keeps the
// quantity it holds in the unit it was typed in.
#include <QObject>

#include "calc/NumberText.h"
#include "calc/Units.h"

namespace ui {

enum class UnitSystem { Imperial, Metric };

class UnitChoice : public QObject {
    Q_OBJECT

public:
    // Starts from the remembered choice, imperial when none is.
    explicit UnitChoice(QObject* parent = nullptr);

    UnitSystem system() const { return system_; }
    // Remembers the choice and tells the tabs; choosing the current one does nothing.
    void setSystem(UnitSystem system);

    // The regional decimal mark the main window reads numbers with; the planner's fields take it
    // as well as ".".
    char decimalMark() const { return decimalMark_; }
    void setDecimalMark(char mark) { decimalMark_ = mark; }

    calc::LengthUnit lengthUnit() const;
    calc::SpeedUnit speedUnit() const;
    calc::MassUnit massUnit() const;

    // The one choice that every tab and switch of a set-up book window shares: a child of the
    // object they are all handed (the main window's link), made on first use.
    static UnitChoice& sharedBy(QObject& owner);

signals:
    void systemChanged(ui::UnitSystem system);

private:
    UnitSystem system_ = UnitSystem::Imperial;
    char decimalMark_ = calc::kDefaultDecimalMark;
};

}  // namespace ui
