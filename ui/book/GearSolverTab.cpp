/*
 * Works out the gear ratio the racer needs, from logged and target RPM or from a speed cap, and
 * ranks the sprocket pairs against it. A changed input, question or unit leads to recalculate,
 * which refills ranking_, the result fields, the table and the chart, or empties them all with a
 * reason. Table row N shows entry N of ranking_, and both the chart and Apply depend on that
 * match. Inputs mirror the main window until the racer changes them, and only Apply sends a pair
 * back. The inputs can also be saved with a set-up, restored from it and printed on its sheet.
 */
#include "ui/book/GearSolverTab.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

#include "calc/InputRanges.h"
#include "calc/Tire.h"
#include "calc/plan/Rollout.h"
#include "ui/book/FollowedSpinBox.h"
#include "ui/book/MainWindowLink.h"
#include "ui/book/MeasureField.h"
#include "ui/book/QuantityText.h"
#include "ui/book/SpeedChart.h"
#include "ui/book/UnitChoice.h"

namespace ui {
namespace {

constexpr int kDefaultCount = 10;

enum Column { EngineColumn, AxleColumn, RatioColumn, ErrorColumn, SpeedColumn, CurrentColumn };

const QString kQuestionKey = QStringLiteral("solver_question");
// The two texts stored under kQuestionKey. On restoring, anything other than the speed cap's text
// selects the after-session question.
const QString kAfterSessionValue = QStringLiteral("logged_rpm");
const QString kSpeedCapValue = QStringLiteral("speed_cap");

// Engine first, then axle: 11 and 62 give "11 x 62".
QString PairText(int engine, int axle)
{
    return QString::number(engine) + QStringLiteral(" x ") + QString::number(axle);
}

calc::Length TireOfMainWindow(const WindowInputs& inputs)
{
    return {static_cast<long double>(inputs.tireSixteenths) / calc::kSixteenthsPerInch,
            calc::LengthUnit::Inch};
}

}  // namespace

// build() comes first because the other steps use the widgets it makes. The main window's values
// are filled in before the signals are connected, so they do not set off a recalculation for each
// field.
GearSolverTab::GearSolverTab(MainWindowLink& link, QWidget* parent)
    : PlannerTab(parent),
      link_(link),
      units_(UnitChoice::sharedBy(link))
{
    setObjectName(QStringLiteral("gearSolverTab"));
    setAccessibleName(QStringLiteral("Gear solver"));
    build();
    followMainWindow();
    showQuestion();
    connect(&link_, &MainWindowLink::inputsChanged, this, &GearSolverTab::followMainWindow);
    // The inputs stay the same when the units change, but the speeds in the table, the results and
    // the chart must be written anew.
    connect(&units_, &UnitChoice::systemChanged, this, &GearSolverTab::recalculate);
    // The casts give the list a single element type; FollowedSpinBox and QSpinBox pointers mixed
    // would not compile.
    for (QSpinBox* field : {static_cast<QSpinBox*>(engine_), static_cast<QSpinBox*>(axle_),
                            static_cast<QSpinBox*>(loggedRpm_), static_cast<QSpinBox*>(targetRpm_),
                            static_cast<QSpinBox*>(capRpm_), count_})
        connect(field, &QSpinBox::valueChanged, this, &GearSolverTab::recalculate);
    for (MeasureField* field : {tire_, speedCap_})
        connect(field, &MeasureField::valueChanged, this, &GearSolverTab::recalculate);
    connect(question_, &QComboBox::currentIndexChanged, this, &GearSolverTab::showQuestion);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &GearSolverTab::showChart);
    connect(apply_, &QPushButton::clicked, this, &GearSolverTab::applyCurrentRow);
    // Return on a row, or a double click, applies it as the button does.
    connect(table_, &QTableWidget::activated, this, &GearSolverTab::applyCurrentRow);
    recalculate();
}

