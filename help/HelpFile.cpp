/*
 * Finds a help file by bare name in a list of folders and turns its bytes into checked text with
 * slice positions, or into one sentence of fault. ReadHelpFile rejects unsuitable names, then
 * tries the folders in order and hands each file it can open to ReadHelpText, which applies the
 * size, encoding and shape checks. Both report failure through HelpText::fault, with html and
 * sliceEnds left empty, so a caller tests fault first.
 */
#include "help/HelpFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "help/HelpShape.h"

namespace help {

// applicationDirPath needs the application object, so this must be called after that object is
// created.
QStringList HelpSearchPath()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {
        programFolder,
        QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(PITWISE_DATA_DIR_FROM_BIN))),
        QStringLiteral(PITWISE_DATA_DIR)};
}

HelpText ReadHelpText(QIODevice& file, const QString& name, const QString& shownPath)
{
    // Never more than the limit and one byte, whatever the size said a moment ago.
    const QByteArray bytes = file.read(kMaxHelpFileBytes + 1);
    // The extra byte requested is what tells a full file from an oversized one: 4194304 bytes
    // pass, 4194305 are refused.
    if (bytes.size() > kMaxHelpFileBytes)
        return {{},
                {},
                QStringLiteral("The help file %1 is too large: %2 holds more than the %3 bytes "
                               "(4 MB) a help file may hold.")
                    .arg(name, shownPath)
                    .arg(kMaxHelpFileBytes)};
    QStringDecoder utf8(QStringDecoder::Utf8);
    HelpText text;
    // The error flag is meaningful only after decoding, so hasError is asked next. Each refusal
    // returns a fresh HelpText, so text decoded with errors never reaches the caller.
    text.html = utf8.decode(bytes);
    if (utf8.hasError())
        return {{},
                {},
                QStringLiteral("The help file %1 could not be shown: %2 is not UTF-8 text.")
                    .arg(name, shownPath)};
    // The scan must run on the decoded string, since slice ends count QString's UTF-16 units, not
    // file bytes: "é" is two bytes in the file but one position here.
    HelpShape shape = ScanHelpText(text.html);
    if (!shape.problem.isEmpty())
        return {{},
                {},
                QStringLiteral("The help file %1 could not be shown: %2 is no help file, %3.")
                    .arg(name, shownPath, shape.problem)};
    text.sliceEnds = std::move(shape.sliceEnds);
    return text;
}

namespace {

bool isBareFileName(const QString& name)
{
    // Backslashes are refused too: a Windows-style path must not pass as a file name here.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

}  // namespace

HelpText ReadHelpFile(const QStringList& searchPath, const QString& name)
{
    // This has to precede the search: QDir::filePath returns an absolute name unchanged, which
    // would bypass the folder altogether.
    if (!isBareFileName(name))
        return {{},
                {},
                QStringLiteral("The help file %1 could not be opened: its name must not "
                               "include a folder.")
                    .arg(name)};

    // A usable file later in the search wins over a faulty one earlier; the first fault found is
    // what the user hears about when none is usable.
    QString fault;
    for (const QString& folder : searchPath) {
        // An empty path would make QDir mean the current directory, which depends on where the
        // program was started.
        if (folder.isEmpty())
            continue;
        const QFileInfo info(QDir(folder).filePath(name));
        // Absence is not recorded as a fault, so a later folder's real fault can still be
        // reported.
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
        HelpText text = ReadHelpText(file, name, shownPath);
        if (text.fault.isEmpty())
            return text;
        if (fault.isEmpty())
            fault = text.fault;
    }
    // Still empty only if no folder searched held an entry of that name, or there was none to
    // search.
    if (fault.isEmpty())
        fault = QStringLiteral("The help file %1 could not be found.").arg(name);
    return {{}, {}, fault};
}

}  // namespace help
