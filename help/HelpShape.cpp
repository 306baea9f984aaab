#include "help/HelpShape.h"

#include <QStringList>
#include <QStringView>

#include <algorithm>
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

// The elements the text browser's parser gives no children: any other, known or not, holds what
// follows it until it is closed, whatever HTML says of it.
bool isVoidElement(QStringView name) { return isOneOf(name, {u"br", u"hr", u"img", u"meta"}); }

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

// The elements a new element may stand in; any other it is placed after, in the nearest element
// up that may hold it (at the top when none may).
bool isAllowedIn(QStringView name, QStringView parent)
{
    if (isOneOf(name, {u"dd", u"dt"}))
        return parent == u"dl";
    if (name == u"tr")
        return isOneOf(parent, {u"table", u"thead", u"tbody", u"tfoot"});
    if (isOneOf(name, {u"td", u"th"}))
        return parent == u"tr";
    if (isOneOf(name, {u"thead", u"tbody", u"tfoot", u"caption"}))
        return parent == u"table";
    if (name == u"body")
        return parent != u"head";
    return true;
}

// The open elements as the text browser's parser builds them, by its rules: a new element goes
// into the element last opened, except that a paragraph opened in a paragraph (through inline
// elements only) and a list item opened straight in a list item go beside it, and that an element
// that may stand only in some (a row in a table, a cell in a row) goes into the nearest of those up
// the line; a cell outside any row, and a row outside any table, get the table and row the parser
// adds for them. An end tag closes the nearest open element of its name and all within it; one
// with no open element of its name does nothing.
class OpenElements {
public:
    qsizetype depth() const { return names_.size(); }
    int tables() const { return tables_; }
    // The tables and lists opened so far, those the parser adds included.
    int structuresOpened() const { return structuresOpened_; }
    bool onlyDocumentLevel() const
    {
        for (const QString& name : names_) {
            if (name != u"html" && name != u"body")
                return false;
        }
        return true;
    }

    // Opens the element, or for one that holds nothing, only places it.
    void open(const QString& name, bool holdsNothing)
    {
        if (name == u"td" && !names_.contains(QStringLiteral("tr"))) {
            push(QStringLiteral("table"));
            push(QStringLiteral("tr"));
        } else if (name == u"tr" && !names_.contains(QStringLiteral("table"))) {
            push(QStringLiteral("table"));
        }
        qsizetype parent = names_.size() - 1;
        if (name == u"p") {
            qsizetype block = parent;
            while (block >= 0 && !isBlockElement(names_.at(block)))
                --block;
            if (block >= 0 && names_.at(block) == u"p")
                parent = block;
        }
        if (parent >= 0 && names_.at(parent) == name && isOneOf(name, {u"p", u"li"}))
            --parent;
        while (parent >= 0 && !isAllowedIn(name, names_.at(parent)))
            --parent;
        popTo(parent + 1);
        // Qt's document puts every table that follows an element standing in a table outside
        // its cells inside the table before it, however the tags close: the nesting grows
        // without bound where the parser's own stays flat.
        if (parent >= 0
            && isOneOf(names_.at(parent), {u"table", u"tr", u"thead", u"tbody", u"tfoot"})
            && !isOneOf(name, {u"tr", u"td", u"th", u"thead", u"tbody", u"tfoot", u"caption"}))
            strayInTable_ = true;
        if (!holdsNothing)
            push(name);
    }

    // Whether an element was opened in a table or a row but outside its cells.
    bool strayInTable() const { return strayInTable_; }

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
    void push(const QString& name)
    {
        names_.append(name);
        if (name == u"table")
            ++tables_;
        if (isOneOf(name, {u"table", u"ul", u"ol", u"dl"}))
            ++structuresOpened_;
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
    bool strayInTable_ = false;
};

// A tag read as the text browser's parser reads it. Every "<" opens one; after it and any blanks
// come "!" (a comment to "-->", or a declaration to ">"), "/" (an end tag) or the element's name.
// A name or an attribute's name or value is a word: in double quotes (entities read), in single
// quotes (a quote after a backslash does not end it), or else up to a blank, "<", "=", ">" or
// "/>". Attributes are read only after a blank that follows the name, and a quote counts only
// where a word begins; then the tag runs to the next ">", and a "/" anywhere in that last stretch
// closes the element at once.
//   <b-x>            ->  an element named "b-x", which </b> does not close
//   <b x'>           ->  an element "b" with an attribute named "x'": no quoted text follows
//   <b x='a>b'>      ->  one tag: the quoted value holds the first ">"
//   < &#98;>         ->  an element "b"
struct Tag {
    enum class Kind { Open, Close, Skipped };
    Kind kind = Kind::Skipped;
    QString name;
    bool closedAtOnce = false;
    // Just after the tag.
    qsizetype end = 0;
};

class TagReader {
public:
    explicit TagReader(const QString& html) : html_(html), size_(html.size()) {}

