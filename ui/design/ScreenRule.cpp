/*
 * Turns the window's design size into a client size and a layout factor for the given screen:
 * baseScale_ makes logical pixels of design pixels, the proportion is taken on device pixels, and
 * the result goes back to logical ones.
 */
#include "ui/design/ScreenRule.h"

#include <algorithm>
#include <cstdint>

namespace ui {

ScreenRule::ScreenRule(const ScreenPixels& screen, QSize designClient)
    : screen_(screen),
      baseScale_(DesignScale::forScreen(screen)),
      designClient_(designClient)
{}

QSize ScreenRule::designClient() const
{
    return {baseScale_(designClient_.width()), baseScale_(designClient_.height())};
}

QSize ScreenRule::client(const QMargins& frame) const
{
    // The design's 32-bit integer arithmetic, on device pixels, the frame included.
    const QSize outer = baseScale_.toDevice(designClient().grownBy(frame));
    // Multiplied before divided: in integers 768 / 600 alone would be 1 and the window would not
    // grow.
    const std::int32_t outerHeight =
        std::int32_t{outer.height()} * screen_.size.height() / kDesignScreen.height();
    const std::int32_t outerWidth =
        std::int32_t{outer.width()} * screen_.size.width() / kDesignScreen.width();
    return baseScale_.toLogical(QSize(outerWidth, outerHeight)).shrunkBy(frame);
}

double ScreenRule::layoutFactor(const QMargins& frame) const
{
    if (!applies())
        return 1;
    const QSize design = baseScale_.toDevice(designClient());
    const QSize ruled = baseScale_.toDevice(client(frame));
    // With 370 x 273 on 1024 x 768 at 96 ppi, a frame of 4 at each side and 30 on top leaves 475 x
    // 357: ratios 1.284 and 1.308, so the screen's 1.28 is the smallest and is taken.
    return std::min({double(screen_.size.width()) / kDesignScreen.width(),
                     double(screen_.size.height()) / kDesignScreen.height(),
                     double(ruled.width()) / design.width(),
                     double(ruled.height()) / design.height()});
}

}  // namespace ui
