/*
 * Paints a kart seen from above out of one stored Picture and puts the same data into a sentence
 * list for assistive tools. New data comes in through setPicture, which stores it, rebuilds the
 * accessible description and schedules a repaint; paintEvent then works from the stored copy
 * alone. Corner texts arrive ready formatted, while places arrive as fractions that pointAt turns
 * into pixels and PlaceText into percentages. The optional places decide which marks are drawn and
 * which sentences are added.
 */
#include "ui/book/KartTopView.h"

#include <QPainter>

#include "ui/book/QuantityText.h"

namespace ui {
namespace {

// Shares of the widget's width and height, so the kart stretches with the widget; the radii below
// are fixed pixels and do not.
constexpr qreal kLeftWheelsX = 0.25;
constexpr qreal kRightWheelsX = 0.75;
constexpr qreal kFrontAxleY = 0.2;
constexpr qreal kRearAxleY = 0.8;
constexpr int kCentreRadius = 5;
// Larger than the dot's radius, so a ring round the same point leaves the dot visible inside it.
constexpr int kRingRadius = 8;

// A fraction as a percentage of the wheelbase or track, to a tenth.
QString FractionText(long double fraction) { return NumberText(fraction * 100.0L, 1); }

QString PlaceText(KartTopView::Place place)
{
    return FractionText(place.forward)
           + QStringLiteral(
               " % of the wheelbase forward of the rear "
               "axle, ")
           + FractionText(place.fromRight)
           + QStringLiteral(" % of the track from the right-side wheels");
}

}  // namespace

const QColor KartTopView::kBallastColour = QColor(224, 112, 0);
const QColor KartTopView::kCentreColour = QColor(32, 64, 128);
// The alpha of 110 out of 255 lets the frame and axle lines show through the shaded range.
const QColor KartTopView::kReachableColour = QColor(120, 200, 120, 110);

KartTopView::KartTopView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("kartTopView"));
    setAccessibleName(QStringLiteral("Kart from above"));
    setFocusPolicy(Qt::TabFocus);
    // Qt fills the widget with the palette's Window colour before paintEvent runs, which is why
    // paintEvent never clears the background itself.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void KartTopView::setPicture(const Picture& picture)
{
    picture_ = picture;
    // Has to follow the assignment above, because description() reads picture_.
    setAccessibleDescription(description());
    update();
}

QString KartTopView::description() const
{
    const auto corner = [](const QString& name, const Corner& c) {
        return name + QLatin1Char(' ') + c.weight + QStringLiteral(", ") + c.share;
    };
    QStringList parts{QStringLiteral("Kart from above, front at the top"),
                      corner(QStringLiteral("Left front"), picture_.leftFront),
                      corner(QStringLiteral("Right front"), picture_.rightFront),
                      corner(QStringLiteral("Left rear"), picture_.leftRear),
                      corner(QStringLiteral("Right rear"), picture_.rightRear),
                      QStringLiteral("Centre of mass at ") + PlaceText(picture_.centreOfMass)};
    if (picture_.ballast)
        parts << QStringLiteral("Ballast ") + picture_.ballastText + QStringLiteral(" at ")
                     + PlaceText(*picture_.ballast);
    if (picture_.centreWithBallast)
        parts << QStringLiteral("Centre of mass with ballast at ")
                     + PlaceText(*picture_.centreWithBallast);
    // Both ends are needed, the same condition paintEvent puts on the shaded rectangle.
    // ballastText is read here even when no ballast place is set, so the caller fills it in for
    // this case too.
    if (picture_.reachableLowest && picture_.reachableHighest) {
        parts << QStringLiteral("The wanted shares cannot be reached with ") + picture_.ballastText
                     + QStringLiteral("; the centre of mass can be from ")
                     + PlaceText(*picture_.reachableLowest) + QStringLiteral(" to ")
                     + PlaceText(*picture_.reachableHighest);
    }
    return parts.join(QStringLiteral(". ")) + QLatin1Char('.');
}

QSize KartTopView::sizeHint() const { return {360, 360}; }
QSize KartTopView::minimumSizeHint() const { return {240, 240}; }

QPointF KartTopView::pointAt(Place place) const
{
    const qreal w = width();
    const qreal h = height();
    // Pixel y grows downwards, so going forward lowers y, and going left from the right-side
    // wheels lowers x. In a 360 x 360 widget, a place at 0.5 and 0.5 gives x = 270 - 90 = 180 and
    // y = 288 - 108 = 180. Fractions outside 0 to 1 are not clamped and land beyond the wheels.
    return {kRightWheelsX * w - double(place.fromRight) * (kRightWheelsX - kLeftWheelsX) * w,
            kRearAxleY * h - double(place.forward) * (kRearAxleY - kFrontAxleY) * h};
}

