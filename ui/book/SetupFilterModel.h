#pragma once
// The book's table as the search field filters it: the set-ups book::Matches finds for the text
// typed (in the track, session, driver or notes), every one for an empty text, sorted by the
// column the user picked.
#include <QSortFilterProxyModel>

namespace ui {

class SetupTableModel;

class SetupFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit SetupFilterModel(SetupTableModel* setups, QObject* parent = nullptr);

    QString searchText() const { return text_; }
    void setSearchText(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    SetupTableModel* setups_ = nullptr;
    QString text_;
};

}  // namespace ui
