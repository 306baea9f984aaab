// The chart out of the window, as a user takes it: a right click on the grid opens the chart
// page's menu, Ctrl+S and Ctrl+P are pressed as keys, and the dialogs that come up are answered as
// a user answers them (a file name typed into Qt's save dialog, the print dialog set to print into
// a file, the preview looked at and closed). What comes out is read back as another program reads
// it: the clipboard's tab-separated text and the CSV file record by record, the PDF files with
// poppler's pdftotext.
//
// The copied and saved chart must be the grid's own texts cell for cell; its marked cell the one
// the Chart button selects for the gear page's inputs, wherever the current cell has moved since;
// its speeds those of the gear page, worked out by hand: 5500 RPM x 15/60 on 33 inches is 45375
// inches a minute, 42.96875 mph, shown 42.969, and 69.1515 km/h at 1.609344 km to the mile, a tie
// that rounds up to 69.152; on 33 1/16 inches 45460.9375 inches a minute, 43.0501302... mph
// (43.050) and 69.28246875 km/h (69.282), no tie; on 34 inches 46750, 44.2708333... mph (44.271)
// and 71.247 km/h exactly.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

#include "calc/NumberText.h"
#include "cli/CommandLine.h"
#include "tests/support/Controls.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/ErrorBoxWatcher.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowFixture.h"
#include "tests/ui/PdfReadBack.h"
#include "ui/core/ApplicationTitle.h"
#include "ui/pages/ChartPage.h"
#include "ui/widgets/StringGrid.h"
#include "ui/window/Gear.h"

using pdfreadback::kTableNames;
using ui::TfGear;

namespace {

// Both counts include the heading row 0 and the heading column 0, so the ratios stand in columns 1
// to 11 and rows 1 to 48. The last cell, column 11 and row 48, is 100 axle teeth on 19 engine
// teeth.
constexpr int kRows = calc::GearChart::kRows;
constexpr int kColumns = calc::GearChart::kColumns;

// What the save dialog proposed, and the name the user typed there, or Esc.
struct SaveAnswer {
    QString title;
    // Read before the test types its own path over it, so it is what the dialog offered.
    QString proposedName;
    QString folder;  // where the dialog opened
};

// Builds the callback that a DialogAnswer runs on the save dialog. The path is copied into it, but
// seen is held by reference, so a test declares its SaveAnswer before the DialogAnswer. An empty
// path stands for a user who presses Esc. A QVERIFY that fails in here returns from the callback
// alone: the test is marked as failed, yet its body runs on.
std::function<void(QFileDialog*)> saveAs(const QString& path, SaveAnswer& seen)
{
    return [path, &seen](QFileDialog* dialog) {
        seen.title = dialog->windowTitle();
        seen.folder = dialog->directory().absolutePath();
        // The object name of the name field in Qt's own file dialog. A native dialog of the
        // platform has no such child, and the null check then ends the callback.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        seen.proposedName = name->text();
        if (path.isEmpty()) {
            QTest::keyClick(name, Qt::Key_Escape);
            return;
        }
        TypeInto(name, path);
        QAbstractButton* save = AcceptButton(dialog);
        QVERIFY(save != nullptr);
        // Qt marks the access key in a button's text with an ampersand, so "&Save" compares as
        // "Save". text() returns a copy; the button keeps its own text.
        QCOMPARE(save->text().remove(QLatin1Char('&')), QStringLiteral("Save"));
        ClickAccept(dialog);
    };
}

// The records of CSV text (RFC 4180: quoted fields with doubled quotes, CR LF line ends).
std::vector<QStringList> csvRecords(const QString& text, bool* crlfOnly)
{
    // One pass over the characters: a field grows until a comma ends it, a record until CR LF ends
    // it. An empty line becomes a record with one empty field, which is the separator readExported
    // looks for.
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    // Between quotes a comma or a line end is plain text, and a line end there does not touch
    // crlfOnly.
    bool quoted = false;
    *crlfOnly = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Asked before the closing quote, because both begin with the same character. In
            // "a""b" the first quote of the pair is added, the second is skipped, and the field
            // reads a"b.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size()
                   && text[i + 1] == QLatin1Char('\n')) {
            // The last field of a record has no comma after it, so it is added here: "a," and CR
            // LF give a and an empty field. The extra step past the LF keeps it out of the next
            // record.
            record << field;
            records.push_back(record);
            record.clear();
            field.clear();
            ++i;
        } else {
            // A CR or LF that is not part of a pair does not end the record. It stays in the field
            // and clears the flag, so a file with bare LF line ends fails the test's check of
            // crlfOnly.
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                *crlfOnly = false;
            field += c;
        }
    }
    // Keeps a last record that has no line end. After text that ends in CR LF both are empty, and
    // no extra record appears.
    if (!field.isEmpty() || !record.isEmpty()) {
        record << field;
        records.push_back(record);
    }
    return records;
}

std::vector<QStringList> tabRecords(const QString& text)
{
    // The clipboard's form has no quoting to undo: lines split at LF, fields at tabs, with the
    // blanks in each field kept.
    std::vector<QStringList> records;
    QStringList lines = text.split(QLatin1Char('\n'));
    // Text that ends in a line feed splits into one empty piece too many. Only that last piece
    // goes; the blank lines further up must stay, since they separate the tables.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    for (const QString& line : lines)
        records.push_back(line.split(QLatin1Char('\t')));
    return records;
}

// An exported chart read back from its records: the title and the inputs, each "label: text",
// then each table by name with its 49 records of 12 fields.
struct Exported {
    QStringList head;
    // The map sorts its tables by name, so the order in which they were exported is kept apart in
    // tableOrder.
    std::map<QString, std::vector<QStringList>> tables;
    QStringList tableOrder;
    // Cleared when a table is cut short, has no single-field name, or holds a row that is not 12
    // fields wide. No records at all still count as well formed, so the tests check the head or
    // the table order as well.
    bool wellFormed = true;
};

