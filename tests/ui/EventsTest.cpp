// How handlers run and how their errors reach the user: the error box, a nested handler's error
// coming out through the handler whose write raised it, and the program going on afterwards.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <stdexcept>

#include "calc/FloatError.h"
#include "calc/NumberText.h"
#include "tests/support/ErrorBoxWatcher.h"
#include "ui/core/ApplicationTitle.h"
#include "ui/core/Handlers.h"
#include "ui/core/WriteText.h"

using ui::RunHandler;
using ui::WriteText;

// Runs small lambdas through RunHandler and checks what an exception leaves behind: the boxes an
// ErrorBoxWatcher recorded, the texts already written, and whether the enclosing handler went on.
// Nesting is built by connecting a line edit's textChanged to a lambda that calls RunHandler
// again, so a write in the outer handler starts the inner one within the same call. The watcher
// must exist before the action it observes, and its list is read afterwards. The application title
// outlives a single test, so it is set again before each one.
class EventsTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and data row, which undoes the 70-character
    // title that titleIsCutTo63Characters leaves set.
    void init() { ui::SetApplicationTitle(QStringLiteral("Pitwise")); }

    void errorBoxShowsTheMessage_data();
    void errorBoxShowsTheMessage();
    void titleIsCutTo63Characters();
    void writesBeforeTheErrorStay();
    void handlerWithoutErrorShowsNoBox();
    void nestedErrorGoesUpThroughTheOuterHandler();
    void nestedHandlerWithoutErrorLetsTheOuterOneGoOn();
    void errorHeldByAPlainSetTextShowsWhenTheOuterHandlerEnds();
    void errorInAnEventFromQtEndsInTheBox();
    void somethingThrownThatIsNoStandardErrorStillEndsInTheBox();
    void writingTheSameTextRaisesNothing();
    void writeTextOnALabel();
};

void EventsTest::errorBoxShowsTheMessage_data()
{
    // The two columns differ by the full stop that the box is expected to add to the thrown
    // message.
    QTest::addColumn<QString>("thrown");
    QTest::addColumn<QString>("shown");
    QTest::newRow("'x' is not a valid integer value") << "'x' is not a valid integer value"
                                                      << "'x' is not a valid integer value.";
    QTest::newRow("Floating point division by zero") << "Floating point division by zero"
                                                     << "Floating point division by zero.";
    QTest::newRow("'2,79' is not a valid floating point value")
        << "'2,79' is not a valid floating point value"
        << "'2,79' is not a valid floating point value.";
    // The tags are part of the message, so they must come out character for character and not be
    // taken as formatting.
    QTest::newRow("'<b>5</b>' shown as typed") << "'<b>5</b>' is not a valid integer value"
                                               << "'<b>5</b>' is not a valid integer value.";
}

