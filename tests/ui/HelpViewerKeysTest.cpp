// The keys that put the program's other windows away: Esc and Ctrl+W close the help viewer, as
// they close a document window, and leave the main window as it was; Esc with a modifier, Back
// (Alt+Left) and Find (Ctrl+F) do not close it. The About box keeps its rule that Esc does
// nothing: it has no cancel button.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "calc/NumberText.h"
#include "tests/support/Controls.h"
#include "ui/window/Gear.h"
#include "ui/window/Startup.h"

// Sends real key presses to the windows that have the focus and checks which of them remain
// visible. One help file, written once into a temporary folder, serves all tests, while the
// program's windows are built before and destroyed after every data row, so no row sees what an
// earlier key did. The keys go wherever the focus is, so a window must be active before a key is
// sent to it.
class HelpViewerKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keysCloseTheViewer_data();
    void keysCloseTheViewer();
    void escapeLeavesTheAboutBox();

private:
    // Returns null when F1 brought up no visible viewer; QVERIFY cannot be used here, as it
    // returns without a value, so callers check the pointer.
    QTextBrowser* openHelp();

    QTemporaryDir helpDir_;
    ui::ProgramWindows windows_;
};

void HelpViewerKeysTest::initTestCase()
{
    ui::PrepareApplication(QLocale::c());
    QVERIFY(helpDir_.isValid());
    QFile help(helpDir_.filePath(QStringLiteral("pitwse.hlp")));
    QVERIFY(help.open(QIODevice::WriteOnly));
    // The file is closed, and so flushed, when help goes out of scope, before the first init()
    // looks for it.
    help.write(
        "<html><head><title>Pitwise Help</title></head><body><h1>Pitwise Help</h1>"
        "<p><a href=\"#keys\">Keys</a></p><p style=\"margin-top: 2000px\">"
        "<a name=\"keys\"></a>Keys</p></body></html>");
}

void HelpViewerKeysTest::init()
{
    windows_ = ui::CreateProgramWindows(std::nullopt, {helpDir_.path()});
    windows_.fGear->show();
    QVERIFY(QTest::qWaitForWindowActive(windows_.fGear.get()));
}

void HelpViewerKeysTest::cleanup() { windows_ = ui::ProgramWindows(); }

QTextBrowser* HelpViewerKeysTest::openHelp()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    auto* viewer = windows_.fGear->findChild<QTextBrowser*>(QStringLiteral("helpViewer"));
    if (viewer == nullptr || !viewer->isVisible())
        return nullptr;
    // Shortcuts of a window answer only while it is active, so the viewer is activated before the
    // tested key.
    QApplication::setActiveWindow(viewer);
    viewer->setFocus();
    return viewer;
}

void HelpViewerKeysTest::keysCloseTheViewer_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true;
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier) << true;
    QTest::newRow("Shift+Esc") << int(Qt::Key_Escape) << int(Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+Esc") << int(Qt::Key_Escape) << int(Qt::ControlModifier) << false;
    // W alone shows that it is Ctrl that makes the key close the viewer.
    QTest::newRow("W") << int(Qt::Key_W) << int(Qt::NoModifier) << false;
    QTest::newRow("Alt+Left, Back") << int(Qt::Key_Left) << int(Qt::AltModifier) << false;
    QTest::newRow("Ctrl+F, Find") << int(Qt::Key_F) << int(Qt::ControlModifier) << false;
}

void HelpViewerKeysTest::keysCloseTheViewer()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);

    QTextBrowser* viewer = openHelp();
    QVERIFY(viewer);
    QTest::keyClick(viewer, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // For Esc, closes is true and isVisible() must be false; the viewer is hidden, not deleted, so
    // the pointer stays usable.
    QCOMPARE(viewer->isVisible(), !closes);
    QVERIFY(windows_.fGear->isVisible());
    QCOMPARE(windows_.fGear->page(), ui::Page::Gear);

    // Closed, it opens again with F1 as before.
    if (closes) {
        // openHelp() sends F1 to the focus widget, which must be in the main window again.
        QApplication::setActiveWindow(windows_.fGear.get());
        QVERIFY(QTest::qWaitForWindowActive(windows_.fGear.get()));
        // The same pointer proves that the hidden viewer is reused.
        QCOMPARE(openHelp(), viewer);
    }
}

void HelpViewerKeysTest::escapeLeavesTheAboutBox()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QWidget* about = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("AboutBox"))
            about = top;
    }
    QVERIFY(about);
    QVERIFY(about->isVisible());
    // Without this wait, Esc could go to the main window and the test would pass without trying
    // the box.
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(about->isVisible());
}

QTEST_MAIN(HelpViewerKeysTest)
#include "HelpViewerKeysTest.moc"
