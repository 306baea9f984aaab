// The main window fGear driven as a user drives it: its frame and size on different screens, its
// fonts, the toolbar buttons and the pages they show, where the keyboard focus goes, and the Shift
// flag that the key preview keeps.
//
// The offscreen platform has a 96-ppi screen, so the 120-ppi design is scaled by 0.8, and a frame
// of 2 pixels on every side. The expected sizes below are worked out by hand from those.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QWindow>
#include <QtTest>

#include <memory>

#include "calc/NumberText.h"
#include "tests/support/Controls.h"
#include "tests/support/ErrorBoxWatcher.h"
#include "tests/support/UserInput.h"
#include "tests/support/WeightTexts.h"
#include "tests/support/WindowFixture.h"
#include "ui/core/ApplicationTitle.h"
#include "ui/widgets/SpeedButton.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/window/Gear.h"

using ui::TfGear;
using userinput::down;
using userinput::KeyStroke;
using userinput::KeyStrokes;
using userinput::repeat;
using userinput::up;

namespace {

// The widget that has the keyboard focus, or the window when nothing has.
QWidget* keyTarget(QWidget* window)
{
    QWidget* focused = QApplication::focusWidget();
    return focused && focused->window() == window ? focused : window;
}

bool hasFocusIn(const QWidget* control)
{
    const QWidget* focused = QApplication::focusWidget();
    return focused && control && (focused == control || control->isAncestorOf(focused));
}

}  // namespace

Q_DECLARE_METATYPE(KeyStrokes)

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowProperties();
    void centredOnTheScreenWhenFirstShown();
    void sizeOnScreen_data();
    void sizeOnScreen();
    void designPlacesScaleAsOne_data();
    void designPlacesScaleAsOne();
    void fonts();
    void toolbarButtons_data();
    void toolbarButtons();
    void toolbarGlyphs_data();
    void toolbarGlyphs();

    void opensOnTheGearPageWithEveryResultComputed();
    void errorWhenShownIsReportedAndTheWindowStillShows();
    void pagesBuiltWhenFirstShownHoldTheirResults();
    void buttonsShowTheirPages_data();
    void buttonsShowTheirPages();
    void eachPageBuiltInItsPlace_data();
    void eachPageBuiltInItsPlace();
    void buttonActsOnlyOnReleaseOverIt();
    void buttonLooksPressedOnlyWhileHeldOverIt();
    void rightButtonDoesNothing();
    void buttonsNeverTakeTheFocus();
    void focusFollowsThePageFromTheNotebook_data();
    void focusFollowsThePageFromTheNotebook();
    void selectingTheShownPageLeavesTheFocus();
    void focusOutsideTheNotebookStaysPut();
    void leavingAWeightFieldByThePageRunsItsExit();

    void shiftHeld_data();
    void shiftHeld();
    void keysStillReachTheFocusedControl();

    void exitButtonClosesTheWindow();

private:
    std::unique_ptr<TfGear> fGear_;

    void showWindow();
};

void MainWindowTest::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96.0);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 800));
    windowfixture::prepare();
}

void MainWindowTest::init() { fGear_ = std::make_unique<TfGear>(); }

void MainWindowTest::cleanup() { fGear_.reset(); }

void MainWindowTest::showWindow()
{
    fGear_->show();
    QVERIFY(QTest::qWaitForWindowActive(fGear_.get()));
}

