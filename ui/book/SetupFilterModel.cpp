/*
 * Narrows the set-up table to the rows matching a search text and sorts by the table model's own
 * sort role; a new text runs the filter again.
 */
#include "ui/book/SetupFilterModel.h"

#include "book/SetupFields.h"
#include "ui/book/SetupTableModel.h"

namespace ui {

SetupFilterModel::SetupFilterModel(SetupTableModel* setups, QObject* parent)
    : QSortFilterProxyModel(parent),
      setups_(setups)
{
    setSourceModel(setups);
    setSortRole(SetupTableModel::kSortRole);
}

void SetupFilterModel::setSearchText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    invalidateFilter();
}

bool SetupFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    // An empty search accepts every row without calling Matches.
    return text_.isEmpty() || book::Matches(setups_->setup(sourceRow), text_);
}

}  // namespace ui
