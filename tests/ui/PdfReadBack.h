#pragma once
// A PDF file read back as a reader's own tools see it, never through the program: its text as it
// is laid out on each page (pdftotext -layout), its words with where each stands (pdftotext
// -bbox), and a page drawn as pixels (pdftoppm), from Debian's poppler-utils. A chart table is
// read back as the lines under its name, each split at its blanks, so that it compares cell for
// cell with the grid's texts less their leading blanks; a heading row repeated at the top of a
// page is left out.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <string>
#include <vector>

#include "calc/Chart.h"

namespace pdfreadback {

// What a program writes on its standard output; empty, with the test failed, when it cannot run.
inline QByteArray run(const QString& program, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        QTest::qFail(qPrintable(program + QStringLiteral(" is missing: install poppler-utils")),
                     __FILE__, __LINE__);
        return {};
    }
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        QTest::qFail(qPrintable(program + QStringLiteral(" failed: ")
                                + QString::fromLocal8Bit(process.readAllStandardError())),
                     __FILE__, __LINE__);
        return {};
    }
    return process.readAllStandardOutput();
}

// The text of each page, as pdftotext lays it out.
inline QStringList pagesOf(const QString& pdf)
{
    QStringList pages =
        QString::fromUtf8(
            run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}))
            .split(QLatin1Char('\f'));
    // pdftotext ends the last page with a form feed too.
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

inline QStringList wordsOfLine(const QString& line)
{
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A row of a chart as it reads back: its texts without their blanks, the empty corner left out.
inline QStringList expectedRow(const calc::GearChart& chart, int row)
{
    QStringList words;
    for (int column = 0; column < calc::GearChart::kColumns; ++column) {
        const QString text = QString::fromStdString(chart.cell(column, row)).trimmed();
        if (!text.isEmpty())
            words << text;
    }
    return words;
}

// The names of the chart's tables, in the order a chart with speeds gives them.
inline const QStringList kTableNames = {
    QStringLiteral("Gear ratio"), QStringLiteral("Speed in mph"), QStringLiteral("Speed in km/h")};

struct TableReadBack {
    int page = -1;  // where its name stands, from 0
    int lastPage = -1;
    std::vector<QStringList> rows;  // the heading row, then rows 1 to 48
};

// What every page carries besides its tables: the title, the input lines ("RPMs: 5500") and the
// page number ("page 2 of 3").
inline bool isPageFurniture(const QString& trimmed)
{
    static const QRegularExpression pageNumber(QStringLiteral("^page [0-9]+ of [0-9]+$"));
    return trimmed.startsWith(QStringLiteral("Pitwise gear chart"))
           || trimmed.contains(QLatin1Char(':')) || pageNumber.match(trimmed).hasMatch();
}

// The table whose name line starts with name: the words of each line under it, up to the next
// line that starts with one of names or the end. A heading row that appears again, and the head
// and foot of each page, are left out.
inline TableReadBack readTable(const QStringList& pages, const QString& name,
                               const QStringList& names)
{
    TableReadBack table;
    for (int page = 0; page < pages.size(); ++page) {
        for (const QString& line : pages[page].split(QLatin1Char('\n'))) {
            const QString trimmed = line.trimmed();
            if (table.page < 0) {
                if (trimmed.startsWith(name))
                    table.page = page;
                continue;
            }
            bool nextTable = false;
            for (const QString& other : names)
                nextTable = nextTable || trimmed.startsWith(other);
            if (nextTable)
                return table;
            if (trimmed.isEmpty() || isPageFurniture(trimmed))
                continue;
            const QStringList words = wordsOfLine(trimmed);
            if (!table.rows.empty() && words == table.rows.front())
                continue;
            table.rows.push_back(words);
            table.lastPage = page;
        }
    }
    return table;
}

struct Word {
    QString text;
    QRectF box;  // in points from the page's top-left corner
    int page = 0;
};

// Every word of the file with its box, as pdftotext -bbox gives them.
inline std::vector<Word> wordsOf(const QString& pdf)
{
    const QString html = QString::fromUtf8(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    static const QRegularExpression pageStart(QStringLiteral("<page "));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    int page = -1;
    for (const QString& line : html.split(QLatin1Char('\n'))) {
        if (line.contains(pageStart))
            ++page;
        const QRegularExpressionMatch match = word.match(line);
        if (match.hasMatch()) {
            const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
            const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
            words.push_back({match.captured(5), QRectF(topLeft, bottomRight), page});
        }
    }
    return words;
}

// A page drawn at 72 pixels per inch, so that a pixel is a point of the word boxes.
inline QImage pageImage(const QString& pdf, int page)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    const QString number = QString::number(page + 1);
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), number,
         QStringLiteral("-l"), number, QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf,
         prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

}  // namespace pdfreadback
