#pragma once
// The help viewer's find bar, shown along the foot of the text by Ctrl+F: a field for the words
// to find, Previous and Next, a line that says when the text does not hold them, and a close
// button. Typing finds as it goes, from where the last match starts, so a word grows into a
// longer one in place; Enter or F3 goes on to the next match and Shift+Enter or Shift+F3 back to
// the one before, wrapping round at either end. Esc in the field puts the bar away and gives the
// keyboard back to the text. The search ignores case.
#include <QTextDocument>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;

namespace ui {

class HelpFindBar : public QWidget {
    Q_OBJECT
    // Whether the text last searched for was found; true while nothing has been searched for.
    Q_PROPERTY(bool found READ found NOTIFY foundChanged)

public:
    explicit HelpFindBar(QTextBrowser* text);

    // Shows the bar with the keyboard in its field, the field's words selected.
    void open();
    // Hides the bar and gives the keyboard back to the text.
    void dismiss();

    // Selects the next or the previous match of the field's words in the text, wrapping round;
    // opens the bar first if it is hidden and holds no words.
    void findNext();
    void findPrevious();

    bool found() const { return found_; }

signals:
    void foundChanged(bool found);
    // After open() has shown the bar or dismiss() has hidden it; not when its window is shown,
    // hidden or destroyed.
    void shownOrHidden();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Searches from position `from` in the given direction, then once more from the other end.
    void find(int from, QTextDocument::FindFlags flags);
    void findAsTyped();
    void setFound(bool found);

    QTextBrowser* text_;
    QLineEdit* words_;
    QToolButton* previous_;
    QToolButton* next_;
    QLabel* notFound_;
    QToolButton* close_;
    bool found_ = true;
};

}  // namespace ui
