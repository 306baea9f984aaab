#pragma once
// The control that switches the planner tabs between imperial and metric units: a drop-down list
// named "Units" for a screen reader, reached by Tab and changed with the arrow keys, small enough
// for the corner of the set-up book window's tab bar. It shows and sets one shared UnitChoice.
#include <QComboBox>

namespace ui {

class UnitChoice;

class UnitSwitch : public QComboBox {
    Q_OBJECT

public:
    explicit UnitSwitch(UnitChoice& choice, QWidget* parent = nullptr);

private:
    void showChoice();

    UnitChoice& choice_;
};

}  // namespace ui
