#include "ui/pages/ChartSheet.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/design/DesignFont.h"

namespace ui {
namespace {

constexpr int kColumns = calc::GearChart::kColumns;
constexpr int kRows = calc::GearChart::kRows;

constexpr qreal kTitlePoints = 14;
constexpr qreal kInputPoints = 9;
constexpr qreal kTableNamePoints = 10;
// The largest cell text; a narrow page makes it smaller.
constexpr qreal kCellPoints = 8;
constexpr qreal kCellPaddingPoints = 3;
constexpr qreal kRulePoints = 0.5;
constexpr qreal kMarkFramePoints = 1.5;

// Line heights, in the line's own font heights.
constexpr qreal kTitleLines = 1.4;
constexpr qreal kInputLines = 1.25;
constexpr qreal kTableNameLines = 1.5;
// A row no tighter than lets its text breathe and no looser than still reads as one table.
constexpr qreal kMinRowLines = 1.15;
constexpr qreal kMaxRowLines = 1.6;

const QColor kInk(Qt::black);
const QColor kRuleColour(128, 128, 128);
const QColor kHeadingFill(224, 224, 224);
// A highlighter's yellow: light enough to print the text on, dark enough to show in grey.
const QColor kMarkFill(255, 230, 77);

class Sheet {
public:
    Sheet(QPagedPaintDevice& device, QPainter& painter, const report::ChartReport& report)
        : device_(device),
          painter_(painter),
          report_(report),
          dpi_(device.logicalDpiY()),
          width_(device.width()),
          height_(device.height())
    {
        title_ = font(kTitlePoints, true);
        input_ = font(kInputPoints, false);
        tableName_ = font(kTableNamePoints, true);
        fitCells();
        layOutRows();
    }

    // False when the device could not start a page.
    bool paint()
    {
        line(title_, report_.title, titleHeight_);
        for (const report::TitleLine& input : report_.inputs)
            line(input_, input.label + ": " + input.text, inputHeight_);
        for (const report::ChartTable& table : report_.tables)
            paintTable(table);
        return pagesStarted_;
    }

private:
    qreal points(qreal value) const { return value * dpi_ / 72; }

    QFont font(qreal pointSize, bool bold) const
    {
        return DesignFont(QStringLiteral("Arial"), std::max(1, qRound(points(pointSize))), bold);
    }

    qreal lineHeight(const QFont& font) const { return QFontMetricsF(font, &device_).height(); }

    // The cell font at 8 points, or as much smaller as makes the widest text of any table fit its
    // column, bold as the headings and the mark are drawn. Only what shows counts: the leading
    // blanks of a right-aligned text may reach into the cell before it unseen.
    void fitCells()
    {
        padding_ = points(kCellPaddingPoints);
        columnWidth_ = qreal(width_) / kColumns;
        QFont bold = font(kCellPoints, true);
        const QFontMetricsF metrics(bold, &device_);
        qreal widest = 0;
        for (const report::ChartTable& table : report_.tables) {
            for (int row = 0; row < kRows; ++row) {
                for (int column = 0; column < kColumns; ++column) {
                    const QString text =
                        QString::fromStdString(table.cells.cell(column, row)).trimmed();
                    widest = std::max(widest, metrics.horizontalAdvance(text));
                }
            }
        }
        const qreal room = columnWidth_ - 2 * padding_;
        if (widest > room && room > 0)
            bold.setPixelSize(std::max(1, int(bold.pixelSize() * room / widest)));
        heading_ = bold;
        cell_ = bold;
        cell_.setBold(false);
    }

    // Rows as tall as lets the title, the inputs and the first table share the first page.
    void layOutRows()
    {
        titleHeight_ = lineHeight(title_) * kTitleLines;
        inputHeight_ = lineHeight(input_) * kInputLines;
        tableNameHeight_ = lineHeight(tableName_) * kTableNameLines;
        gap_ = inputHeight_ / 2;
        const qreal above =
            titleHeight_ + inputHeight_ * qreal(report_.inputs.size()) + gap_ + tableNameHeight_;
        const qreal cellLine = lineHeight(heading_);
        // Whole device pixels, so that the last row ends within the page, not a rounding past it.
        rowHeight_ = std::clamp(std::floor((height_ - above) / kRows), cellLine * kMinRowLines,
                                cellLine * kMaxRowLines);
    }

