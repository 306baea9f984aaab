/*
 * Works out a kart's weight shares, the ballast it needs and where that ballast goes, and shows
 * them as result lines and a picture seen from above. Corner weights follow the main window until
 * the user types one here. Any change of a field, or of the unit system, leads to recalculate,
 * which redoes everything from the fields and either fills all results or clears them with a
 * reason. Saving and restoring run over the table from savedMeasures, while the printed sheet
 * reads the texts on show, so it repeats the last calculation.
 */
#include "ui/book/BalanceTab.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <exception>

#include "calc/plan/CornerShares.h"
#include "ui/book/KartTopView.h"
#include "ui/book/MainWindowLink.h"
#include "ui/book/MeasureField.h"
#include "ui/book/QuantityText.h"
#include "ui/book/UnitChoice.h"

namespace ui {
namespace {

// Shares come from the calculation in percent, while the picture and the ballast placement use
// fractions of 1.
constexpr long double kPercent = 100.0L;
constexpr int kFractionDecimals = 1;

calc::Mass Pounds(int weight) { return {static_cast<long double>(weight), calc::MassUnit::Pound}; }

// The picture takes fractions, front first: 43 % front and 50 % left become {0.43, 0.5}.
KartTopView::Place PlaceOfShares(long double frontPercent, long double leftPercent)
{
    return {frontPercent / kPercent, leftPercent / kPercent};
}

}  // namespace

BalanceTab::BalanceTab(MainWindowLink& link, QWidget* parent)
    : PlannerTab(parent),
      link_(link),
      units_(UnitChoice::sharedBy(link))
{
    setObjectName(QStringLiteral("balanceTab"));
    setAccessibleName(QStringLiteral("Balance"));
    // Comes before everything that touches a field, because the pointers in savedMeasures and
    // followMainWindow are set only here.
    build();
    // Filling the corners before their valueChanged signals are connected keeps a half-filled set
    // from being calculated; the call at the end of the constructor then does it once.
    followMainWindow();
    connect(&link_, &MainWindowLink::inputsChanged, this, &BalanceTab::followMainWindow);
    connect(&units_, &UnitChoice::systemChanged, this, &BalanceTab::recalculate);
    for (const SavedMeasure& measure : savedMeasures())
        connect(measure.field, &MeasureField::valueChanged, this, &BalanceTab::recalculate);
    recalculate();
}

// Pairs each input with the key it is saved under and tells whether it mirrors the main window.
// The keys are part of saved set-ups, so renaming one cuts off the values already stored. The list
// copies the field pointers, so it is of use only after build().
QList<BalanceTab::SavedMeasure> BalanceTab::savedMeasures() const
{
    return {
        {leftFront_, "corner_lf_", true},
        {rightFront_, "corner_rf_", true},
        {leftRear_, "corner_lr_", true},
        {rightRear_, "corner_rr_", true},
        {minimum_, "class_minimum_", false},
        {fuel_, "fuel_allowance_", false},
        {targetFront_, "target_front_", false},
        {targetLeft_, "target_left_", false},
        {targetCross_, "target_cross_", false},
        {wheelbase_, "wheelbase_", false},
        {track_, "track_", false},
    };
}

void BalanceTab::build()
{
    auto* inputs = new QFormLayout;
    PlannerForm form(inputs, units_, this);
    using Kind = MeasureField::Kind;
    form.addHeading(QStringLiteral("Corner weights"));
    leftFront_ =
        form.addMeasure(Kind::Mass, QStringLiteral("Left front"), QStringLiteral("balanceLF"));
    rightFront_ =
        form.addMeasure(Kind::Mass, QStringLiteral("Right front"), QStringLiteral("balanceRF"));
    leftRear_ =
        form.addMeasure(Kind::Mass, QStringLiteral("Left rear"), QStringLiteral("balanceLR"));
    rightRear_ =
        form.addMeasure(Kind::Mass, QStringLiteral("Right rear"), QStringLiteral("balanceRR"));
    form.addHeading(QStringLiteral("Class and targets (leave empty if none)"));
    // The seven fields from here on pass true and may stay empty, which only switches off the
    // results that depend on them. The four corners above do not, as no share can be worked out
    // without all of them.
    minimum_ = form.addMeasure(Kind::Mass, QStringLiteral("Class minimum"),
                               QStringLiteral("classMinimum"), true);
    fuel_ = form.addMeasure(Kind::Mass, QStringLiteral("Fuel allowance"),
                            QStringLiteral("fuelAllowance"), true);
    targetFront_ = form.addMeasure(Kind::Percent, QStringLiteral("Target front"),
                                   QStringLiteral("targetFront"), true);
    targetLeft_ = form.addMeasure(Kind::Percent, QStringLiteral("Target left"),
                                  QStringLiteral("targetLeft"), true);
    targetCross_ = form.addMeasure(Kind::Percent, QStringLiteral("Target cross"),
                                   QStringLiteral("targetCross"), true);
    wheelbase_ = form.addMeasure(Kind::Length, QStringLiteral("Wheelbase"),
                                 QStringLiteral("wheelbase"), true);
    track_ = form.addMeasure(Kind::Length, QStringLiteral("Track width"),
                             QStringLiteral("trackWidth"), true);

    auto* results = new QFormLayout;
    PlannerForm answer(results, units_, this);
    answer.addHeading(QStringLiteral("Shares"));
    total_ = answer.addResult(QStringLiteral("Total"), QStringLiteral("balanceTotal"));
    front_ = answer.addResult(QStringLiteral("Front"), QStringLiteral("balanceFront"));
    rear_ = answer.addResult(QStringLiteral("Rear"), QStringLiteral("balanceRear"));
    left_ = answer.addResult(QStringLiteral("Left"), QStringLiteral("balanceLeft"));
    right_ = answer.addResult(QStringLiteral("Right"), QStringLiteral("balanceRight"));
    cross_ = answer.addResult(QStringLiteral("Cross (RF + LR)"), QStringLiteral("balanceCross"));
    otherDiagonal_ = answer.addResult(QStringLiteral("LF + RR"), QStringLiteral("balanceLFRR"));
    answer.addHeading(QStringLiteral("Ballast"));
    ballast_ = answer.addResult(QStringLiteral("Ballast"), QStringLiteral("ballast"));
    ballastFront_ = answer.addResult(QStringLiteral("Ballast on the front axle"),
                                     QStringLiteral("ballastFrontShare"));
    ballastLeft_ =
        answer.addResult(QStringLiteral("Ballast on the left"), QStringLiteral("ballastLeftShare"));
    forward_ = answer.addResult(QStringLiteral("Forward of the rear axle"),
                                QStringLiteral("ballastForward"));
    fromRight_ = answer.addResult(QStringLiteral("From the right-side wheels"),
                                  QStringLiteral("ballastFromRight"));
    reach_ = answer.addResult(QStringLiteral("Targets reachable"), QStringLiteral("ballastReach"));
    crossChange_ = answer.addResult(QStringLiteral("Cross change"), QStringLiteral("crossChange"));
    // Carries the reason when there are no results, and is empty after a successful calculation.
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("balanceStatus"));
    status_->setWordWrap(true);
    kart_ = new KartTopView(this);

