#include "ui/help/HelpViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "ui/core/Events.h"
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

// The shape of a help file, as generous as a help file could want and no more: the text browser
// takes time that grows faster than the file with the nesting of its elements, the length of an
// unbroken word and of a paragraph, and the size of what it is given at once.
constexpr int kMaxNesting = 16;
constexpr int kMaxTableNesting = 2;
// A table or a list costs the text browser as much as some thousand characters of text.
constexpr int kMaxStructures = 8000;
constexpr int kSliceStructures = 32;
constexpr int kMaxSliceStructures = 256;
constexpr qsizetype kMaxWordCharacters = 512;
constexpr qsizetype kMaxParagraphCharacters = 64 * 1024;
// A slice ends before the first block at the document's level after this many characters, or
// after this many tables and lists; an element larger than the largest slice would be more than a
// moment's work on its own.
constexpr qsizetype kSliceCharacters = 32 * 1024;
constexpr qsizetype kMaxSliceCharacters = 256 * 1024;

bool isOneOf(QStringView name, std::initializer_list<std::u16string_view> names)
{
    for (std::u16string_view candidate : names) {
        if (name == QStringView(candidate.data(), qsizetype(candidate.size())))
            return true;
    }
    return false;
}

bool isVoidElement(QStringView name)
{
    return isOneOf(name, {u"area", u"base", u"br", u"col", u"embed", u"hr", u"img", u"input",
                          u"link", u"meta", u"param", u"source", u"track", u"wbr"});
}

// Where a word and a paragraph end.
bool isBlockElement(QStringView name)
{
    return isOneOf(name, {u"address", u"article", u"aside", u"blockquote", u"body",   u"br",
                          u"caption", u"center",  u"dd",    u"div",        u"dl",     u"dt",
                          u"figure",  u"footer",  u"form",  u"h1",         u"h2",     u"h3",
                          u"h4",      u"h5",      u"h6",    u"head",       u"header", u"hr",
                          u"html",    u"li",      u"main",  u"nav",        u"ol",     u"p",
                          u"pre",     u"section", u"table", u"tbody",      u"td",     u"tfoot",
                          u"th",      u"thead",   u"title", u"tr",         u"ul"});
}

bool isSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

// The open elements as the text browser's parser sees them, near enough: the end tags that HTML
// lets a file leave out are implied as the parser implies them, so that a file of unclosed
// paragraphs or list items does not count as nested.
class OpenElements {
public:
    qsizetype depth() const { return names_.size(); }
    int tables() const { return tables_; }
    // The tables and lists opened so far.
    int structuresOpened() const { return structuresOpened_; }
    bool onlyDocumentLevel() const
    {
        for (const QString& name : names_) {
            if (name != u"html" && name != u"body")
                return false;
        }
        return true;
    }

    void open(const QString& name)
    {
        if (name == u"li")
            closeWithin({u"li"}, {u"ul", u"ol", u"table"});
        else if (name == u"dt" || name == u"dd")
            closeWithin({u"dt", u"dd"}, {u"dl", u"table"});
        else if (name == u"tr")
            closeWithin({u"tr"}, {u"table"});
        else if (name == u"td" || name == u"th")
            closeWithin({u"td", u"th"}, {u"tr", u"table"});
        else if (isBlockElement(name))
            closeWithin({u"p"}, {u"td", u"th", u"li", u"dd", u"dt", u"table", u"blockquote"});
        names_.append(name);
        if (name == u"table")
            ++tables_;
        if (isOneOf(name, {u"table", u"ul", u"ol", u"dl"}))
            ++structuresOpened_;
    }

    void close(const QString& name)
    {
        for (qsizetype k = names_.size() - 1; k >= 0; --k) {
            if (names_.at(k) == name) {
                popTo(k);
                return;
            }
        }
    }

private:
    void closeWithin(std::initializer_list<std::u16string_view> closed,
                     std::initializer_list<std::u16string_view> boundaries)
    {
        for (qsizetype k = names_.size() - 1; k >= 0; --k) {
            if (isOneOf(names_.at(k), closed)) {
                popTo(k);
                return;
            }
            if (isOneOf(names_.at(k), boundaries))
                return;
        }
    }

    void popTo(qsizetype k)
    {
        for (qsizetype i = k; i < names_.size(); ++i) {
            if (names_.at(i) == u"table")
                --tables_;
        }
        names_.resize(k);
    }

    QStringList names_;
    int tables_ = 0;
    int structuresOpened_ = 0;
};

struct HelpShape {
    // Why the text browser could not show it in good time; empty when it can.
    QString problem;
    // Where each slice ends, the last at the end of the text.
    QList<qsizetype> sliceEnds;
};

