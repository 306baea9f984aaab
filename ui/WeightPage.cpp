// The weight page: the four corner weights beside the wheels of the kart picture, the total and
// the four percentages in the column on the right.
#include "ui/Gear.h"

#include "calc/Weight.h"
#include "ui/Accessible.h"
#include "ui/Events.h"
#include "ui/Picture.h"
#include "ui/ReadOnlyEdit.h"
#include "ui/SpinEdit.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ui {
namespace {

// Labels keep the size of their text, also when the window's font steps change it after the page
// is built: the headings and captions would be cut off or leave a gap otherwise.
class AutoSizeLabel : public QLabel {
public:
    AutoSizeLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { adjustSize(); }

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            adjustSize();
    }
};

void setHint(QWidget* control, const QString& name, const QString& hint)
{
    control->setProperty("hint", hint);
    SetAccessibleText(control, name, hint);
}

struct Corner {
    const char* name;
    int x, y;
    int initialValue;
    const char* hint;
};

struct Percentage {
    const char* name;
    int y;  // of the field; its caption and "%" sit 8 pixels lower, on the text's baseline
    const char* caption;
    int captionX;
    const char* hint;
};

constexpr int kCornerWidth = 70;
constexpr int kCornerHeight = 29;
constexpr int kMinWeight = 1;
constexpr int kMaxWeight = 999;
constexpr int kMaxWeightDigits = 3;
constexpr int kStep = 1;
constexpr int kShiftStep = 10;

constexpr int kPercentageX = 392;
constexpr int kPercentageWidth = 40;
constexpr int kResultHeight = 27;
constexpr int kPercentSignX = 435;
constexpr int kCaptionBelowField = 8;

}  // namespace

void TfGear::buildWeightPage(QWidget* page)
{
    // Created first so that it lies beneath every other control of the page; the layout keeps it
    // filling the page whatever size the page takes, while the other controls stay where placed.
    Image2 = new Picture(QStringLiteral(":/pitwise/background-kart.svg"), page);
    Image2->setObjectName(QStringLiteral("Image2"));
    auto* fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    fill->addWidget(Image2);

    const Corner corners[] = {
        {"seLFL", 16, 106, 60, "Left Front"},
        {"seRF", 225, 108, 60, "Right Front"},
        {"seLR", 8, 264, 90, "Left Rear"},
        {"seRR", 240, 264, 90, "Right Rear"},
    };
    SpinEdit** cornerFields[] = {&seLFL, &seRF, &seLR, &seRR};
    for (int i = 0; i < 4; ++i) {
        const Corner& corner = corners[i];
        auto* field = new SpinEdit(page);
        field->setObjectName(QLatin1String(corner.name));
        field->setGeometry(scaledRect(corner.x, corner.y, kCornerWidth, kCornerHeight));
        field->setRange(kMinWeight, kMaxWeight);
        field->setIncrement(kStep);
        field->setMaxLength(kMaxWeightDigits);
        field->setEditorEnabled(true);
        field->setSelectOnKeyboardEntry(true);
        field->setValue(corner.initialValue);
        setHint(field, QLatin1String(corner.hint), QLatin1String(corner.hint));
        *cornerFields[i] = field;
    }
    QWidget::setTabOrder(seLFL, seRF);
    QWidget::setTabOrder(seRF, seLR);
    QWidget::setTabOrder(seLR, seRR);

    QFont heading;
    heading.setBold(true);
    heading.setUnderline(true);

    Label10 = new AutoSizeLabel(QStringLiteral("Percentages"), page);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setFont(heading);
    Label10->move(scaled(336), scaled(32));

    const Percentage percentages[] = {
        {"eFront", 72, "Front  ", 331, "LF + RF / Total * 100"},
        {"eLeft", 115, "Left  ", 341, "LF + LR / Total * 100"},
        {"eCross", 157, "Cross  ", 327, "LR + RF / Total * 100"},
        {"eRear", 200, "Rear  ", 335, "LR + RR / Total * 100"},
    };
    QLineEdit** percentageFields[] = {&eFront, &eLeft, &eCross, &eRear};
    for (int i = 0; i < 4; ++i) {
        const Percentage& percentage = percentages[i];
        const QString caption = QLatin1String(percentage.caption);
        auto* captionLabel = new AutoSizeLabel(caption, page);
        captionLabel->move(scaled(percentage.captionX), scaled(percentage.y + kCaptionBelowField));

        auto* field = new ReadOnlyEdit(page);
        field->setObjectName(QLatin1String(percentage.name));
        field->setGeometry(scaledRect(kPercentageX, percentage.y, kPercentageWidth, kResultHeight));
        field->setFocusPolicy(Qt::ClickFocus);
        setHint(field, caption.trimmed(), QLatin1String(percentage.hint));
        captionLabel->setBuddy(field);
        *percentageFields[i] = field;

        auto* percentSign = new AutoSizeLabel(QStringLiteral("%"), page);
        percentSign->move(scaled(kPercentSignX), scaled(percentage.y + kCaptionBelowField));
    }

    Label19 = new AutoSizeLabel(QStringLiteral("Total Weight"), page);
    Label19->setObjectName(QStringLiteral("Label19"));
    Label19->setFont(heading);
    Label19->move(scaled(340), scaled(248));

    eTotal = new ReadOnlyEdit(page);
    eTotal->setObjectName(QStringLiteral("eTotal"));
    eTotal->setGeometry(scaledRect(348, 272, 89, kResultHeight));
    eTotal->setFocusPolicy(Qt::ClickFocus);
    setHint(eTotal, QStringLiteral("Total Weight"), QStringLiteral("LR + RR  + LF + RF"));
}

