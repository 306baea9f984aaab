// Leaving a corner field on a real X server, with the keys and clicks xdotool sends as a keyboard
// and mouse would, with and without a window manager (run_focus_test.sh starts openbox for the
// second). Without one, nothing hands the activation back to the main window when a message box
// or the About box closes: the X focus falls back to the screen, the keys reach the window under
// the pointer, and Qt moves the focus there without the focus events of an active window. The
// field must be left all the same, once, and a window switch alone must not leave it.
//
// The weights are worked out by hand: total = LF + RF + LR + RR, front = (LF + RF) / total * 100,
// rear = (LR + RR) / total * 100, cross = (LR + RF) / total * 100, left = (LR + LF) / total * 100,
// each shown as a whole number with halves away from zero.
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "tests/support/Controls.h"
#include "tests/support/WeightTexts.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/window/About.h"
#include "ui/window/Gear.h"
#include "ui/window/Startup.h"

using ui::SpinEdit;
using ui::TfGear;

namespace {

// One xdotool command; the X server has taken its events when it returns.
void xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    QVERIFY2(process.waitForFinished(10000), "xdotool did not finish");
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
}

QStringList pointTo(const QWidget* widget, QPoint at)
{
    const QPoint global = widget->mapToGlobal(at);
    return {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())};
}

// The events of xdotool's keys and clicks as far as the program has them.
void settle() { QTest::qWait(150); }

}  // namespace

class FocusProbe : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cornerLeftAfterAMessageBox_data();
    void cornerLeftAfterAMessageBox();
    void windowSwitchDoesNotLeaveTheCorner();

private:
    void key(const QString& name);
    void type(const QString& text);
    void clickText(const SpinEdit* field);
    // Moves the pointer over the page's picture, where the keys go once no window has the focus.
    void pointAtTheWindow();

    ui::ProgramWindows windows_;
    TfGear* w_ = nullptr;
};

void FocusProbe::init()
{
    ui::PrepareApplication(QLocale::c());
    windows_ = ui::CreateProgramWindows(std::nullopt, {});
    w_ = windows_.fGear.get();
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_));
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_));
    pointAtTheWindow();
    key(QStringLiteral("F4"));
    QTRY_COMPARE(w_->page(), ui::Page::Weight);
    QTRY_VERIFY(find::seLFL(w_)->editor()->hasFocus());
}

void FocusProbe::cleanup()
{
    {
        const ui::ProgramWindows closing = std::move(windows_);
    }
    w_ = nullptr;
}

void FocusProbe::key(const QString& name)
{
    xdotool({QStringLiteral("key"), name});
    settle();
}

void FocusProbe::type(const QString& text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--"), text});
    settle();
}

void FocusProbe::clickText(const SpinEdit* field)
{
    xdotool(pointTo(field->editor(), QPoint(4, field->editor()->height() / 2))
            << QStringLiteral("click") << QStringLiteral("1"));
    settle();
}

void FocusProbe::pointAtTheWindow()
{
    const QWidget* picture = find::Image2(w_->notebookPage(ui::Page::Weight));
    xdotool(pointTo(picture, QPoint(picture->width() / 2, picture->height() / 3)));
}

void FocusProbe::cornerLeftAfterAMessageBox_data()
{
    // LF, RF and LR typed as 1, each left with Tab; RR typed as -3, which brings the total to 0
    // and the division-by-zero box up, closed with Enter. Then the user leaves RR.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<ui::Page>("pageAfter");
    QTest::newRow("Tab") << "Tab"
                         << "seLFL" << ui::Page::Weight;
    QTest::newRow("Shift+Tab") << "shift+Tab"
                               << "seLR" << ui::Page::Weight;
    QTest::newRow("a click on the text of seRF") << "click seRF"
                                                 << "seRF" << ui::Page::Weight;
    QTest::newRow("F2, the gear page") << "F2"
                                       << "seEG" << ui::Page::Gear;
}

