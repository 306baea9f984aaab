// The gear page on its own, driven with mouse clicks on the arrows where they are drawn and key
// events in its fields. The window's Shift flag, which the tire arrows read, is a flag of the
// test's here; how the window's key preview sets it is tested with the window, in
// PagesInWindowTest. Expected texts are worked out by hand:
//   ratio = AG / EG, speed = RPM / ratio * TC / 1056, new ratio = ratio * (NTC / TC),
// each rounded half away from zero to three decimals. With EG 15 and AG 60 the ratio is 4 and
// speed = 1375 * TC / 1056 at 5500 RPM:
//   TC 33        -> 42.96875  "42.969"       TC 33 1/16 -> 43.05013 "43.050"
//   TC 32 15/16  -> 42.88737  "42.887"       TC 34 1/16 -> 44.35221 "44.352"
//   new ratio with TC 33 1/16, NTC 33: 4 * 33 / 33.0625 = 3.99244 "3.992"
//   new ratio with TC 33, NTC 33 1/16: 4 * 33.0625 / 33 = 4.00758 "4.008"
//   new ratio with TC 32 15/16, NTC 33: 4 * 33 / 32.9375 = 4.00759 "4.008"
//   new ratio with TC 34 1/16, NTC 33: 4 * 33 / 34.0625 = 3.87523 "3.875"
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>
#include <vector>

#include "calc/NumberText.h"
#include "tests/support/Controls.h"
#include "tests/support/ErrorBoxWatcher.h"
#include "tests/support/GearTexts.h"
#include "tests/support/PageFixture.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowFixture.h"
#include "ui/core/ApplicationTitle.h"
#include "ui/core/Handlers.h"
#include "ui/core/WriteText.h"
#include "ui/design/DesignScale.h"
#include "ui/pages/GearPage.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/TireEdit.h"

using ui::GearPage;
using ui::SpinButton;
using ui::SpinEdit;
using ui::TireEdit;
using userinput::arrowsOf;
using userinput::clickArrow;

namespace {

// One user action of a sequence: a key going down or up in the focused control, or a click on an
// up or down arrow. A held key repeats its key-down; under X11 each repeat comes with a release
// marked as auto-repeated.
struct Action {
    // KeyRepeat and KeyRepeatUp are the press and release that a held key produces. run() sends
    // them marked as auto-repeated, which is what tells such a release from the real one that sets
    // the RPM step back.
    enum Kind { KeyDown, KeyRepeat, KeyRepeatUp, KeyUp, ClickUp, ClickDown } kind;
    // Stays at Key_unknown for the two click kinds, where run() does not read it.
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = {};
};

// The modifiers are those the event itself reports. The press of Shift is listed without Shift, an
// Up pressed after it with Shift, and the release of Shift with Shift still in it.
Action down(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    return {Action::KeyDown, key, modifiers};
}
Action repeat(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    return {Action::KeyRepeat, key, modifiers};
}
// The release that X11 puts between two repeats of a held key. It must not count as letting the
// key go, or the step would fall back to 10 in the middle of a held Shift and Up.
Action repeatUp(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    return {Action::KeyRepeatUp, key, modifiers};
}
Action up(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    return {Action::KeyUp, key, modifiers};
}
// A click carries no modifiers, so a row with a held key has to list that key's press before the
// click for it to have an effect.
Action clickUp() { return {Action::ClickUp}; }
Action clickDown() { return {Action::ClickDown}; }

using Actions = std::vector<Action>;

}  // namespace

// Makes the sequence known to Qt's meta-type system, so that it can be a column of test data and
// be read with QFETCH. The macro specializes a Qt template and therefore stands at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Actions)

class GearPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsAtTheDesignValues();
    void recalculateReplacesTheDesignTexts();
    void controlsSitAtTheirDesignPlaces_data();
    void controlsSitAtTheirDesignPlaces();
    void labels_data();
    void labels();
    void spinButtonsLieOverTheTireFields();
    void pictureFillsThePage();
    void tabVisitsTheInputsInOrder();
    void resultFieldsTakeFocusOnlyByClick();

    void tireArrowsStepSixteenths_data();
    void tireArrowsStepSixteenths();
    void newTireArrowChangesOnlyTheNewTireTexts();
    void shiftStepsWholeInchesKeepingTheFraction();
    void tireStepAtTheLowerLimitRecalculatesNothing_data();
    void tireStepAtTheLowerLimitRecalculatesNothing();
    void tireTextThatDoesNotParseShowsTheErrorBox();

    void rpmStepSize_data();
    void rpmStepSize();
    void sprocketArrowsRecalculate_data();
    void sprocketArrowsRecalculate();
    void rangesEnd_data();
    void rangesEnd();
    void extremeResults_data();
    void extremeResults();
    void inputsRefuseEditing_data();
    void inputsRefuseEditing();

private:
    void run(const Actions& actions, SpinEdit* focused, SpinButton* arrows);
    SpinEdit* spinEdit(const QString& name) const;

    // Computed when the test object is built, which QTEST_MAIN does after creating the
    // application. The page and the expected places both use it, so they are rounded by the same
    // rule.
    const ui::DesignScale scale_ = ui::DesignScale::ofProgramScreen();
    // The window's Shift flag as the page reads it.
    bool shiftHeld_ = false;
    // The page's callback captures this test object, so the page must not outlive it; init builds
    // it and cleanup destroys it.
    std::unique_ptr<GearPage> page_;
};

