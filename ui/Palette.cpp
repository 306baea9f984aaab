/*
 * Gives a widget a white ground and black text by changing a copy of its palette and setting it
 * back.
 */
#include "ui/Palette.h"

#include <QPalette>
#include <QWidget>

namespace ui {

void MakeWhiteField(QWidget* field)
{
    QPalette colours = field->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::black);
    field->setPalette(colours);
}

}  // namespace ui