// Takes the records of either form, CSV or tab-separated, so that one reader serves the file, the
// clipboard and the command line.
Exported readExported(const std::vector<QStringList>& records)
{
    Exported exported;
    size_t i = 0;
    // The head ends at the first blank line, a record of one empty field. Joining turns the two
    // fields New Ratio and 4.000 into "New Ratio: 4.000", and leaves the title, a single field, as
    // it is.
    for (; i < records.size() && records[i] != QStringList{QString()}; ++i)
        exported.head << records[i].join(QStringLiteral(": "));
    while (i < records.size()) {
        // Each table takes 51 records: a blank line, the name and 49 rows. A head of 4 lines and
        // one table are 55 records; a head of 6 and three tables are 159. The length is asked
        // before records[i + 1] is read, so a text that stops early is reported and not read past
        // its end.
        if (records[i] != QStringList{QString()} || i + 2 + kRows > records.size()
            || records[i + 1].size() != 1) {
            exported.wellFormed = false;
            return exported;
        }
        const QString name = records[i + 1].front();
        exported.tableOrder << name;
        std::vector<QStringList>& table = exported.tables[name];
        for (int row = 0; row < kRows; ++row) {
            table.push_back(records[i + 2 + row]);
            // Once false it stays false. A row of the wrong width is still stored, so that a
            // comparison can show it.
            exported.wellFormed = exported.wellFormed && table.back().size() == kColumns;
        }
        i += 2 + kRows;
    }
    return exported;
}

QStringList gridRow(const calc::GearChart& chart, int row)
{
    // The texts are taken as the grid holds them, aligning blanks included, such as "   4.00".
    // cell() takes the column first, while the tables read back are indexed by row and then
    // column.
    QStringList fields;
    for (int column = 0; column < kColumns; ++column)
        fields << QString::fromStdString(chart.cell(column, row));
    return fields;
}

// The row as CSV holds it: the same texts without the grid's aligning blanks.
QStringList trimmedGridRow(const calc::GearChart& chart, int row)
{
    QStringList fields = gridRow(chart, row);
    for (QString& field : fields)
        field = field.trimmed();
    return fields;
}

// The marked cell as the export names it, from the grid's headings and cell.
QString cellName(const calc::GearChart& chart, int column, int row)
{
    // The engine teeth come from heading row 0, the axle teeth from heading column 0. Column 7 and
    // row 8 give "15 engine teeth, 60 axle teeth: 4.00".
    return QStringLiteral("%1 engine teeth, %2 axle teeth: %3")
        .arg(QString::fromStdString(chart.cell(column, 0)).trimmed(),
             QString::fromStdString(chart.cell(0, row)).trimmed(),
             QString::fromStdString(chart.cell(column, row)).trimmed());
}

QString readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty text, so a save that wrote nothing shows up as a
    // failed comparison in the test.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

// Drives one real main window for each test through mouse and key events. A dialog runs inside the
// call that opens it, so a test sets up its DialogAnswer first, then clicks or presses the key,
// and looks at the result once that call has returned.
class ChartMenuTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once, then init and cleanup around each data row, so no row sees
    // the window, folder or settings of the row before.
    void initTestCase();
    void init();
    void cleanup();

    void rightClickOpensTheMenuAndLeavesTheCurrentCell();
    void menuKeyOpensTheMenuAtTheCurrentCell();
    void menuNamesWhatTheHelpNames();
    void copyCellCopiesTheCurrentCell_data();
    void copyCellCopiesTheCurrentCell();
    void copyChartIsTheGridCellForCell();
    void markIsTheChartButtonsCell_data();
    void markIsTheChartButtonsCell();
    void includeSpeedsAddsTheGearPagesSpeeds_data();
    void includeSpeedsAddsTheGearPagesSpeeds();
    void ctrlSSavesTheChartAsCsv_data();
    void ctrlSSavesTheChartAsCsv();
    void saveAsPdfWritesTheChartsTexts_data();
    void saveAsPdfWritesTheChartsTexts();
    void cancelledSaveWritesNothing_data();
    void cancelledSaveWritesNothing();
    void unwritableFileIsToldAndNothingWritten_data();
    void unwritableFileIsToldAndNothingWritten();
    void saveOnAFullDiskKeepsWhatWasThere_data();
    void saveOnAFullDiskKeepsWhatWasThere();
    void longPathIsShortenedInTheMiddle();
    void ctrlPPrintsThroughThePrintDialog_data();
    void ctrlPPrintsThroughThePrintDialog();
    void printPreviewShowsTheChartsPages_data();
    void printPreviewShowsTheChartsPages();
    void savedChartHasTheCommandLinesTexts();
    void saveAndPrintKeysBelongToTheChartPage();
    void chartPageAloneExportsAnUnmarkedChart();
    void saveDialogOpensInTheFolderLastSavedTo();

private:
    // Looked up at each call, so it follows window_ when a test replaces the window.
    ui::StringGrid* grid() const { return find::sgGear(window_); }
    // Does more than show the page: it also moves the current cell to the one found for the gear
    // page's inputs, column 7 and row 8 at start-up.
    void clickChart() { QTest::mouseClick(find::sbChart(window_), Qt::LeftButton); }
    void clickGear() { QTest::mouseClick(find::sbData(window_), Qt::LeftButton); }
    // A right click on a cell of the grid, as the mouse makes it through the window, which opens
    // the menu on the press.
    QMenu* rightClickCell(int col, int row);
    // The menu opened on the current cell, and an entry of it clicked.
    void choose(const QString& entry);
    // Saves the chart, with its speeds, through the dialog as CSV or PDF into path.
    void saveChartAs(const QString& path, bool pdf);
    QAction* entry(QMenu* menu, const QString& text) const;
    void clickArrow(ui::SpinEdit* field, bool up, int times);
    Exported copiedChart();

    std::unique_ptr<ErrorBoxWatcher> errorBoxes_;
    std::unique_ptr<TfGear> window_;
    // A new folder for each data row, so whatever a listing shows was put there by that row.
    std::unique_ptr<QTemporaryDir> dir_;
    // The program's settings (the last save folder) for this run alone.
    QTemporaryDir settings_;
};

// The program's settings in the test's own place, never the user's.
QSettings programSettings()
{
    // QSettings cannot be copied; returning it unnamed builds it directly in the caller. Each call
    // makes a new object on the same settings, in the place initTestCase has set.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pitwise"),
                     QStringLiteral("Pitwise"));
}

// The redirection has to come before the first window and the first programSettings(), because
// setPath does not reach QSettings objects that already exist. A failure here ends the run, so
// init never gets to clear settings anywhere else.
void ChartMenuTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
}