void GearPageTest::initTestCase() { windowfixture::prepare(); }

// Runs before each test function and each data row, so a row starts from the design values with
// Shift up, whatever the row before it clicked.
void GearPageTest::init()
{
    shiftHeld_ = false;
    // The lambda reads the member at the moment it is called, so a test can switch Shift between
    // two clicks just by assigning shiftHeld_.
    page_ = std::make_unique<GearPage>(scale_, [this] { return shiftHeld_; });
    QVERIFY(pagefixture::showAlone(page_.get(), scale_));
    // As the window does when it is shown.
    page_->recalculate();
}

// Without this, init would build the next page while the old one was still alive, because
// make_unique finishes before the assignment releases the old page.
void GearPageTest::cleanup() { page_.reset(); }

// Gives null when no SpinEdit below the page has this name, so the tests that take the name from a
// data row check the result first.
SpinEdit* GearPageTest::spinEdit(const QString& name) const
{
    return page_->findChild<SpinEdit*>(name);
}

// Plays the actions in order. The parameter focused is a fallback for keys when no widget has the
// focus, and arrows is used by the clicks alone.
void GearPageTest::run(const Actions& actions, SpinEdit* focused, SpinButton* arrows)
{
    for (const Action& action : actions) {
        // Looked up again for each action, since a click on an arrow can move the focus; the next
        // key then goes where a user's key would go.
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr)
            target = focused->editor();
        switch (action.kind) {
        case Action::KeyDown:
        case Action::KeyRepeat:
        case Action::KeyRepeatUp:
        case Action::KeyUp: {
            // Two flags are derived from the four key kinds. KeyRepeatUp, for example, gives press
            // false and autoRepeat true: a release marked as repeated.
            const bool press = action.kind == Action::KeyDown || action.kind == Action::KeyRepeat;
            const bool autoRepeat =
                action.kind == Action::KeyRepeat || action.kind == Action::KeyRepeatUp;
            userinput::sendKey(target, press ? QEvent::KeyPress : QEvent::KeyRelease, action.key,
                               action.modifiers, QString(), autoRepeat);
            break;
        }
        case Action::ClickUp:
        case Action::ClickDown: clickArrow(arrows, action.kind == Action::ClickUp); break;
        }
    }
}

void GearPageTest::startsAtTheDesignValues()
{
    // The five texts are the ratio, the speed, the old and the new tire in decimals, and the new
    // ratio. Here 60 / 15 = 4 and 5500 / 4 * 33 / 1056 = 42.96875, shown as 42.969.
    QCOMPARE(ShownGear(page_), (GearTexts{"4.000", "42.969", "33.000", "33.000", "4.000"}));
    QCOMPARE(find::seEG(page_)->text(), QStringLiteral("15"));
    QCOMPARE(find::seAG(page_)->text(), QStringLiteral("60"));
    QCOMPARE(find::seRPM(page_)->text(), QStringLiteral("5500"));
    // A whole number of inches is followed by two blanks where a fraction would stand, and the
    // comparison includes them.
    QCOMPARE(find::eTC(page_)->text(), QStringLiteral("33  "));
    QCOMPARE(find::eNTC(page_)->text(), QStringLiteral("33  "));
    // Tag holds the fraction in sixteenths: 33 1/16 goes with 1 and 32 15/16 with 15. The tests
    // read it beside the text because the two must agree.
    QCOMPARE(find::eTC(page_)->property("Tag").toInt(), 0);
    QCOMPARE(find::eNTC(page_)->property("Tag").toInt(), 0);
    for (SpinEdit* field : {find::seEG(page_), find::seAG(page_), find::seRPM(page_)})
        QVERIFY(!field->editorEnabled());
    QCOMPARE(find::seEG(page_)->minValue(), 9);
    QCOMPARE(find::seEG(page_)->maxValue(), 19);
    QCOMPARE(find::seAG(page_)->minValue(), 53);
    QCOMPARE(find::seAG(page_)->maxValue(), 100);
    QCOMPARE(find::seRPM(page_)->minValue(), 1000);
    QCOMPARE(find::seRPM(page_)->maxValue(), 50000);
    // This is the step with no modifier held; rpmStepSize covers the steps of 100 and 1000.
    QCOMPARE(find::seRPM(page_)->increment(), 10);
    QCOMPARE(page_->firstTabStop(), find::seEG(page_));
    QCOMPARE(page_->newRatioText(), QStringLiteral("4.000"));
    QCOMPARE(page_->engineTeeth(), 15);
}

void GearPageTest::recalculateReplacesTheDesignTexts()
{
    // Built, the results hold their design texts; nothing is computed until the window is shown.
    GearPage fresh(scale_, [] { return false; });
    // The ratio has two decimals here, while a computed one has three, so the comparison after
    // recalculate() can tell a new result from the old text although both mean 4.
    QCOMPARE(ShownGear(fresh), (GearTexts{"4.00", QString(), "33.000", "33.000", "4.00"}));
    QCOMPARE(fresh.newRatioText(), QStringLiteral("4.00"));
    fresh.recalculate();
    QCOMPARE(ShownGear(fresh), (GearTexts{"4.000", "42.969", "33.000", "33.000", "4.000"}));
    QCOMPARE(fresh.newRatioText(), QStringLiteral("4.000"));
}