void GearSolverTab::build()
{
    auto* inputs = new QFormLayout;
    inputs_ = inputs;
    PlannerForm form(inputs, units_, this);
    form.addHeading(QStringLiteral("The gearing now"));
    tire_ = form.addMeasure(MeasureField::Kind::Tire, QStringLiteral("Tire circumference"),
                            QStringLiteral("solverTire"));
    engine_ = form.addWhole(QStringLiteral("Engine sprocket"), QStringLiteral("solverEngine"),
                            calc::plan::kSolverEngineTeeth.lowest,
                            calc::plan::kSolverEngineTeeth.highest, QStringLiteral("teeth"));
    axle_ = form.addWhole(QStringLiteral("Axle sprocket"), QStringLiteral("solverAxle"),
                          calc::plan::kSolverAxleTeeth.lowest, calc::plan::kSolverAxleTeeth.highest,
                          QStringLiteral("teeth"));
    form.addHeading(QStringLiteral("The question"));
    question_ = new QComboBox(this);
    question_->setObjectName(QStringLiteral("solverQuestion"));
    question_->setAccessibleName(QStringLiteral("Question"));
    question_->addItem(QStringLiteral("After a session: logged and target RPM"));
    question_->addItem(QStringLiteral("Under a speed cap: RPM and the cap"));
    auto* questionCaption = new QLabel(QStringLiteral("Question:"), this);
    questionCaption->setBuddy(question_);
    inputs->addRow(questionCaption, question_);
    loggedRpm_ = form.addWhole(QStringLiteral("Logged RPM"), QStringLiteral("loggedRpm"),
                               calc::kRpm.lowest, calc::kRpm.highest, QStringLiteral("RPM"));
    targetRpm_ = form.addWhole(QStringLiteral("Target RPM"), QStringLiteral("targetRpm"),
                               calc::kRpm.lowest, calc::kRpm.highest, QStringLiteral("RPM"));
    capRpm_ = form.addWhole(QStringLiteral("RPM at the cap"), QStringLiteral("capRpm"),
                            calc::kRpm.lowest, calc::kRpm.highest, QStringLiteral("RPM"));
    speedCap_ = form.addMeasure(MeasureField::Kind::Speed, QStringLiteral("Speed cap"),
                                QStringLiteral("speedCap"));
    // The upper limit is the number of pairs that recalculate asks for, so the racer can list the
    // whole ranking.
    count_ = form.addWhole(QStringLiteral("Pairs to list"), QStringLiteral("pairCount"), 1,
                           int(calc::plan::kSprocketPairs), QStringLiteral("pairs"));
    count_->setValue(kDefaultCount);

    form.addHeading(QStringLiteral("The answer"));
    requiredRatio_ =
        form.addResult(QStringLiteral("Required ratio"), QStringLiteral("requiredRatio"));
    currentPair_ = form.addResult(QStringLiteral("Current pair"), QStringLiteral("currentPair"));

    table_ = new QTableWidget(0, 6, this);
    table_->setObjectName(QStringLiteral("rankedPairs"));
    table_->setAccessibleName(QStringLiteral("Ranked sprocket pairs"));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected at once, and each selected pair becomes a line in the chart.
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then leaves the table for the Apply button instead of stepping through the cells.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->setVisible(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);

    apply_ = new QPushButton(QStringLiteral("&Apply"), this);
    apply_->setObjectName(QStringLiteral("applyPair"));
    apply_->setAccessibleName(QStringLiteral("Apply the selected pair to the main window"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("solverStatus"));
    status_->setWordWrap(true);
    chart_ = new SpeedChart(this);

    auto* applyRow = new QHBoxLayout;
    applyRow->addWidget(apply_);
    applyRow->addWidget(status_, 1);
    auto* answer = new QVBoxLayout;
    answer->addWidget(table_, 1);
    answer->addLayout(applyRow);
    answer->addWidget(chart_, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(inputs);
    columns->addLayout(answer, 1);
    LayOutScrolling(this, columns);

    // Chains the answer's widgets after the last input, in the order they are read: results,
    // table, button, chart.
    setTabOrder(count_, requiredRatio_.field);
    setTabOrder(requiredRatio_.field, currentPair_.field);
    setTabOrder(currentPair_.field, table_);
    setTabOrder(table_, apply_);
    setTabOrder(apply_, chart_);
}

// Runs at the start and whenever the main window's inputs change. Each field that takes a new
// value emits valueChanged, so once the signals are connected the results follow without a call
// here.
void GearSolverTab::followMainWindow()
{
    const WindowInputs inputs = link_.inputs();
    // follow() makes this check itself for the whole-number fields; for the tire it has to be made
    // here.
    if (!tire_->isOwnValue())
        tire_->setLength(TireOfMainWindow(inputs));
    engine_->follow(inputs.engineTeeth);
    axle_->follow(inputs.axleTeeth);
    // One RPM feeds three fields, but each has its own flag: typing a target RPM leaves the logged
    // RPM and the RPM at the cap still following.
    loggedRpm_->follow(inputs.rpm);
    targetRpm_->follow(inputs.rpm);
    capRpm_->follow(inputs.rpm);
}

// Index 1 is the second item that build() adds, the speed cap; any other index counts as the
// after-session question. restoreInputs uses the same numbers, so the three must change together.
GearSolverTab::Question GearSolverTab::question() const
{
    return question_->currentIndex() == 1 ? Question::SpeedCap : Question::AfterSession;
}

// Shows the rows of the chosen question and recalculates. The hidden fields keep their values, so
// switching back and forth loses nothing, and savedInputs stores them too.
void GearSolverTab::showQuestion()
{
    const bool afterSession = question() == Question::AfterSession;
    // A hidden row leaves the tab order too, so the keyboard meets only the question's own fields.
    for (QWidget* field : {static_cast<QWidget*>(loggedRpm_), static_cast<QWidget*>(targetRpm_)})
        inputs_->setRowVisible(field->parentWidget(), afterSession);
    for (QWidget* field : {static_cast<QWidget*>(capRpm_), static_cast<QWidget*>(speedCap_)})
        inputs_->setRowVisible(field->parentWidget(), !afterSession);
    recalculate();
}

// The RPM at which the pairs' speeds are compared. The ranking, the speed column's heading and the
// end of the chart's RPM axis all use it, so they agree with each other.
long double GearSolverTab::rankedAtRpm() const
{
    return question() == Question::AfterSession ? targetRpm_->value() : capRpm_->value();
}

// Empties every result together, so that no old answer stands beside the new message. With
// ranking_ empty, applyCurrentRow refuses to apply anything. The chart keeps its RPM axis but gets
// no lines and no cap.
void GearSolverTab::clearResults(const QString& why)
{
    ranking_.clear();
    requiredRatio_.show(QString());
    currentPair_.show(QString());
    table_->setRowCount(0);
    status_->setText(why);
    chart_->setChart(kChartFirstRpm, rankedAtRpm() * kChartBeyondTarget,
                     UnitText(units_.speedUnit()), {}, std::nullopt);
}

// Checks the inputs, finds the required ratio, ranks the pairs against it and shows the outcome.
// The tire is needed for both questions, since the speeds depend on it; the cap is checked only
// when the question uses it, so an empty cap field does not block the after-session question.
void GearSolverTab::recalculate()
{
    const auto tire = tire_->length();
    if (!tire || tire->value() <= 0) {
        clearResults(QStringLiteral("Type the tire circumference, for example 880mm or 34.6in."));
        return;
    }
    const bool capped = question() == Question::SpeedCap;
    const auto cap = speedCap_->speed();
    if (capped && (!cap || cap->value() <= 0)) {
        clearResults(QStringLiteral("Type the speed cap, for example 56kmh or 35mph."));
        return;
    }
    // Whatever the calculations refuse by throwing ends in clearResults, with the exception's text
    // as the reason shown.
    try {
        const calc::plan::RequiredRatio required =
            capped ? calc::plan::RequiredRatioForSpeedCap(capRpm_->value(), *tire, *cap)
                   : calc::plan::RequiredRatioForRpm(engine_->value(), axle_->value(),
                                                     loggedRpm_->value(), targetRpm_->value());
        // Asks for the full ranking rather than the number of rows to list, so that the current
        // pair is found even far down: with 10 pairs listed and the current one in 37th place, its
        // ratio and error are still shown.
        ranking_ =
            calc::plan::RankSprocketPairs(required, rankedAtRpm(), *tire,
                                          capped ? cap : std::nullopt, calc::plan::kSprocketPairs);
        requiredRatio_.show(RatioText(required.value()));
        const auto current = std::find_if(ranking_.begin(), ranking_.end(), [this](const auto& p) {
            return p.engine == engine_->value() && p.axle == axle_->value();
        });
        const QString pair = PairText(engine_->value(), axle_->value());
        // The ranking covers all pairs and only the cap leaves some out, so a current pair that is
        // missing is reported as over the cap.
        if (current == ranking_.end()) {
            currentPair_.show(pair + QStringLiteral(": over the speed cap"));
        } else {
            currentPair_.show(
                pair + QStringLiteral(": ratio ") + RatioText(current->ratio)
                    + QStringLiteral(", error ") + SignedPercentText(current->errorPercent)
                    + QStringLiteral(" %, ") + ResultText(current->speed, units_.speedUnit())
                    + QLatin1Char(' ') + UnitText(units_.speedUnit()),
                QString());
        }
        // Also clears an earlier message, such as the one left by Apply, once there are pairs to
        // show.
        status_->setText(ranking_.empty() ? QStringLiteral("No pair stays under the speed cap.")
                                          : QString());
        showTable();
    } catch (const std::exception& error) {
        clearResults(QString::fromStdString(error.what()));
    }
}

// Writes the head of ranking_ into the table and redraws the chart. It must run after each change
// of ranking_, because rows are used elsewhere as indexes into it.
void GearSolverTab::showTable()
{
    const QString speedUnit = UnitText(units_.speedUnit());
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Engine (teeth)"), QStringLiteral("Axle (teeth)"), QStringLiteral("Ratio"),
         QStringLiteral("Error (%)"),
         QStringLiteral("Speed at ") + NumberText(rankedAtRpm(), 0) + QStringLiteral(" RPM (")
             + speedUnit + QLatin1Char(')'),
         QStringLiteral("Current")});
    // The cap may leave fewer pairs than asked for: 4 in the ranking and 10 wanted give 4 rows.
    const int rows = int(std::min<std::size_t>(ranking_.size(), std::size_t(count_->value())));
    // Keeps itemSelectionChanged from calling showChart while the rows are being replaced; the
    // chart is drawn once, at the end.
    const QSignalBlocker quiet(table_);
    // The selected row numbers would now stand for other pairs, so the selection is dropped.
    table_->clearSelection();
    table_->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const calc::plan::RankedPair& pair = ranking_.at(std::size_t(row));
        const bool current = pair.engine == engine_->value() && pair.axle == axle_->value();
        const QStringList texts{QString::number(pair.engine),
                                QString::number(pair.axle),
                                RatioText(pair.ratio),
                                SignedPercentText(pair.errorPercent),
                                ResultText(pair.speed, units_.speedUnit()),
                                current ? QStringLiteral("current") : QString()};
        for (int column = 0; column < texts.size(); ++column) {
            auto* item = new QTableWidgetItem(texts.at(column));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (current) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            table_->setItem(row, column, item);
        }
    }
    showChart();
}

