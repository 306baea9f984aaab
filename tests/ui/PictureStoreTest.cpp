// Qt SVG stays out of a program that shows only the sizes the build drew, and comes in the first
// time a picture is needed at another size. The test links no SVG module of its own, so what the
// process maps is what the program would.
#include <QFile>
#include <QPainter>
#include <QtTest>

#include "ui/design/PictureStore.h"

namespace {

bool SvgModuleLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("libQt6Svg");
}

}  // namespace

class PictureStoreTest : public QObject {
    Q_OBJECT

private slots:
    void svgIsLoadedOnlyForASizeNotDrawn();
};

void PictureStoreTest::svgIsLoadedOnlyForASizeNotDrawn()
{
    QVERIFY(!SvgModuleLoaded());
    // What the window shows on the design's screen at 96 pixels per inch: the gear page's
    // background, a toolbar glyph, the icons.
    QVERIFY(!ui::PictureAt("background-sprocket", QSize(370, 251)).isNull());
    QImage canvas(13, 13, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    ui::PictureIcon("glyph-gear").paint(&painter, QRect(0, 0, 13, 13));
    painter.end();
    QVERIFY(!ui::PictureIcon("sprocket-icon").pixmap(QSize(32, 32)).isNull());
    QVERIFY(!SvgModuleLoaded());

    // 1920 x 1080 at 144 pixels per inch: 462 x 2.16, a size the build did not draw.
    QCOMPARE(ui::PictureAt("background-sprocket", QSize(998, 678)).size(), QSize(998, 678));
    QVERIFY(SvgModuleLoaded());
}

QTEST_MAIN(PictureStoreTest)
#include "PictureStoreTest.moc"