void FocusProbe::cornerLeftAfterAMessageBox()
{
    QFETCH(QString, how);
    QFETCH(QString, focusAfter);
    QFETCH(ui::Page, pageAfter);
    SpinEdit* rightRear = find::seRR(w_);
    for (int i = 0; i < 3; ++i) {
        type(QStringLiteral("1"));
        key(QStringLiteral("Tab"));
    }
    QTRY_VERIFY(rightRear->editor()->hasFocus());
    // 2, 91, 2, 2 of 93.
    QCOMPARE(ShownWeights(w_), (WeightTexts{"93", "2", "98", "2", "2"}));

    QSignalSpy exits(rightRear, &SpinEdit::exited);
    bool boxSeen = false;
    QString boxText;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (boxSeen || box == nullptr || !box->isActiveWindow())
            return;
        boxSeen = true;
        boxText = box->text();
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    });
    poll.start();
    type(QStringLiteral("-3"));
    QTRY_VERIFY(boxSeen);
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    poll.stop();
    QCOMPARE(boxText, QStringLiteral("Floating point division by zero."));
    QCOMPARE(rightRear->text(), QStringLiteral("-3"));
    // The total is written before the division fails; the percentages keep the texts of "-",
    // which read as 1: 2 of 4 everywhere.
    QCOMPARE(ShownWeights(w_), (WeightTexts{"0", "50", "50", "50", "50"}));
    QCOMPARE(exits.count(), 0);

    pointAtTheWindow();
    if (how.startsWith(QLatin1String("click ")))
        clickText(w_->findChild<SpinEdit*>(how.section(QLatin1Char(' '), 1)));
    else
        key(how);

    QTRY_COMPARE(w_->focusWidget(), w_->findChild<SpinEdit*>(focusAfter)->editor());
    QCOMPARE(w_->page(), pageAfter);
    // RR lifted to 1: 2 of 4 everywhere.
    QCOMPARE(rightRear->text(), QStringLiteral("1"));
    QCOMPARE(ShownWeights(w_), (WeightTexts{"4", "50", "50", "50", "50"}));
    QCOMPARE(exits.count(), 1);

    // Back in the window, whatever the window manager does, the field is not left a second time.
    const QWidget* picture = pageAfter == ui::Page::Weight
                                 ? static_cast<QWidget*>(find::Image2(w_))
                                 : static_cast<QWidget*>(find::Image1(w_));
    xdotool(pointTo(picture, QPoint(picture->width() / 2, picture->height() / 3))
            << QStringLiteral("click") << QStringLiteral("1"));
    QTRY_VERIFY(w_->isActiveWindow());
    QCOMPARE(exits.count(), 1);
    QCOMPARE(rightRear->text(), QStringLiteral("1"));
}

// The About box comes up over a corner field holding a value outside the range and goes again
// with Enter: the user never left the field, which keeps what was typed until it is left.
void FocusProbe::windowSwitchDoesNotLeaveTheCorner()
{
    SpinEdit* leftRear = find::seLR(w_);
    clickText(leftRear);
    QTRY_VERIFY(leftRear->editor()->hasFocus());
    key(QStringLiteral("ctrl+a"));
    type(QStringLiteral("-5"));
    QTRY_COMPARE(leftRear->text(), QStringLiteral("-5"));
    // LR -5: 120, 85, 55, 55 of 205.
    const WeightTexts typed{"205", "59", "41", "27", "27"};
    QCOMPARE(ShownWeights(w_), typed);
    QSignalSpy exits(leftRear, &SpinEdit::exited);

    key(QStringLiteral("F5"));
    ui::TAboutBox* about = windows_.aboutBox();
    QTRY_VERIFY(about->isVisible());
    QTRY_VERIFY(about->isActiveWindow());
    key(QStringLiteral("Return"));
    QTRY_VERIFY(!about->isVisible());
    pointAtTheWindow();
    // The keys reach the field again, with or without the window's activation.
    type(QStringLiteral("0"));
    QTRY_COMPARE(leftRear->text(), QStringLiteral("-50"));
    QCOMPARE(exits.count(), 0);
    // LR -50: 120, 40, 10, 10 of 160.
    QCOMPARE(ShownWeights(w_), (WeightTexts{"160", "75", "25", "6", "6"}));

    key(QStringLiteral("Tab"));
    QTRY_COMPARE(w_->focusWidget(), find::seRR(w_)->editor());
    QCOMPARE(leftRear->text(), QStringLiteral("1"));
    QCOMPARE(exits.count(), 1);
    // LR 1: 120, 91, 61, 61 of 211.
    QCOMPARE(ShownWeights(w_), (WeightTexts{"211", "57", "43", "29", "29"}));
}

QTEST_MAIN(FocusProbe)
#include "FocusProbe.moc"
