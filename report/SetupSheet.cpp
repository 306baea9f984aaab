/*
 * Draws a set-up on a single sheet and can save that sheet as a PDF. PaintSetupSheet works on any
 * painter: it scales a fixed layout to the page it is given, puts three columns of label and value
 * pairs side by side, and places the notes and the lap table below the tallest. SaveSetupSheetPdf
 * runs the same painting on a PDF writer whose output goes into a SaveFile, and commits the file
 * once painter and writer are finished.
 */
#include "report/SetupSheet.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPdfWriter>
#include <QTimeZone>

#include <exception>
#include <utility>
#include <vector>

#include "book/SetupFields.h"
#include "book/SetupResults.h"
#include "files/SaveFile.h"

namespace report {
namespace {

// The sheet is laid out on a page of these units and scaled to the device: A4 in points.
constexpr qreal kPageWidth = 595;
constexpr qreal kPageHeight = 842;
constexpr qreal kMargin = 42;
constexpr qreal kLine = 15;

using Lines = std::vector<std::pair<QString, QString>>;

// Blank parts are left out, so no separator stands beside an empty place. simplified() also turns
// line breaks into single blanks, which keeps the heading on one line.
QString Heading(const book::Setup& setup)
{
    QStringList parts;
    for (const QString& part : {setup.track, setup.session, setup.kartClass, setup.driver}) {
        if (!part.trimmed().isEmpty())
            parts << part.simplified();
    }
    // The time is written in UTC and labelled so; a set-up without a valid time gets no time at
    // all.
    if (setup.when.isValid())
        parts << setup.when.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm 'UTC'"));
    return parts.join(QStringLiteral(" \u00B7 "));
}

// Called once for each value of conditions, the two calls share out the fields between them: apart
// from notes and date, each field lands in exactly one of the two columns.
Lines FieldLines(const book::Setup& setup, bool conditions)
{
    // The window's inputs in the first column; where, who and the conditions in the second.
    static const QStringList kInputs = {
        QStringLiteral("engine"), QStringLiteral("axle"),     QStringLiteral("rpm"),
        QStringLiteral("tire"),   QStringLiteral("new_tire"), QStringLiteral("lf"),
        QStringLiteral("rf"),     QStringLiteral("lr"),       QStringLiteral("rr")};
    Lines lines;
    for (const book::SetupField& field : book::SetupFields()) {
        const QString key = QLatin1String(field.key);
        // The notes have their own box on the sheet and the time is part of the heading.
        if (key == QLatin1String("notes") || key == QLatin1String("date"))
            continue;
        // Skips the fields of the other column. For "engine" contains() is true, so it is kept
        // when conditions is false and skipped when it is true. A key that is not in kInputs goes
        // with the conditions.
        if (kInputs.contains(key) == conditions)
            continue;
        lines.emplace_back(QLatin1String(field.label), book::FieldText(setup, key).simplified());
    }
    if (conditions) {
        for (auto entry = setup.extra.cbegin(); entry != setup.extra.cend(); ++entry)
            lines.emplace_back(entry.key(), entry.value().simplified());
    }
    return lines;
}

// The labels are listed even when the results cannot be worked out, because a throw leaves the
// default-constructed results in place and the loop runs all the same.
Lines ResultLines(const book::Setup& setup)
{
    Lines lines;
    book::SetupResults results;
    try {
        results = book::ResultsOf(setup);
    } catch (const std::exception&) {
        // Only a set-up outside the window's limits has no results; the sheet shows them blank.
    }
    for (const book::SetupField& field : book::ResultFields())
        lines.emplace_back(QLatin1String(field.label),
                           book::ResultText(results, QLatin1String(field.key)));
    return lines;
}

// Sizes in the sheet's own units (points of the A4 layout), not the device's: the painter's scale
// takes the sheet to the device, so a size in device points would be scaled twice.
QFont SheetFont(int size, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

// Label and value pairs in a column; returns the height used.
qreal DrawLines(QPainter& painter, const QRectF& area, const QString& title, const Lines& lines)
{
    // The height of area is not used, and callers pass 0. The height returned is 21 for the title
    // plus 15 a line, so nine lines take 21 + 135 = 156.
    painter.setFont(SheetFont(11, true));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), kLine + 3),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
    qreal y = area.top() + kLine + 6;
    painter.setFont(SheetFont(9));
    // Wide enough for the longest label, "New Tire Cir. in inches", at this size.
    const qreal labelWidth = area.width() * 0.62;
    for (const auto& [label, value] : lines) {
        painter.drawText(QRectF(area.left(), y, labelWidth, kLine),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
        // Measured with the font just set on the painter, so a value that is too long ends in an
        // ellipsis inside its column instead of running into the next one.
        const QString shown = QFontMetricsF(painter.font())
                                  .elidedText(value, Qt::ElideRight, area.width() - labelWidth);
        painter.drawText(QRectF(area.left() + labelWidth, y, area.width() - labelWidth, kLine),
                         Qt::AlignLeft | Qt::AlignVCenter, shown);
        y += kLine;
    }
    return y - area.top();
}

void DrawLapTable(QPainter& painter, const QRectF& area)
{
    painter.setFont(SheetFont(11, true));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), kLine + 3),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lap times"));
    const qreal top = area.top() + kLine + 6;
    // One row more than the laps, for the headings. The rows divide whatever height the area has,
    // so the table ends exactly at its bottom.
    const qreal rowHeight = (area.bottom() - top) / (kLapRows + 1);
    // Four edges bound three columns, which is why the heading loop may read columns[column + 1].
    // The last column takes the width that is left.
    const qreal columns[] = {area.left(), area.left() + 40, area.left() + 140, area.right()};
    const char* headings[] = {"Lap", "Time", "Notes"};
    painter.setFont(SheetFont(9, true));
    for (int column = 0; column < 3; ++column) {
        painter.drawText(
            QRectF(columns[column] + 4, top, columns[column + 1] - columns[column] - 8, rowHeight),
            Qt::AlignLeft | Qt::AlignVCenter, QLatin1String(headings[column]));
    }
    painter.setFont(SheetFont(9));
    for (int row = 1; row <= kLapRows; ++row) {
        painter.drawText(QRectF(columns[0] + 4, top + row * rowHeight, 32, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(row));
    }
    // The pen stays changed on return; the restore() at the end of PaintSetupSheet puts the old
    // one back.
    painter.setPen(QPen(Qt::black, 0.6));
    // The heading and the laps make kLapRows + 1 rows, which need kLapRows + 2 lines to close
    // them.
    for (int row = 0; row <= kLapRows + 1; ++row)
        painter.drawLine(QPointF(area.left(), top + row * rowHeight),
                         QPointF(area.right(), top + row * rowHeight));
    for (const qreal x : columns)
        painter.drawLine(QPointF(x, top), QPointF(x, top + (kLapRows + 1) * rowHeight));
}

}  // namespace

