#pragma once
// The "Book" tab of the set-up book's window: every set-up of the book as a sortable table (date,
// track, session, class, driver, sprockets, tire, ratio, total, cross %), a search field that
// filters it as the user types (track, session, driver, notes), and the actions on it:
//   Save current (Ctrl+S)      the main window's inputs and the planner tabs' extras, with the
//                              racer's fields from a form
//   Load into window (Enter)   through the main window's link, so that every result recalculates;
//                              a value outside a control's limits is refused with a message
//   Duplicate (Ctrl+D), Delete (Del), Undo delete (Ctrl+Z), Compare (Ctrl+M)
//   Import, Export selected, Export book (JSON or CSV), Print (Ctrl+P), Save sheet as PDF
// Every action has a key and a menu entry, and the common ones a button. A failure of the book
// (locked, unreadable, from a newer Pitwise) is told in a message naming the file.
#include <QList>
#include <QWidget>

#include <functional>

#include "book/Setup.h"

class QAction;
class QLabel;
class QLineEdit;
class QTableView;

namespace book {
class Book;
}

namespace ui {

class BookWindow;
class SetupFilterModel;
class SetupTableModel;

class BookTab : public QWidget {
    Q_OBJECT

public:
    BookTab(BookWindow& window, QWidget* parent = nullptr);

    void setBook(book::Book* book);

    QList<QAction*> fileActions() const;
    QList<QAction*> setupActions() const;

    // The set-ups selected in the table, in the table's order.
    QList<book::Setup> selectedSetups() const;

    void saveCurrent();
    void loadSelected();
    void duplicateSelected();
    void deleteSelected();
    void undoDelete();
    void compareSelected();
    void importFile();
    void exportSelected();
    void exportBook();
    void printSheet();
    void saveSheetAsPdf();
    void focusSearch();

private:
    void buildActions();
    void reload();
    void updateActions();
    void selectSetup(book::SetupId id);
    void showStatus(const QString& text);
    // Runs a change of the book, telling its failure in a message.
    bool change(const std::function<void()>& what);
    void failed(const QString& message);
    void exportSetups(const QList<book::Setup>& setups, const QString& title);
    QString askFileName(bool saving, const QString& title, const QString& filter,
                        const QString& suffix);

    BookWindow& window_;
    book::Book* book_ = nullptr;
    SetupTableModel* model_ = nullptr;
    SetupFilterModel* filter_ = nullptr;
    QLineEdit* search_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* status_ = nullptr;
    // Each delete's set-ups, the last on top, for Undo.
    QList<QList<book::Setup>> deleted_;

    QAction* saveAction_ = nullptr;
    QAction* loadAction_ = nullptr;
    QAction* duplicateAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* compareAction_ = nullptr;
    QAction* findAction_ = nullptr;
    QAction* importAction_ = nullptr;
    QAction* exportSelectedAction_ = nullptr;
    QAction* exportBookAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* pdfAction_ = nullptr;
};

}  // namespace ui
