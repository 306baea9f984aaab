// A picture control keeps what it shows and repaints from it: what it shows must still be its
// picture at its current size, after a resize in either direction and for a repaint of only a
// piece of it, as the pages' backgrounds are repainted under a changed field. At a size the build
// drew, that is the SVG drawn at that size; at any other, a smooth scaling of a larger drawing,
// close to the SVG drawn at that size.
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QtTest>

#include "ui/widgets/Picture.h"

namespace {

// The picture's SVG drawn straight onto white at the given size.
QImage drawnDirectly(const QString& name, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QSvgRenderer renderer(QStringLiteral(PITWISE_PICTURE_SOURCES "/%1.svg").arg(name));
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// The largest difference of any colour channel between two images of the same size.
int largestDifference(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            largest = qMax(largest, qAbs(qRed(l[x]) - qRed(r[x])));
            largest = qMax(largest, qAbs(qGreen(l[x]) - qGreen(r[x])));
            largest = qMax(largest, qAbs(qBlue(l[x]) - qBlue(r[x])));
        }
    }
    return largest;
}

// The mean difference of the colour channels over the whole of two images of the same size.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x)
            sum += qAbs(qRed(l[x]) - qRed(r[x])) + qAbs(qGreen(l[x]) - qGreen(r[x]))
                   + qAbs(qBlue(l[x]) - qBlue(r[x]));
    }
    return sum / (3.0 * left.width() * left.height());
}

// What the control shows on a white parent.
QImage shown(QWidget& parent) { return parent.grab().toImage(); }

}  // namespace

class PictureRepaintTest : public QObject {
    Q_OBJECT

private slots:
    void followsItsSize_data();
    void followsItsSize();
    void partialRepaintShowsThePicture();
};

void PictureRepaintTest::followsItsSize_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("second");
    // The gear page at 96 ppi, then grown, then shrunk; the kart and the About box's logo. 370 x
    // 251, 462 x 314 and 41 x 41 are drawn sizes; the others are scaled.
    QTest::newRow("sprocket 370x251 to 462x314")
        << "background-sprocket" << QSize(370, 251) << QSize(462, 314);
    QTest::newRow("sprocket 462x314 to 296x201")
        << "background-sprocket" << QSize(462, 314) << QSize(296, 201);
    QTest::newRow("kart 370x251 to 370x200")
        << "background-kart" << QSize(370, 251) << QSize(370, 200);
    QTest::newRow("logo 41x41 to 82x82") << "logo-discs" << QSize(41, 41) << QSize(82, 82);
}

void PictureRepaintTest::followsItsSize()
{
    QFETCH(QString, source);
    QFETCH(QSize, first);
    QFETCH(QSize, second);

    QWidget parent;
    parent.setAttribute(Qt::WA_DontShowOnScreen);
    QPalette white = parent.palette();
    white.setColor(QPalette::Window, Qt::white);
    parent.setPalette(white);
    parent.setAutoFillBackground(true);
    auto* picture = new ui::Picture(source, &parent);
    for (const QSize& size : {first, second}) {
        parent.resize(size);
        picture->setGeometry(QRect(QPoint(0, 0), size));
        const QString where = QStringLiteral("at %1x%2").arg(size.width()).arg(size.height());
        const bool drawnSize =
            size == QSize(370, 251) || size == QSize(462, 314) || size == QSize(41, 41);
        if (drawnSize) {
            // A difference of one step is the rounding of drawing onto a copy first.
            QVERIFY2(largestDifference(shown(parent), drawnDirectly(source, size)) <= 1,
                     qPrintable(where));
        } else {
            // Scaling moves a line's edge by part of a pixel, never the picture as a whole.
            QVERIFY2(meanDifference(shown(parent), drawnDirectly(source, size)) < 3,
                     qPrintable(where));
        }
    }
}

void PictureRepaintTest::partialRepaintShowsThePicture()
{
    const QString source = QStringLiteral("background-sprocket");
    const QSize size(370, 251);
    QWidget parent;
    QPalette white = parent.palette();
    white.setColor(QPalette::Window, Qt::white);
    parent.setPalette(white);
    parent.setAutoFillBackground(true);
    parent.resize(size);
    auto* picture = new ui::Picture(source, &parent);
    picture->setGeometry(QRect(QPoint(0, 0), size));
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    // A piece where a label sits over the teeth, repainted alone, read back from the screen.
    const QRect piece(160, 120, 80, 30);
    picture->repaint(piece);
    const QImage screen = parent.screen()->grabWindow(parent.winId()).toImage();
    QCOMPARE(screen.size(), size);
    QVERIFY(largestDifference(screen.copy(piece), drawnDirectly(source, size).copy(piece)) <= 1);
}

QTEST_MAIN(PictureRepaintTest)
#include "PictureRepaintTest.moc"
