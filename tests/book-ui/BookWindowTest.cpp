// The set-up book's window as a racer uses it, from the main window's F6, against a book in a
// temporary SQLite file: saving the window's set-up, finding it as they type, loading one back
// (the main window's results then read as `pitwise gear` and `pitwise weight` print them),
// comparing, deleting and bringing back, and the exports read back in.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

#include "book/Book.h"
#include "book/Setup.h"
#include "calc/NumberText.h"
#include "cli/CommandLine.h"
#include "tests/support/Controls.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/ErrorBoxWatcher.h"
#include "tests/support/GearTexts.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/UserInput.h"
#include "tests/support/WeightTexts.h"
#include "ui/book/BookTab.h"
#include "ui/book/BookWindow.h"
#include "ui/book/CompareWindow.h"
#include "ui/book/SetupForm.h"
#include "ui/window/Gear.h"

Q_DECLARE_METATYPE(ui::Page)

using book::Setup;
using ui::TfGear;

namespace {

// A set-up of the book's, as a test seeds it.
Setup setupAt(const QString& track, const QString& session, const QString& driver,
              const QString& date, int axle = 60)
{
    Setup setup;
    setup.track = track;
    setup.session = session;
    setup.driver = driver;
    setup.when = QDateTime::fromString(date, Qt::ISODate);
    setup.axleTeeth = axle;
    return setup;
}

// The file name typed into a file dialog's name field, then its accept button clicked.
std::function<void(QFileDialog*)> chooseFile(const QString& path)
{
    return [path](QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        TypeInto(name, path);
        ClickAccept(dialog);
    };
}

// What `pitwise gear` and `pitwise weight` print for those inputs, label by label.
std::map<QString, QString> printedByCommandLine(const std::vector<std::string_view>& args)
{
    std::ostringstream out, err;
    const std::optional<int> status = cli::Run(args, '.', out, err);
    std::map<QString, QString> printed;
    if (status != 0)
        return printed;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        const auto colon = line.find(": ");
        if (colon != std::string::npos)
            printed[QString::fromStdString(line.substr(0, colon))] =
                QString::fromStdString(line.substr(colon + 2));
    }
    return printed;
}

}  // namespace

class BookWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void f6OpensTheWindowAndTheBookOnlyThen();
    void pageMenusOpenTheWindow_data();
    void pageMenusOpenTheWindow();
    void saveCurrentStoresTheWindowAndTheForm();
    void saveCurrentRefusesABadField();
    void searchFiltersAsYouType_data();
    void searchFiltersAsYouType();
    void enterLoadsIntoTheMainWindow();
    void outOfRangeLoadIsRefused();
    void compareHighlightsWhatDiffers();
    void deleteAndUndo();
    void exportAndImportRoundTrip_data();
    void exportAndImportRoundTrip();
    void sheetSavedAsPdf();
    void failedExportKeepsTheOldFile_data();
    void failedExportKeepsTheOldFile();
    void unreadableBookIsToldByName();
    void sizeIsRemembered();
    void locationFromTheFileMenu();
    void tabGoesFromSearchToTableToButtons();
    void passwordInALocationIsNotKept();

private:
    ui::BookWindow* pressF6();
    void seed(const QList<Setup>& setups);
    QTableView* table() const;
    ui::BookTab* tab() const;
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {});
    void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = {});

    QTemporaryDir settings_;
    std::unique_ptr<QTemporaryDir> folder_;
    QString bookPath_;
    std::unique_ptr<TfGear> window_;
    ui::BookWindow* bookWindow_ = nullptr;
};

void BookWindowTest::initTestCase()
{
    // The settings and the default book of this run stay in its own folders.
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_.path());
}

void BookWindowTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    bookPath_ = folder_->filePath(QStringLiteral("season.pitwisebook"));
    QSettings settings(QSettings::UserScope, QStringLiteral("Pitwise"), QStringLiteral("Pitwise"));
    settings.clear();
    settings.setValue(QStringLiteral("SetupBook/location"), bookPath_);
    settings.sync();
    window_ = std::make_unique<TfGear>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    bookWindow_ = nullptr;
}

