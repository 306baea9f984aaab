#include "ui/window/Gear.h"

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

#include <algorithm>
#include <cstdint>

#include "ui/core/Handlers.h"
#include "ui/core/Modifiers.h"
#include "ui/design/DesignFont.h"
#include "ui/design/Palette.h"
#include "ui/design/PictureStore.h"
#include "ui/design/WindowPlacement.h"
#include "ui/pages/ChartPage.h"
#include "ui/pages/GearPage.h"
#include "ui/pages/WeightPage.h"
#include "ui/widgets/SpeedButton.h"
#include "ui/window/About.h"
#include "ui/window/HintController.h"
#include "ui/window/KeyPreview.h"
#include "ui/window/Startup.h"

namespace ui {
namespace {

// The layout was made on an 800 x 600 screen.
constexpr int kDesignScreenWidth = 800;
constexpr int kDesignScreenHeight = 600;

constexpr int kDesignClientWidth = 462;
constexpr int kDesignClientHeight = 341;
constexpr int kDesignToolbarHeight = 27;
constexpr int kWindowFontPoints = 10;

constexpr int kDesignButtonWidth = 77;
constexpr int kDesignButtonHeight = 25;
constexpr int kDesignButtonTop = 1;
constexpr int kDesignButtonFontPixels = 15;
constexpr int kDesignGlyphSize = 16;

constexpr int kWeightPage = 0;
constexpr int kChartPage = 1;
constexpr int kGearPage = 2;

QFont withPixelSize(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

namespace {

ScreenPixels screenFor(std::optional<QSize> screenSize)
{
    ScreenPixels screen = ScreenPixels::ofProgramScreen();
    if (screenSize)
        screen.size = *screenSize;
    return screen;
}

}  // namespace

TfGear::TfGear(std::optional<QSize> screenSize, QStringList helpSearchPath, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      screen_(screenFor(screenSize)),
      baseScale_(DesignScale::forScreen(screen_)),
      scale_(baseScale_.withLayoutFactor(layoutFactorFor(QMargins()))),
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

    setFixedSize(designClient());

    // The window as designed: the toolbar first, then the notebook and its pages. The weight and
    // chart pages wait in empty places until they are first shown.
    buildToolbar();
    nbKart = new QStackedWidget(this);
    nbKart->setObjectName(QStringLiteral("nbKart"));
    nbKart->setFrameShape(QFrame::NoFrame);
    nbKart->setFont(windowFont);
    nbKart->insertWidget(kWeightPage, new QWidget(nbKart));
    nbKart->insertWidget(kChartPage, new QWidget(nbKart));
    gearPage_ = new GearPage(
        scale_, [this] { return shiftHeld_; }, nbKart);
    nbKart->insertWidget(kGearPage, gearPage_);
    layOutToolbar();
    alignControls();

    FormCreate();

    // Only now, so that nothing is raised while the window is built.
    connectToolbar();
    keyPreview_ = new KeyPreview(
        this,
        [this](int, Qt::KeyboardModifiers modifiers) {
            RunHandler([&] { FormKeyDown(modifiers); });
        },
        [this](int, Qt::KeyboardModifiers) { RunHandler([this] { FormKeyUp(); }); });
    HintController::install();
}

TfGear::~TfGear()
{
    // The About box goes first, as at exit.
    aboutBox_.reset();
}

int TfGear::page() const { return nbKart->currentIndex(); }

TAboutBox* TfGear::aboutBox()
{
    if (!aboutBox_)
        aboutBox_ = std::make_unique<TAboutBox>();
    return aboutBox_.get();
}

QWidget* TfGear::notebookPage(int index)
{
    switch (index) {
    case kWeightPage: return weightPage();
    case kChartPage: return chartPage();
    case kGearPage: return gearPage_;
    default: return nullptr;
    }
}

WeightPage* TfGear::weightPage()
{
    if (!weightPage_) {
        weightPage_ = new WeightPage(scale_, nbKart);
        weightPage_->setHeadingPixelSize(scale_.pointsToPixels(kWindowFontPoints));
        insertPage(kWeightPage, weightPage_);
        // What FormShow would have written there, had the page been built then.
        if (isVisible())
            RunHandler([this] { weightPage_->recalculate(); });
    }
    return weightPage_;
}

ChartPage* TfGear::chartPage()
{
    if (!chartPage_) {
        // What the chart leaves the program with: the Chart button's inputs for its mark, and the
        // RPM and tire the gear page's speed is worked out at for its speeds.
        chartPage_ = new ChartPage(
            [this] {
                report::ChartInputs inputs;
                inputs.mark = report::ChartMark{gearPage_->newRatioText().toStdString(),
                                                gearPage_->engineTeeth()};
                inputs.speeds = report::ChartSpeeds{gearPage_->rpm(), gearPage_->tire()};
                return inputs;
            },
            nbKart);
        chartPage_->setCellFontPixelSize(baseScale_.pointsToPixels(kWindowFontPoints));
        insertPage(kChartPage, chartPage_);
    }
    return chartPage_;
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

struct TfGear::ToolbarButton {
    SpeedButton* TfGear::*member;
    const char* name;
    const char* caption;
    const char* hint;
    const char* glyph;
    void (TfGear::*handler)();
};

// Left to right, each kDesignButtonWidth from the last.
const TfGear::ToolbarButton TfGear::kToolbar[] = {
    {&TfGear::SpeedButton1, "SpeedButton1", "Exit", "Exit Program", "glyph-exit",
     &TfGear::SpeedButton1Click},
    {&TfGear::sbData, "sbData", "Gear", "Calculate Gear Ratio", "glyph-gear", &TfGear::sbDataClick},
    {&TfGear::sbChart, "sbChart", "Chart", "Display Gear Chart", "glyph-chart",
     &TfGear::sbChartClick},
    {&TfGear::SpeedButton4, "SpeedButton4", "Weight", "Calculate Weight Percentage", "glyph-weight",
     &TfGear::About1Click},
    {&TfGear::SpeedButton2, "SpeedButton2", "Help", "Display Help ", "glyph-help",
     &TfGear::SpeedButton2Click},
    {&TfGear::spHelp, "spHelp", "About", "Display About Box", "glyph-about", &TfGear::spHelpClick},
};

// The toolbar's keyboard stand-ins: F1 for Help, as everywhere, then F2 to F5 for the buttons from
// Gear on, in the toolbar's order. Exit has none: closing the window does that.
struct TfGear::FunctionKey {
    int key;
    void (TfGear::*handler)();
};

const TfGear::FunctionKey TfGear::kFunctionKeys[] = {
    {Qt::Key_F1, &TfGear::SpeedButton2Click}, {Qt::Key_F2, &TfGear::sbDataClick},
    {Qt::Key_F3, &TfGear::sbChartClick},      {Qt::Key_F4, &TfGear::About1Click},
    {Qt::Key_F5, &TfGear::spHelpClick},
};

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

QSize TfGear::designClient() const
{
    return {baseScale_(kDesignClientWidth), baseScale_(kDesignClientHeight)};
}

QSize TfGear::ruleClient(const QMargins& frame) const
{
    // The design's 32-bit integer arithmetic, on device pixels, the frame included.
    const QSize outer = baseScale_.toDevice(designClient().grownBy(frame));
    const std::int32_t outerHeight =
        std::int32_t{outer.height()} * screen_.size.height() / kDesignScreenHeight;
    const std::int32_t outerWidth =
        std::int32_t{outer.width()} * screen_.size.width() / kDesignScreenWidth;
    return baseScale_.toLogical(QSize(outerWidth, outerHeight)).shrunkBy(frame);
}

double TfGear::layoutFactorFor(const QMargins& frame) const
{
    if (screen_.size.width() == kDesignScreenWidth)
        return 1;
    // The factor that fits the design's screen into this one, no larger than what fits the
    // design's client area into the one the rule gives: a frame that does not grow with the
    // screen takes its share of a smaller window.
    const QSize design = baseScale_.toDevice(designClient());
    const QSize client = baseScale_.toDevice(ruleClient(frame));
    return std::min({double(screen_.size.width()) / kDesignScreenWidth,
                     double(screen_.size.height()) / kDesignScreenHeight,
                     double(client.width()) / design.width(),
                     double(client.height()) / design.height()});
}

void TfGear::relayout(double layoutFactor)
{
    if (layoutFactor == scale_.layoutFactor())
        return;
    scale_ = baseScale_.withLayoutFactor(layoutFactor);
    layOutToolbar();
    if (weightPage_)
        weightPage_->relayout(scale_);
    gearPage_->relayout(scale_);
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
    if (screen_.size.width() != kDesignScreenWidth) {
        placement_->setSizeRule([this](const QMargins& frame) {
            relayout(layoutFactorFor(frame));
            return ruleClient(frame);
        });
    }

    // 2 to 4.
    applyWindowFonts();

    // 5 and 6. The chart page has built the gear chart into sgGear, which fills the page.

    // 7.
    showPage(kGearPage);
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

    // 4. The weight page's two underlined headings, keeping their style.
    if (weightPage_)
        weightPage_->setHeadingPixelSize(tenPoints);

    // The grid's cells are not scaled with the window, nor is their text.
    if (chartPage_)
        chartPage_->setCellFontPixelSize(baseScale_.pointsToPixels(kWindowFontPoints));
}

void TfGear::FormShow()
{
    if (weightPage_)
        weightPage_->recalculate();
    gearPage_->recalculate();
}

void TfGear::FormKeyDown(Qt::KeyboardModifiers modifiers)
{
    if (IsExactly(modifiers, Qt::ShiftModifier))
        shiftHeld_ = true;
}

void TfGear::FormKeyUp() { shiftHeld_ = false; }

void TfGear::SpeedButton1Click() { close(); }

void TfGear::sbDataClick() { showPage(kGearPage); }

void TfGear::sbChartClick()
{
    showPage(kChartPage);
    chartPage()->locate(gearPage_->newRatioText(), gearPage_->engineTeeth());
}

void TfGear::About1Click() { showPage(kWeightPage); }

void TfGear::SpeedButton2Click()
{
    help_.setFile(QStringLiteral("pitwse.hlp"));
    help_.show(0);
}

void TfGear::spHelpClick() { BringToFront(aboutBox()); }

QWidget* TfGear::firstTabStop(int index)
{
    switch (index) {
    case kWeightPage: return weightPage()->firstTabStop();
    case kChartPage: return chartPage()->firstTabStop();
    case kGearPage: return gearPage_->firstTabStop();
    default: return nullptr;
    }
}

void TfGear::showPage(int index)
{
    if (index == nbKart->currentIndex())
        return;
    notebookPage(index);
    QWidget* focused = focusWidget();
    const bool focusInNotebook = focused && nbKart->isAncestorOf(focused);
    // Let the focus leave its control before its page goes, so that it goes straight to the new
    // page's first tab stop instead of wherever Qt would put it while the page hides.
    if (focusInNotebook)
        focused->clearFocus();
    nbKart->setCurrentIndex(index);
    if (focusInNotebook) {
        if (QWidget* stop = firstTabStop(index))
            stop->setFocus(Qt::TabFocusReason);
    }
}

void TfGear::keyPressEvent(QKeyEvent* event)
{
    if ((event->modifiers()
         & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        == Qt::NoModifier) {
        for (const FunctionKey& entry : kFunctionKeys) {
            if (event->key() == entry.key) {
                event->accept();
                RunHandler([this, &entry] { (this->*entry.handler)(); });
                return;
            }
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
        if (QWidget* stop = firstTabStop(page()))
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