// Draws the current pair and every selected pair as speed over RPM. Called by showTable and on
// each change of the selection, so it reads the inputs afresh instead of relying on recalculate's
// values.
void GearSolverTab::showChart()
{
    const auto tire = tire_->length();
    if (!tire)
        return;
    const long double lastRpm = rankedAtRpm() * kChartBeyondTarget;
    const calc::SpeedUnit unit = units_.speedUnit();
    // A line is given by its speeds at the two ends of the RPM axis, already in the unit on
    // display.
    const auto seriesOf = [&](int engine, int axle, const QString& label) {
        return SpeedChart::Series{
            label, calc::plan::RoadSpeed(engine, axle, kChartFirstRpm, *tire).in(unit),
            calc::plan::RoadSpeed(engine, axle, lastRpm, *tire).in(unit)};
    };
    QList<SpeedChart::Series> series{
        seriesOf(engine_->value(), axle_->value(),
                 PairText(engine_->value(), axle_->value()) + QStringLiteral(" (current)"))};
    QList<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        rows << index.row();
    // The selection model returns rows in no promised order; sorting puts the lines in the table's
    // order.
    std::sort(rows.begin(), rows.end());
    for (int row : rows) {
        const calc::plan::RankedPair& pair = ranking_.at(std::size_t(row));
        // The current pair already has its line, the first one, so selecting its row must not add
        // a second.
        if (pair.engine == engine_->value() && pair.axle == axle_->value())
            continue;
        series << seriesOf(pair.engine, pair.axle, PairText(pair.engine, pair.axle));
    }
    // Stays empty for the after-session question, even if a cap was typed earlier.
    std::optional<long double> cap;
    if (question() == Question::SpeedCap && speedCap_->speed())
        cap = speedCap_->speed()->in(unit);
    chart_->setChart(kChartFirstRpm, lastRpm, UnitText(unit), series, cap);
}

