#include "ui/window/Gear.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStackedWidget>
#include <QThread>
#include <QWindow>

#include "ui/book/BookWindow.h"
#include "ui/book/UnitChoice.h"
#include "ui/core/Handlers.h"
#include "ui/core/Modifiers.h"
#include "ui/design/DesignFont.h"
#include "ui/design/Palette.h"
#include "ui/design/PictureStore.h"
#include "ui/design/WindowPlacement.h"
#include "ui/pages/ChartPage.h"
#include "ui/pages/GearPage.h"
#include "ui/pages/WeightPage.h"
#include "ui/widgets/FocusRing.h"
#include "ui/widgets/SpeedButton.h"
#include "ui/window/About.h"
#include "ui/window/HintController.h"
#include "ui/window/KeyPreview.h"
#include "ui/window/PagesLink.h"

namespace ui {
namespace {

constexpr QSize kDesignClient{462, 341};
constexpr int kDesignToolbarHeight = 27;
constexpr int kWindowFontPoints = 10;

constexpr int kDesignButtonWidth = 77;
constexpr int kDesignButtonHeight = 25;
constexpr int kDesignButtonTop = 1;
constexpr int kDesignButtonFontPixels = 15;
constexpr int kDesignGlyphSize = 16;

QFont withPixelSize(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

namespace {

ScreenPixels screenFor(std::optional<QSize> screenSize)
{
    ScreenPixels screen = ScreenPixels::ofProgramScreen().forLayout();
    if (screenSize) {
        screen.size = *screenSize;
        // A screen given by its size alone has no panel.
        screen.available = *screenSize;
    }
    return screen;
}

}  // namespace

struct TfGear::ToolbarButton {
    SpeedButton* TfGear::*member;
    const char* name;
    const char* caption;
    const char* hint;
    const char* glyph;
    // The button's keyboard stand-in; 0 for none.
    int functionKey;
    void (TfGear::*handler)();
};

// Left to right, each kDesignButtonWidth from the last. The function keys: F1 for Help, as
// everywhere, then F2 to F5 for the buttons from Gear on, in the toolbar's order. Exit has none:
// closing the window does that.
const TfGear::ToolbarButton TfGear::kToolbar[] = {
    {&TfGear::SpeedButton1, "SpeedButton1", "Exit", "Exit Program", "glyph-exit", 0,
     &TfGear::SpeedButton1Click},
    {&TfGear::sbData, "sbData", "Gear", "Calculate Gear Ratio", "glyph-gear", Qt::Key_F2,
     &TfGear::sbDataClick},
    {&TfGear::sbChart, "sbChart", "Chart", "Display Gear Chart", "glyph-chart", Qt::Key_F3,
     &TfGear::sbChartClick},
    {&TfGear::SpeedButton4, "SpeedButton4", "Weight", "Calculate Weight Percentage", "glyph-weight",
     Qt::Key_F4, &TfGear::About1Click},
    {&TfGear::SpeedButton2, "SpeedButton2", "Help", "Display Help ", "glyph-help", Qt::Key_F1,
     &TfGear::SpeedButton2Click},
    {&TfGear::spHelp, "spHelp", "About", "Display About Box", "glyph-about", Qt::Key_F5,
     &TfGear::spHelpClick},
};

// A page of the notebook and the factory that builds it; the toolbar button (and so the function
// key) that shows it is the one whose handler names the page.
struct TfGear::PageRow {
    Page page;
    NotebookPage* (TfGear::*make)();
};

// In the notebook's order.
const TfGear::PageRow TfGear::kPages[] = {
    {Page::Weight, &TfGear::makeWeightPage},
    {Page::Chart, &TfGear::makeChartPage},
    {Page::Gear, &TfGear::makeGearPage},
};

const TfGear::PageRow& TfGear::rowOf(Page page)
{
    for (const PageRow& row : kPages) {
        if (row.page == page)
            return row;
    }
    Q_UNREACHABLE();
}

TfGear::TfGear(std::optional<QSize> screenSize, QStringList helpSearchPath, char decimalMark,
               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      rule_(screenFor(screenSize), kDesignClient),
      scale_(rule_.baseScale().withLayoutFactor(rule_.layoutFactor(QMargins()))),
      decimalMark_(decimalMark),
      help_(this, std::move(helpSearchPath)),
      placement_(new WindowPlacement(this))
{
    setObjectName(QStringLiteral("fGear"));
    setWindowTitle(QStringLiteral("Pitwise"));
    setWindowIcon(PictureIcon("sprocket-icon"));

    setPalette(DesignPalette(Qt::white));
    setAutoFillBackground(true);

    // The font FormCreate ends with, from the start: the design's Arial bold at 10 points, so that
    // no widget is laid out in another font first.
    const QFont windowFont =
        DesignFont(QStringLiteral("arial"), scale_.pointsToPixels(kWindowFontPoints));
    setFont(windowFont);

    setFixedSize(rule_.designClient());

    // The window as designed: the toolbar first, then the notebook and its pages. Every page waits
    // in an empty place until it is built; the gear page, shown at start, is built now.
    buildToolbar();
    nbKart = new QStackedWidget(this);
    nbKart->setObjectName(QStringLiteral("nbKart"));
    nbKart->setFrameShape(QFrame::NoFrame);
    nbKart->setFont(windowFont);
    for (const PageRow& row : kPages)
        nbKart->insertWidget(IndexOf(row.page), new QWidget(nbKart));
    setupBookAction_ = new QAction(QStringLiteral("Set-up book (F6)"), this);
    notebookPage(Page::Gear);
    layOutToolbar();
    alignControls();

    FormCreate();

    // Only now, so that nothing is raised while the window is built.
    connectToolbar();
    ConnectHandler(setupBookAction_, &QAction::triggered, this, &TfGear::setupBookClick);
    keyPreview_ = new KeyPreview(
        this,
        [this](int, Qt::KeyboardModifiers modifiers) {
            RunHandler([&] { FormKeyDown(modifiers); });
        },
        [this](int, Qt::KeyboardModifiers) { RunHandler([this] { FormKeyUp(); }); });
    HintController::install();
    // A focus that can be seen, in this window, the About box and the help viewer alike.
    new FocusRing(this);
}

TfGear::~TfGear()
{
    // The book's window knows the pages through the link; it goes before them.
    bookWindow_.reset();
    // The About box goes first, as at exit.
    aboutBox_.reset();
}

Page TfGear::page() const { return static_cast<Page>(nbKart->currentIndex()); }

int TfGear::pageIndex() const { return nbKart->currentIndex(); }

TAboutBox* TfGear::aboutBox()
{
    if (!aboutBox_)
        aboutBox_ = std::make_unique<TAboutBox>();
    return aboutBox_.get();
}

void TfGear::insertPage(int index, QWidget* page)
{
    QWidget* shown = nbKart->currentWidget();
    QWidget* placeholder = nbKart->widget(index);
    nbKart->insertWidget(index, page);
    nbKart->removeWidget(placeholder);
    delete placeholder;
    nbKart->setCurrentWidget(shown == placeholder ? page : shown);
}

NotebookPage* TfGear::notebookPage(Page page)
{
    NotebookPage*& built = pages_.at(IndexOf(page));
    if (!built) {
        NotebookPage* made = (this->*rowOf(page).make)();
        built = made;
        made->applyWindowFont(windowFontSizes());
        insertPage(IndexOf(page), made);
        // What FormShow would have written there, had the page been built then.
        if (isVisible())
            RunHandler([made] { made->recalculate(); });
    }
    return built;
}

NotebookPage* TfGear::makeWeightPage()
{
    auto* page = new WeightPage(scale_, decimalMark_, nbKart);
    page->addContextAction(setupBookAction_);
    return page;
}

NotebookPage* TfGear::makeChartPage()
{
    // What the chart leaves the program with: the Chart button's inputs for its mark, and the RPM
    // and tire the gear page's speed is worked out at for its speeds.
    auto* chart = new ChartPage(
        [this] {
            GearPage* gear = gearPage();
            report::ChartInputs inputs;
            inputs.mark =
                report::ChartMark{gear->newRatioText().toStdString(), gear->engineTeeth()};
            inputs.speeds = report::ChartSpeeds{gear->rpm(), gear->tire()};
            return inputs;
        },
        decimalMark_, nbKart);
    // Its cells grow with the layout as the other pages' controls do.
    chart->relayout(scale_);
    chart->addContextAction(setupBookAction_);
    return chart;
}

NotebookPage* TfGear::makeGearPage()
{
    auto* page = new GearPage(
        scale_, [this] { return shiftHeld_; }, decimalMark_, nbKart);
    page->addContextAction(setupBookAction_);
    return page;
}

ChartPage* TfGear::chartPage() { return static_cast<ChartPage*>(notebookPage(Page::Chart)); }

GearPage* TfGear::gearPage() { return static_cast<GearPage*>(notebookPage(Page::Gear)); }

WindowFontSizes TfGear::windowFontSizes() const
{
    return {scale_.pointsToPixels(kWindowFontPoints),
            rule_.baseScale().pointsToPixels(kWindowFontPoints)};
}

void TfGear::buildToolbar()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setPalette(DesignPalette(kButtonFace));
    Panel1->setAutoFillBackground(true);

    for (const ToolbarButton& entry : kToolbar) {
        auto* button = new SpeedButton(QString::fromLatin1(entry.caption), PictureIcon(entry.glyph),
                                       scale_(kDesignGlyphSize), Panel1);
        button->setObjectName(QString::fromLatin1(entry.name));
        const QString hint = QString::fromLatin1(entry.hint);
        button->setProperty("hint", hint);
        button->setAccessibleDescription(hint);
        this->*entry.member = button;
    }
}

void TfGear::layOutToolbar()
{
    // Each button has its own font, which the window's font steps leave alone.
    const QFont buttonFont = DesignFont(QStringLiteral("Arial"), scale_(kDesignButtonFontPixels));
    int x = 0;
    for (const ToolbarButton& entry : kToolbar) {
        SpeedButton* button = this->*entry.member;
        button->setFont(buttonFont);
        button->setGlyphSize(scale_(kDesignGlyphSize));
        button->setGeometry(
            scale_.rect(x, kDesignButtonTop, kDesignButtonWidth, kDesignButtonHeight));
        x += kDesignButtonWidth;
    }
}

void TfGear::relayout(double layoutFactor)
{
    if (layoutFactor == scale_.layoutFactor())
        return;
    scale_ = rule_.baseScale().withLayoutFactor(layoutFactor);
    layOutToolbar();
    for (NotebookPage* page : pages_) {
        if (page)
            page->relayout(scale_);
    }
    applyWindowFonts();
    alignControls();
}

void TfGear::connectToolbar()
{
    for (const ToolbarButton& entry : kToolbar)
        ConnectHandler(this->*entry.member, &QAbstractButton::clicked, this, entry.handler);
}

void TfGear::alignControls()
{
    const int toolbarHeight = scale_(kDesignToolbarHeight);
    if (Panel1)
        Panel1->setGeometry(0, 0, width(), toolbarHeight);
    if (nbKart)
        nbKart->setGeometry(0, toolbarHeight, width(), qMax(0, height() - toolbarHeight));
}

void TfGear::FormCreate()
{
    // 1. Fit the window to a screen other than the design's 800 x 600, in the design's 32-bit
    // integer arithmetic on device pixels. The size is the outer one, frame and caption included;
    // a window manager may tell the frame only once the window is shown, and the rule then runs
    // again with it (WindowPlacement). Only the aligned controls follow the new size; the rest
    // were laid out for it with the layout factor.
    if (rule_.applies()) {
        placement_->setSizeRule([this](const QMargins& frame) {
            relayout(rule_.layoutFactor(frame));
            return rule_.client(frame);
        });
    }

    // 2 to 4.
    applyWindowFonts();

    // 5 and 6. The chart page has built the gear chart into sgGear, which fills the page.

    // 7.
    showPage(Page::Gear);
}

void TfGear::applyWindowFonts()
{
    // 2. The window font: "arial" at 10 points.
    const int tenPoints = scale_.pointsToPixels(kWindowFontPoints);
    setFont(DesignFont(QStringLiteral("arial"), tenPoints, font().bold()));

    // 3. Each direct child control at 10 points, from the last to the first: the notebook, then
    // the toolbar panel. The toolbar buttons keep their own font.
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (!(*child)->isWindow())
            (*child)->setFont(withPixelSize((*child)->font(), tenPoints));
    }

    // 4. The weight page's two underlined headings, keeping their style; the chart's cells' text,
    // which grows with the layout as the cells do.
    for (NotebookPage* page : pages_) {
        if (page)
            page->applyWindowFont(windowFontSizes());
    }
}

void TfGear::FormShow()
{
    for (NotebookPage* page : pages_) {
        if (page)
            page->recalculate();
    }
}

void TfGear::FormKeyDown(Qt::KeyboardModifiers modifiers)
{
    if (IsExactly(modifiers, Qt::ShiftModifier))
        shiftHeld_ = true;
}

void TfGear::FormKeyUp() { shiftHeld_ = false; }

void TfGear::SpeedButton1Click() { close(); }

void TfGear::sbDataClick() { showPage(Page::Gear); }

void TfGear::sbChartClick()
{
    showPage(Page::Chart);
    chartPage()->locate(gearPage()->newRatioText(), gearPage()->engineTeeth());
}

void TfGear::About1Click() { showPage(Page::Weight); }

void TfGear::SpeedButton2Click()
{
    help_.setFile(QStringLiteral("pitwse.hlp"));
    help_.show(0);
}

void TfGear::spHelpClick() { BringToFront(aboutBox()); }

void TfGear::setupBookClick()
{
    if (!bookWindow_) {
        pagesLink_ = new PagesLink(
            *gearPage(), [this] { return static_cast<WeightPage*>(notebookPage(Page::Weight)); },
            this);
        // The planner's fields read numbers with the window's decimal mark too.
        UnitChoice::sharedBy(*pagesLink_).setDecimalMark(decimalMark_);
        bookWindow_ = std::make_unique<BookWindow>(*pagesLink_);
    }
    bookWindow_->showAndOpen();
}

void TfGear::showPage(Page page)
{
    const int index = IndexOf(page);
    if (index == nbKart->currentIndex())
        return;
    NotebookPage* shown = notebookPage(page);
    QWidget* focused = focusWidget();
    const bool focusInNotebook = focused && nbKart->isAncestorOf(focused);
    // Let the focus leave its control before its page goes, so that it goes straight to the new
    // page's first tab stop instead of wherever Qt would put it while the page hides.
    if (focusInNotebook)
        focused->clearFocus();
    nbKart->setCurrentIndex(index);
    if (focusInNotebook) {
        if (QWidget* stop = shown->firstTabStop())
            stop->setFocus(Qt::TabFocusReason);
    }
}

void TfGear::keyPressEvent(QKeyEvent* event)
{
    if ((event->modifiers()
         & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        == Qt::NoModifier) {
        for (const ToolbarButton& entry : kToolbar) {
            if (entry.functionKey != 0 && event->key() == entry.functionKey) {
                event->accept();
                RunHandler([this, &entry] { (this->*entry.handler)(); });
                return;
            }
        }
        // Past the toolbar's keys, the set-up book's.
        if (event->key() == Qt::Key_F6) {
            event->accept();
            RunHandler([this] { setupBookClick(); });
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void TfGear::showEvent(QShowEvent* event)
{
    // A show by the program, not the restoring of a minimised window.
    if (!event->spontaneous()) {
        placement_->placeOnFirstShow();
        RunHandler([this] { FormShow(); });
    }
    QWidget::showEvent(event);
}

void TfGear::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
        activated_ = true;
        if (QWidget* stop = notebookPage(page())->firstTabStop())
            stop->setFocus(Qt::ActiveWindowFocusReason);
    }
    QWidget::changeEvent(event);
}

void TfGear::resizeEvent(QResizeEvent* event)
{
    alignControls();
    QWidget::resizeEvent(event);
}

void TfGear::closeEvent(QCloseEvent* event)
{
    event->accept();
    QWidget::closeEvent(event);
    // Closing the main window ends the program. Without a running event loop (a test driving
    // the window) there is nothing to end, and asking would stop the next loop before it starts.
    if (mainWindow_ && QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

}  // namespace ui