void ChartMenuTest::init()
{
    // The settings folder is shared by the whole run. Without this, a save in one test would
    // decide where the dialog opens in the next.
    programSettings().clear();
    windowfixture::prepare();
    // Set up before the window, so that a message box raised while the window is being built is
    // recorded too.
    errorBoxes_ = std::make_unique<ErrorBoxWatcher>();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    window_ = std::make_unique<TfGear>();
    QVERIFY(windowfixture::showActive(window_.get()));
    // A known text, so that a copy which never reaches the clipboard is read back as "before" and
    // not as the result of an earlier test.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
}

void ChartMenuTest::cleanup()
{
    // A test that fails half-way returns with its menu still open. It is closed here while the
    // window that opened it still exists.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // The window goes first, while the folder it may have saved to and the watcher for its message
    // boxes are still there.
    window_.reset();
    dir_.reset();
    errorBoxes_.reset();
}

QMenu* ChartMenuTest::rightClickCell(int col, int row)
{
    // The click is sent to the native window, and Qt finds the widget under the point as it does
    // for a real mouse; the cell's centre is therefore mapped into window coordinates. Returns
    // null when the cell has no area to click or no menu comes up in time, which the callers
    // check.
    const QRect cell = grid()->cellRect(col, row);
    if (cell.isEmpty())
        return nullptr;
    const QPoint at = grid()->viewport()->mapTo(window_.get(), cell.center());
    QTest::mouseClick(window_->windowHandle(), Qt::RightButton, {}, at);
    if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }))
        return nullptr;
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* ChartMenuTest::entry(QMenu* menu, const QString& text) const
{
    // Matches the whole text of the entry and returns null when there is none.
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void ChartMenuTest::choose(const QString& text)
{
    // Opened on the current cell, whatever keys have moved it there. For an entry that opens a
    // dialog, the click below returns only when the dialog is closed, so the answer must already
    // be waiting.
    QMenu* menu = rightClickCell(grid()->col(), grid()->row());
    QVERIFY(menu != nullptr);
    QAction* action = entry(menu, text);
    QVERIFY2(action != nullptr, qPrintable(text));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    // Waits until the menu is gone, so that the next rightClickCell does not take this one for its
    // own.
    QTRY_VERIFY(!menu->isVisible());
}

void ChartMenuTest::clickArrow(ui::SpinEdit* field, bool up, int times)
{
    // No steps means no clicks, which is how a data row leaves a field at its start-up value.
    for (int i = 0; i < times; ++i)
        userinput::clickArrow(userinput::arrowsOf(field), up);
}

Exported ChartMenuTest::copiedChart()
{
    // Goes the user's way, through the menu and the clipboard, and so replaces whatever the
    // clipboard held.
    choose(QStringLiteral("Copy chart"));
    return readExported(tabRecords(QGuiApplication::clipboard()->text()));
}

void ChartMenuTest::rightClickOpensTheMenuAndLeavesTheCurrentCell()
{
    // At start-up the gear page has 15 engine and 60 axle teeth: column 15 - 8 = 7, row 60 - 52 =
    // 8.
    clickChart();
    QCOMPARE(grid()->col(), 7);
    QCOMPARE(grid()->row(), 8);

    // On the cell before the current one.
    QMenu* menu = rightClickCell(6, 8);
    QVERIFY(menu != nullptr);
    QCOMPARE(grid()->col(), 7);
    QCOMPARE(grid()->row(), 8);
    // Asks only that the menu covers the point just inside the click, not that its corner lies
    // exactly there.
    QVERIFY(menu->geometry().contains(
        grid()->viewport()->mapToGlobal(grid()->cellRect(6, 8).center()) + QPoint(1, 1)));

    struct Entry {
        QString text;
        QKeySequence keys;
    };
    const std::vector<Entry> expected = {
        {QStringLiteral("Copy cell"), QKeySequence(QStringLiteral("Ctrl+C"))},
        {QStringLiteral("Copy chart"), {}},
        {QStringLiteral("Save as CSV"), QKeySequence(QStringLiteral("Ctrl+S"))},
        {QStringLiteral("Save as PDF"), {}},
        {QStringLiteral("Print"), QKeySequence(QStringLiteral("Ctrl+P"))},
        {QStringLiteral("Print preview"), {}},
        {QStringLiteral("Include speeds"), {}},
        {QStringLiteral("Set-up book (F6)"), {}},
    };
    // Separators are left out, so the list below fixes the order of the entries but not how they
    // are grouped.
    std::vector<QAction*> entries;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            entries.push_back(action);
    }
    // Compared first: a failure leaves the test here, before the loop or entries[6] could index
    // past the end.
    QCOMPARE(entries.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(entries[i]->text(), expected[i].text);
        QCOMPARE(entries[i]->shortcut(), expected[i].keys);
        QVERIFY(entries[i]->isEnabled());
        // Include speeds alone is a check.
        QCOMPARE(entries[i]->isCheckable(), expected[i].text == QStringLiteral("Include speeds"));
    }
    // Entry 6 is Include speeds, which is off in a new window.
    QVERIFY(!entries[6]->isChecked());

    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(grid()->col(), 7);
    QVERIFY(errorBoxes_->seen().empty());
}

void ChartMenuTest::menuKeyOpensTheMenuAtTheCurrentCell()
{
    clickChart();
    // What the platform makes of the Menu key: a context menu event from the keyboard to the
    // focused grid, at no particular place.
    QVERIFY(grid()->hasFocus());
    // The event names the grid's corner as its place, far from the current cell. A menu that
    // opened at the event's position would fail the check of pos() below.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0),
                              grid()->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(grid(), &menuKey);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QCOMPARE(menu->pos(), grid()->viewport()->mapToGlobal(grid()->cellRect(7, 8).bottomLeft()));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
}

