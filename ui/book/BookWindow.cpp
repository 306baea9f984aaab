/*
 * Hosts the set-up book's tabs and menus, owns the one open book, and remembers where the book and
 * the window are. The tabs are built first, then the menus that borrow the book tab's actions;
 * opening the book waits for showAndOpen. That first opening and a newly picked location both end
 * in openBookAt, which closes the old book, tries the new one and tells listeners through
 * bookChanged. The location and the window's geometry live in the program's settings.
 */
#include "ui/book/BookWindow.h"

#include <QCloseEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QUrl>

#include "ui/book/BalanceTab.h"
#include "ui/book/BookTab.h"
#include "ui/book/GearSolverTab.h"
#include "ui/book/MainWindowLink.h"
#include "ui/book/PlannerTab.h"
#include "ui/book/RolloutChainTab.h"
#include "ui/book/UnitChoice.h"
#include "ui/book/UnitSwitch.h"
#include "ui/design/WindowPlacement.h"

namespace ui {
namespace {

const QString kLocationKey = QStringLiteral("SetupBook/location");
const QString kGeometryKey = QStringLiteral("SetupBook/geometry");
const QString kTitle = QStringLiteral("Set-up book");

QSettings programSettings()
{
    // QSettings cannot be copied; returning it works because C++17 builds the returned temporary
    // straight in the caller's place.
    return QSettings(QSettings::UserScope, QStringLiteral("Pitwise"), QStringLiteral("Pitwise"));
}

struct TabRow {
    const char* title;
    // A plain function pointer, so a lambda in the table must capture nothing.
    QWidget* (*make)(BookWindow& window, QWidget* parent);
};

// A planner tab is built over the main window's link alone.
template <typename Tab> QWidget* makePlannerTab(BookWindow& window, QWidget* parent)
{
    return new Tab(window.link(), parent);
}

// In the order the tabs are shown; a new tab is one row.
const TabRow kTabs[] = {
    {"Book",
     [](BookWindow& window, QWidget* parent) -> QWidget* { return new BookTab(window, parent); }},
    {"Gear solver", &makePlannerTab<GearSolverTab>},
    {"Balance", &makePlannerTab<BalanceTab>},
    {"Rollout and chain", &makePlannerTab<RolloutChainTab>},
};

}  // namespace

// The tabs receive this window while it is still being built: link() already works, but book() is
// null, so a tab's constructor cannot count on a book.
BookWindow::BookWindow(MainWindowLink& link, QWidget* parent) : QMainWindow(parent), link_(link)
{
    setObjectName(QStringLiteral("BookWindow"));
    setWindowTitle(kTitle);
    setAccessibleName(kTitle);
    buildTabs();
    // Has to follow buildTabs, which sets the bookTab_ whose actions go into the menus.
    buildMenus();
    locationLabel_ = new QLabel(this);
    locationLabel_->setObjectName(QStringLiteral("bookLocation"));
    locationLabel_->setAccessibleName(QStringLiteral("Book location"));
    locationLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addPermanentWidget(locationLabel_);
    resize(960, 600);
}

BookWindow::~BookWindow()
{
    // A window closed earlier kept its placement in closeEvent; this catches one destroyed while
    // still on screen.
    if (isVisible())
        keepPlacement();
}

QString BookWindow::location()
{
    const QString kept = programSettings().value(kLocationKey).toString();
    return kept.isEmpty() ? book::Book::defaultLocation() : kept;
}

void BookWindow::setLocation(const QString& location)
{
    // A password typed into a URL is never kept in the settings' plain text: the book refuses
    // such a location and says so, and the one kept before stays.
    const QUrl url(location);
    if (url.scheme().startsWith(QLatin1String("postgres")) && !url.password().isEmpty()) {
        openBookAt(location);
        return;
    }
    // Kept before the opening is tried, so a location that fails to open is still the one tried on
    // the next run.
    programSettings().setValue(kLocationKey, location);
    openBookAt(location);
}

void BookWindow::buildTabs()
{
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("bookTabs"));
    tabs_->setAccessibleName(QStringLiteral("Set-up book tabs"));
    tabs_->setDocumentMode(true);
    for (const TabRow& row : kTabs) {
        QWidget* tab = row.make(*this, tabs_);
        tabs_->addTab(tab, QString::fromUtf8(row.title));
        // Found by its type, not its row, so the book may stand anywhere in kTabs.
        if (auto* book = qobject_cast<BookTab*>(tab))
            bookTab_ = book;
    }
    // The planner tabs' units, switched for all of them at once.
    tabs_->setCornerWidget(new UnitSwitch(UnitChoice::sharedBy(link_), tabs_));
    setCentralWidget(tabs_);
}

void BookWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* chooseLocation = file->addAction(QStringLiteral("Book &location..."));
    chooseLocation->setObjectName(QStringLiteral("bookLocationAction"));
    connect(chooseLocation, &QAction::triggered, this, &BookWindow::chooseLocation);
    file->addSeparator();
    if (bookTab_) {
        file->addActions(bookTab_->fileActions());
        file->addSeparator();
    }
    QAction* closeWindow = file->addAction(QStringLiteral("&Close"));
    closeWindow->setShortcut(QKeySequence::Close);
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);

    if (bookTab_) {
        QMenu* setups = menuBar()->addMenu(QStringLiteral("&Set-up"));
        setups->addActions(bookTab_->setupActions());
    }
}

QList<PlannerTab*> BookWindow::plannerTabs() const
{
    QList<PlannerTab*> planners;
    for (int i = 0; i < tabs_->count(); ++i) {
        // The book tab is no PlannerTab, so the cast gives null and skips it; the others keep
        // their tab order.
        if (auto* planner = qobject_cast<PlannerTab*>(tabs_->widget(i)))
            planners.append(planner);
    }
    return planners;
}

void BookWindow::showAndOpen()
{
    // Only the first showing restores the geometry; later ones leave the window where the user put
    // it.
    if (!opened_) {
        const QByteArray geometry = programSettings().value(kGeometryKey).toByteArray();
        if (!geometry.isEmpty())
            restoreGeometry(geometry);
    }
    BringToFront(this);
    if (!opened_) {
        // Set before opening, because a failure shows a message box that runs its own event loop,
        // and a second call from there must not open the book again. A failed opening is therefore
        // not retried by showing the window.
        opened_ = true;
        openBook();
    }
}

void BookWindow::openBook() { openBookAt(location()); }

void BookWindow::openBookAt(const QString& where)
{
    // The tab lets go of the book before it closes.
    emit bookChanged(nullptr);
    // The old book is closed before the next is opened, even when the same location is picked
    // again.
    book_.reset();
    const QUrl url(where);
    const QString shown = url.scheme().startsWith(QLatin1String("postgres"))
                              ? url.toDisplayString(QUrl::RemovePassword)
                              : where;
    locationLabel_->setText(shown);
    try {
        book_ = book::Book::open(where);
    } catch (const book::BookError& error) {
        // book_ is still null here and listeners were told so above, so no second signal is sent.
        locationLabel_->setText(QStringLiteral("No book open: %1").arg(shown));
        QMessageBox::warning(this, kTitle, error.message());
        return;
    }
    emit bookChanged(book_.get());
}

void BookWindow::chooseLocation()
{
    bool accepted = false;
    const QString chosen = QInputDialog::getText(
        this, QStringLiteral("Book location"),
        QStringLiteral("An SQLite file, or a postgresql:// URL for a team's book:"),
        QLineEdit::Normal, location(), &accepted);
    // Cancel and a blank text both leave the open book as it is.
    if (accepted && !chosen.trimmed().isEmpty())
        setLocation(chosen.trimmed());
}

void BookWindow::keepPlacement() const { programSettings().setValue(kGeometryKey, saveGeometry()); }

void BookWindow::closeEvent(QCloseEvent* event)
{
    keepPlacement();
    QMainWindow::closeEvent(event);
}

}  // namespace ui
