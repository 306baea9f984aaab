#pragma once
// The kart from above, front at the top and its left side on the left, drawn with QPainter: the
// four wheels with each corner's weight and share beside it, the centre of mass, and the ballast
// where it is to be bolted, or, when the wanted shares cannot be reached with the ballast, the
// shaded range of centres of mass the ballast can give and the wanted one outside it.
//
// Geometry, so that a point's pixel follows from its numbers: the wheels' centres stand at
// x = 25 % and 75 % of the width (left, right) and y = 20 % and 80 % of the height (front, rear).
// A point a fraction f of the wheelbase forward of the rear axle and a fraction l of the track from
// the right-side wheels is at
//   x = 0.75 width - l x 0.5 width,   y = 0.8 height - f x 0.6 height
//   400 x 400, ballast at f 0.72, l 0.84: x = 300 - 168 = 132, y = 320 - 172.8 = 147.2
// The ballast is a filled orange square 12 pixels wide, the centre of mass a filled dark blue dot,
// the centre of mass with ballast a dark blue ring. The accessible description reads it all as
// text.
#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

namespace ui {

class KartTopView : public QWidget {
    Q_OBJECT

public:
    struct Corner {
        QString weight;  // "55.0 lb"
        QString share;   // "18.3 %"
    };

    // A place as fractions: forward of the rear axle along the wheelbase, from the right-side
    // wheels across the track.
    struct Place {
        long double forward = 0.0L;
        long double fromRight = 0.0L;
    };

    struct Picture {
        Corner leftFront, rightFront, leftRear, rightRear;
        Place centreOfMass;
        std::optional<Place> ballast;  // where to bolt it
        QString ballastText;           // "20.0 lb"
        std::optional<Place> centreWithBallast;
        // When the wanted shares cannot be reached: the range of centres the ballast can give,
        // and the wanted one.
        std::optional<Place> reachableLowest, reachableHighest;
        std::optional<Place> wanted;
    };

    static constexpr int kBallastSize = 12;
    static const QColor kBallastColour;
    static const QColor kCentreColour;
    static const QColor kReachableColour;

    explicit KartTopView(QWidget* parent = nullptr);

    void setPicture(const Picture& picture);
    QString description() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF pointAt(Place place) const;

    Picture picture_;
};

}  // namespace ui