void MainWindowTest::windowProperties()
{
    TfGear& w = *fGear_;
    QCOMPARE(w.objectName(), QStringLiteral("fGear"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Pitwise"));
    const Qt::WindowFlags flags = w.windowFlags();
    QVERIFY(flags.testFlag(Qt::Window));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Not resizable: the smallest and the largest size are the size.
    QCOMPARE(w.minimumSize(), w.size());
    QCOMPARE(w.maximumSize(), w.size());
    QVERIFY(!w.windowIcon().isNull());
    QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(w.autoFillBackground());
    QCOMPARE(w.designScale().factor(), 0.8);
    QCOMPARE(find::nbKart(w)->count(), 3);
}

void MainWindowTest::centredOnTheScreenWhenFirstShown()
{
    showWindow();
    // Outer 374 x 277 on the 800 x 800 screen: (800 - 374) / 2 = 213, (800 - 277) / 2 = 261.
    QCOMPARE(fGear_->frameGeometry(), QRect(213, 261, 374, 277));
    // Shown again after being moved, it stays where it was put.
    fGear_->hide();
    fGear_->move(40, 50);
    fGear_->show();
    QVERIFY(QTest::qWaitForWindowExposed(fGear_.get()));
    QCOMPARE(fGear_->frameGeometry().topLeft(), QPoint(40, 50));
}

void MainWindowTest::sizeOnScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<int>("toolbar");

    // At design 462 x 341 inside, 370 x 273 here (0.8, rounded), 374 x 277 with the frame. The
    // toolbar is 27 high at design, times 0.8 and the layout factor s, the smallest of screen
    // width / 800, screen height / 600 and what fits 370 x 273 into the client area.
    QTest::newRow("800 x 600, the design screen") << QSize(800, 600) << QSize(374, 277) << 22;
    // Only the width decides whether the rule applies.
    QTest::newRow("800 x 480") << QSize(800, 480) << QSize(374, 277) << 22;
    // 277 * 768 / 600 = 354.56 -> 354; 374 * 1024 / 800 = 478.72 -> 478. Client 474 x 350:
    // s = min(1.28, 1.28, 1.2811, 1.2821) = 1.28; 27 * 0.8 * 1.28 = 27.65 -> 28.
    QTest::newRow("1024 x 768") << QSize(1024, 768) << QSize(478, 354) << 28;
    // 277 * 480 / 600 = 221.6 -> 221; 374 * 640 / 800 = 299.2 -> 299. Client 295 x 217:
    // s = min(0.8, 0.8, 0.7973, 0.7949) = 0.7949; 27 * 0.8 * 0.7949 = 17.17 -> 17.
    QTest::newRow("640 x 480") << QSize(640, 480) << QSize(299, 221) << 17;
    // 277 * 1024 / 600 = 472.7 -> 472; 374 * 1280 / 800 = 598.4 -> 598. Client 594 x 468:
    // s = min(1.6, 1.7067, 1.6054, 1.7143) = 1.6; 27 * 0.8 * 1.6 = 34.56 -> 35.
    QTest::newRow("1280 x 1024") << QSize(1280, 1024) << QSize(598, 472) << 35;
}

void MainWindowTest::sizeOnScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, outer);
    QFETCH(int, toolbar);
    TfGear w(screen);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowHandle()->frameMargins(), QMargins(2, 2, 2, 2));
    QCOMPARE(w.frameGeometry().size(), outer);
    const QSize client = outer - QSize(4, 4);
    QCOMPARE(w.size(), client);
    QCOMPARE(w.minimumSize(), client);
    QCOMPARE(w.maximumSize(), client);

    // The aligned controls follow the client area: the toolbar keeps the full width, the
    // notebook fills the rest.
    QCOMPARE(find::Panel1(w)->geometry(), QRect(0, 0, client.width(), toolbar));
    QCOMPARE(find::nbKart(w)->geometry(),
             QRect(0, toolbar, client.width(), client.height() - toolbar));
    QCOMPARE(find::nbKart(w)->currentWidget()->size(),
             QSize(client.width(), client.height() - toolbar));
}

