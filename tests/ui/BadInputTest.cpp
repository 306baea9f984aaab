// Bad input on purpose, through the real main window as start-up creates it: a megabyte pasted into
// a corner field, characters that are digits or letters only outside ASCII, Enter, a negative
// weight that brings the total to 0, a help file that is missing, unreadable, a folder, too large
// or no text at all, and a comma as the decimal mark from start-up to the chart.
//
// The expected weights are worked out by hand: total = LF + RF + LR + RR, front = (LF + RF) /
// total * 100, rear = (LR + RR) / total * 100, cross = (LR + RF) / total * 100, left =
// (LR + LF) / total * 100, each shown as a whole number with halves away from zero. A text that is
// not an integer reads as the field's minimum, 1.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

#include "calc/NumberText.h"
#include "tests/support/Controls.h"
#include "tests/support/ErrorBoxWatcher.h"
#include "tests/support/HelpFiles.h"
#include "tests/support/UserInput.h"
#include "tests/support/WeightTexts.h"
#include "ui/help/HelpViewer.h"
#include "ui/widgets/SpeedButton.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/StringGrid.h"
#include "ui/widgets/TireEdit.h"
#include "ui/window/Gear.h"
#include "ui/window/Startup.h"

using ui::SpinEdit;
using ui::TfGear;

namespace {

constexpr int kMegabyte = 1 << 20;

}  // namespace

class BadInputTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void megabytePasteIsCutToThreeCharacters_data();
    void megabytePasteIsCutToThreeCharacters();
    void nonAsciiTypedIsRefused_data();
    void nonAsciiTypedIsRefused();
    void nonAsciiFromAnInputMethodIsRefused_data();
    void nonAsciiFromAnInputMethodIsRefused();
    void inputMethodCannotWriteIntoReadOnlyFields_data();
    void inputMethodCannotWriteIntoReadOnlyFields();
    void enterInACornerFieldIsRefused_data();
    void enterInACornerFieldIsRefused();
    void negativeWeightBringingTheTotalToZero();
    void unusableHelpFile_data();
    void unusableHelpFile();
    void commaDecimalMarkFromStartUpToTheChart();

private:
    void start(const QLocale& regional);
    void showWeightPage();
    // Enters the field by a click on its text and selects the whole text with Ctrl+A.
    void enterAndSelectAll(SpinEdit* field);
    void leave(SpinEdit* field);
    // The offscreen platform has no window manager to hand the activation back to the window when
    // a message box closes; the user clicks the window.
    void backToTheWindow();

    std::unique_ptr<ErrorBoxWatcher> boxes_;
    QStringList helpFolders_ = help::HelpSearchPath();
    ui::ProgramWindows windows_;
    TfGear* w_ = nullptr;
};

void BadInputTest::init() { start(QLocale::c()); }

void BadInputTest::start(const QLocale& regional)
{
    {
        const ui::ProgramWindows closing = std::move(windows_);
    }
    const char mark = ui::PrepareApplication(regional);
    boxes_ = std::make_unique<ErrorBoxWatcher>();
    windows_ = ui::CreateProgramWindows(std::nullopt, helpFolders_, mark);
    w_ = windows_.fGear.get();
    // The pages not shown at start are built when first shown; these tests read them from the
    // start, so they ask for them.
    for (ui::Page page : {ui::Page::Weight, ui::Page::Chart})
        w_->notebookPage(page);
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_));
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_));
}

void BadInputTest::cleanup()
{
    {
        const ui::ProgramWindows closing = std::move(windows_);
    }
    w_ = nullptr;
    boxes_.reset();
    helpFolders_ = help::HelpSearchPath();
}

void BadInputTest::showWeightPage()
{
    QTest::mouseClick(find::SpeedButton4(w_), Qt::LeftButton);
    QCOMPARE(w_->page(), ui::Page::Weight);
}

void BadInputTest::enterAndSelectAll(SpinEdit* field)
{
    userinput::clickText(field);
    QTRY_VERIFY(field->editor()->hasFocus());
    userinput::ctrlKey(field->editor(), Qt::Key_A);
    QCOMPARE(field->editor()->selectedText(), field->text());
}

void BadInputTest::leave(SpinEdit* field)
{
    userinput::tapKey(field->editor(), Qt::Key_Tab);
    QTRY_VERIFY(!field->editor()->hasFocus());
}

void BadInputTest::backToTheWindow()
{
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_));
}

