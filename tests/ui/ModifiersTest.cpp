// The one reading of the modifier keys held at a key event (HeldModifiers) and the test for exactly
// one of Shift, Ctrl and Alt (IsExactly), which the window's key preview and the fields' own key
// handlers share. Expected by hand from the rule: a modifier key's own bit is held on its press and
// not on its release, whether the platform reported the state from before the key (as X11 does)
// or after it; for any other key the reported state stands; Meta is a modifier like the others,
// and IsExactly looks at Shift, Ctrl and Alt only.
#include <QKeyEvent>
#include <QtTest>

#include "ui/core/Modifiers.h"

using Mods = Qt::KeyboardModifiers;

class ModifiersTest : public QObject {
    Q_OBJECT

private slots:
    void heldModifiers_data();
    void heldModifiers();
    void isExactly_data();
    void isExactly();
};

void ModifiersTest::heldModifiers_data()
{
    QTest::addColumn<bool>("press");
    QTest::addColumn<int>("key");
    QTest::addColumn<Mods>("reported");
    QTest::addColumn<Mods>("held");

    const Mods none;
    const Mods shift(Qt::ShiftModifier);
    const Mods ctrl(Qt::ControlModifier);
    const Mods alt(Qt::AltModifier);
    const Mods meta(Qt::MetaModifier);

    QTest::newRow("Shift down, reported before it") << true << int(Qt::Key_Shift) << none << shift;
    QTest::newRow("Shift down, reported after it") << true << int(Qt::Key_Shift) << shift << shift;
    QTest::newRow("Shift up, reported before it") << false << int(Qt::Key_Shift) << shift << none;
    QTest::newRow("Shift up, reported after it") << false << int(Qt::Key_Shift) << none << none;
    QTest::newRow("Ctrl down, Shift held, reported before it")
        << true << int(Qt::Key_Control) << shift << (shift | ctrl);
    QTest::newRow("Ctrl down, Shift held, reported after it")
        << true << int(Qt::Key_Control) << (shift | ctrl) << (shift | ctrl);
    QTest::newRow("Ctrl up, Shift still held, reported before it")
        << false << int(Qt::Key_Control) << (shift | ctrl) << shift;
    QTest::newRow("Ctrl up, Shift still held, reported after it")
        << false << int(Qt::Key_Control) << shift << shift;
    QTest::newRow("Alt down") << true << int(Qt::Key_Alt) << none << alt;
    QTest::newRow("Alt up, reported before it") << false << int(Qt::Key_Alt) << alt << none;
    QTest::newRow("Shift down, Ctrl and Alt held")
        << true << int(Qt::Key_Shift) << (ctrl | alt) << (shift | ctrl | alt);
    QTest::newRow("Meta down") << true << int(Qt::Key_Meta) << none << meta;
    QTest::newRow("Meta down, Shift held") << true << int(Qt::Key_Meta) << shift << (shift | meta);
    QTest::newRow("Meta up, Shift still held, reported before it")
        << false << int(Qt::Key_Meta) << (shift | meta) << shift;
    QTest::newRow("Meta up, reported after it") << false << int(Qt::Key_Meta) << none << none;
    QTest::newRow("A down with Shift") << true << int(Qt::Key_A) << shift << shift;
    QTest::newRow("A up with Shift") << false << int(Qt::Key_A) << shift << shift;
    QTest::newRow("A down, nothing held") << true << int(Qt::Key_A) << none << none;
    QTest::newRow("Up down with Ctrl and Meta")
        << true << int(Qt::Key_Up) << (ctrl | meta) << (ctrl | meta);
    QTest::newRow("keypad 5 down with Shift")
        << true << int(Qt::Key_5) << (shift | Qt::KeypadModifier) << (shift | Qt::KeypadModifier);
}

void ModifiersTest::heldModifiers()
{
    QFETCH(bool, press);
    QFETCH(int, key);
    QFETCH(Mods, reported);
    QFETCH(Mods, held);
    const QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, reported);
    QCOMPARE(ui::HeldModifiers(event), held);
}

void ModifiersTest::isExactly_data()
{
    QTest::addColumn<Mods>("held");
    QTest::addColumn<int>("modifier");
    QTest::addColumn<bool>("exactly");

    const Mods none;
    const Mods shift(Qt::ShiftModifier);
    const Mods ctrl(Qt::ControlModifier);
    const Mods alt(Qt::AltModifier);
    const Mods meta(Qt::MetaModifier);
    const int isShift = Qt::ShiftModifier;
    const int isCtrl = Qt::ControlModifier;
    const int isAlt = Qt::AltModifier;

    QTest::newRow("Shift, for Shift") << shift << isShift << true;
    QTest::newRow("Shift+Meta, for Shift") << (shift | meta) << isShift << true;
    QTest::newRow("Shift on the keypad, for Shift")
        << (shift | Qt::KeypadModifier) << isShift << true;
    QTest::newRow("Shift+Ctrl, for Shift") << (shift | ctrl) << isShift << false;
    QTest::newRow("Shift+Alt, for Shift") << (shift | alt) << isShift << false;
    QTest::newRow("Shift+Ctrl+Alt, for Shift") << (shift | ctrl | alt) << isShift << false;
    QTest::newRow("nothing, for Shift") << none << isShift << false;
    QTest::newRow("Meta alone, for Shift") << meta << isShift << false;
    QTest::newRow("Ctrl, for Shift") << ctrl << isShift << false;
    QTest::newRow("Alt, for Alt") << alt << isAlt << true;
    QTest::newRow("Alt+Meta, for Alt") << (alt | meta) << isAlt << true;
    QTest::newRow("Alt+Shift, for Alt") << (alt | shift) << isAlt << false;
    QTest::newRow("Shift, for Alt") << shift << isAlt << false;
    QTest::newRow("Ctrl, for Ctrl") << ctrl << isCtrl << true;
    QTest::newRow("Ctrl+Alt, for Ctrl") << (ctrl | alt) << isCtrl << false;
}

void ModifiersTest::isExactly()
{
    QFETCH(Mods, held);
    QFETCH(int, modifier);
    QFETCH(bool, exactly);
    QCOMPARE(ui::IsExactly(held, Qt::KeyboardModifier(modifier)), exactly);
}

QTEST_MAIN(ModifiersTest)
#include "ModifiersTest.moc"
