// The spin button and the tire field, driven with real mouse and key events.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <stdexcept>

#include "tests/support/UserInput.h"
#include "ui/core/Handlers.h"
#include "ui/core/WriteText.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/TireEdit.h"

using ui::SpinButton;
using ui::TireEdit;

namespace {

QPoint upHalf(const SpinButton* button) { return userinput::arrowPoint(button, true); }
QPoint downHalf(const SpinButton* button) { return userinput::arrowPoint(button, false); }
QPoint outside(const SpinButton* button) { return {button->width() + 20, button->height() / 4}; }

// The columns of an image region that hold dark pixels, per row, from top to bottom: the widths
// of an arrow's rows.
QList<int> darkRowWidths(const QImage& image, QRect region)
{
    QList<int> widths;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        int dark = 0;
        for (int x = region.left(); x <= region.right(); ++x)
            if (qGray(image.pixel(x, y)) < 80)
                ++dark;
        if (dark > 0)
            widths << dark;
    }
    return widths;
}

}  // namespace

class SpinButtonTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clickRaisesOneEvent_data();
    void clickRaisesOneEvent();
    void pressDrawsTheHalfPressed();
    void releaseElsewhereRaisesNothing_data();
    void releaseElsewhereRaisesNothing();
    void otherButtonsDoNothing();
    void heldButtonRepeats();
    void movingOffPausesTheRepeat();
    void errorBoxEndsTheRepeat();
    void neverTakesTheFocus();
    void arrowsPointUpAndDown();

    void tireFieldIsReadOnly_data();
    void tireFieldIsReadOnly();
    void tireFieldCircumference();
    void tireFieldChangedOncePerChange();
    void tireFieldSelectionOnEntry_data();
    void tireFieldSelectionOnEntry();

private:
    QWidget* host_ = nullptr;
    QLineEdit* field_ = nullptr;
    SpinButton* button_ = nullptr;
    TireEdit* tire_ = nullptr;
};

void SpinButtonTest::init()
{
    host_ = new QWidget;
    auto* layout = new QVBoxLayout(host_);
    field_ = new QLineEdit(host_);
    button_ = new SpinButton(host_);
    button_->setFixedSize(15, 28);
    tire_ = new TireEdit(host_);
    tire_->setFixedSize(85, 29);
    layout->addWidget(field_);
    layout->addWidget(button_);
    layout->addWidget(tire_);
    host_->show();
    QApplication::setActiveWindow(host_);
    QVERIFY(QTest::qWaitForWindowActive(host_));
}

void SpinButtonTest::cleanup()
{
    delete host_;
    host_ = nullptr;
}

void SpinButtonTest::clickRaisesOneEvent_data()
{
    // Where a user clicks each half lies inside it at every height the arrows have: 28 as built
    // here, 22 for the tire buttons and 19 for the spin edits' arrows at 96 ppi, 25 for a spin
    // edit 29 high, and the smallest pair that still has two halves.
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("height");
    for (int height : {28, 25, 22, 19, 2}) {
        QTest::newRow(qPrintable(QStringLiteral("upper half, %1 high").arg(height)))
            << true << height;
        QTest::newRow(qPrintable(QStringLiteral("lower half, %1 high").arg(height)))
            << false << height;
    }
}

void SpinButtonTest::clickRaisesOneEvent()
{
    QFETCH(bool, up);
    QFETCH(int, height);
    button_->setFixedSize(15, height);
    QTRY_COMPARE(button_->height(), height);
    QSignalSpy ups(button_, &SpinButton::upClick);
    QSignalSpy downs(button_, &SpinButton::downClick);
    const QPoint at = up ? upHalf(button_) : downHalf(button_);
    QTest::mousePress(button_, Qt::LeftButton, {}, at);
    QCOMPARE(ups.count() + downs.count(), 0);  // the event comes with the release
    QTest::mouseRelease(button_, Qt::LeftButton, {}, at);
    QCOMPARE(ups.count(), up ? 1 : 0);
    QCOMPARE(downs.count(), up ? 0 : 1);
}

void SpinButtonTest::pressDrawsTheHalfPressed()
{
    QVERIFY(!button_->upPressed());
    QVERIFY(!button_->downPressed());
    const QImage released = button_->grab().toImage();

    QTest::mousePress(button_, Qt::LeftButton, {}, upHalf(button_));
    QVERIFY(button_->upPressed());
    QVERIFY(!button_->downPressed());
    const QImage pressed = button_->grab().toImage();
    const QRect upper(0, 0, button_->width(), button_->height() / 2);
    const QRect lower(0, button_->height() / 2, button_->width(),
                      button_->height() - button_->height() / 2);
    QVERIFY(released.copy(upper) != pressed.copy(upper));
    QCOMPARE(released.copy(lower), pressed.copy(lower));

    QTest::mouseMove(button_, outside(button_));
    QVERIFY(!button_->upPressed());  // drawn up again while the pointer is off it
    QTest::mouseMove(button_, upHalf(button_));
    QVERIFY(button_->upPressed());
    QTest::mouseMove(button_, downHalf(button_));
    QVERIFY(!button_->upPressed());
    QVERIFY(!button_->downPressed());  // the other half is not pressed by passing over it
    QTest::mouseRelease(button_, Qt::LeftButton, {}, downHalf(button_));
    QVERIFY(!button_->upPressed());
    QCOMPARE(button_->grab().toImage(), released);
}