// One pass over the text, as long as the text.
HelpShape scanHelpText(const QString& html)
{
    HelpShape shape;
    OpenElements open;
    qsizetype word = 0;
    qsizetype paragraph = 0;
    qsizetype sliceStart = 0;
    int sliceStructuresStart = 0;
    // Comments and declarations in the slice so far.
    qsizetype skipped = 0;
    const qsizetype size = html.size();
    qsizetype i = 0;
    // Text or an inline element (an anchor) at the document's level since its last block: it
    // belongs with the block that follows, which no slice may begin.
    bool inlineAtDocumentLevel = false;
    const auto endSliceBefore = [&](qsizetype at) {
        // The blanks between two blocks go with the second: at the end of a slice the parser
        // would keep one of them at the end of its last paragraph.
        while (at > sliceStart && isSpace(html.at(at - 1)))
            --at;
        if ((at - sliceStart >= kSliceCharacters
             || open.structuresOpened() - sliceStructuresStart >= kSliceStructures)
            && open.onlyDocumentLevel() && !inlineAtDocumentLevel) {
            shape.sliceEnds.append(at);
            sliceStart = at;
            skipped = 0;
            sliceStructuresStart = open.structuresOpened();
        }
    };
    while (i < size) {
        const QChar c = html.at(i);
        if (c == u'<' && i + 1 < size) {
            const QChar next = html.at(i + 1);
            // The parser passes over comments and declarations at once, whatever their length.
            if (QStringView(html).mid(i, 4) == u"<!--") {
                const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
                const qsizetype after = end < 0 ? size : end + 3;
                skipped += after - i;
                i = after;
                continue;
            }
            if (next == u'!' || next == u'?') {
                const qsizetype end = html.indexOf(u'>', i);
                const qsizetype after = end < 0 ? size : end + 1;
                skipped += after - i;
                i = after;
                continue;
            }
            const bool closing = next == u'/';
            qsizetype nameEnd = i + (closing ? 2 : 1);
            while (nameEnd < size && html.at(nameEnd).isLetterOrNumber())
                ++nameEnd;
            const qsizetype nameStart = i + (closing ? 2 : 1);
            if (nameEnd > nameStart && html.at(nameStart).isLetter()) {
                const QString name = html.mid(nameStart, nameEnd - nameStart).toLower();
                qsizetype end = nameEnd;
                QChar quote;
                while (end < size && (html.at(end) != u'>' || !quote.isNull())) {
                    const QChar d = html.at(end);
                    if (quote.isNull() && (d == u'"' || d == u'\''))
                        quote = d;
                    else if (d == quote)
                        quote = QChar();
                    ++end;
                }
                const bool selfClosing = end > nameEnd && html.at(end - 1) == u'/';
                const bool block = isBlockElement(name);
                if (!closing && block)
                    endSliceBefore(i);
                if (open.onlyDocumentLevel())
                    inlineAtDocumentLevel = !block;
                if (closing) {
                    open.close(name);
                } else if (!isVoidElement(name) && !selfClosing) {
                    open.open(name);
                    if (open.depth() > kMaxNesting) {
                        shape.problem =
                            QStringLiteral("its elements nest more than %1 deep").arg(kMaxNesting);
                        return shape;
                    }
                    if (open.tables() > kMaxTableNesting) {
                        shape.problem = QStringLiteral("its tables nest more than %1 deep")
                                            .arg(kMaxTableNesting);
                        return shape;
                    }
                    if (open.structuresOpened() > kMaxStructures) {
                        shape.problem = QStringLiteral("it has more than %1 tables and lists")
                                            .arg(kMaxStructures);
                        return shape;
                    }
                    if (open.structuresOpened() - sliceStructuresStart > kMaxSliceStructures) {
                        shape.problem =
                            QStringLiteral("it holds more than %1 tables and lists in one element")
                                .arg(kMaxSliceStructures);
                        return shape;
                    }
                }
                if (block)
                    word = paragraph = 0;
                i = end < size ? end + 1 : size;
                if (i - sliceStart - skipped > kMaxSliceCharacters) {
                    shape.problem =
                        QStringLiteral("it holds more than %1 characters in one element")
                            .arg(kMaxSliceCharacters);
                    return shape;
                }
                continue;
            }
        }
        // Text: an entity is one character, and a no-break space does not end a word.
        qsizetype next = i + 1;
        bool breaks = isSpace(c);
        if (c == u'&') {
            const qsizetype semicolon = html.indexOf(u';', i);
            if (semicolon > i && semicolon - i <= 32) {
                next = semicolon + 1;
                breaks = false;
            }
        }
        if (!isSpace(c) && open.onlyDocumentLevel())
            inlineAtDocumentLevel = true;
        if (breaks) {
            word = 0;
        } else if (++word > kMaxWordCharacters) {
            shape.problem =
                QStringLiteral("it has a word of more than %1 characters").arg(kMaxWordCharacters);
            return shape;
        }
        if (++paragraph > kMaxParagraphCharacters) {
            shape.problem = QStringLiteral("it has a paragraph of more than %1 characters")
                                .arg(kMaxParagraphCharacters);
            return shape;
        }
        i = next;
        if (i - sliceStart - skipped > kMaxSliceCharacters) {
            shape.problem = QStringLiteral("it holds more than %1 characters in one element")
                                .arg(kMaxSliceCharacters);
            return shape;
        }
    }
    shape.sliceEnds.append(size);
    return shape;
}

