// The Help button and the help viewer: the help file found in the program's own folders and shown
// at its contents, and every way the file can fail to be there, told in a message box after which
// the program goes on.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include "tests/support/Controls.h"
#include "tests/support/ErrorBoxWatcher.h"
#include "tests/support/HelpFiles.h"
#include "ui/help/HelpViewer.h"
#include "ui/window/Gear.h"
#include "ui/window/Startup.h"

using ui::TfGear;

namespace {

// The help tells what is wrong with its file in a message box it runs with exec(), inside the
// click or call that asked for help; the watcher answers the box from there, so that once the
// click returns, every box it brought is in the watcher's seen() and no box comes later.
//
// What the message boxes said, for a failure that expected none.
QString toldTexts(const ErrorBoxWatcher& boxes)
{
    QStringList texts;
    for (const SeenErrorBox& box : boxes.seen())
        texts << box.text;
    return texts.join(QLatin1Char('\n'));
}

void writeFile(const QString& path, const QByteArray& contents)
{
    QVERIFY2(helpfiles::write(path, contents), qPrintable(path));
}

QByteArray helpWithTitle(const char* title)
{
    return QByteArray("<html><head><title>") + title + "</title></head><body><h1>" + title
           + "</h1><p>text</p></body></html>";
}

QByteArray helpWithBody(const QByteArray& body)
{
    return "<html><head><title>Shaped</title></head><body>" + body + "</body></html>";
}

QByteArray repeated(const QByteArray& unit, int times)
{
    QByteArray all;
    all.reserve(qsizetype(unit.size()) * times);
    for (int i = 0; i < times; ++i)
        all += unit;
    return all;
}

// 6600 times "word " in a paragraph, 33007 characters with its tags: more than the 32768 after
// which a slice ends before the next block at the document's level, so that a div after it begins
// a slice of its own, which a paragraph after the div ends.
QByteArray sliceOfItsOwn() { return "<p>" + repeated("word ", 6600) + "</p>"; }

}  // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void helpButtonOpensContents();
    void ownHelpNeedsNoSidewaysScrolling();
    void helpButtonAgainReusesViewerAtContents();
    void minimisedViewerComesBack_data();
    void minimisedViewerComesBack();
    void mainWindowWorksWhileHelpIsShown();
    void unusableHelpFileIsTold_data();
    void unusableHelpFileIsTold();
    void unreadableHelpFileIsTold();
    void nameWithFolderRefused_data();
    void nameWithFolderRefused();
    void searchOrder_data();
    void searchOrder();
    void defaultSearchIsTheProgramsOwnFolders();
    void helpLinksReachTheirSections();
    void helpExplainsEachRule_data();
    void helpExplainsEachRule();
    void oversizedHelpFileIsTold_data();
    void oversizedHelpFileIsTold();
    void helpFileOfNoHelpShapeIsTold_data();
    void helpFileOfNoHelpShapeIsTold();
    void helpShapesThatAreShown_data();
    void helpShapesThatAreShown();
    void longHelpFileIsShownWholeWhileTheWindowAnswers();
    void slicesOpeningWithABlockAddNoBlankLine_data();
    void slicesOpeningWithABlockAddNoBlankLine();

private:
    // Opens the program's windows afresh, their help looked for in those folders.
    void openWindows(const QStringList& helpSearchPath);
    QTextBrowser* viewer() const;
    void clickHelp();

    ui::ProgramWindows windows;
    TfGear* fGear = nullptr;
};

void HelpViewerTest::init()
{
    ui::PrepareApplication(QLocale::c());
    // The help file as the build copies it beside the program.
    openWindows({QStringLiteral(PITWISE_BUILT_HELP_DIR)});
}

void HelpViewerTest::cleanup()
{
    // Destroyed as at exit, About box first.
    {
        const ui::ProgramWindows closing = std::move(windows);
    }
    fGear = nullptr;
}

void HelpViewerTest::openWindows(const QStringList& helpSearchPath)
{
    {
        const ui::ProgramWindows closing = std::move(windows);
    }
    windows = ui::CreateProgramWindows(std::nullopt, helpSearchPath);
    fGear = windows.fGear.get();
    fGear->show();
    QVERIFY(QTest::qWaitForWindowExposed(fGear));
}

