#include "ui/book/SetupSheet.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <exception>

#include "book/SetupFields.h"
#include "book/SetupResults.h"

namespace ui {
namespace {

constexpr int kLapRows = 12;
constexpr int kLapColumns = 4;

SheetLines fieldLines(const book::Setup& setup)
{
    SheetLines lines;
    for (const book::SetupField& field : book::SetupFields()) {
        const QString key = QString::fromLatin1(field.key);
        if (key == QLatin1String("notes"))
            continue;
        const QString text = book::FieldText(setup, key);
        if (!text.isEmpty())
            lines.append({QString::fromUtf8(field.label), text});
    }
    for (auto extra = setup.extra.cbegin(); extra != setup.extra.cend(); ++extra)
        lines.append({extra.key(), extra.value()});
    return lines;
}

SheetLines resultLines(const book::Setup& setup)
{
    SheetLines lines;
    try {
        const book::SetupResults results = book::ResultsOf(setup);
        for (const book::SetupField& field : book::ResultFields())
            lines.append({QString::fromUtf8(field.label),
                          book::ResultText(results, QString::fromLatin1(field.key))});
    } catch (const std::exception&) {
        // A set-up outside the window's limits: its fields are printed, it has no results.
    }
    return lines;
}

}  // namespace

bool PaintSetupSheet(QPagedPaintDevice& device, const book::Setup& setup,
                     const SheetLines& plannerLines)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect page = painter.viewport();
    const int width = page.width();
    QFont body(QStringLiteral("Sans Serif"));
    body.setPointSizeF(9.5);
    QFont heading = body;
    heading.setPointSizeF(15);
    heading.setBold(true);

    painter.setFont(heading);
    int y = QFontMetrics(heading, &device).height();
    QString title = setup.track.isEmpty() ? QStringLiteral("Set-up sheet") : setup.track;
    if (!setup.session.isEmpty())
        title += QStringLiteral(", ") + setup.session;
    painter.drawText(0, y, title);
    y += QFontMetrics(heading, &device).height() / 2;

    painter.setFont(body);
    const QFontMetrics metrics(body, &device);
    const int line = metrics.height();
    const int half = width / 2;
    // Two columns: the set-up's fields on the left, its results and the planners' on the right.
    const auto drawColumn = [&](const SheetLines& lines, int x, int top) {
        int at = top;
        for (const auto& [label, text] : lines) {
            at += line;
            painter.drawText(x, at, label + QStringLiteral(": ") + text);
        }
        return at;
    };
    const int top = y;
    const int left = drawColumn(fieldLines(setup), 0, top);
    int right = drawColumn(resultLines(setup), half, top);
    if (!plannerLines.isEmpty())
        right = drawColumn(plannerLines, half, right + line / 2);
    y = std::max(left, right) + line;

    if (!setup.notes.isEmpty()) {
        painter.drawText(0, y + line, QStringLiteral("Notes:"));
        const QRect notes(0, y + line + line / 3, width, line * 8);
        painter.drawText(notes, Qt::TextWordWrap, setup.notes);
        y = notes.bottom();
    }

    // The lap-time table, blank, for the session.
    y += line * 2;
    painter.drawText(0, y, QStringLiteral("Lap times"));
    y += line / 2;
    const int rowHeight = line * 3 / 2;
    const int columnWidth = width / kLapColumns;
    const int bottom = std::min(page.height() - 1, y + rowHeight * (kLapRows + 1));
    for (int row = 0; y + row * rowHeight <= bottom; ++row)
        painter.drawLine(0, y + row * rowHeight, width - 1, y + row * rowHeight);
    for (int column = 0; column <= kLapColumns; ++column) {
        const int x = std::min(column * columnWidth, width - 1);
        painter.drawLine(x, y, x, bottom);
    }
    const char* const headings[kLapColumns] = {"Lap", "Time", "Lap", "Time"};
    for (int column = 0; column < kLapColumns; ++column)
        painter.drawText(column * columnWidth + line / 3, y + line,
                         QString::fromLatin1(headings[column]));
    return painter.end();
}

}  // namespace ui
