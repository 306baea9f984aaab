// Each planner tab against the real program's command line for the same inputs: every number the
// tab shows is the command line's number rounded to the decimals shown, in imperial and in metric
// units, with numbers typed plain (in the window's unit) and with a unit of their own.
#include <QComboBox>
#include <QJsonArray>
#include <QTableWidget>
#include <QtTest>

#include "FakeMainWindow.h"
#include "PlannerInput.h"
#include "ui/book/BalanceTab.h"
#include "ui/book/GearSolverTab.h"
#include "ui/book/RolloutChainTab.h"
#include "ui/book/UnitChoice.h"

using plannertest::textOf;
using plannertest::typeInto;

namespace {

// Exact by the definition of the mile as 1609.344 m. It is needed for the speeds with one axle
// tooth more or less, which are read from the command line in mph.
constexpr double kKmhPerMph = 1.609344;

ui::UnitSystem SystemOf(bool metric)
{
    return metric ? ui::UnitSystem::Metric : ui::UnitSystem::Imperial;
}

}  // namespace

// Each data row holds the same question twice, as texts to type and as command-line arguments, and
// the two must be edited together. The expected numbers come from running the program, so none are
// stored here.
class TabsAgainstCommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // The rows mix imperial and metric, so the stored choice is cleared between them as well as
    // between the tests.
    void init() { plannertest::startWithImperialUnits(); }

    void gearSolver_data();
    void gearSolver();
    void balance_data();
    void balance();
    void rolloutAndChain_data();
    void rolloutAndChain();
};

void TabsAgainstCommandLineTest::gearSolver_data()
{
    // The rows below stream their values in the order of these columns, and each type must match
    // its QFETCH; a new column needs a value at the same place in each row.
    QTest::addColumn<bool>("metric");
    QTest::addColumn<int>("engine");
    QTest::addColumn<int>("axle");
    QTest::addColumn<QString>("tire");
    // Text and not a number, because the unit may be typed with it.
    QTest::addColumn<bool>("capped");
    QTest::addColumn<int>("firstRpm");  // logged, or the RPM at the cap
    QTest::addColumn<int>("targetRpm");
    QTest::addColumn<QString>("cap");
    QTest::addColumn<QStringList>("arguments");

    // A plain 33.5 in an imperial window must equal the argument 33.5in. The required ratio is 60
    // / 15 x 6300 / 6000 = 4.2.
    QTest::newRow("imperial: 15 x 60 on 33.5 in, logged 6000, wanted 6300")
        << false << 15 << 60 << "33.5" << false << 6000 << 6300 << ""
        << QStringList{"solve",  "--engine",     "15",   "--axle",       "60",  "--tire",
                       "33.5in", "--logged-rpm", "6000", "--target-rpm", "6300"};
    // The target RPM of 0 is a filler that a capped row does not type. At 14000 RPM a ratio of 1
    // would give 14000 x 0.88 m x 60 = 739.2 km/h, so a cap of 70 needs 739.2 / 70 = 10.56.
    QTest::newRow("metric: 12 x 80 on 880 mm, at most 70 km/h at 14000 RPM")
        << true << 12 << 80 << "880" << true << 14000 << 0 << "70"
        << QStringList{"solve", "--engine", "12",    "--axle",      "80",   "--tire",
                       "880mm", "--rpm",    "14000", "--speed-cap", "70kmh"};
    // A unit typed with the number wins over the metric window: 34.6in stays inches. The ratio
    // goes down this time: 85 / 11 x 12800 / 13200 = 7.493.
    QTest::newRow("metric: 11 x 85 on 34.6in typed in inches, logged 13200, wanted 12800")
        << true << 11 << 85 << "34.6in" << false << 13200 << 12800 << ""
        << QStringList{"solve",  "--engine",     "11",    "--axle",       "85",   "--tire",
                       "34.6in", "--logged-rpm", "13200", "--target-rpm", "12800"};
    // The reverse case, with metric units typed into an imperial window: 12000 x 0.838 m x 60 =
    // 603.36 km/h, and 603.36 / 56 = 10.774. The table must still give its speeds in mph.
    QTest::newRow("imperial: 10 x 77 on 838mm typed in mm, at most 56kmh at 12000 RPM")
        << false << 10 << 77 << "838mm" << true << 12000 << 0 << "56kmh"
        << QStringList{"solve", "--engine", "10",    "--axle",      "77",   "--tire",
                       "838mm", "--rpm",    "12000", "--speed-cap", "56kmh"};
}