// The text of a help file, or why there is none.
struct HelpText {
    QString html;
    QList<qsizetype> sliceEnds;
    QString fault;
};

HelpText readHelpText(QFile& file, const QString& name, const QString& shownPath)
{
    // Never more than the limit and one byte, whatever the size said a moment ago.
    const QByteArray bytes = file.read(kMaxHelpFileBytes + 1);
    if (bytes.size() > kMaxHelpFileBytes)
        return {{},
                {},
                QStringLiteral("The help file %1 is too large: %2 holds more than the %3 bytes "
                               "(4 MB) a help file may hold.")
                    .arg(name, shownPath)
                    .arg(kMaxHelpFileBytes)};
    QStringDecoder utf8(QStringDecoder::Utf8);
    HelpText text;
    text.html = utf8.decode(bytes);
    if (utf8.hasError())
        return {{},
                {},
                QStringLiteral("The help file %1 could not be shown: %2 is not UTF-8 text.")
                    .arg(name, shownPath)};
    HelpShape shape = scanHelpText(text.html);
    if (!shape.problem.isEmpty())
        return {{},
                {},
                QStringLiteral("The help file %1 could not be shown: %2 is no help file, %3.")
                    .arg(name, shownPath, shape.problem)};
    text.sliceEnds = std::move(shape.sliceEnds);
    return text;
}

bool isBareFileName(const QString& name)
{
    // Backslashes are refused too: a Windows-style path must not pass as a file name here.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// The help text, or an empty optional after telling the user why there is none.
std::optional<HelpText> readHelpFile(QWidget* owner, const QStringList& searchPath,
                                     const QString& name)
{
    if (!isBareFileName(name)) {
        tellUser(owner, QStringLiteral("The help file %1 could not be opened: its name must not "
                                       "include a folder.")
                            .arg(name));
        return std::nullopt;
    }

    // A usable file later in the search wins over a faulty one earlier; the first fault found is
    // what the user hears about when none is usable.
    QString fault;
    for (const QString& folder : searchPath) {
        if (folder.isEmpty())
            continue;
        const QFileInfo info(QDir(folder).filePath(name));
        if (!info.exists())
            continue;
        if (info.isDir()) {
            if (fault.isEmpty())
                fault = QStringLiteral(
                            "The help file %1 could not be opened: %2 is a folder, not "
                            "a file.")
                            .arg(name, QDir::toNativeSeparators(info.filePath()));
            continue;
        }
        // Anything but a plain file (a pipe, a device) could block the program when read.
        if (!info.isFile()) {
            if (fault.isEmpty())
                fault = QStringLiteral("The help file %1 could not be opened: %2 is not a file.")
                            .arg(name, QDir::toNativeSeparators(info.filePath()));
            continue;
        }
        const QString shownPath = QDir::toNativeSeparators(info.filePath());
        if (info.size() > kMaxHelpFileBytes) {
            if (fault.isEmpty())
                fault = QStringLiteral(
                            "The help file %1 is too large: %2 holds %3 bytes, more "
                            "than the %4 bytes (4 MB) a help file may hold.")
                            .arg(name, shownPath)
                            .arg(info.size())
                            .arg(kMaxHelpFileBytes);
            continue;
        }
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            if (fault.isEmpty())
                fault = QStringLiteral("The help file %1 could not be read: %2.")
                            .arg(name, file.errorString());
            continue;
        }
        HelpText text = readHelpText(file, name, shownPath);
        if (text.fault.isEmpty())
            return text;
        if (fault.isEmpty())
            fault = text.fault;
    }
    if (fault.isEmpty())
        fault = QStringLiteral("The help file %1 could not be found.").arg(name);
    tellUser(owner, fault);
    return std::nullopt;
}

}  // namespace

QStringList HelpSearchPath()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {
        programFolder,
        QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(PITWISE_DATA_DIR_FROM_BIN))),
        QStringLiteral(PITWISE_DATA_DIR)};
}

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
    const std::optional<HelpText> text = readHelpFile(owner_, searchPath_, file_);
    if (!text)
        return;
    if (!viewer_)
        viewer_ = new HelpViewer(owner_);
    viewer_->showHelpText(text->html, text->sliceEnds, context);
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