    // The tag whose "<" is at start.
    Tag read(qsizetype start)
    {
        pos_ = start + 1;
        skipBlanks();
        Tag tag;
        if (at(u'!')) {
            ++pos_;
            if (at(u'-') && pos_ + 1 < size_ && html_.at(pos_ + 1) == u'-') {
                const qsizetype end = html_.indexOf(QLatin1String("-->"), pos_ + 2);
                tag.end = end < 0 ? size_ : end + 3;
            } else {
                skipPast(u'>');
                tag.end = pos_;
            }
            return tag;
        }
        if (at(u'/')) {
            ++pos_;
            tag.kind = Tag::Kind::Close;
            tag.name = word().toLower().trimmed();
            skipPast(u'>');
            tag.end = pos_;
            return tag;
        }
        tag.kind = Tag::Kind::Open;
        tag.name = word().toLower();
        if (pos_ < size_ && html_.at(pos_).isSpace())
            skipAttributes();
        while (pos_ < size_ && html_.at(pos_) != u'>') {
            if (html_.at(pos_) == u'/')
                tag.closedAtOnce = true;
            ++pos_;
        }
        tag.end = std::min(pos_ + 1, size_);
        return tag;
    }

private:
    bool at(QChar c) const { return pos_ < size_ && html_.at(pos_) == c; }

    void skipBlanks()
    {
        while (pos_ < size_ && html_.at(pos_).isSpace()
               && html_.at(pos_) != QChar::ParagraphSeparator)
            ++pos_;
    }

    void skipPast(QChar c)
    {
        while (pos_ < size_ && html_.at(pos_++) != c) {
        }
    }

    void skipAttributes()
    {
        while (pos_ < size_) {
            skipBlanks();
            if (at(u'>') || at(u'/'))
                return;
            if (word().isEmpty())
                return;
            skipBlanks();
            if (at(u'=')) {
                ++pos_;
                skipBlanks();
                word();
            }
        }
    }

    // A numeric entity (&#98; &#x62;) as the character it names; any other "&" as itself. Only
    // a number can name a letter, and so make a name another element's; a named entity kept as
    // written matches an end tag only where the parser's reading matches too.
    QString entity()
    {
        const qsizetype semicolon = html_.indexOf(u';', pos_);
        if (semicolon > pos_ + 1 && semicolon - pos_ <= 9 && html_.at(pos_ + 1) == u'#') {
            QStringView digits = QStringView(html_).mid(pos_ + 2, semicolon - pos_ - 2);
            int base = 10;
            if (!digits.isEmpty() && digits.front().toLower() == u'x') {
                digits = digits.mid(1);
                base = 16;
            }
            bool ok = false;
            const uint code = digits.toUInt(&ok, base);
            const bool blank =
                std::any_of(digits.begin(), digits.end(), [](QChar c) { return c.isSpace(); });
            if (ok && !blank && code <= 0x10FFFF) {
                pos_ = semicolon + 1;
                return QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
            }
        }
        ++pos_;
        return QStringLiteral("&");
    }

    QString word()
    {
        QString word;
        if (at(u'"')) {
            ++pos_;
            while (pos_ < size_) {
                const QChar c = html_.at(pos_);
                if (c == u'"') {
                    ++pos_;
                    break;
                }
                if (c == u'&') {
                    word += entity();
                } else {
                    word += c;
                    ++pos_;
                }
            }
        } else if (at(u'\'')) {
            ++pos_;
            while (pos_ < size_) {
                const QChar c = html_.at(pos_++);
                if (c == u'\'' && html_.at(pos_ - 2) != u'\\')
                    break;
                word += c;
            }
        } else {
            while (pos_ < size_) {
                const QChar c = html_.at(pos_);
                if (c == u'>' || c == u'<' || c == u'=' || c.isSpace()
                    || (c == u'/' && pos_ + 1 < size_ && html_.at(pos_ + 1) == u'>'))
                    break;
                if (c == u'&') {
                    word += entity();
                } else {
                    word += c;
                    ++pos_;
                }
            }
        }
        return word;
    }

    const QString& html_;
    qsizetype size_ = 0;
    qsizetype pos_ = 0;
};

}  // namespace

HelpShape ScanHelpText(const QString& html)
{
    HelpShape shape;
    OpenElements open;
    TagReader reader(html);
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
        if (c == u'<') {
            const Tag tag = reader.read(i);
            if (tag.kind == Tag::Kind::Skipped || tag.name.isEmpty()) {
                // The parser passes over comments and declarations at once, whatever their
                // length; a tag without a name makes no element.
                if (tag.kind == Tag::Kind::Skipped)
                    skipped += tag.end - i;
                i = tag.end;
                continue;
            }
            const QString& name = tag.name;
            const bool closing = tag.kind == Tag::Kind::Close;
            const bool block = isBlockElement(name);
            if (!closing && block)
                endSliceBefore(i);
            if (open.onlyDocumentLevel())
                inlineAtDocumentLevel = !block;
            if (closing) {
                open.close(name);
            } else {
                open.open(name, isVoidElement(name) || tag.closedAtOnce);
                if (open.strayInTable()) {
                    shape.problem =
                        QStringLiteral("it has an element inside a table but outside its cells");
                    return shape;
                }
                if (open.depth() > kMaxNesting) {
                    shape.problem =
                        QStringLiteral("its elements nest more than %1 deep").arg(kMaxNesting);
                    return shape;
                }
                if (open.tables() > kMaxTableNesting) {
                    shape.problem =
                        QStringLiteral("its tables nest more than %1 deep").arg(kMaxTableNesting);
                    return shape;
                }
                if (open.structuresOpened() > kMaxStructures) {
                    shape.problem =
                        QStringLiteral("it has more than %1 tables and lists").arg(kMaxStructures);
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
            i = tag.end;
            if (i - sliceStart - skipped > kMaxSliceCharacters) {
                shape.problem = QStringLiteral("it holds more than %1 characters in one element")
                                    .arg(kMaxSliceCharacters);
                return shape;
            }
            continue;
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