// Sets up one of the two questions, then compares the required ratio and the ranked table, row by
// row, with the program's answer.
void TabsAgainstCommandLineTest::gearSolver()
{
    QFETCH(bool, metric);
    QFETCH(int, engine);
    QFETCH(int, axle);
    QFETCH(QString, tire);
    QFETCH(bool, capped);
    QFETCH(int, firstRpm);
    QFETCH(int, targetRpm);
    QFETCH(QString, cap);
    QFETCH(QStringList, arguments);

    ui::WindowInputs inputs = TypicalInputs();
    // The current pair is not typed in the tab: it comes from the main window, so it has to be set
    // before the window and the tab are made.
    inputs.engineTeeth = engine;
    inputs.axleTeeth = axle;
    FakeMainWindow window(inputs);
    // Has to come before the typing, since a plain number takes the window's unit at that time.
    ui::UnitChoice::sharedBy(window).setSystem(SystemOf(metric));
    ui::GearSolverTab tab(window);
    tab.show();
    typeInto(&tab, "solverTire", tire);
    if (capped) {
        auto* question = plannertest::child<QComboBox>(&tab, "solverQuestion");
        question->setFocus();
        // Down moves the list from the logged-RPM question to the speed-cap one, whose two fields
        // are then filled. Reordering the list's entries would break this step.
        QTest::keyClick(question, Qt::Key_Down);
        typeInto(&tab, "capRpm", QString::number(firstRpm));
        typeInto(&tab, "speedCap", cap);
    } else {
        typeInto(&tab, "loggedRpm", QString::number(firstRpm));
        typeInto(&tab, "targetRpm", QString::number(targetRpm));
    }

    // Waits for the program to finish; a failed run or an answer that is not one JSON object stops
    // the test run with the program's message or arguments.
    const QJsonObject expected = plannertest::commandLine(arguments);
    // The tab may round, but not further than its own decimals: a shown 4.200 stands for values
    // within 0.0005 of it.
    COMPARE_SHOWN(textOf(&tab, "requiredRatio"), expected["required_ratio"].toDouble());
    const QJsonArray pairs = expected["pairs"].toArray();
    auto* table = plannertest::child<QTableWidget>(&tab, "rankedPairs");
    // Checked before the loop, which reads items by row and would get null pointers from a table
    // that is too short.
    QCOMPARE(table->rowCount(), pairs.size());
    QVERIFY(table->horizontalHeaderItem(4)->text().endsWith(metric ? "(km/h)" : "(mph)"));
    for (int row = 0; row < pairs.size(); ++row) {
        const QJsonObject pair = pairs.at(row).toObject();
        // Teeth are whole numbers and compared exactly, which also fixes the order of the ranking;
        // the columns after them are rounded and go through COMPARE_SHOWN.
        QCOMPARE(table->item(row, 0)->text().toInt(), pair["engine"].toInt());
        QCOMPARE(table->item(row, 1)->text().toInt(), pair["axle"].toInt());
        COMPARE_SHOWN(table->item(row, 2)->text(), pair["ratio"].toDouble());
        COMPARE_SHOWN(table->item(row, 3)->text(), pair["error_pct"].toDouble());
        // The program gives both speeds, so the right key is chosen and the test does no
        // conversion of its own.
        COMPARE_SHOWN(table->item(row, 4)->text(),
                      pair[metric ? "speed_kmh" : "speed_mph"].toDouble());
        // Works in both directions: the kart's present pair must be marked, and a pair that is not
        // the present one must not be.
        QCOMPARE(table->item(row, 5)->text() == "current", pair["current"].toBool());
    }
}

