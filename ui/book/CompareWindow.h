#pragma once
// Two or more set-ups side by side: a column each, a row for every field the book keeps (the
// extras of the planner tabs included) and for every result worked out from them (ratio, speed at
// the set-up's own RPM, the new ratio, the weight and its percentages). A row where the set-ups
// differ is highlighted and its heading says "differs", so that it is heard as well as seen.
#include <QDialog>
#include <QList>

#include "book/Setup.h"

class QTableWidget;

namespace ui {

class CompareWindow : public QDialog {
    Q_OBJECT

public:
    explicit CompareWindow(const QList<book::Setup>& setups, QWidget* parent = nullptr);

    // The keys (SetupFields, ResultFields or "extra.KEY") of the rows that differ, in order.
    QStringList differingKeys() const { return differing_; }

private:
    QTableWidget* table_ = nullptr;
    QStringList differing_;
};

}  // namespace ui