void GearPageTest::controlsSitAtTheirDesignPlaces_data()
{
    // The page's own table of places; tests/screens checks them against the design on its own.
    QTest::addColumn<QString>("name");
    // Holds unscaled design coordinates; the test scales them before comparing, so the rows do not
    // depend on the screen.
    QTest::addColumn<QRect>("design");
    for (const ui::DesignPlace& place : ui::kGearPagePlaces) {
        // The length is passed along with the pointer, so the conversion does not rely on a
        // terminating null.
        const QString name = QString::fromLatin1(place.name.data(), qsizetype(place.name.size()));
        QTest::newRow(qPrintable(name)) << name << place.rect;
    }
}

void GearPageTest::controlsSitAtTheirDesignPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, design);
    auto* control = page_->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    // geometry() is relative to the parent, so comparing it with page coordinates makes sense for
    // direct children of the page alone.
    QCOMPARE(control->parentWidget(), page_.get());
    QCOMPARE(control->geometry(),
             scale_.rect(design.x(), design.y(), design.width(), design.height()));
    // The cast gives null for a control of another class, which skips the check. A spin edit is
    // handled separately below because its colour is that of its inner editor.
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        QVERIFY(field->isReadOnly());
        QCOMPARE(field->palette().color(QPalette::Base), QColor(Qt::white));
    }
    if (auto* field = qobject_cast<SpinEdit*>(control))
        QCOMPARE(field->editor()->palette().color(QPalette::Base), QColor(Qt::white));
    // The captions are separate labels, so each placed control needs a name of its own for screen
    // readers.
    QVERIFY(!control->accessibleName().isEmpty());
}

void GearPageTest::labels_data()
{
    // The text is also the search key in the test, so the trailing blanks must be written exactly
    // as the page has them.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("design");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("Engine Gear") << "Engine Gear:  " << QPoint(27, 48) << false;
    QTest::newRow("Axle Gear") << "Axle Gear:  " << QPoint(47, 80) << false;
    QTest::newRow("Tire Cir.") << "Tire Cir.:  " << QPoint(32, 156) << false;
    QTest::newRow("RPMs") << "RPMs:  " << QPoint(48, 190) << false;
    QTest::newRow("New Tire Cir.") << "New Tire Cir.:  " << QPoint(8, 254) << false;
    QTest::newRow("Ratio") << "Ratio:  " << QPoint(254, 72) << false;
    QTest::newRow("Speed") << "Speed:  " << QPoint(248, 188) << false;
    QTest::newRow("New Ratio") << "New Ratio:  " << QPoint(287, 254) << false;
    // The one label with a filled background; the picture shows through behind the others.
    QTest::newRow("mph") << "mph" << QPoint(401, 187) << true;
}

void GearPageTest::labels()
{
    QFETCH(QString, text);
    QFETCH(QPoint, design);
    QFETCH(bool, opaque);
    // Stays null if no label has the text, which the check below reports with the text itself.
    // With two equal texts the last one found would be measured.
    QLabel* found = nullptr;
    for (QLabel* label : page_->findChildren<QLabel*>())
        if (label->text() == text)
            found = label;
    QVERIFY2(found != nullptr, qPrintable(text));
    QCOMPARE(found->pos(), QPoint(scale_(design.x()), scale_(design.y())));
    QCOMPARE(found->autoFillBackground(), opaque);
    if (opaque)
        QCOMPARE(found->palette().color(QPalette::Window), QColor(Qt::white));
    // Sized to its text, trailing blanks included, so that it hides nothing it should not.
    QVERIFY(found->width() >= found->fontMetrics().horizontalAdvance(text));
    // Together with the check above, this keeps the width between the text's own advance and 8
    // scaled design pixels more: nothing is cut off, and little of the picture is covered.
    QVERIFY(found->width() <= found->fontMetrics().horizontalAdvance(text) + scale_(8));
}

void GearPageTest::spinButtonsLieOverTheTireFields()
{
    for (auto [button, field] : {std::pair{find::sbTC(page_), find::eTC(page_)},
                                 std::pair{find::sbNTC(page_), find::eNTC(page_)}}) {
        const QRect over = button->geometry();
        QVERIFY(field->geometry().contains(over.center()));
        QCOMPARE(page_->childAt(over.center()), button);  // on top of its field
        // The right edges must meet exactly, so that no strip of the field shows beyond its
        // arrows.
        QCOMPARE(over.right(), field->geometry().right());
    }
    QCOMPARE(find::lTC(page_)->pos(), QPoint(scale_(213), scale_(152)));
    QCOMPARE(find::lNTC(page_)->pos(), QPoint(scale_(222), scale_(254)));
}

