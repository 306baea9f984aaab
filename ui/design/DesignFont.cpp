/*
 * Builds a font sized in pixels, so the screen's resolution leaves its height alone.
 */
#include "ui/design/DesignFont.h"

namespace ui {

QFont DesignFont(const QString& name, int pixels, bool bold)
{
    QFont font(name);
    font.setBold(bold);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace ui