QTextBrowser* HelpViewerTest::viewer() const
{
    return fGear->findChild<QTextBrowser*>(QStringLiteral("helpViewer"));
}

void HelpViewerTest::clickHelp() { QTest::mouseClick(find::SpeedButton2(fGear), Qt::LeftButton); }

void HelpViewerTest::helpButtonOpensContents()
{
    clickHelp();
    QCOMPARE(fGear->helpFile(), QStringLiteral("pitwse.hlp"));
    QTextBrowser* help = viewer();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    QCOMPARE(help->windowTitle(), QStringLiteral("Pitwise Help"));
    const QString text = help->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("Pitwise Help")));
    QVERIFY(text.contains(QStringLiteral("Contents")));
    QCOMPARE(help->verticalScrollBar()->value(), 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// Every line of the program's own help, the preformatted usage included, fits the viewer's width:
// nobody scrolls sideways to read a help page.
void HelpViewerTest::ownHelpNeedsNoSidewaysScrolling()
{
    clickHelp();
    QTextBrowser* help = viewer();
    QVERIFY(help && help->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // The text browser lays out what is below the first screen in later turns of the event loop;
    // the ideal width lays out the whole text at once.
    QVERIFY2(help->document()->idealWidth() <= help->viewport()->width(),
             qPrintable(QStringLiteral("%1 wide in %2")
                            .arg(help->document()->idealWidth())
                            .arg(help->viewport()->width())));
    QCOMPARE(help->horizontalScrollBar()->maximum(), 0);
    QVERIFY(!help->horizontalScrollBar()->isVisible());
}

void HelpViewerTest::helpButtonAgainReusesViewerAtContents()
{
    clickHelp();
    QTextBrowser* first = viewer();
    QVERIFY(first);
    QScrollBar* scroll = first->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    scroll->setValue(scroll->maximum());
    clickHelp();
    QCOMPARE(fGear->findChildren<QTextBrowser*>(QStringLiteral("helpViewer")).size(), 1);
    QCOMPARE(viewer(), first);
    QCOMPARE(scroll->value(), 0);
}

void HelpViewerTest::minimisedViewerComesBack_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Help button") << false;
    QTest::newRow("F1") << true;
}

// Asking for help while the viewer lies minimised restores it, in front and active.
void HelpViewerTest::minimisedViewerComesBack()
{
    QFETCH(bool, byKey);
    clickHelp();
    QTextBrowser* help = viewer();
    QVERIFY(help);
    help->showMinimized();
    QTRY_VERIFY(help->isMinimized());
    fGear->activateWindow();
    QTRY_VERIFY(fGear->isActiveWindow());
    if (byKey)
        QTest::keyClick(fGear, Qt::Key_F1);
    else
        clickHelp();
    QTRY_VERIFY(!help->isMinimized());
    QVERIFY(help->isVisible());
    QTRY_VERIFY(help->isActiveWindow());
}

void HelpViewerTest::mainWindowWorksWhileHelpIsShown()
{
    clickHelp();
    QVERIFY(viewer() && viewer()->isVisible());
    QTest::mouseClick(find::SpeedButton4(fGear), Qt::LeftButton);
    QCOMPARE(fGear->page(), ui::Page::Weight);
    QVERIFY(viewer()->isVisible());
}

void HelpViewerTest::unusableHelpFileIsTold_data()
{
    QTest::addColumn<bool>("makeFolder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no pitwse.hlp")
        << false << QStringLiteral("The help file pitwse.hlp could not be found.");
    QTest::newRow("pitwse.hlp is a folder") << true << QStringLiteral("is a folder, not a file.");
}

void HelpViewerTest::unusableHelpFileIsTold()
{
    QFETCH(bool, makeFolder);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (makeFolder)
        QVERIFY(helpfiles::makeFolder(helpfiles::pathIn(folder.path())));
    openWindows({folder.path()});

    ErrorBoxWatcher boxes;
    clickHelp();
    QCOMPARE(boxes.seen().size(), std::size_t(1));
    const SeenErrorBox& seen = boxes.seen().front();
    QCOMPARE(seen.title, QStringLiteral("Pitwise"));
    QVERIFY2(seen.text.contains(expected), qPrintable(seen.text));
    QVERIFY(seen.text.contains(QStringLiteral("pitwse.hlp")));
    QVERIFY(!viewer() || !viewer()->isVisible());

    // The program goes on.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QTest::mouseClick(find::SpeedButton4(fGear), Qt::LeftButton);
    QCOMPARE(fGear->page(), ui::Page::Weight);
}

void HelpViewerTest::unreadableHelpFileIsTold()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = helpfiles::pathIn(folder.path());
    QVERIFY(helpfiles::writeUnreadable(path, helpWithTitle("Unreadable")));
    if (helpfiles::readsAnyway(path))
        QSKIP("This user can read files without read permission (running as root).");
    openWindows({folder.path()});

    ErrorBoxWatcher boxes;
    clickHelp();
    QCOMPARE(boxes.seen().size(), std::size_t(1));
    const SeenErrorBox& seen = boxes.seen().front();
    QCOMPARE(seen.title, QStringLiteral("Pitwise"));
    QVERIFY2(seen.text.startsWith(QStringLiteral("The help file pitwse.hlp could not be read")),
             qPrintable(seen.text));
    QVERIFY(!viewer());
}

