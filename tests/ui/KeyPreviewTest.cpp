// The key preview on a window of plain widgets: each key event reaches the window's handlers once,
// before the focused control, with the modifiers held at that moment.
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <vector>

#include "tests/support/UserInput.h"
#include "ui/window/KeyPreview.h"

using ui::KeyPreview;
using userinput::sendKey;

namespace {

// These tests send key events to a field nested in a container inside a window that carries a
// KeyPreview, and check what its two callbacks were told. The callbacks append to seen_, which
// holds key, direction and modifiers, and to log_, which the field also writes to, so a single
// list shows who came first. init() empties both lists and rebuilds the widgets for each test and
// data row, which lets the tests compare exact counts.
struct Seen {
    bool down;
    int key;
    Qt::KeyboardModifiers modifiers;
};

// A field that notes when it handles a key, so the order against the preview shows.
class NotingField : public QLineEdit {
public:
    // Keeps a reference to the caller's list, so that list must outlive the field.
    explicit NotingField(QStringList& log, QWidget* parent = nullptr) : QLineEdit(parent), log_(log)
    {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Noted before the base class acts, so the entry marks the moment the field receives the
        // key.
        log_ << QStringLiteral("field down");
        QLineEdit::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        log_ << QStringLiteral("field up");
        QLineEdit::keyReleaseEvent(event);
    }

private:
    QStringList& log_;
};

// Counts the key events that reach a widget as Qt hands them up the parent chain.
class KeyCounter : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++presses;
        // Returning false lets the event go on to the widget, so counting does not change its
        // path.
        return false;
    }
};

}  // namespace

class KeyPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachKeyEventIsPreviewedOnceAsItTravelsUp();
    void previewComesBeforeTheFocusedControl();
    void heldModifiers_data();
    void heldModifiers();
    void autoRepeatKeyDownsArePreviewedEachTime();
    void autoRepeatKeyUpsAreNotKeyReleases();
    void keysOfAnotherWindowAreNotPreviewed();
    void keysToTheWindowItselfArePreviewed();

private:
    // Shared by the preview callbacks and the field. It is a member of the test object, so it
    // outlives the field that refers to it.
    QStringList log_;
    std::vector<Seen> seen_;
    QWidget* window_ = nullptr;
    QWidget* container_ = nullptr;
    NotingField* field_ = nullptr;
};

void KeyPreviewTest::init()
{
    // Emptied in place, so entries from the previous test or row cannot disturb the counts and
    // orders compared later.
    log_.clear();
    seen_.clear();
    window_ = new QWidget;
    container_ = new QWidget(window_);
    auto* layout = new QVBoxLayout(container_);
    field_ = new NotingField(log_, container_);
    layout->addWidget(field_);
    auto* outer = new QVBoxLayout(window_);
    outer->addWidget(container_);
    // The first callback takes key-downs and the second key-ups; each writes to both lists, so
    // order and details can be checked separately.
    new KeyPreview(
        window_,
        [this](int key, Qt::KeyboardModifiers modifiers) {
            log_ << QStringLiteral("preview down");
            seen_.push_back({true, key, modifiers});
        },
        [this](int key, Qt::KeyboardModifiers modifiers) {
            log_ << QStringLiteral("preview up");
            seen_.push_back({false, key, modifiers});
        });
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    field_->setFocus();
}

void KeyPreviewTest::cleanup()
{
    // Takes the container and the field along as its children, so container_ and field_ must not
    // be used until init() sets them again.
    delete window_;
    window_ = nullptr;
}

void KeyPreviewTest::eachKeyEventIsPreviewedOnceAsItTravelsUp()
{
    // F5 means nothing to a line edit, so Qt offers it to the container and the window too.
    KeyCounter containerCounter;
    // An event filter sees the key when Qt offers it to the container, before the container
    // handles it. The counter is a local, and Qt drops the filter when it is destroyed.
    container_->installEventFilter(&containerCounter);
    sendKey(field_, QEvent::KeyPress, Qt::Key_F5);
    sendKey(field_, QEvent::KeyRelease, Qt::Key_F5);
    QCOMPARE(containerCounter.presses, 1);  // it did travel up
    // One press and one release, although the press was offered to the field, the container and
    // the window in turn.
    QCOMPARE(seen_.size(), size_t{2});
    QVERIFY(seen_[0].down);
    QCOMPARE(seen_[0].key, int(Qt::Key_F5));
    QVERIFY(!seen_[1].down);

    // The same key again is a new event and is previewed again.
    sendKey(field_, QEvent::KeyPress, Qt::Key_F5);
    // Same key, same type, yet it must count. Repeated offers of one event therefore cannot be
    // told from a new event by key and type alone.
    QCOMPARE(seen_.size(), size_t{3});
}

