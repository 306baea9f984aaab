#pragma once
// The program's start-up sequence, in order: the decimal mark from the regional settings, the
// application title, the main window fGear, the hidden About box, then the message loop until the
// main window closes. The pieces are separate so that tests run the same sequence.
#include <QLocale>
#include <QSize>
#include <QStringList>

#include <memory>
#include <optional>

#include "calc/NumberText.h"
#include "ui/help/HelpViewer.h"

namespace ui {

class TAboutBox;
class TfGear;

// The decimal mark of a set of regional settings: the first character of its decimal point, or "."
// when it has none or when that character is not ASCII.
//   de_DE -> ','    en_US -> '.'
char RegionalDecimalMark(const QLocale& regional);

// What start-up sets before the QApplication exists: Qt's high-DPI scaling keeps to whole device
// pixel ratios, so that at 120 or 144 pixels per inch the program's device-pixel layout lands on
// whole pixels (Qt then reports the screen's resolution as it is, with a ratio of 1).
void PrepareDisplay();

// What start-up does before any window exists: sets the application title "Pitwise", its name,
// task icon and desktop entry, and returns the decimal mark of regional, read once, here only,
// for the windows. Needs the QApplication.
char PrepareApplication(const QLocale& regional = QLocale::system());

// The program's windows: the main window, and the About box, which stays hidden until the
// About button shows it and is made only then (or when asked for here). The main window owns it
// and destroys it first. The main window is the one whose closing ends the program; closing any
// other window only hides it.
struct ProgramWindows {
    std::unique_ptr<TfGear> fGear;

    TAboutBox* aboutBox() const;
};

// screenSize, helpSearchPath and decimalMark: as TfGear's (tests pass the screens and folders
// they need).
ProgramWindows CreateProgramWindows(std::optional<QSize> screenSize = std::nullopt,
                                    QStringList helpSearchPath = help::HelpSearchPath(),
                                    char decimalMark = calc::kDefaultDecimalMark);

// The program entry: the whole sequence; returns when the message loop ends.
int RunPitwise(int argc, char* argv[]);

}  // namespace ui