void TabsAgainstCommandLineTest::balance_data()
{
    QTest::addColumn<bool>("metric");
    // In the order left front, right front, left rear, right rear, which both the program's
    // arguments and cornerFields in balance() follow.
    QTest::addColumn<QStringList>("corners");
    QTest::addColumn<QString>("minimum");
    // An empty text stands for a field left blank, here and in the columns after it.
    QTest::addColumn<QString>("fuel");
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("cross");
    QTest::addColumn<QString>("wheelbase");
    QTest::addColumn<QString>("track");
    // A blank field must go with an option left out of this list; passing the option with an empty
    // value would ask the program another question.
    QTest::addColumn<QStringList>("arguments");

    // b = 322 - 300.7 = 21.3 lb; f = (0.42 x 322 - 120.5) / 21.3 = 0.692, l = 0.802: reachable.
    QTest::newRow("imperial: 55.5 65 85.2 95 lb, 320 + 2 lb, front 42, left 49, cross 50")
        << false << QStringList{"55.5", "65", "85.2", "95"} << "320"
        << "2"
        << "42"
        << "49"
        << "50"
        << "41.3"
        << "43.3" << QStringList{"balance", "55.5",      "65",  "85.2",    "95", "--unit",
                                 "lb",      "--minimum", "320", "--fuel",  "2",  "--front",
                                 "42",      "--left",    "49",  "--cross", "50", "--wheelbase",
                                 "41.3",    "--track",   "43.3"};
    // b = 145 - 136.4 = 8.6 kg; f = (0.43 x 145 - 54.7) / 8.6 = 0.890, l = 0.674: reachable.
    QTest::newRow("metric: 25.2 29.5 38.6 43.1 kg, 145 kg, front 43, left 48, 1050 x 1100 mm")
        << true << QStringList{"25.2", "29.5", "38.6", "43.1"} << "145"
        << ""
        << "43"
        << "48"
        << "50"
        << "1050"
        << "1100" << QStringList{"balance",     "25.2",   "29.5",      "38.6",    "43.1",
                                 "--unit",      "kg",     "--minimum", "145",     "--front",
                                 "43",          "--left", "48",        "--cross", "50",
                                 "--wheelbase", "1050",   "--track",   "1100"};
    // f = (0.45 x 145 - 54.7) / 8.6 = 1.227: more than all of the ballast on the front axle.
    QTest::newRow("metric: the same kart, front 45 out of reach")
        << true << QStringList{"25.2", "29.5", "38.6", "43.1"} << "145"
        << ""
        << "45"
        << "48"
        << "50"
        << "1050"
        << "1100" << QStringList{"balance",     "25.2",   "29.5",      "38.6",    "43.1",
                                 "--unit",      "kg",     "--minimum", "145",     "--front",
                                 "45",          "--left", "48",        "--cross", "50",
                                 "--wheelbase", "1050",   "--track",   "1100"};
    // 300.7 lb already over the 300 lb minimum: no ballast to place, the cross change on the kart
    // as it is (50 % of 300.7 - (65 + 85.2) = 0.15 lb).
    QTest::newRow("imperial: no ballast needed, a cross target alone")
        << false << QStringList{"55.5", "65", "85.2", "95"} << "300"
        << ""
        << "42"
        << ""
        << "50"
        << ""
        << "" << QStringList{"balance",   "55.5", "65",      "85.2", "95",      "--unit", "lb",
                             "--minimum", "300",  "--front", "42",   "--cross", "50"};
    // No minimum: only the shares; corners typed in kilograms in an imperial window.
    QTest::newRow("imperial window, corners typed in kg: 26.1kg 30kg 40.4kg 44.9kg")
        << false << QStringList{"26.1kg", "30kg", "40.4kg", "44.9kg"} << ""
        << ""
        << ""
        << ""
        << ""
        << ""
        << "" << QStringList{"balance", "26.1", "30", "40.4", "44.9", "--unit", "kg"};
}

