// The gear chart on paper (ChartSheet), drawn into PDF files and read back with poppler's own
// tools: every cell text in its row and column in every table, on the pages where each table
// belongs, the title and the inputs first, and the marked cell on its highlight in each table with
// the cells around it plain white.
//
// On A4 or Letter in portrait the first page holds the title, the inputs and the whole ratio
// table, and each speed table has a page of its own after it; a landscape page is too low for a
// whole table, which goes on over the next page under its repeated heading row; an A6 page is too
// narrow for the texts at 8 points, which are drawn smaller rather than run into each other.
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <vector>

#include "calc/Chart.h"
#include "calc/NumberText.h"
#include "report/ChartExport.h"
#include "tests/ui/PdfReadBack.h"
#include "ui/pages/ChartSheet.h"

using pdfreadback::expectedRow;
using pdfreadback::kTableNames;
using pdfreadback::Word;

namespace {

report::ChartReport chartFor(const QString& newRatio, int engineTeeth, bool speeds,
                             char mark = calc::kDefaultDecimalMark)
{
    report::ChartInputs inputs;
    inputs.mark = report::ChartMark{newRatio.toStdString(), engineTeeth};
    if (speeds)
        inputs.speeds = report::ChartSpeeds{5500, {"33  ", 0}};
    return report::MakeChartReport(calc::BuildGearChart(mark), inputs);
}

// The words of a page grouped into lines: a word belongs to the line of the first word whose
// height takes in its middle.
std::vector<std::vector<Word>> linesOf(const std::vector<Word>& words, int page)
{
    std::vector<std::vector<Word>> lines;
    for (const Word& word : words) {
        if (word.page != page)
            continue;
        std::vector<Word>* line = nullptr;
        for (auto& candidate : lines) {
            const QRectF& first = candidate.front().box;
            if (first.top() <= word.box.center().y() && word.box.center().y() <= first.bottom())
                line = &candidate;
        }
        if (!line)
            line = &lines.emplace_back();
        line->push_back(word);
    }
    for (auto& line : lines)
        std::sort(line.begin(), line.end(),
                  [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
    return lines;
}

// The line of a page whose words are exactly those of a chart row.
std::optional<std::vector<Word>> lineWith(const std::vector<std::vector<Word>>& lines,
                                          const QStringList& texts)
{
    for (const auto& line : lines) {
        QStringList words;
        for (const Word& word : line)
            words << word.text;
        if (words == texts)
            return line;
    }
    return std::nullopt;
}

bool isMarkYellow(QRgb pixel)
{
    return qRed(pixel) >= 230 && qGreen(pixel) >= 200 && qBlue(pixel) <= 130;
}

bool isWhite(QRgb pixel)
{
    return qRed(pixel) >= 245 && qGreen(pixel) >= 245 && qBlue(pixel) >= 245;
}

}  // namespace

class ChartSheetTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyCellReadsBackInItsPlace_data();
    void everyCellReadsBackInItsPlace();
    void titleAndInputsHeadTheFirstPage();
    void markedCellIsHighlightedInEveryTable_data();
    void markedCellIsHighlightedInEveryTable();
    void deviceThatCannotBeOpenedFails();

private:
    QString draw(const report::ChartReport& chart, QPageSize::PageSizeId paper = QPageSize::A4,
                 QPageLayout::Orientation orientation = QPageLayout::Portrait);

    std::unique_ptr<QTemporaryDir> dir_;
};

void ChartSheetTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void ChartSheetTest::cleanup() { dir_.reset(); }

QString ChartSheetTest::draw(const report::ChartReport& chart, QPageSize::PageSizeId paper,
                             QPageLayout::Orientation orientation)
{
    const QString path = dir_->filePath(QStringLiteral("chart.pdf"));
    QPdfWriter writer(path);
    writer.setPageLayout(QPageLayout(QPageSize(paper), orientation, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
    if (!ui::PaintChart(writer, chart))
        return {};
    return path;
}

void ChartSheetTest::everyCellReadsBackInItsPlace_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<char>("decimalMark");
    QTest::addColumn<bool>("speeds");
    // The pages each table starts and ends on, from 0; -1 where the fonts' measures decide.
    QTest::addColumn<QList<int>>("firstPages");
    QTest::addColumn<QList<int>>("lastPages");

    QTest::newRow("A4 portrait, ratios")
        << QPageSize::A4 << QPageLayout::Portrait << '.' << false << QList<int>{0} << QList<int>{0};
    QTest::newRow("A4 portrait, with speeds") << QPageSize::A4 << QPageLayout::Portrait << '.'
                                              << true << QList<int>{0, 1, 2} << QList<int>{0, 1, 2};
    QTest::newRow("Letter portrait, with speeds")
        << QPageSize::Letter << QPageLayout::Portrait << '.' << true << QList<int>{0, 1, 2}
        << QList<int>{0, 1, 2};
    QTest::newRow("A4 portrait, decimal comma, with speeds")
        << QPageSize::A4 << QPageLayout::Portrait << ',' << true << QList<int>{0, 1, 2}
        << QList<int>{0, 1, 2};
    // 180 mm (510 points) of paper are lower than 49 of the tightest rows, 1.15 times the 9.2
    // points of an 8-point line: each table goes on over a second page, and the next begins there.
    QTest::newRow("A4 landscape, with speeds")
        << QPageSize::A4 << QPageLayout::Landscape << '.' << true << QList<int>{0, 1, 2}
        << QList<int>{1, 2, 3};
    // 75 mm of width leave 12 columns of 17.7 points, too narrow for "11.10" at 8 points.
    QTest::newRow("A6 portrait, with speeds")
        << QPageSize::A6 << QPageLayout::Portrait << '.' << true << QList<int>{0, -1, -1}
        << QList<int>{-1, -1, -1};
}

void ChartSheetTest::everyCellReadsBackInItsPlace()
{
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(char, decimalMark);
    QFETCH(bool, speeds);
    QFETCH(QList<int>, firstPages);
    QFETCH(QList<int>, lastPages);

    const QString newRatio = decimalMark == ',' ? QStringLiteral("4,000") : QStringLiteral("4.000");
    const report::ChartReport chart = chartFor(newRatio, 15, speeds, decimalMark);
    QCOMPARE(int(chart.tables.size()), speeds ? 3 : 1);
    const QString pdf = draw(chart, paper, orientation);
    QVERIFY(!pdf.isEmpty());
    const QStringList pages = pdfreadback::pagesOf(pdf);

    for (int table = 0; table < int(chart.tables.size()); ++table) {
        const QString name = QString::fromStdString(chart.tables[table].name);
        QCOMPARE(name, kTableNames[table]);
        const pdfreadback::TableReadBack read = pdfreadback::readTable(pages, name, kTableNames);
        QVERIFY2(read.page >= 0, qPrintable(name));
        if (firstPages[table] >= 0)
            QCOMPARE(read.page, firstPages[table]);
        if (lastPages[table] >= 0)
            QCOMPARE(read.lastPage, lastPages[table]);
        QCOMPARE(int(read.rows.size()), calc::GearChart::kRows);
        for (int row = 0; row < calc::GearChart::kRows; ++row)
            QCOMPARE(read.rows[row], expectedRow(chart.tables[table].cells, row));
    }
    if (lastPages.constLast() >= 0)
        QCOMPARE(pages.size(), lastPages.constLast() + 1);
}

void ChartSheetTest::titleAndInputsHeadTheFirstPage()
{
    const QString pdf = draw(chartFor(QStringLiteral("4.000"), 15, true));
    QVERIFY(!pdf.isEmpty());
    const QStringList pages = pdfreadback::pagesOf(pdf);
    QVERIFY(!pages.isEmpty());
    QStringList lines;
    for (const QString& line : pages.front().split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    // A whole-inch tire text ends in two blanks, which no reader can see at the end of a line.
    const QStringList head = {
        QStringLiteral("Pitwise gear chart"),
        QStringLiteral("New Ratio: 4.000"),
        QStringLiteral("Engine Gear: 15"),
        QStringLiteral("Marked cell: 15 engine teeth, 60 axle teeth: 4.00"),
        QStringLiteral("RPMs: 5500"),
        QStringLiteral("Tire Cir.: 33"),
    };
    QCOMPARE(lines.mid(0, head.size()), head);
    QVERIFY(lines.value(head.size()).startsWith(QStringLiteral("Gear ratio")));
}

void ChartSheetTest::markedCellIsHighlightedInEveryTable_data()
{
    QTest::addColumn<QString>("newRatio");
    QTest::addColumn<int>("engineTeeth");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");

    // Column c holds 8 + c engine teeth, row r 52 + r axle teeth.
    QTest::newRow("4.000 from 15 teeth: 15 and 60") << "4.000" << 15 << 7 << 8;
    QTest::newRow("4.000 from 16 teeth: 16 and 64") << "4.000" << 16 << 8 << 12;
    QTest::newRow("12.000, above the largest: 9 and 100, the last row")
        << "12.000" << 15 << 1 << 48;
    QTest::newRow("2.000, below the smallest: 19 and 53, the first row")
        << "2.000" << 15 << 11 << 1;
}

void ChartSheetTest::markedCellIsHighlightedInEveryTable()
{
    QFETCH(QString, newRatio);
    QFETCH(int, engineTeeth);
    QFETCH(int, column);
    QFETCH(int, row);

    const report::ChartReport chart = chartFor(newRatio, engineTeeth, true);
    QVERIFY(chart.marked.has_value());
    QCOMPARE(chart.marked->column, column);
    QCOMPARE(chart.marked->row, row);
    const QString pdf = draw(chart);
    QVERIFY(!pdf.isEmpty());
    const std::vector<Word> words = pdfreadback::wordsOf(pdf);

    // On A4 each table has a page of its own.
    for (int table = 0; table < int(chart.tables.size()); ++table) {
        const calc::GearChart& cells = chart.tables[table].cells;
        const QImage image = pdfreadback::pageImage(pdf, table);
        QVERIFY(!image.isNull());
        const auto lines = linesOf(words, table);
        const auto headings = lineWith(lines, expectedRow(cells, 0));
        const auto marked = lineWith(lines, expectedRow(cells, row));
        QVERIFY2(headings && marked, qPrintable(kTableNames[table]));

        // The texts stand right-aligned in their columns: the marked one ends where its heading
        // does.
        const QRectF text = (*marked)[column].box;
        QCOMPARE((*marked)[column].text, QString::fromStdString(cells.cell(column, row)).trimmed());
        QVERIFY(qAbs(text.right() - (*headings)[column - 1].box.right()) < 1);

        // Just left of a cell's text, within its cell: the highlight under the marked one, white
        // under the ratio cells beside and above it.
        const auto besideText = [&](const QRectF& box) {
            return image.pixel(qRound(box.left() - 4), qRound(box.center().y()));
        };
        QVERIFY2(
            isMarkYellow(besideText(text)),
            qPrintable(
                QStringLiteral("%1: %2").arg(kTableNames[table]).arg(besideText(text), 0, 16)));
        if (column < calc::GearChart::kColumns - 1)
            QVERIFY(isWhite(besideText((*marked)[column + 1].box)));
        if (column > 1)
            QVERIFY(isWhite(besideText((*marked)[column - 1].box)));
        if (row > 1) {
            const auto above = lineWith(lines, expectedRow(cells, row - 1));
            QVERIFY(above);
            QVERIFY(isWhite(besideText((*above)[column].box)));
        }
    }
}

void ChartSheetTest::deviceThatCannotBeOpenedFails()
{
    QPdfWriter writer(dir_->filePath(QStringLiteral("missing/chart.pdf")));
    QVERIFY(!ui::PaintChart(writer, chartFor(QStringLiteral("4.000"), 15, false)));
    QVERIFY(!QFile::exists(dir_->filePath(QStringLiteral("missing/chart.pdf"))));
}

QTEST_MAIN(ChartSheetTest)
#include "ChartSheetTest.moc"
