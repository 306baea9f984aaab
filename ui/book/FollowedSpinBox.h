#pragma once
// A whole-number field of a planner tab that mirrors one of the main window's inputs (a tooth
// count, the RPM) until the racer changes it: follow() sets it only while it is not the racer's
// own, and any change not made by follow() makes it the racer's own.
#include <QSpinBox>

namespace ui {

class FollowedSpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit FollowedSpinBox(QWidget* parent = nullptr);

    void follow(int value);

    bool isOwnValue() const { return ownValue_; }
    void setOwnValue(bool own) { ownValue_ = own; }

private:
    bool following_ = false;
    bool ownValue_ = false;
};

}  // namespace ui
