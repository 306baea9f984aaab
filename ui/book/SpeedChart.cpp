/*
 * Keeps the last chart it was given and redraws it from those values. setChart() stores the range,
 * series and cap, derives topSpeed_ and asks for a repaint; paintEvent() then places everything
 * through pointAt(), which reads the same stored range. Painting runs from back to front: grid and
 * labels, frame, cap, series with their dots, legend. A series and its legend entry match because
 * both take their colour from the same index.
 */
#include "ui/book/SpeedChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "ui/book/QuantityText.h"

namespace ui {
namespace {

constexpr int kRpmTickStep = 1000;
constexpr int kSpeedDecimals = 2;

const QColor kSeriesColours[] = {
    QColor(0, 0, 0),     QColor(31, 95, 191),  QColor(208, 112, 26),
    QColor(42, 157, 58), QColor(142, 63, 191), QColor(140, 86, 40),
};

}  // namespace

const QColor SpeedChart::kCapColour = QColor(208, 16, 16);

QColor SpeedChart::seriesColour(int index)
{
    constexpr int count = int(std::size(kSeriesColours));
    if (index == 0)
        return kSeriesColours[0];
    // Cycles through the entries after black. With six colours, index 5 gives 1 + 4 % 5 = 5 and
    // index 6 gives 1 + 5 % 5 = 1, so black stays with the first series.
    return kSeriesColours[1 + (index - 1) % (count - 1)];
}

SpeedChart::SpeedChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("speedChart"));
    setAccessibleName(QStringLiteral("Road speed against RPM"));
    setFocusPolicy(Qt::TabFocus);
    // Qt fills the widget with the palette's Window colour before paintEvent() runs, so the white
    // set below becomes the chart's background.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void SpeedChart::setChart(long double firstRpm, long double lastRpm, const QString& speedUnit,
                          const QList<Series>& series, std::optional<long double> cap)
{
    firstRpm_ = firstRpm;
    lastRpm_ = lastRpm;
    speedUnit_ = speedUnit;
    series_ = series;
    cap_ = cap;
    // A missing cap counts as 0, so it does not raise the maximum.
    long double highest = cap.value_or(0.0L);
    for (const Series& one : series)
        highest = std::max({highest, one.firstSpeed, one.lastSpeed});
    // A highest speed of 73.76 gives ceil(7.376) * 10 = 80, and exactly 80 stays 80. The minimum
    // of one step keeps topSpeed_ above zero for an empty chart, since pointAt() divides by it.
    topSpeed_ =
        std::max<long double>(kTopSpeedStep, std::ceil(highest / kTopSpeedStep) * kTopSpeedStep);
    // The text is built from the members, so this has to follow their assignment.
    setAccessibleDescription(description());
    update();
}

QString SpeedChart::description() const
{
    const QString rpmRange = NumberText(firstRpm_, 0) + QStringLiteral(" to ")
                             + NumberText(lastRpm_, 0) + QStringLiteral(" RPM");
    QStringList parts{QStringLiteral("Road speed in ") + speedUnit_ + QStringLiteral(" from ")
                      + rpmRange};
    for (const Series& one : series_) {
        parts << one.label + QStringLiteral(": ") + NumberText(one.firstSpeed, kSpeedDecimals)
                     + QLatin1Char(' ') + speedUnit_ + QStringLiteral(" at ")
                     + NumberText(firstRpm_, 0) + QStringLiteral(" RPM to ")
                     + NumberText(one.lastSpeed, kSpeedDecimals) + QLatin1Char(' ') + speedUnit_
                     + QStringLiteral(" at ") + NumberText(lastRpm_, 0) + QStringLiteral(" RPM");
    }
    if (cap_)
        parts << QStringLiteral("Speed cap: ") + NumberText(*cap_, kSpeedDecimals)
                     + QLatin1Char(' ') + speedUnit_;
    return parts.join(QStringLiteral(". ")) + QLatin1Char('.');
}

QSize SpeedChart::sizeHint() const { return {420, 300}; }
QSize SpeedChart::minimumSizeHint() const { return {240, 180}; }