void ChartMenuTest::menuNamesWhatTheHelpNames()
{
    QFile help(QStringLiteral(PITWISE_HELP_FILE));
    QVERIFY(help.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(help.readAll());
    // The section runs from its own anchor to the next one. The second search starts one character
    // on, or it would find the same anchor again and give an empty section.
    const int start = page.indexOf(QStringLiteral("<a name=\"export\"></a>"));
    QVERIFY(start >= 0);
    const QString section =
        page.mid(start, page.indexOf(QStringLiteral("<a name="), start + 1) - start);

    clickChart();
    QMenu* menu = rightClickCell(7, 8);
    QVERIFY(menu != nullptr);
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // The help must write an entry just as the menu shows it, for example "<b>Copy cell</b>
        // (Ctrl+C)". Changing an entry's text or key in the program therefore means changing the
        // help page too.
        QString named = QStringLiteral("<b>%1</b>").arg(action->text());
        if (!action->shortcut().isEmpty())
            named += QStringLiteral(" (%1)").arg(action->shortcut().toString());
        QVERIFY2(section.contains(named), qPrintable(named));
    }
    for (const char* key : {"Ctrl+C", "Ctrl+S", "Ctrl+P"})
        QVERIFY(section.contains(QStringLiteral("<b>%1</b>").arg(QLatin1String(key))));
    QTest::keyClick(menu, Qt::Key_Escape);
}

void ChartMenuTest::copyCellCopiesTheCurrentCell_data()
{
    QTest::addColumn<userinput::KeyStrokes>("keys");
    QTest::addColumn<QString>("copied");

    using userinput::down;
    using userinput::up;
    // From 4.00 at 15 and 60 teeth, where the Chart button puts the current cell.
    QTest::newRow("4.00 at 15 and 60") << userinput::KeyStrokes{} << "4.00";
    // Two rows down from row 8 is row 10, which holds 52 + 10 = 62 axle teeth.
    QTest::newRow("Down twice: 62 / 15 = 4.13")
        << userinput::KeyStrokes{down(Qt::Key_Down), up(Qt::Key_Down), down(Qt::Key_Down),
                                 up(Qt::Key_Down)}
        << "4.13";
    // Ctrl is a stroke of its own, pressed before End and released after it, as on a keyboard. The
    // last cell is column 11 and row 48.
    QTest::newRow("Ctrl+End: 100 / 19 = 5.26")
        << userinput::KeyStrokes{down(Qt::Key_Control), down(Qt::Key_End, Qt::ControlModifier),
                                 up(Qt::Key_End, Qt::ControlModifier),
                                 up(Qt::Key_Control, Qt::ControlModifier)}
        << "5.26";
}

void ChartMenuTest::copyCellCopiesTheCurrentCell()
{
    QFETCH(userinput::KeyStrokes, keys);
    QFETCH(QString, copied);

    clickChart();
    for (const userinput::KeyStroke& key : keys)
        userinput::sendStroke(grid(), key);
    choose(QStringLiteral("Copy cell"));
    // The copied cell comes without the aligning blanks, "4.00" for the grid's "   4.00", whereas
    // Copy chart keeps them.
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void ChartMenuTest::copyChartIsTheGridCellForCell()
{
    clickChart();
    const Exported copied = copiedChart();
    QCOMPARE(copied.head,
             (QStringList{QStringLiteral("Pitwise gear chart"), QStringLiteral("New Ratio: 4.000"),
                          QStringLiteral("Engine Gear: 15"),
                          QStringLiteral("Marked cell: 15 engine teeth, 60 axle teeth: 4.00")}));
    QVERIFY(copied.wellFormed);
    // Compared before the table is fetched, because at() throws for a name that was not exported.
    QCOMPARE(copied.tableOrder, QStringList{kTableNames[0]});
    const std::vector<QStringList>& ratios = copied.tables.at(kTableNames[0]);
    for (int row = 0; row < kRows; ++row)
        QCOMPARE(ratios[row], gridRow(grid()->chart(), row));
    // A text written out here, blanks included, so that the test does not rest on the grid's own
    // answer alone.
    QCOMPARE(ratios[8][7], QStringLiteral("   4.00"));
    QVERIFY(errorBoxes_->seen().empty());
}

void ChartMenuTest::markIsTheChartButtonsCell_data()
{
    QTest::addColumn<int>("engineSteps");  // up when positive, down when negative
    QTest::addColumn<int>("axleSteps");
    QTest::addColumn<QString>("newRatio");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");

    // Column c holds 8 + c engine teeth, row r 52 + r axle teeth.
    QTest::newRow("15 and 60: 4.000 in column 7") << 0 << 0 << "4.000" << 7 << 8;
    // 15 + 1 = 16 and 60 + 4 = 64 teeth, in column 8 and row 12. Column 7 shows 4.00 as well, for
    // 60 / 15, so the engine gear decides which of the two is marked.
    QTest::newRow("16 and 64: 4.000 found in column 8") << 1 << 4 << "4.000" << 8 << 12;
    // 95 / 19 = 5 in column 11 and row 43. 75 / 15 is 5 too, but in column 7.
    QTest::newRow("19 and 95: 5.000 stays in column 11") << 4 << 35 << "5.000" << 11 << 43;
    // 15 - 6 = 9 and 60 + 40 = 100 teeth give 11.111, more than the 11.10 that the chart shows in
    // column 1 and row 48. The search must still end on that cell.
    QTest::newRow("9 and 100: 11.111 above the largest") << -6 << 40 << "11.111" << 1 << 48;
}

void ChartMenuTest::markIsTheChartButtonsCell()
{
    QFETCH(int, engineSteps);
    QFETCH(int, axleSteps);
    QFETCH(QString, newRatio);
    QFETCH(int, col);
    QFETCH(int, row);

    // The sign picks the arrow and the absolute value the number of clicks; for 0 the direction
    // does not matter.
    clickArrow(find::seEG(window_), engineSteps > 0, qAbs(engineSteps));
    clickArrow(find::seAG(window_), axleSteps > 0, qAbs(axleSteps));
    QCOMPARE(find::eNewRatio(window_)->text(), newRatio);
    const QString engineTeeth = find::seEG(window_)->editor()->text();

    clickChart();
    QCOMPARE(grid()->col(), col);
    QCOMPARE(grid()->row(), row);
    // The user moves on; the mark stays where the Chart button put the current cell.
    userinput::sendStroke(grid(), userinput::down(Qt::Key_Control));
    // Ctrl+Home goes to column 1 and row 1, the first cell after the headings. That is none of the
    // expected cells, so a mark taken from the current cell would show.
    userinput::tapKey(grid(), Qt::Key_Home, Qt::ControlModifier);
    userinput::sendStroke(grid(), userinput::up(Qt::Key_Control, Qt::ControlModifier));
    QCOMPARE(grid()->col(), 1);
    QCOMPARE(grid()->row(), 1);

    const Exported copied = copiedChart();
    QCOMPARE(copied.head.value(1), QStringLiteral("New Ratio: ") + newRatio);
    QCOMPARE(copied.head.value(2), QStringLiteral("Engine Gear: ") + engineTeeth);
    QCOMPARE(copied.head.value(3),
             QStringLiteral("Marked cell: ") + cellName(grid()->chart(), col, row));

    // And where the Chart button puts it again.
    clickChart();
    QCOMPARE(grid()->col(), col);
    QCOMPARE(grid()->row(), row);
}

void ChartMenuTest::includeSpeedsAddsTheGearPagesSpeeds_data()
{
    QTest::addColumn<int>("tireSteps");  // sixteenths up from 33 inches
    QTest::addColumn<QString>("tire");
    QTest::addColumn<QString>("mph");
    QTest::addColumn<QString>("kmh");

    // 69.1515 has no exact binary form, so a computed value can fall on either side of the tie;
    // this row holds it to the text rounded up. The two blanks after 33 are part of the field's
    // own text.
    QTest::newRow("33 in: 42.969 mph, 69.1515 km/h rounds up") << 0 << "33  "
                                                               << "42.969"
                                                               << "69.152";
    QTest::newRow("33 1/16 in: 43.050 mph, 69.282 km/h") << 1 << "33 1/16"
                                                         << "43.050"
                                                         << "69.282";
    // 16 steps of a sixteenth make one inch, so the field shows a whole number again.
    QTest::newRow("34 in: 44.271 mph, 71.247 km/h") << 16 << "34  "
                                                    << "44.271"
                                                    << "71.247";
}

void ChartMenuTest::includeSpeedsAddsTheGearPagesSpeeds()
{
    QFETCH(int, tireSteps);
    QFETCH(QString, tire);
    QFETCH(QString, mph);
    QFETCH(QString, kmh);

    for (int i = 0; i < tireSteps; ++i)
        userinput::clickArrow(find::sbTC(window_), true);
    QCOMPARE(find::eTC(window_)->text(), tire);
    // The gear page's own speed at 15 and 60 teeth.
    QCOMPARE(find::eSpeed(window_)->text(), mph);

    clickChart();
    choose(QStringLiteral("Include speeds"));
    // The menu is opened a second time because the first one closed on the click; only here can
    // the check mark be read.
    QMenu* menu = rightClickCell(grid()->col(), grid()->row());
    QVERIFY(menu != nullptr);
    QVERIFY(entry(menu, QStringLiteral("Include speeds"))->isChecked());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());

    const Exported copied = copiedChart();
    QVERIFY(copied.wellFormed);
    // The first four lines are the same with and without speeds. The speeds add the two inputs
    // they are worked out from.
    QCOMPARE(copied.head.mid(4),
             (QStringList{QStringLiteral("RPMs: 5500"), QStringLiteral("Tire Cir.: ") + tire}));
    QCOMPARE(copied.tableOrder, kTableNames);
    const calc::GearChart& chart = grid()->chart();
    for (const QString& name : kTableNames) {
        const std::vector<QStringList>& table = copied.tables.at(name);
        // The speed tables carry the same headings as the ratios: engine teeth along row 0 and
        // axle teeth down column 0.
        QCOMPARE(table[0], gridRow(chart, 0));
        for (int row = 1; row < kRows; ++row)
            QCOMPARE(table[row][0], QString::fromStdString(chart.cell(0, row)));
    }
    // Row 8 and column 7 are 60 and 15 teeth, the gear page's own inputs, so the chart must show
    // the very speed read from that page above.
    QCOMPARE(copied.tables.at(kTableNames[1])[8][7], mph);
    QCOMPARE(copied.tables.at(kTableNames[2])[8][7], kmh);

    // Unchecked again, the chart goes alone.
    choose(QStringLiteral("Include speeds"));
    QCOMPARE(copiedChart().tableOrder, QStringList{kTableNames[0]});
}

