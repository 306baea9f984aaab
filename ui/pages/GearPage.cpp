#include "ui/pages/GearPage.h"

#include <QAction>
#include <QLineEdit>

#include <string>
#include <utility>

#include "calc/GearRatio.h"
#include "calc/InputRanges.h"
#include "calc/ResultTexts.h"
#include "calc/Tire.h"
#include "ui/accessibility/Accessible.h"
#include "ui/core/Handlers.h"
#include "ui/core/Modifiers.h"
#include "ui/core/ViewText.h"
#include "ui/core/WriteText.h"
#include "ui/design/Palette.h"
#include "ui/widgets/FittedLabel.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/ReadOnlyEdit.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/TireEdit.h"

namespace ui {
namespace {

constexpr int kRpmStep = 10;
constexpr int kRpmShiftStep = 1000;
constexpr int kRpmAltStep = 100;

const QString kInitialTire = QStringLiteral("33  ");

struct Caption {
    const char* text;
    int x, y;
};

// Each with its trailing blanks, as designed.
constexpr Caption kCaptions[] = {
    {"Engine Gear:  ", 27, 48}, {"Axle Gear:  ", 47, 80},     {"Tire Cir.:  ", 32, 156},
    {"RPMs:  ", 48, 190},       {"New Tire Cir.:  ", 8, 254}, {"Ratio:  ", 254, 72},
    {"Speed:  ", 248, 188},     {"New Ratio:  ", 287, 254},
};

}  // namespace

GearPage::GearPage(const DesignScale& scale, std::function<bool()> shiftHeld, char decimalMark,
                   QWidget* parent)
    : NotebookPage(parent),
      shiftHeld_(std::move(shiftHeld)),
      decimalMark_(decimalMark)
{
    setObjectName(QStringLiteral("page2"));
    build();
    relayout(scale);
    // Only now, so that nothing is raised while the page is built.
    connectHandlers();
}

void GearPage::build()
{
    // Created first so that it lies beneath every other control of the page, and kept to the
    // page's design area, so that every control keeps its place on it; a larger page is white
    // around it.
    Image1 = new Picture(QStringLiteral("background-sprocket"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    layout_.place(Image1, QRect(QPoint(0, 0), kDesignPageSize));

    const auto addLabel = [&](const QString& text, int x, int y) {
        auto* label = new FittedLabel(text, this);
        layout_.placeAt(label, {x, y});
        return label;
    };
    for (const Caption& caption : kCaptions)
        addLabel(QString::fromLatin1(caption.text), caption.x, caption.y);
    // Opaque, on the page's white, where the other captions let the picture show through.
    QLabel* mph = addLabel(ViewText(calc::kMilesPerHour), 401, 187);
    MakeWhiteField(mph);
    mph->setAutoFillBackground(true);

    const auto addSpinEdit = [&](SpinEdit*& field, const char* name, std::string_view label,
                                 calc::InputRange range, int value, int step) {
        field = new SpinEdit(this);
        field->setDecimalMark(decimalMark_);
        field->setObjectName(QString::fromLatin1(name));
        layout_.place(field, PlaceOf(kGearPagePlaces, name));
        field->setRange(range.lowest, range.highest);
        field->setIncrement(step);
        field->setEditorEnabled(false);
        field->setSelectOnKeyboardEntry(false);
        field->setValue(value);
        SetAccessibleText(field, ViewText(label));
    };
    const auto addTireEdit = [&](TireEdit*& field, const char* name, std::string_view label) {
        field = new TireEdit(this);
        field->setObjectName(QString::fromLatin1(name));
        layout_.place(field, PlaceOf(kGearPagePlaces, name));
        field->setSelectOnKeyboardEntry(false);
        field->setText(kInitialTire);
        field->setTag(0);
        field->setAccessibleName(ViewText(label));
    };
    const auto addSpinButton = [&](SpinButton*& button, const char* name, const char* label) {
        button = new SpinButton(this);
        button->setObjectName(QString::fromLatin1(name));
        layout_.place(button, PlaceOf(kGearPagePlaces, name));
        button->setAccessibleName(QString::fromLatin1(label));
    };
    const auto addResult = [&](QLineEdit*& field, const char* name, std::string_view label,
                               const char* text) {
        field = new ReadOnlyEdit(this);
        field->setObjectName(QString::fromLatin1(name));
        layout_.place(field, PlaceOf(kGearPagePlaces, name));
        field->setFocusPolicy(Qt::ClickFocus);
        MakeWhiteField(field);
        field->setText(QString::fromLatin1(text));
        field->setAccessibleName(ViewText(label));
    };
    const auto addDecimal = [&](QLabel*& label, const char* name, std::string_view accessibleName,
                                int x, int y) {
        label = addLabel(QStringLiteral("33.000"), x, y);
        label->setObjectName(QString::fromLatin1(name));
        label->setAccessibleName(ViewText(accessibleName));
    };

    // Created in tab order; each spin button after its field, so that it lies over the field's
    // right end.
    addSpinEdit(seEG, "seEG", calc::kEngineGearName, calc::kEngineTeeth, 15, 1);
    addSpinEdit(seAG, "seAG", calc::kAxleGearName, calc::kAxleTeeth, 60, 1);
    addTireEdit(eTC, "eTC", calc::kTireName);
    addSpinButton(sbTC, "sbTC", "Tire Cir. step");
    addDecimal(lTC, "lTC", calc::kTireInchesName, 213, 152);
    addSpinEdit(seRPM, "seRPM", calc::kRpmName, calc::kRpm, 5500, kRpmStep);
    addResult(eRatio, "eRatio", calc::kRatioName, "4.00");
    addResult(eSpeed, "eSpeed", calc::kSpeedName, "");
    addTireEdit(eNTC, "eNTC", calc::kNewTireName);
    addSpinButton(sbNTC, "sbNTC", "New Tire Cir. step");
    addDecimal(lNTC, "lNTC", calc::kNewTireInchesName, 222, 254);
    addResult(eNewRatio, "eNewRatio", calc::kNewRatioName, "4.00");

    setTabOrder(seEG, seAG);
    setTabOrder(seAG, eTC);
    setTabOrder(eTC, seRPM);
    setTabOrder(seRPM, eNTC);
}

void GearPage::connectHandlers()
{
    for (SpinEdit* field : {seEG, seAG, seRPM})
        ConnectHandler(field, &SpinEdit::changed, this, &GearPage::seEGChange);
    ConnectHandler(eTC, &TireEdit::changed, this, &GearPage::seEGChange);
    ConnectHandler(eNTC, &TireEdit::changed, this, &GearPage::eNTCChange);
    for (SpinButton* button : {sbTC, sbNTC}) {
        ConnectHandler(button, &SpinButton::upClick, this, [this, button] { sbTCUpClick(button); });
        ConnectHandler(button, &SpinButton::downClick, this,
                       [this, button] { sbTCDownClick(button); });
    }
    // A tire field's Up and Down keys are a click on its spin button's arrows, so that the step,
    // its limits and the Shift flag's whole inch are the arrows' own.
    const std::pair<TireEdit*, SpinButton*> tires[] = {{eTC, sbTC}, {eNTC, sbNTC}};
    for (const auto& [field, button] : tires) {
        ConnectHandler(field, &TireEdit::upKeyPressed, this,
                       [this, button] { sbTCUpClick(button); });
        ConnectHandler(field, &TireEdit::downKeyPressed, this,
                       [this, button] { sbTCDownClick(button); });
    }
    // After the handlers, so that whoever listens sees the results already recalculated.
    for (SpinEdit* field : {seEG, seAG, seRPM})
        connect(field, &SpinEdit::changed, this, &GearPage::inputsChanged);
    for (TireEdit* field : {eTC, eNTC})
        connect(field, &TireEdit::changed, this, &GearPage::inputsChanged);
    ConnectHandler(seRPM, &SpinEdit::keyDown, this, &GearPage::seRPMKeyDown);
    ConnectHandler(seRPM, &SpinEdit::keyUp, this, &GearPage::seRPMKeyUp);
}

QString GearPage::newRatioText() const { return eNewRatio->text(); }

int GearPage::engineTeeth() const { return seEG->value(); }

int GearPage::rpm() const { return seRPM->value(); }

calc::TireCircumference GearPage::tire() const { return eTC->circumference(); }

int GearPage::axleTeeth() const { return seAG->value(); }

calc::TireCircumference GearPage::newTire() const { return eNTC->circumference(); }

void GearPage::setSprockets(int engineTeeth, int axleTeeth)
{
    seEG->setValue(engineTeeth);
    seAG->setValue(axleTeeth);
}

void GearPage::setRpm(int rpm) { seRPM->setValue(rpm); }

void GearPage::setTires(const calc::TireCircumference& tire, const calc::TireCircumference& newTire)
{
    // As a step writes them: the index first, so that the recalculation the text raises sees both.
    const std::pair<TireEdit*, const calc::TireCircumference*> fields[] = {{eTC, &tire},
                                                                           {eNTC, &newTire}};
    for (const auto& [field, value] : fields) {
        field->setTag(value->index);
        WriteText(field, QString::fromStdString(value->text));
    }
}

void GearPage::addContextAction(QAction* action)
{
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(action);
}

QWidget* GearPage::firstTabStop() const { return seEG; }

void GearPage::relayout(const DesignScale& scale)
{
    layout_.apply(scale);
    // The spin buttons cover the tire fields' right ends; keep the text clear of them.
    eTC->setTextMargins(0, 0, sbTC->width(), 0);
    eNTC->setTextMargins(0, 0, sbNTC->width(), 0);
}

namespace {

// Writes each text of the gear calculations into its control as soon as it is produced, so that
// an error part-way leaves the texts before it written.
calc::GearSink sinkInto(QLineEdit* ratio, QLineEdit* speed, QLabel* tire, QLabel* newTire,
                        QLineEdit* newRatio)
{
    return [=](calc::GearText field, const std::string& text) {
        const QString shown = QString::fromStdString(text);
        switch (field) {
        case calc::GearText::Ratio: WriteText(ratio, shown); break;
        case calc::GearText::Speed: WriteText(speed, shown); break;
        case calc::GearText::TireCircumference: WriteText(tire, shown); break;
        case calc::GearText::NewTireCircumference: WriteText(newTire, shown); break;
        case calc::GearText::NewRatio: WriteText(newRatio, shown); break;
        }
    };
}

}  // namespace

void GearPage::recalculate()
{
    calc::GearRecalculate(seEG->value(), seAG->value(), seRPM->value(), eTC->circumference(),
                          eNTC->circumference(), sinkInto(eRatio, eSpeed, lTC, lNTC, eNewRatio),
                          decimalMark_);
}

void GearPage::seEGChange() { recalculate(); }

void GearPage::eNTCChange()
{
    calc::NewTireRecalculate(seEG->value(), seAG->value(), eTC->circumference(),
                             eNTC->circumference(), sinkInto(eRatio, eSpeed, lTC, lNTC, eNewRatio),
                             decimalMark_);
}

void GearPage::sbTCUpClick(SpinButton* sender) { stepTire(sender, true); }

void GearPage::sbTCDownClick(SpinButton* sender) { stepTire(sender, false); }

void GearPage::stepTire(SpinButton* sender, bool up)
{
    TireEdit* field =
        sender != nullptr && sender->objectName() == QLatin1String("sbTC") ? eTC : eNTC;
    const calc::TireCircumference tire = field->circumference();
    const calc::TireCircumference next =
        shiftHeld_() ? (up ? calc::StepWholeUp(tire) : calc::StepWholeDown(tire))
                     : (up ? calc::StepUp(tire) : calc::StepDown(tire));
    // The index first, so that the recalculation the text's change raises sees both.
    field->setTag(next.index);
    WriteText(field, QString::fromStdString(next.text));
}

void GearPage::seRPMKeyDown(int, Qt::KeyboardModifiers modifiers)
{
    if (IsExactly(modifiers, Qt::ShiftModifier))
        seRPM->setIncrement(kRpmShiftStep);
    else if (IsExactly(modifiers, Qt::AltModifier))
        seRPM->setIncrement(kRpmAltStep);
}

void GearPage::seRPMKeyUp() { seRPM->setIncrement(kRpmStep); }

}  // namespace ui
