// The About box as the user meets it: opened from the toolbar of a real main window, driven with
// real mouse and key events.
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "tests/support/Controls.h"
#include "ui/widgets/Picture.h"
#include "ui/window/About.h"
#include "ui/window/Gear.h"
#include "ui/window/Startup.h"

using ui::TAboutBox;
using ui::TfGear;

// Qt Test runs the private slots as tests in the order declared, with init() before and cleanup()
// after each test and each data row, so no test sees a position or a visibility another left
// behind. A slot ending in _data fills the rows for its namesake. The helpers stand under plain
// private, which keeps them from being run as tests.
class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsHidden();
    void aboutButtonShowsBoxOnTopFocusedOnOk();
    void isAFixedDialogWithTheDesignLayout();
    void showsNameVersionAndCredits();
    void okClickHidesBox();
    void enterHidesBox_data();
    void enterHidesBox();
    void escDoesNothing_data();
    void escDoesNothing();
    void closeOnlyHides();
    void firstShownCentredOnScreen();
    void reopensWhereItWasLeft();
    void aboutButtonWhileShownKeepsItInPlace();
    void mainWindowWorksWhileShown();
    void minimisedBoxComesBack_data();
    void minimisedBoxComesBack();

private:
    void clickAbout();
    // The design pixels at the screen's scale, 120 pixels per inch being the design's.
    static int scaled(int designPixels);

    // Owns the windows for one test; the two pointers below only borrow from it and are valid
    // between init() and cleanup().
    ui::ProgramWindows windows;
    TfGear* fGear = nullptr;
    TAboutBox* box = nullptr;
};

// Each length is rounded by itself. At 96 pixels per inch the scale is 0.8, so 476 gives 380.8 and
// then 381, and 270 gives 216.
int AboutBoxTest::scaled(int designPixels)
{
    const double scale = QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 120.0;
    return qRound(designPixels * scale);
}

void AboutBoxTest::init()
{
    // As start-up does it: title, main window, then the hidden About box.
    ui::PrepareApplication(QLocale::c());
    windows = ui::CreateProgramWindows();
    fGear = windows.fGear.get();
    box = windows.aboutBox();
    fGear->show();
    // A failure here makes Qt Test skip the test function, so no test runs against a window that
    // never appeared.
    QVERIFY(QTest::qWaitForWindowExposed(fGear));
}

void AboutBoxTest::cleanup()
{
    // Destroyed as at exit, About box first.
    {
        // The inner block ends the life of the moved windows here, before the borrowed pointers
        // are cleared, and leaves the member ready for the next init().
        const ui::ProgramWindows closing = std::move(windows);
    }
    box = nullptr;
    fGear = nullptr;
}

// The click is delivered before mouseClick() returns, so callers can check isVisible() at once;
// activation comes from the window system later and has to be waited for.
void AboutBoxTest::clickAbout() { QTest::mouseClick(find::spHelp(fGear), Qt::LeftButton); }

void AboutBoxTest::startsHidden() { QVERIFY(!box->isVisible()); }

