#pragma once
// Where a top-level window of the program goes: its outer frame, caption included, centred on the
// program's screen the first time it is shown; afterwards it stays wherever the user leaves it.
//
// A window manager may add its frame only once the window is mapped, so the frame a window is
// sized and centred with before it first shows can be none at all. When the real frame first
// becomes known, the placement runs again with it: the size rule (if the window has one) gives the
// client size for that frame, and the window is centred again. So the window ends at the rule's
// size and centred whether the frame is known early, late or never.
#include <QMargins>
#include <QObject>
#include <QSize>

#include <functional>

class QWidget;

namespace ui {

// Shows a window that is hidden, restores it when it is minimised, raises it above the others and
// makes it the active window: what asking for the About box or the help does.
void BringToFront(QWidget* window);

class WindowPlacement : public QObject {
    Q_OBJECT

public:
    // The client size a window takes when its frame has these margins.
    using SizeRule = std::function<QSize(const QMargins& frame)>;

    explicit WindowPlacement(QWidget* window);

    // Sizes the window by rule with the frame known now, and again when the real frame arrives.
    // The platform window is created for it, so that the frame is known as early as it can be.
    void setSizeRule(SizeRule rule);

    // Centres the window's frame on the program's screen, the first time only; to be called as
    // the window is first shown.
    void placeOnFirstShow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMargins currentFrame() const;
    void applySize(const QMargins& frame);
    void centre();

    QWidget* window_;
    SizeRule rule_;
    QMargins frameUsed_;
    bool placed_ = false;
    // The real frame has been seen once; from then on the user decides where the window is.
    bool settled_ = false;
    bool catchingUp_ = false;
};

}  // namespace ui
