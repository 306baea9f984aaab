// The program's pictures, as the program loads them from its resources: each one a valid SVG of
// its design size, and the properties the windows rely on when drawing them.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtTest>

#include "ui/Startup.h"

namespace {

QString resource(const QString& name) { return QStringLiteral(":/pitwise/") + name; }

QImage render(const QString& name, const QSize& size, const QColor& background)
{
    QSvgRenderer renderer(resource(name));
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QString source(const QString& name)
{
    QFile file(resource(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::LoadPictures(); }
    void loadsAtDesignSize_data();
    void loadsAtDesignSize();
    void glyphsHaveTransparentBackground_data();
    void glyphsHaveTransparentBackground();
    void arrowsPointTheirWay_data();
    void arrowsPointTheirWay();
    void kartBackgroundIsBlackAndWhite();
    void kartBackgroundLeavesResultsColumnWhite();
    void kartBackgroundWheelsStandAboveCornerFields();
    void sprocketBackgroundIsPale();
};

void PicturesTest::loadsAtDesignSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("sprocket-icon.svg") << "sprocket-icon.svg" << QSize(32, 32);
    QTest::newRow("kart-icon.svg") << "kart-icon.svg" << QSize(32, 32);
    QTest::newRow("logo-discs.svg") << "logo-discs.svg" << QSize(32, 32);
    for (const char* glyph : {"glyph-exit.svg", "glyph-gear.svg", "glyph-chart.svg", "glyph-weight.svg",
                              "glyph-help.svg", "glyph-about.svg", "glyph-ok.svg"})
        QTest::newRow(glyph) << QString::fromLatin1(glyph) << QSize(16, 16);
    QTest::newRow("arrow-up.svg") << "arrow-up.svg" << QSize(9, 6);
    QTest::newRow("arrow-down.svg") << "arrow-down.svg" << QSize(9, 6);
    QTest::newRow("background-sprocket.svg") << "background-sprocket.svg" << QSize(293, 295);
    QTest::newRow("background-kart.svg") << "background-kart.svg" << QSize(640, 495);
}

void PicturesTest::loadsAtDesignSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QSvgRenderer renderer(resource(name));
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), size));
    QCOMPARE(renderer.defaultSize(), size);
}

void PicturesTest::glyphsHaveTransparentBackground_data()
{
    QTest::addColumn<QString>("name");
    for (const char* glyph : {"glyph-exit.svg", "glyph-gear.svg", "glyph-chart.svg", "glyph-weight.svg",
                              "glyph-help.svg", "glyph-about.svg", "glyph-ok.svg", "sprocket-icon.svg",
                              "kart-icon.svg", "logo-discs.svg"})
        QTest::newRow(glyph) << QString::fromLatin1(glyph);
}

void PicturesTest::glyphsHaveTransparentBackground()
{
    QFETCH(QString, name);
    const QImage image = render(name, QSize(64, 64), Qt::transparent);
    // The corners show what lies behind, and something is drawn.
    for (const QPoint corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) == 255;
    QVERIFY(opaque > 64 * 64 / 8);
}

void PicturesTest::arrowsPointTheirWay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("up");
    QTest::newRow("arrow-up.svg") << "arrow-up.svg" << true;
    QTest::newRow("arrow-down.svg") << "arrow-down.svg" << false;
}

void PicturesTest::arrowsPointTheirWay()
{
    QFETCH(QString, name);
    QFETCH(bool, up);
    const QImage image = render(name, QSize(90, 60), Qt::white);
    const auto blackIn = [&](int y) {
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 64;
        return count;
    };
    const int top = blackIn(10);
    const int bottom = blackIn(49);
    QVERIFY(top > 0 && bottom > 0);
    if (up)
        QVERIFY(top < bottom / 2);
    else
        QVERIFY(bottom < top / 2);
}

void PicturesTest::kartBackgroundIsBlackAndWhite()
{
    const QString svg = source(QStringLiteral("background-kart.svg"));
    QVERIFY(!svg.isEmpty());
    const QRegularExpression colour(QStringLiteral("(?:fill|stroke|color)=\"([^\"]*)\""));
    int colours = 0;
    for (const QRegularExpressionMatch& match : colour.globalMatch(svg)) {
        const QString value = match.captured(1).toLower();
        ++colours;
        QVERIFY2(value == QLatin1String("none") || value == QLatin1String("#000000")
                     || value == QLatin1String("#ffffff"),
                 qPrintable(value));
    }
    QVERIFY(colours > 0);
    QVERIFY(!svg.contains(QStringLiteral("opacity")));
    QVERIFY(!svg.contains(QStringLiteral("Gradient")));
}

// The weight page is 462 x 314 at design; its results stand right of x 320.
void PicturesTest::kartBackgroundLeavesResultsColumnWhite()
{
    const QImage page = render(QStringLiteral("background-kart.svg"), QSize(462, 314), Qt::red);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 321; x < page.width(); ++x)
            QVERIFY2(page.pixel(x, y) == qRgb(255, 255, 255), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void PicturesTest::kartBackgroundWheelsStandAboveCornerFields()
{
    const QImage page = render(QStringLiteral("background-kart.svg"), QSize(462, 314), Qt::white);
    const auto darkShare = [&](const QRect& area) {
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                dark += qGray(page.pixel(x, y)) < 128;
        return double(dark) / (area.width() * area.height());
    };
    // Just above each corner field (seLFL, seRF, seLR, seRR, 70 x 29) stands a black tyre.
    struct Corner {
        const char* name;
        QRect field;
    };
    for (const Corner& corner : {Corner{"seLFL", {16, 106, 70, 29}}, Corner{"seRF", {225, 108, 70, 29}},
                                 Corner{"seLR", {8, 264, 70, 29}}, Corner{"seRR", {240, 264, 70, 29}}}) {
        const QRect above(corner.field.left(), corner.field.top() - 50, corner.field.width(), 40);
        QVERIFY2(darkShare(above) > 0.2, corner.name);
    }
}

// Black labels stand over the gear page's background; every pixel stays light.
void PicturesTest::sprocketBackgroundIsPale()
{
    const QImage page = render(QStringLiteral("background-sprocket.svg"), QSize(462, 314), Qt::white);
    int drawn = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const int gray = qGray(page.pixel(x, y));
            QVERIFY2(gray >= 200, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            drawn += gray < 250;
        }
    QVERIFY(drawn > 462 * 314 / 4);
}

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