// Sends one pair to the main window: the table's current row, even when several rows are selected
// for the chart.
void GearSolverTab::applyCurrentRow()
{
    const int row = table_->currentRow();
    // The current row is -1 when there is none, and this test must come before the cast to an
    // unsigned size.
    if (row < 0 || std::size_t(row) >= ranking_.size()) {
        status_->setText(QStringLiteral("Select a pair in the table first."));
        return;
    }
    // A copy, not a reference: applyPair changes the main window's inputs, and if inputsChanged
    // arrives before it returns, recalculate replaces ranking_ while the pair is still needed for
    // the message.
    const calc::plan::RankedPair pair = ranking_.at(std::size_t(row));
    const QString message = link_.applyPair(pair.engine, pair.axle);
    // Written after applyPair, since a recalculation on the way would overwrite the status. An
    // empty message means the pair was accepted.
    status_->setText(message.isEmpty() ? PairText(pair.engine, pair.axle)
                                             + QStringLiteral(" is now on the main window.")
                                       : message);
}

// Gives the inputs as texts under fixed keys, which restoreInputs reads back. The fields of both
// questions are saved, whichever one is showing.
QMap<QString, QString> GearSolverTab::savedInputs() const
{
    QMap<QString, QString> saved;
    // Stored as a word rather than the list's index, so the saved text does not depend on the
    // order of the items.
    saved.insert(kQuestionKey,
                 question() == Question::SpeedCap ? kSpeedCapValue : kAfterSessionValue);
    saved.insert(QStringLiteral("logged_rpm"), QString::number(loggedRpm_->value()));
    saved.insert(QStringLiteral("target_rpm"), QString::number(targetRpm_->value()));
    saved.insert(QStringLiteral("cap_rpm"), QString::number(capRpm_->value()));
    speedCap_->saveInto(saved, QStringLiteral("speed_cap_"));
    saved.insert(QStringLiteral("solver_pairs"), QString::number(count_->value()));
    // The main window's own inputs go with the set-up already; the tab keeps only those the racer
    // changed here.
    if (engine_->isOwnValue())
        saved.insert(QStringLiteral("solver_engine_teeth"), QString::number(engine_->value()));
    if (axle_->isOwnValue())
        saved.insert(QStringLiteral("solver_axle_teeth"), QString::number(axle_->value()));
    if (tire_->isOwnValue())
        tire_->saveInto(saved, QStringLiteral("solver_tire_"));
    return saved;
}

