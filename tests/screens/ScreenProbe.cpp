// Starts the program's windows as start-up does, on whatever X server DISPLAY names, and reports
// where everything ended up, in device pixels, as one JSON object on standard output; it keeps a
// screenshot of each page and of the About box in the folder it is given. screens_test.py runs it
// on virtual screens of many sizes and resolutions, with and without a window manager.
//   screen_probe [--framed] OUT_DIR      --framed: a window manager is running
// The toolbar is clicked as a user would, with the pointer moved off the window before each
// picture, so that no hint shows in it.
#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <cstdio>

#include "tests/support/Controls.h"
#include "ui/design/DesignScale.h"
#include "ui/window/About.h"
#include "ui/window/Gear.h"
#include "ui/window/Startup.h"

namespace {

double ratio() { return ui::ProgramScreen()->devicePixelRatio(); }

QJsonObject rectJson(const QRect& logical)
{
    const double r = ratio();
    return {{"x", qRound(logical.x() * r)},
            {"y", qRound(logical.y() * r)},
            {"width", qRound(logical.width() * r)},
            {"height", qRound(logical.height() * r)}};
}

// The window's frame and client rectangles on the screen, and its frame margins.
QJsonObject windowJson(QWidget* window)
{
    const QMargins frame = window->windowHandle()->frameMargins();
    const QRect client(window->mapToGlobal(QPoint(0, 0)), window->size());
    return {{"frame", rectJson(window->frameGeometry())},
            {"client", rectJson(client)},
            {"margins", QJsonArray{frame.left(), frame.top(), frame.right(), frame.bottom()}}};
}

// Every named control the page shows, relative to the window's client area.
QJsonObject controlsJson(QWidget* window, QWidget* page)
{
    QJsonObject controls;
    for (QWidget* control : page->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name == QLatin1String("editor") || name == QLatin1String("buttons")
            || !control->isVisibleTo(window))
            continue;
        QJsonObject entry = rectJson(QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
        if (auto* field = qobject_cast<QLineEdit*>(control)) {
            entry["text"] = field->text();
            // Whether the start of the text is in view: a field scrolled to its end shows its
            // cursor at the far right.
            entry["cursor"] = field->cursorPosition();
        }
        controls[name] = entry;
    }
    return controls;
}

void settle(int ms) { QTest::qWait(ms); }

void click(QWidget* button)
{
    QTest::mouseMove(button);
    QTest::mouseClick(button, Qt::LeftButton);
    // Off the window, so that no hint comes up before the picture.
    QCursor::setPos(0, 0);
    settle(300);
}

bool save(const QPixmap& picture, const QString& path)
{
    return !picture.isNull() && picture.save(path);
}

}  // namespace

int main(int argc, char* argv[])
{
    ui::PrepareDisplay();
    QApplication application(argc, argv);
    const QStringList args = application.arguments().mid(1);
    const bool framed = args.contains(QStringLiteral("--framed"));
    if (args.size() != (framed ? 2 : 1)) {
        std::fprintf(stderr, "usage: screen_probe [--framed] OUT_DIR\n");
        return 2;
    }
    const QDir out(args.last());
    QDir().mkpath(out.path());

    ui::PrepareApplication(QLocale::c());
    ui::ProgramWindows windows = ui::CreateProgramWindows();
    ui::TfGear* fGear = windows.fGear.get();
    fGear->show();
    if (!QTest::qWaitForWindowExposed(fGear)) {
        std::fprintf(stderr, "the main window was never shown\n");
        return 1;
    }
    // A window manager frames the window a moment after it is mapped (--framed: one is running),
    // and the window then takes its size and place again.
    if (framed) {
        if (!QTest::qWaitFor([&] { return !fGear->windowHandle()->frameMargins().isNull(); },
                             10000))
            std::fprintf(stderr, "the window manager never framed the window\n");
    }
    settle(500);

    const ui::ScreenPixels screen = ui::ScreenPixels::ofProgramScreen();
    QJsonObject report{
        {"screen", QJsonObject{{"width", screen.size.width()},
                               {"height", screen.size.height()},
                               {"ppi", screen.pixelsPerInch},
                               {"ratio", screen.devicePixelRatio}}},
        {"factor", fGear->designScale().factor()},
        {"fGear", windowJson(fGear)},
    };

    // The gear page first, as the window opens, then the other two from the toolbar.
    struct PageShot {
        const char* name;
        QWidget* (*button)(const QWidget*);
        ui::Page page;
    };
    const PageShot pages[] = {
        {"gear", nullptr, ui::Page::Gear},
        {"chart", [](const QWidget* w) -> QWidget* { return find::sbChart(w); }, ui::Page::Chart},
        {"weight", [](const QWidget* w) -> QWidget* { return find::SpeedButton4(w); },
         ui::Page::Weight},
    };
    QJsonObject pageReports;
    for (const PageShot& page : pages) {
        if (page.button)
            click(page.button(fGear));
        QWidget* shown = fGear->notebookPage(page.page);
        pageReports[page.name] = QJsonObject{{"controls", controlsJson(fGear, shown)},
                                             {"shown", fGear->page() == page.page}};
        save(fGear->grab(), out.filePath(QStringLiteral("%1.png").arg(page.name)));
        save(ui::ProgramScreen()->grabWindow(0),
             out.filePath(QStringLiteral("screen-%1.png").arg(page.name)));
    }
    report["pages"] = pageReports;

    click(find::spHelp(fGear));
    settle(500);
    report["AboutBox"] = windowJson(windows.aboutBox());
    save(ui::ProgramScreen()->grabWindow(0), out.filePath(QStringLiteral("screen-about.png")));

    std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
    return 0;
}