void ChartMenuTest::ctrlSSavesTheChartAsCsv_data()
{
    QTest::addColumn<bool>("speeds");
    QTest::newRow("the chart") << false;
    QTest::newRow("the chart with speeds") << true;
}

void ChartMenuTest::ctrlSSavesTheChartAsCsv()
{
    QFETCH(bool, speeds);

    clickChart();
    if (speeds)
        choose(QStringLiteral("Include speeds"));
    const QString path = dir_->filePath(QStringLiteral("kart.csv"));
    SaveAnswer seen;
    // Set up before the key is pressed: the dialog runs inside keyClick, which returns only when
    // the dialog has been answered.
    DialogAnswer<QFileDialog> answer(saveAs(path, seen));
    QTest::keyClick(grid(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(answer.answered());
    QCOMPARE(seen.title, QStringLiteral("Save as CSV"));
    QCOMPARE(seen.proposedName, QStringLiteral("gear-chart.csv"));
    QVERIFY(errorBoxes_->seen().empty());
    QVERIFY(!window_->shiftHeld());

    bool crlfOnly = false;
    const Exported saved = readExported(csvRecords(readAll(path), &crlfOnly));
    QVERIFY(crlfOnly);
    QVERIFY(saved.wellFormed);
    QCOMPARE(saved.head.value(0), QStringLiteral("Pitwise gear chart"));
    QCOMPARE(saved.head.value(3),
             QStringLiteral("Marked cell: 15 engine teeth, 60 axle teeth: 4.00"));
    // The check mark decides whether one table or three are written; the order must be that of
    // kTableNames.
    QCOMPARE(saved.tableOrder, speeds ? kTableNames : QStringList{kTableNames[0]});
    const std::vector<QStringList>& ratios = saved.tables.at(kTableNames[0]);
    // CSV drops the aligning blanks, so the grid's texts are trimmed before they are compared.
    for (int row = 0; row < kRows; ++row)
        QCOMPARE(ratios[row], trimmedGridRow(grid()->chart(), row));
    if (speeds) {
        QCOMPARE(saved.tables.at(kTableNames[1])[8][7], QStringLiteral("42.969"));
        QCOMPARE(saved.tables.at(kTableNames[2])[8][7], QStringLiteral("69.152"));
    }
}

void ChartMenuTest::saveAsPdfWritesTheChartsTexts_data()
{
    QTest::addColumn<bool>("speeds");
    QTest::newRow("the chart") << false;
    QTest::newRow("the chart with speeds") << true;
}

void ChartMenuTest::saveAsPdfWritesTheChartsTexts()
{
    QFETCH(bool, speeds);

    clickChart();
    if (speeds)
        choose(QStringLiteral("Include speeds"));
    const QString path = dir_->filePath(QStringLiteral("kart.pdf"));
    SaveAnswer seen;
    DialogAnswer<QFileDialog> answer(saveAs(path, seen));
    choose(QStringLiteral("Save as PDF"));
    QVERIFY(answer.answered());
    QCOMPARE(seen.title, QStringLiteral("Save as PDF"));
    QCOMPARE(seen.proposedName, QStringLiteral("gear-chart.pdf"));
    QVERIFY(errorBoxes_->seen().empty());
    // A PDF is not UTF-8 text as a whole, but its first bytes are plain ASCII and survive the
    // decoding.
    QVERIFY(readAll(path).startsWith(QStringLiteral("%PDF-")));

    const QStringList pages = pdfreadback::pagesOf(path);
    // Each table has a page to itself: the ratios alone make one page, with the two speed tables
    // three.
    QCOMPARE(pages.size(), speeds ? 3 : 1);
    QVERIFY(pages.front().contains(QStringLiteral("Pitwise gear chart")));
    QVERIFY(pages.front().contains(
        QStringLiteral("Marked cell: 15 engine teeth, 60 axle teeth: 4.00")));
    const pdfreadback::TableReadBack ratios =
        pdfreadback::readTable(pages, kTableNames[0], kTableNames);
    // Checked before the loop, which reads ratios.rows by index.
    QCOMPARE(int(ratios.rows.size()), kRows);
    for (int row = 0; row < kRows; ++row)
        QCOMPARE(ratios.rows[row], pdfreadback::expectedRow(grid()->chart(), row));
    if (speeds) {
        const pdfreadback::TableReadBack mph =
            pdfreadback::readTable(pages, kTableNames[1], kTableNames);
        const pdfreadback::TableReadBack kmh =
            pdfreadback::readTable(pages, kTableNames[2], kTableNames);
        // On paper to one decimal: 42.96875 mph -> 43.0, 69.1515 km/h -> 69.2.
        QCOMPARE(mph.rows.at(8).at(7), QStringLiteral("43.0"));
        QCOMPARE(kmh.rows.at(8).at(7), QStringLiteral("69.2"));
        for (int page = 0; page < pages.size(); ++page)
            QVERIFY(pages[page].contains(QStringLiteral("page %1 of 3").arg(page + 1)));
    }
}

void ChartMenuTest::cancelledSaveWritesNothing_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::newRow("Ctrl+S, CSV") << false;
    QTest::newRow("Save as PDF") << true;
}

void ChartMenuTest::cancelledSaveWritesNothing()
{
    QFETCH(bool, pdf);

    clickChart();
    SaveAnswer seen;
    // The empty path makes the callback press Esc in the dialog.
    DialogAnswer<QFileDialog> answer(saveAs(QString(), seen));
    if (pdf)
        choose(QStringLiteral("Save as PDF"));
    else
        QTest::keyClick(grid(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(answer.answered());
    // The folder was new and empty when the test began, so an entry here could only come from the
    // cancelled save.
    QVERIFY(QDir(dir_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    QVERIFY(errorBoxes_->seen().empty());
}

void ChartMenuTest::unwritableFileIsToldAndNothingWritten_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<QString>("name");  // in the test's own folder

    QTest::newRow("CSV in a folder that is not there") << false << "missing/kart.csv";
    // The test creates file.txt as a plain file, so no folder of that name can be opened. Neither
    // kind of bad path depends on the rights of the user who runs the tests.
    QTest::newRow("CSV in a folder that is a file") << false << "file.txt/kart.csv";
    QTest::newRow("PDF in a folder that is not there") << true << "missing/kart.pdf";
    QTest::newRow("PDF in a folder that is a file") << true << "file.txt/kart.pdf";
}

void ChartMenuTest::unwritableFileIsToldAndNothingWritten()
{
    QFETCH(bool, pdf);
    QFETCH(QString, name);

    QFile plain(dir_->filePath(QStringLiteral("file.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    clickChart();
    const QString path = dir_->filePath(name);
    SaveAnswer seen;
    DialogAnswer<QFileDialog> answer(saveAs(path, seen));
    if (pdf)
        choose(QStringLiteral("Save as PDF"));
    else
        QTest::keyClick(grid(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(answer.answered());

    QCOMPARE(int(errorBoxes_->seen().size()), 1);
    const SeenErrorBox& box = errorBoxes_->seen().front();
    QCOMPARE(box.title, QStringLiteral("Pitwise"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    // The start of the message, with the whole path, and its final full stop are fixed; the reason
    // between them is left open.
    QVERIFY2(box.text.startsWith(QStringLiteral("Cannot save the chart as '%1': ").arg(path)),
             qPrintable(box.text));
    QVERIFY(box.text.endsWith(QLatin1Char('.')));
    QVERIFY(!QFile::exists(path));
    // Only the test's own file is left, so the folder "missing" was not created on the way either.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("file.txt")});
}

void ChartMenuTest::saveChartAs(const QString& path, bool pdf)
{
    // Include speeds is switched over, not switched on, so a second call on the same window would
    // save without the speeds. Only the dialog's answer is checked here; whether the save worked
    // is for the caller to find out.
    clickChart();
    choose(QStringLiteral("Include speeds"));
    SaveAnswer seen;
    DialogAnswer<QFileDialog> answer(saveAs(path, seen));
    if (pdf)
        choose(QStringLiteral("Save as PDF"));
    else
        QTest::keyClick(grid(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(answer.answered());
}

// A disk with no room for the chart (a tmpfs filled up, or the file size limit below the
// chart's size): the save is told as failed, with the path, and what was there stays whole; a
// new name leaves no file, and no temporary file is left either way.
void ChartMenuTest::saveOnAFullDiskKeepsWhatWasThere_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<bool>("overOldFile");
    QTest::newRow("CSV over an old file") << false << true;
    QTest::newRow("CSV to a new name") << false << false;
    QTest::newRow("PDF over an old file") << true << true;
    QTest::newRow("PDF to a new name") << true << false;
}

void ChartMenuTest::saveOnAFullDiskKeepsWhatWasThere()
{
    QFETCH(bool, pdf);
    QFETCH(bool, overOldFile);
    // One page of tmpfs, which the old file or the filler takes; a limit of 4 KiB, below any
    // chart with its speeds (three tables of 49 rows).
    const SmallDisk disk(4096);
    const QString path = disk.path(pdf ? QStringLiteral("kart.pdf") : QStringLiteral("kart.csv"));
    const QByteArray old("the old chart\n");
    QStringList names;
    if (overOldFile) {
        // The block closes the file and so writes it out before the save begins.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
        names << QFileInfo(path).fileName();
    }
    // A mounted disk with no old file on it is still empty and has to be filled. Where no disk
    // could be mounted, the size limit does the work and no filler is needed.
    if (disk.mounted() && !overOldFile) {
        QFile filler(disk.path(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        // Unbuffered, so each write reaches the disk and its result tells how much fitted. The
        // first write that does not take all 512 bytes ends the loop; a page of 4096 bytes holds
        // eight of them.
        while (filler.write(QByteArray(512, 'f')) == 512) {
        }
        names << QStringLiteral("filler");
    }
    names.sort();

    saveChartAs(path, pdf);

    QCOMPARE(int(errorBoxes_->seen().size()), 1);
    const QString text = errorBoxes_->seen().front().text;
    QVERIFY2(
        text.startsWith(
            QStringLiteral("Cannot save the chart as '%1': cannot be written whole: ").arg(path)),
        qPrintable(text));
    // Exactly the names from before the save: no new chart, and no temporary file left beside the
    // old one.
    QCOMPARE(disk.names(), names);
    if (overOldFile)
        QCOMPARE(readAll(path).toUtf8(), old);
}

// A path too long for the error box is shortened in the middle: its start and its file name
// stay, and the box fits on the screen.
void ChartMenuTest::longPathIsShortenedInTheMiddle()
{
    // Twelve folders, numbered 0 to 11, add 10 x 28 + 2 x 29 = 338 characters to the test folder's
    // path.
    QString path = dir_->path();
    for (int i = 0; i < 12; ++i)
        path += QStringLiteral("/a-folder-with-a-long-name-%1").arg(i);
    path += QStringLiteral("/kart.csv");  // no such folders: the save fails

    saveChartAs(path, false);

    QCOMPARE(int(errorBoxes_->seen().size()), 1);
    const QString text = errorBoxes_->seen().front().text;
    const QString start = QStringLiteral("Cannot save the chart as '") + dir_->path();
    QVERIFY2(text.startsWith(start), qPrintable(text));
    // The quote, colon and blank that follow the path mark its end in the message, so the check
    // looks at the path and not at the reason after it.
    const qsizetype quoteEnd = text.indexOf(QStringLiteral("': "));
    QVERIFY2(quoteEnd > 0 && text.left(quoteEnd).endsWith(QStringLiteral("kart.csv")),
             qPrintable(text));
    // The ellipsis character stands where the middle of the path was taken out.
    QVERIFY2(text.contains(QChar(0x2026)), qPrintable(text));
    // The folder named in the reason is shortened the same way.
    QVERIFY2(!text.contains(QStringLiteral("a-folder-with-a-long-name-5")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("a-folder-with-a-long-name-11 does not exist.")),
             qPrintable(text));
}

void ChartMenuTest::ctrlPPrintsThroughThePrintDialog_data()
{
    QTest::addColumn<bool>("print");
    QTest::newRow("printed into a file") << true;
    QTest::newRow("cancelled") << false;
}

void ChartMenuTest::ctrlPPrintsThroughThePrintDialog()
{
    QFETCH(bool, print);

    clickChart();
    const QString path = dir_->filePath(QStringLiteral("printed.pdf"));
    QString title;
    // Starts as true, so the check below fails if the callback never gets to look at the dialog.
    bool offersPageRange = true;
    DialogAnswer<QPrintDialog> answer([&](QPrintDialog* dialog) {
        title = dialog->windowTitle();
        // These object names belong to Qt's own print dialog. A range box that is missing and one
        // that is hidden both count as not offered.
        auto* range = dialog->findChild<QWidget*>(QStringLiteral("gbPrintRange"));
        offersPageRange = range && range->isVisibleTo(dialog);
        if (!print) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        // No printer is needed: the dialog's own choice of a PDF file.
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        QVERIFY(printers != nullptr);
        // findText gives -1 when the dialog has no such choice.
        const int toFile = printers->findText(QStringLiteral("Print to File (PDF)"));
        QVERIFY(toFile >= 0);
        printers->setCurrentIndex(toFile);
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(fileName != nullptr);
        TypeInto(fileName, path);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QVERIFY(buttons != nullptr);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    // The callback above holds the test's variables by reference. That works because the dialog
    // opens, is answered and closes while this call is still running.
    QTest::keyClick(grid(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(answer.answered());
    QCOMPARE(title, QStringLiteral("Print"));
    QVERIFY(!offersPageRange);
    QVERIFY(errorBoxes_->seen().empty());
    if (!print) {
        QVERIFY(!QFile::exists(path));
        return;
    }
    const QStringList pages = pdfreadback::pagesOf(path);
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages.front().contains(
        QStringLiteral("Marked cell: 15 engine teeth, 60 axle teeth: 4.00")));
    const pdfreadback::TableReadBack ratios =
        pdfreadback::readTable(pages, kTableNames[0], kTableNames);
    QCOMPARE(int(ratios.rows.size()), kRows);
    for (int row = 0; row < kRows; ++row)
        QCOMPARE(ratios.rows[row], pdfreadback::expectedRow(grid()->chart(), row));
}

void ChartMenuTest::printPreviewShowsTheChartsPages_data()
{
    QTest::addColumn<bool>("speeds");
    QTest::addColumn<int>("pages");
    QTest::newRow("the chart: one page") << false << 1;
    QTest::newRow("with speeds: a page for each table") << true << 3;
}

void ChartMenuTest::printPreviewShowsTheChartsPages()
{
    QFETCH(bool, speeds);
    QFETCH(int, pages);

    clickChart();
    if (speeds)
        choose(QStringLiteral("Include speeds"));
    QString title;
    int shown = 0;
    DialogAnswer<QPrintPreviewDialog> answer([&](QPrintPreviewDialog* dialog) {
        title = dialog->windowTitle();
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        QVERIFY(preview != nullptr);
        // The preview may have no pages yet when the dialog comes up, so the count is read only
        // once it is above 0.
        QTRY_VERIFY(preview->pageCount() > 0);
        shown = preview->pageCount();
        // Closes the preview; until then the click on the menu entry does not return.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    choose(QStringLiteral("Print preview"));
    QVERIFY(answer.answered());
    QCOMPARE(title, QStringLiteral("Print preview"));
    QCOMPARE(shown, pages);
    QVERIFY(errorBoxes_->seen().empty());
}

void ChartMenuTest::savedChartHasTheCommandLinesTexts()
{
    clickChart();
    choose(QStringLiteral("Include speeds"));
    const QString path = dir_->filePath(QStringLiteral("kart.csv"));
    SaveAnswer seen;
    DialogAnswer<QFileDialog> answer(saveAs(path, seen));
    QTest::keyClick(grid(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(answer.answered());
    bool crlfOnly = false;
    const Exported saved = readExported(csvRecords(readAll(path), &crlfOnly));

    // pitwise chart at the gear page's start-up RPM and tire.
    const std::string_view args[] = {"chart", "--speed", "5500", "33", "--format", "csv"};
    // The command line runs inside the test and writes into these streams, so its text needs no
    // second process and no file.
    std::ostringstream out;
    std::ostringstream err;
    QCOMPARE(cli::Run(args, '.', out, err), std::optional<int>(0));
    QCOMPARE(err.str(), std::string());
    const Exported printed = readExported(csvRecords(QString::fromStdString(out.str()), &crlfOnly));

    QVERIFY(saved.wellFormed && printed.wellFormed);
    QCOMPARE(saved.tableOrder, kTableNames);
    QCOMPARE(printed.tableOrder, saved.tableOrder);
    // Both sides went through the same reader, so every name, heading and value of the three
    // tables must agree as text.
    QVERIFY(saved.tables == printed.tables);
    // The window's chart names its mark, which the command line has no new ratio for.
    QStringList unmarked = saved.head;
    unmarked.erase(unmarked.begin() + 1, unmarked.begin() + 4);
    QCOMPARE(unmarked, printed.head);
}

void ChartMenuTest::saveAndPrintKeysBelongToTheChartPage()
{
    // On the gear page, with the focus in seEG, the keys open nothing: a dialog either key opened
    // would run inside the key's handler, answered there, or still stand when the key returns.
    const QString ratio = find::eRatio(window_)->text();
    {
        // Waits for a dialog of any kind and does nothing with it, since the test passes only if
        // none comes. Each key has its own block, so the first watcher is gone before the second
        // key is pressed.
        DialogAnswer<QDialog> dialog([](QDialog*) {});
        QTest::keyClick(find::seEG(window_)->editor(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!dialog.answered());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
    {
        DialogAnswer<QDialog> dialog([](QDialog*) {});
        QTest::keyClick(find::seEG(window_)->editor(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!dialog.answered());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
    // The keys must not reach the field as input either: its value, the ratio and the page stay as
    // they were.
    QCOMPARE(find::eRatio(window_)->text(), ratio);
    QCOMPARE(find::seEG(window_)->value(), 15);
    QCOMPARE(window_->page(), ui::Page::Gear);
}

void ChartMenuTest::chartPageAloneExportsAnUnmarkedChart()
{
    // A page with no main window around it has no gear page to supply inputs, so there is nothing
    // to mark and the ratios are the only table.
    ui::ChartPage page;
    const report::ChartReport chart = page.exportReport();
    QVERIFY(!chart.marked.has_value());
    QVERIFY(chart.inputs.empty());
    QCOMPARE(int(chart.tables.size()), 1);
    auto* menu = page.findChild<QMenu*>();
    QVERIFY(menu != nullptr);
    // Without RPM and tire there are no speeds to work out, so the entry is greyed. The menu is a
    // child of the page and can be examined without being opened.
    QVERIFY(!entry(menu, QStringLiteral("Include speeds"))->isEnabled());
}

// The save dialog opens where the last chart was saved, CSV or PDF, in this run and in the next
// (a new window, reading the settings back); a cancelled save remembers nothing, and the folder is
// the only setting the program writes.
void ChartMenuTest::saveDialogOpensInTheFolderLastSavedTo()
{
    QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("club/kart")));
    const QString folder = QDir(dir_->filePath(QStringLiteral("club/kart"))).absolutePath();
    clickChart();

    SaveAnswer first;
    {
        DialogAnswer<QFileDialog> answer(saveAs(folder + QStringLiteral("/first.csv"), first));
        QTest::keyClick(grid(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(answer.answered());
    }
    // The settings were cleared, so the first dialog must open elsewhere. Otherwise finding the
    // folder again later would prove nothing.
    QVERIFY(first.folder != folder);
    QVERIFY(QFile::exists(folder + QStringLiteral("/first.csv")));

    SaveAnswer cancelled;
    {
        DialogAnswer<QFileDialog> answer(saveAs(QString(), cancelled));
        choose(QStringLiteral("Save as PDF"));
        QVERIFY(answer.answered());
    }
    // The folder was remembered from a CSV save and is used here for a PDF: both kinds share one
    // setting.
    QCOMPARE(cancelled.folder, folder);

    // The next run: a new window, its chart page built anew.
    window_.reset();
    // Writes out what is still pending, so the next line shows that the folder has reached the
    // file on disk and is not just held in memory.
    programSettings().sync();
    QVERIFY(QFile::exists(programSettings().fileName()));
    window_ = std::make_unique<TfGear>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    clickChart();
    SaveAnswer again;
    {
        DialogAnswer<QFileDialog> answer(saveAs(QString(), again));
        choose(QStringLiteral("Save as PDF"));
        QVERIFY(answer.answered());
    }
    QCOMPARE(again.folder, folder);
    // The whole run, two windows and two cancelled dialogs included, leaves this one key behind.
    QCOMPARE(programSettings().allKeys(), QStringList{QStringLiteral("chart/saveFolder")});
    QVERIFY(errorBoxes_->seen().empty());
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included below it.
QTEST_MAIN(ChartMenuTest)
#include "ChartMenuTest.moc"
