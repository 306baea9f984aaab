// Draws the program's pictures while the program is built, at the sizes the common screens show
// them at when the program starts: each as premultiplied 32-bit ARGB pixels exactly as the raster
// engine stores them. A PNG source (the hand-drawn small icons) is taken at its own size. Beside
// the drawings it keeps each picture's SVG source, from which the program draws any other size
// when it is first needed.
//   render_pictures OUT_DIR NAME=SOURCE:[WxH[,WxH...]] ...
// writes OUT_DIR/pictures/NAME/WxH.argb for every drawing, OUT_DIR/pictures/NAME.svg for every SVG
// source, OUT_DIR/pictures.qrc listing them under ":/pitwise/pictures/", which rcc compresses into
// one resource bundle, and OUT_DIR/pictures.S (which puts that bundle, OUT_DIR/pictures.rcc, into
// the program as pitwise_picture_data).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

struct Rendering {
    QString name;
    QImage image;
};

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "render_pictures: %s\n", qPrintable(message));
    std::exit(1);
}

QImage draw(const QString& source, QSize size)
{
    if (source.endsWith(QLatin1String(".png"))) {
        QImage image(source);
        if (image.isNull())
            fail(QStringLiteral("cannot read %1").arg(source));
        if (image.size() != size)
            fail(QStringLiteral("%1 is %2x%3, not %4x%5")
                     .arg(source)
                     .arg(image.width())
                     .arg(image.height())
                     .arg(size.width())
                     .arg(size.height()));
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        fail(QStringLiteral("cannot read %1").arg(source));
    // As the program drew them itself: stretched to the whole size, on transparency.
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments().mid(1);
    if (args.size() < 2)
        fail(QStringLiteral("usage: render_pictures OUT_DIR NAME=SOURCE:WxH[,WxH...] ..."));
    const QString out = args.first();

    std::vector<Rendering> renderings;
    std::map<QString, QString> svgSources;
    for (const QString& picture : args.mid(1)) {
        const qsizetype equals = picture.indexOf(QLatin1Char('='));
        const qsizetype colon = picture.lastIndexOf(QLatin1Char(':'));
        if (equals <= 0 || colon <= equals)
            fail(QStringLiteral("bad picture %1").arg(picture));
        const QString name = picture.left(equals);
        const QString source = picture.mid(equals + 1, colon - equals - 1);
        if (source.endsWith(QLatin1String(".svg")))
            svgSources[name] = source;
        for (const QString& size :
             picture.mid(colon + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList parts = size.split(QLatin1Char('x'));
            bool wide = false;
            bool high = false;
            const QSize pixels(parts.value(0).toInt(&wide), parts.value(1).toInt(&high));
            if (parts.size() != 2 || !wide || !high || pixels.isEmpty())
                fail(QStringLiteral("bad size %1 of %2").arg(size, name));
            renderings.push_back({name, draw(source, pixels)});
        }
    }

    QFile qrc(out + QStringLiteral("/pictures.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
        fail(qrc.errorString());
    QTextStream list(&qrc);
    list << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/pitwise\">\n";
    const QDir dir(out);
    for (const Rendering& rendering : renderings) {
        const QImage& image = rendering.image;
        const QString file = QStringLiteral("pictures/%1/%2x%3.argb")
                                 .arg(rendering.name)
                                 .arg(image.width())
                                 .arg(image.height());
        dir.mkpath(QStringLiteral("pictures/") + rendering.name);
        QFile pixels(dir.filePath(file));
        if (!pixels.open(QIODevice::WriteOnly))
            fail(pixels.errorString());
        for (int y = 0; y < image.height(); ++y)
            pixels.write(reinterpret_cast<const char*>(image.constScanLine(y)),
                         qint64(image.width()) * 4);
        list << "  <file>" << file << "</file>\n";
    }
    for (const auto& [name, source] : svgSources) {
        const QString file = QStringLiteral("pictures/%1.svg").arg(name);
        QFile::remove(dir.filePath(file));
        if (!QFile::copy(source, dir.filePath(file)))
            fail(QStringLiteral("cannot copy %1").arg(source));
        list << "  <file>" << file << "</file>\n";
    }
    list << "</qresource>\n</RCC>\n";
    qrc.close();

    QFile assembly(out + QStringLiteral("/pictures.S"));
    if (!assembly.open(QIODevice::WriteOnly | QIODevice::Text))
        fail(assembly.errorString());
    QTextStream(&assembly) << "    .section .rodata\n"
                              "    .balign 16\n"
                              "    .globl pitwise_picture_data\n"
                              "pitwise_picture_data:\n"
                              "    .incbin \""
                           << dir.filePath(QStringLiteral("pictures.rcc"))
                           << "\"\n"
                              // The program's stack stays non-executable.
                              "    .section .note.GNU-stack,\"\",@progbits\n";
    return 0;
}