void GearPageTest::pictureFillsThePage()
{
    GearPage* page = page_.get();
    QCOMPARE(find::Image1(page)->source(), QStringLiteral("background-sprocket"));
    // The page's design area, 462 x 314 at 0.8: 370 x 251, which is the whole page as the
    // window sizes it.
    QCOMPARE(find::Image1(page)->geometry(), QRect(0, 0, 370, 251));
    QCOMPARE(find::Image1(page)->geometry(), page->rect());
    // Beneath every control: an empty spot of the page shows the picture.
    QCOMPARE(page->childAt(scale_(20), scale_(120)), find::Image1(page));
    // A larger page keeps the picture, and every control on it, where the design puts them; the
    // rest of the page is white.
    page->resize(page->width() + 40, page->height() + 30);
    // The page now measures 410 x 281, from 370 + 40 and 251 + 30, while the picture keeps its
    // size instead of stretching with it.
    QCOMPARE(find::Image1(page)->geometry(), QRect(0, 0, 370, 251));
    // The point is (405, 276), beyond the picture's 370 x 251, and childAt gives null where no
    // child lies.
    QCOMPARE(page->childAt(page->width() - 5, page->height() - 5), nullptr);
    QCOMPARE(find::seEG(page)->geometry(),
             scale_.rect(ui::PlaceOf(ui::kGearPagePlaces, "seEG").topLeft(),
                         ui::PlaceOf(ui::kGearPagePlaces, "seEG").size()));
}

void GearPageTest::tabVisitsTheInputsInOrder()
{
    // Inside a spin edit the focus sits on the inner editor, while the name to compare belongs to
    // its parent. Other fields are returned as they are.
    const auto owner = [](QWidget* focused) -> QWidget* {
        if (focused != nullptr && qobject_cast<SpinEdit*>(focused->parentWidget()))
            return focused->parentWidget();
        return focused;
    };
    QStringList visited;
    find::seEG(page_)->editor()->setFocus(Qt::TabFocusReason);
    // Six looks for five inputs: the last must find seEG again, which shows that the Tab order
    // closes into a ring and leaves out the result fields.
    for (int i = 0; i < 6; ++i) {
        QWidget* focused = owner(QApplication::focusWidget());
        QVERIFY(focused != nullptr);
        visited << focused->objectName();
        // Tests the widget that really has the focus, not its owner, because a spin edit's
        // selection lives in its inner editor.
        if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            QCOMPARE(field->selectedText(), QString());  // text not selected on entry
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, (QStringList{"seEG", "seAG", "eTC", "seRPM", "eNTC", "seEG"}));
}

void GearPageTest::resultFieldsTakeFocusOnlyByClick()
{
    for (QLineEdit* field : {find::eRatio(page_), find::eSpeed(page_), find::eNewRatio(page_)}) {
        // ClickFocus leaves the field out of the Tab order while a mouse click can still enter it.
        QCOMPARE(field->focusPolicy(), Qt::ClickFocus);
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(field->hasFocus());
    }
    // An arrow beside a tire field must not take the focus from the field the user is in.
    for (SpinButton* button : {find::sbTC(page_), find::sbNTC(page_)})
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
}

void GearPageTest::tireArrowsStepSixteenths_data()
{
    QTest::addColumn<int>("clicksUp");
    QTest::addColumn<int>("clicksDown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tag");
    QTest::addColumn<GearTexts>("results");
    // 33 1/16 is 33.0625, which rounds to 33.063 in the decimal text. The speed rises with the old
    // tire, while the new ratio falls because the old tire divides it.
    QTest::newRow("up from 33") << 1 << 0 << "33 1/16" << 1
                                << GearTexts{"4.000", "43.050", "33.063", "33.000", "3.992"};
    // A step down from a whole number borrows an inch: 33 with no sixteenths becomes 32 with 15.
    QTest::newRow("down from 33") << 0 << 1 << "32 15/16" << 15
                                  << GearTexts{"4.000", "42.887", "32.938", "33.000", "4.008"};
    // Coming down from 33 1/16 leaves the tag at 16, not 0, though the text reads as a whole 33.
    // The next row reaches a whole number from below and ends with tag 0, so both values can go
    // with a whole-inch text.
    QTest::newRow("up then down") << 1 << 1 << "33  " << 16
                                  << GearTexts{"4.000", "42.969", "33.000", "33.000", "4.000"};
    // Sixteen sixteenths carry over into the whole part: 33 becomes 34 and the tag starts again at
    // 0.
    QTest::newRow("up 16 times") << 16 << 0 << "34  " << 0
                                 << GearTexts{"4.000", "44.271", "34.000", "33.000", "3.882"};
}

void GearPageTest::tireArrowsStepSixteenths()
{
    // 34 inches: 1375 * 34 / 1056 = 44.27083 and 4 * 33 / 34 = 3.88235.
    QFETCH(int, clicksUp);
    QFETCH(int, clicksDown);
    QFETCH(QString, text);
    QFETCH(int, tag);
    QFETCH(GearTexts, results);
    // The up clicks come first. The order matters for the tag, which depends on the direction in
    // which a whole number is reached.
    for (int i = 0; i < clicksUp; ++i)
        clickArrow(find::sbTC(page_), true);
    for (int i = 0; i < clicksDown; ++i)
        clickArrow(find::sbTC(page_), false);
    QCOMPARE(find::eTC(page_)->text(), text);
    QCOMPARE(find::eTC(page_)->property("Tag").toInt(), tag);
    QCOMPARE(ShownGear(page_), results);
    // The new tire must keep its text and tag while the old one steps.
    QCOMPARE(find::eNTC(page_)->text(), QStringLiteral("33  "));
    QCOMPARE(find::eNTC(page_)->property("Tag").toInt(), 0);
}

