#pragma once
// Where the design puts a window's or a page's controls, kept so that they can be laid out again
// at another scale: the main window lays itself out once more when a window manager's frame,
// known only after the window is shown, changes the size its screen rule gives.
//   layout.place(seEG, {152, 40, 57, 29});   layout.placeAt(label, {27, 48});
//   layout.apply(scale);                       // every control at scale.rect(...) / point(...)
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

#include "ui/design/DesignScale.h"

namespace ui {

class DesignLayout {
public:
    // The widget at the design rectangle: position and size.
    void place(QWidget* widget, const QRect& design);
    // The widget's top-left corner at the design point; it sizes itself (a FittedLabel).
    void placeAt(QWidget* widget, const QPoint& design);

    void apply(const DesignScale& scale) const;

private:
    struct Placement {
        QPointer<QWidget> widget;
        QRect design;
        bool sized;
    };
    std::vector<Placement> placements_;
};

}  // namespace ui
