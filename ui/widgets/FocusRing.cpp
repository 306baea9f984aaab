#include "ui/widgets/FocusRing.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace ui {
namespace {

// The ring's colour: black beside a light surface, white beside a dark one, by the surface's
// relative luminance (WCAG), so that the ring keeps 3 : 1 or more against it either way.
QColor RingColourBeside(const QColor& surface)
{
    const auto linear = [](qreal channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const qreal luminance = 0.2126 * linear(surface.redF()) + 0.7152 * linear(surface.greenF())
                            + 0.0722 * linear(surface.blueF());
    // Where black and white contrast equally: (L + 0.05) / 0.05 = 1.05 / (L + 0.05).
    return luminance > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
}

class RingWidget : public QWidget {
public:
    explicit RingWidget(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    // A ring of width around the rectangle, with a halo of one pixel of the opposite colour
    // outside it, so that it keeps its contrast over any picture. Where the window's edge leaves
    // no room outside (a control that fills its page), the ring goes inside instead, within the
    // control's frame of frameWidth.
    void setRing(const QRect& around, int frameWidth, int width, const QColor& colour)
    {
        width_ = width;
        colour_ = colour;
        halo_ = colour == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
        const int reach = width + kHalo;
        const QRect outside = around.adjusted(-reach, -reach, reach, reach);
        const bool inside = !parentWidget()->rect().contains(outside);
        // Inside, a pixel wider: the control's own lines cross it there.
        if (inside)
            ++width_;
        setGeometry(inside ? around.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth)
                           : outside);
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const auto band = [&](int from, int to, const QColor& colour) {
            QPainterPath ring;
            ring.addRect(rect().adjusted(from, from, -from, -from));
            ring.addRect(rect().adjusted(to, to, -to, -to));
            painter.fillPath(ring, colour);
        };
        band(0, kHalo, halo_);
        band(kHalo, kHalo + width_, colour_);
    }

private:
    static constexpr int kHalo = 1;
    int width_ = 2;
    QColor colour_ = Qt::black;
    QColor halo_ = Qt::white;
};

// The control whose focus an inner widget holds for it.
QWidget* Outermost(QWidget* focused)
{
    QWidget* target = focused;
    while (target->parentWidget() && !target->isWindow()
           && target->parentWidget()->focusProxy() == target)
        target = target->parentWidget();
    return target;
}

}  // namespace

FocusRing::FocusRing(QObject* parent) : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
    follow(QApplication::focusWidget());
}

int FocusRing::widthFor(qreal devicePixelRatio)
{
    return std::max(1, int(std::ceil(2 / devicePixelRatio - 1e-9)));
}

// Where the ring is drawn: on top of the control's window; for a window that is itself a scrolled
// text (the help viewer), on its viewport, which would otherwise cover it.
QWidget* RingHost(QWidget* target)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target); area && target->isWindow())
        return area->viewport();
    return target->window();
}

void FocusRing::follow(QWidget* focused)
{
    if (target_)
        target_->removeEventFilter(this);
    target_ = focused ? Outermost(focused) : nullptr;
    // A window that is itself the control (the help viewer's text) has the ring inside it.
    if (!target_ || (target_->isWindow() && !qobject_cast<QAbstractScrollArea*>(target_.data()))) {
        if (ring_)
            ring_->hide();
        target_ = nullptr;
        return;
    }
    target_->installEventFilter(this);
    QWidget* host = RingHost(target_);
    if (!ring_ || ring_->parentWidget() != host) {
        delete ring_;
        ring_ = new RingWidget(host);
    }
    place();
}

void FocusRing::place()
{
    if (!target_ || !ring_)
        return;
    if (!target_->isVisible()) {
        ring_->hide();
        return;
    }
    QWidget* host = ring_->parentWidget();
    const bool onViewport = host != target_->window();
    const QRect around =
        onViewport ? host->rect() : QRect(target_->mapTo(host, QPoint(0, 0)), target_->size());
    const QWidget* surface = onViewport                ? host
                             : target_->parentWidget() ? target_->parentWidget()
                                                       : host;
    const auto* frame = qobject_cast<const QFrame*>(target_.data());
    static_cast<RingWidget*>(ring_.data())
        ->setRing(around, frame && !onViewport ? frame->frameWidth() : 0,
                  widthFor(target_->window()->devicePixelRatioF()),
                  RingColourBeside(surface->palette().color(surface->backgroundRole())));
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == target_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange: place(); break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