void MainWindowTest::designPlacesScaleAsOne_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("about");
    QTest::addColumn<QRect>("engineGear");
    QTest::addColumn<QRect>("rightRear");
    QTest::addColumn<QRect>("picture");
    // Everything the design places, at one factor 0.8 * s (s as in sizeOnScreen), each value
    // rounded: the About button (385, 1, 77 x 25), seEG (152, 40, 57 x 29), seRR (240, 264,
    // 70 x 29) and a page's picture (462 x 314).
    // 640 x 480: 0.8 * 0.794872 = 0.635897. 385 -> 244.8, 77 -> 49.0, 25 -> 15.9; 152 -> 96.7,
    // 40 -> 25.4, 57 -> 36.2, 29 -> 18.4; 240 -> 152.6, 264 -> 167.9, 70 -> 44.5 (up);
    // 462 -> 293.8, 314 -> 199.7.
    QTest::newRow("640 x 480, four fifths and the frame's share")
        << QSize(640, 480) << QRect(245, 1, 49, 16) << QRect(97, 25, 36, 18)
        << QRect(153, 168, 45, 18) << QRect(0, 0, 294, 200);
    // 1024 x 768: 0.8 * 1.28 = 1.024. 385 -> 394.2, 77 -> 78.8, 25 -> 25.6; 152 -> 155.6,
    // 40 -> 41.0, 57 -> 58.4, 29 -> 29.7; 240 -> 245.8, 264 -> 270.3, 70 -> 71.7;
    // 462 -> 473.1, 314 -> 321.5 (321.54, up).
    QTest::newRow("1024 x 768, 1.28 times")
        << QSize(1024, 768) << QRect(394, 1, 79, 26) << QRect(156, 41, 58, 30)
        << QRect(246, 270, 72, 30) << QRect(0, 0, 473, 322);
}

// The pages shrink or grow as a whole instead of being cut off or drifting off their pictures:
// every control keeps its place on the picture, and the toolbar's buttons fit the window.
void MainWindowTest::designPlacesScaleAsOne()
{
    QFETCH(QSize, screen);
    QFETCH(QRect, about);
    QFETCH(QRect, engineGear);
    QFETCH(QRect, rightRear);
    QFETCH(QRect, picture);
    TfGear w(screen);
    // The weight page, built when first asked for, at the same scale as the one built with the
    // window.
    w.notebookPage(ui::Page::Weight);
    QCOMPARE(find::spHelp(w)->geometry(), about);
    QVERIFY(find::spHelp(w)->geometry().right() < w.width());
    QCOMPARE(find::seEG(w)->geometry(), engineGear);
    QCOMPARE(find::seRR(w)->geometry(), rightRear);
    QCOMPARE(find::Image1(w)->geometry(), picture);
    QCOMPARE(find::Image2(w)->geometry(), picture);
    QVERIFY(find::seRR(w)->geometry().bottom() < w.height() - find::Panel1(w)->height());
}

void MainWindowTest::fonts()
{
    TfGear& w = *fGear_;
    // 10 points at 96 ppi: 10 * 96 / 72 = 13.3 -> 13 pixels.
    QCOMPARE(w.font().family(), QStringLiteral("arial"));
    QCOMPARE(w.font().pixelSize(), 13);
    QVERIFY(w.font().bold());
    QCOMPARE(find::nbKart(w)->font().pixelSize(), 13);
    QCOMPARE(find::Panel1(w)->font().pixelSize(), 13);
    QVERIFY(find::nbKart(w)->font().bold());
    // The toolbar buttons keep their own: 15 * 0.8 = 12 pixels, Arial bold.
    for (QAbstractButton* button : find::Panel1(w)->findChildren<QAbstractButton*>()) {
        QCOMPARE(button->font().family(), QStringLiteral("Arial"));
        QCOMPARE(button->font().pixelSize(), 12);
        QVERIFY(button->font().bold());
        QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::black));
    }
    // The weight page's headings are 10 points and stay bold and underlined, also when the page
    // is built later, as it is when first shown.
    QTest::mouseClick(find::SpeedButton4(w), Qt::LeftButton);
    for (QLabel* heading : {find::Label19(w), find::Label10(w)}) {
        QVERIFY(heading);
        QCOMPARE(heading->font().pixelSize(), 13);
        QVERIFY(heading->font().bold());
        QVERIFY(heading->font().underline());
    }
    // A control that takes its parent's font has the window's.
    if (find::eRatio(w))
        QCOMPARE(find::eRatio(w)->font().pixelSize(), 13);
}

