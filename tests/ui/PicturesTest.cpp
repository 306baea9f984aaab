// The program's pictures: each source a valid SVG of its design size with the properties the
// windows rely on, and the drawings the build made of them, which the program shows: each one the
// SVG drawn at that size, pixel for pixel.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtTest>

#include "ui/design/PictureStore.h"

namespace {

// PITWISE_PICTURE_SOURCES has to expand to a plain string literal, because it is joined to "/"
// inside QStringLiteral. The name carries its ".svg" here, unlike the names given to the ui::
// functions.
QString resource(const QString& name) { return QStringLiteral(PITWISE_PICTURE_SOURCES "/") + name; }

// Draws the SVG source itself with Qt SVG, so what it shows does not depend on the build's
// drawings. The background stays visible wherever the SVG paints nothing, and each caller picks
// the colour that would give such places away. A file that does not load leaves the plain
// background.
QImage render(const QString& name, const QSize& size, const QColor& background)
{
    QSvgRenderer renderer(resource(name));
    // The picture fills the whole size even where its shape differs: the 293 x 295 sprocket is
    // stretched to 462 x 314.
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// The SVG's text, for checks on how it is written rather than how it draws. It is empty when the
// file cannot be opened, so a caller must check for that before concluding that something is
// absent.
QString source(const QString& name)
{
    QFile file(resource(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

// Qt Test calls each _data slot first, then runs the slot of the same name once per row; the two
// must agree on column names and types, or QFETCH fails at run time.
class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void loadsAtDesignSize_data();
    void loadsAtDesignSize();
    void glyphsHaveTransparentBackground_data();
    void glyphsHaveTransparentBackground();
    void kartBackgroundIsBlackAndWhite();
    void kartBackgroundLeavesResultsColumnWhite();
    void kartBackgroundWheelsStandAboveCornerFields();
    void sprocketBackgroundIsPale();
    void drawingsAreTheSvgAtTheirSize_data();
    void drawingsAreTheSvgAtTheirSize();
    void drawnSizeIsShownWithoutACopy();
    void otherSizesAreScaledFromALargerDrawing();
    void unknownPictureIsNull();
};

void PicturesTest::loadsAtDesignSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("sprocket-icon.svg") << "sprocket-icon.svg" << QSize(32, 32);
    QTest::newRow("kart-icon.svg") << "kart-icon.svg" << QSize(32, 32);
    QTest::newRow("logo-discs.svg") << "logo-discs.svg" << QSize(32, 32);
    for (const char* glyph :
         {"glyph-exit.svg", "glyph-gear.svg", "glyph-chart.svg", "glyph-weight.svg",
          "glyph-help.svg", "glyph-about.svg", "glyph-ok.svg"})
        QTest::newRow(glyph) << QString::fromLatin1(glyph) << QSize(16, 16);
    QTest::newRow("background-sprocket.svg") << "background-sprocket.svg" << QSize(293, 295);
    QTest::newRow("background-kart.svg") << "background-kart.svg" << QSize(640, 495);
}

void PicturesTest::loadsAtDesignSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QSvgRenderer renderer(resource(name));
    QVERIFY(renderer.isValid());
    // The view box must start at 0,0 and match the default size, so that one unit in the SVG is
    // one pixel at design size.
    QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), size));
    QCOMPARE(renderer.defaultSize(), size);
}

void PicturesTest::glyphsHaveTransparentBackground_data()
{
    QTest::addColumn<QString>("name");
    for (const char* glyph :
         {"glyph-exit.svg", "glyph-gear.svg", "glyph-chart.svg", "glyph-weight.svg",
          "glyph-help.svg", "glyph-about.svg", "glyph-ok.svg", "sprocket-icon.svg", "kart-icon.svg",
          "logo-discs.svg"})
        QTest::newRow(glyph) << QString::fromLatin1(glyph);
}

