#pragma once
// The help viewer: a window of its own, beside the main window and never modal, that shows the
// program's help file. The help file is HTML; context 0 is its contents, the top of the file.
//
// The file is found, read and checked by help/HelpFile.h; when it cannot be shown, a message box
// says why and the program goes on. Whatever the file holds, the window keeps answering: a long
// file is shown a slice at a time, from the top, in turns of the event loop.
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextBrowser>

class QKeyEvent;
class QResizeEvent;
class QTimer;

#include "help/HelpFile.h"

namespace ui {

class HelpFindBar;
class HelpViewer;

// The application's help: its help file, a bare name ("pitwse.hlp" once the Help button has set
// it), and the one viewer that shows it, a window of the owner's created on first use.
class Help {
public:
    explicit Help(QWidget* owner, QStringList searchPath = help::HelpSearchPath());
    ~Help();

    QString file() const { return file_; }
    void setFile(const QString& name) { file_ = name; }

    // Shows the given context of the help file and brings the viewer to the front. Returns at
    // once, without waiting for the user. Context 0 is the contents; the help file has no other
    // context, so any other number shows the contents too.
    void show(int context);

private:
    QWidget* owner_;
    QStringList searchPath_;
    QString file_;
    QPointer<HelpViewer> viewer_;
};

// The viewer window itself, objectName "helpViewer", a child window of its owner. Esc and Ctrl+W
// (or the platform's other Close key) close it, as they close a document window; Ctrl+F opens its
// find bar (HelpFindBar) and F3 and Shift+F3 find again; every other key is the text browser's
// own.
class HelpViewer : public QTextBrowser {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* owner);

    // Shows the help text, its title as the window caption, and scrolls to the context. The text
    // arrives in slices that end where top-level elements end, the first at once and the rest in
    // later turns of the event loop; a text of one slice is shown whole at once.
    void showHelpText(const QString& html, const QList<qsizetype>& sliceEnds, int context);

    // Whether slices of the last text shown are still to come.
    bool isFilling() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Esc without Shift, Ctrl or Alt; Ctrl+W; the platform's Close key.
    static bool isCloseKey(const QKeyEvent* event);
    void followLink(const QUrl& link);
    void appendNextSlice();
    // Keeps the find bar, while it is shown, in a margin of its own below the text.
    void placeFindBar();

    QString html_;
    QList<qsizetype> sliceEnds_;
    qsizetype shownUpTo_ = 0;
    QTimer* filler_ = nullptr;
    HelpFindBar* findBar_ = nullptr;
};

}  // namespace ui
