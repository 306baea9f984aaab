/*
 * Lets assistive technology read, set and step a spin edit, and press the arrows of an arrow pair.
 * Reads go to the widget at each call, so no copy of the value is held here. Changes to the spin
 * edit go through RunHandler to its own setter and step methods, while the arrow pair only raises
 * its click signals and leaves the step to whoever is connected.
 */
#include "ui/accessibility/SpinEditAccessible.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

#include "ui/core/Handlers.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/SpinEdit.h"

namespace ui {

SpinEditAccessible::SpinEditAccessible(SpinEdit* field)
    : QAccessibleWidget(field, QAccessible::SpinBox)
{}

// The cast is sound because the constructor accepts nothing but a SpinEdit.
SpinEdit* SpinEditAccessible::field() const { return static_cast<SpinEdit*>(widget()); }

// Gives the inherited text interface the editor whose cursor and selection it reports.
QLineEdit* SpinEditAccessible::lineEdit() const { return field()->editor(); }

QString SpinEditAccessible::shownText() const { return field()->text(); }

QString SpinEditAccessible::text(QAccessible::Text t) const
{
    // The value is the text as it stands in the field, which can differ from currentValue() while
    // the text is unparsable. Names and descriptions come from the base class.
    if (t == QAccessible::Value)
        return shownText();
    return QAccessibleWidget::text(t);
}

QAccessible::State SpinEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Read at each query, so the state follows the editor being enabled or disabled.
    state.editable = field()->editorEnabled();
    state.selectableText = true;
    return state;
}

void* SpinEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    switch (type) {
    // Each base has its own address within the object, so the pointer must be cast to the
    // interface asked for before it becomes a void pointer.
    case QAccessible::ValueInterface: return static_cast<QAccessibleValueInterface*>(this);
    case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface*>(this);
    default: return QAccessibleWidget::interface_cast(type);
    }
}

// What the field reads, unparsable text included (as its minimum), so that a reader hears the
// value the program calculates with.
QVariant SpinEditAccessible::currentValue() const { return field()->value(); }

void SpinEditAccessible::setCurrentValue(const QVariant& value)
{
    bool isNumber = false;
    const double wanted = value.toDouble(&isNumber);
    if (!isNumber)
        return;
    // Clamped here first so that no double is converted outside the integer range.
    const double clamped =
        std::clamp(wanted, double(field()->minValue()), double(field()->maxValue()));
    // lround takes halves away from zero, so 14.5 becomes 15. Rounding after the clamp cannot
    // leave the range, whose ends are whole numbers.
    RunHandler([&] { field()->setValue(int(std::lround(clamped))); });
}

QVariant SpinEditAccessible::maximumValue() const { return field()->maxValue(); }

QVariant SpinEditAccessible::minimumValue() const { return field()->minValue(); }

QVariant SpinEditAccessible::minimumStepSize() const { return field()->increment(); }

QStringList SpinEditAccessible::actionNames() const
{
    // The step actions are added to the widget's own, so doAction must pass on any name it does
    // not know.
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

void SpinEditAccessible::doAction(const QString& actionName)
{
    if (actionName == increaseAction())
        RunHandler([this] { field()->stepUp(); });
    else if (actionName == decreaseAction())
        RunHandler([this] { field()->stepDown(); });
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList SpinEditAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == increaseAction())
        return {QStringLiteral("Up")};
    if (actionName == decreaseAction())
        return {QStringLiteral("Down")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

SpinButtonAccessible::SpinButtonAccessible(SpinButton* arrows)
    : QAccessibleWidget(arrows, QAccessible::PushButton)
{}

SpinButton* SpinButtonAccessible::arrows() const { return static_cast<SpinButton*>(widget()); }

QStringList SpinButtonAccessible::actionNames() const
{
    return {increaseAction(), decreaseAction()};
}

// One click on an arrow is its signal, raised once; whoever steps on it (the spin edit, the gear
// page's tire handlers) runs its handler as for the mouse.
void SpinButtonAccessible::doAction(const QString& actionName)
{
    // Emitting a signal works on a disabled widget too, so the check that a mouse click gets from
    // Qt has to be made here.
    if (!arrows()->isEnabled())
        return;
    if (actionName == increaseAction())
        emit arrows()->upClick();
    else if (actionName == decreaseAction())
        emit arrows()->downClick();
}

}  // namespace ui
