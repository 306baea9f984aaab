// The Up and Down keys in the tire fields of the real main window: a step of the field exactly as
// a click on its spin button's arrow, a sixteenth, or a whole inch while the window's key preview
// has set the Shift flag, with the arrows' limits and the recalculation that follows.
//
// Keys go out one event at a time with the modifiers X11 reports (those held before the key).
// Expected texts are worked out by hand from EG 15, AG 60 (ratio 4), 5500 RPM and both tires at
// 33 inches: the speed is 5500 / 4 * TC / 1056 = 1375 * TC / 1056 and the new ratio 4 * NTC / TC.
//   TC 33 1/16:   speed 43.05013 "43.050",  new ratio 4 * 33 / 33.0625 = 3.99244 "3.992"
//   TC 32 15/16:  speed 42.88737 "42.887",  new ratio 4 * 33 / 32.9375 = 4.00759 "4.008"
//   TC 34:        speed 44.27083 "44.271",  new ratio 4 * 33 / 34 = 3.88235 "3.882"
//   TC 32:        speed 41.66667 "41.667",  new ratio 4 * 33 / 32 = 4.125 "4.125"
//   TC 35:        speed 45.57292 "45.573",  new ratio 4 * 33 / 35 = 3.77143 "3.771"
//   TC 33 3/16:   speed 43.21289 "43.213",  new ratio 4 * 33 / 33.1875 = 3.97740 "3.977"
//   TC 34 1/16:   speed 44.35221 "44.352",  new ratio 4 * 33 / 34.0625 = 3.87523 "3.875"
//   TC 10 1/16:   speed 13.10221 "13.102",  new ratio 4 * 33 / 10.0625 = 13.11801 "13.118"
//   NTC 33 1/16:  new ratio 4 * 33.0625 / 33 = 4.00758 "4.008";  NTC 32 15/16: 3.99242 "3.992"
//   NTC 34:       new ratio 4 * 34 / 33 = 4.12121 "4.121"
// The decimals: 33.0625 "33.063", 32.9375 "32.938", 33.1875 "33.188", 10.0625 "10.063".
#include <QAccessible>
#include <QApplication>
#include <QtTest>

#include <vector>

#include "calc/NumberText.h"
#include "tests/support/Controls.h"
#include "tests/support/UserInput.h"
#include "ui/window/Gear.h"
#include "ui/window/Startup.h"

using userinput::down;
using userinput::KeyStroke;
using userinput::KeyStrokes;
using userinput::repeat;
using userinput::up;

namespace {

// A key tapped while a modifier key is held: the modifier goes down first and up last.
KeyStrokes withModifier(int modifierKey, Qt::KeyboardModifier modifier, int key)
{
    return {down(modifierKey), down(key, modifier), up(key, modifier), up(modifierKey, modifier)};
}
KeyStrokes tap(int key) { return {down(key), up(key)}; }
KeyStrokes times(int count, const KeyStrokes& strokes)
{
    KeyStrokes all;
    for (int i = 0; i < count; ++i)
        all.insert(all.end(), strokes.begin(), strokes.end());
    return all;
}
KeyStrokes operator+(KeyStrokes first, const KeyStrokes& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

struct GearTexts {
    QString tire, tireDecimal, newTire, newTireDecimal, speed, newRatio;
    friend bool operator==(const GearTexts&, const GearTexts&) = default;
};

char* toString(const GearTexts& texts)
{
    return qstrdup(
        qPrintable(QStringLiteral("eTC '%1', lTC %2, eNTC '%3', lNTC %4, speed %5, new ratio %6")
                       .arg(texts.tire, texts.tireDecimal, texts.newTire, texts.newTireDecimal,
                            texts.speed, texts.newRatio)));
}

}  // namespace

Q_DECLARE_METATYPE(KeyStrokes)
Q_DECLARE_METATYPE(GearTexts)

class TireKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keysStepTheFocusedTire_data();
    void keysStepTheFocusedTire();
    void keysStepAsTheArrowsDo_data();
    void keysStepAsTheArrowsDo();
    void readersHearTheNewDecimal();

private:
    GearTexts texts() const;
    void focusTire(const QString& name);
    void send(const KeyStrokes& strokes);

    ui::ProgramWindows windows_;
};

void TireKeysTest::initTestCase() { ui::PrepareApplication(QLocale::c()); }

void TireKeysTest::init()
{
    windows_ = ui::CreateProgramWindows(std::nullopt, {});
    windows_.fGear->show();
    QVERIFY(QTest::qWaitForWindowActive(windows_.fGear.get()));
}

