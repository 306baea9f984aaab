// The gear page: sprockets, engine speed and the two tire circumferences in, ratio, speed and new
// ratio out. Its inputs are only ever stepped: the spin edits have no editor and the tire fields
// are read-only.
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <string>

#include "calc/GearRatio.h"
#include "calc/Tire.h"
#include "ui/Accessible.h"
#include "ui/Events.h"
#include "ui/Gear.h"
#include "ui/Picture.h"
#include "ui/ReadOnlyEdit.h"
#include "ui/SpinButton.h"
#include "ui/SpinEdit.h"
#include "ui/TireEdit.h"

namespace ui {
namespace {

// Increments of the engine speed field: plain, with Shift and with Alt. From 5500 one step up
// gives 5510, 6500 or 5600.
constexpr int kRpmStep = 10;
constexpr int kRpmShiftStep = 1000;
constexpr int kRpmAltStep = 100;

// The page's labels are placed by their top-left corner and sized to their text, trailing blanks
// included, and they follow the font the window sets after the page is built.
class FittedLabel : public QLabel {
public:
    FittedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { adjustSize(); }

    // horizontalAdvance runs to where the next character would start, so the two blanks after
    // "Ratio:" count; a bounding box of the ink would drop them.
    QSize sizeHint() const override
    {
        const QFontMetrics metrics = fontMetrics();
        const QMargins margins = contentsMargins();
        return {metrics.horizontalAdvance(text()) + margins.left() + margins.right(),
                metrics.height() + margins.top() + margins.bottom()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        // No layout manages these labels, so a new font or style would leave them at their old
        // size. adjustSize changes the size alone and keeps the corner set by move.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            adjustSize();
    }
};

// Keeps a picture covering its page whatever size the page takes.
class FillPage : public QObject {
public:
    // The filter is a QObject child of the picture, which deletes it, so the caller keeps no
    // pointer and the filter is gone once the picture is.
    FillPage(QWidget* page, QWidget* picture) : QObject(picture), page_(page), picture_(picture)
    {
        page->installEventFilter(this);
        picture->setGeometry(page->rect());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The page already has its new size when the resize event arrives. The event is passed on,
        // not consumed, so that the page still handles it.
        if (watched == page_ && event->type() == QEvent::Resize)
            picture_->setGeometry(page_->rect());
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* page_;
    QWidget* picture_;
};

// Sets both pairs of roles: line edits draw with Base and Text, labels with Window and WindowText.
// setColor without a group covers the active, inactive and disabled states alike.
void makeWhite(QWidget* field)
{
    QPalette colours = field->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::black);
    field->setPalette(colours);
}

// The label must be fitted again after each write: a text longer than the last one would be cut
// off at the old width.
void writeLabel(QLabel* label, const std::string& text)
{
    WriteText(label, QString::fromStdString(text));
    label->adjustSize();
}

// Writes each text of the gear calculations into its control as soon as it is produced.
calc::GearSink gearSink(TfGear* window)
{
    // Captures the window by pointer, so the sink must not outlive it; the callers here build a
    // fresh one for each calculation.
    return [window](calc::GearText field, const std::string& text) {
        switch (field) {
        case calc::GearText::Ratio:
            WriteText(window->eRatio, QString::fromStdString(text));
            break;
        case calc::GearText::Speed:
            WriteText(window->eSpeed, QString::fromStdString(text));
            break;
        case calc::GearText::TireCircumference:
            writeLabel(window->lTC, text);
            break;
        case calc::GearText::NewTireCircumference:
            writeLabel(window->lNTC, text);
            break;
        case calc::GearText::NewRatio:
            WriteText(window->eNewRatio, QString::fromStdString(text));
            break;
        }
    };
}

}  // namespace

// Must run before connectGearPage and recalculateGear, which dereference the fields set here. The
// widgets are children of page, which deletes them, and siblings stack in creation order, so the
// picture comes first and lies under the rest.
void TfGear::buildGearPage(QWidget* page)
{
    Image1 = new Picture(QStringLiteral(":/pitwise/background-sprocket.svg"), page);
    Image1->setObjectName(QStringLiteral("Image1"));
    new FillPage(page, Image1);

    const auto addLabel = [&](const char* text, int x, int y) {
        auto* label = new FittedLabel(QString::fromLatin1(text), page);
        label->move(scaled(x), scaled(y));
        return label;
    };
    addLabel("Engine Gear:  ", 27, 48);
    addLabel("Axle Gear:  ", 47, 80);
    addLabel("Tire Cir.:  ", 32, 156);
    addLabel("RPMs:  ", 48, 190);
    addLabel("New Tire Cir.:  ", 8, 254);
    addLabel("Ratio:  ", 254, 72);
    addLabel("Speed:  ", 248, 188);
    addLabel("New Ratio:  ", 287, 254);
    QLabel* mph = addLabel("mph", 401, 187);
    makeWhite(mph);
    // A label leaves its ground unpainted by default, so without this the picture would show
    // through in place of the white.
    mph->setAutoFillBackground(true);

    const auto addSpinEdit = [&](SpinEdit*& field, const char* name, const char* label,
                                 QRect where, int minValue, int maxValue, int value, int step) {
        field = new SpinEdit(page);
        field->setObjectName(QString::fromLatin1(name));
        field->setGeometry(where);
        // The range goes in before the value, so that 5500 meets the limits 1000 to 50000 and not
        // the ones a new spin edit starts with.
        field->setRange(minValue, maxValue);
        field->setIncrement(step);
        field->setEditorEnabled(false);
        field->setSelectOnKeyboardEntry(false);
        field->setValue(value);
        SetAccessibleText(field, QString::fromLatin1(label));
    };
    const auto addTireEdit = [&](TireEdit*& field, const char* name, const char* label,
                                 QRect where) {
        field = new TireEdit(page);
        field->setObjectName(QString::fromLatin1(name));
        field->setGeometry(where);
        field->setSelectOnKeyboardEntry(false);
        field->setText(QStringLiteral("33  "));
        // The tag carries the index of the tire step and belongs with the text; stepTire later
        // replaces both from one result.
        field->setTag(0);
        field->setAccessibleName(QString::fromLatin1(label));
    };
    const auto addSpinButton = [&](SpinButton*& button, const char* name, const char* label,
                                   QRect where) {
        button = new SpinButton(page);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(where);
        button->setAccessibleName(QString::fromLatin1(label));
    };
    const auto addResult = [&](QLineEdit*& field, const char* name, const char* label,
                               QRect where, const char* text) {
        field = new ReadOnlyEdit(page);
        field->setObjectName(QString::fromLatin1(name));
        field->setGeometry(where);
        field->setFocusPolicy(Qt::ClickFocus);
        makeWhite(field);
        field->setText(QString::fromLatin1(text));
        field->setAccessibleName(QString::fromLatin1(label));
    };
    const auto addDecimal = [&](QLabel*& label, const char* name, const char* accessibleName,
                                int x, int y) {
        label = addLabel("33.000", x, y);
        label->setObjectName(QString::fromLatin1(name));
        label->setAccessibleName(QString::fromLatin1(accessibleName));
    };

    // Created in tab order; each spin button after its field, so that it lies over the field's
    // right end.
    addSpinEdit(seEG, "seEG", "Engine Gear", scaledRect(152, 40, 57, 29), 9, 19, 15, 1);
    addSpinEdit(seAG, "seAG", "Axle Gear", scaledRect(152, 72, 57, 29), 53, 100, 60, 1);
    addTireEdit(eTC, "eTC", "Tire Cir.", scaledRect(120, 152, 85, 29));
    addSpinButton(sbTC, "sbTC", "Tire Cir. step", scaledRect(190, 152, 15, 28));
    addDecimal(lTC, "lTC", "Tire Cir. in inches", 213, 152);
    addSpinEdit(seRPM, "seRPM", "RPMs", scaledRect(120, 184, 85, 29), 1000, 50000, 5500, kRpmStep);
    // Handlers are connected later, so nothing is calculated while the page is built and the
    // results start with written-in texts. 4.00 agrees with the starting gears: 60 / 15 = 4.
    addResult(eRatio, "eRatio", "Ratio", scaledRect(320, 68, 70, 27), "4.00");
    addResult(eSpeed, "eSpeed", "Speed", scaledRect(320, 184, 70, 27), "");
    addTireEdit(eNTC, "eNTC", "New Tire Cir.", scaledRect(130, 250, 85, 29));
    addSpinButton(sbNTC, "sbNTC", "New Tire Cir. step", scaledRect(200, 250, 15, 28));
    addDecimal(lNTC, "lNTC", "New Tire Cir. in inches", 222, 254);
    addResult(eNewRatio, "eNewRatio", "New Ratio", scaledRect(385, 250, 70, 27), "4.00");

    // The spin buttons cover the tire fields' right ends; keep the text clear of them.
    eTC->setTextMargins(0, 0, sbTC->width(), 0);
    eNTC->setTextMargins(0, 0, sbNTC->width(), 0);

    setTabOrder(seEG, seAG);
    setTabOrder(seAG, eTC);
    setTabOrder(eTC, seRPM);
    setTabOrder(seRPM, eNTC);
}

// Links the inputs to their handlers, each run through RunHandler. With this as the context
// object, the connections end when the window is destroyed.
void TfGear::connectGearPage()
{
    for (SpinEdit* field : {seEG, seAG, seRPM})
        connect(field, &SpinEdit::changed, this, [this] { RunHandler([this] { seEGChange(); }); });
    connect(eTC, &TireEdit::changed, this, [this] { RunHandler([this] { seEGChange(); }); });
    // The new tire takes the shorter calculation, which leaves the engine speed out.
    connect(eNTC, &TireEdit::changed, this, [this] { RunHandler([this] { eNTCChange(); }); });
    // button is captured by value, so each connection keeps its own pointer; stepTire tells the
    // two apart by object name.
    for (SpinButton* button : {sbTC, sbNTC}) {
        connect(button, &SpinButton::upClick, this,
                [this, button] { RunHandler([this, button] { sbTCUpClick(button); }); });
        connect(button, &SpinButton::downClick, this,
                [this, button] { RunHandler([this, button] { sbTCDownClick(button); }); });
    }
    connect(seRPM, &SpinEdit::keyDown, this, [this](int key, Qt::KeyboardModifiers modifiers) {
        RunHandler([=, this] { seRPMKeyDown(key, modifiers); });
    });
    connect(seRPM, &SpinEdit::keyUp, this, [this](int key, Qt::KeyboardModifiers modifiers) {
        RunHandler([=, this] { seRPMKeyUp(key, modifiers); });
    });
}

void TfGear::recalculateGear()
{
    calc::GearRecalculate(seEG->value(), seAG->value(), seRPM->value(), eTC->circumference(),
                          eNTC->circumference(), gearSink(this));
}

void TfGear::seEGChange() { recalculateGear(); }

void TfGear::eNTCChange()
{
    calc::NewTireRecalculate(seEG->value(), seAG->value(), eTC->circumference(),
                             eNTC->circumference(), gearSink(this));
}

namespace {

// The tire step of either spin button: the one named "sbTC" steps eTC, any other eNTC. The index
// is stored before the text is written, so that the recalculation the write raises sees both.
void stepTire(TfGear* window, QObject* sender, bool up)
{
    // A null sender falls to eNTC as well. The name compared is the one buildGearPage gives, so
    // renaming the button there would send its steps to the wrong field.
    TireEdit* field = sender != nullptr && sender->objectName() == QLatin1String("sbTC")
                          ? window->eTC
                          : window->eNTC;
    const calc::TireCircumference tire = field->circumference();
    const calc::TireCircumference next =
        ShiftHeld ? (up ? calc::StepWholeUp(tire) : calc::StepWholeDown(tire))
                  : (up ? calc::StepUp(tire) : calc::StepDown(tire));
    field->setTag(next.index);
    WriteText(field, QString::fromStdString(next.text));
}

}  // namespace

// A click on sbTC goes through stepTire, the text write and eTC's changed signal to seEGChange;
// one on sbNTC ends in eNTCChange.
void TfGear::sbTCUpClick(QObject* sender) { stepTire(this, sender, true); }

void TfGear::sbTCDownClick(QObject* sender) { stepTire(this, sender, false); }

void TfGear::seRPMKeyDown(int, Qt::KeyboardModifiers modifiers)
{
    // Other modifier bits, such as the keypad one, are masked off so that they do not spoil the
    // comparisons. The match is exact: Shift alone gives 1000, but Shift with Ctrl or Alt leaves
    // the increment as it was.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held == Qt::ShiftModifier)
        seRPM->setIncrement(kRpmShiftStep);
    else if (held == Qt::AltModifier)
        seRPM->setIncrement(kRpmAltStep);
}

// Any key release restores 10, even while Shift is still down; the next key press with Shift held
// sets 1000 again.
void TfGear::seRPMKeyUp(int, Qt::KeyboardModifiers) { seRPM->setIncrement(kRpmStep); }

}  // namespace ui
