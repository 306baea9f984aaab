/*
 * Builds a read-only table that sets several set-ups side by side and marks the rows where they
 * disagree. rowsFor first turns each set-up into texts, in three blocks: the kept fields, the
 * planner tabs' extras and the calculated results. The constructor then compares the texts of each
 * row, records the keys of differing rows and fills the table, one column per set-up in the order
 * given.
 */
#include "ui/book/CompareWindow.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>
#include <optional>

#include "book/SetupFields.h"
#include "book/SetupResults.h"

namespace ui {
namespace {

// One row of the table; texts holds one entry per set-up, in the set-ups' order, so its index is
// also the table's column.
struct CompareRow {
    QString key;
    QString label;
    QStringList texts;
};

// Empty parts leave no stray comma: track and session give "Track, Session (#12)", neither gives
// "Set-up (#12)". The id tells apart set-ups with the same track and session.
QString columnHeading(const book::Setup& setup)
{
    QStringList parts;
    for (const QString& part : {setup.track, setup.session})
        if (!part.isEmpty())
            parts.append(part);
    const QString where =
        parts.isEmpty() ? QStringLiteral("Set-up") : parts.join(QStringLiteral(", "));
    return QStringLiteral("%1 (#%2)").arg(where).arg(setup.id);
}

QList<CompareRow> rowsFor(const QList<book::Setup>& setups)
{
    QList<std::optional<book::SetupResults>> results;
    QSet<QString> extraKeys;
    for (const book::Setup& setup : setups) {
        try {
            results.append(book::ResultsOf(setup));
        } catch (const std::exception&) {
            // A set-up whose results cannot be worked out still takes its place, so that results
            // stays in step with setups; its result cells are left blank.
            results.append(std::nullopt);
        }
        // The union of all keys: an extra that only one set-up has still gets a row.
        for (auto key = setup.extra.keyBegin(); key != setup.extra.keyEnd(); ++key)
            extraKeys.insert(*key);
    }
    QList<CompareRow> rows;
    for (const book::SetupField& field : book::SetupFields()) {
        CompareRow row{QString::fromLatin1(field.key), QString::fromUtf8(field.label), {}};
        for (const book::Setup& setup : setups)
            row.texts.append(book::FieldText(setup, row.key));
        rows.append(row);
    }
    QStringList extras(extraKeys.begin(), extraKeys.end());
    // QSet has no fixed order, so sorting keeps the rows the same from one comparison to the next.
    extras.sort();
    for (const QString& key : extras) {
        CompareRow row{QStringLiteral("extra.") + key, key, {}};
        // A set-up without this extra gives an empty text, which counts as different from a filled
        // one.
        for (const book::Setup& setup : setups)
            row.texts.append(setup.extra.value(key));
        rows.append(row);
    }
    for (const book::SetupField& field : book::ResultFields()) {
        CompareRow row{QString::fromLatin1(field.key), QString::fromUtf8(field.label), {}};
        for (const std::optional<book::SetupResults>& result : results)
            row.texts.append(result ? book::ResultText(*result, row.key) : QString());
        rows.append(row);
    }
    return rows;
}

}  // namespace

CompareWindow::CompareWindow(const QList<book::Setup>& setups, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CompareWindow"));
    setWindowTitle(QStringLiteral("Compare set-ups"));
    // The dialog deletes itself when closed, so it must be created with new and not used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);

    const QList<CompareRow> rows = rowsFor(setups);
    table_ = new QTableWidget(int(rows.size()), int(setups.size()), this);
    table_->setObjectName(QStringLiteral("compareTable"));
    table_->setAccessibleName(QStringLiteral("Compared set-ups"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList headings;
    for (const book::Setup& setup : setups)
        headings.append(columnHeading(setup));
    table_->setHorizontalHeaderLabels(headings);

    QColor highlight = palette().color(QPalette::Highlight);
    highlight.setAlpha(70);
    for (int r = 0; r < rows.size(); ++r) {
        const CompareRow& row = rows.at(r);
        // The shown texts are compared, not the numbers behind them: "11", "11", "12" make a set
        // of two, so the row differs, while values that read alike do not.
        const bool differs = QSet<QString>(row.texts.begin(), row.texts.end()).size() > 1;
        if (differs)
            differing_.append(row.key);
        auto* heading =
            new QTableWidgetItem(differs ? row.label + QStringLiteral(" (differs)") : row.label);
        heading->setData(Qt::UserRole, row.key);
        table_->setVerticalHeaderItem(r, heading);
        for (int c = 0; c < row.texts.size(); ++c) {
            auto* item = new QTableWidgetItem(row.texts.at(c));
            if (differs) {
                item->setBackground(highlight);
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setData(Qt::AccessibleDescriptionRole, QStringLiteral("differs"));
            }
            table_->setItem(r, c, item);
        }
    }
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    // Width grows with the columns: two set-ups give 720, three give 920.
    resize(320 + 200 * int(setups.size()), 640);
}

}  // namespace ui