void MainWindowTest::toolbarButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QRect>("geometry");

    // x 0, 77, ..., 385 at y 1, 77 x 25, each scaled by 0.8 and rounded.
    QTest::newRow("SpeedButton1") << "SpeedButton1"
                                  << "Exit"
                                  << "Exit Program" << QRect(0, 1, 62, 20);
    QTest::newRow("sbData") << "sbData"
                            << "Gear"
                            << "Calculate Gear Ratio" << QRect(62, 1, 62, 20);
    QTest::newRow("sbChart") << "sbChart"
                             << "Chart"
                             << "Display Gear Chart" << QRect(123, 1, 62, 20);
    QTest::newRow("SpeedButton4") << "SpeedButton4"
                                  << "Weight"
                                  << "Calculate Weight Percentage" << QRect(185, 1, 62, 20);
    QTest::newRow("SpeedButton2") << "SpeedButton2"
                                  << "Help"
                                  << "Display Help " << QRect(246, 1, 62, 20);
    QTest::newRow("spHelp") << "spHelp"
                            << "About"
                            << "Display About Box" << QRect(308, 1, 62, 20);
}

void MainWindowTest::toolbarButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QRect, geometry);
    auto* button = find::Panel1(fGear_)->findChild<ui::SpeedButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->property("hint").toString(), hint);
    QCOMPARE(button->accessibleName(), caption);
    QCOMPARE(button->accessibleDescription(), hint);
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(!button->isCheckable());
}

void MainWindowTest::toolbarGlyphs_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"SpeedButton1", "sbData", "sbChart", "SpeedButton4", "SpeedButton2", "spHelp"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void MainWindowTest::toolbarGlyphs()
{
    QFETCH(QString, name);
    auto* button = find::Panel1(fGear_)->findChild<ui::SpeedButton*>(name);
    QVERIFY(button);
    QVERIFY(!button->icon().isNull());
    // 16 design pixels: 12.8 -> 13.
    QCOMPARE(button->iconSize(), QSize(13, 13));
    const QImage normal = button->icon().pixmap(QSize(13, 13), QIcon::Normal).toImage();
    const QImage disabled = button->icon().pixmap(QSize(13, 13), QIcon::Disabled).toImage();
    QVERIFY(!normal.isNull());
    QVERIFY(normal != disabled);
}

void MainWindowTest::opensOnTheGearPageWithEveryResultComputed()
{
    TfGear& w = *fGear_;
    QCOMPARE(w.page(), ui::Page::Gear);
    // The weight page asked for before the window is shown, so that showing fills it.
    w.notebookPage(ui::Page::Weight);
    QVERIFY(find::eSpeed(w) && find::eRatio(w) && find::eTotal(w));
    // Not yet shown: the fields still hold their design texts.
    QCOMPARE(find::eSpeed(w)->text(), QString());
    showWindow();
    QCOMPARE(find::eRatio(w)->text(), QStringLiteral("4.000"));
    QCOMPARE(find::eSpeed(w)->text(), QStringLiteral("42.969"));
    QCOMPARE(ShownWeights(w), (WeightTexts{"300", "40", "60", "50", "50"}));
    QVERIFY(hasFocusIn(find::seEG(w)));
    QCOMPARE(w.page(), ui::Page::Gear);
}

