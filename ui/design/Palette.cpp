/*
 * Sets fixed colours on palettes, for a whole window or a single field. DesignPalette gives the
 * three colour groups the same colours except for text, which turns grey when disabled.
 * MakeWhiteField instead changes a few roles of the palette a widget already has and hands it back
 * to the widget.
 */
#include "ui/design/Palette.h"

#include <QWidget>

namespace ui {

QPalette DesignPalette(const QColor& window)
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor navy(0, 0, 128);
    // A default palette starts from the application's own, so a role left out of the loop below
    // keeps whatever colour the application has for it.
    QPalette palette;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Window, field and button text take this colour; highlighted and tooltip text stay the
        // same in every group.
        const QColor& text = group == QPalette::Disabled ? kButtonShadow : black;
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, white);
        // Same as the base, so views with alternating rows show no stripes.
        palette.setColor(group, QPalette::AlternateBase, white);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::PlaceholderText, kButtonShadow);
        palette.setColor(group, QPalette::Button, kButtonFace);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::BrightText, white);
        palette.setColor(group, QPalette::Light, kButtonHighlight);
        palette.setColor(group, QPalette::Midlight, kButtonFace);
        palette.setColor(group, QPalette::Mid, kButtonShadow);
        palette.setColor(group, QPalette::Dark, kButtonShadow);
        palette.setColor(group, QPalette::Shadow, black);
        palette.setColor(group, QPalette::Highlight, navy);
        palette.setColor(group, QPalette::HighlightedText, white);
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 128));
        palette.setColor(group, QPalette::ToolTipText, black);
        palette.setColor(group, QPalette::Link, navy);
        palette.setColor(group, QPalette::LinkVisited, navy);
    }
    return palette;
}

void MakeWhiteField(QWidget* field)
{
    QPalette colours = field->palette();
    // Without a group, setColor writes all of them, so the field's text stays black even when
    // disabled.
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::black);
    field->setPalette(colours);
}

}  // namespace ui
