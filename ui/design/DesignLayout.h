#pragma once
// Where the design puts a window's or a page's controls, kept so that they can be laid out again
// at another scale: the main window lays itself out once more when a window manager's frame,
// known only after the window is shown, changes the size its screen rule gives.
//   layout.place(seEG, {152, 40, 57, 29});   layout.placeAt(label, {27, 48});
//   layout.apply(scale);                       // every control at scale.rect(...) / point(...)
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <string_view>
#include <vector>

#include "ui/design/DesignScale.h"

namespace ui {

// A control's place in the design, by its objectName: a page keeps a table of them, which it lays
// itself out from and its tests read.
//   PlaceOf(kGearPagePlaces, "seEG")  -> QRect(152, 40, 57, 29)
struct DesignPlace {
    std::string_view name;
    QRect rect;
};

// The place of that name in the table; an empty rectangle when it has none.
template <std::size_t N>
constexpr QRect PlaceOf(const DesignPlace (&places)[N], std::string_view name)
{
    for (const DesignPlace& place : places) {
        if (place.name == name)
            return place.rect;
    }
    return {};
}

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
