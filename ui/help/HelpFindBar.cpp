/*
 * Searches the browser's text and keeps no position of its own: the browser's text cursor is the
 * state, and its selection is the current match. Buttons, keys caught by the event filter and
 * typing all lead to find(), which moves that cursor and reports the outcome through setFound().
 * HelpViewer listens to shownOrHidden to make or take back the margin the bar sits in, so the bar
 * is to be shown and hidden through open() and dismiss(), which emit it.
 */
#include "ui/help/HelpFindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>

#include "ui/accessibility/Accessible.h"
#include "ui/core/Modifiers.h"

namespace ui {
namespace {

QToolButton* makeButton(QWidget* parent, const char* objectName, const QString& text,
                        const QString& accessibleName)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    // Reached by Tab but not focused by a click, so the keyboard stays in the field while the user
    // clicks through the matches.
    button->setFocusPolicy(Qt::TabFocus);
    SetAccessibleText(button, accessibleName);
    return button;
}

}  // namespace

HelpFindBar::HelpFindBar(QTextBrowser* text)
    : QWidget(text),
      text_(text),
      words_(new QLineEdit(this)),
      previous_(makeButton(this, "helpFindPrevious", tr("Previous"), tr("Find previous"))),
      next_(makeButton(this, "helpFindNext", tr("Next"), tr("Find next"))),
      notFound_(new QLabel(this)),
      close_(makeButton(this, "helpFindClose", tr("Close"), tr("Close the find bar")))
{
    setObjectName(QStringLiteral("helpFindBar"));
    // The bar sits in the margin below the text, which nothing else paints.
    setAutoFillBackground(true);

    auto* label = new QLabel(tr("&Find:"), this);
    label->setBuddy(words_);
    words_->setObjectName(QStringLiteral("helpFindWords"));
    words_->setClearButtonEnabled(true);
    SetAccessibleText(words_, tr("Find in help"));
    words_->installEventFilter(this);
    notFound_->setObjectName(QStringLiteral("helpFindStatus"));
    // Room for the message is kept from the start, so that the row does not shift when it appears.
    notFound_->setMinimumWidth(notFound_->fontMetrics().horizontalAdvance(tr("Not found")));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 6, 4);
    row->addWidget(label);
    row->addWidget(words_, 1);
    row->addWidget(previous_);
    row->addWidget(next_);
    row->addWidget(notFound_);
    row->addWidget(close_);

    connect(words_, &QLineEdit::textEdited, this, &HelpFindBar::findAsTyped);
    connect(previous_, &QToolButton::clicked, this, &HelpFindBar::findPrevious);
    connect(next_, &QToolButton::clicked, this, &HelpFindBar::findNext);
    connect(close_, &QToolButton::clicked, this, &HelpFindBar::dismiss);
    // Hidden explicitly, or the bar would appear together with the viewer's window.
    hide();
}

void HelpFindBar::open()
{
    // isHidden() is the bar's own state, whether or not the viewer is on screen, so the signal
    // comes only when that state changes.
    if (isHidden()) {
        show();
        emit shownOrHidden();
    }
    words_->setFocus(Qt::ShortcutFocusReason);
    words_->selectAll();
}

void HelpFindBar::dismiss()
{
    // The text takes the keyboard before the bar goes: a field hidden with the focus passes it on
    // as Tab would, and a Tab into the text browser drops its selection, the match.
    text_->setFocus(Qt::OtherFocusReason);
    if (!isHidden()) {
        hide();
        emit shownOrHidden();
    }
}

void HelpFindBar::findNext()
{
    if (words_->text().isEmpty()) {
        open();
        return;
    }
    // From the end of the selection, so that the current match is passed over: with 10 to 14
    // selected the search starts at 14.
    find(text_->textCursor().selectionEnd(), {});
}

void HelpFindBar::findPrevious()
{
    if (words_->text().isEmpty()) {
        open();
        return;
    }
    find(text_->textCursor().selectionStart(), QTextDocument::FindBackward);
}

void HelpFindBar::findAsTyped()
{
    if (words_->text().isEmpty()) {
        QTextCursor cursor = text_->textCursor();
        // An emptied field drops the selection but keeps its start, where the next typed word is
        // searched from. No words count as found, which clears the message.
        cursor.setPosition(cursor.selectionStart());
        text_->setTextCursor(cursor);
        setFound(true);
        return;
    }
    // From the start of the match so far, so that it grows in place as the words are typed.
    find(text_->textCursor().selectionStart(), {});
}

void HelpFindBar::find(int from, QTextDocument::FindFlags flags)
{
    const QTextDocument* document = text_->document();
    const QString words = words_->text();
    QTextCursor match = document->find(words, from, flags);
    if (match.isNull()) {
        // A new cursor stands at the start of the document, the other end for a forward search.
        // The second search covers the whole text, so a sole match at 10 to 14 is found again
        // after failing from 14.
        QTextCursor otherEnd(text_->document());
        if (flags.testFlag(QTextDocument::FindBackward))
            otherEnd.movePosition(QTextCursor::End);
        match = document->find(words, otherEnd, flags);
    }
    if (match.isNull()) {
        QTextCursor cursor = text_->textCursor();
        // The selection goes but the place stays. With "ge" matched at 10, typing an x that
        // matches nowhere leaves the cursor at 10, and deleting the x finds "ge" there again.
        cursor.setPosition(from);
        text_->setTextCursor(cursor);
        setFound(false);
        return;
    }
    text_->setTextCursor(match);
    text_->ensureCursorVisible();
    setFound(true);
}

void HelpFindBar::setFound(bool found)
{
    // A label with no name of its own is named by its text, and Qt tells screen readers of the
    // new name: "Not found" is said as it appears.
    notFound_->setText(found ? QString() : tr("Not found"));
    // The signal tells of changes only; a second failed search in a row emits nothing.
    if (found == found_)
        return;
    found_ = found;
    emit foundChanged(found);
}

bool HelpFindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != words_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers held = HeldModifiers(*key);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Taken here, Esc puts away the bar alone; in HelpViewer the same key closes the window.
    if (key->key() == Qt::Key_Escape && IsExactly(held, Qt::NoModifier)) {
        dismiss();
        return true;
    }
    if ((enter && IsExactly(held, Qt::NoModifier)) || key->matches(QKeySequence::FindNext)) {
        findNext();
        return true;
    }
    if ((enter && IsExactly(held, Qt::ShiftModifier)) || key->matches(QKeySequence::FindPrevious)) {
        findPrevious();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ui
