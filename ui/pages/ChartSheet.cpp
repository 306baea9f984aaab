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

constexpr qreal kTitlePoints = 12;
constexpr qreal kInputPoints = 8;
constexpr qreal kTableNamePoints = 10;
// The cell text: at least 10 points wherever the page is wide enough for it, and as large as the
// page allows up to 16; a page too narrow for 10 points makes it smaller.
constexpr qreal kMinCellPoints = 10;
constexpr qreal kMaxCellPoints = 16;
constexpr qreal kCellPaddingPoints = 3;
constexpr qreal kRulePoints = 0.5;
constexpr qreal kMarkFramePoints = 1.5;

// Line heights, in the line's own font heights.
constexpr qreal kTitleLines = 1.3;
constexpr qreal kInputLines = 1.2;
constexpr qreal kTableNameLines = 1.3;
// A row no tighter than lets its text breathe and no looser than still reads as one table.
constexpr qreal kMinRowLines = 1.08;
constexpr qreal kMaxRowLines = 1.6;

const QColor kInk(Qt::black);
const QColor kRuleColour(128, 128, 128);
const QColor kHeadingFill(224, 224, 224);
// A highlighter's yellow: light enough to print the text on, dark enough to show in grey.
const QColor kMarkFill(255, 230, 77);

class Sheet {
public:
    // drawing: false for a pass that only counts the pages.
    Sheet(QPagedPaintDevice& device, QPainter& painter, const report::ChartReport& report,
          bool drawing, int pageCount)
        : device_(device),
          painter_(painter),
          report_(report),
          drawing_(drawing),
          pageCount_(pageCount),
          dpi_(device.logicalDpiY()),
          width_(device.width()),
          height_(device.height())
    {
        title_ = font(kTitlePoints, true);
        input_ = font(kInputPoints, false);
        tableName_ = font(kTableNamePoints, true);
        layOutPage();
        fitCells();
    }

    // The pages drawn (or that would be), or 0 when the device could not start one.
    int paint()
    {
        startPage();
        for (const report::ChartTable& table : report_.tables)
            paintTable(table);
        return pagesStarted_ ? page_ : 0;
    }

private:
    qreal points(qreal value) const { return value * dpi_ / 72; }

    QFont font(qreal pointSize, bool bold) const
    {
        return DesignFont(QStringLiteral("Arial"), std::max(1, qRound(points(pointSize))), bold);
    }

    qreal lineHeight(const QFont& font) const { return QFontMetricsF(font, &device_).height(); }

    // Every page opens with the title, its number on the same line at the right, and the inputs
    // the chart was made for, so that a page pinned up alone still says what it shows.
    void layOutPage()
    {
        titleHeight_ = lineHeight(title_) * kTitleLines;
        inputHeight_ = lineHeight(input_) * kInputLines;
        tableNameHeight_ = lineHeight(tableName_) * kTableNameLines;
        gap_ = inputHeight_ / 2;
        headHeight_ = titleHeight_ + inputHeight_ * qreal(report_.inputs.size()) + gap_;
        bodyBottom_ = height_;
    }

    // The widest text of any table, bold as the headings and the mark are drawn, at a font size.
    // Only what shows counts: the leading blanks of a right-aligned text may reach into the cell
    // before it unseen.
    qreal widestText(const QFont& bold) const
    {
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
        return widest;
    }

