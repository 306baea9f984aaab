// ConnectHandler, the one way the program ties a control's signal to its handler: the handler is a
// member of a receiver or a callable, takes the signal's arguments, the first of them or none, runs
// once for each signal through RunHandler, so that an error it throws ends in one error box and the
// program goes on, and is let go with the receiver. Driven with real key events in a spin edit,
// whose keyDown carries the key and the modifiers held (Shift with "A" here).
#include <QApplication>
#include <QKeyCombination>
#include <QKeySequence>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include <memory>

#include "calc/FloatError.h"
#include "tests/support/ErrorBoxWatcher.h"
#include "tests/support/UserInput.h"
#include "ui/core/ApplicationTitle.h"
#include "ui/core/Handlers.h"
#include "ui/widgets/SpinEdit.h"

using ui::ConnectHandler;
using ui::SpinEdit;

namespace {

QString describe(int key, Qt::KeyboardModifiers modifiers)
{
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key))).toString();
}

// A receiver whose member handlers take what the signal gives, less of it, or nothing.
class Receiver : public QObject {
public:
    QStringList calls;

    void keyAndModifiers(int key, Qt::KeyboardModifiers modifiers)
    {
        calls << describe(key, modifiers);
    }
    void keyOnly(int key) { calls << describe(key, {}); }
    void nothing() { calls << QStringLiteral("called"); }
    void failing()
    {
        calls << QStringLiteral("failing");
        throw calc::FloatingPointError("Floating point division by zero");
    }
};

using Connect = void (*)(SpinEdit* field, Receiver* receiver);

}  // namespace

Q_DECLARE_METATYPE(Connect)

class ConnectHandlerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void handlerTakesWhatItAsksFor_data();
    void handlerTakesWhatItAsksFor();
    void handlerOfASignalWithoutArguments();
    void errorEndsInOneErrorBox_data();
    void errorEndsInOneErrorBox();
    void handlerGoesWithItsReceiver();

private:
    void keyDownShiftA();

    std::unique_ptr<QWidget> host_;
    SpinEdit* field_ = nullptr;
};

void ConnectHandlerTest::init()
{
    ui::SetApplicationTitle(QStringLiteral("Pitwise"));
    host_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(host_.get());
    field_ = new SpinEdit(host_.get());
    field_->setRange(9, 19);
    field_->setValue(15);
    layout->addWidget(field_);
    host_->show();
    QApplication::setActiveWindow(host_.get());
    QVERIFY(QTest::qWaitForWindowActive(host_.get()));
    field_->editor()->setFocus();
}

void ConnectHandlerTest::cleanup()
{
    host_.reset();
    field_ = nullptr;
}

// Shift is down already (reported with the key), then "A" goes down.
void ConnectHandlerTest::keyDownShiftA()
{
    userinput::sendKey(field_->editor(), QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier,
                       QStringLiteral("A"));
}

void ConnectHandlerTest::handlerTakesWhatItAsksFor_data()
{
    QTest::addColumn<Connect>("connect");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("member taking the key and the modifiers")
        << Connect([](SpinEdit* field, Receiver* receiver) {
               ConnectHandler(field, &SpinEdit::keyDown, receiver, &Receiver::keyAndModifiers);
           })
        << QStringList{"Shift+A"};
    QTest::newRow("member taking the key only") << Connect([](SpinEdit* field, Receiver* receiver) {
        ConnectHandler(field, &SpinEdit::keyDown, receiver, &Receiver::keyOnly);
    }) << QStringList{"A"};
    QTest::newRow("member taking nothing") << Connect([](SpinEdit* field, Receiver* receiver) {
        ConnectHandler(field, &SpinEdit::keyDown, receiver, &Receiver::nothing);
    }) << QStringList{"called"};
    QTest::newRow("callable taking the key and the modifiers")
        << Connect([](SpinEdit* field, Receiver* receiver) {
               ConnectHandler(field, &SpinEdit::keyDown, receiver,
                              [receiver](int key, Qt::KeyboardModifiers modifiers) {
                                  receiver->calls << describe(key, modifiers);
                              });
           })
        << QStringList{"Shift+A"};
    QTest::newRow("callable taking the key only")
        << Connect([](SpinEdit* field, Receiver* receiver) {
               ConnectHandler(field, &SpinEdit::keyDown, receiver,
                              [receiver](int key) { receiver->calls << describe(key, {}); });
           })
        << QStringList{"A"};
    QTest::newRow("callable taking nothing") << Connect([](SpinEdit* field, Receiver* receiver) {
        ConnectHandler(field, &SpinEdit::keyDown, receiver,
                       [receiver] { receiver->calls << QStringLiteral("called"); });
    }) << QStringList{"called"};
}