void AboutBoxTest::aboutButtonShowsBoxOnTopFocusedOnOk()
{
    clickAbout();
    QVERIFY(box->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QVERIFY(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QTRY_VERIFY(box->isActiveWindow());
    // The box remembers its own focus widget even while inactive, but the application has one only
    // in the active window, so the wait above must come before the second check.
    QCOMPARE(box->focusWidget(), box->OKButton);
    QCOMPARE(QApplication::focusWidget(), box->OKButton);
}

void AboutBoxTest::isAFixedDialogWithTheDesignLayout()
{
    QCOMPARE(box->objectName(), QStringLiteral("AboutBox"));
    QCOMPARE(box->windowTitle(), QStringLiteral("About Cogline"));
    QVERIFY(!box->isModal());
    const Qt::WindowFlags flags = box->windowFlags();
    QVERIFY(flags.testFlag(Qt::Dialog));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    const QSize client(scaled(476), scaled(270));
    // Equal minimum and maximum sizes are what make the box impossible to resize.
    QCOMPARE(box->size(), client);
    QCOMPARE(box->minimumSize(), client);
    QCOMPARE(box->maximumSize(), client);

    QCOMPARE(box->palette().color(QPalette::Window), QColor(192, 192, 192));
    QVERIFY(box->font().bold());
    QCOMPARE(box->font().pixelSize(), scaled(15));

    QCOMPARE(box->Panel1->geometry(), QRect(scaled(10), scaled(10), scaled(447), scaled(215)));
    QCOMPARE(box->ProgramIcon->geometry(), QRect(scaled(20), scaled(20), scaled(51), scaled(51)));
    QCOMPARE(box->Image1->geometry(), QRect(scaled(20), scaled(110), scaled(51), scaled(51)));
    QCOMPARE(box->ProgramIcon->source(), QStringLiteral("kart-icon"));
    QCOMPARE(box->Image1->source(), QStringLiteral("logo-discs"));
    QCOMPARE(box->OKButton->geometry(), QRect(scaled(188), scaled(231), scaled(96), scaled(33)));
    QCOMPARE(box->OKButton->text(), QStringLiteral("OK"));
    QVERIFY(!box->OKButton->icon().isNull());
    QVERIFY(box->OKButton->isDefault());

    // One button, and no cancel button among the box's controls.
    QCOMPARE(box->findChildren<QPushButton*>().size(), 1);
}

void AboutBoxTest::showsNameVersionAndCredits()
{
    QStringList texts;
    for (const QLabel* label : box->Panel1->findChildren<QLabel*>())
        texts << label->text();
    for (const char* expected : {"Product Name:", "Pitwise", "Version:", "1.0"})
        QVERIFY2(texts.contains(QString::fromLatin1(expected)), expected);

    QVERIFY(box->Copyright->text().contains(QStringLiteral("2026")));
    QVERIFY(box->Copyright->text().contains(QStringLiteral("Copyright")));
    QCOMPARE(box->Licence->text(), QStringLiteral("Licensed under the MIT License"));
    // A red dark enough for 4.5 : 1 on the white panel.
    const QColor red(204, 0, 0);
    const QColor navy(0, 0, 128);
    // By the WCAG formula this red has a luminance of about 0.128, which gives 1.05 / 0.178, about
    // 5.9 : 1, against white.
    QCOMPARE(box->Maker->palette().color(QPalette::WindowText), red);
    QCOMPARE(box->Contact->palette().color(QPalette::WindowText), red);
    QCOMPARE(box->Comments->palette().color(QPalette::WindowText), navy);

    // Every label lies wholly inside the white panel, clear of the two pictures.
    const QRect inside = box->Panel1->rect();
    for (const QLabel* label : box->Panel1->findChildren<QLabel*>()) {
        // geometry() is relative to the label's parent and rect() to the panel itself, so the two
        // compare directly for labels that are the panel's own children. Touching the panel's edge
        // still counts as inside.
        QVERIFY2(inside.contains(label->geometry()), qPrintable(label->text()));
        QVERIFY2(!label->geometry().intersects(box->ProgramIcon->geometry()),
                 qPrintable(label->text()));
        QVERIFY2(!label->geometry().intersects(box->Image1->geometry()), qPrintable(label->text()));
    }
    // And clear of each other: the credit lines stand one under the other.
    const QList<QLabel*> labels = box->Panel1->findChildren<QLabel*>();
    for (const QLabel* one : labels) {
        for (const QLabel* other : labels) {
            // A label always overlaps itself, hence the exception. Neighbours may touch: rows 0 to
            // 19 and a label starting at row 20 share no pixel.
            QVERIFY2(one == other || !one->geometry().intersects(other->geometry()),
                     qPrintable(one->text() + QStringLiteral(" / ") + other->text()));
        }
    }
}

void AboutBoxTest::okClickHidesBox()
{
    clickAbout();
    QVERIFY(box->isVisible());
    QTest::mouseClick(box->OKButton, Qt::LeftButton);
    QVERIFY(!box->isVisible());
}

// Return and keypad Enter are different keys in Qt, and the keypad one carries its own modifier.
// The rows aimed at the panel and the picture show that the key works without going to the button
// first. Values are cast because each must have exactly its column's type.
void AboutBoxTest::enterHidesBox_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return on OKButton")
        << "OKButton" << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter on OKButton")
        << "OKButton" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Return on Panel1") << "Panel1" << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("Return on ProgramIcon")
        << "ProgramIcon" << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter on Panel1")
        << "Panel1" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void AboutBoxTest::enterHidesBox()
{
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    clickAbout();
    QVERIFY(box->isVisible());
    // Looked up by object name, so the names in the rows must match those set on the widgets; a
    // wrong one stops the test before a key is sent to null.
    QWidget* widget = box->findChild<QWidget*>(target);
    QVERIFY(widget);
    QTest::keyClick(widget, Qt::Key(key), modifiers);
    QVERIFY(!box->isVisible());
}

void AboutBoxTest::escDoesNothing_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("OKButton") << "OKButton";
    QTest::newRow("Panel1") << "Panel1";
}

void AboutBoxTest::escDoesNothing()
{
    QFETCH(QString, target);
    clickAbout();
    QWidget* widget = box->findChild<QWidget*>(target);
    QVERIFY(widget);
    QTest::keyClick(widget, Qt::Key_Escape);
    QVERIFY(box->isVisible());
    // 0 is also QDialog::Rejected, so the visibility check above is the one that notices a
    // rejection, while this one rules out an accepted result.
    QCOMPARE(box->result(), 0);
}

void AboutBoxTest::closeOnlyHides()
{
    // Becomes null by itself if the box is deleted, where the plain pointer would dangle.
    QPointer<TAboutBox> watched(box);
    clickAbout();
    QVERIFY(box->close());
    QVERIFY(!box->isVisible());
    // Carries out any deletion that closing may have queued; without this a box set to delete
    // itself would still look alive in the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watched);
    QVERIFY(fGear->isVisible());
    clickAbout();
    QVERIFY(box->isVisible());
}

// On a 1920 x 1080 screen at 96 pixels per inch the box is 381 x 216 and belongs at (769, 432),
// the half pixel being dropped. The whole screen is measured, not the area left free by a taskbar.
void AboutBoxTest::firstShownCentredOnScreen()
{
    clickAbout();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint expected(screen.x() + (screen.width() - scaled(476)) / 2,
                          screen.y() + (screen.height() - scaled(270)) / 2);
    QCOMPARE(box->pos(), expected);
}

void AboutBoxTest::reopensWhereItWasLeft()
{
    clickAbout();
    // A spot well away from the centre, so that centring the box again on the second showing would
    // be noticed.
    const QPoint left(37, 54);
    box->move(left);
    QTest::mouseClick(box->OKButton, Qt::LeftButton);
    QVERIFY(!box->isVisible());
    clickAbout();
    QVERIFY(box->isVisible());
    QCOMPARE(box->pos(), left);
}

void AboutBoxTest::aboutButtonWhileShownKeepsItInPlace()
{
    clickAbout();
    const QPoint left(61, 43);
    box->move(left);
    // The box is still visible at this click, unlike in the test above, so this covers a request
    // that finds nothing to show.
    clickAbout();
    QVERIFY(box->isVisible());
    QCOMPARE(box->pos(), left);
    QTRY_VERIFY(box->isActiveWindow());
}

void AboutBoxTest::mainWindowWorksWhileShown()
{
    clickAbout();
    QVERIFY(box->isVisible());
    // With a modal box open, the click on the main window's button below would be blocked.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QTest::mouseClick(find::SpeedButton4(fGear), Qt::LeftButton);
    QCOMPARE(fGear->page(), ui::Page::Weight);
    QVERIFY(box->isVisible());
}

void AboutBoxTest::minimisedBoxComesBack_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("About button") << false;
    QTest::newRow("F5") << true;
}

// Asking for the box while it lies minimised restores it, in front and active.
void AboutBoxTest::minimisedBoxComesBack()
{
    QFETCH(bool, byKey);
    clickAbout();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    box->showMinimized();
    QTRY_VERIFY(box->isMinimized());
    // The main window is made active first, so that the box being active at the end can only come
    // from the request.
    fGear->activateWindow();
    QTRY_VERIFY(fGear->isActiveWindow());
    if (byKey)
        QTest::keyClick(fGear, Qt::Key_F5);
    else
        clickAbout();
    QTRY_VERIFY(!box->isMinimized());
    QVERIFY(box->isVisible());
    QTRY_VERIFY(box->isActiveWindow());
}

// Creates the QApplication before any test runs, so init() prepares one that already exists, again
// for each test. The moc file is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