    // The cells take the page's whole width, and a table the whole height under the head: the
    // text as large as both allow, from 10 to 16 points. Where 49 rows of 10 points do not fit
    // under the head (a landscape page) the text stays at 10 points and the table goes on over
    // the next page; where 12 columns of it do not fit across (a page narrower than A5), the text
    // gets smaller.
    void fitCells()
    {
        padding_ = points(kCellPaddingPoints);
        columnWidth_ = qreal(width_) / kColumns;
        const QFont reference = font(kMaxCellPoints, true);
        const qreal referencePixels = reference.pixelSize();
        const qreal lineRatio = lineHeight(reference) / referencePixels;
        const qreal room = columnWidth_ - 2 * padding_;
        const qreal widest = widestText(reference);
        const qreal byWidth = widest > 0 ? referencePixels * room / widest : referencePixels;
        const qreal tableRoom = bodyBottom_ - headHeight_ - tableNameHeight_;
        const qreal byHeight = tableRoom / kRows / (lineRatio * kMinRowLines);
        qreal pixels = std::min({referencePixels, byWidth, byHeight});
        if (pixels < points(kMinCellPoints))
            pixels = std::min(points(kMinCellPoints), byWidth);
        QFont bold = reference;
        bold.setPixelSize(std::max(1, int(pixels)));
        heading_ = bold;
        cell_ = bold;
        cell_.setBold(false);
        const qreal cellLine = lineHeight(heading_);
        // Whole device pixels, so that the last row ends within the page, not a rounding past it.
        rowHeight_ = std::clamp(std::floor(tableRoom / kRows), std::ceil(cellLine * kMinRowLines),
                                cellLine * kMaxRowLines);
    }

    void startPage()
    {
        if (page_ > 0 && drawing_)
            pagesStarted_ = device_.newPage() && pagesStarted_;
        ++page_;
        y_ = 0;
        if (drawing_) {
            painter_.setFont(input_);
            painter_.setPen(kInk);
            painter_.drawText(QRectF(0, y_, width_, titleHeight_),
                              Qt::AlignRight | Qt::AlignVCenter,
                              QStringLiteral("page %1 of %2").arg(page_).arg(pageCount_));
        }
        line(title_, report_.title, titleHeight_);
        for (const report::TitleLine& input : report_.inputs)
            line(input_, input.label + ": " + input.text, inputHeight_);
        y_ += gap_;
    }

    bool pageIsEmpty() const { return y_ <= headHeight_ + 0.5; }

    void line(const QFont& font, const std::string& text, qreal height)
    {
        if (drawing_) {
            painter_.setFont(font);
            painter_.setPen(kInk);
            painter_.drawText(QRectF(0, y_, width_, height), Qt::AlignLeft | Qt::AlignVCenter,
                              QString::fromStdString(text));
        }
        y_ += height;
    }

    void paintTable(const report::ChartTable& table)
    {
        // Each table begins a page of its own, the first on the first page.
        if (!pageIsEmpty())
            startPage();
        // The headings' meaning beside the name, for a sheet read away from the program, where
        // the page is wide enough for both.
        const QString axes =
            QStringLiteral("engine sprocket teeth across, axle sprocket teeth down");
        const QString name = QString::fromStdString(table.name);
        if (drawing_
            && QFontMetricsF(tableName_, &device_).horizontalAdvance(name) + 2 * columnWidth_
                       + QFontMetricsF(input_, &device_).horizontalAdvance(axes)
                   <= width_) {
            painter_.setFont(input_);
            painter_.drawText(QRectF(0, y_, width_, tableNameHeight_),
                              Qt::AlignRight | Qt::AlignVCenter, axes);
        }
        line(tableName_, table.name, tableNameHeight_);
        paintRow(table, 0);
        for (int row = 1; row < kRows; ++row) {
            if (y_ + rowHeight_ > bodyBottom_) {
                startPage();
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
        if (drawing_)
            drawRow(table, row);
        y_ += rowHeight_;
    }

    void drawRow(const report::ChartTable& table, int row)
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
    }

    QPagedPaintDevice& device_;
    QPainter& painter_;
    const report::ChartReport& report_;
    const bool drawing_;
    const int pageCount_;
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
    qreal headHeight_ = 0;
    qreal bodyBottom_ = 0;
    qreal rowHeight_ = 0;

    qreal y_ = 0;
    int page_ = 0;
    bool pagesStarted_ = true;
};

}  // namespace

bool PaintChart(QPagedPaintDevice& device, const report::ChartReport& report)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // First counted, so that every page can say "page N of M".
    const int pages = Sheet(device, painter, report, false, 0).paint();
    const bool paged = Sheet(device, painter, report, true, pages).paint() > 0;
    return painter.end() && paged;
}

}  // namespace ui
