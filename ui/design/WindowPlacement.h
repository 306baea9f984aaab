#pragma once
// Where a top-level window of the program goes: its outer frame, caption included, centred on the
// program's screen's available area (what panels leave) the first time it is shown, never past
// its top-left corner; afterwards it stays wherever the user leaves it. A window of a fixed size
// gets it from its size rule; a resizable one may ask for a preferred size, which it takes as far
// as the available area holds it, frame included.
//
// A window manager may add its frame only once the window is mapped, so the frame a window is
// sized and centred with before it first shows can be none at all. And the frame the platform
// reports is not always the real one: with no frame property from a window manager (none running,
// or one that has not framed the window yet) it is reckoned from the window's size on the display
// against the size the program last heard of, and while a resize is on its way the two differ
// and the difference shows as a frame that is not there. Such a reading lasts only until the
// resize's own event arrives. So the frame is watched for good: whenever it reads otherwise than
// the one the window was sized and centred with, the size rule (if the window has one) gives the
// client size for it and the window is centred again. The last reading is the real frame, so the
// window ends at the rule's size and centred whether the frame is known early, late, never, or
// misread on the way. A frame does not change when the user moves the window, and a window the
// user has resized is left alone, so afterwards the window stays wherever the user leaves it.
#include <QMargins>
#include <QObject>
#include <QRect>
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

    // Sizes the window by rule with the frame known now, and again whenever the frame changes.
    // The platform window is created for it, so that the frame is known as early as it can be.
    void setSizeRule(SizeRule rule);

    // A resizable window's size: preferred, or smaller where the available area is smaller, frame
    // included; again when the frame changes, as long as the user has left the size alone.
    void setPreferredSize(QSize preferred);

    // Centres the window's frame on the program's screen's available area, the first time only;
    // to be called as the window is first shown.
    void placeOnFirstShow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QRect availableArea();
    QMargins currentFrame() const;
    // Whether the window still has the size the placement gave it (a resizable window the user
    // has resized keeps the user's size).
    bool applySize(const QMargins& frame);
    void centre();
    void catchUp();

    QWidget* window_;
    SizeRule rule_;
    QSize preferred_;
    // The frame the window was last sized and centred with, and the size it was given then.
    QMargins frameUsed_;
    QSize sizeGiven_;
    bool placed_ = false;
    // A frame other than the first has been taken.
    bool frameChanged_ = false;
    bool catchingUp_ = false;
};

}  // namespace ui
