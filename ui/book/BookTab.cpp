/*
 * Shows the set-ups of the open book in a searchable, sortable table and runs the actions on them:
 * save, load, duplicate, delete, undo, compare, import, export and print. Rows flow from the book
 * through model_ and then filter_ into the table, so a table row has to be mapped back through the
 * filter before it is looked up. Edits go to the book inside change(), and the book's changed
 * signal brings the table up to date through reload(). A null book_ means no book is open;
 * updateActions() then turns off the actions that need one.
 */
#include "ui/book/BookTab.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "book/Book.h"
#include "book/Exchange.h"
#include "files/SaveFile.h"
#include "ui/book/BookWindow.h"
#include "ui/book/CompareWindow.h"
#include "ui/book/MainWindowLink.h"
#include "ui/book/PlannerTab.h"
#include "ui/book/SetupFilterModel.h"
#include "ui/book/SetupForm.h"
#include "ui/book/SetupSheet.h"
#include "ui/book/SetupTableModel.h"
#include "ui/core/SaveFailureText.h"

namespace ui {
namespace {

const QString kTitle = QStringLiteral("Set-up book");

// Takes a copy and overwrites just the nine main window values, so the other fields of the set-up
// passed in stay as they were. inputsOf() is the way back; a new window input needs a line in
// both, or it is lost on saving or on loading.
book::Setup withInputs(book::Setup setup, const WindowInputs& inputs)
{
    setup.engineTeeth = inputs.engineTeeth;
    setup.axleTeeth = inputs.axleTeeth;
    setup.rpm = inputs.rpm;
    setup.tireSixteenths = inputs.tireSixteenths;
    setup.newTireSixteenths = inputs.newTireSixteenths;
    setup.leftFront = inputs.lf;
    setup.rightFront = inputs.rf;
    setup.leftRear = inputs.lr;
    setup.rightRear = inputs.rr;
    return setup;
}

WindowInputs inputsOf(const book::Setup& setup)
{
    // Filled by position, so the order must match the declaration of WindowInputs. Two values of
    // the same type swapped here would still compile and load into the wrong fields.
    return {setup.engineTeeth,    setup.axleTeeth,         setup.rpm,
            setup.tireSixteenths, setup.newTireSixteenths, setup.leftFront,
            setup.rightFront,     setup.leftRear,          setup.rightRear};
}

// Names a set-up in messages and as the PDF title. Track "Oval" and session "Heat 2" give "Oval,
// Heat 2"; with one of them empty the other stands alone, and with both empty a set-up with id 7
// becomes "set-up #7".
QString describe(const book::Setup& setup)
{
    QStringList parts;
    for (const QString& part : {setup.track, setup.session})
        if (!part.isEmpty())
            parts.append(part);
    return parts.isEmpty() ? QStringLiteral("set-up #%1").arg(setup.id)
                           : parts.join(QStringLiteral(", "));
}

}  // namespace

BookTab::BookTab(BookWindow& window, QWidget* parent) : QWidget(parent), window_(window)
{
    setObjectName(QStringLiteral("BookTab"));

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("bookSearch"));
    search_->setAccessibleName(QStringLiteral("Search set-ups"));
    search_->setPlaceholderText(QStringLiteral("Search track, session, driver and notes"));
    auto* searchLabel = new QLabel(QStringLiteral("S&earch:"), this);
    searchLabel->setBuddy(search_);