// Puts back what savedInputs stored. A key that is missing or not a number leaves its field alone,
// so a set-up saved without these extras can be loaded too. Each changed field recalculates on the
// way, and the last change leaves the results matching all the inputs.
void GearSolverTab::restoreInputs(const QMap<QString, QString>& extras)
{
    const auto restoreWhole = [&](FollowedSpinBox* field, const QString& key, bool own) {
        bool ok = false;
        const int value = extras.value(key).toInt(&ok);
        if (ok) {
            field->setValue(value);
            // setValue alone is not enough: if the field already shows 11 and 11 was saved, no
            // valueChanged comes, and the field would go on following the main window.
            field->setOwnValue(own);
        }
    };
    if (extras.contains(kQuestionKey))
        question_->setCurrentIndex(extras.value(kQuestionKey) == kSpeedCapValue ? 1 : 0);
    // The three RPM values are saved every time, so after a restore they stop following the main
    // window; the teeth do so only if the racer had changed them.
    restoreWhole(loggedRpm_, QStringLiteral("logged_rpm"), true);
    restoreWhole(targetRpm_, QStringLiteral("target_rpm"), true);
    restoreWhole(capRpm_, QStringLiteral("cap_rpm"), true);
    restoreWhole(engine_, QStringLiteral("solver_engine_teeth"), true);
    restoreWhole(axle_, QStringLiteral("solver_axle_teeth"), true);
    bool ok = false;
    const int count = extras.value(QStringLiteral("solver_pairs")).toInt(&ok);
    if (ok)
        count_->setValue(count);
    speedCap_->restoreFrom(extras, QStringLiteral("speed_cap_"));
    // The tire becomes the racer's own only when the extras really held one.
    if (tire_->restoreFrom(extras, QStringLiteral("solver_tire_")))
        tire_->setOwnValue(true);
}

