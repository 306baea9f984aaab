/*
 * Turns design lengths and point sizes into whole pixels from one stored resolution.
 */
#include "ui/DesignScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

namespace ui {

QScreen* ProgramScreen() { return QGuiApplication::primaryScreen(); }

DesignScale DesignScale::ofProgramScreen()
{
    const QScreen* screen = ProgramScreen();
    return DesignScale(screen ? screen->logicalDotsPerInchY() : kDesignPixelsPerInch);
}

DesignScale DesignScale::forResolution(double pixelsPerInch) { return DesignScale(pixelsPerInch); }

int DesignScale::operator()(int designPixels) const { return qRound(designPixels * factor()); }

QPoint DesignScale::point(int x, int y) const { return {(*this)(x), (*this)(y)}; }

QRect DesignScale::rect(int x, int y, int width, int height) const
{
    // Position and size round separately: at 96 ppi, x 152 and width 57 end at 122 + 46 = 168,
    // though 209 scales to 167.
    return {(*this)(x), (*this)(y), (*this)(width), (*this)(height)};
}

// 10 points at 96 ppi give 13.33, so 13 pixels.
int DesignScale::pointsToPixels(int points) const { return qRound(points * pixelsPerInch_ / 72); }

}  // namespace ui