    auto* right = new QVBoxLayout;
    right->addLayout(results);
    right->addWidget(status_);
    auto* columns = new QHBoxLayout;
    columns->addLayout(inputs);
    columns->addLayout(right);
    // Only the picture has a stretch factor, so it takes the spare width when the window grows.
    columns->addWidget(kart_, 1);
    LayOutScrolling(this, columns);
}

void BalanceTab::followMainWindow()
{
    const WindowInputs inputs = link_.inputs();
    const std::pair<MeasureField*, int> corners[] = {{leftFront_, inputs.lf},
                                                     {rightFront_, inputs.rf},
                                                     {leftRear_, inputs.lr},
                                                     {rightRear_, inputs.rr}};
    for (const auto& [field, weight] : corners) {
        // A corner typed on this page is left alone; the others take the main window's whole
        // pounds, whatever unit system is on show.
        if (!field->isOwnValue())
            field->setMass(Pounds(weight));
    }
}

std::optional<calc::plan::CornerWeights> BalanceTab::corners() const
{
    const auto lf = leftFront_->mass();
    const auto rf = rightFront_->mass();
    const auto lr = leftRear_->mass();
    const auto rr = rightRear_->mass();
    // One missing or unreadable corner makes the whole set unusable, since each share is measured
    // against the total of the four.
    if (!lf || !rf || !lr || !rr)
        return std::nullopt;
    return calc::plan::CornerWeights{*lf, *rf, *lr, *rr};
}

