#pragma once
// The "Rollout and chain" tab: the distance the kart covers per engine revolution, the road speed
// at an RPM and how much one more or one fewer axle tooth changes it, the tire's real rolling
// circumference backed out of a logged speed, and the chain's links for the pair at a centre
// distance and chain size.
//
// The tire, the pair and the RPM start from the main window's and follow it, each until the racer
// types into it.
#include "ui/book/PlannerForm.h"
#include "ui/book/PlannerTab.h"

class QComboBox;
class QLabel;

namespace ui {

class FollowedSpinBox;
class MainWindowLink;
class MeasureField;
class UnitChoice;

class RolloutChainTab : public PlannerTab {
    Q_OBJECT

public:
    explicit RolloutChainTab(MainWindowLink& link, QWidget* parent = nullptr);

    QMap<QString, QString> savedInputs() const override;
    void restoreInputs(const QMap<QString, QString>& extras) override;
    QList<QPair<QString, QString>> sheetLines() const override;

private:
    void build();
    void followMainWindow();
    void recalculate();
    void showRollout();
    void showEffectiveTire();
    void showChain();

    MainWindowLink& link_;
    UnitChoice& units_;

    MeasureField* tire_ = nullptr;
    FollowedSpinBox* engine_ = nullptr;
    FollowedSpinBox* axle_ = nullptr;
    FollowedSpinBox* rpm_ = nullptr;
    MeasureField* loggedSpeed_ = nullptr;
    MeasureField* centre_ = nullptr;
    QComboBox* pitch_ = nullptr;

    ResultLine ratio_;
    ResultLine rollout_;
    ResultLine speed_;
    ResultLine speedPlusOne_;
    ResultLine speedMinusOne_;
    ResultLine changePerTooth_;
    ResultLine circumference_;
    ResultLine growth_;
    ResultLine exactLinks_;
    ResultLine links_;
    ResultLine chainLength_;
    QLabel* status_ = nullptr;
};

}  // namespace ui