    model_ = new SetupTableModel(this);
    filter_ = new SetupFilterModel(model_, this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("bookTable"));
    table_->setAccessibleName(QStringLiteral("Set-ups"));
    // The selection model belongs to the model set here, so this has to come before anything
    // connects to table_->selectionModel().
    table_->setModel(filter_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(SetupTableModel::Date, Qt::DescendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of stepping from cell to cell, which lets the keyboard reach
    // the buttons below.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setAlternatingRowColors(true);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("bookStatus"));
    status_->setAccessibleName(QStringLiteral("Book status"));
    status_->setWordWrap(true);

    // Needs table_ to exist, because the delete action is added to it, and must run before the
    // loop below, which reads the action pointers.
    buildActions();

    auto* top = new QHBoxLayout;
    top->addWidget(searchLabel);
    top->addWidget(search_, 1);
    auto* buttons = new QHBoxLayout;
    QWidget* previous = table_;
    // The tab order is chained by hand: search field, table, then the buttons from left to right,
    // with previous holding the last widget linked.
    setTabOrder(search_, table_);
    for (QAction* action : {saveAction_, loadAction_, duplicateAction_, deleteAction_, undoAction_,
                            compareAction_, printAction_}) {
        auto* button = new QToolButton(this);
        // The button takes its text, tool tip and enabled state from the action, so
        // updateActions() only has to deal with actions.
        button->setDefaultAction(action);
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFocusPolicy(Qt::StrongFocus);
        // iconText() is the action's text without the mnemonic mark and the dots, so "&Save
        // current..." is read out as "Save current".
        button->setAccessibleName(action->iconText());
        buttons->addWidget(button);
        setTabOrder(previous, button);
        previous = button;
    }
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);
    layout->addWidget(status_);

    connect(search_, &QLineEdit::textChanged, filter_, &SetupFilterModel::setSearchText);
    // A model reset drops the selection without a selectionChanged signal, and filtering changes
    // which rows are there to select, so the filter's own signals refresh the actions as well.
    connect(filter_, &QAbstractItemModel::modelReset, this, &BookTab::updateActions);
    connect(filter_, &QAbstractItemModel::layoutChanged, this, &BookTab::updateActions);
    connect(filter_, &QAbstractItemModel::rowsRemoved, this, &BookTab::updateActions);
    connect(filter_, &QAbstractItemModel::rowsInserted, this, &BookTab::updateActions);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &BookTab::updateActions);
    // Enter (or a double click) on a row loads it.
    connect(table_, &QAbstractItemView::activated, this, &BookTab::loadSelected);
    connect(&window_, &BookWindow::bookChanged, this, &BookTab::setBook);
    // Sets the first enabled states; it reads the selection model and every action, so it comes
    // after both are built.
    updateActions();
}

void BookTab::buildActions()
{
    // Takes the action pointer by reference, so that the member itself is set. The tool tip is the
    // text without its mnemonic mark, plus the shortcut if there is one: "&Find" with the usual
    // Ctrl+F becomes "Find (Ctrl+F)". An empty key gives a plain tool tip and no shortcut.
    const auto add = [this](QAction*& action, const char* name, const QString& text,
                            const QKeySequence& key, void (BookTab::*handler)()) {
        action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        if (!key.isEmpty())
            action->setShortcut(key);
        action->setToolTip(
            key.isEmpty() ? QString(text).remove(QLatin1Char('&'))
                          : QStringLiteral("%1 (%2)").arg(QString(text).remove(QLatin1Char('&')),
                                                          key.toString(QKeySequence::NativeText)));
        connect(action, &QAction::triggered, this, handler);
    };
    add(saveAction_, "saveCurrent", QStringLiteral("&Save current..."), QKeySequence::Save,
        &BookTab::saveCurrent);
    add(loadAction_, "load", QStringLiteral("&Load into window"),
        QKeySequence(Qt::CTRL | Qt::Key_L), &BookTab::loadSelected);
    add(duplicateAction_, "duplicate", QStringLiteral("D&uplicate"),
        QKeySequence(Qt::CTRL | Qt::Key_D), &BookTab::duplicateSelected);
    add(deleteAction_, "delete", QStringLiteral("&Delete"), QKeySequence::Delete,
        &BookTab::deleteSelected);
    add(undoAction_, "undoDelete", QStringLiteral("Und&o delete"), QKeySequence::Undo,
        &BookTab::undoDelete);
    add(compareAction_, "compare", QStringLiteral("&Compare"), QKeySequence(Qt::CTRL | Qt::Key_M),
        &BookTab::compareSelected);
    add(findAction_, "find", QStringLiteral("&Find"), QKeySequence::Find, &BookTab::focusSearch);
    add(importAction_, "import", QStringLiteral("&Import..."), QKeySequence(Qt::CTRL | Qt::Key_I),
        &BookTab::importFile);
    add(exportSelectedAction_, "exportSelected", QStringLiteral("&Export selected..."),
        QKeySequence(Qt::CTRL | Qt::Key_E), &BookTab::exportSelected);
    add(exportBookAction_, "exportBook", QStringLiteral("Export &book..."),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), &BookTab::exportBook);
    add(printAction_, "print", QStringLiteral("&Print sheet..."), QKeySequence::Print,
        &BookTab::printSheet);
    add(pdfAction_, "saveSheetPdf", QStringLiteral("Save sheet as P&DF..."), QKeySequence(),
        &BookTab::saveSheetAsPdf);
    // Delete and Enter are the table's while it has the focus; in the search field they edit.
    deleteAction_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    table_->addAction(deleteAction_);
}

