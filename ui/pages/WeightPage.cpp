/*
 * Builds the weight page from two constant tables whose rows say which member each new control is
 * stored in, then joins the controls to the calculation. A change of a corner field runs
 * recalculate(), which reads the four fields afresh, hands them to calc::WeightRecalculate and
 * writes each text it passes back into a result field; inputsChanged goes out after that. The
 * weights are held nowhere but in the corner fields, so reading or setting them goes through those
 * fields.
 */
#include "ui/pages/WeightPage.h"

#include <QAction>
#include <QFont>
#include <QLineEdit>

#include <string>

#include "calc/InputRanges.h"
#include "calc/ResultTexts.h"
#include "calc/Weight.h"
#include "ui/accessibility/Accessible.h"
#include "ui/core/Handlers.h"
#include "ui/core/Modifiers.h"
#include "ui/core/ViewText.h"
#include "ui/core/WriteText.h"
#include "ui/widgets/FittedLabel.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/ReadOnlyEdit.h"
#include "ui/widgets/SpinEdit.h"

namespace ui {
namespace {

// A row of the corner table. The member pointer lets one loop create the four fields and still
// store each in its own named member.
struct Corner {
    SpinEdit* WeightPage::*field;
    const char* name;
    int x, y;
    int initialValue;
    const char* hint;
};

struct Percentage {
    QLineEdit* WeightPage::*field;
    const char* name;
    int y;  // of the field; its caption and "%" sit 8 pixels lower, on the text's baseline
    const char* caption;
    int captionX;
    // Named with the unit its own label shows beside it, so that the number is heard with it.
    std::string_view accessibleName;
    const char* hint;
};

constexpr int kCornerWidth = 70;
constexpr int kCornerHeight = 29;
constexpr int kMinWeight = calc::kCornerWeight.lowest;
constexpr int kMaxWeight = calc::kCornerWeight.highest;
// Counts characters, not just digits: a sign or a decimal mark takes one of the three, so "+60" is
// already full.
constexpr int kMaxWeightDigits = 3;
constexpr int kStep = 1;
constexpr int kShiftStep = 10;

constexpr int kPercentageX = 392;
constexpr int kPercentageWidth = 40;
constexpr int kResultHeight = 27;
// Three pixels past the fields' right edge: 392 + 40 = 432.
constexpr int kPercentSignX = 435;
constexpr int kCaptionBelowField = 8;

void setHint(QWidget* control, const QString& name, const QString& hint)
{
    control->setProperty("hint", hint);
    SetAccessibleText(control, name, hint);
}

}  // namespace

WeightPage::WeightPage(const DesignScale& scale, char decimalMark, QWidget* parent)
    : NotebookPage(parent),
      decimalMark_(decimalMark)
{
    setObjectName(QStringLiteral("page0"));
    build();
    relayout(scale);
    // Only now, so that nothing is raised while the page is built.
    connectHandlers();
}

void WeightPage::build()
{
    // Created first so that it lies beneath every other control of the page, and kept to the
    // page's design area, so that the corner fields stay beside their wheels; a larger page is
    // white around it.
    Image2 = new Picture(QStringLiteral("background-kart"), this);
    Image2->setObjectName(QStringLiteral("Image2"));
    layout_.place(Image2, QRect(QPoint(0, 0), kDesignPageSize));

    // In the order corners() and setCorners() use. The starting weights total 60 + 60 + 90 + 90 =
    // 300, of which the front pair's 120 is 40 percent.
    static constexpr Corner kCorners[] = {
        {&WeightPage::seLFL, "seLFL", 16, 106, 60, "Left Front"},
        {&WeightPage::seRF, "seRF", 225, 108, 60, "Right Front"},
        {&WeightPage::seLR, "seLR", 8, 264, 90, "Left Rear"},
        {&WeightPage::seRR, "seRR", 240, 264, 90, "Right Rear"},
    };
    for (const Corner& corner : kCorners) {
        auto* field = new SpinEdit(this);
        field->setDecimalMark(decimalMark_);
        field->setObjectName(QLatin1String(corner.name));
        layout_.place(field, {corner.x, corner.y, kCornerWidth, kCornerHeight});
        field->setRange(kMinWeight, kMaxWeight);
        field->setIncrement(kStep);
        field->setMaxLength(kMaxWeightDigits);
        field->setEditorEnabled(true);
        field->setSelectOnKeyboardEntry(true);
        field->setValue(corner.initialValue);
        setHint(field, QLatin1String(corner.hint), QLatin1String(corner.hint));
        this->*corner.field = field;
    }
    // Chained, each call starting from the field the one before ended on; this gives the order
    // firstTabStop() begins.
    setTabOrder(seLFL, seRF);
    setTabOrder(seRF, seLR);
    setTabOrder(seLR, seRR);

    // Only the style is chosen here; the size comes later through setHeadingPixelSize().
    QFont heading;
    heading.setBold(true);
    heading.setUnderline(true);

    Label10 = new FittedLabel(QStringLiteral("Percentages"), this);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setFont(heading);
    layout_.placeAt(Label10, {336, 32});

    static constexpr Percentage kPercentages[] = {
        {&WeightPage::eFront, "eFront", 72, "Front  ", 331, calc::kFrontName,
         "LF + RF / Total * 100"},
        {&WeightPage::eLeft, "eLeft", 115, "Left  ", 341, calc::kLeftName, "LF + LR / Total * 100"},
        {&WeightPage::eCross, "eCross", 157, "Cross  ", 327, calc::kCrossName,
         "LR + RF / Total * 100"},
        {&WeightPage::eRear, "eRear", 200, "Rear  ", 335, calc::kRearName, "LR + RR / Total * 100"},
    };
    // For the front row, at y 72, the field sits at 72 and its caption and percent sign at 80.
    for (const Percentage& percentage : kPercentages) {
        const QString caption = QLatin1String(percentage.caption);
        auto* captionLabel = new FittedLabel(caption, this);
        layout_.placeAt(captionLabel, {percentage.captionX, percentage.y + kCaptionBelowField});

        auto* field = new ReadOnlyEdit(this);
        field->setObjectName(QLatin1String(percentage.name));
        layout_.place(field, {kPercentageX, percentage.y, kPercentageWidth, kResultHeight});
        // Keeps the result out of the Tab order while a click can still put the focus in it.
        field->setFocusPolicy(Qt::ClickFocus);
        setHint(field, ViewText(percentage.accessibleName), QLatin1String(percentage.hint));
        captionLabel->setBuddy(field);
        this->*percentage.field = field;

        auto* percentSign = new FittedLabel(ViewText(calc::kPercentSign), this);
        layout_.placeAt(percentSign, {kPercentSignX, percentage.y + kCaptionBelowField});
    }

    Label19 = new FittedLabel(ViewText(calc::kTotalWeightName), this);
    Label19->setObjectName(QStringLiteral("Label19"));
    Label19->setFont(heading);
    layout_.placeAt(Label19, {340, 248});

    eTotal = new ReadOnlyEdit(this);
    eTotal->setObjectName(QStringLiteral("eTotal"));
    layout_.place(eTotal, {348, 272, 89, kResultHeight});
    eTotal->setFocusPolicy(Qt::ClickFocus);
    setHint(eTotal, ViewText(calc::kTotalWeightName), QStringLiteral("LR + RR  + LF + RF"));
}

void WeightPage::connectHandlers()
{
    // The lambdas capture the field pointer by value, because the loop variable is gone by the
    // time a signal arrives.
    for (SpinEdit* field : {seLFL, seRF, seLR, seRR}) {
        ConnectHandler(field, &SpinEdit::changed, this, &WeightPage::seLRChange);
        ConnectHandler(field, &SpinEdit::exited, this, [this, field] { seLRExit(field); });
        ConnectHandler(field, &SpinEdit::keyDown, this,
                       [this, field](int, Qt::KeyboardModifiers modifiers) {
                           seLFLKeyDown(field, modifiers);
                       });
        ConnectHandler(field, &SpinEdit::keyUp, this, [this, field] { seLFLKeyUp(field); });
        // After the handlers, so that whoever listens sees the results already recalculated.
        connect(field, &SpinEdit::changed, this, &WeightPage::inputsChanged);
    }
}

void WeightPage::setHeadingPixelSize(int pixels)
{
    // Label19 first, then Label10, as the window's font steps go.
    for (QLabel* heading : {Label19, Label10}) {
        // Changes a copy of the label's present font, so bold and underline survive; a fresh QFont
        // would lose them. The label refits itself on the font change.
        QFont font = heading->font();
        font.setPixelSize(pixels);
        heading->setFont(font);
    }
}

void WeightPage::applyWindowFont(const WindowFontSizes& sizes)
{
    setHeadingPixelSize(sizes.scaled);
}

QWidget* WeightPage::firstTabStop() const { return seLFL; }

std::array<int, 4> WeightPage::corners() const
{
    return {seLFL->value(), seRF->value(), seLR->value(), seRR->value()};
}

// The fields are set one after another, so the results pass through mixtures of old and new
// weights. Going from 60, 60, 90, 90 to 70, 70, 80, 80, the total reads 310, 320, 310 and at last
// 300, and inputsChanged listeners are told at each change.
void WeightPage::setCorners(const std::array<int, 4>& weights)
{
    const std::array<SpinEdit*, 4> fields = {seLFL, seRF, seLR, seRR};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->setValue(weights[i]);
}

void WeightPage::addContextAction(QAction* action)
{
    // With this policy Qt makes the menu from the widget's own actions, in the order they were
    // added. Setting it again for a further entry changes nothing. The page does not take
    // ownership of the action.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(action);
}

void WeightPage::relayout(const DesignScale& scale) { layout_.apply(scale); }

void WeightPage::recalculate()
{
    // Each text goes into its field as soon as it is made, so a division that fails part-way
    // leaves the total written and the percentages as they were.
    calc::WeightRecalculate(
        seLFL->value(), seRF->value(), seLR->value(), seRR->value(),
        [this](calc::WeightText output, const std::string& text) {
            QLineEdit* field = nullptr;
            // The calculation names its outputs without knowing the widgets; this switch ties the
            // two together, so a new output needs a case here.
            switch (output) {
            case calc::WeightText::Total: field = eTotal; break;
            case calc::WeightText::Front: field = eFront; break;
            case calc::WeightText::Rear: field = eRear; break;
            case calc::WeightText::Cross: field = eCross; break;
            case calc::WeightText::Left: field = eLeft; break;
            }
            WriteText(field, QString::fromStdString(text));
        },
        decimalMark_);
}

// Needs no sender: whichever field changed, all four are read again.
void WeightPage::seLRChange() { recalculate(); }

// The test includes the minimum itself, since an unreadable text already reads as that value and
// would otherwise stay in the field.
void WeightPage::seLRExit(SpinEdit* sender)
{
    // A text that does not parse reads as 1 and so becomes "1" too.
    if (sender->value() <= kMinWeight)
        sender->setValue(kMinWeight);
}

// Shift together with another modifier leaves the step alone. With Shift by itself, a step from 60
// lands on 70.
void WeightPage::seLFLKeyDown(SpinEdit* sender, Qt::KeyboardModifiers modifiers)
{
    if (IsExactly(modifiers, Qt::ShiftModifier))
        sender->setIncrement(kShiftStep);
}

// Releasing any key resets the step, even while Shift stays down; the next key-down with Shift
// makes it 10 again.
void WeightPage::seLFLKeyUp(SpinEdit* sender) { sender->setIncrement(kStep); }

}  // namespace ui
