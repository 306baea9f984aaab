#pragma once
// The "Gear solver" tab: which sprocket pair to fit, either after a session (the RPM the engine
// reached on the current pair and the RPM it should reach) or under a speed cap (an RPM and the
// highest speed allowed at it). It ranks every pair of 9-19 engine and 53-100 axle teeth by how
// near its ratio comes to the one required, lists the best in a table with the current pair
// marked, and draws road speed against RPM, from 1000 to the target RPM plus 10 %, for the current
// pair and the selected rows, with the speed cap where there is one.
//
// "Apply" (or Return on a row) sets the main window's engine and axle spin edits to the current
// row's pair, through their own handlers. The tire, the pair and the RPMs start from the main
// window's and follow it, each until the racer types into it.
#include <QList>
#include <QPair>
#include <vector>

#include "calc/plan/Solver.h"
#include "ui/book/PlannerForm.h"
#include "ui/book/PlannerTab.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace ui {

class FollowedSpinBox;
class MainWindowLink;
class MeasureField;
class SpeedChart;
class UnitChoice;

class GearSolverTab : public PlannerTab {
    Q_OBJECT

public:
    // The chart runs from this RPM to the target RPM plus a tenth.
    static constexpr long double kChartFirstRpm = 1000.0L;
    static constexpr long double kChartBeyondTarget = 1.1L;

    explicit GearSolverTab(MainWindowLink& link, QWidget* parent = nullptr);

    QMap<QString, QString> savedInputs() const override;
    void restoreInputs(const QMap<QString, QString>& extras) override;
    QList<QPair<QString, QString>> sheetLines() const override;

private:
    enum class Question { AfterSession, SpeedCap };

    void build();
    void followMainWindow();
    void showQuestion();
    void recalculate();
    void showTable();
    void showChart();
    void applyCurrentRow();
    void clearResults(const QString& why);
    Question question() const;
    long double rankedAtRpm() const;

    MainWindowLink& link_;
    UnitChoice& units_;

    QFormLayout* inputs_ = nullptr;
    MeasureField* tire_ = nullptr;
    FollowedSpinBox* engine_ = nullptr;
    FollowedSpinBox* axle_ = nullptr;
    QComboBox* question_ = nullptr;
    FollowedSpinBox* loggedRpm_ = nullptr;
    FollowedSpinBox* targetRpm_ = nullptr;
    FollowedSpinBox* capRpm_ = nullptr;
    MeasureField* speedCap_ = nullptr;
    QSpinBox* count_ = nullptr;
    ResultLine requiredRatio_;
    ResultLine currentPair_;
    QTableWidget* table_ = nullptr;
    QPushButton* apply_ = nullptr;
    QLabel* status_ = nullptr;
    SpeedChart* chart_ = nullptr;

    std::vector<calc::plan::RankedPair> ranking_;
};

}  // namespace ui
