/*
 * Answers a screen reader's questions about texts the program writes: their characters, word
 * pieces, selection and cursor. The shared part takes the characters from shownText() and the
 * selection and cursor from lineEdit(), and treats a null lineEdit() as having neither. The two
 * interfaces at the end supply the text of their field or label and hand out the shared part
 * through interface_cast. Each question fetches the text anew, so the offsets in an answer hold
 * for the text shown at that moment.
 */
#include "ui/accessibility/AccessibleText.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace ui {
namespace {

bool isBlank(QChar c) { return c.isSpace(); }

// The word around offset: a run of non-blanks, or of blanks when offset lies in one.
std::pair<int, int> wordAt(const QString& text, int offset)
{
    // Offset must lie inside the text; boundaryAt checks that first. In "12 34" offset 4 gives {3,
    // 5} and offset 2, the blank, gives {2, 3}.
    const bool blank = isBlank(text.at(offset));
    int start = offset;
    while (start > 0 && isBlank(text.at(start - 1)) == blank)
        --start;
    int end = offset + 1;
    while (end < text.size() && isBlank(text.at(end)) == blank)
        ++end;
    return {start, end};
}

// The piece of text of the boundary type around offset; a number text has no sentences or lines
// of its own, so those are the whole text.
std::pair<int, int> boundaryAt(const QString& text, int offset, QAccessible::TextBoundaryType type)
{
    // {-1, -1} stands for no piece. An offset equal to the size is refused too, so callers can
    // pass the end of the last piece, or -1, unchecked.
    if (text.isEmpty() || offset < 0 || offset >= text.size())
        return {-1, -1};
    switch (type) {
    case QAccessible::CharBoundary: return {offset, offset + 1};
    case QAccessible::WordBoundary: return wordAt(text, offset);
    default: return {0, int(text.size())};
    }
}

QString pieceOf(const QString& text, std::pair<int, int> piece, int* startOffset, int* endOffset)
{
    *startOffset = piece.first;
    *endOffset = piece.second;
    // Both offsets are already set to -1 here, which goes with the empty string.
    if (piece.first < 0)
        return {};
    return text.mid(piece.first, piece.second - piece.first);
}

}  // namespace

void ReadOnlyText::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = -1;
    QLineEdit* field = lineEdit();
    if (selectionIndex != 0 || field == nullptr || !field->hasSelectedText())
        return;
    *startOffset = field->selectionStart();
    *endOffset = field->selectionEnd();
}

int ReadOnlyText::selectionCount() const
{
    QLineEdit* field = lineEdit();
    return field != nullptr && field->hasSelectedText() ? 1 : 0;
}

// Selecting changes no text, so a reader may select as a user can.
void ReadOnlyText::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void ReadOnlyText::removeSelection(int selectionIndex)
{
    if (QLineEdit* field = lineEdit(); field != nullptr && selectionIndex == 0)
        field->deselect();
}

void ReadOnlyText::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    QLineEdit* field = lineEdit();
    if (field == nullptr || selectionIndex != 0)
        return;
    // Both ends are clamped before the length is taken. An end before the start gives a negative
    // length, which QLineEdit selects backwards: 5 to 2 becomes start 5, length -3.
    const int count = characterCount();
    startOffset = std::clamp(startOffset, 0, count);
    endOffset = std::clamp(endOffset, 0, count);
    field->setSelection(startOffset, endOffset - startOffset);
}

int ReadOnlyText::cursorPosition() const
{
    QLineEdit* field = lineEdit();
    return field != nullptr ? field->cursorPosition() : 0;
}

void ReadOnlyText::setCursorPosition(int position)
{
    if (QLineEdit* field = lineEdit())
        field->setCursorPosition(std::clamp(position, 0, characterCount()));
}

QString ReadOnlyText::text(int startOffset, int endOffset) const
{
    const QString shown = shownText();
    startOffset = std::clamp(startOffset, 0, int(shown.size()));
    // A negative end means the rest of the text, and an end before the start gives an empty one.
    // On "12.5", text(2, -1) is ".5".
    endOffset =
        endOffset < 0 ? int(shown.size()) : std::clamp(endOffset, startOffset, int(shown.size()));
    return shown.mid(startOffset, endOffset - startOffset);
}

