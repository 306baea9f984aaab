// Copied beside an installed pitwise, this asks the program's own help lookup where it finds the
// help file, then presses the real Help button of a real main window, as a user would, and reports
// whether the viewer opened on the file's text or a message box complained instead.
//   install_probe        prints "found <path>" and "viewer <title>", exits 0 when both worked
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QtTest>

#include <cstdio>

#include "tests/support/Controls.h"
#include "tests/support/ErrorBoxWatcher.h"
#include "ui/help/HelpViewer.h"
#include "ui/widgets/SpeedButton.h"
#include "ui/window/Gear.h"
#include "ui/window/Startup.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ui::PrepareApplication(QLocale::system());

    const QString name = QStringLiteral("pitwse.hlp");
    QString found;
    for (const QString& folder : help::HelpSearchPath()) {
        const QFileInfo candidate(QDir(folder).filePath(name));
        if (candidate.isFile()) {
            found = candidate.canonicalFilePath();
            break;
        }
    }
    std::printf("found %s\n", found.isEmpty() ? "nothing" : qPrintable(found));

    ui::ProgramWindows windows = ui::CreateProgramWindows();
    windows.fGear->show();
    if (!QTest::qWaitForWindowExposed(windows.fGear.get())) {
        std::printf("the main window was never shown\n");
        return 1;
    }

    // A missing or unreadable file is told in a message box run inside the click; the watcher
    // answers it there, so that the probe cannot hang, and has it once the click returns.
    ErrorBoxWatcher boxes;
    QTest::mouseClick(find::SpeedButton2(windows.fGear), Qt::LeftButton);
    if (!boxes.seen().empty()) {
        for (const SeenErrorBox& box : boxes.seen())
            std::printf("message box: %s\n", qPrintable(box.text));
        return 1;
    }
    auto* viewer = windows.fGear->findChild<QTextBrowser*>(QStringLiteral("helpViewer"));
    if (!viewer || !viewer->isVisible() || viewer->toPlainText().isEmpty()) {
        std::printf("no help viewer with text\n");
        return 1;
    }
    std::printf("viewer %s\n", qPrintable(viewer->documentTitle()));
    return found.isEmpty() ? 1 : 0;
}
