// Hints, driven by the pointer as a user moves it: on a plain window first, then on the real main
// window's toolbar.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QtTest>

#include "tests/support/Controls.h"
#include "ui/widgets/SpeedButton.h"
#include "ui/window/Gear.h"
#include "ui/window/HintController.h"

using ui::HintController;

namespace {

// Before each test init() builds a window with a hinted field, a hinted container around an inner
// field, and a field without a hint. The tests move the simulated pointer over these and ask the
// shared HintController what it shows. Both helpers reach it through install(), so hintShown() and
// hintWindow() answer for whichever window the pointer is on. Waiting is done with qWait and the
// QTRY macros because they keep the event loop running, which timers need. Where no hint may
// appear, the tests wait 1200 ms, longer than the 800 ms pause.
QLabel* hintWindow() { return HintController::install()->hintWindow(); }

bool hintShown() { return HintController::install()->hintShown(); }

// The pointer moved onto a widget, and for a moment resting there.
void pointTo(QWidget* widget, QPoint pos = {})
{
    // A null QPoint is (0, 0), so both {} and an explicit (0, 0) mean the centre; a widget's
    // top-left pixel cannot be asked for.
    QTest::mouseMove(widget, pos.isNull() ? widget->rect().center() : pos);
}

}  // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared,
// with init() and cleanup() around each one and around each data row.
class HintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showsAfterThePointerRestsOnTheControl();
    void looksPaleYellowWithBlackTextAndBorder();
    void sitsBelowTheControlAtItsLeftEdge();
    void hasNoTimeOut();
    void goesWhenThePointerLeaves();
    void goesOnAMousePressAndStaysAway();
    void goesOnAKey();
    void aChildShowsItsControlsHint();
    void aControlWithoutHintShowsNone();
    void movingToAnotherControlStartsItsOwnPause();

    void toolbarHints_data();
    void toolbarHints();

private:
    // Owns the three widgets below through Qt's parent chain, so their pointers are valid only
    // from init() to cleanup().
    QWidget* window_ = nullptr;
    QLineEdit* hinted_ = nullptr;
    QWidget* composite_ = nullptr;
    QLineEdit* plain_ = nullptr;
};

void HintTest::initTestCase()
{
    HintController::install();
    // Where a hint would be measured against the design's 6 pixels at 120 ppi.
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96.0);
}

void HintTest::init()
{
    window_ = new QWidget;
    // The place is the same for every test, so a pointer left behind by the previous one may
    // already lie over a control here.
    window_->setGeometry(100, 100, 300, 200);
    hinted_ = new QLineEdit(window_);
    hinted_->setGeometry(10, 10, 100, 25);
    hinted_->setProperty("hint", QStringLiteral("Left Front"));
    composite_ = new QWidget(window_);
    composite_->setGeometry(10, 60, 120, 40);
    // The double space belongs to the text, and the tests compare it exactly.
    composite_->setProperty("hint", QStringLiteral("LR + RR  + LF + RF"));
    auto* inner = new QLineEdit(composite_);
    inner->setObjectName(QStringLiteral("inner"));
    inner->setGeometry(5, 5, 60, 30);
    plain_ = new QLineEdit(window_);
    plain_->setGeometry(10, 120, 100, 25);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    // Start with the pointer over no control.
    pointTo(window_, {250, 180});
}

void HintTest::cleanup()
{
    delete window_;
    window_ = nullptr;
}

void HintTest::showsAfterThePointerRestsOnTheControl()
{
    // Started before the pointer moves, so the measured time covers the whole pause and cannot
    // come out short.
    QElapsedTimer clock;
    clock.start();
    pointTo(hinted_);
    QVERIFY(!hintShown());
    QTest::qWait(300);
    QVERIFY(!hintShown());
    QTRY_VERIFY_WITH_TIMEOUT(hintShown(), 3000);
    // Never before the pause has passed (a lower bound, not a speed).
    QVERIFY(clock.elapsed() >= HintController::kHintPauseMs - 1);
    // The check above is relative to the constant, so a changed pause would pass it; this one pins
    // the value itself.
    QCOMPARE(HintController::kHintPauseMs, 800);
    QCOMPARE(hintWindow()->text(), QStringLiteral("Left Front"));
    QCOMPARE(hintWindow()->objectName(), QStringLiteral("hintWindow"));
}