void MainWindowTest::errorWhenShownIsReportedAndTheWindowStillShows()
{
    // Corner weights that add up to 0 make the weight recalculation divide by zero. Shown, the
    // window reports it, stops before the gear recalculation, and is shown all the same.
    TfGear& w = *fGear_;
    ErrorBoxWatcher watcher;
    w.notebookPage(ui::Page::Weight);
    find::seLFL(w)->setText(QStringLiteral("-90"));
    find::seRF(w)->setText(QStringLiteral("-90"));
    const size_t boxesBefore = watcher.seen().size();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE(watcher.seen().size(), boxesBefore + 1);
    QCOMPARE(watcher.seen().back().text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(watcher.seen().back().title, QStringLiteral("Pitwise"));
    QVERIFY(w.isVisible());
    QCOMPARE(find::eTotal(w)->text(), QStringLiteral("0"));
    QCOMPARE(find::eSpeed(w)->text(), QString());
    QCOMPARE(w.page(), ui::Page::Gear);
}

// The weight and chart pages are built when first shown; built then, they hold what they would
// have held from the start.
void MainWindowTest::pagesBuiltWhenFirstShownHoldTheirResults()
{
    TfGear& w = *fGear_;
    showWindow();
    QVERIFY(!w.findChild<QWidget*>(QStringLiteral("eTotal")));
    QVERIFY(!w.findChild<QWidget*>(QStringLiteral("sgGear")));
    QTest::mouseClick(find::SpeedButton4(w), Qt::LeftButton);
    QCOMPARE(w.page(), ui::Page::Weight);
    QCOMPARE(ShownWeights(w), (WeightTexts{"300", "40", "60", "50", "50"}));
    QVERIFY(hasFocusIn(find::seLFL(w)));
    QTest::mouseClick(find::sbChart(w), Qt::LeftButton);
    QCOMPARE(w.page(), ui::Page::Chart);
    QCOMPARE(find::sgGear(w)->col(), 7);
    QCOMPARE(find::sgGear(w)->row(), 8);
    QVERIFY(find::sgGear(w)->hasFocus());
    // Each is built once.
    QTest::mouseClick(find::SpeedButton4(w), Qt::LeftButton);
    QCOMPARE(w.findChildren<QWidget*>(QStringLiteral("eTotal")).size(), 1);
}

void MainWindowTest::eachPageBuiltInItsPlace_data()
{
    // The page, its first tab stop, and the function key that shows it.
    QTest::addColumn<ui::Page>("page");
    QTest::addColumn<QString>("firstTabStop");
    QTest::addColumn<int>("key");
    QTest::newRow("weight") << ui::Page::Weight << QStringLiteral("seLFL") << int(Qt::Key_F4);
    QTest::newRow("chart") << ui::Page::Chart << QStringLiteral("sgGear") << int(Qt::Key_F3);
    QTest::newRow("gear") << ui::Page::Gear << QStringLiteral("seEG") << int(Qt::Key_F2);
}

void MainWindowTest::eachPageBuiltInItsPlace()
{
    QFETCH(ui::Page, page);
    QFETCH(QString, firstTabStop);
    QFETCH(int, key);
    showWindow();
    QWidget* built = fGear_->notebookPage(page);
    QCOMPARE(find::nbKart(fGear_)->widget(ui::IndexOf(page)), built);
    QCOMPARE(fGear_->notebookPage(page), built);
    QCOMPARE(find::nbKart(fGear_)->count(), ui::kPageCount);
    // From another page, so that the key has something to change.
    const Qt::Key other = page == ui::Page::Weight ? Qt::Key_F2 : Qt::Key_F4;
    QTest::keyClick(fGear_.get(), other);
    QTest::keyClick(fGear_.get(), Qt::Key(key));
    QCOMPARE(fGear_->page(), page);
    // A spin edit's focus is in its text.
    const QWidget* stop = fGear_->findChild<QWidget*>(firstTabStop);
    QVERIFY(stop);
    const QWidget* focused = fGear_->focusWidget();
    QVERIFY2(focused == stop || stop->isAncestorOf(focused), qPrintable(firstTabStop));
}

void MainWindowTest::buttonsShowTheirPages_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<ui::Page>("page");
    QTest::newRow("Weight") << QStringList{"SpeedButton4"} << ui::Page::Weight;
    QTest::newRow("Chart") << QStringList{"sbChart"} << ui::Page::Chart;
    QTest::newRow("Gear") << QStringList{"sbData"} << ui::Page::Gear;
    QTest::newRow("Weight, then Gear") << QStringList{"SpeedButton4", "sbData"} << ui::Page::Gear;
    QTest::newRow("Chart, then Weight")
        << QStringList{"sbChart", "SpeedButton4"} << ui::Page::Weight;
    QTest::newRow("Weight, Weight")
        << QStringList{"SpeedButton4", "SpeedButton4"} << ui::Page::Weight;
}

