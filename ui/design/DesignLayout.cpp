/*
 * Records widgets with their design positions and computes geometry afresh from those records on
 * each apply, so repeated scaling adds up no rounding error.
 */
#include "ui/design/DesignLayout.h"

namespace ui {

void DesignLayout::place(QWidget* widget, const QRect& design)
{
    placements_.push_back({widget, design, true});
}

void DesignLayout::placeAt(QWidget* widget, const QPoint& design)
{
    placements_.push_back({widget, QRect(design, QSize()), false});
}

void DesignLayout::apply(const DesignScale& scale) const
{
    for (const Placement& placement : placements_) {
        // The QPointer turns null once its widget is destroyed; the record stays and is passed
        // over.
        if (!placement.widget)
            continue;
        if (placement.sized)
            placement.widget->setGeometry(
                scale.rect(placement.design.topLeft(), placement.design.size()));
        else
            placement.widget->move(scale.point(placement.design.x(), placement.design.y()));
    }
}

}  // namespace ui