void PicturesTest::glyphsHaveTransparentBackground()
{
    QFETCH(QString, name);
    const QImage image = render(name, QSize(64, 64), Qt::transparent);
    // The corners show what lies behind, and something is drawn.
    for (const QPoint corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    // Only fully opaque pixels count; smoothed edges do not. More than 512 of the 4096 are needed,
    // so an empty drawing, whose corners are transparent too, still fails.
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) == 255;
    QVERIFY(opaque > 64 * 64 / 8);
}

void PicturesTest::kartBackgroundIsBlackAndWhite()
{
    const QString svg = source(QStringLiteral("background-kart.svg"));
    QVERIFY(!svg.isEmpty());
    // The match is not tied to the start of an attribute name, so stop-color="..." is caught as
    // well, while stroke-width="..." is not. Values are compared in lower case: #FFFFFF passes,
    // but the name "black" fails.
    const QRegularExpression colour(QStringLiteral("(?:fill|stroke|color)=\"([^\"]*)\""));
    int colours = 0;
    for (const QRegularExpressionMatch& match : colour.globalMatch(svg)) {
        const QString value = match.captured(1).toLower();
        ++colours;
        QVERIFY2(value == QLatin1String("none") || value == QLatin1String("#000000")
                     || value == QLatin1String("#ffffff"),
                 qPrintable(value));
    }
    // Without a single match the loop above would pass having checked nothing.
    QVERIFY(colours > 0);
    // Opacity or a gradient could give greys even with only black and white written in the file.
    QVERIFY(!svg.contains(QStringLiteral("opacity")));
    QVERIFY(!svg.contains(QStringLiteral("Gradient")));
}