QString ReadOnlyText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset) const
{
    const QString shown = shownText();
    const int size = int(shown.size());
    std::pair<int, int> before{-1, -1};
    if (offset >= size) {
        // Past the end, the last piece is the one before.
        if (boundaryType == QAccessible::CharBoundary || boundaryType == QAccessible::WordBoundary)
            before = boundaryAt(shown, size - 1, boundaryType);
    } else if (const std::pair<int, int> here = boundaryAt(shown, offset, boundaryType);
               here.first > 0) {
        // Stepping back one character finds the piece that ends where this one starts. By words in
        // "12 34", offset 4 lies in {3, 5}, so the blank at {2, 3} is the answer; a piece starting
        // at 0 has none before it.
        before = boundaryAt(shown, here.first - 1, boundaryType);
    }
    return pieceOf(shown, before, startOffset, endOffset);
}

QString ReadOnlyText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const
{
    const QString shown = shownText();
    const std::pair<int, int> here = boundaryAt(shown, offset, boundaryType);
    // The next piece starts at this one's end. That end is -1 when offset lies in no piece and the
    // size after the last piece; boundaryAt answers both with no piece.
    return pieceOf(shown, boundaryAt(shown, here.second, boundaryType), startOffset, endOffset);
}

QString ReadOnlyText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                   int* startOffset, int* endOffset) const
{
    const QString shown = shownText();
    // Handled before boundaryAt, so the whole text comes back even for an offset outside it.
    if (boundaryType == QAccessible::NoBoundary)
        return pieceOf(shown, {0, int(shown.size())}, startOffset, endOffset);
    return pieceOf(shown, boundaryAt(shown, offset, boundaryType), startOffset, endOffset);
}

int ReadOnlyText::characterCount() const { return int(shownText().size()); }

QRect ReadOnlyText::characterRect(int) const { return {}; }

int ReadOnlyText::offsetAtPoint(const QPoint&) const { return -1; }

void ReadOnlyText::scrollToSubstring(int, int) {}

QString ReadOnlyText::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}

ReadOnlyFieldAccessible::ReadOnlyFieldAccessible(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{}

QLineEdit* ReadOnlyFieldAccessible::lineEdit() const { return static_cast<QLineEdit*>(widget()); }

QString ReadOnlyFieldAccessible::shownText() const { return lineEdit()->text(); }

QString ReadOnlyFieldAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Value: return shownText();
    default: return QAccessibleWidget::text(t);
    }
}

// The program alone writes these texts.
void ReadOnlyFieldAccessible::setText(QAccessible::Text t, const QString& text)
{
    // A new value is dropped silently, while other kinds of text, such as the name, still go to
    // Qt.
    if (t != QAccessible::Value)
        QAccessibleWidget::setText(t, text);
}

QAccessible::State ReadOnlyFieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The role given to the base is that of an editable text, so the state must tell the reader
    // that typing is impossible but selecting is not.
    state.readOnly = true;
    state.editable = false;
    state.selectableText = true;
    return state;
}

void* ReadOnlyFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters because the result travels as a void pointer: it must hold the address of
    // the text interface part, which can differ from that of the whole object.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

ValueLabelAccessible::ValueLabelAccessible(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{}

QLabel* ValueLabelAccessible::label() const { return static_cast<QLabel*>(widget()); }

QString ValueLabelAccessible::shownText() const { return label()->text(); }

QString ValueLabelAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    // The value is made part of the name, so a label named "Total" that shows "300" is read as
    // "Total: 300".
    case QAccessible::Name: return label()->accessibleName() + QStringLiteral(": ") + shownText();
    case QAccessible::Value: return shownText();
    default: return QAccessibleWidget::text(t);
    }
}

QAccessible::State ValueLabelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

void* ValueLabelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

}  // namespace ui
