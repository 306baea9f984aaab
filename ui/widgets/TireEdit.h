#pragma once
// The read-only field of a tire circumference. Its text is the circumference's text and its Tag
// the sixteenths index; only the tire steps change them. changed() follows every change of the
// text, within the write.
//
// While it has the focus, the Up and Down keys (with any modifiers) ask for a step up or down
// (upKeyPressed, downKeyPressed), each key-down once, a held key at every repeat: the gear page
// steps the field on them exactly as on a click of its spin button. They come after the window's
// key preview, which sets the Shift flag that chooses the whole-inch step. The field does nothing
// else with those keys.
#include "calc/Tire.h"
#include "ui/widgets/ReadOnlyEdit.h"

namespace ui {

class TireEdit : public ReadOnlyEdit {
    Q_OBJECT
    Q_PROPERTY(int Tag READ tag WRITE setTag)
    Q_PROPERTY(bool selectOnKeyboardEntry READ selectOnKeyboardEntry WRITE setSelectOnKeyboardEntry)

public:
    explicit TireEdit(QWidget* parent = nullptr);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Select the whole text when the field is entered with the keyboard.
    bool selectOnKeyboardEntry() const { return selectOnKeyboardEntry_; }
    void setSelectOnKeyboardEntry(bool select) { selectOnKeyboardEntry_ = select; }

    calc::TireCircumference circumference() const { return {text().toStdString(), tag_}; }

signals:
    void changed();
    void upKeyPressed();
    void downKeyPressed();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int tag_ = 0;
    bool selectOnKeyboardEntry_ = true;
};

}  // namespace ui