    void newPage()
    {
        pagesStarted_ = device_.newPage() && pagesStarted_;
        y_ = 0;
    }

    void line(const QFont& font, const std::string& text, qreal height)
    {
        painter_.setFont(font);
        painter_.setPen(kInk);
        painter_.drawText(QRectF(0, y_, width_, height), Qt::AlignLeft | Qt::AlignVCenter,
                          QString::fromStdString(text));
        y_ += height;
    }

    void paintTable(const report::ChartTable& table)
    {
        // The first table stays with the title, whatever the page; a later one that would fit a
        // page of its own does not begin at the foot of another.
        const qreal whole = gap_ + tableNameHeight_ + kRows * rowHeight_;
        if (&table != &report_.tables.front() && y_ > 0 && y_ + whole > height_
            && whole - gap_ <= height_)
            newPage();
        if (y_ > 0)
            y_ += gap_;
        // The name never stands alone at the foot of a page.
        if (y_ > 0 && y_ + tableNameHeight_ + 2 * rowHeight_ > height_)
            newPage();
        // The headings' meaning beside the name, for a sheet read away from the program, where
        // the page is wide enough for both.
        const QString axes =
            QStringLiteral("engine sprocket teeth across, axle sprocket teeth down");
        const QString name = QString::fromStdString(table.name);
        if (QFontMetricsF(tableName_, &device_).horizontalAdvance(name) + 2 * columnWidth_
                + QFontMetricsF(input_, &device_).horizontalAdvance(axes)
            <= width_) {
            painter_.setFont(input_);
            painter_.drawText(QRectF(0, y_, width_, tableNameHeight_),
                              Qt::AlignRight | Qt::AlignVCenter, axes);
        }
        line(tableName_, table.name, tableNameHeight_);
        paintRow(table, 0);
        for (int row = 1; row < kRows; ++row) {
            if (y_ + rowHeight_ > height_) {
                newPage();
                paintRow(table, 0);
            }
            paintRow(table, row);
        }
    }

    bool isMarked(int column, int row) const
    {
        return report_.marked && report_.marked->column == column && report_.marked->row == row;
    }

    void paintRow(const report::ChartTable& table, int row)
    {
        const QPen rule(kRuleColour, points(kRulePoints));
        std::optional<QRectF> marked;
        for (int column = 0; column < kColumns; ++column) {
            const QRectF cell(column * columnWidth_, y_, columnWidth_, rowHeight_);
            const bool heading = column == 0 || row == 0;
            const bool mark = isMarked(column, row);
            if (heading)
                painter_.fillRect(cell, kHeadingFill);
            else if (mark)
                painter_.fillRect(cell, kMarkFill);
            painter_.setPen(rule);
            painter_.setBrush(Qt::NoBrush);
            painter_.drawRect(cell);

            painter_.setFont(heading || mark ? heading_ : cell_);
            painter_.setPen(kInk);
            painter_.drawText(cell.adjusted(padding_, 0, -padding_, 0),
                              Qt::AlignRight | Qt::AlignVCenter,
                              QString::fromStdString(table.cells.cell(column, row)));
            if (mark)
                marked = cell;
        }
        // Last, so that no neighbour's rule crosses the frame.
        if (marked) {
            painter_.setPen(QPen(kInk, points(kMarkFramePoints)));
            painter_.setBrush(Qt::NoBrush);
            painter_.drawRect(*marked);
        }
        y_ += rowHeight_;
    }

    QPagedPaintDevice& device_;
    QPainter& painter_;
    const report::ChartReport& report_;
    const qreal dpi_;
    const int width_;
    const int height_;

    QFont title_;
    QFont input_;
    QFont tableName_;
    QFont heading_;
    QFont cell_;
    qreal padding_ = 0;
    qreal columnWidth_ = 0;
    qreal titleHeight_ = 0;
    qreal inputHeight_ = 0;
    qreal tableNameHeight_ = 0;
    qreal gap_ = 0;
    qreal rowHeight_ = 0;

    qreal y_ = 0;
    bool pagesStarted_ = true;
};

}  // namespace

bool PaintChart(QPagedPaintDevice& device, const report::ChartReport& report)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const bool paged = Sheet(device, painter, report).paint();
    return painter.end() && paged;
}

}  // namespace ui