// Blanks every result line and the picture together, so that no figure from earlier inputs stays
// beside the message.
void BalanceTab::clearResults(const QString& why)
{
    for (const ResultLine* line :
         {&total_, &front_, &rear_, &left_, &right_, &cross_, &otherDiagonal_, &ballast_,
          &ballastFront_, &ballastLeft_, &forward_, &fromRight_, &reach_, &crossChange_})
        line->show(QString());
    status_->setText(why);
    kart_->setPicture({});
}

// Checks the inputs first, then fills the shares, the ballast, its position and the cross change
// in that order, because each later part uses the earlier ones. The picture is collected in a
// local variable and handed over at the end.
void BalanceTab::recalculate()
{
    const auto weights = corners();
    if (!weights) {
        clearResults(QStringLiteral("Type all four corner weights, for example 27.5kg or 60lb."));
        return;
    }
    for (const MeasureField* field :
         {minimum_, fuel_, targetFront_, targetLeft_, targetCross_, wheelbase_, track_}) {
        // Text that cannot be read has to stop here. Further down an optional without a value
        // means "not given", so a typing error would otherwise pass for an empty field.
        if (!field->isAcceptable()) {
            clearResults(field->caption() + QStringLiteral(" is not a number with a unit."));
            return;
        }
    }
    const calc::MassUnit massUnit = units_.massUnit();
    const QString mass = UnitText(massUnit);
    const QString percent = QStringLiteral("%");
    const auto massText = [&](calc::Mass m) { return ResultText(m, massUnit); };
    try {
        // Two sets of the same shares: the shown ones go into the texts, the exact ones place
        // points in the picture and stand in for a target that is not given.
        const calc::plan::Shares shown = calc::plan::ShownShares(*weights);
        const calc::plan::Shares exact = calc::plan::ExactShares(*weights);
        total_.show(massText(weights->total()), mass);
        front_.show(PercentText(shown.front), percent);
        rear_.show(PercentText(shown.rear), percent);
        left_.show(PercentText(shown.left), percent);
        right_.show(PercentText(shown.right), percent);
        cross_.show(PercentText(shown.cross), percent);
        otherDiagonal_.show(PercentText(shown.leftFrontRightRear), percent);

        const calc::plan::CornerShares cornerShares = calc::plan::ShownCornerShares(*weights);
        KartTopView::Picture picture;
        const auto corner = [&](calc::Mass m, long double share) {
            return KartTopView::Corner{massText(m) + QLatin1Char(' ') + mass,
                                       PercentText(share) + QStringLiteral(" %")};
        };
        picture.leftFront = corner(weights->leftFront, cornerShares.leftFront);
        picture.rightFront = corner(weights->rightFront, cornerShares.rightFront);
        picture.leftRear = corner(weights->leftRear, cornerShares.leftRear);
        picture.rightRear = corner(weights->rightRear, cornerShares.rightRear);
        picture.centreOfMass = PlaceOfShares(exact.front, exact.left);

        std::optional<calc::Mass> ballast;
        if (const auto minimum = minimum_->mass()) {
            // An empty fuel allowance counts as zero, for which the unit makes no difference. An
            // empty class minimum is different: ballast then stays without a value, which is not
            // the same as a ballast of zero.
            ballast = calc::plan::BallastNeeded(*weights, *minimum,
                                                fuel_->mass().value_or(calc::Mass{0.0L, massUnit}));
            ballast_.show(massText(*ballast), mass);
        } else {
            ballast_.show(QStringLiteral("no class minimum given"));
        }
        picture.ballastText = ballast ? massText(*ballast) + QLatin1Char(' ') + mass : QString();

        const calc::plan::ShareTargets targets{targetFront_->percent(), targetLeft_->percent()};
        const auto crossTarget = targetCross_->percent();
        const bool anyShareTarget = targets.frontPercent || targets.leftPercent;
        // As the command line does: the ballast is placed for a front, left or cross target.
        std::optional<calc::plan::BallastPlacement> placement;
        // There must be a positive ballast and at least one target. With only a cross target both
        // share targets are empty, yet a placement is still made, because the cross change is
        // worked out with the ballast on the kart.
        if (ballast && ballast->value() > 0.0L && (anyShareTarget || crossTarget))
            placement = calc::plan::PlaceBallast(*weights, *ballast, targets);
        // Without a placement the targets count as reachable only if no share was asked for: a
        // front target of 45 % with no ballast to move gives "no", while no target at all gives
        // "yes".
        const bool reachable = placement ? placement->reachable : !anyShareTarget;
        if (placement) {
            // A fraction of 0.425 is shown as 42.5 with the percent sign in the unit label.
            ballastFront_.show(NumberText(placement->frontFraction * kPercent, kFractionDecimals),
                               percent);
            ballastLeft_.show(NumberText(placement->leftFraction * kPercent, kFractionDecimals),
                              percent);
            const calc::LengthUnit lengthUnit = units_.lengthUnit();
            const auto wheelbase = wheelbase_->length();
            const auto track = track_->length();
            // The 0 passed for a missing wheelbase or track is only a filler: showPosition tests
            // whether the measure was given before it shows the distance, so a result based on it
            // never appears.
            const calc::plan::BallastPosition position =
                calc::plan::PositionOf(*placement, wheelbase ? wheelbase->in(lengthUnit) : 0.0L,
                                       track ? track->in(lengthUnit) : 0.0L);
            // The order of the tests decides which hint is seen. With neither a left target nor a
            // track width the line asks for the target first, and for the track width once the
            // target is there. The word in needed also selects the measure to ask for: "front" the
            // wheelbase, otherwise the track width.
            const auto showPosition = [&](const ResultLine& line, bool given, bool targeted,
                                          long double distance, const QString& needed) {
                if (!placement->reachable)
                    line.show(QStringLiteral("not reachable"));
                else if (!targeted)
                    line.show(QStringLiteral("give a target ") + needed + QStringLiteral(" share"));
                else if (!given)
                    line.show(QStringLiteral("give the ")
                              + (needed == QLatin1String("front") ? QStringLiteral("wheelbase")
                                                                  : QStringLiteral("track width")));
                else
                    line.show(ResultText(calc::Length{distance, lengthUnit}, lengthUnit),
                              UnitText(lengthUnit));
            };
            showPosition(forward_, wheelbase.has_value(), targets.frontPercent.has_value(),
                         position.forwardOfRearAxle, QStringLiteral("front"));
            showPosition(fromRight_, track.has_value(), targets.leftPercent.has_value(),
                         position.fromRightWheels, QStringLiteral("left"));
            if (placement->reachable) {
                reach_.show(QStringLiteral("yes"));
                // The placement already holds fractions, so it goes in directly, without the
                // division by 100 that the shares need.
                picture.ballast =
                    KartTopView::Place{placement->frontFraction, placement->leftFraction};
                // The shares are worked out again from the four corners with the ballast added,
                // which gives the second centre of mass in the picture.
                const calc::plan::Shares after = calc::plan::ExactShares(placement->withBallast);
                picture.centreWithBallast = PlaceOfShares(after.front, after.left);
            } else {
                // When the targets are out of reach, the text names the span that this ballast
                // allows, and the picture gets the same span as two opposite corners along with
                // the wanted point.
                reach_.show(QStringLiteral("no: with this ballast the front can be ")
                            + PercentText(placement->frontRange.lowest) + QStringLiteral(" to ")
                            + PercentText(placement->frontRange.highest)
                            + QStringLiteral(" % and the left ")
                            + PercentText(placement->leftRange.lowest) + QStringLiteral(" to ")
                            + PercentText(placement->leftRange.highest) + QStringLiteral(" %"));
                picture.reachableLowest =
                    PlaceOfShares(placement->frontRange.lowest, placement->leftRange.lowest);
                picture.reachableHighest =
                    PlaceOfShares(placement->frontRange.highest, placement->leftRange.highest);
                // The point needs both coordinates, so a target that was not given is replaced by
                // the present share: a front target of 45 on a kart with exactly 50 % left gives
                // {0.45, 0.5}.
                picture.wanted = PlaceOfShares(targets.frontPercent.value_or(exact.front),
                                               targets.leftPercent.value_or(exact.left));
            }
        } else {
            // The missing ballast must be tested first, as the next test reads its value. The last
            // text is left for a positive ballast with no front, left or cross target, the only
            // other way to have no placement.
            const QString why = !ballast ? QStringLiteral("give the class minimum")
                                : ballast->value() <= 0.0L ? QStringLiteral("no ballast needed")
                                                           : QStringLiteral("give a target share");
            for (const ResultLine* line : {&ballastFront_, &ballastLeft_, &forward_, &fromRight_})
                line->show(why);
            reach_.show(reachable ? QStringLiteral("yes")
                                  : QStringLiteral("no: there is no ballast to place"));
        }
        // The cross change is worked out on the kart with its ballast in place, or on the kart
        // as it is when there is no ballast to place; not for a target the ballast cannot meet.
        if (crossTarget && (!placement || placement->reachable)) {
            // A reachable placement means the ballasted corners are used, otherwise the bare ones;
            // the change is then shown in the unit chosen for masses.
            const calc::Mass change = calc::plan::CrossChange(
                placement ? placement->withBallast : *weights, *crossTarget);
            crossChange_.show(massText(change), mass);
        } else {
            // A cross target gets here only when a placement exists and its share targets cannot
            // be met.
            crossChange_.show(crossTarget ? QStringLiteral("targets not reachable")
                                          : QStringLiteral("no target cross given"));
        }
        status_->setText(QString());
        // Reached only if nothing above threw, so the picture never shows a half-finished
        // calculation.
        kart_->setPicture(picture);
    } catch (const std::exception& error) {
        // The exception may come after some lines were already filled, so all of them are cleared,
        // and its message becomes the status text.
        clearResults(QString::fromStdString(error.what()));
    }
}

