/*
 * Finds pictures by name in the build's table and wraps their pixels as images. PictureRenderings
 * orders the matches by area, which PictureAt relies on to choose what it scales from, while
 * PictureIcon simply gathers them all.
 */
#include "ui/design/PictureStore.h"

#include <QPixmap>

#include <algorithm>

namespace ui {

std::vector<QImage> PictureRenderings(std::string_view name)
{
    std::vector<QImage> images;
    for (std::size_t i = 0; i < kPictureRenderingCount; ++i) {
        const PictureRendering& rendering = kPictureRenderings[i];
        // The image borrows the table's pixels, four bytes each in unpadded rows; since they are
        // passed as const, Qt copies them before any change.
        if (name == rendering.name)
            images.emplace_back(rendering.pixels, rendering.width, rendering.height,
                                rendering.width * 4, QImage::Format_ARGB32_Premultiplied);
    }
    std::sort(images.begin(), images.end(), [](const QImage& a, const QImage& b) {
        return qint64(a.width()) * a.height() < qint64(b.width()) * b.height();
    });
    return images;
}

QImage PictureAt(std::string_view name, QSize pixels)
{
    const std::vector<QImage> drawings = PictureRenderings(name);
    if (drawings.empty() || pixels.isEmpty())
        return {};
    for (const QImage& drawing : drawings) {
        if (drawing.size() == pixels)
            return drawing;
    }
    // Both sides must be large enough: for 300 x 300, a 400 x 200 drawing is passed over. The
    // first fit has the smallest area.
    const auto larger = std::find_if(drawings.begin(), drawings.end(), [&](const QImage& drawing) {
        return drawing.width() >= pixels.width() && drawing.height() >= pixels.height();
    });
    const QImage& source = larger != drawings.end() ? *larger : drawings.back();
    // The result has exactly the size asked for, stretched if its proportions differ from the
    // drawing's.
    return source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QIcon PictureIcon(std::string_view name)
{
    QIcon icon;
    for (const QImage& drawing : PictureRenderings(name))
        icon.addPixmap(QPixmap::fromImage(drawing));
    return icon;
}

}  // namespace ui