void BadInputTest::megabytePasteIsCutToThreeCharacters_data()
{
    // Pasted into seLR over its whole text, with LF 60, RF 60 and RR 90.
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<WeightTexts>("whilePasted");
    QTest::addColumn<QString>("afterLeaving");
    QTest::addColumn<WeightTexts>("weightsAfterLeaving");

    // LR 777: 120, 867, 837, 837 of 987.
    const WeightTexts sevens{"987", "12", "88", "85", "85"};
    QTest::newRow("a megabyte of sevens")
        << QString(kMegabyte, QLatin1Char('7')) << "777" << sevens << "777" << sevens;
    // "12x" is no integer and reads as 1: 120, 91, 61, 61 of 211.
    const WeightTexts one{"211", "57", "43", "29", "29"};
    QTest::newRow("12 and a megabyte of letters")
        << QStringLiteral("12") + QString(kMegabyte, QLatin1Char('x')) << "12x" << one << "1"
        << one;
    // LR -99: 120, -9, -39, -39 of 111; leaving lifts it to 1.
    QTest::newRow("-99 and a megabyte of nines")
        << QStringLiteral("-99") + QString(kMegabyte, QLatin1Char('9')) << "-99"
        << WeightTexts{"111", "108", "-8", "-35", "-35"} << "1" << one;
    QTest::newRow("a megabyte of Arabic-Indic threes")
        << QString(kMegabyte, QChar(0x0663)) << QString(3, QChar(0x0663)) << one << "1" << one;
    // Three characters as the user sees them, each two UTF-16 units.
    QTest::newRow("a megabyte of emoji U+1F600")
        << QStringLiteral("\U0001F600").repeated(kMegabyte / 2)
        << QStringLiteral("\U0001F600").repeated(3) << one << "1" << one;
}

void BadInputTest::megabytePasteIsCutToThreeCharacters()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, pasted);
    QFETCH(WeightTexts, whilePasted);
    QFETCH(QString, afterLeaving);
    QFETCH(WeightTexts, weightsAfterLeaving);

    showWeightPage();
    SpinEdit* field = find::seLR(w_);
    enterAndSelectAll(field);
    QSignalSpy changes(field, &SpinEdit::changed);
    userinput::paste(field->editor(), clipboard);

    QCOMPARE(field->text(), pasted);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(ShownWeights(w_), whilePasted);

    leave(field);
    QCOMPARE(field->text(), afterLeaving);
    QCOMPARE(ShownWeights(w_), weightsAfterLeaving);
    QVERIFY(boxes_->seen().empty());
}

void BadInputTest::nonAsciiTypedIsRefused_data()
{
    QTest::addColumn<QString>("character");
    QTest::newRow("Arabic-Indic digit three U+0663") << QStringLiteral("\u0663");
    QTest::newRow("extended Arabic-Indic digit five U+06F5") << QStringLiteral("\u06F5");
    QTest::newRow("Devanagari digit five U+096B") << QStringLiteral("\u096B");
    QTest::newRow("full-width digit five U+FF15") << QStringLiteral("\uFF15");
    QTest::newRow("superscript two U+00B2") << QStringLiteral("\u00B2");
    QTest::newRow("e acute U+00E9") << QStringLiteral("\u00E9");
    QTest::newRow("sharp s U+00DF") << QStringLiteral("\u00DF");
    QTest::newRow("minus sign U+2212") << QStringLiteral("\u2212");
    QTest::newRow("full-width plus U+FF0B") << QStringLiteral("\uFF0B");
    QTest::newRow("Arabic decimal separator U+066B") << QStringLiteral("\u066B");
    QTest::newRow("no-break space U+00A0") << QStringLiteral("\u00A0");
    QTest::newRow("emoji U+1F600") << QStringLiteral("\U0001F600");
}

void BadInputTest::nonAsciiTypedIsRefused()
{
    QFETCH(QString, character);
    showWeightPage();
    SpinEdit* field = find::seLFL(w_);
    userinput::clickText(field);
    QTRY_VERIFY(field->editor()->hasFocus());
    const WeightTexts before = ShownWeights(w_);
    QSignalSpy changes(field, &SpinEdit::changed);

    userinput::typeCharacter(field->editor(), character);
    // Over a selection too: a refused character does not replace it.
    userinput::ctrlKey(field->editor(), Qt::Key_A);
    userinput::typeCharacter(field->editor(), character);

    QCOMPARE(field->text(), QStringLiteral("60"));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(ShownWeights(w_), before);
    QVERIFY(field->editor()->hasFocus());
    QVERIFY(boxes_->seen().empty());
}