QMap<QString, QString> BalanceTab::savedInputs() const
{
    QMap<QString, QString> saved;
    for (const SavedMeasure& measure : savedMeasures()) {
        const MeasureField* field = measure.field;
        // The main window's corners go with the set-up already; a corner typed here is kept.
        if (!measure.mirrorsMainWindow || field->isOwnValue())
            field->saveInto(saved, QLatin1String(measure.key));
    }
    return saved;
}

void BalanceTab::restoreInputs(const QMap<QString, QString>& extras)
{
    for (const SavedMeasure& measure : savedMeasures()) {
        MeasureField* field = measure.field;
        // A restored value counts as typed here; otherwise the next change in the main window
        // would overwrite a restored corner. A field with no saved entry is emptied so that
        // nothing from the previous set-up stays in it, except for the corners, whose weights the
        // main window supplies.
        if (field->restoreFrom(extras, QLatin1String(measure.key)))
            field->setOwnValue(true);
        else if (!measure.mirrorsMainWindow)
            field->clearValue();
    }
}

// Builds the sheet from the texts on show, not from a new calculation, so the figures match the
// page, hints such as "give the wheelbase" included.
QList<QPair<QString, QString>> BalanceTab::sheetLines() const
{
    QList<QPair<QString, QString>> lines;
    const auto line = [&](const ResultLine& result) {
        const QString unit = result.unit->text();
        // A line that shows a message can have an empty unit label; leaving the unit out then
        // avoids a trailing blank.
        lines << qMakePair(result.caption, unit.isEmpty()
                                               ? result.field->text()
                                               : result.field->text() + QLatin1Char(' ') + unit);
    };
    for (const MeasureField* field :
         {minimum_, fuel_, targetFront_, targetLeft_, targetCross_, wheelbase_, track_}) {
        // Optional inputs left empty get no line. The corner weights are not in this list.
        if (field->hasValue())
            lines << qMakePair(field->caption(),
                               field->text() + QLatin1Char(' ') + field->unitText());
    }
    // The order here is the order of the lines on the sheet, after the inputs. A result added to
    // the page has to be added here and in clearResults as well.
    for (const ResultLine* result :
         {&total_, &front_, &rear_, &left_, &right_, &cross_, &otherDiagonal_, &ballast_,
          &ballastFront_, &ballastLeft_, &forward_, &fromRight_, &reach_, &crossChange_})
        line(*result);
    return lines;
}

}  // namespace ui