void MainWindowTest::buttonsShowTheirPages()
{
    QFETCH(QStringList, clicks);
    QFETCH(ui::Page, page);
    showWindow();
    for (const QString& name : clicks)
        QTest::mouseClick(find::Panel1(fGear_)->findChild<ui::SpeedButton*>(name), Qt::LeftButton);
    QCOMPARE(fGear_->page(), page);
    QCOMPARE(find::nbKart(fGear_)->currentIndex(), ui::IndexOf(page));
    QVERIFY(fGear_->isVisible());
}

void MainWindowTest::buttonActsOnlyOnReleaseOverIt()
{
    showWindow();
    ui::SpeedButton* weight = find::SpeedButton4(fGear_);
    QTest::mousePress(weight, Qt::LeftButton);
    QCOMPARE(fGear_->page(), ui::Page::Gear);  // nothing on the press
    QTest::mouseRelease(weight, Qt::LeftButton);
    QCOMPARE(fGear_->page(), ui::Page::Weight);

    // Pressed on Gear, released off it: nothing.
    ui::SpeedButton* gear = find::sbData(fGear_);
    QTest::mousePress(gear, Qt::LeftButton);
    QTest::mouseMove(gear, QPoint(gear->width() / 2, gear->height() + 30));
    QTest::mouseRelease(gear, Qt::LeftButton, {}, QPoint(gear->width() / 2, gear->height() + 30));
    QCOMPARE(fGear_->page(), ui::Page::Weight);
    QVERIFY(!gear->isDown());

    // Off and back on before the release: it acts.
    QTest::mousePress(gear, Qt::LeftButton);
    QTest::mouseMove(gear, QPoint(-20, gear->height() / 2));
    QTest::mouseMove(gear, QPoint(5, gear->height() / 2));
    QTest::mouseRelease(gear, Qt::LeftButton, {}, QPoint(5, gear->height() / 2));
    QCOMPARE(fGear_->page(), ui::Page::Gear);
}

void MainWindowTest::buttonLooksPressedOnlyWhileHeldOverIt()
{
    showWindow();
    ui::SpeedButton* chart = find::sbChart(fGear_);
    const QImage raised = chart->grab().toImage();
    QTest::mousePress(chart, Qt::LeftButton);
    QVERIFY(chart->isDown());
    const QImage pressed = chart->grab().toImage();
    QVERIFY(pressed != raised);
    // The raised look: light along the top-left, dark along the bottom-right; pressed, the
    // other way round.
    const auto lightness = [](const QImage& image, int x, int y) {
        return image.pixelColor(x, y).lightness();
    };
    const int right = raised.width() - 1;
    const int bottom = raised.height() - 1;
    QVERIFY(lightness(raised, 1, 1) > lightness(raised, right - 1, bottom - 1));
    QVERIFY(lightness(pressed, 1, 1) < lightness(pressed, right - 1, bottom - 1));

    QTest::mouseMove(chart, QPoint(chart->width() + 10, chart->height() / 2));
    QVERIFY(!chart->isDown());
    QTest::mouseMove(chart, chart->rect().center());
    QVERIFY(chart->isDown());
    QTest::mouseRelease(chart, Qt::LeftButton);
    // It never stays down.
    QVERIFY(!chart->isDown());
    QVERIFY(!chart->isChecked());
    QCOMPARE(chart->grab().toImage(), raised);
}

void MainWindowTest::rightButtonDoesNothing()
{
    showWindow();
    QTest::mouseClick(find::SpeedButton4(fGear_), Qt::RightButton);
    QCOMPARE(fGear_->page(), ui::Page::Gear);
    QTest::mouseClick(find::SpeedButton1(fGear_), Qt::RightButton);
    QVERIFY(fGear_->isVisible());
}