void TireKeysTest::cleanup() { windows_ = ui::ProgramWindows(); }

GearTexts TireKeysTest::texts() const
{
    const ui::TfGear& w = *windows_.fGear;
    return {find::eTC(w)->text(),  find::lTC(w)->text(),    find::eNTC(w)->text(),
            find::lNTC(w)->text(), find::eSpeed(w)->text(), find::eNewRatio(w)->text()};
}

// With Tab from seEG, the first tab stop, as a keyboard user gets there.
void TireKeysTest::focusTire(const QString& name)
{
    ui::TfGear& w = *windows_.fGear;
    QCOMPARE(QApplication::focusWidget(), find::seEG(w)->editor());
    while (QApplication::focusWidget()->objectName() != name) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != find::seEG(w)->editor());
    }
}

void TireKeysTest::send(const KeyStrokes& strokes)
{
    for (const KeyStroke& stroke : strokes)
        userinput::sendStroke(QApplication::focusWidget(), stroke);
}

void TireKeysTest::keysStepTheFocusedTire_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<KeyStrokes>("keys");
    QTest::addColumn<GearTexts>("expected");

    const QString at33 = QStringLiteral("33  ");
    QTest::newRow("Up in eTC") << "eTC" << tap(Qt::Key_Up)
                               << GearTexts{"33 1/16", "33.063", at33, "33.000", "43.050", "3.992"};
    QTest::newRow("Down in eTC") << "eTC" << tap(Qt::Key_Down)
                                 << GearTexts{"32 15/16", "32.938", at33,
                                              "33.000",   "42.887", "4.008"};
    QTest::newRow("Shift+Up in eTC")
        << "eTC" << withModifier(Qt::Key_Shift, Qt::ShiftModifier, Qt::Key_Up)
        << GearTexts{"34  ", "34.000", at33, "33.000", "44.271", "3.882"};
    QTest::newRow("Shift+Down in eTC")
        << "eTC" << withModifier(Qt::Key_Shift, Qt::ShiftModifier, Qt::Key_Down)
        << GearTexts{"32  ", "32.000", at33, "33.000", "41.667", "4.125"};
    // Only exactly Shift sets the window's flag.
    QTest::newRow("Ctrl+Up in eTC")
        << "eTC" << withModifier(Qt::Key_Control, Qt::ControlModifier, Qt::Key_Up)
        << GearTexts{"33 1/16", "33.063", at33, "33.000", "43.050", "3.992"};
    QTest::newRow("Alt+Up in eTC")
        << "eTC" << withModifier(Qt::Key_Alt, Qt::AltModifier, Qt::Key_Up)
        << GearTexts{"33 1/16", "33.063", at33, "33.000", "43.050", "3.992"};
    // A held key steps at every repeat.
    QTest::newRow("Up held in eTC")
        << "eTC"
        << KeyStrokes{down(Qt::Key_Up), repeat(Qt::Key_Up), repeat(Qt::Key_Up), up(Qt::Key_Up)}
        << GearTexts{"33 3/16", "33.188", at33, "33.000", "43.213", "3.977"};
    // Each new key-down with Shift still held sets the flag again, unlike a second click.
    QTest::newRow("Up twice with Shift held in eTC")
        << "eTC"
        << KeyStrokes{down(Qt::Key_Shift),
                      down(Qt::Key_Up, Qt::ShiftModifier),
                      up(Qt::Key_Up, Qt::ShiftModifier),
                      down(Qt::Key_Up, Qt::ShiftModifier),
                      up(Qt::Key_Up, Qt::ShiftModifier),
                      up(Qt::Key_Shift, Qt::ShiftModifier)}
        << GearTexts{"35  ", "35.000", at33, "33.000", "45.573", "3.771"};
    // The whole inch keeps the fraction that the sixteenth step made.
    QTest::newRow("Up, then Shift+Up in eTC")
        << "eTC" << tap(Qt::Key_Up) + withModifier(Qt::Key_Shift, Qt::ShiftModifier, Qt::Key_Up)
        << GearTexts{"34 1/16", "34.063", at33, "33.000", "44.352", "3.875"};
    // Down from 33 by whole inches stops at 10, then sixteenths stop at 10 1/16.
    QTest::newRow("Down stops at 10 1/16 in eTC")
        << "eTC"
        << times(24, withModifier(Qt::Key_Shift, Qt::ShiftModifier, Qt::Key_Down))
               + times(3, tap(Qt::Key_Down))
        << GearTexts{"10 1/16", "10.063", at33, "33.000", "13.102", "13.118"};
    // The new tire's steps change only its own texts and the new ratio.
    QTest::newRow("Up in eNTC") << "eNTC" << tap(Qt::Key_Up)
                                << GearTexts{at33,     "33.000", "33 1/16",
                                             "33.063", "42.969", "4.008"};
    QTest::newRow("Down in eNTC") << "eNTC" << tap(Qt::Key_Down)
                                  << GearTexts{at33,     "33.000", "32 15/16",
                                               "32.938", "42.969", "3.992"};
    QTest::newRow("Shift+Up in eNTC")
        << "eNTC" << withModifier(Qt::Key_Shift, Qt::ShiftModifier, Qt::Key_Up)
        << GearTexts{at33, "33.000", "34  ", "34.000", "42.969", "4.121"};
}