// Fills the whole tab, blank texts included, and checks each result against its JSON key. A null
// in the answer means the question has no such result, and then the tab must not show a number
// that looks like one.
void TabsAgainstCommandLineTest::balance()
{
    QFETCH(bool, metric);
    QFETCH(QStringList, corners);
    QFETCH(QString, minimum);
    QFETCH(QString, fuel);
    QFETCH(QString, front);
    QFETCH(QString, left);
    QFETCH(QString, cross);
    QFETCH(QString, wheelbase);
    QFETCH(QString, track);
    QFETCH(QStringList, arguments);

    FakeMainWindow window(TypicalInputs());
    ui::UnitChoice::sharedBy(window).setSystem(SystemOf(metric));
    ui::BalanceTab tab(window);
    tab.show();
    // The order matches the corners column; swapping two names would still give the right total
    // but wrong shares.
    const char* cornerFields[] = {"balanceLF", "balanceRF", "balanceLR", "balanceRR"};
    for (int i = 0; i < 4; ++i)
        typeInto(&tab, cornerFields[i], corners.at(i));
    // For an empty text typeInto deletes what is in the field, so a value the tab started with
    // cannot slip into a row that wants none.
    typeInto(&tab, "classMinimum", minimum);
    typeInto(&tab, "fuelAllowance", fuel);
    typeInto(&tab, "targetFront", front);
    typeInto(&tab, "targetLeft", left);
    typeInto(&tab, "targetCross", cross);
    typeInto(&tab, "wheelbase", wheelbase);
    typeInto(&tab, "trackWidth", track);

    const QJsonObject expected = plannertest::commandLine(arguments);
    // The command line answers in its --unit; the kilogram row in an imperial window in pounds.
    const bool converted = !metric && expected["unit"].toString() == "kg";
    // Pounds per kilogram. The row typed in kilograms adds up to 141.4 kg, which the imperial tab
    // must show as 141.4 / 0.45359237 = 311.73 lb. For the other rows the factor is 1.
    const double toShown = converted ? 1.0 / 0.45359237 : 1.0;
    COMPARE_SHOWN(textOf(&tab, "balanceTotal"), expected["total"].toDouble() * toShown);
    // Shares are percentages of the total and do not depend on the unit, so the factor is left out
    // of these lines.
    COMPARE_SHOWN(textOf(&tab, "balanceFront"), expected["front_pct"].toDouble());
    COMPARE_SHOWN(textOf(&tab, "balanceRear"), expected["rear_pct"].toDouble());
    COMPARE_SHOWN(textOf(&tab, "balanceLeft"), expected["left_pct"].toDouble());
    COMPARE_SHOWN(textOf(&tab, "balanceRight"), expected["right_pct"].toDouble());
    COMPARE_SHOWN(textOf(&tab, "balanceCross"), expected["cross_pct"].toDouble());
    COMPARE_SHOWN(textOf(&tab, "balanceLFRR"), expected["lf_rr_pct"].toDouble());
    if (expected["ballast"].isNull())
        QVERIFY(!plannertest::agrees(textOf(&tab, "ballast"), 0.0));
    else
        COMPARE_SHOWN(textOf(&tab, "ballast"), expected["ballast"].toDouble() * toShown);
    // The program gives fractions and the tab percentages: f = 0.692 in the first row must be
    // shown as 69.2 %. Both shares are taken as present when the front one is.
    if (!expected["ballast_front_fraction"].isNull()) {
        COMPARE_SHOWN(textOf(&tab, "ballastFrontShare"),
                      expected["ballast_front_fraction"].toDouble() * 100);
        COMPARE_SHOWN(textOf(&tab, "ballastLeftShare"),
                      expected["ballast_left_fraction"].toDouble() * 100);
    }
    // toBool() gives false for a null or absent value too, so a row that asks for no placement
    // expects a text that does not start with "yes".
    const bool reachable = expected["reachable"].toBool();
    QCOMPARE(textOf(&tab, "ballastReach").startsWith("yes"), reachable);
    if (expected["ballast_forward_of_rear_axle"].isNull()) {
        QVERIFY(textOf(&tab, "ballastForward").toDouble() == 0.0);
    } else {
        // Lengths need no factor, because the rows that give a wheelbase use the window's own
        // unit. In the first row the ballast sits about 0.692 x 41.3 = 28.6 in forward of the rear
        // axle.
        COMPARE_SHOWN(textOf(&tab, "ballastForward"),
                      expected["ballast_forward_of_rear_axle"].toDouble());
        // The left share is measured from the right-side wheels, so this distance is that fraction
        // of the track and grows towards the left.
        COMPARE_SHOWN(textOf(&tab, "ballastFromRight"), expected["ballast_from_right"].toDouble());
    }
    if (expected["cross_change"].isNull())
        QVERIFY(textOf(&tab, "crossChange").toDouble() == 0.0);
    else
        COMPARE_SHOWN(textOf(&tab, "crossChange"), expected["cross_change"].toDouble() * toShown);
}