// The weight page is 462 x 314 at design; its results stand right of x 320.
void PicturesTest::kartBackgroundLeavesResultsColumnWhite()
{
    // On red, a pixel the SVG leaves open or half covers is not pure white, so the picture must
    // paint this column white itself.
    const QImage page = render(QStringLiteral("background-kart.svg"), QSize(462, 314), Qt::red);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 321; x < page.width(); ++x)
            QVERIFY2(page.pixel(x, y) == qRgb(255, 255, 255),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void PicturesTest::kartBackgroundWheelsStandAboveCornerFields()
{
    const QImage page = render(QStringLiteral("background-kart.svg"), QSize(462, 314), Qt::white);
    const auto darkShare = [&](const QRect& area) {
        int dark = 0;
        // QRect's bottom() and right() are the last row and column inside it, hence the <=.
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
    for (const Corner& corner :
         {Corner{"seLFL", {16, 106, 70, 29}}, Corner{"seRF", {225, 108, 70, 29}},
          Corner{"seLR", {8, 264, 70, 29}}, Corner{"seRR", {240, 264, 70, 29}}}) {
        // A band 40 high that ends 10 pixels above the field: for seLFL, whose top is 106, rows 56
        // to 95. More than a fifth of its 2800 pixels must be dark.
        const QRect above(corner.field.left(), corner.field.top() - 50, corner.field.width(), 40);
        QVERIFY2(darkShare(above) > 0.2, corner.name);
    }
}

// Black labels stand over the gear page's background; every pixel stays light.
void PicturesTest::sprocketBackgroundIsPale()
{
    const QImage page =
        render(QStringLiteral("background-sprocket.svg"), QSize(462, 314), Qt::white);
    int drawn = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const int gray = qGray(page.pixel(x, y));
            QVERIFY2(gray >= 200, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            // Counts pixels that are visibly tinted. More than 36267, a quarter of the page, are
            // needed, since a blank page would pass the lightness check.
            drawn += gray < 250;
        }
    QVERIFY(drawn > 462 * 314 / 4);
}

void PicturesTest::drawingsAreTheSvgAtTheirSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // The design sizes at 96, 120 and 144 pixels per inch, as the windows show them, and the
    // drawings larger windows scale from.
    const struct {
        const char* name;
        QSize design;
    } pictures[] = {
        {"background-sprocket", {462, 314}},
        {"background-kart", {462, 314}},
        {"glyph-exit", {16, 16}},
        {"glyph-ok", {16, 16}},
        {"logo-discs", {51, 51}},
        {"kart-icon", {51, 51}},
    };
    for (const auto& picture : pictures) {
        for (const int percent : {80, 100, 120, 200}) {
            // Adding 50 before dividing rounds to the nearest pixel: 462 x 314 at 80 percent gives
            // 370 x 251, and 51 gives 41.
            const QSize size((picture.design.width() * percent + 50) / 100,
                             (picture.design.height() * percent + 50) / 100);
            QTest::addRow("%s at %dx%d", picture.name, size.width(), size.height())
                << QString::fromLatin1(picture.name) << size;
        }
    }
    QTest::addRow("sprocket-icon at 32x32") << "sprocket-icon" << QSize(32, 32);
}

void PicturesTest::drawingsAreTheSvgAtTheirSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage drawn = ui::PictureAt(name.toStdString(), size);
    QCOMPARE(drawn.size(), size);
    // Same format and a transparent start, so that the comparison covers alpha as well as colour.
    QImage expected(size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QSvgRenderer renderer(resource(name + QStringLiteral(".svg")));
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QPainter painter(&expected);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    // Exact equality, with no tolerance: drawings made with other render settings than these would
    // fail here.
    QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
}

// The pixels the build linked in, shown as they stand.
void PicturesTest::drawnSizeIsShownWithoutACopy()
{
    const std::vector<QImage> drawings = ui::PictureRenderings("background-sprocket");
    QCOMPARE(int(drawings.size()), 4);
    QCOMPARE(drawings.front().size(), QSize(370, 251));
    QCOMPARE(drawings.back().size(), QSize(924, 628));
    const QImage shown = ui::PictureAt("background-sprocket", QSize(370, 251));
    // Equal addresses mean both images share one block of pixels. constBits() is needed, as bits()
    // would detach a shared image and give it a copy of its own.
    QCOMPARE(shown.constBits(), drawings.front().constBits());
    QCOMPARE(shown.format(), QImage::Format_ARGB32_Premultiplied);
}

// A 1920 x 1080 screen at 96 pixels per inch shows the page at 665 x 452: the 924 x 628 drawing,
// scaled down; past the largest drawing, that one scaled up.
void PicturesTest::otherSizesAreScaledFromALargerDrawing()
{
    const QImage down = ui::PictureAt("background-kart", QSize(665, 452));
    QCOMPARE(down.size(), QSize(665, 452));
    const QImage up = ui::PictureAt("background-kart", QSize(1331, 904));
    QCOMPARE(up.size(), QSize(1331, 904));
    // Still the black-and-white kart: the tyre above seLFL (16, 106 at design) is dark at every
    // size, and the results column right of x 320 stays white.
    for (const QImage& image : {down, up}) {
        // The width alone gives the scale, as both sizes keep the page's shape closely. At 665
        // wide it is about 1.44, which puts the tyre band at 23, 81 with a size of 101 x 58.
        const double scale = image.width() / 462.0;
        const QRect tyre(qRound(16 * scale), qRound(56 * scale), qRound(70 * scale),
                         qRound(40 * scale));
        int dark = 0;
        for (int y = tyre.top(); y <= tyre.bottom(); ++y)
            for (int x = tyre.left(); x <= tyre.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        QVERIFY2(dark > tyre.width() * tyre.height() / 5,
                 qPrintable(QStringLiteral("%1 wide").arg(image.width())));
        // One sample stands for the results column: 400, 150 at design, which is 576, 216 at 665
        // wide.
        QCOMPARE(qGray(image.pixel(qRound(400 * scale), qRound(150 * scale))), 255);
    }
}

// An unknown name gives an empty result from each of the three functions, not an exception, so
// callers can test for it.
void PicturesTest::unknownPictureIsNull()
{
    QVERIFY(ui::PictureAt("no-such-picture", QSize(16, 16)).isNull());
    QVERIFY(ui::PictureRenderings("no-such-picture").empty());
    QVERIFY(ui::PictureIcon("no-such-picture").isNull());
}

// Supplies main() with the application object that the icon check needs. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
