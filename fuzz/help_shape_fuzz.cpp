// The help file's checks on arbitrary bytes, as the help reads them: UTF-8 text, scanned for its
// shape and cut into slices. Whatever the bytes, the scan must end with a problem or with slices
// that cover the text in order; and every slice of a text it accepts must take the text browser's
// document less than kLayoutBound to read and lay out at the viewer's width, since the viewer
// shows one slice per turn of the event loop and a slow one freezes the window.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QString>
#include <QStringDecoder>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/CallerSettings.h"
#include "help/HelpShape.h"

namespace {

using fuzz::Fail;

// Far above what a slice takes (a few milliseconds for the program's own help), far below a
// frozen window; the sanitizers slow the layout down several times.
constexpr qint64 kLayoutBoundMs = 2000;
// The viewer's width at the design scale.
constexpr qreal kViewerWidth = 640;

QGuiApplication* gApplication = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The layout needs fonts, and fonts a GUI application; no display is needed.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    gApplication = new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString html = utf8.decode(QByteArrayView(data, qsizetype(size)));
    if (utf8.hasError())
        return 0;  // refused before the scan

    const help::HelpShape shape = help::ScanHelpText(html);
    if (!shape.problem.isEmpty())
        return 0;  // told to the user; the slices found before it are not used
    if (shape.sliceEnds.isEmpty() || shape.sliceEnds.back() != html.size())
        Fail("the slices of an accepted text do not end at its end");
    qsizetype start = 0;
    for (const qsizetype end : shape.sliceEnds) {
        if (end <= start && !(end == 0 && html.isEmpty()))
            Fail("slice ends out of order: %lld after %lld", static_cast<long long>(end),
                 static_cast<long long>(start));
        QElapsedTimer timer;
        timer.start();
        QTextDocument document;
        document.setHtml(html.mid(start, end - start));
        document.setTextWidth(kViewerWidth);
        const qreal height = document.size().height();
        const qint64 elapsed = timer.elapsed();
        if (elapsed > kLayoutBoundMs)
            Fail("an accepted slice of %lld characters took %lld ms to lay out (%g high)",
                 static_cast<long long>(end - start), static_cast<long long>(elapsed), height);
        start = end;
    }
    return 0;
}