void TabsAgainstCommandLineTest::rolloutAndChain_data()
{
    // As in the other tables, the order of the columns is the order of the values in each row.
    QTest::addColumn<bool>("metric");
    QTest::addColumn<int>("engine");
    QTest::addColumn<int>("axle");
    QTest::addColumn<int>("rpm");
    QTest::addColumn<QString>("tire");          // as typed
    // The program gets the unit spelled out, whereas the tab has to take it from the window when
    // the racer types a bare number.
    QTest::addColumn<QString>("tireArgument");  // the same with its unit
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("speedArgument");
    QTest::addColumn<QString>("centre");
    QTest::addColumn<QString>("centreArgument");
    QTest::addColumn<QString>("pitch");

    // Ratio 4, so the speed is 6000 x 33.5 / (4 x 1056) = 47.59 mph. The logged 45 mph is lower
    // and means an effective circumference of 45 x 4 x 1056 / 6000 = 31.68 in.
    QTest::newRow("imperial: 15 x 60 at 6000 RPM on 33.5 in, 45 mph logged, 11 in, 219")
        << false << 15 << 60 << 6000 << "33.5"
        << "33.5in"
        << "45"
        << "45mph"
        << "11"
        << "11in"
        << "219";
    // Ratio 82 / 12 = 6.833, so 739.2 km/h at a ratio of 1 becomes 108.2 km/h. The logged 95 km/h
    // means 880 x 95 / 108.2 = 773 mm of effective circumference.
    QTest::newRow("metric: 12 x 82 at 14000 RPM on 880 mm, 95 km/h logged, 280 mm, 35")
        << true << 12 << 82 << 14000 << "880"
        << "880mm"
        << "95"
        << "95kmh"
        << "280"
        << "280mm"
        << "35";
    // A whole number with a fraction is read as inches even in a metric window: 33 1/16 is 33.0625
    // in, the value the program is given.
    QTest::newRow("metric window, inches typed: 10 x 74 at 15500 RPM on 33 1/16, 60mph, 11.5in")
        << true << 10 << 74 << 15500 << "33 1/16"
        << "33.0625in"
        << "60mph"
        << "60mph"
        << "11.5in"
        << "11.5in"
        << "420";
}