void HelpViewerTest::nameWithFolderRefused_data() { helpfiles::addNamesWithAFolder(); }

void HelpViewerTest::nameWithFolderRefused()
{
    QFETCH(QString, name);
    // Real files stand where a careless search would find them.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QDir root(folder.path());
    QVERIFY(root.mkdir(QStringLiteral("sub")));
    writeFile(root.filePath(QStringLiteral("sub/pitwse.hlp")), helpWithTitle("Nested"));
    writeFile(root.filePath(QStringLiteral("sub\\pitwse.hlp")), helpWithTitle("Backslash"));
    ui::Help help(fGear, {root.filePath(QStringLiteral("sub")), folder.path()});
    help.setFile(name);

    ErrorBoxWatcher boxes;
    help.show(0);
    QCOMPARE(boxes.seen().size(), std::size_t(1));
    const SeenErrorBox& seen = boxes.seen().front();
    QCOMPARE(seen.title, QStringLiteral("Pitwise"));
    QVERIFY2(seen.text.startsWith(QStringLiteral("The help file ")), qPrintable(seen.text));
    QVERIFY(!viewer());
}

void HelpViewerTest::searchOrder_data()
{
    // Two folders, searched first then second; in each, a help file, a folder of that name or
    // nothing. The title of the help shown, or empty when a message is expected.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("shown");
    QTest::newRow("file in both: first wins") << "file"
                                              << "file"
                                              << "First";
    QTest::newRow("only in second") << ""
                                    << "file"
                                    << "Second";
    QTest::newRow("folder in first, file in second") << "folder"
                                                     << "file"
                                                     << "Second";
    QTest::newRow("file in first, folder in second") << "file"
                                                     << "folder"
                                                     << "First";
    QTest::newRow("folder in both") << "folder"
                                    << "folder"
                                    << "";
}

void HelpViewerTest::searchOrder()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, shown);
    QTemporaryDir firstFolder;
    QTemporaryDir secondFolder;
    QVERIFY(firstFolder.isValid() && secondFolder.isValid());
    const auto prepare = [](const QTemporaryDir& folder, const QString& kind, const char* title) {
        const QString path = helpfiles::pathIn(folder.path());
        if (kind == QLatin1String("file"))
            writeFile(path, helpWithTitle(title));
        else if (kind == QLatin1String("folder"))
            QVERIFY(helpfiles::makeFolder(path));
    };
    prepare(firstFolder, first, "First");
    prepare(secondFolder, second, "Second");
    openWindows({firstFolder.path(), secondFolder.path()});

    ErrorBoxWatcher boxes;
    clickHelp();
    if (shown.isEmpty()) {
        QCOMPARE(boxes.seen().size(), std::size_t(1));
        QVERIFY(!viewer());
    } else {
        QVERIFY2(boxes.seen().empty(), qPrintable(toldTexts(boxes)));
        QVERIFY(viewer());
        QCOMPARE(viewer()->windowTitle(), shown);
    }
}

