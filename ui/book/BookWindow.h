#pragma once
// The set-up book's own window, "Set-up book": a modeless, resizable window in the desktop's own
// style, palette and fonts (none of the main window's design), whose size and place are kept
// between runs. Its tabs come from one table (title, factory): the book itself first, then the
// planner tabs, each a PlannerTab over the main window's link.
//
// The book is opened when the window is first shown (showAndOpen), from the location in the
// settings, Book::defaultLocation() until the user picks another with File > Book location. A
// book that cannot be opened (locked, corrupt, from a newer Pitwise) is told in a message naming
// the file, and the window stays open with no book; nothing is ever written until the user saves.
#include <QMainWindow>

#include <memory>

#include "book/Book.h"

class QLabel;
class QTabWidget;

namespace ui {

class BookTab;
class MainWindowLink;
class PlannerTab;

class BookWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit BookWindow(MainWindowLink& link, QWidget* parent = nullptr);
    ~BookWindow() override;

    MainWindowLink& link() const { return link_; }
    // The open book, or null when none could be opened.
    book::Book* book() const { return book_.get(); }

    // Where the book is kept: the setting, or Book::defaultLocation() when none is set.
    static QString location();
    // Keeps the location in the settings and opens the book there.
    void setLocation(const QString& location);

    // Shows the window in front of the others, opening the book the first time.
    void showAndOpen();

    // The tabs past the book, for what they keep with a set-up and print on its sheet.
    QList<PlannerTab*> plannerTabs() const;

    BookTab* bookTab() const { return bookTab_; }

signals:
    // Another book was opened, or none could be (book is then null).
    void bookChanged(book::Book* book);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTabs();
    void buildMenus();
    void openBook();
    void openBookAt(const QString& where);
    void chooseLocation();
    void keepPlacement() const;

    MainWindowLink& link_;
    std::unique_ptr<book::Book> book_;
    QTabWidget* tabs_ = nullptr;
    BookTab* bookTab_ = nullptr;
    QLabel* locationLabel_ = nullptr;
    bool opened_ = false;
};

}  // namespace ui
