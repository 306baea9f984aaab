// The help file module on its own, with no window: what ReadHelpFile returns for the files a user
// may have, good and bad, and where ScanHelpText cuts a long file.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "help/HelpFile.h"
#include "help/HelpShape.h"
#include "tests/support/HelpFiles.h"

namespace {

QByteArray helpWithBody(const QByteArray& body)
{
    return "<html><head><title>Pitwise Help</title></head><body>" + body + "</body></html>";
}

// What is laid at pitwse.hlp in a folder before the read.
enum class Laid { Nothing, GoodFile, Folder, LatinOne, TooDeep };

bool lay(Laid laid, const QString& folder)
{
    const QString path = helpfiles::pathIn(folder);
    switch (laid) {
    case Laid::Nothing: return true;
    case Laid::GoodFile: return helpfiles::write(path, helpWithBody("<p>Gear ratio</p>"));
    case Laid::Folder: return helpfiles::makeFolder(path);
    case Laid::LatinOne: return helpfiles::write(path, helpWithBody("<p>caf\xe9</p>"));
    case Laid::TooDeep:
        return helpfiles::write(path, helpWithBody(QByteArray(15, 'x').replace('x', "<b>") + "x"));
    }
    return false;
}

}  // namespace

class HelpFileTest : public QObject {
    Q_OBJECT

private slots:
    void readHelpFile_data();
    void readHelpFile();
    void nameWithAFolderIsRefused_data();
    void nameWithAFolderIsRefused();
    void fileLargerThanTheLimitIsNotRead();
    void scanCutsSlicesBetweenBlocks_data();
    void scanCutsSlicesBetweenBlocks();
};

void HelpFileTest::readHelpFile_data()
{
    // What lies in the first and the second folder of the search, and the fault told ("" when the
    // file is read); %1 and %2 stand for the first and the second folder's pitwse.hlp.
    QTest::addColumn<Laid>("first");
    QTest::addColumn<Laid>("second");
    QTest::addColumn<QString>("fault");
    QTest::newRow("good file in the first") << Laid::GoodFile << Laid::Nothing << QString();
    QTest::newRow("good file in the second only") << Laid::Nothing << Laid::GoodFile << QString();
    QTest::newRow("folder in the first, good file in the second")
        << Laid::Folder << Laid::GoodFile << QString();
    QTest::newRow("Latin-1 in the first, good file in the second")
        << Laid::LatinOne << Laid::GoodFile << QString();
    QTest::newRow("nowhere") << Laid::Nothing << Laid::Nothing
                             << QStringLiteral("The help file pitwse.hlp could not be found.");
    QTest::newRow("folder in the first, Latin-1 in the second")
        << Laid::Folder << Laid::LatinOne
        << QStringLiteral(
               "The help file pitwse.hlp could not be opened: %1 is a folder, not a file.");
    QTest::newRow("Latin-1 in the first, folder in the second")
        << Laid::LatinOne << Laid::Folder
        << QStringLiteral("The help file pitwse.hlp could not be shown: %1 is not UTF-8 text.");
    // html and body, then 15 bold elements: 17 open at once.
    QTest::newRow("elements 17 deep")
        << Laid::TooDeep << Laid::Nothing
        << QStringLiteral(
               "The help file pitwse.hlp could not be shown: %1 is no help file, its "
               "elements nest more than 16 deep.");
}

void HelpFileTest::readHelpFile()
{
    QFETCH(Laid, first);
    QFETCH(Laid, second);
    QFETCH(QString, fault);
    QTemporaryDir one;
    QTemporaryDir two;
    QVERIFY(one.isValid() && two.isValid());
    QVERIFY(lay(first, one.path()));
    QVERIFY(lay(second, two.path()));

    const help::HelpText text = help::ReadHelpFile({one.path(), two.path()}, "pitwse.hlp");
    QCOMPARE(text.fault, fault.arg(QDir::toNativeSeparators(helpfiles::pathIn(one.path())),
                                   QDir::toNativeSeparators(helpfiles::pathIn(two.path()))));
    if (fault.isEmpty()) {
        QCOMPARE(text.html, QString::fromUtf8(helpWithBody("<p>Gear ratio</p>")));
        // A file of one slice ends it at its end.
        QCOMPARE(text.sliceEnds, QList<qsizetype>{text.html.size()});
    } else {
        QVERIFY(text.html.isEmpty());
    }
}

void HelpFileTest::nameWithAFolderIsRefused_data() { helpfiles::addNamesWithAFolder(); }

void HelpFileTest::nameWithAFolderIsRefused()
{
    QFETCH(QString, name);
    // The folder holds a good file, so that only the name can be what is refused.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(lay(Laid::GoodFile, folder.path()));
    const help::HelpText text = help::ReadHelpFile({folder.path()}, name);
    QCOMPARE(text.fault, QStringLiteral("The help file %1 could not be opened: its name must not "
                                        "include a folder.")
                             .arg(name));
    QVERIFY(text.html.isEmpty());
}

void HelpFileTest::fileLargerThanTheLimitIsNotRead()
{
    // A file that grew past the limit after its size was taken: no more than the limit and one
    // byte is read, and that one byte too many refuses it.
    QByteArray bytes(help::kMaxHelpFileBytes + 1, ' ');
    QBuffer file(&bytes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const help::HelpText text = help::ReadHelpText(file, "pitwse.hlp", "/grown/pitwse.hlp");
    QCOMPARE(text.fault, QStringLiteral("The help file pitwse.hlp is too large: /grown/pitwse.hlp "
                                        "holds more than the 4194304 bytes (4 MB) a help file "
                                        "may hold."));
    QCOMPARE(file.pos(), help::kMaxHelpFileBytes + 1);
}

void HelpFileTest::scanCutsSlicesBetweenBlocks_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QList<qsizetype>>("sliceEnds");
    // "<p>Gear</p>" is 11 characters.
    QTest::newRow("one paragraph") << QStringLiteral("<p>Gear</p>") << QList<qsizetype>{11};
    QTest::newRow("empty") << QString() << QList<qsizetype>{0};
    // Each paragraph is "<p>" + 8000 * "word " + "</p>" = 3 + 40000 + 4 = 40007 characters, past
    // the 32768 of a slice and short of the 65536 of a paragraph, so a slice ends before each
    // paragraph after the first; the blank between two goes with the second.
    const QString paragraph =
        QStringLiteral("<p>") + QStringLiteral("word ").repeated(8000) + QStringLiteral("</p>");
    QTest::newRow("three long paragraphs") << paragraph + u'\n' + paragraph + u'\n' + paragraph
                                           << QList<qsizetype>{40007, 2 * 40007 + 1, 3 * 40007 + 2};
}

void HelpFileTest::scanCutsSlicesBetweenBlocks()
{
    QFETCH(QString, html);
    QFETCH(QList<qsizetype>, sliceEnds);
    const help::HelpShape shape = help::ScanHelpText(html);
    QCOMPARE(shape.problem, QString());
    QCOMPARE(shape.sliceEnds, sliceEnds);
}

QTEST_GUILESS_MAIN(HelpFileTest)
#include "HelpFileTest.moc"
