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
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tests/support/Controls.h"
#include "ui/design/DesignScale.h"
#include "ui/help/HelpViewer.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/StringGrid.h"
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

// How far a picture as shown departs from its SVG source drawn at the very size it is shown at,
// over the page's white: the largest difference of any channel of any pixel. A drawing scaled up
// from a smaller one differs by far more than the rounding of the premultiplied colours.
int pictureDifference(ui::Picture* picture)
{
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QSvgRenderer renderer(QStringLiteral(PITWISE_PICTURE_SOURCES "/") + picture->source()
                          + QStringLiteral(".svg"));
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QPainter painter(&expected);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(shown.size())));
    painter.end();
    int worst = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return worst;
}

// The chart grid in device pixels: its cells, text, viewport and bars as the page opens, then
// scrolled to its last cell.
QJsonObject gridJson(QWidget* window, ui::StringGrid* grid)
{
    const double r = ratio();
    const QRect viewport(grid->viewport()->mapTo(window, QPoint(0, 0)), grid->viewport()->size());
    QJsonObject entry{
        {"cellWidth", qRound(grid->columns().cellExtent * r)},
        {"cellHeight", qRound(grid->rows().cellExtent * r)},
        {"line", qRound(grid->columns().lineWidth * r)},
        {"fontPixels", qRound(grid->font().pixelSize() * r)},
        {"viewport", rectJson(viewport)},
        {"horizontalBar", grid->horizontalScrollBar()->isVisible()},
        {"verticalBar", grid->verticalScrollBar()->isVisible()},
        // Whether everything shows without scrolling, from the first cell.
        {"allColumnsShown", grid->columns().maxFirstShown(grid->viewport()->width()) == 1},
        {"allRowsShown", grid->rows().maxFirstShown(grid->viewport()->height()) == 1},
    };
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QTest::qWait(100);
    const QRect last = grid->cellRect(grid->colCount() - 1, grid->rowCount() - 1);
    entry["lastCell"] = rectJson(last.translated(viewport.topLeft()));
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    return entry;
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
                               {"ratio", screen.devicePixelRatio},
                               {"available", rectJson(ui::ProgramScreen()->availableGeometry())}}},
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
        QJsonObject pageReport{{"controls", controlsJson(fGear, shown)},
                               {"shown", fGear->page() == page.page}};
        QJsonObject pictures;
        for (ui::Picture* picture : shown->findChildren<ui::Picture*>())
            pictures[picture->objectName()] = pictureDifference(picture);
        pageReport["pictureDifference"] = pictures;
        if (page.page == ui::Page::Chart)
            pageReport["grid"] = gridJson(fGear, find::sgGear(fGear));
        pageReports[page.name] = pageReport;
        save(fGear->grab(), out.filePath(QStringLiteral("%1.png").arg(page.name)));
        save(ui::ProgramScreen()->grabWindow(0),
             out.filePath(QStringLiteral("screen-%1.png").arg(page.name)));
    }
    report["pages"] = pageReports;

    click(find::spHelp(fGear));
    settle(500);
    report["AboutBox"] = windowJson(windows.aboutBox());
    save(ui::ProgramScreen()->grabWindow(0), out.filePath(QStringLiteral("screen-about.png")));
    windows.aboutBox()->hide();

    // The help viewer as the Help button opens it, with no text needed for its place.
    ui::HelpViewer help(fGear);
    help.show();
    if (QTest::qWaitForWindowExposed(&help) && framed
        && !QTest::qWaitFor([&] { return !help.windowHandle()->frameMargins().isNull(); }, 10000))
        std::fprintf(stderr, "the window manager never framed the help viewer\n");
    settle(500);
    report["helpViewer"] = windowJson(&help);
    save(ui::ProgramScreen()->grabWindow(0), out.filePath(QStringLiteral("screen-help.png")));

    std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
    return 0;
}
