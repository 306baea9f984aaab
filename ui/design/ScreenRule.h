#pragma once
// The main window's screen rule: on a screen other than the design's 800 x 600 the window's outer
// size, frame and caption included, is the design's times the screen's size over 800 x 600, in the
// design's 32-bit integer arithmetic on device pixels, and the layout inside grows by one uniform
// factor so that it keeps its proportions. On an 800-pixel-wide screen nothing changes.
//   800 x 600 at 96 ppi:          client 370 x 273 (462 x 341 at 0.8), layout factor 1
//   1024 x 768 at 96 ppi, no frame: outer 370 * 1024 / 800 = 473, 273 * 768 / 600 = 349,
//                                 layout factor min(1.28, 1.28, 473 / 370, 349 / 273) = 1.278
// A frame that does not grow with the screen takes its share of a smaller window: the factor is
// never larger than what fits the design's client area into the one the rule gives.
#include <QMargins>
#include <QSize>

#include "ui/design/DesignScale.h"

namespace ui {

class ScreenRule {
public:
    // The layout was made on an 800 x 600 screen.
    static constexpr QSize kDesignScreen{800, 600};

    // designClient: the window's client area in design pixels.
    ScreenRule(const ScreenPixels& screen, QSize designClient);

    // Whether the rule changes anything on this screen.
    bool applies() const { return screen_.size.width() != kDesignScreen.width(); }

    // The screen's resolution alone, with no layout factor.
    const DesignScale& baseScale() const { return baseScale_; }

    // The client area at the screen's resolution, before the rule.
    QSize designClient() const;
    // The client area the rule gives with a frame of those margins.
    QSize client(const QMargins& frame) const;
    // The uniform layout factor for the window the rule gives with that frame; 1 where the rule
    // does not apply.
    double layoutFactor(const QMargins& frame) const;

private:
    ScreenPixels screen_;
    DesignScale baseScale_;
    QSize designClient_;
};

}  // namespace ui