void HintTest::looksPaleYellowWithBlackTextAndBorder()
{
    pointTo(hinted_);
    QTRY_VERIFY_WITH_TIMEOUT(hintShown(), 3000);
    QLabel* hint = hintWindow();
    QCOMPARE(hint->palette().color(QPalette::Window), QColor(255, 255, 128));
    QCOMPARE(hint->palette().color(QPalette::WindowText), QColor(Qt::black));
    const QImage image = hint->grab().toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::black));
    // One pixel in from the top-right corner the background already shows, so the border there is
    // a single pixel wide.
    QCOMPARE(image.pixelColor(image.width() - 2, 1), QColor(255, 255, 128));
    // Some text is drawn in black inside the border.
    bool blackInside = false;
    // Starts two pixels in on every side to keep the border out of the search, and stops at the
    // first pixel that is exactly black.
    for (int y = 2; y < image.height() - 2 && !blackInside; ++y)
        for (int x = 2; x < image.width() - 2 && !blackInside; ++x)
            blackInside = image.pixelColor(x, y) == QColor(Qt::black);
    QVERIFY(blackInside);
}

void HintTest::sitsBelowTheControlAtItsLeftEdge()
{
    // Off the centre and far from the left edge, so a hint placed by the pointer instead of by the
    // control would miss the expected position.
    pointTo(hinted_, {80, 20});
    QTRY_VERIFY_WITH_TIMEOUT(hintShown(), 3000);
    // The field spans y 10..34 of the window at (100, 100): its bottom is at global y 135, and
    // 6 design pixels at 96 ppi are 4.8, so 5.
    const QPoint fieldBottomLeft = hinted_->mapToGlobal(QPoint(0, hinted_->height()));
    QCOMPARE(fieldBottomLeft, window_->mapToGlobal(QPoint(10, 35)));
    QCOMPARE(hintWindow()->frameGeometry().topLeft(), fieldBottomLeft + QPoint(0, 5));
}

void HintTest::hasNoTimeOut()
{
    pointTo(hinted_);
    QTRY_VERIFY_WITH_TIMEOUT(hintShown(), 3000);
    QTest::qWait(6000);
    QVERIFY(hintShown());
}

void HintTest::goesWhenThePointerLeaves()
{
    pointTo(hinted_);
    QTRY_VERIFY_WITH_TIMEOUT(hintShown(), 3000);
    pointTo(window_, {250, 180});
    // Checked without waiting, so the hint has to go with the move itself; the wait that follows
    // shows that no pending pause brings it back.
    QVERIFY(!hintShown());
    QTest::qWait(1200);
    QVERIFY(!hintShown());
}

void HintTest::goesOnAMousePressAndStaysAway()
{
    pointTo(hinted_);
    QTRY_VERIFY_WITH_TIMEOUT(hintShown(), 3000);
    QTest::mouseClick(hinted_, Qt::LeftButton, {}, hinted_->rect().center());
    QVERIFY(!hintShown());
    // Resting on the same control again brings nothing back until the pointer goes elsewhere.
    pointTo(hinted_, hinted_->rect().center() + QPoint(3, 0));
    QTest::qWait(1200);
    QVERIFY(!hintShown());
    pointTo(window_, {250, 180});
    pointTo(hinted_);
    QTRY_VERIFY_WITH_TIMEOUT(hintShown(), 3000);
}

