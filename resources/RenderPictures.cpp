// Draws the program's pictures while the program is built, so that it never draws an SVG while it
// runs: each picture at each size it asks for, as premultiplied 32-bit ARGB pixels exactly as the
// raster engine stores them, ready to be shown without a copy. A PNG source (the hand-drawn small
// icons) is taken at its own size.
//   render_pictures OUT_DIR NAME=SOURCE:WxH[,WxH...] ...
// writes OUT_DIR/pictures.bin (every picture, each 16-byte aligned), OUT_DIR/pictures.S (which
// puts pictures.bin into the program as pitwise_picture_data) and OUT_DIR/PictureTable.cpp (the
// index: name, size and offset of each picture).
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Rendering {
    QString name;
    QImage image;
    qint64 offset = 0;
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
    for (const QString& picture : args.mid(1)) {
        const qsizetype equals = picture.indexOf(QLatin1Char('='));
        const qsizetype colon = picture.lastIndexOf(QLatin1Char(':'));
        if (equals <= 0 || colon <= equals)
            fail(QStringLiteral("bad picture %1").arg(picture));
        const QString name = picture.left(equals);
        const QString source = picture.mid(equals + 1, colon - equals - 1);
        for (const QString& size : picture.mid(colon + 1).split(QLatin1Char(','))) {
            const QStringList parts = size.split(QLatin1Char('x'));
            bool wide = false;
            bool high = false;
            const QSize pixels(parts.value(0).toInt(&wide), parts.value(1).toInt(&high));
            if (parts.size() != 2 || !wide || !high || pixels.isEmpty())
                fail(QStringLiteral("bad size %1 of %2").arg(size, name));
            renderings.push_back({name, draw(source, pixels)});
        }
    }

    QFile blob(out + QStringLiteral("/pictures.bin"));
    if (!blob.open(QIODevice::WriteOnly))
        fail(blob.errorString());
    for (Rendering& rendering : renderings) {
        while (blob.pos() % 16 != 0)
            blob.putChar(0);
        rendering.offset = blob.pos();
        const QImage& image = rendering.image;
        for (int y = 0; y < image.height(); ++y)
            blob.write(reinterpret_cast<const char*>(image.constScanLine(y)),
                       qint64(image.width()) * 4);
    }
    blob.close();

    QFile assembly(out + QStringLiteral("/pictures.S"));
    if (!assembly.open(QIODevice::WriteOnly | QIODevice::Text))
        fail(assembly.errorString());
    QTextStream(&assembly) << "    .section .rodata\n"
                              "    .balign 16\n"
                              "    .globl pitwise_picture_data\n"
                              "pitwise_picture_data:\n"
                              "    .incbin \""
                           << blob.fileName()
                           << "\"\n"
                              // The program's stack stays non-executable.
                              "    .section .note.GNU-stack,\"\",@progbits\n";
    assembly.close();

    QFile table(out + QStringLiteral("/PictureTable.cpp"));
    if (!table.open(QIODevice::WriteOnly | QIODevice::Text))
        fail(table.errorString());
    QTextStream index(&table);
    index << "// Made by render_pictures while the program was built.\n"
             "#include \"ui/design/PictureStore.h\"\n\n"
             "extern \"C\" const unsigned char pitwise_picture_data[];\n\n"
             "namespace ui {\n\n"
             "const PictureRendering kPictureRenderings[] = {\n";
    for (const Rendering& rendering : renderings) {
        index << "    {\"" << rendering.name << "\", " << rendering.image.width() << ", "
              << rendering.image.height() << ", pitwise_picture_data + " << rendering.offset
              << "},\n";
    }
    index << "};\n\nconst std::size_t kPictureRenderingCount = " << renderings.size()
          << ";\n\n}  // namespace ui\n";
    return 0;
}