void BookWindowTest::cleanup()
{
    window_.reset();
    folder_.reset();
}

void BookWindowTest::press(QWidget* target, int key, Qt::KeyboardModifiers modifiers)
{
    // Keys go to the active window; a dialog that has just closed may have left none active.
    if (!target->isActiveWindow()) {
        target->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(target->window()));
    }
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

ui::BookWindow* BookWindowTest::pressF6()
{
    window_->activateWindow();
    QWidget* focused = QApplication::focusWidget();
    press(focused && focused->window() == window_.get() ? focused : window_.get(), Qt::Key_F6);
    bookWindow_ = window_->bookWindow();
    if (bookWindow_)
        (void)QTest::qWaitForWindowExposed(bookWindow_);
    return bookWindow_;
}

void BookWindowTest::seed(const QList<Setup>& setups)
{
    std::unique_ptr<book::Book> book = book::Book::open(bookPath_);
    for (const Setup& setup : setups)
        book->add(setup);
}

QTableView* BookWindowTest::table() const
{
    return bookWindow_->findChild<QTableView*>(QStringLiteral("bookTable"));
}

ui::BookTab* BookWindowTest::tab() const { return bookWindow_->bookTab(); }

void BookWindowTest::clickRow(int row, Qt::KeyboardModifiers modifiers)
{
    // A dialog that has just closed may have left another window active.
    bookWindow_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(bookWindow_));
    QTableView* view = table();
    const QModelIndex index = view->model()->index(row, 1);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                      view->visualRect(index).center());
}

void BookWindowTest::f6OpensTheWindowAndTheBookOnlyThen()
{
    // Start-up leaves the book alone: no window, no file.
    QVERIFY(window_->bookWindow() == nullptr);
    QVERIFY(!QFile::exists(bookPath_));

    ui::BookWindow* opened = pressF6();
    QVERIFY(opened != nullptr);
    QVERIFY(opened->isVisible());
    QCOMPARE(opened->windowTitle(), QStringLiteral("Set-up book"));
    QVERIFY(opened->book() != nullptr);
    QCOMPARE(opened->book()->location(), bookPath_);
    // Opening an empty book writes nothing either.
    QVERIFY(!QFile::exists(bookPath_));
    // Not the design's: the desktop's own palette and font.
    QCOMPARE(opened->palette(), QApplication::palette());
    QCOMPARE(opened->font(), QApplication::font());
    // A second F6 brings the same window back.
    opened->hide();
    window_->activateWindow();
    QCOMPARE(pressF6(), opened);
    QVERIFY(opened->isVisible());
}

void BookWindowTest::pageMenusOpenTheWindow_data()
{
    QTest::addColumn<ui::Page>("page");
    QTest::newRow("gear page") << ui::Page::Gear;
    QTest::newRow("weight page") << ui::Page::Weight;
}

void BookWindowTest::pageMenusOpenTheWindow()
{
    QFETCH(ui::Page, page);
    QWidget* shown = window_->notebookPage(page);
    if (page == ui::Page::Weight)
        QTest::mouseClick(find::SpeedButton4(window_), Qt::LeftButton);
    QTRY_VERIFY(shown->isVisible());

    bool entryThere = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        poll.stop();
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("Set-up book (F6)")) {
                entryThere = true;
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        }
        menu->close();
    });
    poll.start();
    // A right click on the page's background, where no control takes it.
    const QPoint where(4, shown->height() - 4);
    QContextMenuEvent event(QContextMenuEvent::Mouse, where, shown->mapToGlobal(where));
    QApplication::sendEvent(shown, &event);
    QTRY_VERIFY(entryThere);
    QTRY_VERIFY(window_->bookWindow() != nullptr && window_->bookWindow()->isVisible());
}