void KartTopView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor ink = palette().color(QPalette::WindowText);
    const qreal w = width();
    const qreal h = height();
    // The wheels go through pointAt as the marks do, so both keep to one mapping: {1, 1} is a full
    // wheelbase forward and a full track from the right, the left front.
    const QPointF lf = pointAt({1, 1});
    const QPointF rf = pointAt({1, 0});
    const QPointF lr = pointAt({0, 1});
    const QPointF rr = pointAt({0, 0});

    // The frame, the axles and the wheels.
    painter.setPen(QPen(QColor(150, 150, 150), 2));
    painter.drawLine(lf, rf);
    painter.drawLine(lr, rr);
    painter.drawLine((lf + rf) / 2, (lr + rr) / 2);
    painter.drawRect(QRectF(lf, rr).adjusted(w * 0.06, h * 0.04, -w * 0.06, -h * 0.04));
    const QSizeF wheel(w * 0.07, h * 0.13);
    painter.setBrush(QColor(60, 60, 60));
    painter.setPen(Qt::NoPen);
    for (const QPointF& centre : {lf, rf, lr, rr})
        painter.drawRoundedRect(
            QRectF(centre - QPointF(wheel.width() / 2, wheel.height() / 2), wheel), 3, 3);
    painter.setBrush(Qt::NoBrush);

    // Each corner's weight and share outside its wheel.
    painter.setPen(ink);
    const QFontMetrics metrics = painter.fontMetrics();
    const auto label = [&](const Corner& corner, QPointF wheelCentre, bool left, bool front) {
        const qreal gap = wheel.height() / 2 + 4;
        // The baseline of the first of two lines. Above a front wheel it is raised by one more
        // line height, so that the second line's descent still ends at the gap; below a rear wheel
        // the ascent is added so that the first line starts there.
        const qreal y = front ? wheelCentre.y() - gap - metrics.descent() - metrics.height()
                              : wheelCentre.y() + gap + metrics.ascent();
        for (int line = 0; line < 2; ++line) {
            const QString text = line == 0 ? corner.weight : corner.share;
            const qreal width = metrics.horizontalAdvance(text);
            // Centred on the wheel unless that would cross the outer edge. In a widget 240 wide
            // the left wheel is at 60, so a text 130 wide would start at -5 and is moved to 2.
            const qreal x = left ? std::max<qreal>(2, wheelCentre.x() - width / 2)
                                 : std::min<qreal>(w - 2 - width, wheelCentre.x() - width / 2);
            painter.drawText(QPointF(x, y + line * metrics.height()), text);
        }
    };
    label(picture_.leftFront, lf, true, true);
    label(picture_.rightFront, rf, false, true);
    label(picture_.leftRear, lr, true, false);
    label(picture_.rightRear, rr, false, false);
    painter.drawText(QPointF(w / 2 - metrics.horizontalAdvance(QStringLiteral("Front")) / 2.0,
                             metrics.ascent() + 2),
                     QStringLiteral("Front"));

    // Painted before the dot and the rings so that they stay on top. Larger fractions give smaller
    // pixel coordinates, so a rectangle from lowest to highest comes out with negative sides until
    // normalized() swaps them.
    if (picture_.reachableLowest && picture_.reachableHighest) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kReachableColour);
        painter.drawRect(
            QRectF(pointAt(*picture_.reachableLowest), pointAt(*picture_.reachableHighest))
                .normalized());
        painter.setBrush(Qt::NoBrush);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    if (picture_.wanted) {
        painter.setPen(QPen(QColor(208, 16, 16), 2));
        painter.drawEllipse(pointAt(*picture_.wanted), kRingRadius, kRingRadius);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCentreColour);
    painter.drawEllipse(pointAt(picture_.centreOfMass), kCentreRadius, kCentreRadius);
    // Without this reset the ring below would be filled and cover the dot.
    painter.setBrush(Qt::NoBrush);
    if (picture_.centreWithBallast) {
        painter.setPen(QPen(kCentreColour, 2));
        painter.drawEllipse(pointAt(*picture_.centreWithBallast), kRingRadius, kRingRadius);
    }
    if (picture_.ballast) {
        // Smoothing suits the circles; the square is drawn without it to keep its edges sharp.
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QPointF at = pointAt(*picture_.ballast);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBallastColour);
        painter.drawRect(QRectF(at - QPointF(kBallastSize / 2.0, kBallastSize / 2.0),
                                QSizeF(kBallastSize, kBallastSize)));
        painter.setPen(ink);
        // The text starts 12 pixels right of the square's centre, 6 past its edge, and half an
        // ascent below the centre so that it sits roughly level with it.
        painter.drawText(at + QPointF(kBallastSize, metrics.ascent() / 2.0),
                         QStringLiteral("Ballast ") + picture_.ballastText);
    }
}

}  // namespace ui
