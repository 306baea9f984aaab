#pragma once
// A tab of the set-up book window beyond the book itself (the gear solver, the balance, rollout
// and chain): a widget that starts from the main window's inputs and adds what it keeps with a
// set-up when the racer saves one.
#include <QMap>
#include <QString>
#include <QWidget>

namespace ui {

class PlannerTab : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // What this tab keeps with a saved set-up, keyed in snake_case with plain "." decimals and
    // their unit in the key ("ballast_lb", "target_left_pct", "logged_rpm"); the set-up's own
    // extras. Results are not kept: they are worked out again from these.
    virtual QMap<QString, QString> savedInputs() const = 0;

    // Puts a loaded set-up's extras back into the tab's fields; keys of other tabs are ignored.
    virtual void restoreInputs(const QMap<QString, QString>& extras) = 0;

    // Lines for the printed set-up sheet: each a label and its text with the unit, results
    // included ("Ballast: 4.5 lb").
    virtual QList<QPair<QString, QString>> sheetLines() const = 0;
};

}  // namespace ui
