#include "ui/help/HelpViewer.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>
#include <QTimer>
#include <QUrl>

#include <algorithm>

#include "help/HelpFile.h"
#include "ui/core/ApplicationTitle.h"
#include "ui/core/Modifiers.h"
#include "ui/design/DesignScale.h"
#include "ui/design/WindowPlacement.h"
#include "ui/help/HelpFindBar.h"

namespace ui {
namespace {

void tellUser(QWidget* owner, const QString& message)
{
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), message, QMessageBox::Ok, owner);
    box.exec();
}

}  // namespace

Help::Help(QWidget* owner, QStringList searchPath)
    : owner_(owner),
      searchPath_(std::move(searchPath))
{}

Help::~Help()
{
    // A viewer without an owner would outlive its help otherwise.
    if (!owner_)
        delete viewer_.data();
}

void Help::show(int context)
{
    const help::HelpText text = help::ReadHelpFile(searchPath_, file_);
    if (!text.fault.isEmpty()) {
        tellUser(owner_, text.fault);
        return;
    }
    if (!viewer_)
        viewer_ = new HelpViewer(owner_);
    viewer_->showHelpText(text.html, text.sliceEnds, context);
    BringToFront(viewer_);
}

HelpViewer::HelpViewer(QWidget* owner)
    : QTextBrowser(owner),
      filler_(new QTimer(this)),
      findBar_(new HelpFindBar(this))
{
    connect(findBar_, &HelpFindBar::shownOrHidden, this, &HelpViewer::placeFindBar);
    filler_->setInterval(0);
    connect(filler_, &QTimer::timeout, this, &HelpViewer::appendNextSlice);
    setObjectName(QStringLiteral("helpViewer"));
    setWindowFlags(Qt::Window);
    // Links move within the help text only; the viewer never loads another file.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);

    const DesignScale scale = DesignScale::ofProgramScreen();
    resize(scale(640), scale(600));
}

void HelpViewer::showHelpText(const QString& html, const QList<qsizetype>& sliceEnds, int context)
{
    filler_->stop();
    const qsizetype first = sliceEnds.isEmpty() ? html.size() : sliceEnds.first();
    if (first < html.size()) {
        html_ = html;
        sliceEnds_ = sliceEnds;
        shownUpTo_ = first;
        filler_->start();
    } else {
        html_.clear();
        sliceEnds_.clear();
        shownUpTo_ = 0;
    }
    setHtml(html.left(first));
    const QString title = documentTitle();
    setWindowTitle(title.isEmpty() ? ApplicationTitle() + QStringLiteral(" Help") : title);
    // Every context is the contents, which open the file.
    Q_UNUSED(context);
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

bool HelpViewer::isFilling() const { return filler_->isActive(); }

void HelpViewer::appendNextSlice()
{
    const auto next = std::upper_bound(sliceEnds_.cbegin(), sliceEnds_.cend(), shownUpTo_);
    if (next == sliceEnds_.cend()) {
        filler_->stop();
        html_.clear();
        sliceEnds_.clear();
        return;
    }
    // A cursor of its own at the end, so that the reader's place and selection stay as they are;
    // the new block keeps the slice's first element from running into the last one shown.
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertBlock();
    const int sliceStart = end.position();
    end.insertHtml(html_.mid(shownUpTo_, *next - shownUpTo_));
    shownUpTo_ = *next;
    // A slice that opens with a table or a list puts it after the new block, which stays empty: a
    // blank line the whole file has not. It goes into the block before it.
    QTextCursor opening(document());
    opening.setPosition(sliceStart);
    QTextCursor following = opening;
    if (opening.block().length() == 1 && opening.currentList() == nullptr
        && following.movePosition(QTextCursor::NextBlock)
        && (following.currentTable() != nullptr || following.currentList() != nullptr))
        opening.deletePreviousChar();
}

bool HelpViewer::isCloseKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers held = HeldModifiers(*event);
    if (event->key() == Qt::Key_Escape)
        return IsExactly(held, Qt::NoModifier);
    return (event->key() == Qt::Key_W && IsExactly(held, Qt::ControlModifier))
           || event->matches(QKeySequence::Close);
}

void HelpViewer::keyPressEvent(QKeyEvent* event)
{
    if (isCloseKey(event)) {
        event->accept();
        close();
        return;
    }
    if (event->matches(QKeySequence::Find)) {
        event->accept();
        findBar_->open();
        return;
    }
    if (event->matches(QKeySequence::FindNext)) {
        event->accept();
        findBar_->findNext();
        return;
    }
    if (event->matches(QKeySequence::FindPrevious)) {
        event->accept();
        findBar_->findPrevious();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void HelpViewer::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    placeFindBar();
}

void HelpViewer::placeFindBar()
{
    const int height = findBar_->isVisibleTo(this) ? findBar_->sizeHint().height() : 0;
    setViewportMargins(0, 0, 0, height);
    if (height == 0)
        return;
    const QRect text = viewport()->geometry();
    findBar_->setGeometry(text.left(), text.bottom() + 1, text.width(), height);
}

void HelpViewer::followLink(const QUrl& link)
{
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment())
        scrollToAnchor(link.fragment());
}

}  // namespace ui
