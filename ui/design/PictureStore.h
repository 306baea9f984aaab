#pragma once
// The program's pictures as they were drawn from their SVG sources when the program was built:
// each picture at a few sizes, as premultiplied ARGB pixels linked into the program. A picture of
// a size that was drawn is shown as it stands, without a copy; any other size is scaled smoothly
// from the nearest larger drawing (from the largest when none is larger).
//   PictureAt("background-sprocket", {370, 251})   the drawing of that size itself
//   PictureAt("background-sprocket", {665, 452})   the 924 x 628 drawing, scaled down
#include <QIcon>
#include <QImage>
#include <QSize>

#include <cstddef>
#include <string_view>
#include <vector>

namespace ui {

// One drawing of a picture, as the build wrote it.
struct PictureRendering {
    const char* name;
    int width;
    int height;
    const unsigned char* pixels;
};

// The build's index of every drawing (read-only).
extern const PictureRendering kPictureRenderings[];
extern const std::size_t kPictureRenderingCount;

// Every drawing of the named picture, smallest first; none for an unknown name. Each image shows
// the program's own pixels.
std::vector<QImage> PictureRenderings(std::string_view name);

// The named picture at a size in device pixels; a null image for an unknown name.
QImage PictureAt(std::string_view name, QSize pixels);

// An icon holding every drawing of the named picture, for the toolbar glyphs and window icons.
QIcon PictureIcon(std::string_view name);

}  // namespace ui
