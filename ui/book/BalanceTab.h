#pragma once
// The "Balance" tab: the four corner weights with decimals, in pounds or kilograms, their front,
// rear, left, right and both diagonal shares to a tenth, and, for a class minimum, the ballast it
// needs and where to bolt it for a wanted front and left share, with the weight to bring onto the
// cross diagonal afterwards. A top view of the kart shows each corner's weight and share, the
// centre of mass and the ballast at its place, or the range the ballast can reach when the wanted
// shares are out of it.
//
// The corners start from the main window's weight page and follow it, each until the racer types
// into it. Each corner keeps the unit it was typed in; the shares are worked out in the left front
// corner's unit, as the command line works them out in its --unit.
#include "calc/plan/Balance.h"
#include "ui/book/PlannerForm.h"
#include "ui/book/PlannerTab.h"

#include <optional>

class QLabel;

namespace ui {

class KartTopView;
class MainWindowLink;
class MeasureField;
class UnitChoice;

class BalanceTab : public PlannerTab {
    Q_OBJECT

public:
    explicit BalanceTab(MainWindowLink& link, QWidget* parent = nullptr);

    QMap<QString, QString> savedInputs() const override;
    void restoreInputs(const QMap<QString, QString>& extras) override;
    QList<QPair<QString, QString>> sheetLines() const override;

private:
    // A field kept with a set-up: its key, to which the unit's suffix is added, and whether it
    // mirrors a main window input (and so is kept only when typed here).
    struct SavedMeasure {
        MeasureField* field = nullptr;
        const char* key = "";
        bool mirrorsMainWindow = false;
    };

    QList<SavedMeasure> savedMeasures() const;
    void build();
    void followMainWindow();
    void recalculate();
    void clearResults(const QString& why);
    std::optional<calc::plan::CornerWeights> corners() const;

    MainWindowLink& link_;
    UnitChoice& units_;

    MeasureField* leftFront_ = nullptr;
    MeasureField* rightFront_ = nullptr;
    MeasureField* leftRear_ = nullptr;
    MeasureField* rightRear_ = nullptr;
    MeasureField* minimum_ = nullptr;
    MeasureField* fuel_ = nullptr;
    MeasureField* targetFront_ = nullptr;
    MeasureField* targetLeft_ = nullptr;
    MeasureField* targetCross_ = nullptr;
    MeasureField* wheelbase_ = nullptr;
    MeasureField* track_ = nullptr;

    ResultLine total_;
    ResultLine front_;
    ResultLine rear_;
    ResultLine left_;
    ResultLine right_;
    ResultLine cross_;
    ResultLine otherDiagonal_;
    ResultLine ballast_;
    ResultLine ballastFront_;
    ResultLine ballastLeft_;
    ResultLine forward_;
    ResultLine fromRight_;
    ResultLine reach_;
    ResultLine crossChange_;
    QLabel* status_ = nullptr;
    KartTopView* kart_ = nullptr;
};

}  // namespace ui
