#pragma once
// The book's set-ups as a table for a view: one row a set-up, the columns date, track, session,
// class, driver, sprockets, tire, ratio, total and cross %. The results are worked out by
// book::ResultsOf when a row is first shown and kept until the set-ups change. Qt::DisplayRole is
// the text shown; kSortRole the value a column sorts by (the date as a date, numbers as numbers).
#include <QAbstractTableModel>
#include <QList>

#include <optional>
#include <vector>

#include "book/Setup.h"
#include "book/SetupResults.h"

namespace ui {

class SetupTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kSortRole = Qt::UserRole;
    static constexpr int kIdRole = Qt::UserRole + 1;

    enum Column {
        Date,
        Track,
        Session,
        Class,
        Driver,
        Sprockets,
        Tire,
        Ratio,
        Total,
        Cross,
        Count
    };

    explicit SetupTableModel(QObject* parent = nullptr);

    void setSetups(QList<book::Setup> setups);
    const book::Setup& setup(int row) const { return setups_.at(row); }
    // The row of the set-up with that id, or -1.
    int rowOf(book::SetupId id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const book::SetupResults& resultsOf(int row) const;

    QList<book::Setup> setups_;
    mutable std::vector<std::optional<book::SetupResults>> results_;
};

}  // namespace ui
