#pragma once
// A keyboard focus that can be seen: a ring at least 2 device pixels wide drawn just outside the
// control that has the focus, in black on the program's light surfaces (or white on a dark one),
// so that it stands at least 3 : 1 against what is around it. It follows the focus through every
// window of the program (main window, About box, help viewer): one FocusRing watches the
// application's focus and keeps a ring widget on top of the focused control's window. The ring
// takes no clicks, no focus and no part in layouts; a control's own focus marks (the grid's dotted
// rectangle) stay as they are.
//
// A control that hands its focus to an inner editor (a spin edit) gets the ring around itself; one
// that fills its window to the edges (the chart grid, the help viewer's text) gets it just inside
// its frame. A halo of
// one pixel in the opposite colour borders the ring, so that it stands out over the pictures too.
#include <QPointer>
#include <QWidget>

namespace ui {

class FocusRing : public QObject {
    Q_OBJECT

public:
    explicit FocusRing(QObject* parent = nullptr);

    // The control the ring is drawn around now, or none.
    QWidget* target() const { return target_; }
    // The ring's own widget, for tests that measure it.
    QWidget* ring() const { return ring_; }

    // The ring's width in Qt's logical pixels on a screen of that ratio: 2 device pixels or more.
    static int widthFor(qreal devicePixelRatio);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);
    void place();

    QPointer<QWidget> target_;
    QPointer<QWidget> ring_;
};

}  // namespace ui
