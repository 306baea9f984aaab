#pragma once
// The program's help file: where it is looked for, and its text read and checked for the viewer,
// or the one sentence that tells the user why there is none. Nothing here shows anything.
//
// The file is asked for by its bare name and looked for only in the program's own places: beside
// the executable, then in the installed data directory. A name with a folder in it is refused, so
// a help request can never open a file elsewhere. A file of more than kMaxHelpFileBytes is not read
// at all, nor more than that of a file that grows while it is read; a file that is not UTF-8 text
// is refused, and so is one whose shape no help file has (HelpShape).
//   ReadHelpFile({dir}, "pitwse.hlp")  -> html, sliceEnds, no fault (dir/pitwse.hlp is good)
//   ReadHelpFile({dir}, "../x.hlp")    -> fault "The help file ../x.hlp could not be opened: its
//                                         name must not include a folder."
//   ReadHelpFile({}, "pitwse.hlp")     -> fault "The help file pitwse.hlp could not be found."
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

namespace help {

// The folders searched for the help file, in order: the executable's folder, the data directory
// relative to it (for an installation moved elsewhere) and the installed data directory.
QStringList HelpSearchPath();

// The largest help file read, 4 MiB; the program's own is some 20 KB.
inline constexpr qint64 kMaxHelpFileBytes = qint64{4} << 20;

// The text of a help file, or why there is none.
struct HelpText {
    QString html;
    // Where each slice of html ends, the last at its end.
    QList<qsizetype> sliceEnds;
    // The sentence for the user when there is no text; empty when there is.
    QString fault;
};

// The help file of that name in the first folder of searchPath that holds a usable one. A usable
// file later in the search wins over a faulty one earlier; the first fault found is the one
// returned when none is usable.
HelpText ReadHelpFile(const QStringList& searchPath, const QString& name);

// The text of an open file, named in its faults as name at shownPath.
HelpText ReadHelpText(QIODevice& file, const QString& name, const QString& shownPath);

}  // namespace help
