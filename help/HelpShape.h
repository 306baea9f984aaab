#pragma once
// The shape of a help file's HTML, judged before the text browser is given it: the text browser
// takes time that grows faster than the file with the nesting of its elements, the length of an
// unbroken word and of a paragraph, and the size of what it is given at once, so a file whose
// shape no help file has is refused, and a long one is cut into slices that the viewer shows one
// at a time. The scan is one pass over the text, as long as the text.
//   ScanHelpText("<p>Gear</p>")                  -> no problem, sliceEnds {11}
//   ScanHelpText(17 nested <div>s)               -> "its elements nest more than 16 deep"
//   ScanHelpText(a word of 513 letters)          -> "it has a word of more than 512 characters"
// A slice ends only between top-level blocks, after some 32 K characters or 32 tables and lists.
#include <QList>
#include <QString>

namespace help {

struct HelpShape {
    // Why the text browser could not show it in good time; empty when it can.
    QString problem;
    // Where each slice ends, the last at the end of the text.
    QList<qsizetype> sliceEnds;
};

HelpShape ScanHelpText(const QString& html);

}  // namespace help