QPointF SpeedChart::pointAt(long double rpm, long double speed) const
{
    const long double left = kLeftMargin;
    const long double right = width() - kRightMargin;
    const long double top = kTopMargin;
    const long double bottom = height() - kBottomMargin;
    // The two ends of the range must differ, as their difference is the divisor.
    const long double x = left + (rpm - firstRpm_) / (lastRpm_ - firstRpm_) * (right - left);
    // Widget y grows downwards, so the speed is taken off the bottom edge: in a chart 300 high
    // with a top of 80, a speed of 40 lands at 260 - 0.5 * 244 = 138.
    const long double y = bottom - speed / topSpeed_ * (bottom - top);
    return {double(x), double(y)};
}

void SpeedChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF plot(QPointF(kLeftMargin, kTopMargin),
                      QPointF(width() - kRightMargin, height() - kBottomMargin));
    const QColor grid(220, 220, 220);
    painter.setPen(grid);
    const QFontMetrics metrics = painter.fontMetrics();
    // topSpeed_ is a whole multiple of the step, so the last grid line falls on the plot's upper
    // edge.
    for (long double speed = 0; speed <= topSpeed_; speed += kTopSpeedStep) {
        const QPointF at = pointAt(firstRpm_, speed);
        painter.setPen(grid);
        painter.drawLine(QPointF(plot.left(), at.y()), QPointF(plot.right(), at.y()));
        painter.setPen(palette().color(QPalette::WindowText));
        const QString label = NumberText(speed, 0);
        // Labels end 6 pixels left of the plot; half the ascent below the grid line roughly
        // centres the digits on it.
        painter.drawText(QPointF(plot.left() - 6 - metrics.horizontalAdvance(label),
                                 at.y() + metrics.ascent() / 2.0),
                         label);
    }
    // Starts at the first whole thousand in the range: 1500 gives ceil(1.5) * 1000 = 2000, while
    // 1000 stays 1000.
    const long double firstTick = std::ceil(firstRpm_ / kRpmTickStep) * kRpmTickStep;
    for (long double rpm = firstTick; rpm <= lastRpm_; rpm += kRpmTickStep) {
        const QPointF at = pointAt(rpm, 0);
        painter.setPen(grid);
        painter.drawLine(QPointF(at.x(), plot.top()), QPointF(at.x(), plot.bottom()));
        painter.setPen(palette().color(QPalette::WindowText));
        const QString label = NumberText(rpm, 0);
        painter.drawText(QPointF(at.x() - metrics.horizontalAdvance(label) / 2.0,
                                 plot.bottom() + 4 + metrics.ascent()),
                         label);
    }
    painter.setPen(palette().color(QPalette::WindowText));
    // Drawn after the grid, so the frame covers the grid lines that run along its edges.
    painter.drawRect(plot);
    const QString axis = QStringLiteral("RPM; speed in ") + speedUnit_;
    painter.drawText(QPointF(plot.left(), height() - 4), axis);

    // The cap took part in topSpeed_, so its line stays within the plot. It comes before the
    // series, which are painted over it.
    if (cap_) {
        painter.setPen(QPen(kCapColour, 2));
        const QPointF at = pointAt(firstRpm_, *cap_);
        painter.drawLine(QPointF(plot.left(), at.y()), QPointF(plot.right(), at.y()));
    }

    painter.setRenderHint(QPainter::Antialiasing);
    for (int index = 0; index < series_.size(); ++index) {
        const Series& one = series_.at(index);
        const QColor colour = seriesColour(index);
        const QPointF first = pointAt(firstRpm_, one.firstSpeed);
        const QPointF last = pointAt(lastRpm_, one.lastSpeed);
        painter.setPen(QPen(colour, 2));
        painter.drawLine(first, last);
        // With no outline a dot keeps its radius of 4; the 2-pixel pen would add 1 to it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(first, kEndDotRadius, kEndDotRadius);
        painter.drawEllipse(last, kEndDotRadius, kEndDotRadius);
        painter.setBrush(Qt::NoBrush);
    }

    // The legend, in the upper left corner, which the rising lines leave free.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int lineHeight = metrics.height();
    for (int index = 0; index < series_.size(); ++index) {
        const QColor colour = seriesColour(index);
        // index + 0.5 is the middle of an entry's row: with a line height of 16 the first entry
        // sits at 16 + 6 + 8 = 30 and the second at 46.
        const qreal y = plot.top() + 6 + lineHeight * (index + 0.5);
        painter.setPen(QPen(colour, 2));
        painter.drawLine(QPointF(plot.left() + 8, y), QPointF(plot.left() + 24, y));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QPointF(plot.left() + 30, y + metrics.ascent() / 2.0 - 1),
                         series_.at(index).label);
    }
}

}  // namespace ui
