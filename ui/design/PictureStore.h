#pragma once
// The program's pictures, at any size in device pixels and never scaled up from a smaller drawing.
// The build drew each picture at the sizes the common screens show it at when the program starts
// and linked them in compressed, beside the picture's SVG source. A size that was drawn is
// unpacked; any other is drawn from the source at that very size through Qt's SVG image-format
// plugin, which loads Qt SVG the first time it is needed, not at start-up.
//   PictureAt("background-sprocket", {370, 251})   the build's drawing of that size
//   PictureAt("background-sprocket", {665, 452})   drawn from the SVG at 665 x 452
//   PictureAt("no-such-picture", {16, 16})         a null image
#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>

#include <string_view>

namespace ui {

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