void BadInputTest::nonAsciiFromAnInputMethodIsRefused_data() { nonAsciiTypedIsRefused_data(); }

// A compose key or an input method of the desktop types through QInputMethodEvent, not key
// events; what it types is typing all the same.
void BadInputTest::nonAsciiFromAnInputMethodIsRefused()
{
    QFETCH(QString, character);
    showWeightPage();
    SpinEdit* field = find::seLFL(w_);
    enterAndSelectAll(field);
    QVERIFY(field->editor()->inputMethodQuery(Qt::ImEnabled).toBool());
    const WeightTexts before = ShownWeights(w_);
    QSignalSpy changes(field, &SpinEdit::changed);

    userinput::commitText(field->editor(), character);

    QCOMPARE(field->text(), QStringLiteral("60"));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(ShownWeights(w_), before);
    QVERIFY(boxes_->seen().empty());
}

void BadInputTest::inputMethodCannotWriteIntoReadOnlyFields_data()
{
    // The control and the page it is on.
    QTest::addColumn<QString>("control");
    QTest::addColumn<ui::Page>("page");
    for (const char* name :
         {"seEG", "seAG", "seRPM", "eTC", "eNTC", "eRatio", "eSpeed", "eNewRatio"})
        QTest::newRow(name) << QString::fromLatin1(name) << ui::Page::Gear;
    for (const char* name : {"eTotal", "eFront", "eRear", "eCross", "eLeft"})
        QTest::newRow(name) << QString::fromLatin1(name) << ui::Page::Weight;
}

// The gear page's inputs are only ever stepped and no result field takes text. Qt's read-only line
// edit still tells an input method that it takes text, so the desktop's input method would type
// into them.
void BadInputTest::inputMethodCannotWriteIntoReadOnlyFields()
{
    QFETCH(QString, control);
    QFETCH(ui::Page, page);
    if (page == ui::Page::Weight)
        showWeightPage();
    QWidget* widget = w_->findChild<QWidget*>(control);
    QVERIFY(widget);
    auto* spin = qobject_cast<SpinEdit*>(widget);
    QLineEdit* editor = spin ? spin->editor() : qobject_cast<QLineEdit*>(widget);
    QVERIFY(editor);
    const QString textBefore = editor->text();
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(4, editor->height() / 2));
    QTRY_VERIFY(editor->hasFocus());

    userinput::commitText(editor, QStringLiteral("46"));

    QCOMPARE(editor->text(), textBefore);
    // The results still those of the design values: 60 / 15, 5500 rpm on 33 inches; 120, 180,
    // 150, 150 of 300.
    QCOMPARE(find::eRatio(w_)->text(), QStringLiteral("4.000"));
    QCOMPARE(find::eSpeed(w_)->text(), QStringLiteral("42.969"));
    QCOMPARE(find::lTC(w_)->text(), QStringLiteral("33.000"));
    QCOMPARE(find::lNTC(w_)->text(), QStringLiteral("33.000"));
    QCOMPARE(find::eNewRatio(w_)->text(), QStringLiteral("4.000"));
    QCOMPARE(ShownWeights(w_), (WeightTexts{"300", "40", "60", "50", "50"}));
    // The Chart button still reads the new ratio.
    QTest::mouseClick(find::sbChart(w_), Qt::LeftButton);
    QCOMPARE(find::sgGear(w_)->col(), 7);
    QCOMPARE(find::sgGear(w_)->row(), 8);
    QVERIFY(boxes_->seen().empty());
}

void BadInputTest::enterInACornerFieldIsRefused_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Shift+Return") << int(Qt::Key_Return)
                                  << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Alt+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier);
}

void BadInputTest::enterInACornerFieldIsRefused()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    showWeightPage();
    SpinEdit* field = find::seRF(w_);
    userinput::clickText(field);
    QTRY_VERIFY(field->editor()->hasFocus());
    // Typed first, so that a refused Enter must leave a text that is not the design value.
    userinput::tapKey(field->editor(), Qt::Key_5);
    QCOMPARE(field->text(), QStringLiteral("560"));
    // 620, 180, 650, 150 of 800.
    const WeightTexts typed{"800", "78", "23", "81", "19"};
    QCOMPARE(ShownWeights(w_), typed);
    QSignalSpy changes(field, &SpinEdit::changed);

    userinput::sendKey(field->editor(), QEvent::KeyPress, key, modifiers, QStringLiteral("\r"));
    userinput::sendKey(field->editor(), QEvent::KeyRelease, key, modifiers, QStringLiteral("\r"));

    QCOMPARE(field->text(), QStringLiteral("560"));
    QCOMPARE(changes.count(), 0);
    QVERIFY(field->editor()->hasFocus());
    QCOMPARE(ShownWeights(w_), typed);
    QVERIFY(boxes_->seen().empty());
}