void GearPageTest::newTireArrowChangesOnlyTheNewTireTexts()
{
    // The spies are connected before the click, so they count whatever changes during it and not
    // just the final state.
    QSignalSpy ratioWrites(find::eRatio(page_), &QLineEdit::textChanged);
    QSignalSpy speedWrites(find::eSpeed(page_), &QLineEdit::textChanged);
    clickArrow(find::sbNTC(page_), true);
    QCOMPARE(find::eNTC(page_)->text(), QStringLiteral("33 1/16"));
    QCOMPARE(find::eNTC(page_)->property("Tag").toInt(), 1);
    QCOMPARE(ShownGear(page_), (GearTexts{"4.000", "42.969", "33.000", "33.063", "4.008"}));
    QCOMPARE(find::eTC(page_)->text(), QStringLiteral("33  "));
    QCOMPARE(find::eTC(page_)->property("Tag").toInt(), 0);
    // textChanged is emitted when a text really changes, so a count of 0 means that the ratio took
    // no other value on the way, not even for a moment.
    QCOMPARE(ratioWrites.count(), 0);
    QCOMPARE(speedWrites.count(), 0);
}

void GearPageTest::shiftStepsWholeInchesKeepingTheFraction()
{
    clickArrow(find::sbTC(page_), true);
    QCOMPARE(find::eTC(page_)->text(), QStringLiteral("33 1/16"));

    // From here a click moves by a whole inch and the tag stays at 1: 33 1/16 goes up to 34 1/16,
    // then in two clicks down to 32 1/16.
    shiftHeld_ = true;
    clickArrow(find::sbTC(page_), true);
    QCOMPARE(find::eTC(page_)->text(), QStringLiteral("34 1/16"));
    QCOMPARE(find::eTC(page_)->property("Tag").toInt(), 1);
    QCOMPARE(ShownGear(page_), (GearTexts{"4.000", "44.352", "34.063", "33.000", "3.875"}));
    clickArrow(find::sbTC(page_), false);
    clickArrow(find::sbTC(page_), false);
    QCOMPARE(find::eTC(page_)->text(), QStringLiteral("32 1/16"));
    QCOMPARE(find::eTC(page_)->property("Tag").toInt(), 1);

    // The new tire: 33 to 34 inches, the design's example of a new ratio of 4.121.
    clickArrow(find::sbNTC(page_), true);
    QCOMPARE(find::eNTC(page_)->text(), QStringLiteral("34  "));
    QCOMPARE(find::lNTC(page_)->text(), QStringLiteral("34.000"));

    shiftHeld_ = false;
    // With Shift up the step is a sixteenth again: 1/16 + 1/16 = 2/16, which is written in lowest
    // terms as 1/8 while the tag counts 2.
    clickArrow(find::sbTC(page_), true);
    QCOMPARE(find::eTC(page_)->text(), QStringLiteral("32 1/8"));
    QCOMPARE(find::eTC(page_)->property("Tag").toInt(), 2);

    // Back to 33 inches for the old tire: the design's 4.121.
    shiftHeld_ = true;
    // An inch up from 32 1/8 gives 33 1/8, and two sixteenths down then give 33. With the new tire
    // at 34 the new ratio is 4 * 34 / 33 = 4.1212, shown as 4.121.
    clickArrow(find::sbTC(page_), true);
    shiftHeld_ = false;
    clickArrow(find::sbTC(page_), false);
    clickArrow(find::sbTC(page_), false);
    QCOMPARE(find::eTC(page_)->text(), QStringLiteral("33  "));
    QCOMPARE(find::eNewRatio(page_)->text(), QStringLiteral("4.121"));
}

void GearPageTest::tireStepAtTheLowerLimitRecalculatesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("shift");
    // The step is refused although it would land exactly on 10.
    QTest::newRow("10 1/16, sixteenth down") << "10 1/16" << 1 << false;
    // 14 sixteenths are 7/8. An inch less would be 9 7/8, so the whole step is refused and not
    // shortened to end at 10.
    QTest::newRow("10 7/8, inch down") << "10 7/8" << 14 << true;
    QTest::newRow("10, inch down") << "10  " << 0 << true;
}

void GearPageTest::tireStepAtTheLowerLimitRecalculatesNothing()
{
    QFETCH(QString, text);
    QFETCH(int, tag);
    QFETCH(bool, shift);
    for (TireEdit* field : {find::eTC(page_), find::eNTC(page_)}) {
        // The tag is set before the text because writing the text already sets off a
        // recalculation, and by then the two must agree.
        field->setTag(tag);
        ui::WriteText(field, text);
    }
    // Marked results: a recalculation would overwrite them.
    ui::WriteText(find::eSpeed(page_), QStringLiteral("marked"));
    ui::WriteText(find::eNewRatio(page_), QStringLiteral("marked"));
    shiftHeld_ = shift;
    clickArrow(find::sbTC(page_), false);
    clickArrow(find::sbNTC(page_), false);
    shiftHeld_ = false;
    for (TireEdit* field : {find::eTC(page_), find::eNTC(page_)}) {
        // Text and tag are both compared: a refused step must not change one without the other.
        QCOMPARE(field->text(), text);
        QCOMPARE(field->property("Tag").toInt(), tag);
    }
    QCOMPARE(find::eSpeed(page_)->text(), QStringLiteral("marked"));
    QCOMPARE(find::eNewRatio(page_)->text(), QStringLiteral("marked"));
}

