#include "ui/Gear.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStackedWidget>
#include <QThread>
#include <QWindow>

#include <cstdint>
#include <iterator>

#include "ui/Events.h"
#include "ui/HintController.h"
#include "ui/KeyPreview.h"
#include "ui/SpeedButton.h"
#include "ui/Startup.h"

namespace ui {

bool ShiftHeld = false;

namespace {

// The layout was made at 120 pixels per inch on an 800 x 600 screen.
constexpr int kDesignPixelsPerInch = 120;
constexpr int kDesignScreenWidth = 800;
constexpr int kDesignScreenHeight = 600;

constexpr int kDesignClientWidth = 462;
constexpr int kDesignClientHeight = 341;
constexpr int kDesignToolbarHeight = 27;
constexpr int kDesignFontPixels = 17;

constexpr int kDesignButtonWidth = 77;
constexpr int kDesignButtonHeight = 25;
constexpr int kDesignButtonTop = 1;
constexpr int kDesignButtonFontPixels = 15;
constexpr int kDesignGlyphSize = 16;

constexpr int kGearPage = 2;
constexpr int kChartPage = 1;
constexpr int kWeightPage = 0;

constexpr Qt::KeyboardModifiers kShiftCtrlAlt =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

struct ToolbarButton {
    SpeedButton* TfGear::*member;
    const char* name;
    const char* caption;
    const char* hint;
    const char* glyph;
};

// Left to right, each kDesignButtonWidth from the last.
constexpr ToolbarButton kToolbar[] = {
    {&TfGear::SpeedButton1, "SpeedButton1", "Exit", "Exit Program", "glyph-exit.svg"},
    {&TfGear::sbData, "sbData", "Gear", "Calculate Gear Ratio", "glyph-gear.svg"},
    {&TfGear::sbChart, "sbChart", "Chart", "Display Gear Chart", "glyph-chart.svg"},
    {&TfGear::SpeedButton4, "SpeedButton4", "Weight", "Calculate Weight Percentage",
     "glyph-weight.svg"},
    {&TfGear::SpeedButton2, "SpeedButton2", "Help", "Display Help ", "glyph-help.svg"},
    {&TfGear::spHelp, "spHelp", "About", "Display About Box", "glyph-about.svg"},
};

// The toolbar's keyboard stand-ins: F1 for Help, as everywhere, then F2 to F5 for the buttons from
// Gear on, in the toolbar's order. Exit has none: closing the window does that.
struct FunctionKey {
    int key;
    void (TfGear::*handler)();
};
constexpr FunctionKey kFunctionKeys[] = {
    {Qt::Key_F1, &TfGear::SpeedButton2Click}, {Qt::Key_F2, &TfGear::sbDataClick},
    {Qt::Key_F3, &TfGear::sbChartClick},      {Qt::Key_F4, &TfGear::About1Click},
    {Qt::Key_F5, &TfGear::spHelpClick},
};

// The notebook pages' first tab stops, by page index.
constexpr const char* kFirstTabStops[] = {"seLFL", "sgGear", "seEG"};

QFont withPixelSize(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

TfGear::TfGear(std::optional<QSize> screenSize, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      screenSize_(screenSize)
{
    LoadPictures();
    setObjectName(QStringLiteral("fGear"));
    setWindowTitle(QStringLiteral("Pitwise"));
    setWindowIcon(QIcon(QStringLiteral(":/pitwise/sprocket-icon.svg")));

    const QScreen* display = screen();
    designScale_ = (display ? display->logicalDotsPerInchY() : kDesignPixelsPerInch)
                   / kDesignPixelsPerInch;

    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::ButtonText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    QFont designFont(QStringLiteral("Arial"));
    designFont.setBold(true);
    designFont.setPixelSize(scaled(kDesignFontPixels));
    setFont(designFont);

    setFixedSize(scaled(kDesignClientWidth), scaled(kDesignClientHeight));

    // The window as designed: the toolbar first, then the notebook and its pages.
    buildToolbar();
    nbKart = new QStackedWidget(this);
    nbKart->setObjectName(QStringLiteral("nbKart"));
    nbKart->setFrameShape(QFrame::NoFrame);
    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget(nbKart);
        page->setObjectName(QStringLiteral("page%1").arg(i));
        nbKart->addWidget(page);
    }
    alignControls();
    buildWeightPage(nbKart->widget(kWeightPage));
    buildChartPage(nbKart->widget(kChartPage));
    buildGearPage(nbKart->widget(kGearPage));

    FormCreate();

    // Only now, so that nothing is raised while the window is built.
    connectToolbar();
    connectGearPage();
    connectWeightPage();
    keyPreview_ = new KeyPreview(
        this,
        [this](int key, Qt::KeyboardModifiers modifiers) {
            RunHandler([&] { FormKeyDown(key, modifiers); });
        },
        [this](int key, Qt::KeyboardModifiers modifiers) {
            RunHandler([&] { FormKeyUp(key, modifiers); });
        });
    HintController::install();
}

TfGear::~TfGear()
{
    if (MainWindow() == this)
        SetMainWindow(nullptr);
}

int TfGear::page() const { return nbKart->currentIndex(); }

int TfGear::scaled(int designPixels) const { return qRound(designPixels * designScale_); }

QRect TfGear::scaledRect(int x, int y, int width, int height) const
{
    return {scaled(x), scaled(y), scaled(width), scaled(height)};
}

int TfGear::tenPointPixels() const
{
    const QScreen* display = screen();
    const double dpi = display ? display->logicalDotsPerInchY() : kDesignPixelsPerInch;
    return qRound(10 * dpi / 72);
}

void TfGear::buildToolbar()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    QPalette face = Panel1->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    Panel1->setPalette(face);
    Panel1->setAutoFillBackground(true);

    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setBold(true);
    buttonFont.setPixelSize(scaled(kDesignButtonFontPixels));

    int x = 0;
    for (const ToolbarButton& entry : kToolbar) {
        auto* button = new SpeedButton(QString::fromLatin1(entry.caption),
                                       QStringLiteral(":/pitwise/") + QLatin1String(entry.glyph),
                                       scaled(kDesignGlyphSize), Panel1);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setFont(buttonFont);
        button->setGeometry(scaledRect(x, kDesignButtonTop, kDesignButtonWidth, kDesignButtonHeight));
        const QString hint = QString::fromLatin1(entry.hint);
        button->setProperty("hint", hint);
        button->setAccessibleDescription(hint);
        this->*entry.member = button;
        x += kDesignButtonWidth;
    }
}

void TfGear::connectToolbar()
{
    const auto wire = [this](SpeedButton* button, void (TfGear::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
    };
    wire(SpeedButton1, &TfGear::SpeedButton1Click);
    wire(sbData, &TfGear::sbDataClick);
    wire(sbChart, &TfGear::sbChartClick);
    wire(SpeedButton4, &TfGear::About1Click);
    wire(SpeedButton2, &TfGear::SpeedButton2Click);
    wire(spHelp, &TfGear::spHelpClick);
}

void TfGear::alignControls()
{
    const int toolbarHeight = scaled(kDesignToolbarHeight);
    if (Panel1)
        Panel1->setGeometry(0, 0, width(), toolbarHeight);
    if (nbKart)
        nbKart->setGeometry(0, toolbarHeight, width(), qMax(0, height() - toolbarHeight));
}

void TfGear::FormCreate()
{
    // 1. Fit the window to a screen other than the design's 800 x 600, in the design's 32-bit
    // integer arithmetic. The size is the outer one, frame and caption included, so the platform
    // window is made now to learn the frame (a window manager that adds its frame only once the
    // window is shown reports none yet). Only the aligned controls follow.
    const QSize screenPixels = screenSize_ ? *screenSize_
                                           : (screen() ? screen()->geometry().size()
                                                       : QSize(kDesignScreenWidth, kDesignScreenHeight));
    if (screenPixels.width() != kDesignScreenWidth) {
        create();
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const QSize outer = size().grownBy(frame);
        const std::int32_t outerHeight = std::int32_t{outer.height()} * screenPixels.height()
                                         / kDesignScreenHeight;
        const std::int32_t outerWidth = std::int32_t{outer.width()} * screenPixels.width()
                                        / kDesignScreenWidth;
        setFixedSize(QSize(outerWidth, outerHeight).shrunkBy(frame));
    }

    // 2. The window font: "arial" at 10 points.
    const int tenPoints = tenPointPixels();
    QFont windowFont = font();
    windowFont.setFamily(QStringLiteral("arial"));
    windowFont.setPixelSize(tenPoints);
    setFont(windowFont);

    // 3. Each direct child control at 10 points, from the last to the first: the notebook, then
    // the toolbar panel. The toolbar buttons keep their own font.
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (!(*child)->isWindow())
            (*child)->setFont(withPixelSize((*child)->font(), tenPoints));
    }

    // 4. The weight page's two underlined headings, keeping their style.
    for (QLabel* heading : {Label19, Label10}) {
        if (heading)
            heading->setFont(withPixelSize(heading->font(), tenPoints));
    }

    // 5 and 6. The gear chart is built into sgGear, and sgGear made to fill its page, by
    // buildChartPage, which has run by now.

    // 7.
    showPage(kGearPage);
}

void TfGear::FormShow()
{
    recalculateWeights();
    recalculateGear();
}

void TfGear::FormKeyDown(int, Qt::KeyboardModifiers modifiers)
{
    if ((modifiers & kShiftCtrlAlt) == Qt::ShiftModifier)
        ShiftHeld = true;
}

void TfGear::FormKeyUp(int, Qt::KeyboardModifiers) { ShiftHeld = false; }

void TfGear::SpeedButton1Click() { close(); }

void TfGear::sbDataClick() { showPage(kGearPage); }

void TfGear::About1Click() { showPage(kWeightPage); }

QWidget* TfGear::firstTabStop(int index) const
{
    QWidget* page = nbKart->widget(index);
    if (!page)
        return nullptr;
    if (index >= 0 && index < int(std::size(kFirstTabStops))) {
        if (auto* named = page->findChild<QWidget*>(QLatin1String(kFirstTabStops[index])))
            return named;
    }
    // A page without its named control: the first tab stop on it in the focus chain.
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(page))
            return w;
        if (w == this)
            break;
    }
    return nullptr;
}

void TfGear::showPage(int index)
{
    if (index == nbKart->currentIndex())
        return;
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
    if ((event->modifiers() & (kShiftCtrlAlt | Qt::MetaModifier)) == Qt::NoModifier) {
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
        if (!shown_) {
            shown_ = true;
            const QRect screenArea = screen() ? screen()->geometry() : QRect();
            const QSize outer = frameGeometry().size();
            move(screenArea.x() + (screenArea.width() - outer.width()) / 2,
                 screenArea.y() + (screenArea.height() - outer.height()) / 2);
        }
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
    if (MainWindow() == this && QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

}  // namespace ui
