#pragma once
// The program's start-up sequence: decimal mark, application title, the main window, the About
// box, then the message loop until the main window closes.

namespace ui {

int RunPitwise(int argc, char* argv[]);

}  // namespace ui
