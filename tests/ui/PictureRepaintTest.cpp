// A picture control keeps what it drew and repaints from it: what it shows must still be its
// picture drawn at its current size, after a resize in either direction and for a repaint of only
// a piece of it, as the pages' backgrounds are repainted under a changed field.
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QtTest>

#include "ui/Picture.h"
#include "ui/Startup.h"

namespace {

// The picture drawn straight onto white at the given size, the way it looks without a kept copy.
QImage drawnDirectly(const QString& source, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QSvgRenderer renderer(source);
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

// What the control shows on a white parent.
QImage shown(QWidget& parent)
{
    return parent.grab().toImage();
}

}  // namespace

class PictureRepaintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::LoadPictures(); }
    void followsItsSize_data();
    void followsItsSize();
    void partialRepaintShowsThePicture();
};

void PictureRepaintTest::followsItsSize_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("second");
    // The gear page at 96 ppi, then grown, then shrunk; the kart and the About box's logo.
    QTest::newRow("sprocket 370x251 to 462x314") << ":/pitwise/background-sprocket.svg"
                                                 << QSize(370, 251) << QSize(462, 314);
    QTest::newRow("sprocket 462x314 to 296x201") << ":/pitwise/background-sprocket.svg"
                                                 << QSize(462, 314) << QSize(296, 201);
    QTest::newRow("kart 370x251 to 370x200") << ":/pitwise/background-kart.svg"
                                             << QSize(370, 251) << QSize(370, 200);
    QTest::newRow("logo 41x41 to 82x82") << ":/pitwise/logo-discs.svg" << QSize(41, 41)
                                         << QSize(82, 82);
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
        // A difference of one step is the rounding of drawing onto a copy first.
        QVERIFY2(largestDifference(shown(parent), drawnDirectly(source, size)) <= 1,
                 qPrintable(QStringLiteral("at %1x%2").arg(size.width()).arg(size.height())));
    }
}

void PictureRepaintTest::partialRepaintShowsThePicture()
{
    const QString source = QStringLiteral(":/pitwise/background-sprocket.svg");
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
