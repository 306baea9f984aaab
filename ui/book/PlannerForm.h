#pragma once
// Builds the rows of a planner tab's form: a caption, its field and the unit beside it, each field
// named for a screen reader with its caption and unit, the caption the field's buddy so that its
// underlined letter reaches it. Results are read-only fields that still take the focus by Tab, so
// that a racer at the keyboard, or a screen reader, reads each one in turn.
#include <QString>

#include "ui/book/MeasureField.h"

class QFormLayout;
class QLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace ui {

class FollowedSpinBox;
class UnitChoice;

// A result field and the unit label beside it.
struct ResultLine {
    QLineEdit* field = nullptr;
    QLabel* unit = nullptr;
    QString caption;

    // Writes the text and names the field "<caption> (<unit>)", or the caption alone when the
    // result has no unit.
    void show(const QString& text, const QString& unitText = {}) const;
};

// Lays the tab's contents out in a scroll area filling the tab, so that the set-up book window can
// be made as small as the racer likes (a laptop in the awning) and the tab scrolls.
void LayOutScrolling(QWidget* tab, QLayout* contents);

class PlannerForm {
public:
    PlannerForm(QFormLayout* layout, const UnitChoice& units, QWidget* owner);

    MeasureField* addMeasure(MeasureField::Kind kind, const QString& caption,
                             const QString& objectName, bool optional = false);
    // A whole number between limits, with its unit ("teeth", "RPM") beside it.
    FollowedSpinBox* addWhole(const QString& caption, const QString& objectName, int lowest,
                              int highest, const QString& unitText);
    ResultLine addResult(const QString& caption, const QString& objectName);
    // A row whose caption is a heading for the rows below.
    void addHeading(const QString& text);

    QFormLayout* layout() const { return layout_; }

private:
    QFormLayout* layout_ = nullptr;
    const UnitChoice& units_;
    QWidget* owner_ = nullptr;
};

}  // namespace ui
