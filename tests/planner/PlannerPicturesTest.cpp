// The planner's pictures drawn where their numbers say: the speed chart's lines end at the speeds
// of their pairs at 1000 RPM and at the target RPM plus a tenth, the speed cap is a line at its
// speed, and the kart's top view has the ballast at its fractions of the wheelbase and the track,
// or the reachable range when the target is out of reach. Each expected pixel is worked out here
// from the pictures' stated geometry and hand-worked numbers.
#include <QTableWidget>
#include <QtTest>

#include "FakeMainWindow.h"
#include "PlannerInput.h"
#include "ui/book/BalanceTab.h"
#include "ui/book/GearSolverTab.h"
#include "ui/book/KartTopView.h"
#include "ui/book/SpeedChart.h"

using plannertest::child;
using plannertest::typeInto;

namespace {

QImage Drawn(QWidget* picture)
{
    QImage image(picture->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    picture->render(&image);
    return image;
}

// The chart's pixel for an RPM and a speed, from its geometry: the plot from x = 56 to
// width - 16 and from y = height - 40 (speed 0) up to 16 (the top speed).
QPoint ChartPixel(QSize size, double firstRpm, double lastRpm, double top, double rpm, double speed)
{
    const double x = 56 + (rpm - firstRpm) / (lastRpm - firstRpm) * (size.width() - 16 - 56);
    const double y = (size.height() - 40) - speed / top * (size.height() - 40 - 16);
    return {int(std::lround(x)), int(std::lround(y))};
}

// The top view's pixel for fractions of the wheelbase forward and of the track from the right.
QPoint KartPixel(QSize size, double forward, double fromRight)
{
    const double x = 0.75 * size.width() - fromRight * 0.5 * size.width();
    const double y = 0.8 * size.height() - forward * 0.6 * size.height();
    return {int(std::lround(x)), int(std::lround(y))};
}

QString Where(const QImage& image, QPoint at)
{
    return QStringLiteral("at %1,%2: %3").arg(at.x()).arg(at.y()).arg(image.pixelColor(at).name());
}

}  // namespace

class PlannerPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { plannertest::startWithImperialUnits(); }

    void chartLinesEndAtTheirPairsSpeeds();
    void chartDrawsTheSpeedCapAtItsSpeed();
    void kartShowsTheBallastAtItsPlace();
    void kartShowsTheReachableRangeForATargetOutOfReach();
};

void PlannerPicturesTest::chartLinesEndAtTheirPairsSpeeds()
{
    FakeMainWindow window(TypicalInputs());
    ui::GearSolverTab tab(window);
    tab.resize(1000, 800);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    typeInto(&tab, "loggedRpm", "6000");
    // The first row, 15 x 63, drawn beside the current 15 x 60.
    auto* table = child<QTableWidget>(&tab, "rankedPairs");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(0, 2)).center());
    auto* chart = child<ui::SpeedChart>(&tab, "speedChart");
    const QImage image = Drawn(chart);

    // 1000 to 6300 x 1.1 = 6930 RPM on 33 in. Speed = RPM x 33 / (ratio x 1056):
    //   15 x 60 (ratio 4):   7.8125 mph at 1000, 54.140625 mph at 6930
    //   15 x 63 (ratio 4.2): 7.44047... mph at 1000, 51.5625 mph at 6930; the top is 60 mph.
    const QSize size = chart->size();
    const struct {
        QColor colour;
        double first, last;
    } lines[] = {{ui::SpeedChart::seriesColour(0), 7.8125, 54.140625},
                 {ui::SpeedChart::seriesColour(1), 1000 * 33 / (4.2 * 1056), 51.5625}};
    for (const auto& line : lines) {
        const QPoint last = ChartPixel(size, 1000, 6930, 60, 6930, line.last);
        QVERIFY2(image.pixelColor(last) == line.colour, qPrintable(Where(image, last)));
        // Nothing of that colour well above its end.
        const QPoint above = last - QPoint(2, 12);
        QVERIFY2(image.pixelColor(above) != line.colour, qPrintable(Where(image, above)));
    }
    // The second line is drawn over the first where they meet at 1000 RPM, half a pixel apart.
    const QPoint first = ChartPixel(size, 1000, 6930, 60, 1000, lines[1].first);
    QVERIFY2(image.pixelColor(first) == lines[1].colour, qPrintable(Where(image, first)));
    QVERIFY(chart->accessibleDescription().contains(
        "15 x 60 (current): 7.81 mph at 1000 RPM to 54.14 mph at 6930 RPM"));
    QVERIFY(chart->accessibleDescription().contains("15 x 63: 7.44 mph at 1000 RPM to 51.56 mph"));
}