void BadInputTest::negativeWeightBringingTheTotalToZero()
{
    showWeightPage();
    for (SpinEdit* field : {find::seLFL(w_), find::seRF(w_), find::seLR(w_)}) {
        enterAndSelectAll(field);
        userinput::typeText(field->editor(), QStringLiteral("1"));
        leave(field);
    }
    // 2, 91, 2, 2 of 93.
    QCOMPARE(ShownWeights(w_), (WeightTexts{"93", "2", "98", "2", "2"}));

    SpinEdit* field = find::seRR(w_);
    enterAndSelectAll(field);
    userinput::typeText(field->editor(), QStringLiteral("-"));
    // A lone minus reads as 1: 2 of 4 everywhere.
    QCOMPARE(ShownWeights(w_), (WeightTexts{"4", "50", "50", "50", "50"}));
    QVERIFY(boxes_->seen().empty());

    userinput::typeText(field->editor(), QStringLiteral("3"));
    QCOMPARE(field->text(), QStringLiteral("-3"));
    QCOMPARE(boxes_->seen().size(), std::size_t(1));
    const SeenErrorBox& box = boxes_->seen().front();
    QCOMPARE(box.text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(box.title, QStringLiteral("Pitwise"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The total is written before the division fails; the percentages keep their texts.
    QCOMPARE(ShownWeights(w_), (WeightTexts{"0", "50", "50", "50", "50"}));

    // The program goes on: back in the window, the field still has the focus and takes the next
    // keys.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    backToTheWindow();
    QTRY_VERIFY(field->editor()->hasFocus());
    userinput::tapKey(field->editor(), Qt::Key_Backspace);
    QCOMPARE(ShownWeights(w_), (WeightTexts{"4", "50", "50", "50", "50"}));
    userinput::typeText(field->editor(), QStringLiteral("9"));
    // RR -9: 2, -8, 2, 2 of -6.
    QCOMPARE(ShownWeights(w_), (WeightTexts{"-6", "-33", "133", "-33", "-33"}));
    leave(field);
    QCOMPARE(field->text(), QStringLiteral("1"));
    QCOMPARE(ShownWeights(w_), (WeightTexts{"4", "50", "50", "50", "50"}));
    QCOMPARE(boxes_->seen().size(), std::size_t(1));
}

void BadInputTest::unusableHelpFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing"
                             << "The help file pitwse.hlp could not be found.";
    QTest::newRow("a folder") << "folder"
                              << "is a folder, not a file.";
    QTest::newRow("unreadable") << "unreadable"
                                << "The help file pitwse.hlp could not be read";
    QTest::newRow("50 MB") << "large"
                           << "The help file pitwse.hlp is too large";
    QTest::newRow("4 MiB of random bytes") << "random"
                                           << "is not UTF-8 text.";
}

void BadInputTest::unusableHelpFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = helpfiles::pathIn(folder.path());
    if (kind == QLatin1String("folder")) {
        QVERIFY(helpfiles::makeFolder(path));
    } else if (kind == QLatin1String("large")) {
        QVERIFY(helpfiles::writeSized(path, {}, 50'000'000));
    } else if (kind == QLatin1String("random")) {
        QVERIFY(helpfiles::write(path, helpfiles::randomBytes(help::kMaxHelpFileBytes)));
    } else if (kind == QLatin1String("unreadable")) {
        QVERIFY(helpfiles::writeUnreadable(
            path, "<html><head><title>Pitwise Help</title></head><body>text</body></html>"));
        if (helpfiles::readsAnyway(path))
            QSKIP("This user reads files without read permission (root).");
    }
    // A window of its own that looks for its help file there only.
    helpFolders_ = {folder.path()};
    start(QLocale::c());

    QTest::mouseClick(find::SpeedButton2(w_), Qt::LeftButton);
    QCOMPARE(boxes_->seen().size(), std::size_t(1));
    const SeenErrorBox& box = boxes_->seen().front();
    QVERIFY2(box.text.contains(message), qPrintable(box.text));
    QVERIFY(box.text.contains(QStringLiteral("pitwse.hlp")));
    QCOMPARE(box.title, QStringLiteral("Pitwise"));
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    auto* viewer = w_->findChild<QTextBrowser*>(QStringLiteral("helpViewer"));
    QVERIFY(!viewer || !viewer->isVisible());

    // The program goes on: the weight page takes a typed weight. LF 5: 65, 180, 150, 95 of 245.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    backToTheWindow();
    showWeightPage();
    enterAndSelectAll(find::seLFL(w_));
    userinput::typeText(find::seLFL(w_)->editor(), QStringLiteral("5"));
    QCOMPARE(ShownWeights(w_), (WeightTexts{"245", "27", "73", "61", "39"}));
    QCOMPARE(boxes_->seen().size(), std::size_t(1));
}

void BadInputTest::commaDecimalMarkFromStartUpToTheChart()
{
    start(QLocale(QLocale::German));
    // The mark start-up read reaches the fields that take typing.
    QCOMPARE(find::seLFL(w_)->decimalMark(), ',');

    // 60 / 15 = 4; 5500 / 4 * 33 / 1056 = 42.96875.
    QCOMPARE(find::eRatio(w_)->text(), QStringLiteral("4,000"));
    QCOMPARE(find::eSpeed(w_)->text(), QStringLiteral("42,969"));
    QCOMPARE(find::lTC(w_)->text(), QStringLiteral("33,000"));
    QCOMPARE(find::lNTC(w_)->text(), QStringLiteral("33,000"));
    QCOMPARE(find::eNewRatio(w_)->text(), QStringLiteral("4,000"));

    const calc::GearChart& chart = find::sgGear(w_)->chart();
    QCOMPARE(chart.cell(7, 8), std::string("   4,00"));
    QCOMPARE(chart.cell(11, 1), std::string("   2,79"));
    QCOMPARE(chart.cell(1, 48), std::string("   11,10"));
    QCOMPARE(chart.cell(7, 0), std::string("      15"));

    // The search reads "4,000" and the chart's own texts with the same mark.
    QTest::mouseClick(find::sbChart(w_), Qt::LeftButton);
    QCOMPARE(w_->page(), ui::Page::Chart);
    QCOMPARE(find::sgGear(w_)->col(), 7);
    QCOMPARE(find::sgGear(w_)->row(), 8);

    // One sixteenth up: 33.0625 inches; 5500 / 4 * 33.0625 / 1056 = 43.0501; the new ratio
    // 4 * (33 / 33.0625) = 3.9924.
    QTest::mouseClick(find::sbData(w_), Qt::LeftButton);
    QTest::mouseClick(find::sbTC(w_), Qt::LeftButton, {},
                      userinput::arrowPoint(find::sbTC(w_), true));
    QCOMPARE(find::eTC(w_)->text(), QStringLiteral("33 1/16"));
    QCOMPARE(find::lTC(w_)->text(), QStringLiteral("33,063"));
    QCOMPARE(find::eSpeed(w_)->text(), QStringLiteral("43,050"));
    QCOMPARE(find::eNewRatio(w_)->text(), QStringLiteral("3,992"));
    QTest::mouseClick(find::sbChart(w_), Qt::LeftButton);
    QCOMPARE(find::sgGear(w_)->col(), 7);
    QCOMPARE(find::sgGear(w_)->row(), 8);

    // The weight fields take "," as a typed character and no longer ".": "1,5" is no integer and
    // reads as 1 (120, 91, 61, 61 of 211); "1.5" types as "15" (120, 105, 75, 75 of 225).
    showWeightPage();
    enterAndSelectAll(find::seLR(w_));
    userinput::typeText(find::seLR(w_)->editor(), QStringLiteral("1,5"));
    QCOMPARE(find::seLR(w_)->text(), QStringLiteral("1,5"));
    QCOMPARE(ShownWeights(w_), (WeightTexts{"211", "57", "43", "29", "29"}));
    enterAndSelectAll(find::seLR(w_));
    userinput::typeText(find::seLR(w_)->editor(), QStringLiteral("1.5"));
    QCOMPARE(find::seLR(w_)->text(), QStringLiteral("15"));
    QCOMPARE(ShownWeights(w_), (WeightTexts{"225", "53", "47", "33", "33"}));
    QVERIFY(boxes_->seen().empty());
}

QTEST_MAIN(BadInputTest)
#include "BadInputTest.moc"
