// The keyboard focus as a user sees it, measured on the pixels the windows draw: wherever Tab
// takes the focus in the main window, the About box and the help viewer, a band 2 device pixels
// wide round the focused control stands at 3 : 1 or more against the pixels just outside it, and
// at least the area of a 2-pixel perimeter changes by 3 : 1 from the unfocused look (WCAG 2.2's
// focus appearance), in the design's colours and under a dark desktop theme; the grid keeps its
// own dotted rectangle inside its current cell.
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

#include "tests/support/Controls.h"
#include "ui/core/ApplicationTitle.h"
#include "ui/help/HelpViewer.h"
#include "ui/widgets/FocusRing.h"
#include "ui/widgets/StringGrid.h"
#include "ui/window/About.h"
#include "ui/window/Gear.h"
#include "ui/window/Startup.h"

namespace {

double luminance(QRgb rgb)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(60, 110, 180));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// The ring as drawn: on the window's picture, the band of 2 pixels inside the ring widget's
// 1-pixel halo, all round, against the halo just outside it (its surroundings); and, as WCAG 2.2
// counts a focus indicator's area, how many pixels within the ring change by 3 : 1 or more from
// the unfocused look, over the area of a 2-pixel perimeter of the control.
struct RingMeasure {
    double againstSurroundings = 0;
    double areaOverPerimeter = 0;
};

RingMeasure measure(const QImage& focused, const QImage& unfocused, const QRect& ring,
                    const QRect& control)
{
    RingMeasure result{1e9, 0};
    const auto band = [&](int x, int y, int dx, int dy) {
        // From the halo at (x, y) inwards.
        const QRgb halo = focused.pixel(x, y);
        for (int step = 1; step <= 2; ++step) {
            const QRgb drawn = focused.pixel(x + dx * step, y + dy * step);
            result.againstSurroundings =
                std::min(result.againstSurroundings, contrast(drawn, halo));
        }
    };
    for (int x = ring.left() + 3; x <= ring.right() - 3; x += 3) {
        band(x, ring.top(), 0, 1);
        band(x, ring.bottom(), 0, -1);
    }
    for (int y = ring.top() + 3; y <= ring.bottom() - 3; y += 3) {
        band(ring.left(), y, 1, 0);
        band(ring.right(), y, -1, 0);
    }
    int changed = 0;
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        for (int x = ring.left(); x <= ring.right(); ++x) {
            if (contrast(focused.pixel(x, y), unfocused.pixel(x, y)) >= 3)
                ++changed;
        }
    }
    result.areaOverPerimeter = changed / (2.0 * 2 * (control.width() + control.height()));
    return result;
}

// The ring widget the program shows in a window (on the help viewer's text, inside it), where a
// FocusRing draws it.
QWidget* ringIn(QWidget* window)
{
    return window->findChild<QWidget*>(QStringLiteral("focusRing"));
}

}  // namespace

class FocusRingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyTabStopShowsTheRing_data();
    void everyTabStopShowsTheRing();
    void aboutBoxAndHelpViewerShowTheRing_data();
    void aboutBoxAndHelpViewerShowTheRing();
    void gridKeepsItsDottedRectangle();
    void ringIsTwoDevicePixels();

private:
    std::unique_ptr<ui::TfGear> window_;
};

void FocusRingTest::initTestCase() { ui::SetApplicationTitle(QStringLiteral("Pitwise")); }

