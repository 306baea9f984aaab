#pragma once
// The weight page (page 0 of the notebook): the four corner weights beside the wheels of a kart
// drawn from above, the total and the front, left, cross and rear percentages in the column on
// the right.
//
// The corner fields seLFL, seRF, seLR and seRR are spin edits that can be typed into as well as
// stepped: digits, "+", "-" and the decimal mark, at most three characters. Every change of one
// recalculates (seLRChange). Leaving a field lifts a value of 1 or less, or a text that does not
// parse, to 1 (seLRExit); its step is 10 after a key-down in it with exactly Shift held and 1
// again after any key release in it (seLFLKeyDown, seLFLKeyUp). The four handlers act on the
// field that raised the event and never tell the fields apart.
//
// Tab stops in order: seLFL, seRF, seLR, seRR. The result fields take the focus only by a click.
// Controls are found by their objectName, as the design names them.
#include <QWidget>

#include <array>

#include "calc/NumberText.h"
#include "ui/design/DesignLayout.h"
#include "ui/design/DesignScale.h"
#include "ui/pages/NotebookPage.h"

class QAction;
class QLabel;
class QLineEdit;

namespace ui {

class Picture;
class SpinEdit;

class WeightPage final : public NotebookPage {
    Q_OBJECT

public:
    // decimalMark: the one the corner fields let the user type.
    explicit WeightPage(const DesignScale& scale, char decimalMark = calc::kDefaultDecimalMark,
                        QWidget* parent = nullptr);

    // The weight recalculation, as a change of a corner field runs it; the window runs it when
    // shown.
    void recalculate() override;

    // The two underlined headings keep their style when the window sets their size.
    void setHeadingPixelSize(int pixels);
    // The headings at the window's scaled size.
    void applyWindowFont(const WindowFontSizes& sizes) override;

    // The corner weights, left front, right front, left rear, right rear.
    std::array<int, 4> corners() const;
    // Writes them into the corner fields, whose change handler recalculates as the user's typing
    // does. The caller keeps them within the fields' limits.
    void setCorners(const std::array<int, 4>& weights);

    // An entry of the page's own context menu, which the page shows on a right click.
    void addContextAction(QAction* action);

    QWidget* firstTabStop() const override;

    // Places every control, label and the picture at that scale, as the page was built.
    void relayout(const DesignScale& scale) override;

signals:
    // A corner weight changed, by the user or the program, after its recalculation.
    void inputsChanged();

private:
    void build();
    void connectHandlers();

    // Handlers, shared by the four corner fields.
    void seLRChange();
    void seLRExit(SpinEdit* sender);
    void seLFLKeyDown(SpinEdit* sender, Qt::KeyboardModifiers modifiers);
    void seLFLKeyUp(SpinEdit* sender);

    char decimalMark_ = calc::kDefaultDecimalMark;
    DesignLayout layout_;

    Picture* Image2 = nullptr;
    SpinEdit* seLFL = nullptr;
    SpinEdit* seRF = nullptr;
    SpinEdit* seLR = nullptr;
    SpinEdit* seRR = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label19 = nullptr;
    QLineEdit* eFront = nullptr;
    QLineEdit* eLeft = nullptr;
    QLineEdit* eCross = nullptr;
    QLineEdit* eRear = nullptr;
    QLineEdit* eTotal = nullptr;
};

}  // namespace ui
