/*
 * Serves the table's cells from setups_, with a parallel vector of results worked out on demand.
 * setSetups() replaces both inside one model reset, and data() answers with an id, a text to show
 * or a value to sort by. The ratio, total and cross columns go through resultsOf(), which fills
 * its cache even from const calls. A row number indexes both containers, so they must keep the
 * same length.
 */
#include "ui/book/SetupTableModel.h"

#include <QLocale>

#include <exception>

#include "book/SetupFields.h"

namespace ui {
namespace {

// One heading for each Column value, in the enum's order, since headerData() indexes this array by
// section.
const char* const kHeadings[] = {"Date",      "Track", "Session", "Class", "Driver",
                                 "Sprockets", "Tire",  "Ratio",   "Total", "Cross %"};

// The results' texts use the program's decimal mark; any other reading of them would be wrong, so
// they sort by the number the text shows.
double numberIn(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.toDouble();
}

}  // namespace

SetupTableModel::SetupTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void SetupTableModel::setSetups(QList<book::Setup> setups)
{
    beginResetModel();
    setups_ = std::move(setups);
    // Forgets every kept result; otherwise a row would go on showing the figures of the set-up
    // that stood there before.
    results_.assign(std::size_t(setups_.size()), std::nullopt);
    endResetModel();
}

int SetupTableModel::rowOf(book::SetupId id) const
{
    for (int row = 0; row < setups_.size(); ++row) {
        if (setups_.at(row).id == id)
            return row;
    }
    return -1;
}

int SetupTableModel::rowCount(const QModelIndex& parent) const
{
    // Cells of a table have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(setups_.size());
}

int SetupTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count;
}

const book::SetupResults& SetupTableModel::resultsOf(int row) const
{
    // An empty optional means not worked out yet. A failed calculation is kept as a blank result,
    // so it is not tried again each time the row is drawn.
    std::optional<book::SetupResults>& kept = results_[std::size_t(row)];
    if (!kept) {
        try {
            kept = book::ResultsOf(setups_.at(row));
        } catch (const std::exception&) {
            // A set-up outside the window's limits (written by another program) has no results.
            kept = book::SetupResults{};
        }
    }
    return *kept;
}

QVariant SetupTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= setups_.size())
        return {};
    const book::Setup& setup = setups_.at(index.row());
    if (role == kIdRole)
        return setup.id;
    if (role != Qt::DisplayRole && role != kSortRole)
        return {};
    const bool sorting = role == kSortRole;
    switch (index.column()) {
    case Date:
        if (sorting)
            return setup.when;
        return setup.when.isValid()
                   ? setup.when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                   : QString();
    // Case folding makes "Oval" and "oval" sort as equals; the text shown keeps its capitals.
    case Track: return sorting ? QVariant(setup.track.toCaseFolded()) : setup.track;
    case Session: return sorting ? QVariant(setup.session.toCaseFolded()) : setup.session;
    case Class: return sorting ? QVariant(setup.kartClass.toCaseFolded()) : setup.kartClass;
    case Driver: return sorting ? QVariant(setup.driver.toCaseFolded()) : setup.driver;
    case Sprockets:
        // Orders by engine teeth, then axle teeth: 15/60 gives 15060 and 16/55 gives 16055. This
        // holds while axle teeth stay below 1000.
        if (sorting)
            return setup.engineTeeth * 1000 + setup.axleTeeth;
        return QStringLiteral("%1/%2").arg(setup.engineTeeth).arg(setup.axleTeeth);
    case Tire:
        if (sorting)
            return setup.tireSixteenths;
        return book::FieldText(setup, QStringLiteral("tire"));
    case Ratio: {
        const QString text = resultsOf(index.row()).ratio;
        return sorting ? QVariant(numberIn(text)) : text;
    }
    case Total: {
        const QString text = resultsOf(index.row()).total;
        return sorting ? QVariant(numberIn(text)) : text;
    }
    case Cross: {
        const QString text = resultsOf(index.row()).cross;
        return sorting ? QVariant(numberIn(text)) : text;
    }
    default: return {};
    }
}

QVariant SetupTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= Count)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromLatin1(kHeadings[section]);
}

}  // namespace ui