void FocusRingTest::init()
{
    window_ = std::make_unique<ui::TfGear>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void FocusRingTest::cleanup()
{
    window_.reset();
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void FocusRingTest::everyTabStopShowsTheRing_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("page");  // 0 weight, 1 chart, 2 gear
    for (const bool dark : {false, true}) {
        const char* scheme = dark ? "dark desktop" : "design colours";
        QTest::addRow("gear page, %s", scheme) << dark << 2;
        QTest::addRow("chart page, %s", scheme) << dark << 1;
        QTest::addRow("weight page, %s", scheme) << dark << 0;
    }
}

// Tab from the first stop round the page: at each stop the ring is measured on the window's
// picture against the same picture with the focus gone.
void FocusRingTest::everyTabStopShowsTheRing()
{
    QFETCH(bool, dark);
    QFETCH(int, page);
    if (dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }
    QWidget* button = page == 2   ? static_cast<QWidget*>(find::sbData(window_))
                      : page == 1 ? static_cast<QWidget*>(find::sbChart(window_))
                                  : static_cast<QWidget*>(find::SpeedButton4(window_));
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(window_->focusWidget() != nullptr);
    QWidget* first = window_->focusWidget();
    QSet<QWidget*> seen;
    for (int stop = 0; stop < 12; ++stop) {
        QWidget* focused = window_->focusWidget();
        QVERIFY(focused);
        // The control as the user knows it: a spin edit, not its inner editor.
        QWidget* control = focused;
        while (control->parentWidget() && control->parentWidget()->focusProxy() == control)
            control = control->parentWidget();
        if (seen.contains(control))
            break;
        seen.insert(control);
        QApplication::processEvents();
        const QImage withFocus = window_->grab().toImage();
        focused->clearFocus();
        QApplication::processEvents();
        const QImage without = window_->grab().toImage();
        focused->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QWidget* ringWidget = ringIn(window_.get());
        QVERIFY(ringWidget && ringWidget->isVisible());
        const QRect where(control->mapTo(window_.get(), QPoint(0, 0)), control->size());
        // Round the control, or inside it where the window's edge leaves no room.
        QVERIFY(ringWidget->geometry().contains(where) || where.contains(ringWidget->geometry()));
        const RingMeasure ring = measure(withFocus, without, ringWidget->geometry(), where);
        QVERIFY2(ring.againstSurroundings >= 3,
                 qPrintable(QStringLiteral("%1: %2 : 1 against its surroundings")
                                .arg(control->objectName())
                                .arg(ring.againstSurroundings)));
        QVERIFY2(ring.areaOverPerimeter >= 1,
                 qPrintable(QStringLiteral("%1: %2 of a 2-pixel perimeter changes by 3 : 1")
                                .arg(control->objectName())
                                .arg(ring.areaOverPerimeter)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QVERIFY(!seen.isEmpty());
    QVERIFY(seen.contains(first->parentWidget() && first->parentWidget()->focusProxy() == first
                              ? first->parentWidget()
                              : first));
}

void FocusRingTest::aboutBoxAndHelpViewerShowTheRing_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("design colours") << false;
    QTest::newRow("dark desktop") << true;
}

void FocusRingTest::aboutBoxAndHelpViewerShowTheRing()
{
    QFETCH(bool, dark);
    if (dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }
    ui::TAboutBox about;
    ui::HelpViewer help(window_.get());
    help.setPlainText(QStringLiteral("Pitwise help"));
    for (QWidget* box : {static_cast<QWidget*>(&about), static_cast<QWidget*>(&help)}) {
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box));
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused->window() == box);
        QApplication::processEvents();
        const QImage withFocus = box->grab().toImage();
        QVERIFY(ringIn(box) && ringIn(box)->isVisible());
        const QRect ringArea(ringIn(box)->mapTo(box, QPoint(0, 0)), ringIn(box)->size());
        // The focus elsewhere: on the main window.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QApplication::processEvents();
        const QImage without = box->grab().toImage();
        QVERIFY(!ringIn(box) || !ringIn(box)->isVisible());
        const RingMeasure ring = measure(withFocus, without, ringArea,
                                         QRect(focused->mapTo(box, QPoint(0, 0)), focused->size()));
        QVERIFY2(ring.againstSurroundings >= 3 && ring.areaOverPerimeter >= 1,
                 qPrintable(QStringLiteral("%1: %2 : 1, %3 of the perimeter")
                                .arg(focused->objectName())
                                .arg(ring.againstSurroundings)
                                .arg(ring.areaOverPerimeter)));
        box->hide();
    }
}

// Inside the current cell, every other pixel of its edge in the highlight's text colour.
void FocusRingTest::gridKeepsItsDottedRectangle()
{
    QTest::mouseClick(find::sbChart(window_), Qt::LeftButton);
    ui::StringGrid* grid = find::sgGear(window_);
    QTRY_VERIFY(grid->hasFocus());
    const QImage shown = grid->viewport()->grab().toImage();
    const QRect cell = grid->cellRect(grid->col(), grid->row());
    const QRgb dot = grid->palette().color(QPalette::Active, QPalette::HighlightedText).rgb();
    const QRgb fill = grid->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    int dots = 0;
    int fills = 0;
    for (int x = cell.left(); x <= cell.right(); ++x) {
        const QRgb pixel = shown.pixel(x, cell.top()) & 0xffffff;
        dots += pixel == (dot & 0xffffff);
        fills += pixel == (fill & 0xffffff);
    }
    QVERIFY(dots >= cell.width() / 2 - 1);
    QVERIFY(fills >= cell.width() / 2 - 1);
}

void FocusRingTest::ringIsTwoDevicePixels()
{
    QCOMPARE(ui::FocusRing::widthFor(1), 2);
    QCOMPARE(ui::FocusRing::widthFor(1.25), 2);
    QCOMPARE(ui::FocusRing::widthFor(1.5), 2);
    QCOMPARE(ui::FocusRing::widthFor(2), 1);
    QCOMPARE(ui::FocusRing::widthFor(3), 1);
}

QTEST_MAIN(FocusRingTest)
#include "FocusRingTest.moc"
