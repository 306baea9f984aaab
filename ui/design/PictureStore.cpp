#include "ui/design/PictureStore.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

// The resource bundle render_pictures made, linked into the program by resources/pictures.S.
extern "C" const unsigned char pitwise_picture_bundle[];

namespace ui {
namespace {

const QString kPictureFolder = QStringLiteral(":/pitwise/pictures/");

void RegisterPictures()
{
    static const bool registered = QResource::registerResource(pitwise_picture_bundle);
    Q_UNUSED(registered);
}

QString PictureName(std::string_view name)
{
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

QString StoredPath(const QString& name, QSize size)
{
    return kPictureFolder + name
           + QStringLiteral("/%1x%2.argb").arg(size.width()).arg(size.height());
}

// The build's pixels, unpacked once into memory that the image owns.
QImage Unpacked(const QString& path, QSize size)
{
    const QResource resource(path);
    auto* bytes = new QByteArray(resource.uncompressedData());
    const qsizetype stride = qsizetype(size.width()) * 4;
    if (bytes->size() != stride * size.height()) {
        delete bytes;
        return {};
    }
    // Detached, so that the pixels are the image's own and 16-byte aligned like any allocation.
    bytes->detach();
    return QImage(
        reinterpret_cast<uchar*>(bytes->data()), size.width(), size.height(), stride,
        QImage::Format_ARGB32_Premultiplied,
        [](void* info) { delete static_cast<QByteArray*>(info); }, bytes);
}

// The SVG source drawn at exactly that size, on transparency, stretched as the build draws it.
QImage DrawnFromSource(const QString& name, QSize size)
{
    QFile source(kPictureFolder + name + QStringLiteral(".svg"));
    if (!source.exists())
        return {};
    QImageReader reader(&source, "svg");
    reader.setScaledSize(size);
    reader.setBackgroundColor(Qt::transparent);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// An icon that draws its picture at the device pixels it is painted in, kept for each size.
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(QString name) : name_(std::move(name)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
        const QSize pixels = (QSizeF(rect.size()) * ratio).toSize();
        painter->drawPixmap(QRectF(rect), shown(pixels, mode),
                            QRectF(QPointF(0, 0), QSizeF(pixels)));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        return shown(size, mode);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        QPixmap shown = pixmap((QSizeF(size) * scale).toSize(), mode, state);
        shown.setDevicePixelRatio(scale);
        return shown;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }

    bool isNull() override { return sizes_.isEmpty(); }
    QString key() const override { return QStringLiteral("pitwise-picture"); }
    QIconEngine* clone() const override { return new PictureIconEngine(name_); }

private:
    // The picture at that size, greyed by the style for the disabled look as any icon is.
    QPixmap shown(QSize pixels, QIcon::Mode mode)
    {
        const auto key = std::tuple(pixels.width(), pixels.height(), mode == QIcon::Disabled);
        auto found = shown_.find(key);
        if (found == shown_.end()) {
            QPixmap pixmap = QPixmap::fromImage(
                PictureAt(std::string_view(utf8_.constData(), size_t(utf8_.size())), pixels));
            if (mode == QIcon::Disabled && !pixmap.isNull()) {
                QStyleOption option;
                option.palette = QApplication::palette();
                pixmap =
                    QApplication::style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
            }
            found = shown_.emplace(key, pixmap).first;
        }
        return found->second;
    }

    QString name_;
    QByteArray utf8_ = name_.toUtf8();
    QList<QSize> sizes_ =
        StoredPictureSizes(std::string_view(utf8_.constData(), size_t(utf8_.size())));
    std::map<std::tuple<int, int, bool>, QPixmap> shown_;
};

}  // namespace

QList<QSize> StoredPictureSizes(std::string_view name)
{
    QList<QSize> sizes;
    for (std::size_t i = 0; i < kStoredPictureCount; ++i) {
        if (name == kStoredPictures[i].name)
            sizes.append(QSize(kStoredPictures[i].width, kStoredPictures[i].height));
    }
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) {
        return qint64(a.width()) * a.height() < qint64(b.width()) * b.height();
    });
    return sizes;
}

QImage PictureAt(std::string_view name, QSize pixels)
{
    if (pixels.isEmpty())
        return {};
    for (std::size_t i = 0; i < kStoredPictureCount; ++i) {
        const StoredPicture& stored = kStoredPictures[i];
        if (name != stored.name || QSize(stored.width, stored.height) != pixels)
            continue;
        if (stored.pixels)
            return QImage(stored.pixels, stored.width, stored.height, stored.width * 4,
                          QImage::Format_ARGB32_Premultiplied);
        RegisterPictures();
        return Unpacked(StoredPath(PictureName(name), pixels), pixels);
    }
    RegisterPictures();
    return DrawnFromSource(PictureName(name), pixels);
}

QIcon PictureIcon(std::string_view name)
{
    if (StoredPictureSizes(name).isEmpty())
        return {};
    return QIcon(new PictureIconEngine(PictureName(name)));
}

}  // namespace ui