void ConnectHandlerTest::handlerTakesWhatItAsksFor()
{
    QFETCH(Connect, connect);
    QFETCH(QStringList, calls);
    ErrorBoxWatcher errorBoxes;
    Receiver receiver;
    connect(field_, &receiver);
    keyDownShiftA();
    QCOMPARE(receiver.calls, calls);
    // Once for each signal: a second key-down, a second call.
    keyDownShiftA();
    QCOMPARE(receiver.calls, calls + calls);
    QVERIFY(errorBoxes.seen().empty());
}

void ConnectHandlerTest::handlerOfASignalWithoutArguments()
{
    Receiver receiver;
    ConnectHandler(field_, &SpinEdit::changed, &receiver, &Receiver::nothing);
    ConnectHandler(field_, &SpinEdit::changed, &receiver,
                   [this, &receiver] { receiver.calls << field_->text(); });
    userinput::tapKey(field_->editor(), Qt::Key_Up);
    QCOMPARE(receiver.calls, (QStringList{"called", "16"}));
}

void ConnectHandlerTest::errorEndsInOneErrorBox_data()
{
    QTest::addColumn<Connect>("connect");
    QTest::newRow("member") << Connect([](SpinEdit* field, Receiver* receiver) {
        ConnectHandler(field, &SpinEdit::keyDown, receiver, &Receiver::failing);
    });
    QTest::newRow("callable") << Connect([](SpinEdit* field, Receiver* receiver) {
        ConnectHandler(field, &SpinEdit::keyDown, receiver,
                       [receiver](int) { receiver->failing(); });
    });
}

void ConnectHandlerTest::errorEndsInOneErrorBox()
{
    QFETCH(Connect, connect);
    ErrorBoxWatcher errorBoxes;
    Receiver receiver;
    connect(field_, &receiver);

    keyDownShiftA();
    QCOMPARE(receiver.calls, QStringList{"failing"});
    QCOMPARE(errorBoxes.seen().size(), std::size_t{1});
    QCOMPARE(errorBoxes.seen().front().text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(errorBoxes.seen().front().title, QStringLiteral("Pitwise"));
    QCOMPARE(errorBoxes.seen().front().icon, QMessageBox::Critical);

    // The program goes on: the field still steps, and the handler fails again on the next key,
    // with a box of its own.
    QApplication::setActiveWindow(host_.get());
    QVERIFY(QTest::qWaitForWindowActive(host_.get()));
    field_->editor()->setFocus();
    userinput::sendKey(field_->editor(), QEvent::KeyPress, Qt::Key_Up);
    QCOMPARE(field_->text(), QStringLiteral("16"));
    QCOMPARE(receiver.calls, (QStringList{"failing", "failing"}));
    QCOMPARE(errorBoxes.seen().size(), std::size_t{2});
}

void ConnectHandlerTest::handlerGoesWithItsReceiver()
{
    auto member = std::make_unique<Receiver>();
    auto callable = std::make_unique<Receiver>();
    QStringList calls;
    ConnectHandler(field_, &SpinEdit::keyDown, member.get(), &Receiver::nothing);
    ConnectHandler(field_, &SpinEdit::keyDown, callable.get(),
                   [&calls] { calls << QStringLiteral("callable"); });
    keyDownShiftA();
    QCOMPARE(member->calls, QStringList{"called"});
    QCOMPARE(calls, QStringList{"callable"});
    member.reset();
    callable.reset();
    ErrorBoxWatcher errorBoxes;
    keyDownShiftA();
    QCOMPARE(calls, QStringList{"callable"});
    QVERIFY(errorBoxes.seen().empty());
}

QTEST_MAIN(ConnectHandlerTest)
#include "ConnectHandlerTest.moc"
