#pragma once
// How the program's 120-pixels-per-inch design maps onto the screen. Everything is reckoned in
// the screen's device pixels, whatever Qt's own high-DPI scaling does: the design scale is the
// screen's resolution in device pixels per inch divided by 120, times a uniform layout factor
// (1 unless the main window's screen rule asks for another), rounded to whole device pixels and
// handed to Qt in its logical pixels. Point sizes (the window's 10-point font) are turned into
// pixels the same way.
//   96 ppi, ratio 1:    factor 0.8,  (462) -> 370, rect(152, 40, 57, 29) -> (122,32 46x23)
//   120 ppi, ratio 1:   factor 1.0,  every design value as it stands
//   192 ppi, ratio 2:   factor 1.6,  (462) -> 739 device pixels, 370 logical ones
//   96 ppi, layout 1.8: factor 1.44, (462) -> 665
//
// The program's windows all open on one screen, the primary one.
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;

namespace ui {

// A page of the main window's notebook as the design lays it out: everything a page places lies
// within this area from its top-left corner.
inline constexpr QSize kDesignPageSize{462, 314};

// The screen the program's windows open on and are centred on.
QScreen* ProgramScreen();

// The program's screen in device pixels: its size and resolution as the display has them, Qt's
// device pixel ratio taken out.
struct ScreenPixels {
    QSize size{800, 600};
    double pixelsPerInch = 96;
    double devicePixelRatio = 1;

    static ScreenPixels ofProgramScreen();
};

class DesignScale {
public:
    static constexpr int kDesignPixelsPerInch = 120;

    // The design scale of the program's screen (the design's own when there is no screen).
    static DesignScale ofProgramScreen();
    static DesignScale forScreen(const ScreenPixels& screen);
    // A screen of that resolution in device pixels and no device pixel ratio of Qt's.
    static DesignScale forResolution(double pixelsPerInch);

    DesignScale() = default;

    // The same screen with everything laid out layoutFactor times as large.
    DesignScale withLayoutFactor(double layoutFactor) const;

    // Device pixels per design pixel.
    double factor() const { return pixelsPerInch_ / kDesignPixelsPerInch * layoutFactor_; }
    double layoutFactor() const { return layoutFactor_; }
    double pixelsPerInch() const { return pixelsPerInch_; }
    double devicePixelRatio() const { return devicePixelRatio_; }

    // A design length in Qt's logical pixels: rounded to device pixels first.
    int operator()(int designPixels) const;
    QPoint point(int x, int y) const;
    QRect rect(int x, int y, int width, int height) const;
    QRect rect(QPoint topLeft, QSize size) const;

    // The pixel size, in Qt's logical pixels, of a font of the given point size laid out at this
    // scale.
    int pointsToPixels(int points) const;

    // Between Qt's logical pixels and device pixels.
    int toDevice(int logical) const;
    QSize toDevice(QSize logical) const;
    int toLogical(int device) const;
    QSize toLogical(QSize device) const;

private:
    DesignScale(double pixelsPerInch, double devicePixelRatio, double layoutFactor)
        : pixelsPerInch_(pixelsPerInch),
          devicePixelRatio_(devicePixelRatio),
          layoutFactor_(layoutFactor)
    {}

    double pixelsPerInch_ = kDesignPixelsPerInch;
    double devicePixelRatio_ = 1;
    double layoutFactor_ = 1;
};

}  // namespace ui
