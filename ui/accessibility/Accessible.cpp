#include "ui/accessibility/Accessible.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>

#include "ui/accessibility/AccessibleText.h"
#include "ui/accessibility/GridAccessible.h"
#include "ui/accessibility/SpinEditAccessible.h"
#include "ui/widgets/ReadOnlyEdit.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/StringGrid.h"

namespace ui {
namespace {

// The spin edit whose text field this is, if it is one.
SpinEdit* spinEditOfEditor(QObject* object)
{
    auto* field = qobject_cast<SpinEdit*>(object->parent());
    return field != nullptr && field->editor() == object ? field : nullptr;
}

QAccessibleInterface* programInterface(const QString& className, QObject* object)
{
    // Qt asks with the object's own class first and then with each base class; answering only
    // the first leaves every other control to Qt's own interfaces.
    if (object == nullptr || !object->isWidgetType()
        || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto* grid = qobject_cast<StringGrid*>(object))
        return new GridAccessible(grid);
    if (auto* field = qobject_cast<SpinEdit*>(object))
        return new SpinEditAccessible(field);
    if (auto* arrows = qobject_cast<SpinButton*>(object))
        return new SpinButtonAccessible(arrows);
    if (auto* field = qobject_cast<ReadOnlyEdit*>(object))
        return new ReadOnlyFieldAccessible(field);
    // A spin edit's editor that can be typed into stays Qt's editable line edit.
    if (SpinEdit* owner = spinEditOfEditor(object); owner != nullptr && !owner->editorEnabled())
        return new ReadOnlyFieldAccessible(owner->editor());
    if (auto* label = qobject_cast<QLabel*>(object);
        label != nullptr && !label->accessibleName().isEmpty())
        return new ValueLabelAccessible(label);
    return nullptr;
}

}  // namespace

void SetAccessibleText(QWidget* control, const QString& name, const QString& description)
{
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
    auto* spinEdit = qobject_cast<SpinEdit*>(control);
    if (!spinEdit)
        return;
    spinEdit->editor()->setAccessibleName(name);
    spinEdit->editor()->setAccessibleDescription(description);
    for (auto* arrows : spinEdit->findChildren<SpinButton*>(Qt::FindDirectChildrenOnly))
        arrows->setAccessibleName(name + QStringLiteral(" step"));
}

void InstallAccessibility() { QAccessible::installFactory(programInterface); }

}  // namespace ui