// One tab answers three questions here, so the program is run three times: for rollout and speed,
// for the effective tire, and for the chain.
void TabsAgainstCommandLineTest::rolloutAndChain()
{
    QFETCH(bool, metric);
    QFETCH(int, engine);
    QFETCH(int, axle);
    QFETCH(int, rpm);
    QFETCH(QString, tire);
    QFETCH(QString, tireArgument);
    QFETCH(QString, speed);
    QFETCH(QString, speedArgument);
    QFETCH(QString, centre);
    QFETCH(QString, centreArgument);
    QFETCH(QString, pitch);

    ui::WindowInputs inputs = TypicalInputs();
    inputs.engineTeeth = engine;
    inputs.axleTeeth = axle;
    // The RPM is not typed either: an untouched field follows the window, so the tab and the --rpm
    // argument both start from this value.
    inputs.rpm = rpm;
    FakeMainWindow window(inputs);
    ui::UnitChoice::sharedBy(window).setSystem(SystemOf(metric));
    ui::RolloutChainTab tab(window);
    tab.show();
    typeInto(&tab, "rolloutTire", tire);
    typeInto(&tab, "loggedSpeed", speed);
    typeInto(&tab, "chainCentre", centre);
    // The chain size is an editable list. typeInto looks inside spin boxes but not inside lists,
    // so the keys are sent to the list's own line edit.
    auto* size = plannertest::child<QComboBox>(&tab, "chainPitch");
    size->lineEdit()->setFocus();
    // Selects the present text so that the next keys replace it. No Return follows, so the tab
    // must take the pitch while it is being typed.
    QTest::keyClick(size->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(size->lineEdit(), pitch);

    const QString e = QString::number(engine);
    const QString a = QString::number(axle);
    const QString r = QString::number(rpm);
    const QJsonObject rollout =
        plannertest::commandLine({"rollout", e, a, tireArgument, "--rpm", r});
    // For numbers the program is asked for in mph; where it gives a metric value of its own, that
    // key is read instead.
    const double toShownSpeed = metric ? kKmhPerMph : 1.0;
    COMPARE_SHOWN(textOf(&tab, "rolloutRatio"), rollout["ratio"].toDouble());
    COMPARE_SHOWN(textOf(&tab, "rollout"),
                  rollout[metric ? "rollout_mm" : "rollout_in"].toDouble());
    COMPARE_SHOWN(textOf(&tab, "rolloutSpeed"),
                  rollout[metric ? "speed_kmh" : "speed_mph"].toDouble());
    const double plusOne = rollout["speed_mph_axle_plus_one"].toDouble() * toShownSpeed;
    const double minusOne = rollout["speed_mph_axle_minus_one"].toDouble() * toShownSpeed;
    const double now = rollout["speed_mph"].toDouble() * toShownSpeed;
    COMPARE_SHOWN(textOf(&tab, "speedAxlePlusOne"), plusOne);
    COMPARE_SHOWN(textOf(&tab, "speedAxleMinusOne"), minusOne);
    // One more axle tooth makes the kart slower, so this is negative: in the first row 46.81 -
    // 47.59 = -0.78 mph. The expected value is the difference of unrounded speeds, so a tab that
    // subtracted its rounded texts could miss the last decimal.
    COMPARE_SHOWN(textOf(&tab, "speedChangePerTooth"), plusOne - now);

    // The same engine, axle and RPM with the logged speed added: the circumference that would give
    // that speed, and its difference from the measured tire in per cent.
    const QJsonObject effective =
        plannertest::commandLine({"tire", "--engine", e, "--axle", a, "--rpm", r, "--speed",
                                  speedArgument, "--tire", tireArgument});
    COMPARE_SHOWN(textOf(&tab, "effectiveCircumference"),
                  effective[metric ? "circumference_mm" : "circumference_in"].toDouble());
    COMPARE_SHOWN(textOf(&tab, "tireGrowth"), effective["growth_pct"].toDouble());

    // The centre distance and the pitch decide the chain; the tire and the speed play no part, so
    // they are not passed.
    const QJsonObject chain =
        plannertest::commandLine({"chain", e, a, "--centre", centreArgument, "--pitch", pitch});
    COMPARE_SHOWN(textOf(&tab, "exactLinks"), chain["exact_links"].toDouble());
    // The exact length in links may have decimals, but a chain has whole links, so this number
    // must match exactly.
    QCOMPARE(textOf(&tab, "chainLinks").toInt(), chain["links"].toInt());
    COMPARE_SHOWN(textOf(&tab, "chainLength"),
                  chain[metric ? "length_mm" : "length_in"].toDouble());
}

// Makes a main() with a QApplication, which the widgets need, and runs the slots. The include
// after it is there because a Q_OBJECT class in a source file needs its generated code in the same
// file.
QTEST_MAIN(TabsAgainstCommandLineTest)
#include "TabsAgainstCommandLineTest.moc"
