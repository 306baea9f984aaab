#pragma once
// The About box: a small modeless window with the program's name, version and credits, created
// hidden at start-up and shown from the toolbar.
#include <QDialog>

namespace ui {

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

// The one About box, created by start-up after the main window.
extern TAboutBox* AboutBox;

}  // namespace ui
