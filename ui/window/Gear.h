#pragma once
// The main window fGear: the toolbar Panel1, the notebook nbKart with its three pages (0 weight,
// 1 chart, 2 gear: WeightPage, ChartPage and GearPage, each owning its controls and handlers), the
// focus rules, the key preview and the Shift flag. Creating it runs FormCreate; showing it runs
// FormShow before the first paint.
//
// The window is fixed in size and laid out from the 120-ppi design through one DesignScale. Every
// key event in it reaches FormKeyDown or FormKeyUp first (KeyPreview), and every control with a
// "hint" property shows it when the pointer rests on it (HintController). Only the toolbar
// switches the notebook's pages; when the focus was in the notebook it moves to the new page's
// first tab stop. The toolbar buttons never take the focus, so for the keyboard F1 to F5 do what
// Help, Gear, Chart, Weight and About do; they act only once the key preview and the focused
// control have had the key and let it go, and only without Shift, Ctrl or Alt. F6, on the same
// terms, opens the set-up book's own window (BookWindow), as the entry "Set-up book (F6)" of
// each page's context menu does; the book is opened only then.
//
// Every handler runs through RunHandler, so that an escaping error ends in the error box.
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

#include "calc/NumberText.h"
#include "ui/design/DesignScale.h"
#include "ui/design/ScreenRule.h"
#include "ui/help/HelpViewer.h"
#include "ui/pages/NotebookPage.h"
#include "ui/window/Page.h"

class QAction;
class QStackedWidget;

namespace ui {

class BookWindow;
class ChartPage;
class GearPage;
class KeyPreview;
class PagesLink;
class NotebookPage;
class SpeedButton;
class TAboutBox;
class WindowPlacement;

class TfGear : public QWidget {
    Q_OBJECT
    // True after a key-down with exactly Shift held, false after any key-up (FormKeyDown,
    // FormKeyUp). The tire spin buttons read it.
    Q_PROPERTY(bool ShiftHeld READ shiftHeld)
    Q_PROPERTY(int page READ pageIndex)
    Q_PROPERTY(QString helpFile READ helpFile)
    Q_PROPERTY(bool mainWindow READ isMainWindow)

public:
    // screenSize stands in for the real screen's size in device pixels, for FormCreate's size
    // rule and the layout (tests pass 1024 x 768 or 640 x 480); without it the program's screen's
    // size is used. helpSearchPath: where the Help button looks for the help file.
    // decimalMark: start-up's, read from the regional settings, for every number the pages
    // write and read.
    explicit TfGear(std::optional<QSize> screenSize = std::nullopt,
                    QStringList helpSearchPath = help::HelpSearchPath(),
                    char decimalMark = calc::kDefaultDecimalMark, QWidget* parent = nullptr);
    ~TfGear() override;

    bool shiftHeld() const { return shiftHeld_; }
    Page page() const;
    QString helpFile() const { return help_.file(); }

    // The scale every control, label, font and picture the design places is laid out with: the
    // screen's resolution and, on a screen other than the design's 800 x 600, the uniform factor
    // min(screen width / 800, screen height / 600), so that the layout keeps its proportions
    // inside the window the size rule gives.
    const DesignScale& designScale() const { return scale_; }

    // The About box the About button shows, made when it is first asked for; it lives as long
    // as the window.
    TAboutBox* aboutBox();

    // A page of the notebook. The weight and chart pages are built when first shown or asked for
    // here; the gear page, shown at start, with the window.
    NotebookPage* notebookPage(Page page);

    // The set-up book's window, made (and its book opened) when F6 or a page's menu first asks
    // for it; null before.
    BookWindow* bookWindow() const { return bookWindow_.get(); }

    // Closing the main window ends the program; start-up makes fGear the main window.
    bool isMainWindow() const { return mainWindow_; }
    void setMainWindow(bool mainWindow) { mainWindow_ = mainWindow; }

    // Window handlers.
    void FormCreate();
    void FormShow();
    void FormKeyDown(Qt::KeyboardModifiers modifiers);
    void FormKeyUp();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct ToolbarButton;
    struct PageRow;
    static const ToolbarButton kToolbar[];
    static const PageRow kPages[];

    // Toolbar handlers.
    void SpeedButton1Click();  // Exit: closes the window, which ends the program
    void sbDataClick();        // shows the gear page
    void sbChartClick();       // shows the chart page and locates the new ratio
    void About1Click();        // shows the weight page
    void SpeedButton2Click();  // opens the help file at its contents
    void spHelpClick();        // shows the About box
    void setupBookClick();     // shows the set-up book's window

    int pageIndex() const;
    static const PageRow& rowOf(Page page);
    // The factories of the page table: each page as the window hands it what it needs.
    NotebookPage* makeWeightPage();
    NotebookPage* makeChartPage();
    NotebookPage* makeGearPage();
    ChartPage* chartPage();
    GearPage* gearPage();
    // The window's 10-point font for the pages at the current scale.
    WindowFontSizes windowFontSizes() const;
    // Puts a page built late in the placeholder's stead, keeping the page shown.
    void insertPage(int index, QWidget* page);
    void buildToolbar();
    void layOutToolbar();
    void connectToolbar();
    // Lays the window out again at another layout factor: the rule ran with a new frame.
    void relayout(double layoutFactor);
    // FormCreate's font steps at the current scale.
    void applyWindowFonts();
    void showPage(Page page);
    // The toolbar keeps the full width of the client area and the notebook fills the rest.
    void alignControls();

    ScreenRule rule_;
    DesignScale scale_;
    char decimalMark_ = calc::kDefaultDecimalMark;
    bool shiftHeld_ = false;
    bool mainWindow_ = false;
    bool activated_ = false;
    Help help_;
    std::unique_ptr<TAboutBox> aboutBox_;
    // The pages' context menus share it.
    QAction* setupBookAction_ = nullptr;
    PagesLink* pagesLink_ = nullptr;
    std::unique_ptr<BookWindow> bookWindow_;
    KeyPreview* keyPreview_ = nullptr;
    WindowPlacement* placement_ = nullptr;

    QWidget* Panel1 = nullptr;
    SpeedButton* SpeedButton1 = nullptr;
    SpeedButton* sbData = nullptr;
    SpeedButton* sbChart = nullptr;
    SpeedButton* SpeedButton4 = nullptr;
    SpeedButton* SpeedButton2 = nullptr;
    SpeedButton* spHelp = nullptr;
    QStackedWidget* nbKart = nullptr;
    // The pages built so far, by notebook index.
    std::array<NotebookPage*, kPageCount> pages_{};
};

}  // namespace ui
