#pragma once
// The program's hints. A control offers a hint through its Qt property "hint" (a QString); when
// the pointer has rested on it for 800 ms, a pale yellow box with the text appears, its left edge
// at the control's left edge and its top a little below the control's bottom. The box goes when
// the pointer leaves the control, on a mouse press or on a key, and otherwise stays: hints have no
// time-out. After a press or a key the hint stays away until the pointer reaches another control.
//
// A pointer over a child of a control (the editor inside a spin edit, say) counts as over the
// nearest enclosing control that has a hint, within the same window.
//
// One controller serves the whole application, watching its events through an application event
// filter; Qt's own tool tips play no part.
#include <QObject>
#include <QPointer>
#include <QTimer>

class QLabel;
class QWidget;

namespace ui {

class HintController : public QObject {
    Q_OBJECT

public:
    static constexpr int kHintPauseMs = 800;
    // The gap between the control's bottom and the hint's top, in design pixels (120 ppi).
    static constexpr int kDesignGapBelowControl = 6;

    // Installs the one controller on the application if it isn't there yet and returns it.
    static HintController* install();

    // The hint window while one is or has been shown, for tests and accessibility; null before.
    QLabel* hintWindow() const;
    bool hintShown() const;

    // The control whose hint the pointer is waiting on or showing, if any.
    QWidget* control() const { return control_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit HintController(QObject* parent);

    void pointerOver(QWidget* widget);
    void cancel();
    void forgetControl();
    void showHint();
    void hideHint();

    QPointer<QWidget> control_;
    QPointer<QLabel> hintWindow_;
    QTimer pause_;
    // A press or a key over control_ put its hint away until the pointer moves to another control.
    bool cancelled_ = false;
};

// The nearest widget from widget up to its window whose "hint" property is a non-empty text.
QWidget* HintedControlAt(QWidget* widget);

}  // namespace ui
