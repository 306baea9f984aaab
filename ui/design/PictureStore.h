#pragma once
// The program's pictures, at any size in device pixels and never scaled up from a smaller drawing.
// The build drew each picture at the sizes the common screens show it at when the program starts
// and linked them in, beside the picture's SVG source: what a first paint needs as raw pixels,
// shown without a copy, the rest compressed, unpacked when asked for. Any other size is drawn from
// the source at that very size through Qt's SVG image-format plugin, which loads Qt SVG the first
// time it is needed, not at start-up.
//   PictureAt("background-sprocket", {370, 251})   the build's drawing of that size
//   PictureAt("background-sprocket", {665, 452})   drawn from the SVG at 665 x 452
//   PictureAt("no-such-picture", {16, 16})         a null image
#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>

#include <cstddef>
#include <string_view>

namespace ui {

// One drawing the build made: its raw pixels where it kept them so, otherwise none, and the
// drawing lies compressed in the program's resources.
struct StoredPicture {
    const char* name;
    int width;
    int height;
    const unsigned char* pixels;
};

// The build's index of every drawing (read-only).
extern const StoredPicture kStoredPictures[];
extern const std::size_t kStoredPictureCount;

// The sizes the build drew the named picture at, smallest first; none for an unknown name.
QList<QSize> StoredPictureSizes(std::string_view name);

// The named picture at a size in device pixels, stretched to it as its source is drawn; a null
// image for an unknown name or an empty size.
QImage PictureAt(std::string_view name, QSize pixels);

// An icon of the named picture that draws itself at whatever size it is shown at, for the toolbar
// glyphs and window icons; its available sizes are the stored ones. A null icon for an unknown
// name.
QIcon PictureIcon(std::string_view name);

}  // namespace ui