void SpinButtonTest::releaseElsewhereRaisesNothing_data()
{
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::newRow("up, released on down") << QPoint(7, 5) << QPoint(7, 22);
    QTest::newRow("down, released on up") << QPoint(7, 22) << QPoint(7, 5);
    QTest::newRow("up, released outside") << QPoint(7, 5) << QPoint(40, 5);
    QTest::newRow("down, released below") << QPoint(7, 22) << QPoint(7, 60);
}

void SpinButtonTest::releaseElsewhereRaisesNothing()
{
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, releaseAt);
    QSignalSpy ups(button_, &SpinButton::upClick);
    QSignalSpy downs(button_, &SpinButton::downClick);
    QTest::mousePress(button_, Qt::LeftButton, {}, pressAt);
    QTest::mouseMove(button_, releaseAt);
    QTest::mouseRelease(button_, Qt::LeftButton, {}, releaseAt);
    QCOMPARE(ups.count() + downs.count(), 0);
    QVERIFY(!button_->upPressed() && !button_->downPressed());
}

void SpinButtonTest::otherButtonsDoNothing()
{
    QSignalSpy ups(button_, &SpinButton::upClick);
    QTest::mouseClick(button_, Qt::RightButton, {}, upHalf(button_));
    QTest::mouseClick(button_, Qt::MiddleButton, {}, upHalf(button_));
    QCOMPARE(ups.count(), 0);
    QTest::mousePress(button_, Qt::RightButton, {}, upHalf(button_));
    QVERIFY(!button_->upPressed());
    QTest::mouseRelease(button_, Qt::RightButton, {}, upHalf(button_));
}

void SpinButtonTest::heldButtonRepeats()
{
    // 400 ms to the first repeat, then every 100 ms, and one event on the release: held for 1 s
    // that is 1 + 6 or 7. Timers may fire late on a loaded machine, hence the wide bounds.
    QSignalSpy downs(button_, &SpinButton::downClick);
    QSignalSpy ups(button_, &SpinButton::upClick);
    QTest::mousePress(button_, Qt::LeftButton, {}, downHalf(button_));
    QTest::qWait(300);
    QCOMPARE(downs.count(), 0);  // before the first repeat
    QTest::qWait(700);
    QTest::mouseRelease(button_, Qt::LeftButton, {}, downHalf(button_));
    QVERIFY2(downs.count() >= 1 + 4 && downs.count() <= 1 + 8,
             qPrintable(QString::number(downs.count())));
    QCOMPARE(ups.count(), 0);

    // Released, it repeats no more.
    const int count = downs.count();
    QTest::qWait(300);
    QCOMPARE(downs.count(), count);
}

void SpinButtonTest::movingOffPausesTheRepeat()
{
    QSignalSpy ups(button_, &SpinButton::upClick);
    QTest::mousePress(button_, Qt::LeftButton, {}, upHalf(button_));
    QTRY_VERIFY_WITH_TIMEOUT(ups.count() >= 1, 2000);  // repeating
    QTest::mouseMove(button_, outside(button_));
    const int paused = ups.count();
    QTest::qWait(500);
    QCOMPARE(ups.count(), paused);
    QTest::mouseMove(button_, upHalf(button_));  // back over it: the repeat resumes
    QTRY_VERIFY_WITH_TIMEOUT(ups.count() >= paused + 2, 2000);
    QTest::mouseMove(button_, outside(button_));
    const int beforeRelease = ups.count();
    QTest::mouseRelease(button_, Qt::LeftButton, {}, outside(button_));
    QCOMPARE(ups.count(), beforeRelease);  // released off the half: no final event
}