// The import, export and PDF actions have no button on this tab. Their shortcuts work only once a
// caller has put them into a menu or added them to a widget.
QList<QAction*> BookTab::fileActions() const
{
    return {importAction_, exportSelectedAction_, exportBookAction_, printAction_, pdfAction_};
}

QList<QAction*> BookTab::setupActions() const
{
    return {saveAction_, loadAction_,    duplicateAction_, deleteAction_,
            undoAction_, compareAction_, findAction_};
}

void BookTab::focusSearch()
{
    search_->setFocus(Qt::ShortcutFocusReason);
    search_->selectAll();
}

// Switches to another book, or to none when given null. The old book is disconnected first, so
// that its later changes no longer reload this table.
void BookTab::setBook(book::Book* book)
{
    if (book_)
        disconnect(book_, nullptr, this, nullptr);
    book_ = book;
    // The undo batches came from the previous book and must not be restored into the new one.
    deleted_.clear();
    if (book_)
        connect(book_, &book::Book::changed, this, &BookTab::reload);
    reload();
}

// Reads the whole list again. With no book, or when the list cannot be read, the empty list still
// goes to the model, so the table does not keep showing outdated rows.
void BookTab::reload()
{
    QList<book::Setup> setups;
    if (book_) {
        try {
            setups = book_->list();
        } catch (const book::BookError& error) {
            failed(error.message());
        }
    }
    model_->setSetups(std::move(setups));
    updateActions();
}

// Derives each enabled state from the selection, the open book and the undo batches. With two rows
// selected, for instance, Compare and Delete are on while Load and Print are off. Call it after
// any change to deleted_, which sends no signal of its own.
void BookTab::updateActions()
{
    const int selected = int(table_->selectionModel()->selectedRows().size());
    const bool open = book_ != nullptr;
    saveAction_->setEnabled(open);
    loadAction_->setEnabled(open && selected == 1);
    duplicateAction_->setEnabled(open && selected >= 1);
    deleteAction_->setEnabled(open && selected >= 1);
    undoAction_->setEnabled(open && !deleted_.isEmpty());
    compareAction_->setEnabled(open && selected >= 2);
    importAction_->setEnabled(open);
    exportSelectedAction_->setEnabled(open && selected >= 1);
    // Counts the rows of model_, not of filter_: the whole book can be exported even while the
    // search hides every row.
    exportBookAction_->setEnabled(open && model_->rowCount() > 0);
    printAction_->setEnabled(selected == 1);
    pdfAction_->setEnabled(selected == 1);
}

// Returns the selected set-ups from top to bottom as shown. The selection model lists rows in no
// promised order, hence the sort. If the table shows source rows 4 and 1 in that order and both
// are selected, the result is set-up 4, then 1.
QList<book::Setup> BookTab::selectedSetups() const
{
    QModelIndexList rows = table_->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QList<book::Setup> setups;
    for (const QModelIndex& row : rows)
        setups.append(model_->setup(filter_->mapToSource(row).row()));
    return setups;
}

// Makes the set-up the only selected row and scrolls to it. An id that is not in the model, or a
// row hidden by the search, leaves the selection alone.
void BookTab::selectSetup(book::SetupId id)
{
    const int row = model_->rowOf(id);
    if (row < 0)
        return;
    const QModelIndex shown = filter_->mapFromSource(model_->index(row, 0));
    if (!shown.isValid())
        return;
    table_->selectionModel()->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect
                                                         | QItemSelectionModel::Rows);
    table_->scrollTo(shown);
}

void BookTab::showStatus(const QString& text) { status_->setText(text); }

// The status line is set before the box opens, because the box blocks until it is closed; the
// message then stays readable on the tab.
void BookTab::failed(const QString& message)
{
    showStatus(message);
    QMessageBox::warning(this, kTitle, message);
}

// Runs a book operation and turns a BookError into a message, returning false so that the caller
// can stop. Other exceptions pass through, which is why importFile() catches parsing errors
// itself. The callbacks use book_ directly, so it must not be null here.
bool BookTab::change(const std::function<void()>& what)
{
    try {
        what();
        return true;
    } catch (const book::BookError& error) {
        failed(error.message());
        return false;
    }
}

