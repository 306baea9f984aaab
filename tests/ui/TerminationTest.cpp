// SIGTERM or SIGINT in the middle of a save: the save goes on to its end (its file whole in place,
// no temporary file left), and then the event loop ends as it does when the main window closes.
// Without the program's handling of the signals the first one would end this test's process at
// once, leaving the save's temporary file.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>

#include "files/SaveFile.h"
#include "ui/core/TerminationSignals.h"

class TerminationTest : public QObject {
    Q_OBJECT

private slots:
    void signalInTheMiddleOfASave_data();
    void signalInTheMiddleOfASave();
};

void TerminationTest::signalInTheMiddleOfASave_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
}

void TerminationTest::signalInTheMiddleOfASave()
{
    QFETCH(int, signalNumber);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("chart.csv"));
    const ui::TerminationSignals termination;
    QVERIFY(termination.installed());
    QSignalSpy received(&termination, &ui::TerminationSignals::received);

    const QByteArray half(32 * 1024, 'c');
    {
        files::SaveFile save(path);
        QVERIFY(save.open());
        QCOMPARE(save.device().write(half), half.size());
        QCOMPARE(::raise(signalNumber), 0);
        QCOMPARE(save.device().write(half), half.size());
        QVERIFY(save.commit());
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("chart.csv")});
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), half + half);

    // The event loop, back from the save, ends: exec() returns, with nothing else to end it.
    bool endedByTheSignal = true;
    QTimer::singleShot(10'000, this, [&] {
        endedByTheSignal = false;
        QCoreApplication::quit();
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(endedByTheSignal);
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.front().front().toInt(), signalNumber);
}

QTEST_GUILESS_MAIN(TerminationTest)
#include "TerminationTest.moc"
