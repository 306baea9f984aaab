// The least a Qt Widgets program does to show a window as large as the main window: a bare white
// QWidget, from process start to its first paint. The yardstick for startup_probe.
//   bare_window_probe          the bare window
//   bare_window_probe --text   the same with one line of bold Arial text on it, so that the fonts
//                              are loaded as any window with text loads them
#include <QApplication>
#include <QLabel>
#include <QScreen>

#include "bench/first_paint.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Pitwise"));
    // The main window's client area: 462 x 341 at 120 pixels per inch.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double scale = (screen ? screen->logicalDotsPerInchY() : 120.0) / 120.0;
    window.setFixedSize(qRound(462 * scale), qRound(341 * scale));
    QPalette white = window.palette();
    white.setColor(QPalette::Window, Qt::white);
    window.setPalette(white);
    window.setAutoFillBackground(true);
    if (application.arguments().contains(QStringLiteral("--text"))) {
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPixelSize(qRound(17 * scale));
        auto* line = new QLabel(QStringLiteral("Pitwise"), &window);
        line->setFont(font);
        line->move(qRound(27 * scale), qRound(48 * scale));
    }
    new QuitAfterFirstPaint(&window);
    window.show();
    return application.exec();
}
