#pragma once
// A pair of arrow buttons, the upper half up and the lower half down. Pressing the left mouse
// button on a half draws it pressed; releasing over the same half raises one upClick or
// downClick. While the button is held over the half the event repeats, 400 ms after the press and
// then every 100 ms; moving off the half pauses the repeat and coming back resumes it. It never
// takes the keyboard focus.
#include <QWidget>

class QTimer;

namespace ui {

class SpinButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool upPressed READ upPressed)
    Q_PROPERTY(bool downPressed READ downPressed)

public:
    explicit SpinButton(QWidget* parent = nullptr);

    // The half drawn pressed: held with the pointer over it.
    bool upPressed() const { return held_ == Half::Up && over_; }
    bool downPressed() const { return held_ == Half::Down && over_; }

    QSize sizeHint() const override;

signals:
    void upClick();
    void downClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Half { None, Up, Down };

    Half halfAt(QPoint pos) const;
    QRect halfRect(Half half) const;
    void repeat();
    void release();
    void emitClick(Half half);
    void drawHalf(class QPainter& painter, Half half, bool pressed) const;

    QTimer* repeatTimer_ = nullptr;
    Half held_ = Half::None;
    bool over_ = false;
};

}  // namespace ui
