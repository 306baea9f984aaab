// Draws the program's pictures while the program is built, at the sizes the common screens show
// them at when the program starts: each as premultiplied 32-bit ARGB pixels exactly as the raster
// engine stores them. A PNG source (the hand-drawn small icons) is taken at its own size. Beside
// the drawings it keeps each picture's SVG source, from which the program draws any other size
// when it is first needed.
//   render_pictures OUT_DIR NAME=SOURCE:[SIZE[,SIZE...]] ...
// A SIZE is WxH for a drawing kept compressed, +WxH for one kept as raw pixels, which the program
// shows without unpacking or copying it: those a window's first paint needs on the common screens.
// Writes OUT_DIR/pictures.bin (the raw drawings, each 16-byte aligned), OUT_DIR/pictures.S (which
// links pictures.bin in as pitwise_picture_data and OUT_DIR/pictures.rcc as
// pitwise_picture_bundle), OUT_DIR/pictures.qrc with OUT_DIR/pictures/ (the compressed drawings as
// pictures/NAME/WxH.argb and the sources as pictures/NAME.svg, for rcc to bundle) and
// OUT_DIR/PictureTable.cpp (the index of every drawing: name, size, raw pixels or none).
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
    bool raw = false;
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
        fail(QStringLiteral("usage: render_pictures OUT_DIR NAME=SOURCE:[[+]WxH[,[+]WxH...]] ..."));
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
            const bool raw = size.startsWith(QLatin1Char('+'));
            const QStringList parts = size.mid(raw ? 1 : 0).split(QLatin1Char('x'));
            bool wide = false;
            bool high = false;
            const QSize pixels(parts.value(0).toInt(&wide), parts.value(1).toInt(&high));
            if (parts.size() != 2 || !wide || !high || pixels.isEmpty())
                fail(QStringLiteral("bad size %1 of %2").arg(size, name));
            renderings.push_back({name, draw(source, pixels), raw});
        }
    }

    const QDir dir(out);
    QFile blob(dir.filePath(QStringLiteral("pictures.bin")));
    if (!blob.open(QIODevice::WriteOnly))
        fail(blob.errorString());
    QFile qrc(dir.filePath(QStringLiteral("pictures.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
        fail(qrc.errorString());
    QTextStream list(&qrc);
    list << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/pitwise\">\n";
    for (Rendering& rendering : renderings) {
        const QImage& image = rendering.image;
        QFile* target = &blob;
        QFile pixels;
        if (rendering.raw) {
            while (blob.pos() % 16 != 0)
                blob.putChar(0);
            rendering.offset = blob.pos();
        } else {
            const QString file = QStringLiteral("pictures/%1/%2x%3.argb")
                                     .arg(rendering.name)
                                     .arg(image.width())
                                     .arg(image.height());
            dir.mkpath(QStringLiteral("pictures/") + rendering.name);
            pixels.setFileName(dir.filePath(file));
            if (!pixels.open(QIODevice::WriteOnly))
                fail(pixels.errorString());
            target = &pixels;
            list << "  <file>" << file << "</file>\n";
        }
        for (int y = 0; y < image.height(); ++y)
            target->write(reinterpret_cast<const char*>(image.constScanLine(y)),
                          qint64(image.width()) * 4);
    }
    blob.close();
    for (const auto& [name, source] : svgSources) {
        const QString file = QStringLiteral("pictures/%1.svg").arg(name);
        dir.mkpath(QStringLiteral("pictures"));
        QFile::remove(dir.filePath(file));
        if (!QFile::copy(source, dir.filePath(file)))
            fail(QStringLiteral("cannot copy %1").arg(source));
        list << "  <file>" << file << "</file>\n";
    }
    list << "</qresource>\n</RCC>\n";
    qrc.close();

    QFile assembly(dir.filePath(QStringLiteral("pictures.S")));
    if (!assembly.open(QIODevice::WriteOnly | QIODevice::Text))
        fail(assembly.errorString());
    QTextStream(&assembly) << "    .section .rodata\n"
                              "    .balign 16\n"
                              "    .globl pitwise_picture_data\n"
                              "pitwise_picture_data:\n"
                              "    .incbin \""
                           << blob.fileName()
                           << "\"\n"
                              "    .balign 16\n"
                              "    .globl pitwise_picture_bundle\n"
                              "pitwise_picture_bundle:\n"
                              "    .incbin \""
                           << dir.filePath(QStringLiteral("pictures.rcc"))
                           << "\"\n"
                              // The program's stack stays non-executable.
                              "    .section .note.GNU-stack,\"\",@progbits\n";
    assembly.close();

    QFile table(dir.filePath(QStringLiteral("PictureTable.cpp")));
    if (!table.open(QIODevice::WriteOnly | QIODevice::Text))
        fail(table.errorString());
    QTextStream index(&table);
    index << "// Made by render_pictures while the program was built.\n"
             "#include \"ui/design/PictureStore.h\"\n\n"
             "extern \"C\" const unsigned char pitwise_picture_data[];\n\n"
             "namespace ui {\n\n"
             "const StoredPicture kStoredPictures[] = {\n";
    for (const Rendering& rendering : renderings) {
        index << "    {\"" << rendering.name << "\", " << rendering.image.width() << ", "
              << rendering.image.height() << ", ";
        if (rendering.raw)
            index << "pitwise_picture_data + " << rendering.offset;
        else
            index << "nullptr";
        index << "},\n";
    }
    index << "};\n\nconst std::size_t kStoredPictureCount = " << renderings.size()
          << ";\n\n}  // namespace ui\n";
    return 0;
}
