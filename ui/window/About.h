#pragma once
// The About box: a small modeless window with the program's name, version and credits, created
// hidden at start-up and shown from the toolbar.
//
// It stays above other windows while shown, but never blocks the main window. OK, or Enter
// wherever the focus is in the box, hides it; Esc does nothing, as the box has no cancel button;
// Close from the system menu only hides it. It opens centred on the screen the first time and
// afterwards where the user left it; it lives until the program ends.
#include <QDialog>

#include "ui/design/DesignScale.h"

class QLabel;
class QPushButton;

namespace ui {

class Picture;
class WindowPlacement;

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // The design layout is in pixels at 120 pixels per inch, like the main window's.
    const DesignScale& designScale() const { return scale_; }

    void setVisible(bool visible) override;
    // Esc would reject the dialog; there is nothing to cancel.
    void reject() override;

    void OKButtonClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* addLabel(const QString& text, int x, int y, const QColor& colour);

    DesignScale scale_;
    WindowPlacement* placement_ = nullptr;

public:
    // The controls, named as their objectName.
    QWidget* Panel1 = nullptr;
    Picture* ProgramIcon = nullptr;
    Picture* Image1 = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Maker = nullptr;
    QLabel* Contact = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Licence = nullptr;
    QLabel* Comments = nullptr;
    QPushButton* OKButton = nullptr;
};

}  // namespace ui
