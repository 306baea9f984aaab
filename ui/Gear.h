#pragma once
// The main window fGear: the toolbar, the notebook nbKart with its three pages (0 weight,
// 1 chart, 2 gear) and every event handler of the program. Creating it runs FormCreate; showing it
// runs FormShow before the first paint. Each handler reads the controls, calls the calculations
// and writes their texts back; handlers run through ui::RunHandler so that an escaping error ends
// in the error box.
//
// The window is fixed in size and laid out from the 120-ppi design through one scale factor.
// Every key event in it reaches FormKeyDown or FormKeyUp first (KeyPreview), and every control
// with a "hint" property shows it when the pointer rests on it (HintController). Only the toolbar
// switches the notebook's pages; when the focus was in the notebook it moves to the new page's
// first tab stop. The toolbar buttons never take the focus, so for the keyboard F1 to F5 do what
// Help, Gear, Chart, Weight and About do; they act only once the key preview and the focused
// control have had the key and let it go, and only without Shift, Ctrl or Alt.
//
// The pages are built in their own sources: GearPage.cpp, ChartPage.cpp, WeightPage.cpp.
#include <QSize>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QStackedWidget;

namespace ui {

class KeyPreview;
class Picture;
class SpeedButton;
class SpinButton;
class SpinEdit;
class StringGrid;
class TireEdit;

// True after a key-down with exactly Shift held, false after any key-up (FormKeyDown, FormKeyUp).
// Read by the tire spin buttons.
extern bool ShiftHeld;

class TfGear : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool ShiftHeld READ shiftHeld)
    Q_PROPERTY(int page READ page)

public:
    // screenSize stands in for the real screen's size in FormCreate's size rule (tests pass
    // 1024 x 768 or 640 x 480); without it the primary screen's size is used.
    explicit TfGear(std::optional<QSize> screenSize = std::nullopt, QWidget* parent = nullptr);
    ~TfGear() override;

    bool shiftHeld() const { return ShiftHeld; }
    int page() const;

    // The design layout is in pixels at 120 pixels per inch; every position, size and font goes
    // through this one factor.
    double designScale() const { return designScale_; }
    int scaled(int designPixels) const;
    QRect scaledRect(int x, int y, int width, int height) const;

    // Window handlers.
    void FormCreate();
    void FormShow();
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void FormKeyUp(int key, Qt::KeyboardModifiers modifiers);

    // Toolbar handlers.
    void SpeedButton1Click();  // Exit
    void sbDataClick();        // Gear page
    void sbChartClick();       // Chart page, then locate the new ratio
    void About1Click();        // Weight page
    void SpeedButton2Click();  // Help
    void spHelpClick();        // About box

    // Gear page handlers.
    void seEGChange();
    void eNTCChange();
    void sbTCUpClick(QObject* sender);
    void sbTCDownClick(QObject* sender);
    void seRPMKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void seRPMKeyUp(int key, Qt::KeyboardModifiers modifiers);

    // Weight page handlers, shared by the four corner fields.
    void seLRChange(SpinEdit* sender);
    void seLRExit(SpinEdit* sender);
    void seLFLKeyDown(SpinEdit* sender, int key, Qt::KeyboardModifiers modifiers);
    void seLFLKeyUp(SpinEdit* sender, int key, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildToolbar();
    void buildGearPage(QWidget* page);
    void buildChartPage(QWidget* page);
    void buildWeightPage(QWidget* page);
    void connectGearPage();
    void connectWeightPage();
    // The two recalculations with the controls as their inputs and outputs (FormShow runs both).
    void recalculateGear();
    void recalculateWeights();
    void showPage(int index);
    // The first tab stop of a notebook page: seEG, sgGear or seLFL.
    QWidget* firstTabStop(int index) const;
    // The toolbar keeps the full width of the client area and the notebook fills the rest.
    void alignControls();
    // A 10-point font's height in pixels on this screen.
    int tenPointPixels() const;
    void connectToolbar();

    std::optional<QSize> screenSize_;
    double designScale_ = 1.0;
    bool shown_ = false;
    bool activated_ = false;
    KeyPreview* keyPreview_ = nullptr;

public:
    // The controls, named as their objectName.
    QWidget* Panel1 = nullptr;
    SpeedButton* SpeedButton1 = nullptr;
    SpeedButton* sbData = nullptr;
    SpeedButton* sbChart = nullptr;
    SpeedButton* SpeedButton4 = nullptr;
    SpeedButton* SpeedButton2 = nullptr;
    SpeedButton* spHelp = nullptr;
    QStackedWidget* nbKart = nullptr;

    // Gear page.
    Picture* Image1 = nullptr;
    SpinEdit* seEG = nullptr;
    SpinEdit* seAG = nullptr;
    SpinEdit* seRPM = nullptr;
    TireEdit* eTC = nullptr;
    SpinButton* sbTC = nullptr;
    QLabel* lTC = nullptr;
    TireEdit* eNTC = nullptr;
    SpinButton* sbNTC = nullptr;
    QLabel* lNTC = nullptr;
    QLineEdit* eRatio = nullptr;
    QLineEdit* eSpeed = nullptr;
    QLineEdit* eNewRatio = nullptr;

    // Chart page.
    StringGrid* sgGear = nullptr;

    // Weight page.
    Picture* Image2 = nullptr;
    SpinEdit* seLFL = nullptr;
    SpinEdit* seRF = nullptr;
    SpinEdit* seLR = nullptr;
    SpinEdit* seRR = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label19 = nullptr;
    QLineEdit* eFront = nullptr;
    QLineEdit* eLeft = nullptr;
    QLineEdit* eCross = nullptr;
    QLineEdit* eRear = nullptr;
    QLineEdit* eTotal = nullptr;
};

}  // namespace ui
