#include "ui/window/HintController.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVariant>

#include "ui/design/DesignScale.h"

namespace ui {
namespace {

constexpr char kHintProperty[] = "hint";

QString hintOf(const QWidget* widget) { return widget->property(kHintProperty).toString(); }

// The deepest visible widget at a position local to widget, widget itself when no child is there,
// or null when the position lies outside it (the pointer is grabbed by a widget it has left).
QWidget* deepestAt(QWidget* widget, const QPoint& localPos)
{
    if (!widget->rect().contains(localPos))
        return nullptr;
    QWidget* child = widget->childAt(localPos);
    return child ? child : widget;
}

}  // namespace

QWidget* HintedControlAt(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (!hintOf(w).isEmpty())
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

HintController* HintController::install()
{
    auto* application = QCoreApplication::instance();
    if (!application)
        return nullptr;
    if (auto* existing =
            application->findChild<HintController*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    auto* controller = new HintController(application);
    application->installEventFilter(controller);
    return controller;
}

HintController::HintController(QObject* parent) : QObject(parent)
{
    pause_.setSingleShot(true);
    // A coarse timer may fire up to 5% early; the pause is a lower bound.
    pause_.setTimerType(Qt::PreciseTimer);
    pause_.setInterval(kHintPauseMs);
    connect(&pause_, &QTimer::timeout, this, &HintController::showHint);
}

QLabel* HintController::hintWindow() const { return hintWindow_; }

bool HintController::hintShown() const { return hintWindow_ && hintWindow_->isVisible(); }

bool HintController::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        if (watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (widget != hintWindow_)
                pointerOver(deepestAt(widget, mouse->position().toPoint()));
        }
        break;
    case QEvent::Enter:
        if (watched->isWidgetType() && watched != hintWindow_) {
            auto* widget = static_cast<QWidget*>(watched);
            const auto* enter = static_cast<QEnterEvent*>(event);
            pointerOver(deepestAt(widget, enter->position().toPoint()));
        }
        break;
    case QEvent::Leave:
        // Leave reaches only the widgets the pointer is no longer over: the control itself or
        // one of its ancestors means the pointer has left the control.
        if (control_ && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget == control_ || widget->isAncestorOf(control_))
                forgetControl();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::KeyPress: cancel(); break;
    case QEvent::Hide:
        if (control_ && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget == control_ || widget->isAncestorOf(control_))
                forgetControl();
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void HintController::pointerOver(QWidget* widget)
{
    QWidget* control = widget ? HintedControlAt(widget) : nullptr;
    if (control != control_) {
        hideHint();
        control_ = control;
        cancelled_ = false;
        if (control)
            pause_.start();
        else
            pause_.stop();
        return;
    }
    // Still on the same control: the pause counts from the moment the pointer came to rest.
    if (control && !cancelled_ && !hintShown())
        pause_.start();
}

void HintController::cancel()
{
    pause_.stop();
    hideHint();
    if (control_)
        cancelled_ = true;
}

void HintController::forgetControl()
{
    pause_.stop();
    hideHint();
    control_ = nullptr;
    cancelled_ = false;
}

void HintController::showHint()
{
    if (!control_ || cancelled_ || !control_->isVisible())
        return;
    QWidget* window = control_->window();
    if (!hintWindow_) {
        hintWindow_ = new QLabel(window, Qt::ToolTip | Qt::FramelessWindowHint
                                             | Qt::WindowTransparentForInput);
        hintWindow_->setObjectName(QStringLiteral("hintWindow"));
        hintWindow_->setAttribute(Qt::WA_ShowWithoutActivating);
        hintWindow_->setAttribute(Qt::WA_TransparentForMouseEvents);
        hintWindow_->setTextFormat(Qt::PlainText);
        hintWindow_->setFrameStyle(QFrame::Box | QFrame::Plain);
        hintWindow_->setLineWidth(1);
        hintWindow_->setMargin(1);
        hintWindow_->setAutoFillBackground(true);
        QPalette palette = hintWindow_->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Window, QColor(255, 255, 128));
            palette.setColor(group, QPalette::WindowText, Qt::black);
        }
        hintWindow_->setPalette(palette);
    } else if (hintWindow_->parentWidget() != window) {
        // Owned by the control's window, so it goes with that window; keep its flags on moving.
        hintWindow_->setParent(window, hintWindow_->windowFlags());
    }
    hintWindow_->setText(hintOf(control_));
    hintWindow_->adjustSize();
    const QPoint bottomLeft = control_->mapToGlobal(QPoint(0, control_->height()));
    hintWindow_->move(bottomLeft
                      + QPoint(0, DesignScale::ofProgramScreen()(kDesignGapBelowControl)));
    hintWindow_->show();
    hintWindow_->raise();
}

void HintController::hideHint()
{
    if (hintWindow_)
        hintWindow_->hide();
}

}  // namespace ui
