#pragma once
// A toolbar speed button: a raised three-dimensional button with a 16 x 16 glyph beside its
// caption. It looks pressed while the left mouse button is held on it (and up again while the
// pointer is dragged off), acts when the button is released over it, never takes the keyboard
// focus and never stays down. Its glyph comes from an SVG; the disabled look is derived from it.
#include <QAbstractButton>
#include <QIcon>

namespace ui {

class SpeedButton : public QAbstractButton {
    Q_OBJECT

public:
    // glyphSource: a resource path such as ":/pitwise/glyph-exit.svg". glyphSize: the glyph's
    // side in device-independent pixels.
    SpeedButton(const QString& caption, const QString& glyphSource, int glyphSize,
                QWidget* parent = nullptr);

    int glyphSize() const { return glyphSize_; }
    void setGlyphSize(int size);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int glyphSize_ = 16;
};

}  // namespace ui
