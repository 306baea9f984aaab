// The design scale: the 120-pixels-per-inch design on a screen of another resolution, every length
// multiplied by resolution / 120 and rounded on its own, and point sizes turned into pixels at the
// screen's resolution. Expected values by hand, for example at 96 ppi 462 * 0.8 = 369.6 -> 370 and
// 10 points 10 * 96 / 72 = 13.33 -> 13.
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "ui/design/DesignScale.h"

using ui::DesignScale;

// Runs DesignScale's conversions against values worked out by hand. Qt Test calls each private
// slot in turn, and a slot with a partner ending in _data runs once for each row that partner
// adds, so the two names must change together. Each check builds its own scale, from a resolution,
// by default or from the program's screen, so no state passes between tests and their order
// doesn't matter. Only programScreen() depends on the platform the test runs on.
class DesignScaleTest : public QObject {
    Q_OBJECT

private slots:
    void factor_data();
    void factor();
    void defaultIsTheDesignsOwn();
    void lengths_data();
    void lengths();
    void pointsAndRects();
    void pointsToPixels_data();
    void pointsToPixels();
    void programScreen();
};

void DesignScaleTest::factor_data()
{
    QTest::addColumn<double>("pixelsPerInch");
    QTest::addColumn<double>("factor");
    QTest::newRow("96 ppi") << 96.0 << 0.8;
    QTest::newRow("120 ppi, the design's") << 120.0 << 1.0;
    QTest::newRow("144 ppi") << 144.0 << 1.2;
    QTest::newRow("192 ppi") << 192.0 << 1.6;
}

void DesignScaleTest::factor()
{
    // QFETCH finds the column by the variable's name and checks its type, so both must match the
    // addColumn() calls in factor_data().
    QFETCH(double, pixelsPerInch);
    QFETCH(double, factor);
    const DesignScale scale = DesignScale::forResolution(pixelsPerInch);
    // QCOMPARE allows doubles a tiny relative difference, so 144 / 120 need not equal the literal
    // 1.2 bit for bit.
    QCOMPARE(scale.factor(), factor);
    QCOMPARE(scale.pixelsPerInch(), pixelsPerInch);
}

void DesignScaleTest::defaultIsTheDesignsOwn()
{
    // The factors and lengths expected in this class are worked out from 120; another design
    // resolution would change nearly all of them.
    QCOMPARE(DesignScale::kDesignPixelsPerInch, 120);
    const DesignScale scale;
    QCOMPARE(scale.factor(), 1.0);
    QCOMPARE(scale.pixelsPerInch(), 120.0);
    QCOMPARE(scale(462), 462);
    QCOMPARE(scale.rect(152, 40, 57, 29), QRect(152, 40, 57, 29));
}

void DesignScaleTest::lengths_data()
{
    QTest::addColumn<double>("pixelsPerInch");
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("pixels");
    // Rows that round up, like this one, rule out truncation; rows that round down, like 23.2 ->
    // 23, rule out always rounding up.
    QTest::newRow("462 at 96 ppi, 369.6") << 96.0 << 462 << 370;
    QTest::newRow("341 at 96 ppi, 272.8") << 96.0 << 341 << 273;
    QTest::newRow("27 at 96 ppi, 21.6") << 96.0 << 27 << 22;
    QTest::newRow("77 at 96 ppi, 61.6") << 96.0 << 77 << 62;
    QTest::newRow("385 at 96 ppi, 308") << 96.0 << 385 << 308;
    QTest::newRow("57 at 96 ppi, 45.6") << 96.0 << 57 << 46;
    QTest::newRow("29 at 96 ppi, 23.2") << 96.0 << 29 << 23;
    // A one-pixel length must not vanish: truncating 0.8 would give 0.
    QTest::newRow("1 at 96 ppi, 0.8") << 96.0 << 1 << 1;
    QTest::newRow("0 at 96 ppi") << 96.0 << 0 << 0;
    QTest::newRow("462 at 120 ppi") << 120.0 << 462 << 462;
    QTest::newRow("57 at 120 ppi") << 120.0 << 57 << 57;
    QTest::newRow("462 at 144 ppi, 554.4") << 144.0 << 462 << 554;
    QTest::newRow("29 at 144 ppi, 34.8") << 144.0 << 29 << 35;
    // 1.5 exactly: halves round up.
    QTest::newRow("57 at 180 ppi, 85.5") << 180.0 << 57 << 86;
    // 43.5, 85.5 and 1.5 would come out the same if halves went to the even neighbour; 4.5 -> 5 in
    // pointsAndRects() tells the two rules apart.
    QTest::newRow("29 at 180 ppi, 43.5") << 180.0 << 29 << 44;
    QTest::newRow("1 at 180 ppi, 1.5") << 180.0 << 1 << 2;
    QTest::newRow("462 at 72 ppi, 277.2") << 72.0 << 462 << 277;
}