void GearPageTest::tireTextThatDoesNotParseShowsTheErrorBox()
{
    ErrorBoxWatcher watcher;
    // Taken before the bad text is written, so the later comparisons show that the failed
    // recalculations left the earlier results standing.
    const GearTexts before = ShownGear(page_);
    // The whole part is read from the first two characters; "ab" is not an integer. Writing it
    // already fails the recalculation before any result is written.
    find::eTC(page_)->setTag(15);
    // Run as a handler so that the error coming out of the write ends in a box and does not leave
    // the test function. This is the first of the three boxes.
    ui::RunHandler([&] { ui::WriteText(find::eTC(page_), QStringLiteral("ab 15/16")); });
    QCOMPARE(ShownGear(page_), before);
    // A step up from fifteen sixteenths reads the whole part to add the inch, and fails before it
    // stores or writes anything.
    clickArrow(find::sbTC(page_), true);
    // Were the tag stored before the whole part had been read, it would have changed here while
    // the text stayed as it was.
    QCOMPARE(find::eTC(page_)->text(), QStringLiteral("ab 15/16"));
    QCOMPARE(find::eTC(page_)->property("Tag").toInt(), 15);
    // One box comes from the write and one from the failed step.
    QCOMPARE(int(watcher.seen().size()), 2);
    // The new tire still steps, and its recalculation fails on reading the old tire, before it
    // writes anything: the step's write stays.
    clickArrow(find::sbNTC(page_), true);
    QCOMPARE(find::eNTC(page_)->text(), QStringLiteral("33 1/16"));
    QCOMPARE(ShownGear(page_), before);
    // The third box comes from the new tire's step, whose own text is good; the bad text is in the
    // other field.
    QCOMPARE(int(watcher.seen().size()), 3);
    // All three errors come from reading the same two characters of the old tire, so the boxes
    // carry the same message.
    for (const SeenErrorBox& box : watcher.seen()) {
        QCOMPARE(box.text, QStringLiteral("'ab' is not a valid integer value."));
        QCOMPARE(box.icon, QMessageBox::Critical);
    }
}

void GearPageTest::rpmStepSize_data()
{
    QTest::addColumn<Actions>("actions");
    QTest::addColumn<QString>("text");
    // The step size left after the last action, read before the closing key release sets it back
    // to 10.
    QTest::addColumn<int>("increment");
    const auto shift = Qt::ShiftModifier;
    const auto alt = Qt::AltModifier;
    QTest::newRow("Up") << Actions{down(Qt::Key_Up), up(Qt::Key_Up)} << "5510" << 10;
    // The press of Shift sets the step to 1000 and the Up after it uses it: 5500 + 1000 = 6500.
    QTest::newRow("Shift, Up") << Actions{down(Qt::Key_Shift), down(Qt::Key_Up, shift)} << "6500"
                               << 1000;
    // The first Up gives 6500, and its release sets the step back to 10 although Shift is still
    // down. The second Up therefore adds 10, for 6510, and leaves the step at 1000 because it
    // carries Shift.
    QTest::newRow("Shift, Up, Up released and pressed again")
        << Actions{down(Qt::Key_Shift), down(Qt::Key_Up, shift), up(Qt::Key_Up, shift),
                   down(Qt::Key_Up, shift)}
        << "6510" << 1000;
    // One press and two repeats make three steps of 1000, from 5500 to 8500. No release comes
    // between them, so the step stays at 1000.
    QTest::newRow("Shift, Up held and repeating")
        << Actions{down(Qt::Key_Shift), down(Qt::Key_Up, shift), repeat(Qt::Key_Up, shift),
                   repeat(Qt::Key_Up, shift)}
        << "8500" << 1000;
    // The same result with releases in between. If a repeated release set the step back, the next
    // Up would add 10, as in the row with a real release.
    QTest::newRow("Shift, Up held and repeating as under X11")
        << Actions{down(Qt::Key_Shift),         down(Qt::Key_Up, shift),
                   repeatUp(Qt::Key_Up, shift), repeat(Qt::Key_Up, shift),
                   repeatUp(Qt::Key_Up, shift), repeat(Qt::Key_Up, shift)}
        << "8500" << 1000;
    QTest::newRow("Shift, down arrow")
        << Actions{down(Qt::Key_Shift), clickDown()} << "4500" << 1000;
    // Clicks send no key release, so the step of 1000 lasts for both: 5500 to 6500 to 7500.
    QTest::newRow("Shift, up arrow twice")
        << Actions{down(Qt::Key_Shift), clickUp(), clickUp()} << "7500" << 1000;
    QTest::newRow("Alt, up arrow") << Actions{down(Qt::Key_Alt), clickUp()} << "5600" << 100;
    // Letting Alt go sets the step back before the click, which then adds 10 and not 100.
    QTest::newRow("Alt released, up arrow")
        << Actions{down(Qt::Key_Alt), up(Qt::Key_Alt, alt), clickUp()} << "5510" << 10;
    QTest::newRow("Shift released, up arrow")
        << Actions{down(Qt::Key_Shift), up(Qt::Key_Shift, shift), clickUp()} << "5510" << 10;
    QTest::newRow("Ctrl, up arrow") << Actions{down(Qt::Key_Control), clickUp()} << "5510" << 10;
    // Shift pressed while Ctrl is already down leaves the step at 10. In the next row Shift comes
    // first, and its 1000 survives the press of Ctrl.
    QTest::newRow("Ctrl then Shift, up arrow")
        << Actions{down(Qt::Key_Control), down(Qt::Key_Shift, Qt::ControlModifier), clickUp()}
        << "5510" << 10;
    QTest::newRow("Shift then Ctrl, up arrow")
        << Actions{down(Qt::Key_Shift), down(Qt::Key_Control, shift), clickUp()} << "6500" << 1000;
    // The first modifier decides: Alt pressed while Shift is held does not change the 1000 to 100.
    QTest::newRow("Shift then Alt, up arrow")
        << Actions{down(Qt::Key_Shift), down(Qt::Key_Alt, shift), clickUp()} << "6500" << 1000;
    // Down uses the same step as Up, subtracted: 5500 - 100 = 5400.
    QTest::newRow("Alt, Down") << Actions{down(Qt::Key_Alt), down(Qt::Key_Down, alt)} << "5400"
                               << 100;
}