void KeyPreviewTest::previewComesBeforeTheFocusedControl()
{
    QTest::keyClick(field_, Qt::Key_A);
    QCOMPARE(log_, (QStringList{QStringLiteral("preview down"), QStringLiteral("field down"),
                                QStringLiteral("preview up"), QStringLiteral("field up")}));
    // The letter arrives in the field, so previewing a key does not consume it.
    QCOMPARE(field_->text(), QStringLiteral("a"));
}

void KeyPreviewTest::heldModifiers_data()
{
    QTest::addColumn<bool>("press");
    QTest::addColumn<int>("key");
    // "reported" is what the event itself carries, "held" what the callback must be given. They
    // differ only where the key is itself a modifier and the event reports the state before it.
    QTest::addColumn<Qt::KeyboardModifiers>("reported");
    QTest::addColumn<Qt::KeyboardModifiers>("held");

    const Qt::KeyboardModifiers none;
    // A single modifier is a plain enum value and is wrapped to match the column's type; two
    // joined with | already have that type.
    QTest::newRow("Shift down, state before the key")
        << true << int(Qt::Key_Shift) << none << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Shift down, state after the key")
        << true << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier)
        << Qt::KeyboardModifiers(Qt::ShiftModifier);
    // A modifier going down is added to the reported ones: Shift reported plus the Ctrl key gives
    // Shift and Ctrl.
    QTest::newRow("Ctrl down with Shift held")
        << true << int(Qt::Key_Control) << Qt::KeyboardModifiers(Qt::ShiftModifier)
        << (Qt::ShiftModifier | Qt::ControlModifier);
    QTest::newRow("Alt down") << true << int(Qt::Key_Alt) << none
                              << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("A down with Shift")
        << true << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier)
        << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("A down, nothing held") << true << int(Qt::Key_A) << none << none;
    QTest::newRow("Shift up, state before the key")
        << false << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier) << none;
    QTest::newRow("Shift up, state after the key") << false << int(Qt::Key_Shift) << none << none;
    // A modifier going up is taken out: Shift and Ctrl reported, less the Ctrl key, leaves Shift.
    QTest::newRow("Ctrl up with Shift still held")
        << false << int(Qt::Key_Control) << (Qt::ShiftModifier | Qt::ControlModifier)
        << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("A up with Alt")
        << false << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::AltModifier)
        << Qt::KeyboardModifiers(Qt::AltModifier);
}

void KeyPreviewTest::heldModifiers()
{
    QFETCH(bool, press);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, reported);
    QFETCH(Qt::KeyboardModifiers, held);
    // The only event of the row. A release comes without an earlier press, so the result has to
    // follow from the event and not from a tally of past keys.
    sendKey(field_, press ? QEvent::KeyPress : QEvent::KeyRelease, key, reported);
    QCOMPARE(seen_.size(), size_t{1});
    QCOMPARE(seen_[0].down, press);
    QCOMPARE(seen_[0].key, key);
    QCOMPARE(seen_[0].modifiers, held);
}

void KeyPreviewTest::autoRepeatKeyDownsArePreviewedEachTime()
{
    sendKey(field_, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    // The final true marks the event as auto-repeat; such key-downs count like the first, giving
    // three in all.
    sendKey(field_, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, QString(), true);
    sendKey(field_, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, QString(), true);
    QCOMPARE(seen_.size(), size_t{3});
}

void KeyPreviewTest::autoRepeatKeyUpsAreNotKeyReleases()
{
    // Some platforms send a held key as key-up/key-down pairs marked auto-repeat.
    sendKey(field_, QEvent::KeyPress, Qt::Key_Up);
    // The one event of the four that must leave no trace. If it were previewed, there would be
    // four entries and the second would be a key-up.
    sendKey(field_, QEvent::KeyRelease, Qt::Key_Up, {}, QString(), true);
    sendKey(field_, QEvent::KeyPress, Qt::Key_Up, {}, QString(), true);
    sendKey(field_, QEvent::KeyRelease, Qt::Key_Up);
    QCOMPARE(seen_.size(), size_t{3});
    QVERIFY(seen_[0].down);
    QVERIFY(seen_[1].down);
    QVERIFY(!seen_[2].down);
}

void KeyPreviewTest::keysOfAnotherWindowAreNotPreviewed()
{
    QLineEdit other;
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_B, Qt::ShiftModifier);
    // Proves that the key arrived in the other window, so the empty list below means it was passed
    // over and not lost.
    QCOMPARE(other.text().size(), 1);
    QVERIFY(seen_.empty());
}

void KeyPreviewTest::keysToTheWindowItselfArePreviewed()
{
    // With no focused child the window is the direct target, so the key does not reach it by way
    // of a control.
    field_->clearFocus();
    sendKey(window_, QEvent::KeyPress, Qt::Key_Shift);
    // Shift is reported on its own release, as on platforms that give the state before the key.
    // Two entries mean that each event was still previewed just once.
    sendKey(window_, QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    QCOMPARE(seen_.size(), size_t{2});
}

// Supplies main() with a QApplication. The moc file has to be included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(KeyPreviewTest)
#include "KeyPreviewTest.moc"
