/*
 * Converts design lengths and point sizes to Qt's logical pixels in two roundings, first to whole
 * device pixels, then through the device pixel ratio. The factories fix resolution and ratio, and
 * no method alters a scale afterwards: another layout factor means another object.
 */
#include "ui/design/DesignScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

namespace ui {

QScreen* ProgramScreen() { return QGuiApplication::primaryScreen(); }

ScreenPixels ScreenPixels::ofProgramScreen()
{
    const QScreen* screen = ProgramScreen();
    if (!screen)
        return {};
    // Qt reports the screen in its logical pixels, its resolution in logical pixels per inch.
    const double ratio = screen->devicePixelRatio();
    // A screen of 1280 x 720 logical pixels, 96 per inch, at ratio 1.5 gives 1920 x 1080 and 144
    // per inch.
    return {(QSizeF(screen->geometry().size()) * ratio).toSize(),
            screen->logicalDotsPerInchY() * ratio, ratio};
}

DesignScale DesignScale::ofProgramScreen() { return forScreen(ScreenPixels::ofProgramScreen()); }

DesignScale DesignScale::forScreen(const ScreenPixels& screen)
{
    return DesignScale(screen.pixelsPerInch, screen.devicePixelRatio, 1);
}

DesignScale DesignScale::forResolution(double pixelsPerInch)
{
    return DesignScale(pixelsPerInch, 1, 1);
}

DesignScale DesignScale::withLayoutFactor(double layoutFactor) const
{
    // The new factor replaces the present one and is not multiplied by it: asking 1.5 of a scale
    // at 1.8 gives 1.5.
    return DesignScale(pixelsPerInch_, devicePixelRatio_, layoutFactor);
}

int DesignScale::operator()(int designPixels) const
{
    return toLogical(qRound(designPixels * factor()));
}

QPoint DesignScale::point(int x, int y) const { return {(*this)(x), (*this)(y)}; }

QRect DesignScale::rect(int x, int y, int width, int height) const
{
    // Width and height are rounded by themselves, not taken from scaled edges, so equal design
    // sizes come out equal wherever they stand. At 0.8, x 152 and width 57 become 122 and 46,
    // ending at 168, though 209 alone scales to 167.
    return {(*this)(x), (*this)(y), (*this)(width), (*this)(height)};
}

QRect DesignScale::rect(QPoint topLeft, QSize size) const
{
    return rect(topLeft.x(), topLeft.y(), size.width(), size.height());
}

int DesignScale::pointsToPixels(int points) const
{
    // Ten points at 192 per inch and ratio 2 are 26.67, so 27 device pixels, then 13.5, so 14
    // logical ones.
    return toLogical(qRound(points * pixelsPerInch_ / 72 * layoutFactor_));
}

int DesignScale::toDevice(int logical) const { return qRound(logical * devicePixelRatio_); }

QSize DesignScale::toDevice(QSize logical) const
{
    return {toDevice(logical.width()), toDevice(logical.height())};
}

int DesignScale::toLogical(int device) const { return qRound(device / devicePixelRatio_); }

QSize DesignScale::toLogical(QSize device) const
{
    return {toLogical(device.width()), toLogical(device.height())};
}

}  // namespace ui
