/*
 * Gives a control its screen reader texts and passes them on to a spin edit's inner parts.
 */
#include "ui/Accessible.h"

#include <QLineEdit>

#include "ui/SpinButton.h"
#include "ui/SpinEdit.h"

namespace ui {

void SetAccessibleText(QWidget* control, const QString& name, const QString& description)
{
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
    auto* spinEdit = qobject_cast<SpinEdit*>(control);
    if (!spinEdit)
        return;
    spinEdit->editor()->setAccessibleName(name);
    spinEdit->editor()->setAccessibleDescription(description);
    // Direct children only: the name "Weight" makes the arrows "Weight step", and they get no
    // description.
    for (auto* arrows : spinEdit->findChildren<SpinButton*>(Qt::FindDirectChildrenOnly))
        arrows->setAccessibleName(name + QStringLiteral(" step"));
}

}  // namespace ui