void BookTab::saveCurrent()
{
    if (!book_)
        return;
    book::Setup offered = withInputs(book::Setup{}, window_.link().inputs());
    for (PlannerTab* planner : window_.plannerTabs()) {
        const QMap<QString, QString> extras = planner->savedInputs();
        // The extras of the planner tabs share one map, so their keys have to differ between tabs;
        // with the same key twice, the later tab's value would win.
        for (auto extra = extras.cbegin(); extra != extras.cend(); ++extra)
            offered.extra.insert(extra.key(), extra.value());
    }
    auto* form = new SetupForm(offered, this);
    form->setAttribute(Qt::WA_DeleteOnClose);
    // The form deletes itself on close, but that deletion is deferred, so it can still be read
    // while accepted is being handled. open() returns at once, and saving happens here only if the
    // racer accepts.
    connect(form, &QDialog::accepted, this, [this, form] {
        book::SetupId id = 0;
        if (change([&] { id = book_->add(form->setup()); })) {
            // Finds the new row only if the table has already been reloaded through the book's
            // changed signal.
            selectSetup(id);
            showStatus(QStringLiteral("Saved %1.").arg(describe(form->setup())));
        }
    });
    form->open();
}

void BookTab::loadSelected()
{
    const QList<book::Setup> setups = selectedSetups();
    if (setups.size() != 1)
        return;
    const book::Setup& setup = setups.constFirst();
    // An empty answer means the main window took the values; otherwise it holds the reason for the
    // refusal.
    const QString refused = window_.link().apply(inputsOf(setup));
    if (!refused.isEmpty()) {
        failed(QStringLiteral("%1 cannot be loaded: %2.").arg(describe(setup), refused));
        return;
    }
    // Runs only after the main window has accepted the inputs, so a refused set-up leaves the
    // planner tabs untouched. Each tab is given the whole map, with the keys of the other tabs in
    // it.
    for (PlannerTab* planner : window_.plannerTabs())
        planner->restoreInputs(setup.extra);
    showStatus(QStringLiteral("Loaded %1 into the window.").arg(describe(setup)));
}

void BookTab::duplicateSelected()
{
    book::SetupId last = 0;
    // Works on a list taken before the first copy is made, so a reload during the loop cannot
    // change which set-ups are duplicated. The last copy ends up selected.
    for (const book::Setup& setup : selectedSetups()) {
        if (!change([&] { last = book_->duplicate(setup.id); }))
            return;
    }
    selectSetup(last);
    showStatus(QStringLiteral("Duplicated."));
}

void BookTab::deleteSelected()
{
    const QList<book::Setup> setups = selectedSetups();
    if (setups.isEmpty())
        return;
    QList<book::Setup> removed;
    for (const book::Setup& setup : setups) {
        // Stops at the first failure but keeps what was already removed. If the second of three
        // fails, the first is still recorded below and can be brought back.
        if (!change([&] { removed.append(book_->remove(setup.id)); }))
            break;
    }
    if (removed.isEmpty())
        return;
    // One delete makes one batch, however many rows it took. The actions are refreshed afterwards
    // because a reload during the removal ran before this batch was stored.
    deleted_.append(removed);
    updateActions();
    showStatus(removed.size() == 1
                   ? QStringLiteral("Deleted %1. Undo delete brings it back.")
                         .arg(describe(removed.constFirst()))
                   : QStringLiteral("Deleted %1 set-ups. Undo delete brings them back.")
                         .arg(removed.size()));
}

void BookTab::undoDelete()
{
    if (deleted_.isEmpty() || !book_)
        return;
    // The newest batch comes back first. After deleting A and B together and then C, the first
    // undo restores C and the second A and B.
    const QList<book::Setup> removed = deleted_.takeLast();
    for (const book::Setup& setup : removed) {
        if (!change([&] { book_->restore(setup); })) {
            updateActions();
            return;
        }
    }
    // Relies on a restored set-up having the id it had before it was deleted.
    selectSetup(removed.constFirst().id);
    updateActions();
    showStatus(QStringLiteral("Brought back %1.").arg(describe(removed.constFirst())));
}

void BookTab::compareSelected()
{
    const QList<book::Setup> setups = selectedSetups();
    if (setups.size() < 2)
        return;
    // Shown without blocking, so the tab stays usable and several comparisons can be open
    // together. As a child of the tab, the window goes no later than the tab does.
    auto* compare = new CompareWindow(setups, this);
    compare->show();
}