void SpinButtonTest::errorBoxEndsTheRepeat()
{
    // A repeat whose handler fails shows the error box, which takes the mouse: the release never
    // comes back to the button, so the press must end there rather than raise box after box.
    int clicks = 0;
    connect(button_, &SpinButton::upClick, this, [&] {
        // Only the first fails, so that a regression shows as extra clicks, not endless boxes.
        if (++clicks == 1)
            ui::RunHandler([] { throw std::runtime_error("Floating point division by zero"); });
    });
    int boxes = 0;
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box->property("answering").toBool())
            return;
        ++boxes;
        box->setProperty("answering", true);
        // The user reads it for a while before pressing OK.
        QTimer::singleShot(400, box, [box] { box->done(QMessageBox::Ok); });
    });
    answer.start();

    QTest::mousePress(button_, Qt::LeftButton, {}, upHalf(button_));
    QTRY_COMPARE_WITH_TIMEOUT(boxes, 1, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, 3000);
    QTest::qWait(600);
    QCOMPARE(clicks, 1);
    QCOMPARE(boxes, 1);
    QVERIFY(!button_->upPressed());
    QTest::mouseRelease(button_, Qt::LeftButton, {}, upHalf(button_));
    QCOMPARE(clicks, 1);
}

void SpinButtonTest::neverTakesTheFocus()
{
    QCOMPARE(button_->focusPolicy(), Qt::NoFocus);
    field_->setFocus();
    QTest::mouseClick(button_, Qt::LeftButton, {}, upHalf(button_));
    QVERIFY(field_->hasFocus());
    QTest::keyClick(field_, Qt::Key_Tab);
    QVERIFY(tire_->hasFocus());  // the tab chain passes over it
}

void SpinButtonTest::arrowsPointUpAndDown()
{
    // Each half shows a small dark triangle: narrow row at the top for up, at the bottom for
    // down.
    const QImage image = button_->grab().toImage();
    const int half = button_->height() / 2;
    const QList<int> up = darkRowWidths(image, QRect(2, 2, button_->width() - 4, half - 4));
    const QList<int> down = darkRowWidths(
        image, QRect(2, half + 2, button_->width() - 4, button_->height() - half - 4));
    QVERIFY(up.size() >= 3);
    QVERIFY(down.size() >= 3);
    QVERIFY(up.first() < up.last());
    QVERIFY(down.first() > down.last());
    QVERIFY(up.last() <= 11 && down.first() <= 11);  // 9 pixels wide, give or take smoothing
}

void SpinButtonTest::tireFieldIsReadOnly_data()
{
    QTest::addColumn<QTestEventList>("events");
    for (const userinput::EditingKey& key : userinput::editingKeys())
        QTest::newRow(key.name) << key.events;
}

void SpinButtonTest::tireFieldIsReadOnly()
{
    QFETCH(QTestEventList, events);
    QApplication::clipboard()->setText(QStringLiteral("12 1/2"));
    tire_->setText(QStringLiteral("33  "));
    tire_->setFocus();
    tire_->selectAll();
    QSignalSpy changed(tire_, &TireEdit::changed);
    events.simulate(tire_);
    QCOMPARE(tire_->text(), QStringLiteral("33  "));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(tire_->palette().color(QPalette::Base), QColor(Qt::white));
}

void SpinButtonTest::tireFieldCircumference()
{
    tire_->setText(QStringLiteral("33 1/2"));
    tire_->setTag(8);
    QCOMPARE(tire_->property("Tag").toInt(), 8);
    QCOMPARE(tire_->circumference(), (calc::TireCircumference{"33 1/2", 8}));
    tire_->setProperty("Tag", 16);
    QCOMPARE(tire_->tag(), 16);
}

void SpinButtonTest::tireFieldChangedOncePerChange()
{
    QSignalSpy changed(tire_, &TireEdit::changed);
    QStringList seen;
    connect(tire_, &TireEdit::changed, this, [&] { seen << tire_->text(); });
    ui::WriteText(tire_, QStringLiteral("33 1/16"));
    ui::WriteText(tire_, QStringLiteral("33 1/16"));
    ui::WriteText(tire_, QStringLiteral("33  "));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(seen, (QStringList{QStringLiteral("33 1/16"), QStringLiteral("33  ")}));
}

void SpinButtonTest::tireFieldSelectionOnEntry_data()
{
    QTest::addColumn<bool>("select");
    QTest::newRow("not selecting, as on the gear page") << false;
    QTest::newRow("selecting") << true;
}

void SpinButtonTest::tireFieldSelectionOnEntry()
{
    QFETCH(bool, select);
    tire_->setSelectOnKeyboardEntry(select);
    tire_->setText(QStringLiteral("33 1/16"));
    field_->setFocus();
    QTest::keyClick(field_, Qt::Key_Tab);
    QVERIFY(tire_->hasFocus());
    QCOMPARE(tire_->selectedText(), select ? QStringLiteral("33 1/16") : QString());
    field_->setFocus();
    QTest::mouseClick(tire_, Qt::LeftButton, {}, QPoint(5, tire_->height() / 2));
    QVERIFY(tire_->hasFocus());
    QCOMPARE(tire_->selectedText(), QString());
}

QTEST_MAIN(SpinButtonTest)
#include "SpinButtonTest.moc"