void HelpViewerTest::defaultSearchIsTheProgramsOwnFolders()
{
    const QStringList folders = help::HelpSearchPath();
    QVERIFY(!folders.isEmpty());
    QCOMPARE(folders.first(), QCoreApplication::applicationDirPath());
    QCOMPARE(folders.last(), QStringLiteral(PITWISE_DATA_DIR));
    for (const QString& folder : folders)
        QVERIFY2(QDir::isAbsolutePath(folder), qPrintable(folder));
}

namespace {

QString builtHelpText()
{
    QFile file(QDir(QStringLiteral(PITWISE_BUILT_HELP_DIR)).filePath(QStringLiteral("pitwse.hlp")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

void HelpViewerTest::helpLinksReachTheirSections()
{
    const QString html = builtHelpText();
    QVERIFY(!html.isEmpty());
    const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    int links = 0;
    for (const QRegularExpressionMatch& match : link.globalMatch(html)) {
        ++links;
        const QString anchor = QStringLiteral("name=\"%1\"").arg(match.captured(1));
        QVERIFY2(html.contains(anchor), qPrintable(match.captured(1)));
    }
    QVERIFY(links > 0);

    // A click on a contents link scrolls the viewer to its section.
    clickHelp();
    QTextBrowser* help = viewer();
    QVERIFY(help);
    help->resize(400, 300);
    QScrollBar* scroll = help->verticalScrollBar();
    QCOMPARE(scroll->value(), 0);
    emit help->anchorClicked(QUrl(QStringLiteral("#about")));
    QVERIFY(scroll->value() > 0);
    QVERIFY(help->isVisible());
}

void HelpViewerTest::helpExplainsEachRule_data()
{
    // The rules a user needs, each by a phrase the help must carry.
    QTest::addColumn<QString>("phrase");
    QTest::newRow("ratio") << QStringLiteral("axle teeth &divide; engine teeth");
    QTest::newRow("speed") << QStringLiteral(
        "RPM &divide; ratio &times; tire circumference &divide; 1056");
    QTest::newRow("new ratio") << QStringLiteral(
        "ratio &times; new circumference &divide; old circumference");
    QTest::newRow("lowest tire") << QStringLiteral("10 1/16");
    QTest::newRow("highest tire") << QStringLiteral("99 15/16");
    QTest::newRow("RPM with Shift") << QStringLiteral("1000 RPM");
    QTest::newRow("RPM with Alt") << QStringLiteral("100 RPM");
    QTest::newRow("RPM plain") << QStringLiteral("10 RPM");
    QTest::newRow("corner with Shift") << QStringLiteral("10 instead of");
    QTest::newRow("cross") << QStringLiteral(
        "(left rear + right front) &divide; total &times; 100");
    QTest::newRow("three characters") << QStringLiteral("at most 3 characters");
    QTest::newRow("unreadable counts as 1") << QStringLiteral("counts as 1");
    QTest::newRow("clamp above 999") << QStringLiteral("above 999 becomes 999");
}

void HelpViewerTest::helpExplainsEachRule()
{
    QFETCH(QString, phrase);
    const QString html = builtHelpText().simplified();
    QVERIFY(!html.isEmpty());
    QVERIFY2(html.contains(phrase), qPrintable(phrase));
}

void HelpViewerTest::oversizedHelpFileIsTold_data()
{
    // Sparse files of that many bytes: the size alone refuses them, before any is read.
    QTest::addColumn<qint64>("size");
    QTest::newRow("4 MiB and one byte") << help::kMaxHelpFileBytes + 1;
    QTest::newRow("50 MB") << qint64{50'000'000};
}

void HelpViewerTest::oversizedHelpFileIsTold()
{
    QFETCH(qint64, size);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = helpfiles::pathIn(folder.path());
    QVERIFY(helpfiles::writeSized(path, helpWithTitle("Oversized"), size));
    openWindows({folder.path()});

    ErrorBoxWatcher boxes;
    clickHelp();
    QCOMPARE(boxes.seen().size(), std::size_t(1));
    const SeenErrorBox& seen = boxes.seen().front();
    QCOMPARE(seen.title, QStringLiteral("Pitwise"));
    QCOMPARE(seen.text, QStringLiteral("The help file pitwse.hlp is too large: %1 holds %2 bytes, "
                                       "more than the 4194304 bytes (4 MB) a help file may hold.")
                            .arg(QDir::toNativeSeparators(path))
                            .arg(size));
    QVERIFY(!viewer());
}

void HelpViewerTest::helpFileOfNoHelpShapeIsTold_data()
{
    // The file's bytes and the end of what the message box says of it.
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("told");
    QTest::newRow("4 MiB of random bytes")
        << helpfiles::randomBytes(help::kMaxHelpFileBytes) << QStringLiteral("is not UTF-8 text.");
    QTest::newRow("Latin-1, not UTF-8")
        << helpWithBody("<p>caf\xe9</p>") << QStringLiteral("is not UTF-8 text.");
    QTest::newRow("a word of 513 characters")
        << helpWithBody("<p>" + QByteArray(513, 'x') + "</p>")
        << QStringLiteral("is no help file, it has a word of more than 512 characters.");
    // 256 times two, and one.
    QTest::newRow("a word of 513 characters in bold and plain")
        << helpWithBody("<p>" + repeated("<b>x</b>x", 256) + "<b>x</b></p>")
        << QStringLiteral("is no help file, it has a word of more than 512 characters.");
    QTest::newRow("a word of 513 no-break spaces")
        << helpWithBody("<p>" + repeated("&nbsp;", 513) + "</p>")
        << QStringLiteral("is no help file, it has a word of more than 512 characters.");
    QTest::newRow("a paragraph of 65537 characters")
        << helpWithBody("<p>" + repeated("word ", 13107) + "xx</p>")
        << QStringLiteral("is no help file, it has a paragraph of more than 65536 characters.");
    // html and body are two of the seventeen.
    QTest::newRow("lists nested 8 deep, 17 elements")
        << helpWithBody(repeated("<ul><li>", 7) + "<ul>x")
        << QStringLiteral("is no help file, its elements nest more than 16 deep.");
    QTest::newRow("17 unclosed bold elements")
        << helpWithBody(repeated("<b>", 15) + "x")
        << QStringLiteral("is no help file, its elements nest more than 16 deep.");
    QTest::newRow("tables nested 3 deep")
        << helpWithBody(repeated("<table><tr><td>", 3) + "x")
        << QStringLiteral("is no help file, its tables nest more than 2 deep.");
    QTest::newRow("8001 tables") << helpWithBody(repeated(
        "<table><tr><td>x</td></tr></table>",
        8001)) << QStringLiteral("is no help file, it has more than 8000 tables and lists.");
    QTest::newRow("257 lists in one element")
        << helpWithBody("<div>" + repeated("<ul><li>x</li></ul>", 257) + "</div>")
        << QStringLiteral(
               "is no help file, it holds more than 256 tables and lists in one "
               "element.");
    // The div is a slice from its "<div>" to its "</div>": 5 + 13796 * 19 + 10 + 6 = 262145
    // characters.
    QTest::newRow("262145 characters in one element")
        << helpWithBody(sliceOfItsOwn() + "<div>" + repeated("<p>words in it</p>\n", 13796)
                        + "<p>abc</p></div><p>end</p>")
        << QStringLiteral(
               "is no help file, it holds more than 262144 characters in one "
               "element.");
}

void HelpViewerTest::helpFileOfNoHelpShapeIsTold()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, told);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = helpfiles::pathIn(folder.path());
    writeFile(path, contents);
    openWindows({folder.path()});

    ErrorBoxWatcher boxes;
    clickHelp();
    QCOMPARE(boxes.seen().size(), std::size_t(1));
    const SeenErrorBox& seen = boxes.seen().front();
    QCOMPARE(seen.title, QStringLiteral("Pitwise"));
    QCOMPARE(seen.text, QStringLiteral("The help file pitwse.hlp could not be shown: %1 %2")
                            .arg(QDir::toNativeSeparators(path), told));
    QVERIFY(!viewer());
}

void HelpViewerTest::helpShapesThatAreShown_data()
{
    // Each just within what a help file may be; the text the viewer shows begins with the
    // title's heading.
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("a word of 512 characters") << "<p>" + QByteArray(512, 'x') + "</p>";
    QTest::newRow("a word of 512 characters in bold and plain")
        << "<p>" + repeated("<b>x</b>x", 256) + "</p>";
    QTest::newRow("lists nested 7 deep, 16 elements") << repeated("<ul><li>", 7) + "x";
    QTest::newRow("tables nested 2 deep") << repeated("<table><tr><td>", 2) + "x";
    // The end tags that HTML lets a file leave out nest nothing.
    QTest::newRow("2000 unclosed paragraphs") << repeated("<p>x", 2000);
    QTest::newRow("2000 unclosed list items") << "<ul>" + repeated("<li>x", 2000) + "</ul>";
    QTest::newRow("2000 unclosed table rows and cells")
        << "<table>" + repeated("<tr><td>x<td>y", 2000) + "</table>";
    QTest::newRow("8000 tables") << repeated("<table><tr><td>x</td></tr></table>", 8000);
    // The div is a slice from its "<div>" to its "</div>": 5 + 13796 * 19 + 9 + 6 = 262144
    // characters.
    QTest::newRow("262144 characters in one element")
        << sliceOfItsOwn() + "<div>" + repeated("<p>words in it</p>\n", 13796)
               + "<p>ab</p></div><p>end</p>";
    QTest::newRow("a comment of a megabyte") << "<!-- " + QByteArray(1 << 20, '-') + " -->";
}

void HelpViewerTest::helpShapesThatAreShown()
{
    QFETCH(QByteArray, body);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writeFile(helpfiles::pathIn(folder.path()), helpWithBody("<h1>Shaped</h1>" + body));
    openWindows({folder.path()});

    ErrorBoxWatcher boxes;
    clickHelp();
    QVERIFY2(boxes.seen().empty(), qPrintable(toldTexts(boxes)));
    QVERIFY(viewer() && viewer()->isVisible());
    QCOMPARE(viewer()->windowTitle(), QStringLiteral("Shaped"));
    QVERIFY(viewer()->toPlainText().startsWith(QStringLiteral("Shaped")));
}

// The program's own help twenty times over, some 370 KB, comes a slice at a time: the top at
// once, the rest while the window goes on taking clicks, and in the end exactly what the text
// browser shows of the whole file at once.
void HelpViewerTest::longHelpFileIsShownWholeWhileTheWindowAnswers()
{
    const QString own = builtHelpText();
    QVERIFY(!own.isEmpty());
    const qsizetype bodyStart = own.indexOf(QLatin1Char('>'), own.indexOf(QLatin1String("<body")));
    const qsizetype bodyEnd = own.lastIndexOf(QLatin1String("</body>"));
    QVERIFY(bodyStart > 0 && bodyEnd > bodyStart);
    const QString body = own.mid(bodyStart + 1, bodyEnd - bodyStart - 1);
    const QString html = own.left(bodyStart + 1) + body.repeated(20) + own.mid(bodyEnd);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writeFile(helpfiles::pathIn(folder.path()), html.toUtf8());
    openWindows({folder.path()});

    ErrorBoxWatcher boxes;
    clickHelp();
    QVERIFY2(boxes.seen().empty(), qPrintable(toldTexts(boxes)));
    auto* help = qobject_cast<ui::HelpViewer*>(viewer());
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Pitwise Help"));
    QVERIFY(help->toPlainText().startsWith(QStringLiteral("Pitwise Help")));
    QVERIFY(help->isFilling());

    QTest::mouseClick(find::SpeedButton4(fGear), Qt::LeftButton);
    QCOMPARE(fGear->page(), ui::Page::Weight);
    QVERIFY(help->isFilling());

    QTRY_VERIFY_WITH_TIMEOUT(!help->isFilling(), 60000);
    // Where the parser keeps a blank at the end of a block depends on what follows the block;
    // at a slice's end nothing does. Nobody sees a blank at the end of a line.
    const auto lines = [](const QString& text) {
        QStringList trimmed = text.split(QLatin1Char('\n'));
        for (QString& line : trimmed) {
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
        }
        return trimmed;
    };
    QTextDocument whole;
    whole.setHtml(html);
    QCOMPARE(lines(help->toPlainText()), lines(whole.toPlainText()));
    QCOMPARE(help->verticalScrollBar()->value(), 0);
    QCOMPARE(help->textCursor().position(), 0);
}

// Each slice here opens with a block of its own kind after a paragraph longer than a slice: the
// text shown in the end has the lines of the whole file, with no blank line where a slice begins.
void HelpViewerTest::slicesOpeningWithABlockAddNoBlankLine_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QStringList>("blockLines");
    QTest::newRow("table") << QStringLiteral(
        "<table><tr><td>Where</td><td>Keys</td></tr>"
        "<tr><td>Chart</td><td>Ctrl+C</td></tr></table>")
                           << QStringList{QStringLiteral("Where"), QStringLiteral("Keys"),
                                          QStringLiteral("Chart"), QStringLiteral("Ctrl+C")};
    QTest::newRow("list") << QStringLiteral("<ul><li>Copy cell</li><li>Copy chart</li></ul>")
                          << QStringList{QStringLiteral("Copy cell"), QStringLiteral("Copy chart")};
    QTest::newRow("numbered list")
        << QStringLiteral("<ol><li>Copy cell</li><li>Copy chart</li></ol>")
        << QStringList{QStringLiteral("Copy cell"), QStringLiteral("Copy chart")};
    QTest::newRow("preformatted") << QStringLiteral(
        "<pre style=\"white-space: pre-wrap\">\npitwise chart\n</pre>")
                                  << QStringList{QStringLiteral("pitwise chart")};
    QTest::newRow("heading") << QStringLiteral("<h2>The Chart page</h2>")
                             << QStringList{QStringLiteral("The Chart page")};
    QTest::newRow("paragraph") << QStringLiteral("<p>The end of a page.</p>")
                               << QStringList{QStringLiteral("The end of a page.")};
}

void HelpViewerTest::slicesOpeningWithABlockAddNoBlankLine()
{
    QFETCH(QString, block);
    QFETCH(QStringList, blockLines);
    const QString paragraph = QStringLiteral("<p>") + QStringLiteral("gear ratio ").repeated(3400)
                              + QStringLiteral("</p>\n");
    const QString html = QStringLiteral("<html><head><title>Pitwise Help</title></head><body>\n")
                         + paragraph + block + QLatin1Char('\n') + paragraph + block
                         + QStringLiteral("\n<p>The end.</p>\n</body></html>\n");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writeFile(helpfiles::pathIn(folder.path()), html.toUtf8());
    openWindows({folder.path()});

    ErrorBoxWatcher boxes;
    clickHelp();
    QVERIFY2(boxes.seen().empty(), qPrintable(toldTexts(boxes)));
    auto* help = qobject_cast<ui::HelpViewer*>(viewer());
    QVERIFY(help && help->isVisible());
    // Three slices arrive within a few turns of the event loop after the click.
    QTRY_VERIFY_WITH_TIMEOUT(!help->isFilling(), 60000);

    const auto lines = [](const QString& text) {
        QStringList shown = text.split(QLatin1Char('\n'));
        for (QString& line : shown) {
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            if (line.size() > 40)
                line = line.left(21) + QStringLiteral("…");
        }
        return shown;
    };
    const QString longLine = QStringLiteral("gear ratio gear ratio…");
    const QStringList expected = QStringList{longLine} + blockLines + QStringList{longLine}
                                 + blockLines + QStringList{QStringLiteral("The end.")};
    // The text browser itself leaves a blank line after some blocks; the slices must leave the
    // same.
    QTextDocument whole;
    whole.setHtml(html);
    QStringList written = lines(whole.toPlainText());
    written.removeAll(QString());
    QCOMPARE(written, expected);
    QCOMPARE(lines(help->toPlainText()), lines(whole.toPlainText()));
}

QTEST_MAIN(HelpViewerTest)
#include "HelpViewerTest.moc"
