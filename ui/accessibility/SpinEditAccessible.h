#pragma once
// A spin edit and an arrow pair as assistive technology meets them.
//
// A spin edit is a spin box: its value, minimum, maximum and step (the increment in force, so the
// RPM's 1000 while Shift holds it) through the value interface, its text through the text
// interface, read-only and never editable where its editor is disabled, and the increase and
// decrease actions, which step as its arrows do. Setting its value writes the value clamped into
// the range, as the program's own writes do. Its children stay its parts: the text, which takes
// the keyboard focus, and the arrow pair. It raises the value change event with every change of
// its text (SpinEdit).
//
// An arrow pair, a spin edit's or a tire field's (sbTC, sbNTC), is a button with the increase and
// decrease actions, each one click on the up or down arrow: the same step, through the same
// handlers, as the mouse gives.
//   seEG at 15, "decrease"           -> 14
//   sbTC beside "33  ", "increase"   -> "33 1/16" (a whole inch while the Shift flag is set)
#include <QAccessibleWidget>

#include "ui/accessibility/AccessibleText.h"

namespace ui {

class SpinButton;
class SpinEdit;

class SpinEditAccessible : public QAccessibleWidget,
                           public QAccessibleValueInterface,
                           public ReadOnlyText {
public:
    explicit SpinEditAccessible(SpinEdit* field);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    using ReadOnlyText::text;

protected:
    QString shownText() const override;
    QLineEdit* lineEdit() const override;

private:
    SpinEdit* field() const;
};

class SpinButtonAccessible : public QAccessibleWidget {
public:
    explicit SpinButtonAccessible(SpinButton* arrows);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    SpinButton* arrows() const;
};

}  // namespace ui
