#pragma once
// The texts that assistive technology reads and never changes: the result fields, the tire fields,
// the text of a spin edit whose editor is disabled, and the decimal labels beside the tire fields.
//
// Qt's own line edit interface offers every line edit as editable, read-only or not, and a label
// that has an accessible name of its own reads as that name alone: "Tire Cir. in inches" and never
// the "33.000" it shows. Here:
//   - a read-only field (ReadOnlyEdit, TireEdit, a spin edit's disabled editor) is a text of role
//     EditableText, read-only and never editable, with the text interface and no editable-text
//     interface. A result shown beside a unit of its own is named with the unit by its
//     page: eSpeed "Speed in mph", eFront "Front %" (the caption and the "%" label beside it)
//   - a label named apart from what it shows (lTC, lNTC) is a static text named by both, in the
//     form the command line writes it, and its text interface reads what it shows:
//       lTC showing "33.000"  ->  name "Tire Cir. in inches: 33.000", text "33.000"
//
// Both read their texts live from the widget. A line edit reports its own text changes (Qt raises
// the text update event for it); a label does not, so the program's label writes announce it
// (WriteText).
#include <QAccessibleWidget>
#include <QPointer>

class QLabel;
class QLineEdit;

namespace ui {

// The text interface of a text that only the program writes: what a reader needs to read it by
// character, word or whole, with no selection of its own unless the widget has one.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

protected:
    virtual QString shownText() const = 0;
    // The line edit whose cursor and selection the text reports, if it is one.
    virtual QLineEdit* lineEdit() const { return nullptr; }
};

class ReadOnlyFieldAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit ReadOnlyFieldAccessible(QLineEdit* field);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    using ReadOnlyText::text;

protected:
    QString shownText() const override;
    QLineEdit* lineEdit() const override;
};

class ValueLabelAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit ValueLabelAccessible(QLabel* label);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    using ReadOnlyText::text;

protected:
    QString shownText() const override;

private:
    QLabel* label() const;
};

}  // namespace ui