// The tab's part of the printed sheet, as caption and text. Only the inputs of the question on
// show are listed, and the results are taken as the tab displays them, in the units chosen there.
QList<QPair<QString, QString>> GearSolverTab::sheetLines() const
{
    QList<QPair<QString, QString>> lines;
    const QString speedUnit = UnitText(units_.speedUnit());
    if (question() == Question::AfterSession) {
        lines << qMakePair(QStringLiteral("Logged RPM"), QString::number(loggedRpm_->value()))
              << qMakePair(QStringLiteral("Target RPM"), QString::number(targetRpm_->value()));
    } else {
        lines << qMakePair(QStringLiteral("RPM at the cap"), QString::number(capRpm_->value()));
        if (const auto cap = speedCap_->speed())
            lines << qMakePair(QStringLiteral("Speed cap"),
                               ResultText(*cap, units_.speedUnit()) + QLatin1Char(' ') + speedUnit);
    }
    lines << qMakePair(QStringLiteral("Required ratio"), requiredRatio_.field->text())
          << qMakePair(QStringLiteral("Current pair"), currentPair_.field->text());
    // With nothing ranked, for want of a tire or because no pair stays under the cap, the best
    // pair's line is left out; front() on an empty ranking would be undefined.
    if (!ranking_.empty()) {
        const calc::plan::RankedPair& best = ranking_.front();
        lines << qMakePair(QStringLiteral("Best pair"),
                           PairText(best.engine, best.axle) + QStringLiteral(": ratio ")
                               + RatioText(best.ratio) + QStringLiteral(", error ")
                               + SignedPercentText(best.errorPercent) + QStringLiteral(" %, ")
                               + ResultText(best.speed, units_.speedUnit()) + QLatin1Char(' ')
                               + speedUnit);
    }
    return lines;
}

}  // namespace ui
