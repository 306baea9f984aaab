// The windows under a dark colour scheme: Fusion with a dark palette for the whole application,
// as a desktop's dark theme sets it. Every text the program's windows show must keep a contrast
// of at least 4.5 : 1 against what lies behind it, measured on the pixels the windows draw. The
// pictures are kept in the test's folder as dark-*.png.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>

#include "tests/support/Controls.h"
#include "ui/window/About.h"
#include "ui/window/Gear.h"
#include "ui/window/Startup.h"

namespace {

// A dark scheme of the kind desktops ship: light text on dark grey, dark buttons.
QPalette darkPalette()
{
    QPalette dark;
    const QColor window(45, 45, 48);
    const QColor base(30, 30, 30);
    const QColor text(230, 230, 230);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Light, QColor(90, 90, 94));
    dark.setColor(QPalette::Midlight, QColor(75, 75, 78));
    dark.setColor(QPalette::Mid, QColor(40, 40, 42));
    dark.setColor(QPalette::Dark, QColor(25, 25, 26));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Highlight, QColor(60, 110, 180));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb))
           + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text in an area of a picture: the most common colour there is taken as the
// background, and the pixel that stands out most from it as the text's own colour (antialiasing
// only adds pixels between the two).
double textContrast(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            background = colour;
        }
    }
    double best = 1;
    for (const auto& [colour, count] : counts)
        best = std::max(best, contrast(colour, background));
    return best;
}

}  // namespace

class ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyTextKeepsItsContrast_data();
    void everyTextKeepsItsContrast();
    void aboutBoxKeepsItsContrast();
    void chartHeadingsAndCurrentCellKeepTheirContrast();
    void windowsKeepTheDesignColours();

private:
    void showPage(const char* button);
    QImage shot(const QString& name) const;

    ui::ProgramWindows windows_;
    QPalette desktopPalette_;
};

void ThemeTest::initTestCase()
{
    desktopPalette_ = QApplication::palette();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(darkPalette());
    ui::PrepareApplication(QLocale::c());
}

void ThemeTest::init()
{
    windows_ = ui::CreateProgramWindows();
    windows_.fGear->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows_.fGear.get()));
}

void ThemeTest::cleanup() { windows_ = ui::ProgramWindows(); }

void ThemeTest::showPage(const char* button)
{
    if (button)
        QTest::mouseClick(find::control<QWidget>(windows_.fGear, button), Qt::LeftButton);
}

QImage ThemeTest::shot(const QString& name) const
{
    const QImage image = windows_.fGear->grab().toImage();
    image.save(QStringLiteral("dark-%1.png").arg(name));
    return image;
}

void ThemeTest::everyTextKeepsItsContrast_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::newRow("gear page") << "gear"
                               << "";
    QTest::newRow("weight page") << "weight"
                                 << "SpeedButton4";
}

// Every label, field and toolbar button shown, against what the window draws behind it.
void ThemeTest::everyTextKeepsItsContrast()
{
    QFETCH(QString, page);
    QFETCH(QString, button);
    if (!button.isEmpty())
        showPage(qPrintable(button));
    QCoreApplication::processEvents();
    const QImage image = shot(page);
    ui::TfGear* window = windows_.fGear.get();
    int measured = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const auto* label = qobject_cast<QLabel*>(widget);
        const auto* field = qobject_cast<QLineEdit*>(widget);
        const auto* speedButton = qobject_cast<ui::SpeedButton*>(widget);
        if (!(label && !label->text().trimmed().isEmpty()) && !field && !speedButton)
            continue;
        // The part that holds the text: a field's inside, a button's face without its bevel.
        QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (field || speedButton)
            area.adjust(3, 3, -3, -3);
        const double ratio = textContrast(image, area);
        const QString what = widget->objectName().isEmpty()
                                 ? (label ? label->text() : QStringLiteral("?"))
                                 : widget->objectName();
        QVERIFY2(ratio >= 4.5,
                 qPrintable(QStringLiteral("%1: contrast %2 : 1").arg(what).arg(ratio)));
        ++measured;
    }
    QVERIFY(measured > 10);
}

void ThemeTest::aboutBoxKeepsItsContrast()
{
    ui::TAboutBox* box = windows_.aboutBox();
    QTest::mouseClick(find::spHelp(windows_.fGear), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    const QImage image = box->grab().toImage();
    image.save(QStringLiteral("dark-about.png"));
    int measured = 0;
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(box))
            continue;
        const QRect area(label->mapTo(box, QPoint(0, 0)), label->size());
        const double ratio = textContrast(image, area);
        QVERIFY2(ratio >= 4.5,
                 qPrintable(QStringLiteral("%1: contrast %2 : 1").arg(label->text()).arg(ratio)));
        ++measured;
    }
    QVERIFY(measured >= 8);
    const QRect ok(box->OKButton->mapTo(box, QPoint(0, 0)), box->OKButton->size());
    QVERIFY(textContrast(image, ok.adjusted(3, 3, -3, -3)) >= 4.5);
}

void ThemeTest::chartHeadingsAndCurrentCellKeepTheirContrast()
{
    showPage("sbChart");
    ui::StringGrid* grid = find::sgGear(windows_.fGear);
    QTRY_VERIFY(!grid->cellRect(7, 8).isEmpty());
    const QImage image = grid->viewport()->grab().toImage();
    image.save(QStringLiteral("dark-chart.png"));
    // A heading of each kind, a plain cell and the current cell (4.00 at 15 and 60 teeth).
    const int left = grid->leftCol();
    const int top = grid->topRow();
    for (const QPoint cell : {QPoint(left, 0), QPoint(0, top), QPoint(left, top), QPoint(7, 8)}) {
        const QRect area = grid->cellRect(cell.x(), cell.y());
        QVERIFY(!area.isEmpty());
        const double ratio = textContrast(image, area);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("cell %1, %2: contrast %3 : 1")
                                              .arg(cell.x())
                                              .arg(cell.y())
                                              .arg(ratio)));
    }
}

// The design's own colours, whatever the scheme: white pages and fields with black text, the
// classic button face.
void ThemeTest::windowsKeepTheDesignColours()
{
    ui::TfGear* window = windows_.fGear.get();
    const QImage image = shot(QStringLiteral("gear-colours"));
    const QPoint page = find::nbKart(window)->mapTo(window, QPoint(2, 2));
    QCOMPARE(QColor(image.pixel(page)), QColor(Qt::white));
    // Below the buttons, on the toolbar's own face.
    const QPoint toolbar(5, find::Panel1(window)->height() - 1);
    QCOMPARE(QColor(image.pixel(toolbar)), QColor(192, 192, 192));
    QCOMPARE(find::eRatio(window)->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(find::eRatio(window)->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(windows_.aboutBox()->palette().color(QPalette::Window), QColor(192, 192, 192));
}

QTEST_MAIN(ThemeTest)
#include "ThemeTest.moc"