// Asks for one file to write or to read and blocks until the dialog closes. An empty result means
// the racer cancelled, and callers then return without a message.
QString BookTab::askFileName(bool saving, const QString& title, const QString& filter,
                             const QString& suffix)
{
    QFileDialog dialog(this, title);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt's own dialog on every desktop: it works the same everywhere, and a test can fill it in.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(filter);
    // Added to a name typed without a suffix: "sheet" becomes "sheet.pdf" when the suffix is
    // "pdf". An empty suffix adds nothing.
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(QDir::home());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void BookTab::exportSetups(const QList<book::Setup>& setups, const QString& title)
{
    const QString path =
        askFileName(true, title, QStringLiteral("JSON files (*.json);;CSV files (*.csv)"),
                    QStringLiteral("json"));
    if (path.isEmpty())
        return;
    // The suffix of the final name picks the format, not the filter chosen in the dialog.
    // "club.CSV" is written as CSV and any other suffix as JSON.
    const bool csv =
        QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    const QByteArray data = csv ? book::ToCsv(setups) : book::ToJson(setups);
    if (const auto failure = files::SaveWhole(path, data)) {
        failed(SaveFailureText(QStringLiteral("Cannot export the set-ups as"), *failure));
        return;
    }
    showStatus(QStringLiteral("Exported %1 set-up(s) to %2.").arg(setups.size()).arg(path));
}

void BookTab::exportSelected()
{
    exportSetups(selectedSetups(), QStringLiteral("Export selected set-ups"));
}

void BookTab::exportBook()
{
    QList<book::Setup> setups;
    // Asks the book itself instead of the table, so neither the search nor the selection limits
    // what is exported.
    if (!change([&] { setups = book_->list(); }))
        return;
    exportSetups(setups, QStringLiteral("Export the book"));
}

void BookTab::importFile()
{
    if (!book_)
        return;
    const QString path = askFileName(
        false, QStringLiteral("Import set-ups"),
        QStringLiteral("Set-ups (*.json *.csv);;JSON files (*.json);;CSV files (*.csv)"),
        QString());
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failed(QStringLiteral("%1 could not be read: %2").arg(path, file.errorString()));
        return;
    }
    const QByteArray data = file.readAll();
    QList<book::Setup> setups;
    // The file is parsed completely before the book is touched, so one that cannot be parsed adds
    // nothing.
    try {
        const bool csv =
            QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
        setups = csv ? book::FromCsv(data) : book::FromJson(data);
    } catch (const book::ExchangeError& error) {
        failed(QStringLiteral("%1: %2").arg(path, QString::fromUtf8(error.what())));
        return;
    }
    book::ImportOutcome outcome;
    if (!change([&] { outcome = book_->importSetups(setups); }))
        return;
    // When every set-up was already in the book there is nothing new to select, and the selection
    // stays as it is.
    if (!outcome.added.isEmpty())
        selectSetup(outcome.added.constFirst());
    showStatus(QStringLiteral("Imported %1 set-up(s) from %2; %3 already in the book.")
                   .arg(outcome.added.size())
                   .arg(path)
                   .arg(outcome.alreadyThere));
}

void BookTab::printSheet()
{
    const QList<book::Setup> setups = selectedSetups();
    if (setups.size() != 1)
        return;
    // The planner lines show the tabs as they stand now, not the extras stored with the selected
    // set-up. They are gathered before the dialog opens.
    SheetLines planner;
    for (PlannerTab* tab : window_.plannerTabs())
        planner.append(tab->sheetLines());
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PaintSetupSheet(printer, setups.constFirst(), planner))
        failed(QStringLiteral("The sheet could not be printed."));
}

void BookTab::saveSheetAsPdf()
{
    const QList<book::Setup> setups = selectedSetups();
    if (setups.size() != 1)
        return;
    SheetLines planner;
    for (PlannerTab* tab : window_.plannerTabs())
        planner.append(tab->sheetLines());
    const QString path = askFileName(true, QStringLiteral("Save sheet as PDF"),
                                     QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    files::SaveFile file(path);
    // If opening fails, the block is skipped and the failure is reported further down, together
    // with write and commit failures.
    if (file.open()) {
        // Lives only inside this block, so the writer is gone before commit() finishes the file.
        QPdfWriter writer(&file.device());
        writer.setTitle(describe(setups.constFirst()));
        writer.setCreator(QStringLiteral("Pitwise"));
        // Never committed when the drawing fails: the old file stays and no temporary one is left.
        if (!PaintSetupSheet(writer, setups.constFirst(), planner) && !file.failure()) {
            failed(QStringLiteral("Cannot save the sheet as '%1': the sheet could not be drawn")
                       .arg(ShownPath(path)));
            return;
        }
    }
    if (!file.failure())
        file.commit();
    // Checked again because commit() can fail too; the success message must come only after this.
    if (file.failure()) {
        failed(SaveFailureText(QStringLiteral("Cannot save the sheet as"), *file.failure()));
        return;
    }
    showStatus(QStringLiteral("Saved the sheet to %1.").arg(path));
}

}  // namespace ui
