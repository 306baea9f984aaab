// The start-up sequence in its pieces: the decimal mark from the regional settings, the
// application title, the windows in their order, and the message loop that only the main window
// ends.
#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include "calc/NumberText.h"
#include "tests/support/Controls.h"
#include "ui/core/ApplicationTitle.h"
#include "ui/widgets/SpeedButton.h"
#include "ui/window/About.h"
#include "ui/window/Gear.h"
#include "ui/window/Startup.h"

namespace {

// Runs the application's message loop until something ends it, or gives up after a while and
// returns -1 so that a loop that would never end fails the test instead of hanging it.
int runMessageLoop()
{
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    giveUp.start(10000);
    return QApplication::exec();
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:

    void regionalDecimalMark_data();
    void regionalDecimalMark();
    void prepareSetsTheMarkAndTitle();
    void windowsAreCreatedInOrder();
    void exitButtonEndsTheProgram();
    void closingTheMainWindowEndsTheProgramWhileTheAboutBoxIsShown();
    void closingTheAboutBoxOnlyHidesIt();
    void formattingFollowsTheRegionalMark();
};

void StartupTest::regionalDecimalMark_data()
{
    QTest::addColumn<QLocale>("regional");
    QTest::addColumn<char>("mark");
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << ',';
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << ',';
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
    QTest::newRow("C") << QLocale::c() << '.';
    // Arabic in Egypt writes the Arabic decimal separator U+066B, not a one-byte character.
    QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt) << '.';
}

void StartupTest::regionalDecimalMark()
{
    QFETCH(QLocale, regional);
    QFETCH(char, mark);
    QCOMPARE(ui::RegionalDecimalMark(regional), mark);
}

void StartupTest::prepareSetsTheMarkAndTitle()
{
    ui::SetApplicationTitle(QString());
    QCOMPARE(ui::PrepareApplication(QLocale(QLocale::German, QLocale::Germany)), ',');
    QCOMPARE(ui::ApplicationTitle(), QStringLiteral("Pitwise"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Pitwise"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("pitwise"));
    QVERIFY(!QGuiApplication::windowIcon().isNull());
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed());

    QCOMPARE(ui::PrepareApplication(QLocale(QLocale::English, QLocale::UnitedStates)), '.');
}

void StartupTest::windowsAreCreatedInOrder()
{
    ui::PrepareApplication(QLocale::c());
    QPointer<QWidget> fGear;
    QPointer<QWidget> aboutBox;
    {
        ui::ProgramWindows windows = ui::CreateProgramWindows();
        QVERIFY(windows.fGear);
        QVERIFY(windows.aboutBox());
        QCOMPARE(windows.fGear->objectName(), QStringLiteral("fGear"));
        QVERIFY(windows.fGear->isMainWindow());
        QVERIFY(windows.fGear->property("mainWindow").toBool());
        QVERIFY(!windows.fGear->isVisible());
        QVERIFY(!windows.aboutBox()->isVisible());
        fGear = windows.fGear.get();
        aboutBox = windows.aboutBox();
        // The About button shows the box start-up made.
        windows.fGear->show();
        QVERIFY(QTest::qWaitForWindowExposed(windows.fGear.get()));
        QTest::mouseClick(find::spHelp(windows.fGear), Qt::LeftButton);
        QVERIFY(windows.aboutBox()->isVisible());
    }
    QVERIFY(!fGear);
    QVERIFY(!aboutBox);
}

void StartupTest::exitButtonEndsTheProgram()
{
    ui::PrepareApplication(QLocale::c());
    ui::ProgramWindows windows = ui::CreateProgramWindows();
    windows.fGear->show();
    QVERIFY(QTest::qWaitForWindowActive(windows.fGear.get()));
    QTimer::singleShot(50, windows.fGear.get(), [&] {
        QTest::mouseClick(find::SpeedButton1(windows.fGear), Qt::LeftButton);
    });
    QCOMPARE(runMessageLoop(), 0);
    QVERIFY(!windows.fGear->isVisible());
}

void StartupTest::closingTheMainWindowEndsTheProgramWhileTheAboutBoxIsShown()
{
    ui::PrepareApplication(QLocale::c());
    ui::ProgramWindows windows = ui::CreateProgramWindows();
    windows.fGear->show();
    windows.aboutBox()->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows.aboutBox()));
    // As the system menu's Close does.
    QTimer::singleShot(50, windows.fGear.get(), [&] { windows.fGear->close(); });
    QCOMPARE(runMessageLoop(), 0);
}

void StartupTest::closingTheAboutBoxOnlyHidesIt()
{
    ui::PrepareApplication(QLocale::c());
    ui::ProgramWindows windows = ui::CreateProgramWindows();
    windows.fGear->show();
    windows.aboutBox()->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows.aboutBox()));
    bool aboutBoxHidden = false;
    QTimer::singleShot(50, windows.aboutBox(), [&] { windows.aboutBox()->close(); });
    // Still running well after the About box closed: end the loop from here with a code of our
    // own, which the program's own ending would not give.
    QTimer::singleShot(400, windows.fGear.get(), [&] {
        aboutBoxHidden = !windows.aboutBox()->isVisible();
        QCoreApplication::exit(7);
    });
    QCOMPARE(runMessageLoop(), 7);
    QVERIFY(aboutBoxHidden);
    QVERIFY(windows.fGear->isVisible());
}

void StartupTest::formattingFollowsTheRegionalMark()
{
    // The mark set at start-up reaches the number texts: 4 with (5, 3) reads "4,000".
    const char mark = ui::PrepareApplication(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(calc::FormatFixed(4.0L, 5, 3, mark), std::string("4,000"));
    ui::ProgramWindows windows =
        ui::CreateProgramWindows(std::nullopt, help::HelpSearchPath(), mark);
    windows.fGear->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows.fGear.get()));
    QCOMPARE(find::eRatio(windows.fGear)->text(), QStringLiteral("4,000"));
    QCOMPARE(find::eSpeed(windows.fGear)->text(), QStringLiteral("42,969"));
}

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
