// The planner tabs in the real program: F6 opens the set-up book window over the main window, the
// tabs start from the main window's inputs, and "Apply" on a gear solver row sets the main
// window's sprockets, whose results then recalculate as if the racer had stepped them.
#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "PlannerInput.h"
#include "tests/support/Controls.h"
#include "tests/support/GearTexts.h"
#include "ui/book/BookWindow.h"
#include "ui/book/GearSolverTab.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/window/Gear.h"

using plannertest::child;
using plannertest::textOf;
using plannertest::typeInto;

class PlannerInWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void applyOnASolverRowRecalculatesTheMainWindow();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<ui::TfGear> window_;
};

void PlannerInWindowTest::initTestCase() { plannertest::startWithImperialUnits(); }

void PlannerInWindowTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QSettings settings(QSettings::UserScope, QStringLiteral("Pitwise"), QStringLiteral("Pitwise"));
    settings.clear();
    settings.setValue(QStringLiteral("SetupBook/location"),
                      folder_->filePath(QStringLiteral("season.pitwisebook")));
    settings.sync();
    window_ = std::make_unique<ui::TfGear>();
    window_->show();
    QApplication::setActiveWindow(window_.get());
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void PlannerInWindowTest::cleanup()
{
    window_.reset();
    folder_.reset();
}

void PlannerInWindowTest::applyOnASolverRowRecalculatesTheMainWindow()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    ui::BookWindow* book = window_->bookWindow();
    QVERIFY(book);
    QVERIFY(QTest::qWaitForWindowExposed(book));
    auto* tabs = child<QTabWidget>(book, "bookTabs");
    auto* solver = book->findChild<ui::GearSolverTab*>();
    QVERIFY(solver);
    tabs->setCurrentWidget(solver);
    QApplication::setActiveWindow(book);
    QVERIFY(QTest::qWaitForWindowActive(book));

    // The main window starts at 15 x 60, 5500 RPM on 33 in: logged 5000 where 5500 is wanted
    // needs r* = 4 x 5500 / 5000 = 4.4, which 15 x 66 gives exactly.
    QCOMPARE(child<QSpinBox>(solver, "solverEngine")->value(), 15);
    QCOMPARE(child<QSpinBox>(solver, "targetRpm")->value(), 5500);
    typeInto(solver, "loggedRpm", "5000");
    auto* table = child<QTableWidget>(solver, "rankedPairs");
    QCOMPARE(table->item(0, 0)->text(), QString("15"));
    QCOMPARE(table->item(0, 1)->text(), QString("66"));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(0, 2)).center());
    QTest::mouseClick(child<QPushButton>(solver, "applyPair"), Qt::LeftButton);

    QCOMPARE(find::seEG(*window_)->value(), 15);
    QCOMPARE(find::seAG(*window_)->value(), 66);
    // 66 / 15 = 4.4; 5500 x 33 / (4.4 x 1056) = 39.0625 mph.
    const GearTexts shown = ShownGear(*window_);
    QCOMPARE(shown.ratio, QString("4.400"));
    QCOMPARE(shown.speed, QString("39.063"));
    QVERIFY2(textOf(solver, "currentPair").startsWith("15 x 66"),
             qPrintable(textOf(solver, "currentPair")));
}

QTEST_MAIN(PlannerInWindowTest)
#include "PlannerInWindowTest.moc"