void MainWindowTest::buttonsNeverTakeTheFocus()
{
    showWindow();
    QWidget* before = QApplication::focusWidget();
    QVERIFY(before);
    for (ui::SpeedButton* button :
         {find::sbData(fGear_), find::SpeedButton4(fGear_), find::sbData(fGear_)}) {
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->hasFocus());
    }
    QVERIFY(hasFocusIn(find::seEG(fGear_)));
}

void MainWindowTest::focusFollowsThePageFromTheNotebook_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("firstTabStop");
    QTest::newRow("Weight -> seLFL") << "SpeedButton4"
                                     << "seLFL";
    QTest::newRow("Chart -> sgGear") << "sbChart"
                                     << "sgGear";
}

void MainWindowTest::focusFollowsThePageFromTheNotebook()
{
    QFETCH(QString, button);
    QFETCH(QString, firstTabStop);
    showWindow();
    QVERIFY(hasFocusIn(find::seEG(fGear_)));
    QTest::mouseClick(find::Panel1(fGear_)->findChild<ui::SpeedButton*>(button), Qt::LeftButton);
    auto* stop = find::nbKart(fGear_)->findChild<QWidget*>(firstTabStop);
    QVERIFY(stop);
    QVERIFY(hasFocusIn(stop));
    // And back to the gear page's first tab stop.
    QTest::mouseClick(find::sbData(fGear_), Qt::LeftButton);
    QVERIFY(hasFocusIn(find::seEG(fGear_)));
}

void MainWindowTest::selectingTheShownPageLeavesTheFocus()
{
    showWindow();
    // Tab from seEG to the next tab stop, seAG.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(hasFocusIn(find::seAG(fGear_)));
    QTest::mouseClick(find::sbData(fGear_), Qt::LeftButton);
    QCOMPARE(fGear_->page(), ui::Page::Gear);
    QVERIFY(hasFocusIn(find::seAG(fGear_)));
}

void MainWindowTest::focusOutsideTheNotebookStaysPut()
{
    showWindow();
    QApplication::focusWidget()->clearFocus();
    QVERIFY(!QApplication::focusWidget()
            || !find::nbKart(fGear_)->isAncestorOf(QApplication::focusWidget()));
    QTest::mouseClick(find::SpeedButton4(fGear_), Qt::LeftButton);
    QCOMPARE(fGear_->page(), ui::Page::Weight);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(!focused || !find::nbKart(fGear_)->isAncestorOf(focused));
}

void MainWindowTest::leavingAWeightFieldByThePageRunsItsExit()
{
    // A corner field left empty reads as 1 and is written "1" when the focus leaves it, here
    // because the toolbar takes the notebook to another page.
    showWindow();
    QTest::mouseClick(find::SpeedButton4(fGear_), Qt::LeftButton);
    QVERIFY(hasFocusIn(find::seLFL(fGear_)));
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(find::seLFL(fGear_)->property("text").toString(), QString());
    QTest::mouseClick(find::sbData(fGear_), Qt::LeftButton);
    QCOMPARE(find::seLFL(fGear_)->property("text").toString(), QStringLiteral("1"));
    QVERIFY(hasFocusIn(find::seEG(fGear_)));
}