void BookWindowTest::saveCurrentStoresTheWindowAndTheForm()
{
    // The window's engine gear one up, as the user steps it.
    find::seEG(window_)->setFocus();
    press(find::seEG(window_)->editor(), Qt::Key_Up);
    QCOMPARE(find::seEG(window_)->value(), 16);

    QVERIFY(pressF6());
    press(table(), Qt::Key_S, Qt::ControlModifier);
    ui::SetupForm* form = nullptr;
    QTRY_VERIFY((form = bookWindow_->findChild<ui::SetupForm*>()) != nullptr);
    QTRY_VERIFY(form->isVisible());
    const auto type = [form](const char* field, const QString& text) {
        QWidget* editor = form->findChild<QWidget*>(QLatin1String(field));
        QVERIFY2(editor != nullptr, field);
        editor->setFocus();
        // Character by character, a non-Latin letter as a keyboard layout types it.
        userinput::typeText(editor, text);
    };
    type("track", QStringLiteral("Glen Hollow"));
    type("session", QStringLiteral("Heat 1; \"wet\""));
    type("driver", QStringLiteral("Ana Łukasiewicz"));
    type("pressure_lf", QStringLiteral("11.5"));
    type("notes", QStringLiteral("Pushing at turn 3"));
    QTest::mouseClick(form->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save),
                      Qt::LeftButton);

    QTRY_COMPARE(table()->model()->rowCount(), 1);
    QCOMPARE(table()->model()->index(0, 1).data().toString(), QStringLiteral("Glen Hollow"));
    QCOMPARE(table()->model()->index(0, 5).data().toString(), QStringLiteral("16/60"));
    // 60 / 16 = 3.75.
    QCOMPARE(table()->model()->index(0, 7).data().toString(), QStringLiteral("3.750"));

    // In the file, as typed.
    const QList<Setup> stored = book::Book::open(bookPath_)->list();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored[0].engineTeeth, 16);
    QCOMPARE(stored[0].axleTeeth, 60);
    QCOMPARE(stored[0].session, QStringLiteral("Heat 1; \"wet\""));
    QCOMPARE(stored[0].driver, QStringLiteral("Ana Łukasiewicz"));
    QCOMPARE(stored[0].pressureLeftFront, std::optional<double>(11.5));
    QCOMPARE(stored[0].notes, QStringLiteral("Pushing at turn 3"));
    QVERIFY(stored[0].when.isValid());
}

void BookWindowTest::saveCurrentRefusesABadField()
{
    QVERIFY(pressF6());
    QTest::mouseClick(bookWindow_->findChild<QToolButton*>(QStringLiteral("saveCurrentButton")),
                      Qt::LeftButton);
    ui::SetupForm* form = nullptr;
    QTRY_VERIFY((form = bookWindow_->findChild<ui::SetupForm*>()) != nullptr);
    auto* pressure = form->findChild<QLineEdit*>(QStringLiteral("pressure_rr"));
    pressure->setFocus();
    QTest::keyClicks(pressure, QStringLiteral("500"));
    QTest::mouseClick(form->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save),
                      Qt::LeftButton);
    // The form stays with the problem named; nothing is stored, no file is made.
    QVERIFY(form->isVisible());
    auto* problems = form->findChild<QLabel*>(QStringLiteral("formProblems"));
    QVERIFY(problems->text().contains(QStringLiteral("pressure_rr")));
    QCOMPARE(table()->model()->rowCount(), 0);
    QVERIFY(!QFile::exists(bookPath_));
    form->reject();
}

void BookWindowTest::searchFiltersAsYouType_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("sessions");
    QTest::newRow("nothing typed")
        << QString() << QStringList{"Final", "Heat 2", "Heat 1", "Practice"};
    QTest::newRow("glen: track, either case") << "glen" << QStringList{"Heat 2", "Heat 1"};
    QTest::newRow("heat: session") << "heat" << QStringList{"Heat 2", "Heat 1"};
    QTest::newRow("ana: driver") << "Ana" << QStringList{"Final", "Heat 1"};
    QTest::newRow("chatter: notes") << "chatter" << QStringList{"Practice"};
    QTest::newRow("no such text") << "Monza" << QStringList{};
}