void TfGear::connectWeightPage()
{
    for (SpinEdit* field : {seLFL, seRF, seLR, seRR}) {
        connect(field, &SpinEdit::changed, this,
                [this, field] { RunHandler([this, field] { seLRChange(field); }); });
        connect(field, &SpinEdit::exited, this,
                [this, field] { RunHandler([this, field] { seLRExit(field); }); });
        connect(field, &SpinEdit::keyDown, this,
                [this, field](int key, Qt::KeyboardModifiers modifiers) {
                    RunHandler([=, this] { seLFLKeyDown(field, key, modifiers); });
                });
        connect(field, &SpinEdit::keyUp, this,
                [this, field](int key, Qt::KeyboardModifiers modifiers) {
                    RunHandler([=, this] { seLFLKeyUp(field, key, modifiers); });
                });
    }
}

void TfGear::recalculateWeights()
{
    // Each text goes into its field as soon as it is made, so a division that fails part-way
    // leaves the total written and the percentages as they were.
    calc::WeightRecalculate(
        seLFL->value(), seRF->value(), seLR->value(), seRR->value(),
        [this](calc::WeightText output, const std::string& text) {
            QLineEdit* field = nullptr;
            switch (output) {
            case calc::WeightText::Total: field = eTotal; break;
            case calc::WeightText::Front: field = eFront; break;
            case calc::WeightText::Rear: field = eRear; break;
            case calc::WeightText::Cross: field = eCross; break;
            case calc::WeightText::Left: field = eLeft; break;
            }
            WriteText(field, QString::fromStdString(text));
        });
}

void TfGear::seLRChange(SpinEdit*) { recalculateWeights(); }

void TfGear::seLRExit(SpinEdit* sender)
{
    // A text that does not parse reads as 1 and so becomes "1" too.
    if (sender->value() <= kMinWeight)
        sender->setValue(kMinWeight);
}

void TfGear::seLFLKeyDown(SpinEdit* sender, int, Qt::KeyboardModifiers modifiers)
{
    constexpr Qt::KeyboardModifiers kHeld = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if ((modifiers & kHeld) == Qt::ShiftModifier)
        sender->setIncrement(kShiftStep);
}

void TfGear::seLFLKeyUp(SpinEdit* sender, int, Qt::KeyboardModifiers)
{
    sender->setIncrement(kStep);
}

}  // namespace ui
