#pragma once
// The program's start-up sequence, in order: the decimal mark from the regional settings, the
// application title, the main window fGear, the hidden About box, then the message loop until the
// main window closes. The pieces are separate so that tests run the same sequence.
#include <QLocale>
#include <QSize>

#include <memory>
#include <optional>

class QWidget;

namespace ui {

class TAboutBox;
class TfGear;

// The decimal mark of a set of regional settings: the first character of its decimal point, or "."
// when it has none or when that character is not ASCII.
//   de_DE -> ','    en_US -> '.'
char RegionalDecimalMark(const QLocale& regional);

// Makes the compiled-in pictures (":/pitwise/...") available; every window that shows one calls
// it, so it may be called any number of times.
void LoadPictures();

// What start-up does before any window exists: sets calc's decimal mark from regional (once, here
// only) and the application title "Pitwise", its name, task icon and desktop entry. Needs the
// QApplication.
void PrepareApplication(const QLocale& regional = QLocale::system());

// The main window is the one whose closing ends the program; closing any other window only hides
// it. Start-up makes fGear the main window.
QWidget* MainWindow();
void SetMainWindow(QWidget* window);

// The program's windows as start-up creates them: the main window first, then the About box,
// which is hidden and becomes ui::AboutBox. Destroying them in the opposite order ends with
// ui::AboutBox null again.
struct ProgramWindows {
    std::unique_ptr<TfGear> fGear;
    std::unique_ptr<TAboutBox> aboutBox;

    ProgramWindows();
    ProgramWindows(ProgramWindows&&) noexcept;
    ProgramWindows& operator=(ProgramWindows&&) noexcept;
    ~ProgramWindows();

private:
    // The About box first, then the main window; ui::AboutBox never points at a destroyed box.
    void destroy();
};

// screenSize: as TfGear's (tests pass the screen sizes they need).
ProgramWindows CreateProgramWindows(std::optional<QSize> screenSize = std::nullopt);

// The program entry: the whole sequence; returns when the message loop ends.
int RunPitwise(int argc, char* argv[]);

}  // namespace ui