void BookWindowTest::searchFiltersAsYouType()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, sessions);
    Setup practice = setupAt("Ridgeway", "Practice", "Ben", "2025-05-01T09:00:00Z");
    practice.notes = QStringLiteral("Rear chatter in the hairpin");
    seed({setupAt("Glen Hollow", "Heat 1", "Ana", "2026-06-14T10:00:00Z"),
          setupAt("Glen Hollow", "Heat 2", "Ben", "2026-06-14T11:00:00Z"), practice,
          setupAt("Ridgeway", "Final", "Ana", "2026-07-01T15:00:00Z")});
    QVERIFY(pressF6());
    auto* search = bookWindow_->findChild<QLineEdit*>(QStringLiteral("bookSearch"));
    // Ctrl+F takes the focus there, as the menu says.
    press(table(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(search->hasFocus());
    QTest::keyClicks(search, typed);

    QStringList shown;
    for (int row = 0; row < table()->model()->rowCount(); ++row)
        shown.append(table()->model()->index(row, 2).data().toString());
    // Newest first.
    QCOMPARE(shown, sessions);
}

void BookWindowTest::enterLoadsIntoTheMainWindow()
{
    Setup wet = setupAt("Glen Hollow", "Heat 1", "Ana", "2026-06-14T10:00:00Z", 62);
    wet.engineTeeth = 12;
    wet.rpm = 14000;
    wet.tireSixteenths = 529;     // 33 1/16
    wet.newTireSixteenths = 544;  // 34
    wet.leftFront = 70;
    wet.rightFront = 65;
    wet.leftRear = 95;
    wet.rightRear = 100;
    seed({wet});
    QVERIFY(pressF6());
    clickRow(0);
    press(table(), Qt::Key_Return);

    // By hand: ratio 62 / 12 = 5.1667; speed 14000 * 33.0625 / 5.1667 / 1056 = 84.838 mph; new
    // ratio 5.1667 * 34 / 33.0625 = 5.3132.
    QCOMPARE(ShownGear(window_), (GearTexts{"5.167", "84.838", "33.063", "34.000", "5.313"}));
    QCOMPARE(find::eTC(window_)->text(), QStringLiteral("33 1/16"));
    QCOMPARE(find::eNTC(window_)->text(), QStringLiteral("34  "));
    // Total 330; front 135 / 330 = 40.9 %, rear 195 / 330 = 59.1 %, cross (95 + 65) / 330 =
    // 48.5 %, left (70 + 95) / 330 = 50 %.
    QCOMPARE(ShownWeights(window_), (WeightTexts{"330", "41", "59", "48", "50"}));

    // And as the command line prints them for the same inputs.
    const auto gear = printedByCommandLine({"gear", "12", "62", "14000", "33.0625", "34"});
    QCOMPARE(gear.at(QStringLiteral("Ratio")), find::eRatio(window_)->text());
    QCOMPARE(gear.at(QStringLiteral("Speed in mph")), find::eSpeed(window_)->text());
    QCOMPARE(gear.at(QStringLiteral("New Ratio")), find::eNewRatio(window_)->text());
    const auto weight = printedByCommandLine({"weight", "70", "65", "95", "100"});
    QCOMPARE(weight.at(QStringLiteral("Total Weight")), find::eTotal(window_)->text());
    QCOMPARE(weight.at(QStringLiteral("Cross %")), find::eCross(window_)->text());
}

void BookWindowTest::outOfRangeLoadIsRefused()
{
    seed({setupAt("Glen Hollow", "Heat 1", "Ana", "2026-06-14T10:00:00Z", 62)});
    {
        // Another program has written an engine gear past the window's limits.
        QSqlDatabase file =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tamper"));
        file.setDatabaseName(bookPath_);
        QVERIFY(file.open());
        QSqlQuery query(file);
        QVERIFY(query.exec(QStringLiteral("UPDATE setups SET engine = 25")));
        file.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tamper"));

    const GearTexts before = ShownGear(window_);
    QVERIFY(pressF6());
    clickRow(0);
    ErrorBoxWatcher boxes;
    press(table(), Qt::Key_Return);
    QTRY_COMPARE(boxes.seen().size(), std::size_t(1));
    QCOMPARE(boxes.seen()[0].text,
             QStringLiteral("Glen Hollow, Heat 1 cannot be loaded: Engine Gear must be from 9 to "
                            "19, not 25."));
    // Nothing of it reached the window, not even the axle gear that was within its limits.
    QCOMPARE(find::seEG(window_)->value(), 15);
    QCOMPARE(find::seAG(window_)->value(), 60);
    QCOMPARE(ShownGear(window_), before);
}

void BookWindowTest::compareHighlightsWhatDiffers()
{
    seed({setupAt("Glen Hollow", "Heat 1", "Ana", "2026-06-14T10:00:00Z", 60),
          setupAt("Glen Hollow", "Heat 2", "Ana", "2026-06-14T11:00:00Z", 61)});
    QVERIFY(pressF6());
    clickRow(0);
    clickRow(1, Qt::ControlModifier);
    press(table(), Qt::Key_M, Qt::ControlModifier);
    ui::CompareWindow* compare = nullptr;
    QTRY_VERIFY((compare = bookWindow_->findChild<ui::CompareWindow*>()) != nullptr);
    QVERIFY(compare->isVisible());
    const QStringList differing = compare->differingKeys();
    // The axle gear, the session and date, and what follows from the axle: 60 / 15 = 4.000 and
    // 61 / 15 = 4.067, so the speed at 5500 RPM and the new ratio too. Not the weights.
    for (const char* key : {"axle", "session", "date", "ratio", "speed", "new_ratio"})
        QVERIFY2(differing.contains(QLatin1String(key)), key);
    for (const char* key : {"engine", "rpm", "tire", "lf", "track", "driver", "total", "cross"})
        QVERIFY2(!differing.contains(QLatin1String(key)), key);
    auto* cells = compare->findChild<QTableWidget*>(QStringLiteral("compareTable"));
    int ratioRow = -1;
    for (int row = 0; row < cells->rowCount(); ++row) {
        if (cells->verticalHeaderItem(row)->data(Qt::UserRole).toString() == "ratio")
            ratioRow = row;
    }
    QVERIFY(ratioRow >= 0);
    QCOMPARE(cells->verticalHeaderItem(ratioRow)->text(), QStringLiteral("Ratio (differs)"));
    // Newest first: Heat 2's 61 teeth on the left.
    QCOMPARE(cells->item(ratioRow, 0)->text(), QStringLiteral("4.067"));
    QCOMPARE(cells->item(ratioRow, 1)->text(), QStringLiteral("4.000"));
    QVERIFY(cells->item(ratioRow, 0)->font().bold());
    compare->close();
}

void BookWindowTest::deleteAndUndo()
{
    seed({setupAt("Glen Hollow", "Heat 1", "Ana", "2026-06-14T10:00:00Z"),
          setupAt("Ridgeway", "Final", "Ben", "2026-07-01T15:00:00Z")});
    QVERIFY(pressF6());
    const QList<Setup> before = book::Book::open(bookPath_)->list();
    clickRow(1);
    press(table(), Qt::Key_Delete);
    QTRY_COMPARE(table()->model()->rowCount(), 1);
    QCOMPARE(book::Book::open(bookPath_)->list(), QList<Setup>{before[0]});

    press(table(), Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(table()->model()->rowCount(), 2);
    // Back whole, under its own id.
    QCOMPARE(book::Book::open(bookPath_)->list(), before);
    // Nothing more to undo.
    QVERIFY(!bookWindow_->findChild<QAction*>(QStringLiteral("undoDelete"))->isEnabled());
}

void BookWindowTest::exportAndImportRoundTrip_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("book.json") << "book.json";
    QTest::newRow("book.csv") << "book.csv";
}

void BookWindowTest::exportAndImportRoundTrip()
{
    QFETCH(QString, fileName);
    Setup rich = setupAt("Glen Hollow", "Heat 1", "Ana", "2026-06-14T10:00:00Z", 62);
    rich.notes = QStringLiteral("Quotes \"here\", semicolons; and 日本語");
    rich.pressureRightRear = 12.25;
    rich.extra.insert(QStringLiteral("ballast_lb"), QStringLiteral("4.5"));
    seed({rich, setupAt("Ridgeway", "Final", "Ben", "2026-07-01T15:00:00Z")});
    QVERIFY(pressF6());
    const QList<Setup> before = book::Book::open(bookPath_)->list();
    const QString path = folder_->filePath(fileName);
    {
        DialogAnswer<QFileDialog> answer(chooseFile(path));
        press(table(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(answer.answered());
    }
    QVERIFY(QFile::exists(path));

    // Everything deleted, then read back in from the file.
    clickRow(0);
    clickRow(1, Qt::ShiftModifier);
    press(table(), Qt::Key_Delete);
    QTRY_COMPARE(table()->model()->rowCount(), 0);
    {
        DialogAnswer<QFileDialog> answer(chooseFile(path));
        press(table(), Qt::Key_I, Qt::ControlModifier);
        QVERIFY(answer.answered());
    }
    QTRY_COMPARE(table()->model()->rowCount(), 2);
    const QList<Setup> after = book::Book::open(bookPath_)->list();
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QVERIFY2(book::SameContent(after[i], before[i]), qPrintable(before[i].track));

    // A second import finds both there already and adds nothing.
    {
        DialogAnswer<QFileDialog> answer(chooseFile(path));
        press(table(), Qt::Key_I, Qt::ControlModifier);
        QVERIFY(answer.answered());
    }
    QCOMPARE(table()->model()->rowCount(), 2);
    QVERIFY(bookWindow_->findChild<QLabel*>(QStringLiteral("bookStatus"))
                ->text()
                .contains(QStringLiteral("2 already in the book")));
}

void BookWindowTest::sheetSavedAsPdf()
{
    seed({setupAt("Glen Hollow", "Heat 1", "Ana", "2026-06-14T10:00:00Z")});
    QVERIFY(pressF6());
    clickRow(0);
    const QString path = folder_->filePath(QStringLiteral("sheet.pdf"));
    DialogAnswer<QFileDialog> answer(chooseFile(path));
    bookWindow_->findChild<QAction*>(QStringLiteral("saveSheetPdf"))->trigger();
    QVERIFY(answer.answered());
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
}

void BookWindowTest::failedExportKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<QString>("reason");
    // The new copy needs more room than the little disk has left.
    QTest::newRow("full disk") << false << "cannot be written whole";
    // The rename would put a file in the FIFO's place.
    QTest::newRow("FIFO") << true << "is a FIFO (a named pipe), not a file";
}

void BookWindowTest::failedExportKeepsTheOldFile()
{
    QFETCH(bool, fifo);
    QFETCH(QString, reason);
    QList<Setup> setups;
    for (int i = 0; i < 40; ++i) {
        Setup setup =
            setupAt("Glen Hollow", QStringLiteral("Heat %1").arg(i), "Ana", "2026-06-14T10:00:00Z");
        setup.notes = QString(400, QLatin1Char('n'));
        setups.append(setup);
    }
    seed(setups);
    QVERIFY(pressF6());
    SmallDisk disk(8 * 1024);
    const QString path = disk.path(QStringLiteral("book.json"));
    const QByteArray old(2048, 'o');
    if (fifo) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    ErrorBoxWatcher boxes;
    {
        DialogAnswer<QFileDialog> answer(chooseFile(path));
        press(table(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(answer.answered());
    }
    QTRY_COMPARE(boxes.seen().size(), std::size_t(1));
    const QString told = boxes.seen().front().text;
    QVERIFY2(told.startsWith(QStringLiteral("Cannot export the set-ups as '%1': ").arg(path)),
             qPrintable(told));
    QVERIFY2(told.contains(reason), qPrintable(told));
    // What was there stays, and nothing else is left beside it.
    QCOMPARE(disk.names(), QStringList{QStringLiteral("book.json")});
    if (fifo) {
        QVERIFY(QFileInfo(path).isFile() == false);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }
}

void BookWindowTest::unreadableBookIsToldByName()
{
    {
        QFile notABook(bookPath_);
        QVERIFY(notABook.open(QIODevice::WriteOnly));
        notABook.write("these are lap times, not a set-up book\n");
    }
    const QByteArray kept = [&] {
        QFile file(bookPath_);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    ErrorBoxWatcher boxes;
    QVERIFY(pressF6());
    QTRY_COMPARE(boxes.seen().size(), std::size_t(1));
    QVERIFY2(boxes.seen()[0].text.contains(bookPath_), qPrintable(boxes.seen()[0].text));
    QVERIFY(bookWindow_->book() == nullptr);
    QVERIFY(!bookWindow_->findChild<QAction*>(QStringLiteral("saveCurrent"))->isEnabled());
    // Left exactly as it was.
    QFile file(bookPath_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kept);
}

void BookWindowTest::sizeIsRemembered()
{
    QVERIFY(pressF6());
    bookWindow_->resize(700, 450);
    QTRY_COMPARE(bookWindow_->size(), QSize(700, 450));
    bookWindow_->close();
    window_ = std::make_unique<TfGear>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QVERIFY(pressF6());
    QCOMPARE(bookWindow_->size(), QSize(700, 450));
}

namespace {

// Types location into the Book location dialog, over what it offered, and presses OK.
std::function<void(QInputDialog*)> typeLocation(const QString& location, QString& offered)
{
    return [location, &offered](QInputDialog* dialog) {
        auto* field = dialog->findChild<QLineEdit*>();
        QVERIFY(field != nullptr);
        offered = field->text();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, location);
        QTest::keyClick(field, Qt::Key_Return);
    };
}

QString keptLocation()
{
    return QSettings(QSettings::UserScope, QStringLiteral("Pitwise"), QStringLiteral("Pitwise"))
        .value(QStringLiteral("SetupBook/location"))
        .toString();
}

}  // namespace

void BookWindowTest::locationFromTheFileMenu()
{
    const QString other = folder_->filePath(QStringLiteral("team.pitwisebook"));
    {
        std::unique_ptr<book::Book> team = book::Book::open(other);
        team->add(setupAt("Ridgeway", "Final", "Ben", "2026-07-01T15:00:00Z"));
    }
    QVERIFY(pressF6());
    QCOMPARE(table()->model()->rowCount(), 0);
    QString offered;
    DialogAnswer<QInputDialog> answer(typeLocation(other, offered));
    bookWindow_->findChild<QAction*>(QStringLiteral("bookLocationAction"))->trigger();
    QVERIFY(answer.answered());
    QCOMPARE(offered, bookPath_);
    QCOMPARE(bookWindow_->book()->location(), other);
    QCOMPARE(table()->model()->rowCount(), 1);
    QCOMPARE(table()->model()->index(0, 1).data().toString(), QStringLiteral("Ridgeway"));
    QCOMPARE(keptLocation(), other);
}

void BookWindowTest::passwordInALocationIsNotKept()
{
    QVERIFY(pressF6());
    ErrorBoxWatcher boxes;
    QString offered;
    DialogAnswer<QInputDialog> answer(
        typeLocation(QStringLiteral("postgresql://team:secret@localhost/karting"), offered));
    bookWindow_->findChild<QAction*>(QStringLiteral("bookLocationAction"))->trigger();
    QVERIFY(answer.answered());
    QTRY_COMPARE(boxes.seen().size(), std::size_t(1));
    QVERIFY(bookWindow_->book() == nullptr);
    // Neither the settings nor the window hold the password in the clear.
    QCOMPARE(keptLocation(), bookPath_);
    QVERIFY(!bookWindow_->findChild<QLabel*>(QStringLiteral("bookLocation"))
                 ->text()
                 .contains(QStringLiteral("secret")));
}

void BookWindowTest::tabGoesFromSearchToTableToButtons()
{
    seed({setupAt("Glen Hollow", "Heat 1", "Ana", "2026-06-14T10:00:00Z")});
    QVERIFY(pressF6());
    auto* search = bookWindow_->findChild<QLineEdit*>(QStringLiteral("bookSearch"));
    press(table(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(search->hasFocus());
    press(search, Qt::Key_Tab);
    QTRY_VERIFY(table()->hasFocus());
    press(table(), Qt::Key_Tab);
    QWidget* save = bookWindow_->findChild<QToolButton*>(QStringLiteral("saveCurrentButton"));
    QTRY_VERIFY(save->hasFocus());
    // Every button of the tab is named for a screen reader by what it does.
    for (QToolButton* button : bookWindow_->findChildren<QToolButton*>()) {
        if (button->objectName().endsWith(QLatin1String("Button")))
            QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
    }
}

QTEST_MAIN(BookWindowTest)
#include "BookWindowTest.moc"
