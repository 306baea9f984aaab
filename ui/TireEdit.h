#pragma once
// The read-only field of a tire circumference. Its text is the circumference's text and its Tag
// the sixteenths index; only the tire spin buttons change them. changed() follows every change of
// the text, within the write.
#include "calc/Tire.h"
#include "ui/ReadOnlyEdit.h"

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

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    int tag_ = 0;
    bool selectOnKeyboardEntry_ = true;
};

}  // namespace ui
