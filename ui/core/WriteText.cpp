#include "ui/core/WriteText.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>

#include "ui/core/Handlers.h"

namespace ui {
namespace {

// Qt raises the text update event for a line edit's own changes, never for a label's.
void announceLabelText(QLabel* label, const QString& before)
{
    if (!QAccessible::isActive() || label->text() == before)
        return;
    // A label without a name of its own raises the name change itself.
    if (!label->accessibleName().isEmpty()) {
        QAccessibleEvent named(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
    if (face != nullptr && face->textInterface() != nullptr) {
        QAccessibleTextUpdateEvent updated(label, 0, before, label->text());
        QAccessible::updateAccessibility(&updated);
    }
}

}  // namespace

void WriteText(QLineEdit* field, const QString& text)
{
    if (field->text() == text)
        return;
    field->setText(text);
    RethrowHeldError();
}

void WriteText(QLabel* label, const QString& text)
{
    const QString before = label->text();
    label->setText(text);
    announceLabelText(label, before);
    // A label placed by its corner grows and shrinks with what it shows.
    label->adjustSize();
}

}  // namespace ui