void PlannerPicturesTest::chartDrawsTheSpeedCapAtItsSpeed()
{
    ui::SpeedChart chart;
    chart.resize(400, 300);
    // One pair from 20 to 60 km/h, a cap at 50: the top is 60.
    chart.setChart(1000, 5000, "km/h", {{"10 x 80", 20, 60}}, 50.0L);
    QCOMPARE(chart.topSpeed(), 60.0L);
    const QImage image = Drawn(&chart);
    // The cap is 260 - 50 / 60 x 244 = 56.67 from the top: its 2-pixel line covers rows 56 and 57.
    for (int x : {70, 200, 370}) {
        const QPoint at(x, 56);
        QVERIFY2(image.pixelColor(at) == ui::SpeedChart::kCapColour, qPrintable(Where(image, at)));
    }
    // The ends: (56, 260 - 20 / 60 x 244 = 178.67) and (384, 16).
    QVERIFY2(image.pixelColor(56, 179) == Qt::black, qPrintable(Where(image, {56, 179})));
    QVERIFY2(image.pixelColor(384, 16) == Qt::black, qPrintable(Where(image, {384, 16})));
    QVERIFY(chart.accessibleDescription().contains("Speed cap: 50.00 km/h"));
}

void PlannerPicturesTest::kartShowsTheBallastAtItsPlace()
{
    // LF 55, RF 65, LR 85, RR 95 lb (300), minimum 320: 20 lb of ballast. Front 42 %, left 49 %:
    //   f = (0.42 x 320 - 120) / 20 = 0.72, l = (0.49 x 320 - 140) / 20 = 0.84.
    FakeMainWindow window(TypicalInputs());
    ui::BalanceTab tab(window);
    tab.resize(1200, 700);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    typeInto(&tab, "classMinimum", "320");
    typeInto(&tab, "targetFront", "42");
    typeInto(&tab, "targetLeft", "49");
    auto* kart = child<ui::KartTopView>(&tab, "kartTopView");
    const QImage image = Drawn(kart);
    const QPoint ballast = KartPixel(kart->size(), 0.72, 0.84);
    QVERIFY2(image.pixelColor(ballast) == ui::KartTopView::kBallastColour,
             qPrintable(Where(image, ballast)));
    // Not where the kart's own centre of mass is (front 40 %, left 46.7 %): there the dot.
    const QPoint centre = KartPixel(kart->size(), 0.40, 140.0 / 300);
    QVERIFY2(image.pixelColor(centre) == ui::KartTopView::kCentreColour,
             qPrintable(Where(image, centre)));
    const QString description = kart->accessibleDescription();
    QVERIFY2(description.contains("Left front 55.0 lb, 18.3 %"), qPrintable(description));
    QVERIFY2(description.contains("Ballast 20.0 lb at 72.0 % of the wheelbase forward of the rear "
                                  "axle, 84.0 % of the track from the right-side wheels"),
             qPrintable(description));
}

void PlannerPicturesTest::kartShowsTheReachableRangeForATargetOutOfReach()
{
    // Front 45 % needs f = (0.45 x 320 - 120) / 20 = 1.2: out of reach. With 20 lb the front can
    // be 120 / 320 = 37.5 % to 140 / 320 = 43.75 %, the left 140 / 320 = 43.75 % to 50 %.
    FakeMainWindow window(TypicalInputs());
    ui::BalanceTab tab(window);
    tab.resize(1200, 700);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    typeInto(&tab, "classMinimum", "320");
    typeInto(&tab, "targetFront", "45");
    auto* kart = child<ui::KartTopView>(&tab, "kartTopView");
    const QImage image = Drawn(kart);
    // Inside the range, away from the centre dot (front 40, left 46.7): front 43, left 44.5.
    const QPoint inside = KartPixel(kart->size(), 0.43, 0.445);
    const QColor shaded = image.pixelColor(inside);
    QVERIFY2(shaded.green() > shaded.red() && shaded.green() > shaded.blue(),
             qPrintable(Where(image, inside)));
    // Outside it, front 36 %: white.
    const QPoint outside = KartPixel(kart->size(), 0.36, 0.445);
    QVERIFY2(image.pixelColor(outside) == Qt::white, qPrintable(Where(image, outside)));
    // No ballast square where f 1.2 would put it, nor anywhere: no orange at all.
    bool orange = false;
    for (int y = 0; y < image.height() && !orange; ++y) {
        for (int x = 0; x < image.width() && !orange; ++x)
            orange = image.pixelColor(x, y) == ui::KartTopView::kBallastColour;
    }
    QVERIFY(!orange);
    QVERIFY(kart->accessibleDescription().contains("cannot be reached"));
}

QTEST_MAIN(PlannerPicturesTest)
#include "PlannerPicturesTest.moc"