void DesignScaleTest::lengths()
{
    QFETCH(double, pixelsPerInch);
    QFETCH(int, design);
    QFETCH(int, pixels);
    QCOMPARE(DesignScale::forResolution(pixelsPerInch)(design), pixels);
}

void DesignScaleTest::pointsAndRects()
{
    // Rounding each value on its own can move a right edge by a pixel: x 152 and width 57 give 122
    // + 46 = 168, while the design's edge 209 * 0.8 = 167.2 would round to 167.
    const DesignScale at96 = DesignScale::forResolution(96);
    // 152 * 0.8 = 121.6, 40 * 0.8 = 32, 57 * 0.8 = 45.6, 29 * 0.8 = 23.2.
    QCOMPARE(at96.rect(152, 40, 57, 29), QRect(122, 32, 46, 23));
    // 190 -> 152, 152 -> 121.6, 15 -> 12, 28 -> 22.4.
    QCOMPARE(at96.rect(190, 152, 15, 28), QRect(152, 122, 12, 22));
    // Each value is rounded on its own: a 2-pixel control stays 1.6 -> 2 wide wherever it sits,
    // where rounding its edges (1.6 -> 2 and 3.2 -> 3) would make it 1 wide.
    QCOMPARE(at96.rect(2, 2, 2, 2), QRect(2, 2, 2, 2));
    // 401 * 0.8 = 320.8, 187 * 0.8 = 149.6.
    QCOMPARE(at96.point(401, 187), QPoint(321, 150));
    // 1 * 1.5 = 1.5, 3 * 1.5 = 4.5, 57 * 1.5 = 85.5, 29 * 1.5 = 43.5: every half up.
    QCOMPARE(DesignScale::forResolution(180).rect(1, 3, 57, 29), QRect(2, 5, 86, 44));
    QCOMPARE(DesignScale::forResolution(120).rect(152, 40, 57, 29), QRect(152, 40, 57, 29));
}

void DesignScaleTest::pointsToPixels_data()
{
    QTest::addColumn<double>("pixelsPerInch");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("10 points at 96 ppi, 13.33") << 96.0 << 10 << 13;
    // The factor is 1 here, yet points still convert, because they go by 72 to the inch: 10 * 120
    // / 72 = 16.67.
    QTest::newRow("10 points at 120 ppi, 16.67") << 120.0 << 10 << 17;
    QTest::newRow("10 points at 144 ppi, 20") << 144.0 << 10 << 20;
    QTest::newRow("10 points at 72 ppi, 10") << 72.0 << 10 << 10;
    QTest::newRow("8 points at 96 ppi, 10.67") << 96.0 << 8 << 11;
    QTest::newRow("9 points at 96 ppi, 12") << 96.0 << 9 << 12;
    QTest::newRow("12 points at 96 ppi, 16") << 96.0 << 12 << 16;
    // Dividing 108 by 72 in whole numbers first would lose the half and give 10.
    QTest::newRow("10 points at 108 ppi, 15") << 108.0 << 10 << 15;
}

void DesignScaleTest::pointsToPixels()
{
    QFETCH(double, pixelsPerInch);
    QFETCH(int, points);
    QFETCH(int, pixels);
    QCOMPARE(DesignScale::forResolution(pixelsPerInch).pointsToPixels(points), pixels);
}

void DesignScaleTest::programScreen()
{
    // The offscreen platform's screen has 96 logical dots per inch and no device pixel ratio.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A failed QVERIFY leaves the test, so the null pointer is never dereferenced below.
    QVERIFY(screen != nullptr);
    // The values below hold only at 96 dots per inch (96 / 120 = 0.8), so a platform with another
    // resolution stops here first.
    QCOMPARE(screen->logicalDotsPerInchY(), 96.0);
    QCOMPARE(ui::ProgramScreen(), screen);
    const DesignScale scale = DesignScale::ofProgramScreen();
    QCOMPARE(scale.factor(), 0.8);
    QCOMPARE(scale(462), 370);
    QCOMPARE(scale.pointsToPixels(10), 13);
}

// QTEST_MAIN creates the application object before the tests run; without one there is no primary
// screen for programScreen().
QTEST_MAIN(DesignScaleTest)
#include "DesignScaleTest.moc"