void MainWindowTest::shiftHeld_data()
{
    QTest::addColumn<KeyStrokes>("steps");
    QTest::addColumn<bool>("held");

    const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);
    const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
    const auto alt = Qt::KeyboardModifiers(Qt::AltModifier);

    QTest::newRow("nothing") << KeyStrokes{} << false;
    QTest::newRow("Shift down") << KeyStrokes{down(Qt::Key_Shift)} << true;
    QTest::newRow("Shift down, reported with Shift")
        << KeyStrokes{down(Qt::Key_Shift, shift)} << true;
    QTest::newRow("Shift down, up")
        << KeyStrokes{down(Qt::Key_Shift), up(Qt::Key_Shift, shift)} << false;
    QTest::newRow("Shift+A down") << KeyStrokes{down(Qt::Key_Shift), down(Qt::Key_A, shift)}
                                  << true;
    QTest::newRow("Shift held, A released")
        << KeyStrokes{down(Qt::Key_Shift), down(Qt::Key_A, shift), up(Qt::Key_A, shift)} << false;
    QTest::newRow("Shift held, A released, Shift repeats")
        << KeyStrokes{down(Qt::Key_Shift), down(Qt::Key_A, shift), up(Qt::Key_A, shift),
                      repeat(Qt::Key_Shift, shift)}
        << true;
    QTest::newRow("Shift repeating")
        << KeyStrokes{down(Qt::Key_Shift), repeat(Qt::Key_Shift, shift),
                      repeat(Qt::Key_Shift, shift)}
        << true;
    QTest::newRow("Shift repeating as up/down pairs")
        << KeyStrokes{down(Qt::Key_Shift),
                      {QEvent::KeyRelease, Qt::Key_Shift, shift, true},
                      repeat(Qt::Key_Shift, shift)}
        << true;
    QTest::newRow("Ctrl down") << KeyStrokes{down(Qt::Key_Control)} << false;
    QTest::newRow("Ctrl, then Shift")
        << KeyStrokes{down(Qt::Key_Control), down(Qt::Key_Shift, ctrl)} << false;
    QTest::newRow("Shift, then Ctrl")
        << KeyStrokes{down(Qt::Key_Shift), down(Qt::Key_Control, shift)} << true;
    QTest::newRow("Shift, then Ctrl, then Ctrl released")
        << KeyStrokes{down(Qt::Key_Shift), down(Qt::Key_Control, shift),
                      up(Qt::Key_Control, shift | ctrl)}
        << false;
    QTest::newRow("Shift, Ctrl, A") << KeyStrokes{down(Qt::Key_Shift), down(Qt::Key_Control, shift),
                                                  down(Qt::Key_A, shift | ctrl)}
                                    << true;
    QTest::newRow("Alt, then Shift")
        << KeyStrokes{down(Qt::Key_Alt), down(Qt::Key_Shift, alt)} << false;
    QTest::newRow("Shift, then Alt released")
        << KeyStrokes{down(Qt::Key_Shift), down(Qt::Key_Alt, shift), up(Qt::Key_Alt, shift | alt)}
        << false;
    QTest::newRow("Shift with a keypad key")
        << KeyStrokes{down(Qt::Key_Shift), down(Qt::Key_5, shift | Qt::KeypadModifier)} << true;
    QTest::newRow("Shift+Meta counts as Shift")
        << KeyStrokes{down(Qt::Key_5, shift | Qt::MetaModifier)} << true;
    QTest::newRow("Shift+A after A released")
        << KeyStrokes{down(Qt::Key_A), up(Qt::Key_A), down(Qt::Key_A, shift)} << true;
}

void MainWindowTest::shiftHeld()
{
    QFETCH(KeyStrokes, steps);
    QFETCH(bool, held);
    showWindow();
    QCOMPARE(fGear_->shiftHeld(), false);
    for (const KeyStroke& step : steps)
        userinput::sendStroke(keyTarget(fGear_.get()), step);
    QCOMPARE(fGear_->shiftHeld(), held);
    QCOMPARE(fGear_->property("ShiftHeld").toBool(), held);
}

void MainWindowTest::keysStillReachTheFocusedControl()
{
    // Shift and an arrow in seRPM: the preview sets the flag, and the field still steps.
    showWindow();
    find::seRPM(fGear_)->setFocus();
    QVERIFY(hasFocusIn(find::seRPM(fGear_)));
    const QString before = find::seRPM(fGear_)->property("text").toString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QVERIFY(find::seRPM(fGear_)->property("text").toString() != before);
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift);
    QVERIFY(fGear_->shiftHeld());
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift);
    QVERIFY(!fGear_->shiftHeld());
}

void MainWindowTest::exitButtonClosesTheWindow()
{
    showWindow();
    QTest::mouseClick(find::SpeedButton1(fGear_), Qt::LeftButton);
    QVERIFY(!fGear_->isVisible());
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
