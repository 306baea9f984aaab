#include "ui/window/Startup.h"

#include <QApplication>
#include <QIcon>

#include "calc/NumberText.h"
#include "ui/accessibility/Accessible.h"
#include "ui/core/ApplicationTitle.h"
#include "ui/design/PictureStore.h"
#include "ui/window/About.h"
#include "ui/window/Gear.h"
#include "ui/window/HintController.h"

namespace ui {
namespace {

const QString kApplicationTitle = QStringLiteral("Pitwise");

}  // namespace

char RegionalDecimalMark(const QLocale& regional)
{
    const QString point = regional.decimalPoint();
    if (point.isEmpty())
        return '.';
    // The number texts are single characters of one byte each and travel between the controls
    // and the calculations as UTF-8, so only an ASCII mark reads back the same; any other counts
    // as missing.
    const char16_t first = point.front().unicode();
    return first != 0 && first < 0x80 ? static_cast<char>(first) : '.';
}

void PrepareDisplay()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

char PrepareApplication(const QLocale& regional)
{
    SetApplicationTitle(kApplicationTitle);
    QGuiApplication::setApplicationName(kApplicationTitle);
    QGuiApplication::setDesktopFileName(QStringLiteral("pitwise"));
    QGuiApplication::setWindowIcon(PictureIcon("kart-icon"));
    // Only the main window ends the program (MainWindow); every other window just hides.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    HintController::install();
    InstallAccessibility();
    return RegionalDecimalMark(regional);
}

TAboutBox* ProgramWindows::aboutBox() const { return fGear ? fGear->aboutBox() : nullptr; }

ProgramWindows CreateProgramWindows(std::optional<QSize> screenSize, QStringList helpSearchPath,
                                    char decimalMark)
{
    ProgramWindows windows;
    windows.fGear = std::make_unique<TfGear>(screenSize, std::move(helpSearchPath), decimalMark);
    windows.fGear->setMainWindow(true);
    return windows;
}

int RunPitwise(int argc, char* argv[])
{
    PrepareDisplay();
    QApplication application(argc, argv);
    const char decimalMark = PrepareApplication(QLocale::system());
    ProgramWindows windows =
        CreateProgramWindows(std::nullopt, help::HelpSearchPath(), decimalMark);
    windows.fGear->show();
    return application.exec();
}

}  // namespace ui
