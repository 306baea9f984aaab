#pragma once
// A field that shows a text only the program writes: the result fields and the tire fields.
// Read-only in every way a text can arrive, input methods included: Qt's read-only line edit still
// inserts the text an input method commits. Each text written shows from its first character, as
// a text too long for the field ("1696.338" mph) must: Qt's own line edit would scroll to its end.
#include <QLineEdit>

namespace ui {

class ReadOnlyEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit ReadOnlyEdit(QWidget* parent = nullptr);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;
};

}  // namespace ui
