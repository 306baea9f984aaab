#pragma once
// The gear page (page 2 of the notebook, shown at start): the sprockets, the engine speed and the
// two tire circumferences in, the ratio, speed and new ratio out, over a pale sprocket picture.
//
// Its inputs are only ever stepped: the spin edits seEG, seAG and seRPM have no editor, and the
// tire fields eTC and eNTC are read-only and change only through their spin buttons sbTC and
// sbNTC, a sixteenth a step, or a whole inch while the window's Shift flag is set. The Up and Down
// keys in a tire field are a click on its spin button's up or down arrow, through the same
// handlers: the window's key preview sees the key first, so Shift held with them steps a whole
// inch, just as a click does while the flag is set. Any change of
// an input recalculates at once: a change of seEG, seAG, seRPM or eTC the whole page
// (seEGChange), a change of eNTC only the new tire's texts (eNTCChange). seRPM steps by 10, by
// 1000 after a key-down in it with exactly Shift held and by 100 with exactly Alt, and by 10 again
// after any key release in it.
//
// Tab stops in order: seEG, seAG, eTC, seRPM, eNTC. The result fields take the focus only by a
// click. Controls are found by their objectName, as the design names them.
#include <QWidget>

#include <functional>

#include "calc/NumberText.h"
#include "calc/Tire.h"
#include "ui/design/DesignLayout.h"
#include "ui/design/DesignScale.h"
#include "ui/pages/NotebookPage.h"

class QAction;
class QLabel;
class QLineEdit;

namespace ui {

// Where the design puts the gear page's fields, spin buttons and results, in design pixels.
inline constexpr DesignPlace kGearPagePlaces[] = {
    {"seEG", {152, 40, 57, 29}},       {"seAG", {152, 72, 57, 29}},   {"eTC", {120, 152, 85, 29}},
    {"sbTC", {190, 152, 15, 28}},      {"seRPM", {120, 184, 85, 29}}, {"eRatio", {320, 68, 70, 27}},
    {"eSpeed", {320, 184, 70, 27}},    {"eNTC", {130, 250, 85, 29}},  {"sbNTC", {200, 250, 15, 28}},
    {"eNewRatio", {385, 250, 70, 27}},
};

class Picture;
class SpinButton;
class SpinEdit;
class TireEdit;

class GearPage final : public NotebookPage {
    Q_OBJECT

public:
    // shiftHeld: the window's Shift flag, which chooses between sixteenth and whole-inch steps.
    // decimalMark: the one the page's results are written in.
    GearPage(const DesignScale& scale, std::function<bool()> shiftHeld,
             char decimalMark = calc::kDefaultDecimalMark, QWidget* parent = nullptr);

    // The whole gear recalculation, as a change of seEG runs it; the window runs it when shown.
    void recalculate() override;

    // What the Chart button searches with.
    QString newRatioText() const;
    int engineTeeth() const;
    // What the chart's speed tables are worked out at: the engine speed and the tire.
    int rpm() const;
    calc::TireCircumference tire() const;
    int axleTeeth() const;
    calc::TireCircumference newTire() const;

    // Puts inputs into the controls as the user's steps would, through the same change handlers,
    // so that every result recalculates. The caller keeps the values within the controls' limits.
    void setSprockets(int engineTeeth, int axleTeeth);
    void setRpm(int rpm);
    void setTires(const calc::TireCircumference& tire, const calc::TireCircumference& newTire);

    // An entry of the page's own context menu, which the page shows on a right click.
    void addContextAction(QAction* action);

    QWidget* firstTabStop() const override;

    // Places every control, label and the picture at that scale, as the page was built.
    void relayout(const DesignScale& scale) override;
    // The window's font reaches the gear page's controls through the notebook.
    void applyWindowFont(const WindowFontSizes&) override {}

signals:
    // An input changed, by the user or the program, after its recalculation.
    void inputsChanged();

private:
    void build();
    void connectHandlers();

    // Handlers.
    void seEGChange();
    void eNTCChange();
    // Tell the two spin buttons apart by the sender's name: "sbTC" steps eTC, any other eNTC.
    void sbTCUpClick(SpinButton* sender);
    void sbTCDownClick(SpinButton* sender);
    void seRPMKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void seRPMKeyUp();

    void stepTire(SpinButton* sender, bool up);

    std::function<bool()> shiftHeld_;
    char decimalMark_ = calc::kDefaultDecimalMark;
    DesignLayout layout_;

    Picture* Image1 = nullptr;
    SpinEdit* seEG = nullptr;
    SpinEdit* seAG = nullptr;
    SpinEdit* seRPM = nullptr;
    TireEdit* eTC = nullptr;
    SpinButton* sbTC = nullptr;
    QLabel* lTC = nullptr;
    TireEdit* eNTC = nullptr;
    SpinButton* sbNTC = nullptr;
    QLabel* lNTC = nullptr;
    QLineEdit* eRatio = nullptr;
    QLineEdit* eSpeed = nullptr;
    QLineEdit* eNewRatio = nullptr;
};

}  // namespace ui
