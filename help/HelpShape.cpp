#include "help/HelpShape.h"

#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <string_view>

namespace help {
namespace {

// The shape of a help file, as generous as a help file could want and no more.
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

}  // namespace

HelpShape ScanHelpText(const QString& html)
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

}  // namespace help
