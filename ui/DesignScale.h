#pragma once
// How the program's 120-pixels-per-inch design maps onto the screen: every position, size and
// design font of every window goes through one factor, the screen's logical resolution divided by
// 120, rounded to whole pixels. Point sizes (the window's 10-point font) are turned into pixels
// with the same screen's resolution.
//   at 96 ppi:  factor 0.8, DesignScale(...)(462) == 370, rect(152, 40, 57, 29) == (122,32 46x23)
//   at 120 ppi: factor 1.0, every design value as it stands
//
// The program's windows all open on one screen, the primary one; DesignScale::ofProgramScreen()
// is its scale.
#include <QPoint>
#include <QRect>

class QScreen;

namespace ui {

// The screen the program's windows open on and are centred on.
QScreen* ProgramScreen();

class DesignScale {
public:
    static constexpr int kDesignPixelsPerInch = 120;

    // The design scale of the program's screen (1.0 when there is no screen).
    static DesignScale ofProgramScreen();
    // The scale on a screen of the given logical resolution.
    static DesignScale forResolution(double pixelsPerInch);

    DesignScale() = default;

    double factor() const { return pixelsPerInch_ / kDesignPixelsPerInch; }
    double pixelsPerInch() const { return pixelsPerInch_; }

    // A design length in pixels on this screen, rounded.
    int operator()(int designPixels) const;
    QPoint point(int x, int y) const;
    QRect rect(int x, int y, int width, int height) const;

    // The height in pixels of a font of the given point size on this screen, rounded.
    int pointsToPixels(int points) const;

private:
    explicit DesignScale(double pixelsPerInch) : pixelsPerInch_(pixelsPerInch) {}

    double pixelsPerInch_ = kDesignPixelsPerInch;
};

}  // namespace ui