void TireKeysTest::keysStepTheFocusedTire()
{
    QFETCH(QString, field);
    QFETCH(KeyStrokes, keys);
    QFETCH(GearTexts, expected);

    focusTire(field);
    send(keys);
    QCOMPARE(texts(), expected);
    QCOMPARE(QApplication::focusWidget()->objectName(), field);
    QVERIFY(!windows_.fGear->shiftHeld());
}

void TireKeysTest::keysStepAsTheArrowsDo_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("stepUp");
    QTest::addColumn<bool>("shift");
    for (const char* field : {"eTC", "eNTC"}) {
        for (bool stepUp : {true, false}) {
            for (bool shift : {false, true}) {
                QTest::addRow("%s %s%s", field, shift ? "Shift+" : "", stepUp ? "Up" : "Down")
                    << QString::fromLatin1(field) << stepUp << shift;
            }
        }
    }
}

// From 33 15/16, where a sixteenth up carries into the whole inches, the keys and the arrows give
// the same texts.
void TireKeysTest::keysStepAsTheArrowsDo()
{
    QFETCH(QString, field);
    QFETCH(bool, stepUp);
    QFETCH(bool, shift);

    ui::TfGear& w = *windows_.fGear;
    ui::SpinButton* arrows = field == QLatin1String("eTC") ? find::sbTC(w) : find::sbNTC(w);
    for (int i = 0; i < 15; ++i)
        userinput::clickArrow(arrows, true);
    const GearTexts start = texts();
    QCOMPARE(field == QLatin1String("eTC") ? start.tire : start.newTire,
             QStringLiteral("33 15/16"));

    // The arrows, with the window's Shift flag set by a key-down of Shift as a user holds it.
    const auto click = [&](bool up) {
        if (shift)
            userinput::sendKey(QApplication::focusWidget(), QEvent::KeyPress, Qt::Key_Shift);
        userinput::clickArrow(arrows, up);
        if (shift)
            userinput::sendKey(QApplication::focusWidget(), QEvent::KeyRelease, Qt::Key_Shift,
                               Qt::ShiftModifier);
    };
    click(stepUp);
    const GearTexts byArrow = texts();
    QVERIFY(byArrow != start);
    click(!stepUp);  // back again: at 33 15/16 no limit is in the way
    QCOMPARE(texts(), start);

    focusTire(field);
    const int key = stepUp ? Qt::Key_Up : Qt::Key_Down;
    send(shift ? withModifier(Qt::Key_Shift, Qt::ShiftModifier, key) : tap(key));
    QCOMPARE(texts(), byArrow);
}

// The decimal beside the tire field reads its new text, and its name says it with its unit.
void TireKeysTest::readersHearTheNewDecimal()
{
    ui::TfGear& w = *windows_.fGear;
    QAccessibleInterface* lTC = QAccessible::queryAccessibleInterface(find::lTC(w));
    QVERIFY(lTC);
    QVERIFY(lTC->textInterface());
    QCOMPARE(lTC->textInterface()->text(0, -1), QStringLiteral("33.000"));
    focusTire(QStringLiteral("eTC"));
    send(tap(Qt::Key_Up));
    QCOMPARE(lTC->role(), QAccessible::StaticText);
    QCOMPARE(lTC->textInterface()->text(0, lTC->textInterface()->characterCount()),
             QStringLiteral("33.063"));
    QCOMPARE(lTC->text(QAccessible::Value), QStringLiteral("33.063"));
    QCOMPARE(lTC->text(QAccessible::Name), QStringLiteral("Tire Cir. in inches: 33.063"));
    QAccessibleInterface* eTC = QAccessible::queryAccessibleInterface(find::eTC(w));
    QCOMPARE(eTC->textInterface()->text(0, -1), QStringLiteral("33 1/16"));
}

QTEST_MAIN(TireKeysTest)
#include "TireKeysTest.moc"
