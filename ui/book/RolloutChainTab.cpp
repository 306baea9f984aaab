/*
 * Lets the racer try a sprocket pair, tire and RPM apart from the main window and shows rollout,
 * speeds, effective tire and chain for them. Main window changes enter through followMainWindow,
 * which only writes the input fields; their change signals then lead to recalculate, which reads
 * the fields afresh and rewrites the result rows. The quantities live in the input fields alone,
 * so saving, restoring and recalculating all work on those. The printed sheet instead takes its
 * results from the text on screen. build() must run first, since the other methods use the widgets
 * it creates.
 */
#include "ui/book/RolloutChainTab.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <exception>

#include "calc/InputRanges.h"
#include "calc/NumberText.h"
#include "calc/Tire.h"
#include "calc/plan/Chain.h"
#include "calc/plan/EffectiveTire.h"
#include "calc/plan/Measures.h"
#include "calc/plan/Rollout.h"
#include "ui/book/FollowedSpinBox.h"
#include "ui/book/MainWindowLink.h"
#include "ui/book/MeasureField.h"
#include "ui/book/QuantityText.h"
#include "ui/book/UnitChoice.h"

namespace ui {
namespace {

const QString kDefaultPitch = QStringLiteral("219");

// Takes a text that is already rounded, so it serves speeds and percentages alike: "0.25" becomes
// "+0.25" and "-1.09" stays as it is.
QString SignedText(const QString& text)
{
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char('+') + text;
}

}  // namespace

RolloutChainTab::RolloutChainTab(MainWindowLink& link, QWidget* parent)
    : PlannerTab(parent),
      link_(link),
      units_(UnitChoice::sharedBy(link))
{
    setObjectName(QStringLiteral("rolloutChainTab"));
    setAccessibleName(QStringLiteral("Rollout and chain"));
    build();
    // The first fill comes before the fields are connected, so it sets off no calculation per
    // field; the one call at the end of the constructor covers them all.
    followMainWindow();
    connect(&link_, &MainWindowLink::inputsChanged, this, &RolloutChainTab::followMainWindow);
    // Switching units leaves the quantities alone, but the results are written in the chosen unit
    // and so have to be written again.
    connect(&units_, &UnitChoice::systemChanged, this, &RolloutChainTab::recalculate);
    for (FollowedSpinBox* field : {engine_, axle_, rpm_})
        connect(field, &QSpinBox::valueChanged, this, &RolloutChainTab::recalculate);
    for (MeasureField* field : {tire_, loggedSpeed_, centre_})
        connect(field, &MeasureField::valueChanged, this, &RolloutChainTab::recalculate);
    // The box is editable, so this signal covers typed text as well as a choice from the list.
    connect(pitch_, &QComboBox::currentTextChanged, this, &RolloutChainTab::recalculate);
    recalculate();
}

void RolloutChainTab::build()
{
    auto* inputs = new QFormLayout;
    // The form object is only a helper for this function: the rows stay in the layout and the
    // widgets under the tab after it is gone.
    PlannerForm form(inputs, units_, this);
    using Kind = MeasureField::Kind;
    form.addHeading(QStringLiteral("Gearing"));
    tire_ = form.addMeasure(Kind::Tire, QStringLiteral("Tire circumference"),
                            QStringLiteral("rolloutTire"));
    engine_ = form.addWhole(QStringLiteral("Engine sprocket"), QStringLiteral("rolloutEngine"),
                            calc::kEngineTeeth.lowest, calc::kEngineTeeth.highest,
                            QStringLiteral("teeth"));
    axle_ =
        form.addWhole(QStringLiteral("Axle sprocket"), QStringLiteral("rolloutAxle"),
                      calc::kAxleTeeth.lowest, calc::kAxleTeeth.highest, QStringLiteral("teeth"));
    rpm_ = form.addWhole(QStringLiteral("Engine speed"), QStringLiteral("rolloutRpm"),
                         calc::kRpm.lowest, calc::kRpm.highest, QStringLiteral("RPM"));
    form.addHeading(QStringLiteral("Effective tire (leave empty if not logged)"));
    // Optional, as is the centre distance below: left empty, the field is still acceptable, and
    // its results show a hint instead of a number.
    loggedSpeed_ = form.addMeasure(Kind::Speed, QStringLiteral("Logged speed at that RPM"),
                                   QStringLiteral("loggedSpeed"), true);
    form.addHeading(QStringLiteral("Chain"));
    centre_ = form.addMeasure(Kind::Length, QStringLiteral("Centre distance"),
                              QStringLiteral("chainCentre"), true);
    pitch_ = new QComboBox(this);
    pitch_->setObjectName(QStringLiteral("chainPitch"));
    pitch_->setEditable(true);
    pitch_->addItems({QStringLiteral("219"), QStringLiteral("35"), QStringLiteral("420")});
    pitch_->setCurrentText(kDefaultPitch);
    pitch_->setAccessibleName(QStringLiteral("Chain size (219, 35, 420 or a pitch length)"));
    // lineEdit() is null until the box is editable, so setEditable has to come first. The inner
    // edit is a widget of its own and does not take over the box's name.
    pitch_->lineEdit()->setAccessibleName(pitch_->accessibleName());
    auto* pitchCaption = new QLabel(QStringLiteral("Chain size:"), this);
    pitchCaption->setBuddy(pitch_);
    // This row is built by hand because a chain size is a name such as "219" or a pitch length,
    // which neither addMeasure nor addWhole takes.
    inputs->addRow(pitchCaption, pitch_);

    auto* results = new QFormLayout;
    PlannerForm answer(results, units_, this);
    answer.addHeading(QStringLiteral("Rollout"));
    ratio_ = answer.addResult(QStringLiteral("Ratio"), QStringLiteral("rolloutRatio"));
    rollout_ = answer.addResult(QStringLiteral("Rollout per engine revolution"),
                                QStringLiteral("rollout"));
    speed_ = answer.addResult(QStringLiteral("Speed"), QStringLiteral("rolloutSpeed"));
    speedPlusOne_ = answer.addResult(QStringLiteral("Speed with one more axle tooth"),
                                     QStringLiteral("speedAxlePlusOne"));
    speedMinusOne_ = answer.addResult(QStringLiteral("Speed with one fewer axle tooth"),
                                      QStringLiteral("speedAxleMinusOne"));
    changePerTooth_ = answer.addResult(QStringLiteral("Change per axle tooth"),
                                       QStringLiteral("speedChangePerTooth"));
    answer.addHeading(QStringLiteral("Effective tire"));
    circumference_ = answer.addResult(QStringLiteral("Effective circumference"),
                                      QStringLiteral("effectiveCircumference"));
    growth_ =
        answer.addResult(QStringLiteral("Growth over the tire"), QStringLiteral("tireGrowth"));
    answer.addHeading(QStringLiteral("Chain"));
    exactLinks_ = answer.addResult(QStringLiteral("Exact length"), QStringLiteral("exactLinks"));
    links_ = answer.addResult(QStringLiteral("Chain links"), QStringLiteral("chainLinks"));
    chainLength_ = answer.addResult(QStringLiteral("Chain length"), QStringLiteral("chainLength"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("rolloutStatus"));
    status_->setWordWrap(true);

    auto* right = new QVBoxLayout;
    right->addLayout(results);
    right->addWidget(status_);
    // The stretch takes up spare height, keeping the results and the status together at the top.
    right->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(inputs);
    columns->addLayout(right, 1);
    LayOutScrolling(this, columns);
}

void RolloutChainTab::followMainWindow()
{
    const WindowInputs inputs = link_.inputs();
    // A tire the racer has typed is left alone. The cast makes this a floating-point division, so
    // 529 sixteenths give 33.0625 in, and the field shows that in whichever unit is chosen.
    if (!tire_->isOwnValue())
        tire_->setLength(
            {static_cast<long double>(inputs.tireSixteenths) / calc::kSixteenthsPerInch,
             calc::LengthUnit::Inch});
    engine_->follow(inputs.engineTeeth);
    axle_->follow(inputs.axleTeeth);
    rpm_->follow(inputs.rpm);
}

void RolloutChainTab::recalculate()
{
    // Cleared first because the three parts below write the status only when they have something
    // to report. They share the one label, so the last part to write decides what it says.
    status_->clear();
    showRollout();
    showEffectiveTire();
    showChain();
}

void RolloutChainTab::showRollout()
{
    const auto tire = tire_->length();
    // Every figure of this part is blanked without a tire, the ratio too, though it needs only the
    // teeth. Passing an empty text also clears the row's unit label.
    if (!tire || tire->value() <= 0) {
        for (const ResultLine* line :
             {&ratio_, &rollout_, &speed_, &speedPlusOne_, &speedMinusOne_, &changePerTooth_})
            line->show(QString());
        status_->setText(QStringLiteral("Type the tire circumference, for example 880mm."));
        return;
    }
    const calc::LengthUnit lengthUnit = units_.lengthUnit();
    const calc::SpeedUnit speedUnit = units_.speedUnit();
    const QString speedText = UnitText(speedUnit);
    const int engine = engine_->value();
    const int axle = axle_->value();
    const long double rpm = rpm_->value();
    // Qt does not support exceptions leaving a slot, and this runs from signals, so an error from
    // the calculation ends here as status text.
    try {
        ratio_.show(RatioText(calc::plan::GearRatio(engine, axle)));
        rollout_.show(ResultText(calc::plan::Rollout(engine, axle, *tire), lengthUnit),
                      UnitText(lengthUnit));
        const calc::Speed speed = calc::plan::RoadSpeed(engine, axle, rpm, *tire);
        // The neighbouring gears are worked out from the number, not by stepping the spin box, so
        // its value and its signals stay untouched.
        const calc::Speed plusOne = calc::plan::RoadSpeed(engine, axle + 1, rpm, *tire);
        const calc::Speed minusOne = calc::plan::RoadSpeed(engine, axle - 1, rpm, *tire);
        speed_.show(ResultText(speed, speedUnit), speedText);
        speedPlusOne_.show(ResultText(plusOne, speedUnit), speedText);
        speedMinusOne_.show(ResultText(minusOne, speedUnit), speedText);
        // The difference is taken before rounding, so it can be 0.01 off the difference of the
        // speeds shown: 69.154 and 68.066 appear as 69.15 and 68.07, yet the change reads -1.09,
        // not -1.08. The minus is the usual case, since one more axle tooth makes the kart slower
        // at the same RPM.
        changePerTooth_.show(SignedText(ResultText(plusOne - speed, speedUnit)), speedText);
    } catch (const std::exception& error) {
        status_->setText(QString::fromStdString(error.what()));
    }
}

void RolloutChainTab::showEffectiveTire()
{
    const auto logged = loggedSpeed_->speed();
    if (!logged || logged->value() <= 0) {
        // An empty field, or a speed of zero, gets the hint. A text that is no speed gets blank
        // rows, because the field itself already says what is wrong.
        const QString why =
            loggedSpeed_->isAcceptable() ? QStringLiteral("give a logged speed") : QString();
        circumference_.show(why);
        growth_.show(why);
        return;
    }
    try {
        // The circumference comes from the logged speed, the pair and the RPM alone; the tire
        // field is needed only for the growth, which stays blank without it.
        const calc::LengthUnit lengthUnit = units_.lengthUnit();
        const calc::Length effective = calc::plan::EffectiveCircumference(
            engine_->value(), axle_->value(), rpm_->value(), *logged);
        circumference_.show(ResultText(effective, lengthUnit), UnitText(lengthUnit));
        if (const auto tire = tire_->length())
            growth_.show(SignedText(NumberText(calc::plan::TireGrowthPercent(effective, *tire),
                                               kErrorDecimals)),
                         QStringLiteral("%"));
        else
            growth_.show(QString());
    } catch (const std::exception& error) {
        status_->setText(QString::fromStdString(error.what()));
    }
}

void RolloutChainTab::showChain()
{
    const auto centre = centre_->length();
    // Trimmed so that stray spaces do not spoil a size, and read with the chosen decimal mark
    // because a pitch may be typed as a length.
    const auto pitch = calc::plan::ReadChainPitch(pitch_->currentText().trimmed().toStdString(),
                                                  units_.decimalMark());
    // Puts the same words in all three chain rows and empties their units, so a reason is not
    // followed by "links" or "mm".
    const auto clear = [this](const QString& why) {
        exactLinks_.show(why);
        links_.show(why);
        chainLength_.show(why);
    };
    // The centre distance is checked before the chain size, so with both missing the racer is
    // asked for the centre distance first.
    if (!centre || centre->value() <= 0) {
        clear(centre_->isAcceptable() ? QStringLiteral("give the centre distance") : QString());
        return;
    }
    if (!pitch || pitch->value() <= 0) {
        clear(QStringLiteral("give the chain size: 219, 35, 420 or a length such as 8mm"));
        return;
    }
    try {
        // Overlapping sprockets have no chain to work out, so this test comes before ChainFor and
        // gives its own reason in the rows.
        if (!calc::plan::SprocketsFit(engine_->value(), axle_->value(), *centre, *pitch)) {
            clear(QStringLiteral("the sprockets overlap at this centre distance"));
            return;
        }
        const calc::plan::Chain chain =
            calc::plan::ChainFor(engine_->value(), axle_->value(), *centre, *pitch);
        const calc::LengthUnit lengthUnit = units_.lengthUnit();
        // The exact length is a count of pitches and may have a fraction, so it gets two decimals;
        // the links below are a count and are written as they are.
        exactLinks_.show(NumberText(chain.exactLinks, kLinksDecimals), QStringLiteral("pitches"));
        links_.show(QString::number(chain.links), QStringLiteral("links"));
        chainLength_.show(ResultText(chain.length, lengthUnit), UnitText(lengthUnit));
    } catch (const std::exception& error) {
        // Emptying the rows keeps a chain worked out from earlier inputs from standing beside the
        // error.
        clear(QString());
        status_->setText(QString::fromStdString(error.what()));
    }
}

QMap<QString, QString> RolloutChainTab::savedInputs() const
{
    QMap<QString, QString> saved;
    // The logged speed and the centre distance exist only in this tab, so they are saved whenever
    // they hold a value. The key carries the unit: 880 mm goes under "chain_centre_mm" as "880".
    loggedSpeed_->saveInto(saved, QStringLiteral("logged_speed_"));
    centre_->saveInto(saved, QStringLiteral("chain_centre_"));
    saved.insert(QStringLiteral("chain_size"), pitch_->currentText().trimmed());
    // The tire, the pair and the RPM are saved only when the racer has set them here. Saving a
    // followed value would bring it back as the racer's own, and the field would stop following
    // the main window.
    if (tire_->isOwnValue())
        tire_->saveInto(saved, QStringLiteral("rollout_tire_"));
    if (engine_->isOwnValue())
        saved.insert(QStringLiteral("rollout_engine_teeth"), QString::number(engine_->value()));
    if (axle_->isOwnValue())
        saved.insert(QStringLiteral("rollout_axle_teeth"), QString::number(axle_->value()));
    if (rpm_->isOwnValue())
        saved.insert(QStringLiteral("rollout_rpm"), QString::number(rpm_->value()));
    return saved;
}

void RolloutChainTab::restoreInputs(const QMap<QString, QString>& extras)
{
    loggedSpeed_->restoreFrom(extras, QStringLiteral("logged_speed_"));
    centre_->restoreFrom(extras, QStringLiteral("chain_centre_"));
    // An editable box takes any text here, in its list or not, so a saved "8mm" comes back as well
    // as "219".
    if (extras.contains(QStringLiteral("chain_size")))
        pitch_->setCurrentText(extras.value(QStringLiteral("chain_size")));
    // A write by the program does not count as the racer's edit, so the mark is set by hand;
    // without it the next change in the main window would replace the restored tire.
    if (tire_->restoreFrom(extras, QStringLiteral("rollout_tire_")))
        tire_->setOwnValue(true);
    const std::pair<FollowedSpinBox*, QString> wholes[] = {
        {engine_, QStringLiteral("rollout_engine_teeth")},
        {axle_, QStringLiteral("rollout_axle_teeth")},
        {rpm_, QStringLiteral("rollout_rpm")}};
    for (const auto& [field, key] : wholes) {
        bool ok = false;
        // A missing key gives an empty text, which toInt refuses just as it does a text that is no
        // whole number; either way the field is left as it is.
        const int value = extras.value(key).toInt(&ok);
        if (ok) {
            // setValue holds the number within the box's range. A changed value signals
            // recalculate, so no call is needed at the end.
            field->setValue(value);
            field->setOwnValue(true);
        }
    }
}

QList<QPair<QString, QString>> RolloutChainTab::sheetLines() const
{
    QList<QPair<QString, QString>> lines;
    // Inputs without a value get no line. The others are written with a result's decimals in the
    // chosen unit, so a centre distance of 880 mm prints as "880.0 mm".
    if (const auto speed = loggedSpeed_->speed())
        lines << qMakePair(loggedSpeed_->caption(), ResultText(*speed, units_.speedUnit())
                                                        + QLatin1Char(' ')
                                                        + UnitText(units_.speedUnit()));
    if (const auto centre = centre_->length())
        lines << qMakePair(centre_->caption(), ResultText(*centre, units_.lengthUnit())
                                                   + QLatin1Char(' ')
                                                   + UnitText(units_.lengthUnit()));
    lines << qMakePair(QStringLiteral("Chain size"), pitch_->currentText().trimmed());
    for (const ResultLine* result :
         {&ratio_, &rollout_, &speed_, &speedPlusOne_, &speedMinusOne_, &changePerTooth_,
          &circumference_, &growth_, &exactLinks_, &links_, &chainLength_}) {
        // The text and unit are read back from the screen, so the sheet carries the same rounding
        // and units as the tab, and a hint where there is no number. A row without a unit, such as
        // the ratio, gets no trailing space.
        const QString unit = result->unit->text();
        lines << qMakePair(result->caption, unit.isEmpty()
                                                ? result->field->text()
                                                : result->field->text() + QLatin1Char(' ') + unit);
    }
    return lines;
}

}  // namespace ui
