// The set-up sheet as a PDF, read back by poppler's pdftotext, never by the program: one page
// with the set-up, its results as calc works them out, the notes and a blank lap-time table.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "BookTesting.h"
#include "report/SetupSheet.h"

namespace {

QString PdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of the line that starts with label, the label's own words left out.
QStringList LineAfter(const QString& text, const QString& label)
{
    for (const QString& line : text.split(u'\n')) {
        const qsizetype at = line.indexOf(label);
        if (at >= 0)
            return line.mid(at + label.size()).split(u' ', Qt::SkipEmptyParts);
    }
    return {};
}

TEST(SetupSheet, IsOnePageWithTheSetupItsResultsNotesAndABlankLapTable)
{
    book::Setup setup = booktest::SetupCases()[1].setup;  // 11/82 on 33 1/16, corners 84/80/106/102
    setup.driver = QStringLiteral("Ζωή Ruiz");
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("heat 2.pdf"));
    ASSERT_EQ(report::SaveSetupSheetPdf(setup, pdf), QString());

    const QString text = PdfText(pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) could not read "
                                 << pdf.toStdString();
    EXPECT_EQ(text.count(u'\f'), 1) << "more than one page";
    EXPECT_TRUE(text.contains(QStringLiteral("Pitwise set-up sheet")));
    EXPECT_TRUE(text.contains(
        QStringLiteral("Glen Hollow · Heat 2 · TaG Senior · Ζωή Ruiz · 2026-06-14 10:30 UTC")))
        << text.toStdString();

    // 82/11 = 7.4545 -> 7.455; the new tire keeps the speed: 7.4545 x 32.5 / 33.0625 = 7.328;
    // 14350 / 7.4545 x 33.0625 / 1056 = 60.270 mph; 84 + 80 + 106 + 102 = 372 lb, front 164/372 =
    // 44 %, cross (80 + 106)/372 = 50 %.
    struct Expected {
        const char* label;
        const char* value;
    };
    static const Expected kExpected[] = {
        {"Engine Gear", "11"},      {"Axle Gear", "82"},        {"RPMs", "14350"},
        {"New Ratio", "7.328"},     {"Speed in mph", "60.270"}, {"Total Weight", "372"},
        {"Front %", "44"},          {"Cross %", "50"},          {"Pressure LF (psi)", "12.5"},
        {"Best lap (s)", "52.345"},
    };
    for (const Expected& row : kExpected) {
        const QStringList words = LineAfter(text, QLatin1String(row.label));
        EXPECT_TRUE(!words.isEmpty() && words.front() == QLatin1String(row.value))
            << row.label << ": " << words.join(u' ').toStdString();
    }
    EXPECT_TRUE(LineAfter(text, QStringLiteral("Ratio")).contains(QStringLiteral("7.455")));
    EXPECT_TRUE(text.contains(QStringLiteral("Rear felt loose in turn 3.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Try +1 tooth.")));

    // The lap-time table: its headings, then rows 1 to 15 with nothing written in them.
    EXPECT_EQ(LineAfter(text, QStringLiteral("Lap times")), QStringList{});
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\n *Lap +Time +Notes *\\n"))));
    const QStringList lines = text.split(u'\n');
    int row = 0;
    for (const QString& line : lines) {
        if (line.trimmed() == QString::number(row + 1))
            ++row;
    }
    EXPECT_EQ(row, report::kLapRows);
}

TEST(SetupSheet, AFileThatCannotBeWrittenIsToldByName)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("no such folder/sheet.pdf"));
    const QString problem = report::SaveSetupSheetPdf(book::Setup{}, pdf);
    EXPECT_TRUE(problem.startsWith(pdf)) << problem.toStdString();
}

// A target that is not a file is refused before anything is written: the rename of a finished
// sheet would put a plain file in the FIFO's place.
TEST(SetupSheet, AFifoIsRefusedAndStaysAFifo)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pdf).constData(), 0600), 0);
    const QString problem = report::SaveSetupSheetPdf(book::Setup{}, pdf);
    EXPECT_EQ(problem, pdf + QStringLiteral(" is a FIFO (a named pipe), not a file"));
    struct stat after {};
    ASSERT_EQ(::lstat(QFile::encodeName(pdf).constData(), &after), 0);
    EXPECT_TRUE(S_ISFIFO(after.st_mode));
    EXPECT_EQ(QDir(folder.path())
                  .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("sheet.pdf")});
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