void GearPageTest::rpmStepSize()
{
    QFETCH(Actions, actions);
    QFETCH(QString, text);
    QFETCH(int, increment);
    // The keys of a row go to the focused widget, so the RPM editor needs the focus before run()
    // starts.
    find::seRPM(page_)->editor()->setFocus(Qt::MouseFocusReason);
    run(actions, find::seRPM(page_), arrowsOf(find::seRPM(page_)));
    QCOMPARE(find::seRPM(page_)->text(), text);
    QCOMPARE(find::seRPM(page_)->increment(), increment);
    // Any key release sets the step back.
    userinput::sendKey(find::seRPM(page_)->editor(), QEvent::KeyRelease, Qt::Key_Shift);
    QCOMPARE(find::seRPM(page_)->increment(), 10);
}

void GearPageTest::sprocketArrowsRecalculate_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("text");
    QTest::addColumn<GearTexts>("results");
    // 60 / 16 = 3.75: 5500 / 3.75 * 33 / 1056 = 45.83333; 4 * 33 / 33 = 4 after any sprocket is
    // the same ratio times 1.
    QTest::newRow("seEG up") << "seEG" << true << "16"
                             << GearTexts{"3.750", "45.833", "33.000", "33.000", "3.750"};
    // 61 / 15 = 4.06667: 5500 / 4.06667 * 33 / 1056 = 42.26434.
    QTest::newRow("seAG up") << "seAG" << true << "61"
                             << GearTexts{"4.067", "42.264", "33.000", "33.000", "4.067"};
    // 5490 / 4 * 33 / 1056 = 42.89063.
    QTest::newRow("seRPM down") << "seRPM" << false << "5490"
                                << GearTexts{"4.000", "42.891", "33.000", "33.000", "4.000"};
}

void GearPageTest::sprocketArrowsRecalculate()
{
    QFETCH(QString, field);
    QFETCH(bool, up);
    QFETCH(QString, text);
    QFETCH(GearTexts, results);
    SpinEdit* edit = spinEdit(field);
    QVERIFY(edit != nullptr);
    // The click alone must bring the results up to date; the test does not call recalculate().
    clickArrow(arrowsOf(edit), up);
    QCOMPARE(edit->text(), text);
    QCOMPARE(ShownGear(page_), results);
    QVERIFY(edit->editor()->hasFocus());  // pressing an arrow focuses its field
}

void GearPageTest::rangesEnd_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    // Chooses between the Up or Down key and a click on the arrow, so that a limit is tried on
    // both ways of stepping.
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("text");
    QTest::newRow("seEG up from 19") << "seEG" << 19 << true << false << "19";
    QTest::newRow("seEG Up key from 19") << "seEG" << 19 << true << true << "19";
    QTest::newRow("seEG down from 9") << "seEG" << 9 << false << false << "9";
    QTest::newRow("seAG up from 100") << "seAG" << 100 << true << false << "100";
    QTest::newRow("seAG down from 53") << "seAG" << 53 << false << false << "53";
    QTest::newRow("seAG Down key from 53") << "seAG" << 53 << false << true << "53";
    QTest::newRow("seRPM up from 50000") << "seRPM" << 50000 << true << false << "50000";
    // 49995 + 10 would be 50005. The step is cut to end on the limit and not refused, unlike a
    // tire's step at its lower limit.
    QTest::newRow("seRPM up from 49995") << "seRPM" << 49995 << true << false << "50000";
    QTest::newRow("seRPM down from 1000") << "seRPM" << 1000 << false << false << "1000";
    // The same at the other end: 1005 - 10 would be 995, and the value stops at 1000.
    QTest::newRow("seRPM Down key from 1005") << "seRPM" << 1005 << false << true << "1000";
}