void HintTest::goesOnAKey()
{
    pointTo(hinted_);
    QTRY_VERIFY_WITH_TIMEOUT(hintShown(), 3000);
    // The pointer stays where it is, so the key alone has to take the hint away and keep it away.
    QTest::keyClick(hinted_, Qt::Key_X);
    QVERIFY(!hintShown());
    QTest::qWait(1200);
    QVERIFY(!hintShown());
}

void HintTest::aChildShowsItsControlsHint()
{
    auto* inner = composite_->findChild<QLineEdit*>(QStringLiteral("inner"));
    // The inner field has no hint of its own. Text and position must come from the container,
    // whose lower edge is at 60 + 40 = 100 in the window, while the inner field ends at 60 + 5 +
    // 30 = 95.
    pointTo(inner);
    QTRY_VERIFY_WITH_TIMEOUT(hintShown(), 3000);
    QCOMPARE(hintWindow()->text(), QStringLiteral("LR + RR  + LF + RF"));
    QCOMPARE(hintWindow()->frameGeometry().topLeft(),
             composite_->mapToGlobal(QPoint(0, composite_->height())) + QPoint(0, 5));
}

void HintTest::aControlWithoutHintShowsNone()
{
    // Neither this field nor the window around it has a hint, so looking further up the parents
    // finds nothing either.
    pointTo(plain_);
    QTest::qWait(1200);
    QVERIFY(!hintShown());
}

void HintTest::movingToAnotherControlStartsItsOwnPause()
{
    pointTo(hinted_);
    QTRY_VERIFY_WITH_TIMEOUT(hintShown(), 3000);
    // x 100 lies right of the inner field, which covers 5 to 64, so the pointer is on the
    // container itself.
    pointTo(composite_, {100, 20});
    QVERIFY(!hintShown());
    QTRY_VERIFY_WITH_TIMEOUT(hintShown(), 3000);
    QCOMPARE(hintWindow()->text(), QStringLiteral("LR + RR  + LF + RF"));
}

void HintTest::toolbarHints_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hint");
    QTest::newRow("SpeedButton1") << "SpeedButton1"
                                  << "Exit Program";
    QTest::newRow("sbData") << "sbData"
                            << "Calculate Gear Ratio";
    QTest::newRow("sbChart") << "sbChart"
                             << "Display Gear Chart";
    QTest::newRow("SpeedButton4") << "SpeedButton4"
                                  << "Calculate Weight Percentage";
    // The trailing space is part of the expected text, since the comparison is exact.
    QTest::newRow("SpeedButton2") << "SpeedButton2"
                                  << "Display Help ";
    QTest::newRow("spHelp") << "spHelp"
                            << "Display About Box";
}

void HintTest::toolbarHints()
{
    QFETCH(QString, button);
    QFETCH(QString, hint);
    window_->hide();  // it would cover part of the main window
    // A local, so the main window is destroyed at the end of each row, also when a check fails and
    // returns early.
    ui::TfGear fGear;
    fGear.show();
    QVERIFY(QTest::qWaitForWindowActive(&fGear));
    auto* control = fGear.findChild<ui::SpeedButton*>(button);
    QVERIFY(control);
    // Rests first near the notebook's lower left corner, so that the next move enters the button
    // from elsewhere in the same window.
    pointTo(find::nbKart(fGear), {5, find::nbKart(fGear)->height() - 5});
    pointTo(control);
    QTRY_VERIFY_WITH_TIMEOUT(hintShown(), 3000);
    QCOMPARE(hintWindow()->text(), hint);
    // 25 design pixels high at y 1 (20 at y 1 here), and 5 below that.
    QCOMPARE(hintWindow()->frameGeometry().topLeft(),
             control->mapToGlobal(QPoint(0, 0)) + QPoint(0, 20 + 5));
    // Confirms the 20 written by hand into the position above.
    QCOMPARE(control->height(), 20);
}

QTEST_MAIN(HintTest)
#include "HintTest.moc"