void EventsTest::errorBoxShowsTheMessage()
{
    QFETCH(QString, thrown);
    QFETCH(QString, shown);
    ErrorBoxWatcher watcher;
    bool returned = false;
    RunHandler([&] { throw calc::ConversionError(thrown.toStdString()); });
    // Reached if RunHandler returns normally; an exception escaping it would leave the test
    // function before this assignment.
    returned = true;

    QVERIFY(returned);
    // QCOMPARE leaves the function on a mismatch, so front() below is not called on an empty list.
    QCOMPARE(watcher.seen().size(), size_t{1});
    const SeenErrorBox& box = watcher.seen().front();
    QCOMPARE(box.text, shown);
    QCOMPARE(box.title, QStringLiteral("Pitwise"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.buttonCount, 1);
    // The box must also be gone by now: a modal window left open would block the rest of the
    // program.
    QVERIFY(!QApplication::activeModalWidget());
}

void EventsTest::titleIsCutTo63Characters()
{
    // 70 characters are 7 over the limit. As all the letters are equal, the comparison shows how
    // many are kept, not which end is cut.
    const QString longTitle = QString(70, QLatin1Char('T'));
    ui::SetApplicationTitle(longTitle);
    ErrorBoxWatcher watcher;
    RunHandler([] { throw calc::FloatingPointError("Invalid floating point operation"); });
    QCOMPARE(watcher.seen().size(), size_t{1});
    QCOMPARE(watcher.seen().front().title, QString(63, QLatin1Char('T')));
    QCOMPARE(watcher.seen().front().text, QStringLiteral("Invalid floating point operation."));
}

void EventsTest::writesBeforeTheErrorStay()
{
    QLineEdit first;
    QLineEdit second;
    ErrorBoxWatcher watcher;
    RunHandler([&] {
        // This write is complete before the throw, and nothing takes it back when the handler
        // fails.
        WriteText(&first, QStringLiteral("4.000"));
        throw calc::FloatingPointError("Floating point division by zero");
        WriteText(&second, QStringLiteral("never"));
    });
    QCOMPARE(watcher.seen().size(), size_t{1});
    QCOMPARE(first.text(), QStringLiteral("4.000"));
    QCOMPARE(second.text(), QString());
}

void EventsTest::handlerWithoutErrorShowsNoBox()
{
    ErrorBoxWatcher watcher;
    int runs = 0;
    RunHandler([&] { ++runs; });
    QCOMPARE(runs, 1);
    // Keeps the event loop running for 30 ms, so that a box opened late from a queued event would
    // be recorded as well.
    QTest::qWait(30);
    QVERIFY(watcher.seen().empty());
}

void EventsTest::nestedErrorGoesUpThroughTheOuterHandler()
{
    // The outer handler writes a field whose change handler fails: the error box shows the inner
    // error once, and the outer handler stops right after its write.
    QLineEdit field;
    QLineEdit innerResult;
    // Sender and receiver live in one thread, so the connection is direct and the inner handler
    // runs before the write of the outer one returns.
    QObject::connect(&field, &QLineEdit::textChanged, &field, [&] {
        RunHandler([&] {
            WriteText(&innerResult, QStringLiteral("written by the inner handler"));
            throw calc::FloatingPointError("Floating point division by zero");
        });
    });
    ErrorBoxWatcher watcher;
    bool outerWentOn = false;
    RunHandler([&] {
        // The field stores its text before it emits textChanged, so it holds "0" even though the
        // inner error comes out of this call.
        WriteText(&field, QStringLiteral("0"));
        outerWentOn = true;
    });

    QVERIFY(!outerWentOn);
    QCOMPARE(field.text(), QStringLiteral("0"));
    QCOMPARE(innerResult.text(), QStringLiteral("written by the inner handler"));
    QCOMPARE(watcher.seen().size(), size_t{1});
    QCOMPARE(watcher.seen().front().text, QStringLiteral("Floating point division by zero."));

    // The program goes on: the next handler runs normally and shows nothing.
    bool ranAgain = false;
    // An error still held from the first run would surface here as a second box, so the count must
    // stay at 1.
    RunHandler([&] { ranAgain = true; });
    QVERIFY(ranAgain);
    QCOMPARE(watcher.seen().size(), size_t{1});
}

void EventsTest::nestedHandlerWithoutErrorLetsTheOuterOneGoOn()
{
    QLineEdit field;
    int innerRuns = 0;
    QObject::connect(&field, &QLineEdit::textChanged, &field,
                     [&] { RunHandler([&] { ++innerRuns; }); });
    ErrorBoxWatcher watcher;
    bool outerWentOn = false;
    RunHandler([&] {
        // The two texts differ because writing one that is already there emits no textChanged; two
        // changes give innerRuns 2.
        WriteText(&field, QStringLiteral("1"));
        WriteText(&field, QStringLiteral("2"));
        outerWentOn = true;
    });
    QVERIFY(outerWentOn);
    QCOMPARE(innerRuns, 2);
    QTest::qWait(30);
    QVERIFY(watcher.seen().empty());
}

void EventsTest::errorHeldByAPlainSetTextShowsWhenTheOuterHandlerEnds()
{
    // A write that bypasses WriteText (Qt's setText) leaves the inner error held; the outer
    // handler still ends in the one box when it returns.
    QLineEdit field;
    QObject::connect(&field, &QLineEdit::textChanged, &field, [&] {
        // RunHandler catches the error inside the slot, so it does not unwind through the line
        // edit that is emitting the signal.
        RunHandler([] { throw calc::ConversionError("'' is not a valid integer value"); });
    });
    ErrorBoxWatcher watcher;
    bool outerWentOn = false;
    RunHandler([&] {
        // Returns normally although the inner handler failed, so outerWentOn becomes true here,
        // the opposite of the result with WriteText.
        field.setText(QStringLiteral("a"));
        outerWentOn = true;
    });
    QVERIFY(outerWentOn);
    QCOMPARE(watcher.seen().size(), size_t{1});
    QCOMPARE(watcher.seen().front().text, QStringLiteral("'' is not a valid integer value."));
}

void EventsTest::errorInAnEventFromQtEndsInTheBox()
{
    // A handler raised by a real click inside Qt's event delivery: the error must not unwind
    // through Qt; the box shows and the button keeps working.
    QPushButton button(QStringLiteral("Go"));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, &button, [&] {
        RunHandler([&] {
            ++clicks;
            throw calc::FloatingPointError("Floating point division by zero");
        });
    });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    ErrorBoxWatcher watcher;
    QTest::mouseClick(&button, Qt::LeftButton);
    // The second click shows that the first error left the button neither stuck nor blocked; two
    // clicks must give two boxes.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    QCOMPARE(watcher.seen().size(), size_t{2});
}

void EventsTest::somethingThrownThatIsNoStandardErrorStillEndsInTheBox()
{
    ErrorBoxWatcher watcher;
    // An int carries no message, so the checks below cover the icon and the closing full stop and
    // leave the wording open.
    RunHandler([] { throw 42; });
    QCOMPARE(watcher.seen().size(), size_t{1});
    QCOMPARE(watcher.seen().front().icon, QMessageBox::Critical);
    QVERIFY(watcher.seen().front().text.endsWith(QLatin1Char('.')));
}

void EventsTest::writingTheSameTextRaisesNothing()
{
    QLineEdit field(QStringLiteral("33  "));
    int changes = 0;
    QObject::connect(&field, &QLineEdit::textChanged, &field, [&] { ++changes; });
    RunHandler([&] {
        // Of the three writes the second alone changes the text: the first equals the starting
        // text, blanks included, and the third repeats the second. So changes ends at 1.
        WriteText(&field, QStringLiteral("33  "));
        WriteText(&field, QStringLiteral("33 1/16"));
        WriteText(&field, QStringLiteral("33 1/16"));
    });
    QCOMPARE(changes, 1);
    QCOMPARE(field.text(), QStringLiteral("33 1/16"));
}

void EventsTest::writeTextOnALabel()
{
    QLabel label(QStringLiteral("33.000"));
    // QLabel is no line edit and has no textChanged signal, yet the same WriteText call must take
    // it.
    RunHandler([&] { WriteText(&label, QStringLiteral("33.063")); });
    QCOMPARE(label.text(), QStringLiteral("33.063"));
}

QTEST_MAIN(EventsTest)
#include "EventsTest.moc"
