#include "ui/design/DesignLayout.h"

#include <algorithm>

namespace ui {

void DesignLayout::place(QWidget* widget, const QRect& design)
{
    placements_.push_back({widget, design, true});
}

void DesignLayout::placeAt(QWidget* widget, const QPoint& design)
{
    placements_.push_back({widget, QRect(design, QSize()), false});
}

int DesignLayout::centredLeft(int pageWidth, const DesignScale& scale)
{
    return std::max(0, (pageWidth - scale(kDesignPageSize.width())) / 2);
}

void DesignLayout::apply(const DesignScale& scale, int left) const
{
    for (const Placement& placement : placements_) {
        if (!placement.widget)
            continue;
        if (placement.sized)
            placement.widget->setGeometry(
                scale.rect(placement.design.topLeft(), placement.design.size())
                    .translated(left, 0));
        else
            placement.widget->move(scale.point(placement.design.x(), placement.design.y())
                                   + QPoint(left, 0));
    }
}

}  // namespace ui