void GearPageTest::rangesEnd()
{
    QFETCH(QString, field);
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(bool, byKey);
    QFETCH(QString, text);
    SpinEdit* edit = spinEdit(field);
    QVERIFY(edit != nullptr);
    edit->setValue(start);
    edit->editor()->setFocus(Qt::MouseFocusReason);
    // Two rounds with the same expected text: from 49995 the first reaches 50000 and the second
    // must stay there. In the rows that start on a limit, neither may move the value.
    for (int i = 0; i < 2; ++i) {
        if (byKey)
            QTest::keyClick(edit->editor(), up ? Qt::Key_Up : Qt::Key_Down);
        else
            clickArrow(arrowsOf(edit), up);
        QCOMPARE(edit->text(), text);
    }
}

void GearPageTest::extremeResults_data()
{
    // The speed grows with the RPM, the tire and the engine teeth and falls with the axle teeth.
    // So the first row takes 19 against 53 teeth at 50000 RPM, and the second turns each of these
    // round.
    QTest::addColumn<int>("engine");
    QTest::addColumn<int>("axle");
    QTest::addColumn<int>("rpm");
    QTest::addColumn<QString>("tire");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("speed");
    // 53 / 19 = 2.78947; 50000 / 2.78947 * 99.9375 / 1056 = 1696.33764.
    QTest::newRow("largest speed") << 19 << 53 << 50000 << "99 15/16" << 15 << "2.789"
                                   << "1696.338";
    // 100 / 9 = 11.11111; 1000 / 11.11111 * 10 / 1056 = 0.85227.
    QTest::newRow("smallest speed") << 9 << 100 << 1000 << "10  " << 0 << "11.111"
                                    << "0.852";
}

void GearPageTest::extremeResults()
{
    QFETCH(int, engine);
    QFETCH(int, axle);
    QFETCH(int, rpm);
    QFETCH(QString, tire);
    QFETCH(int, tag);
    QFETCH(QString, ratio);
    QFETCH(QString, speed);
    find::seEG(page_)->setValue(engine);
    find::seAG(page_)->setValue(axle);
    find::seRPM(page_)->setValue(rpm);
    // Tag first, then text, as the write starts the recalculation whose results are compared
    // below. 15 stands for the 15/16 in the first row's text.
    find::eTC(page_)->setTag(tag);
    ui::WriteText(find::eTC(page_), tire);
    QCOMPARE(find::eRatio(page_)->text(), ratio);
    QCOMPARE(find::eSpeed(page_)->text(), speed);
    // Shown from its first digit, as written, even where the field is too narrow for it: the
    // start of the text is in view, not scrolled off to the left.
    for (QLineEdit* field : {find::eRatio(page_), find::eSpeed(page_), find::eNewRatio(page_)}) {
        QCOMPARE(field->cursorPosition(), 0);
        // The rectangle is in the field's own coordinates. With the cursor before the first digit,
        // it shows where the text begins on the screen.
        const QRect cursor = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // A negative centre would mean that the text had scrolled off to the left; the 8 pixels
        // leave room for the frame and the margin before the first digit.
        QVERIFY2(cursor.center().x() >= 0 && cursor.center().x() < 8,
                 qPrintable(QStringLiteral("%1: cursor at %2")
                                .arg(field->objectName())
                                .arg(cursor.center().x())));
    }
}

void GearPageTest::inputsRefuseEditing_data()
{
    QTest::addColumn<QString>("field");
    // A column can hold a whole recorded event list, which the test plays twice into the same
    // editor.
    QTest::addColumn<QTestEventList>("events");
    // Makes one row for each pair of field and key, so that a failure names both.
    for (const char* name : {"seEG", "seAG", "seRPM"}) {
        for (const userinput::EditingKey& key : userinput::editingKeys())
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(name, key.name)))
                << name << key.events;
    }
}

void GearPageTest::inputsRefuseEditing()
{
    QFETCH(QString, field);
    QFETCH(QTestEventList, events);
    SpinEdit* edit = spinEdit(field);
    QVERIFY(edit != nullptr);
    // Puts digits on the clipboard, so that a paste getting through would show as a changed text.
    QApplication::clipboard()->setText(QStringLiteral("12"));
    // The text and the results are both kept, so that an edit which recalculated without leaving a
    // trace in the field would be noticed too.
    const QString before = edit->text();
    const GearTexts results = ShownGear(page_);
    QTest::mouseClick(edit->editor(), Qt::LeftButton, {},
                      QPoint(edit->width() / 4, edit->height() / 2));
    QVERIFY(edit->editor()->hasFocus());
    events.simulate(edit->editor());
    // The second round starts with the whole text selected, when a key that got through would
    // replace or delete all of it and not just act at the cursor.
    edit->editor()->selectAll();
    events.simulate(edit->editor());
    QCOMPARE(edit->text(), before);
    QCOMPARE(ShownGear(page_), results);
}

QTEST_MAIN(GearPageTest)
#include "GearPageTest.moc"