void PaintSetupSheet(QPainter& painter, const QRectF& page, const book::Setup& setup)
{
    // The matching restore() gives the caller back its transformation, font and pen.
    painter.save();
    // The smaller ratio keeps the proportions and fits the whole sheet on the page. A page of 1190
    // x 842 gives min(2, 1) = 1, which leaves the right half empty.
    const qreal scale = std::min(page.width() / kPageWidth, page.height() / kPageHeight);
    // Must come before scale(): the page's corner is in device units, and after scaling it would
    // be multiplied as well.
    painter.translate(page.topLeft());
    painter.scale(scale, scale);
    painter.setPen(Qt::black);

    const qreal width = kPageWidth - 2 * kMargin;
    painter.setFont(SheetFont(16, true));
    painter.drawText(QRectF(kMargin, kMargin, width, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Pitwise set-up sheet"));
    painter.setFont(SheetFont(10));
    painter.drawText(
        QRectF(kMargin, kMargin + 24, width, kLine + 2), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetricsF(painter.font()).elidedText(Heading(setup), Qt::ElideRight, width));

    const qreal top = kMargin + 52;
    // Three columns and two gaps of 12 fill the width: (511 - 24) / 3 is about 162.
    const qreal column = (width - 24) / 3;
    const qreal inputs = DrawLines(painter, QRectF(kMargin, top, column, 0),
                                   QStringLiteral("Set-up"), FieldLines(setup, false));
    const qreal results = DrawLines(painter, QRectF(kMargin + column + 12, top, column, 0),
                                    QStringLiteral("Results"), ResultLines(setup));
    const qreal conditions = DrawLines(painter, QRectF(kMargin + 2 * (column + 12), top, column, 0),
                                       QStringLiteral("Where and how"), FieldLines(setup, true));

    // Everything below starts under the tallest column, so extra entries push the notes down
    // instead of being overprinted.
    qreal y = top + std::max({inputs, results, conditions}) + 12;
    painter.setFont(SheetFont(11, true));
    painter.drawText(QRectF(kMargin, y, width, kLine + 3), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Notes"));
    y += kLine + 6;
    painter.setFont(SheetFont(9));
    const qreal notesHeight = 130;
    // Notes longer than their box are cut at its edge rather than written over the lap table.
    painter.save();
    painter.setClipRect(QRectF(kMargin, y, width, notesHeight));
    painter.drawText(QRectF(kMargin, y, width, notesHeight),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, setup.notes);
    painter.restore();
    y += notesHeight + 10;

    // The lap table gets the height left above the bottom margin. With nine lines in the tallest
    // column it starts at y = 423 and is 800 - 423 = 377 high; each further line takes 15 from it
    // and makes its rows lower.
    DrawLapTable(painter, QRectF(kMargin, y, width, kPageHeight - kMargin - y));
    painter.restore();
}

// Returns an empty string on success and otherwise a text for the user that names the file by its
// absolute path.
QString SaveSetupSheetPdf(const book::Setup& setup, const QString& path)
{
    // Written whole through a checked temporary file, or not at all: an old sheet of that name
    // stays as it was when the new one cannot be written.
    files::SaveFile file(path);
    // Dereferences failure(), so it is called only after open() or commit() has returned false.
    const auto failureText = [&] {
        return QStringLiteral("%1 %2").arg(QFileInfo(file.failure()->path).absoluteFilePath(),
                                           file.failure()->reason);
    };
    if (!file.open())
        return failureText();
    {
        // The block ends the life of painter and writer before commit(), so nothing of the PDF is
        // still to be written when the file is committed. The painter is declared after the writer
        // and so is destroyed first.
        QPdfWriter writer(&file.device());
        writer.setPageSize(QPageSize(QPageSize::A4));
        // The layout has its own margin, kMargin. A page margin here would shrink the writer's
        // width and height and indent the sheet twice.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QStringLiteral("Pitwise set-up sheet"));
        writer.setCreator(QStringLiteral("Pitwise"));
        QPainter painter;
        if (!painter.begin(&writer))
            return QStringLiteral("%1 cannot be written").arg(QFileInfo(path).absoluteFilePath());
        PaintSetupSheet(painter, QRectF(0, 0, writer.width(), writer.height()), setup);
        // When the file has recorded a failure of its own, this general text is passed over and
        // control goes on to commit().
        if (!painter.end() && !file.failure())
            return QStringLiteral("%1 could not be written whole")
                .arg(QFileInfo(path).absoluteFilePath());
    }
    if (!file.commit())
        return failureText();
    return {};
}

}  // namespace report
