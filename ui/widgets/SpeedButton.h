#pragma once
// A toolbar speed button: a raised three-dimensional button with a 16 x 16 glyph beside its
// caption. It looks pressed while the left mouse button is held on it (and up again while the
// pointer is dragged off), acts when the button is released over it, never takes the keyboard
// focus and never stays down. Its glyph is an icon of the program's pictures; the disabled look is
// derived from it.
#include <QAbstractButton>
#include <QIcon>
#include <QStaticText>

namespace ui {

class SpeedButton : public QAbstractButton {
    Q_OBJECT

public:
    // glyphSize: the glyph's side in Qt's logical pixels.
    SpeedButton(const QString& caption, const QIcon& glyph, int glyphSize,
                QWidget* parent = nullptr);

    int glyphSize() const { return glyphSize_; }
    void setGlyphSize(int size);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The caption laid out once for each font it is shown in, not on every paint: when the font
    // is set, or else when it is first needed.
    void prepareCaption() const;

    int glyphSize_ = 16;
    mutable QStaticText caption_;
    mutable int captionWidth_ = 0;
    mutable bool captionPrepared_ = false;
};

}  // namespace ui
