#pragma once
// A chart of road speed against engine speed for a few sprocket pairs, drawn with QPainter: one
// straight line a pair (speed grows in proportion to RPM) from the first RPM to the last, a filled
// dot on each end, and the speed cap as a red line across the chart where there is one.
//
// Geometry, so that a point's pixel follows from its numbers: the plot runs from x = 56 to
// x = width - 16 (first to last RPM) and from y = height - 40 (0) up to y = 16 (the top speed); the
// top speed is the highest speed or cap shown, rounded up to a whole multiple of 10 of its unit.
//   400 x 300, RPM 1000 to 6930, top 80: a pair at 73.76 mph at 6930 RPM ends at
//   x = 56 + 328 = 384, y = 260 - 73.76 / 80 x 244 = 35.0
// The first series is drawn in black; the others in blue, orange, green, purple and brown, then
// again. The chart's accessible description reads every series, its ends and the cap as text.
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

namespace ui {

class SpeedChart : public QWidget {
    Q_OBJECT

public:
    struct Series {
        QString label;                  // "15 x 60 (current)"
        long double firstSpeed = 0.0L;  // at the first RPM, in the chart's unit
        long double lastSpeed = 0.0L;   // at the last RPM
    };

    static constexpr int kLeftMargin = 56;
    static constexpr int kRightMargin = 16;
    static constexpr int kTopMargin = 16;
    static constexpr int kBottomMargin = 40;
    static constexpr int kTopSpeedStep = 10;
    static constexpr int kEndDotRadius = 4;
    static const QColor kCapColour;
    static QColor seriesColour(int index);

    explicit SpeedChart(QWidget* parent = nullptr);

    void setChart(long double firstRpm, long double lastRpm, const QString& speedUnit,
                  const QList<Series>& series, std::optional<long double> cap);

    long double topSpeed() const { return topSpeed_; }
    // What the chart shows, as a screen reader reads it.
    QString description() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF pointAt(long double rpm, long double speed) const;

    long double firstRpm_ = 1000.0L;
    long double lastRpm_ = 7000.0L;
    QString speedUnit_;
    QList<Series> series_;
    std::optional<long double> cap_;
    long double topSpeed_ = kTopSpeedStep;
};

}  // namespace ui
