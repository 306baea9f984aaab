// The weight page on its own, driven as a user drives it: clicks into the corner fields, typed
// keys, Tab to leave, clicks on the arrow buttons, Shift held in a field. Expected texts are worked
// out by hand from the corner values: total = LF + RF + LR + RR, front = (LF + RF) /
// total * 100, rear = (LR + RR) / total * 100, cross = (LR + RF) / total * 100, left = (LR + LF) /
// total * 100, each shown as a whole number with halves rounded away from zero.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "calc/NumberText.h"
#include "tests/support/Controls.h"
#include "tests/support/ErrorBoxWatcher.h"
#include "tests/support/PageFixture.h"
#include "tests/support/UserInput.h"
#include "tests/support/WeightTexts.h"
#include "tests/support/WindowFixture.h"
#include "ui/core/ApplicationTitle.h"
#include "ui/design/DesignScale.h"
#include "ui/pages/WeightPage.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/SpinButton.h"
#include "ui/widgets/SpinEdit.h"

using ui::SpinEdit;
using ui::WeightPage;
using userinput::down;
using userinput::KeyStroke;
using userinput::KeyStrokes;
using userinput::repeat;
using userinput::up;

Q_DECLARE_METATYPE(KeyStrokes)

class WeightPageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithTheDesignValues();
    void recalculateFillsTheEmptyResults();
    void controlsSitAtTheirDesignPlaces();
    void pictureFillsThePage();
    void hints_data();
    void hints();
    void tabVisitsTheCornersInOrder();

    void typing_data();
    void typing();
    void refusedKeysLeaveTheText_data();
    void refusedKeysLeaveTheText();
    void zeroTypedWhileFocusedCountsAsZero();

    void shiftClickStepsByTen();
    void keyDownsBeforeAClick_data();
    void keyDownsBeforeAClick();
    void shiftHoldsOnlyInTheFieldThatHadFocus();
    void arrowKeyStepsBeforeTheKeyDownHandler();
    void steppingStopsAtTheEnds_data();
    void steppingStopsAtTheEnds();

    void zeroTotalShowsTheErrorBoxAndKeepsPercentages();

private:
    SpinEdit* corner(const QString& name) const;
    void focusByClick(SpinEdit* field);
    void typeInto(SpinEdit* field, const QString& text);
    void leave(SpinEdit* field);
    void clickArrow(SpinEdit* field, bool up, Qt::KeyboardModifiers modifiers = {});
    // One key event to the focused control, exactly as given.
    void sendKey(const KeyStroke& stroke);

    const ui::DesignScale scale_ = ui::DesignScale::ofProgramScreen();
    // Any error box is read and closed with OK, so a test that does not expect one fails on the
    // record instead of hanging in the box's modal loop.
    std::unique_ptr<ErrorBoxWatcher> errorBoxes_;
    std::unique_ptr<WeightPage> page_;
};

void WeightPageTest::init()
{
    windowfixture::prepare();
    errorBoxes_ = std::make_unique<ErrorBoxWatcher>();

    page_ = std::make_unique<WeightPage>(scale_);
    // As the window's FormCreate does once it has set its fonts.
    page_->setHeadingPixelSize(scale_.pointsToPixels(pagefixture::kWindowFontPoints));
    QVERIFY(pagefixture::showAlone(page_.get(), scale_));
    // As the window does when it is shown.
    page_->recalculate();
}

void WeightPageTest::cleanup()
{
    page_.reset();
    errorBoxes_.reset();
}

SpinEdit* WeightPageTest::corner(const QString& name) const
{
    return page_->findChild<SpinEdit*>(name);
}

void WeightPageTest::focusByClick(SpinEdit* field)
{
    userinput::clickText(field);
    QTRY_VERIFY(field->editor()->hasFocus());
}

// Select all and Backspace, as a user clears a field, then the keys of the text one by one.
void WeightPageTest::typeInto(SpinEdit* field, const QString& text)
{
    focusByClick(field);
    QLineEdit* editor = field->editor();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(field->text(), QString());
    QTest::keyClicks(editor, text);
}

void WeightPageTest::leave(SpinEdit* field)
{
    QTest::keyClick(field->editor(), Qt::Key_Tab);
    QTRY_VERIFY(!field->editor()->hasFocus());
}

void WeightPageTest::clickArrow(SpinEdit* field, bool up, Qt::KeyboardModifiers modifiers)
{
    userinput::clickArrow(userinput::arrowsOf(field), up, modifiers);
}

void WeightPageTest::sendKey(const KeyStroke& stroke)
{
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    userinput::sendStroke(focused, stroke);
}

void WeightPageTest::opensWithTheDesignValues()
{
    QCOMPARE(find::seLFL(page_)->text(), QStringLiteral("60"));
    QCOMPARE(find::seRF(page_)->text(), QStringLiteral("60"));
    QCOMPARE(find::seLR(page_)->text(), QStringLiteral("90"));
    QCOMPARE(find::seRR(page_)->text(), QStringLiteral("90"));

    // 120 / 300, 180 / 300, 150 / 300, 150 / 300.
    QCOMPARE(ShownWeights(page_), (WeightTexts{"300", "40", "60", "50", "50"}));

    for (SpinEdit* field :
         {find::seLFL(page_), find::seRF(page_), find::seLR(page_), find::seRR(page_)}) {
        QCOMPARE(field->minValue(), 1);
        QCOMPARE(field->maxValue(), 999);
        QCOMPARE(field->increment(), 1);
        QCOMPARE(field->maxLength(), 3);
        QVERIFY(field->editorEnabled());
        QVERIFY(field->selectOnKeyboardEntry());
    }
    for (QLineEdit* field : {find::eFront(page_), find::eLeft(page_), find::eCross(page_),
                             find::eRear(page_), find::eTotal(page_)}) {
        QVERIFY(field->isReadOnly());
        QCOMPARE(field->focusPolicy(), Qt::ClickFocus);
    }
    QCOMPARE(page_->firstTabStop(), find::seLFL(page_));
    QVERIFY(errorBoxes_->seen().empty());
}

void WeightPageTest::recalculateFillsTheEmptyResults()
{
    // Built, the results are empty; nothing is computed until the window is shown.
    WeightPage fresh(scale_);
    for (QLineEdit* field : {find::eTotal(fresh), find::eFront(fresh), find::eRear(fresh),
                             find::eCross(fresh), find::eLeft(fresh)})
        QCOMPARE(field->text(), QString());
    fresh.recalculate();
    QCOMPARE(ShownWeights(fresh), (WeightTexts{"300", "40", "60", "50", "50"}));
    QVERIFY(errorBoxes_->seen().empty());
}

void WeightPageTest::controlsSitAtTheirDesignPlaces()
{
    const WeightPage& w = *page_;
    const ui::DesignScale& scale = scale_;
    QCOMPARE(find::seLFL(w)->geometry(), scale.rect(16, 106, 70, 29));
    QCOMPARE(find::seRF(w)->geometry(), scale.rect(225, 108, 70, 29));
    QCOMPARE(find::seLR(w)->geometry(), scale.rect(8, 264, 70, 29));
    QCOMPARE(find::seRR(w)->geometry(), scale.rect(240, 264, 70, 29));
    QCOMPARE(find::eFront(w)->geometry(), scale.rect(392, 72, 40, 27));
    QCOMPARE(find::eLeft(w)->geometry(), scale.rect(392, 115, 40, 27));
    QCOMPARE(find::eCross(w)->geometry(), scale.rect(392, 157, 40, 27));
    QCOMPARE(find::eRear(w)->geometry(), scale.rect(392, 200, 40, 27));
    QCOMPARE(find::eTotal(w)->geometry(), scale.rect(348, 272, 89, 27));

    QCOMPARE(find::Label10(w)->text(), QStringLiteral("Percentages"));
    QCOMPARE(find::Label10(w)->pos(), QPoint(scale(336), scale(32)));
    QCOMPARE(find::Label19(w)->text(), QStringLiteral("Total Weight"));
    QCOMPARE(find::Label19(w)->pos(), QPoint(scale(340), scale(248)));
    for (QLabel* heading : {find::Label10(w), find::Label19(w)}) {
        QVERIFY(heading->font().bold());
        QVERIFY(heading->font().underline());
        // The whole heading shows, also after the window's font steps.
        QVERIFY(heading->width() >= heading->fontMetrics().horizontalAdvance(heading->text()));
    }

    struct Caption {
        const char* text;
        int x, y;
    };
    const Caption captions[] = {
        {"Front  ", 331, 80}, {"Left  ", 341, 123}, {"Cross  ", 327, 165}, {"Rear  ", 335, 208},
        {"%", 435, 80},       {"%", 435, 123},      {"%", 435, 165},       {"%", 435, 208},
    };
    for (const Caption& caption : captions) {
        const QString text = QLatin1String(caption.text);
        bool found = false;
        const auto labels = w.findChildren<QLabel*>();
        for (QLabel* label : labels)
            found = found
                    || (label->text() == text
                        && label->pos() == QPoint(scale(caption.x), scale(caption.y)));
        QVERIFY2(
            found,
            qPrintable(
                QStringLiteral("label \"%1\" at (%2,%3)").arg(text).arg(caption.x).arg(caption.y)));
    }
}

void WeightPageTest::pictureFillsThePage()
{
    WeightPage* page = page_.get();
    QCOMPARE(find::Image2(page)->source(), QStringLiteral("background-kart"));
    // The page's design area, 462 x 314 at 0.8: 370 x 251, the whole page as the window sizes it.
    QCOMPARE(find::Image2(page_)->geometry(), QRect(0, 0, 370, 251));
    QCOMPARE(find::Image2(page_)->geometry(), page->rect());

    // Beneath every other control of the page: the first child widget is drawn first.
    QWidget* bottom = nullptr;
    for (QObject* child : page->children())
        if ((bottom = qobject_cast<QWidget*>(child)))
            break;
    QCOMPARE(bottom, find::Image2(page_));

    // A larger page keeps the picture where the design puts it, so the corner fields stay beside
    // their wheels; the rest of the page is white.
    page->resize(page->width() + 40, page->height() + 30);
    QCOMPARE(find::Image2(page_)->geometry(), QRect(0, 0, 370, 251));
    QCOMPARE(page->childAt(page->width() - 5, page->height() - 5), nullptr);
    // The other controls stay where they were placed.
    QCOMPARE(find::eTotal(page)->geometry(), scale_.rect(348, 272, 89, 27));
}

void WeightPageTest::hints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    QTest::newRow("seLFL") << "seLFL"
                           << "Left Front";
    QTest::newRow("seRF") << "seRF"
                          << "Right Front";
    QTest::newRow("seLR") << "seLR"
                          << "Left Rear";
    QTest::newRow("seRR") << "seRR"
                          << "Right Rear";
    QTest::newRow("eFront") << "eFront"
                            << "LF + RF / Total * 100";
    QTest::newRow("eLeft") << "eLeft"
                           << "LF + LR / Total * 100";
    QTest::newRow("eCross") << "eCross"
                            << "LR + RF / Total * 100";
    QTest::newRow("eRear") << "eRear"
                           << "LR + RR / Total * 100";
    QTest::newRow("eTotal") << "eTotal"
                            << "LR + RR  + LF + RF";
}

void WeightPageTest::hints()
{
    QFETCH(QString, control);
    QFETCH(QString, hint);
    auto* widget = page_->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(widget->property("hint").toString(), hint);
    QCOMPARE(widget->accessibleDescription(), hint);
    QVERIFY(!widget->accessibleName().isEmpty());
}

void WeightPageTest::tabVisitsTheCornersInOrder()
{
    focusByClick(find::seLFL(page_));
    // Entering by a click selects nothing.
    QCOMPARE(find::seLFL(page_)->editor()->selectedText(), QString());

    for (SpinEdit* next : {find::seRF(page_), find::seLR(page_), find::seRR(page_)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(next->editor()->hasFocus());
        // Entering by the keyboard selects the whole text, so typing replaces it.
        QCOMPARE(next->editor()->selectedText(), next->text());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (QLineEdit* result : {find::eFront(page_), find::eLeft(page_), find::eCross(page_),
                              find::eRear(page_), find::eTotal(page_)})
        QVERIFY(!result->hasFocus());

    // Typing over the selection replaces the whole value: LR 7 gives 217 in all.
    focusByClick(find::seRF(page_));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(find::seLR(page_)->editor()->hasFocus());
    QTest::keyClick(find::seLR(page_)->editor(), Qt::Key_7);
    QCOMPARE(find::seLR(page_)->text(), QStringLiteral("7"));
    QCOMPARE(find::eTotal(page_)->text(), QStringLiteral("217"));
}

void WeightPageTest::typing_data()
{
    // Typed into seLFL with RF 60, LR 90 and RR 90.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<WeightTexts>("whileTyping");
    QTest::addColumn<QString>("afterLeaving");
    QTest::addColumn<WeightTexts>("resultsAfterLeaving");

    // LF 1: total 241; 61, 180, 150, 91 of it.
    const WeightTexts one{"241", "25", "75", "62", "38"};
    QTest::newRow("cleared") << "" << one << "1" << one;
    QTest::newRow("1") << "1" << one << "1" << one;
    // 60, 180, 150, 90 of 240: cross 62.5 and left 37.5 round away from zero.
    QTest::newRow("0") << "0" << WeightTexts{"240", "25", "75", "63", "38"} << "1" << one;
    QTest::newRow("1.5") << "1.5" << one << "1" << one;
    QTest::newRow("lone minus") << "-" << one << "1" << one;
    // 55, 180, 150, 85 of 235.
    QTest::newRow("-5") << "-5" << WeightTexts{"235", "23", "77", "64", "36"} << "1" << one;
    // 65, 180, 150, 95 of 245; a value in range is left as typed.
    const WeightTexts five{"245", "27", "73", "61", "39"};
    QTest::newRow("+5") << "+5" << five << "+5" << five;
    // 180, 180, 150, 210 of 360.
    const WeightTexts hundredTwenty{"360", "50", "50", "42", "58"};
    QTest::newRow("120") << "120" << hundredTwenty << "120" << hundredTwenty;
    // 1059, 180, 150, 1089 of 1239.
    const WeightTexts most{"1239", "85", "15", "12", "88"};
    QTest::newRow("999") << "999" << most << "999" << most;
}

void WeightPageTest::typing()
{
    QFETCH(QString, typed);
    QFETCH(WeightTexts, whileTyping);
    QFETCH(QString, afterLeaving);
    QFETCH(WeightTexts, resultsAfterLeaving);

    SpinEdit* field = find::seLFL(page_);
    typeInto(field, typed);
    QCOMPARE(field->text(), typed);
    QCOMPARE(ShownWeights(page_), whileTyping);

    leave(field);
    QVERIFY(find::seRF(page_)->editor()->hasFocus());
    QCOMPARE(field->text(), afterLeaving);
    QCOMPARE(ShownWeights(page_), resultsAfterLeaving);
    QVERIFY(errorBoxes_->seen().empty());
}

void WeightPageTest::refusedKeysLeaveTheText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText");

    QTest::newRow("letter") << "60" << int(Qt::Key_A) << "a";
    QTest::newRow("blank") << "60" << int(Qt::Key_Space) << " ";
    QTest::newRow("comma while the mark is a point") << "60" << int(Qt::Key_Comma) << ",";
    QTest::newRow("Return") << "60" << int(Qt::Key_Return) << "\r";
    QTest::newRow("keypad Enter") << "60" << int(Qt::Key_Enter) << "\r";
    QTest::newRow("fourth character") << "999" << int(Qt::Key_9) << "9";
}

void WeightPageTest::refusedKeysLeaveTheText()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, keyText);

    SpinEdit* field = find::seLFL(page_);
    typeInto(field, typed);
    const WeightTexts before = ShownWeights(page_);
    QSignalSpy changes(field, &SpinEdit::changed);

    userinput::sendKey(field->editor(), QEvent::KeyPress, key, Qt::NoModifier, keyText);
    userinput::sendKey(field->editor(), QEvent::KeyRelease, key, Qt::NoModifier, keyText);

    QCOMPARE(field->text(), typed);
    QCOMPARE(changes.count(), 0);
    const WeightTexts after = ShownWeights(page_);
    QCOMPARE(after.total, before.total);
    QCOMPARE(after.front, before.front);
}

void WeightPageTest::zeroTypedWhileFocusedCountsAsZero()
{
    for (SpinEdit* field : {find::seLFL(page_), find::seRF(page_), find::seRR(page_)}) {
        typeInto(field, QStringLiteral("1"));
        leave(field);
    }
    // LF 1, RF 1, LR 90, RR 1: 2, 91, 91, 91 of 93.
    QCOMPARE(find::eTotal(page_)->text(), QStringLiteral("93"));

    typeInto(find::seLR(page_), QStringLiteral("0"));
    QVERIFY(find::seLR(page_)->editor()->hasFocus());
    // 2, 1, 1, 1 of 3.
    QCOMPARE(ShownWeights(page_), (WeightTexts{"3", "67", "33", "33", "33"}));

    leave(find::seLR(page_));
    QCOMPARE(find::seLR(page_)->text(), QStringLiteral("1"));
    // All four 1: 2 of 4 everywhere.
    QCOMPARE(ShownWeights(page_), (WeightTexts{"4", "50", "50", "50", "50"}));
    QVERIFY(errorBoxes_->seen().empty());
}

void WeightPageTest::shiftClickStepsByTen()
{
    SpinEdit* field = find::seLR(page_);
    focusByClick(field);
    QTest::keyPress(field->editor(), Qt::Key_Shift, Qt::ShiftModifier);
    QCOMPARE(field->increment(), 10);

    clickArrow(field, true, Qt::ShiftModifier);
    QCOMPARE(field->text(), QStringLiteral("100"));
    // 150, 190, 160, 160 of 310.
    QCOMPARE(ShownWeights(page_), (WeightTexts{"310", "39", "61", "52", "52"}));

    clickArrow(field, true, Qt::ShiftModifier);
    QCOMPARE(field->text(), QStringLiteral("110"));
    clickArrow(field, false, Qt::ShiftModifier);
    QCOMPARE(field->text(), QStringLiteral("100"));

    QTest::keyRelease(field->editor(), Qt::Key_Shift, Qt::NoModifier);
    QCOMPARE(field->increment(), 1);
    clickArrow(field, true);
    QCOMPARE(field->text(), QStringLiteral("101"));
    QVERIFY(errorBoxes_->seen().empty());
}

void WeightPageTest::keyDownsBeforeAClick_data()
{
    // Keys that go down in seLR, in order; then a click on its up arrow from 90.
    QTest::addColumn<KeyStrokes>("keyDowns");
    QTest::addColumn<QString>("afterClick");

    QTest::newRow("no key") << KeyStrokes{} << "91";
    QTest::newRow("Shift") << KeyStrokes{down(Qt::Key_Shift)} << "100";
    QTest::newRow("Shift then Ctrl")
        << KeyStrokes{down(Qt::Key_Shift), down(Qt::Key_Control, Qt::ShiftModifier)} << "100";
    QTest::newRow("Ctrl then Shift")
        << KeyStrokes{down(Qt::Key_Control), down(Qt::Key_Shift, Qt::ControlModifier)} << "91";
    QTest::newRow("Shift then Alt")
        << KeyStrokes{down(Qt::Key_Shift), down(Qt::Key_Alt, Qt::ShiftModifier)} << "100";
    QTest::newRow("Alt then Shift")
        << KeyStrokes{down(Qt::Key_Alt), down(Qt::Key_Shift, Qt::AltModifier)} << "91";
    QTest::newRow("Ctrl") << KeyStrokes{down(Qt::Key_Control)} << "91";
    QTest::newRow("Alt") << KeyStrokes{down(Qt::Key_Alt)} << "91";
    QTest::newRow("Shift then Right")
        << KeyStrokes{down(Qt::Key_Shift), down(Qt::Key_Right, Qt::ShiftModifier)} << "100";
}

void WeightPageTest::keyDownsBeforeAClick()
{
    QFETCH(KeyStrokes, keyDowns);
    QFETCH(QString, afterClick);

    SpinEdit* field = find::seLR(page_);
    focusByClick(field);
    for (const KeyStroke& stroke : keyDowns)
        sendKey(stroke);
    clickArrow(field, true);
    QCOMPARE(field->text(), afterClick);

    if (keyDowns.empty())
        return;
    // Releasing the first key that went down brings the step back to 1, the others still held.
    Qt::KeyboardModifiers held = keyDowns.front().reported;
    for (const KeyStroke& stroke : keyDowns)
        held |= userinput::modifierOfKey(stroke.key);
    sendKey(up(keyDowns.front().key, held));
    QCOMPARE(field->increment(), 1);
    clickArrow(field, true);
    QCOMPARE(field->text(), QString::number(afterClick.toInt() + 1));
}

void WeightPageTest::shiftHoldsOnlyInTheFieldThatHadFocus()
{
    focusByClick(find::seLFL(page_));
    QTest::keyPress(find::seLFL(page_)->editor(), Qt::Key_Shift, Qt::ShiftModifier);

    clickArrow(find::seLR(page_), true, Qt::ShiftModifier);
    QCOMPARE(find::seLR(page_)->text(), QStringLiteral("91"));
    clickArrow(find::seLFL(page_), true, Qt::ShiftModifier);
    QCOMPARE(find::seLFL(page_)->text(), QStringLiteral("70"));

    QTest::keyRelease(find::seLFL(page_)->editor(), Qt::Key_Shift, Qt::NoModifier);
    clickArrow(find::seLFL(page_), true);
    QCOMPARE(find::seLFL(page_)->text(), QStringLiteral("71"));
}

void WeightPageTest::arrowKeyStepsBeforeTheKeyDownHandler()
{
    SpinEdit* field = find::seLR(page_);
    focusByClick(field);
    const auto shift = Qt::KeyboardModifiers(Qt::ShiftModifier);

    // The Shift key-down set the step to 10; the Up key steps with it.
    sendKey(down(Qt::Key_Shift));
    sendKey(down(Qt::Key_Up, shift));
    QCOMPARE(field->text(), QStringLiteral("100"));
    // Releasing Up set the step back to 1, and the next Up steps by 1 before its own key-down
    // sets 10 again.
    sendKey(up(Qt::Key_Up, shift));
    QCOMPARE(field->increment(), 1);
    sendKey(down(Qt::Key_Up, shift));
    QCOMPARE(field->text(), QStringLiteral("101"));
    QCOMPARE(field->increment(), 10);
    // Held, the key repeats its key-down (the release of a repeat pair is no key going up).
    sendKey({QEvent::KeyRelease, Qt::Key_Up, shift, true});
    sendKey(repeat(Qt::Key_Up, shift));
    QCOMPARE(field->text(), QStringLiteral("111"));

    sendKey(up(Qt::Key_Up, shift));
    sendKey(up(Qt::Key_Shift, shift));
    sendKey(down(Qt::Key_Down));
    QCOMPARE(field->text(), QStringLiteral("110"));
    sendKey(up(Qt::Key_Down));
    // 120, 200, 170, 170 of 320: front 37.5 and rear 62.5 round away from zero.
    QCOMPARE(ShownWeights(page_), (WeightTexts{"320", "38", "63", "53", "53"}));
}

void WeightPageTest::steppingStopsAtTheEnds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("afterClick");

    QTest::newRow("999 up") << "999" << true << "999";
    QTest::newRow("998 up") << "998" << true << "999";
    QTest::newRow("1 down") << "1" << false << "1";
    QTest::newRow("2 down") << "2" << false << "1";
}

void WeightPageTest::steppingStopsAtTheEnds()
{
    QFETCH(QString, typed);
    QFETCH(bool, up);
    QFETCH(QString, afterClick);

    SpinEdit* field = find::seRR(page_);
    typeInto(field, typed);
    leave(field);
    clickArrow(field, up);
    QCOMPARE(field->text(), afterClick);
}

void WeightPageTest::zeroTotalShowsTheErrorBoxAndKeepsPercentages()
{
    typeInto(find::seRF(page_), QStringLiteral("2"));
    leave(find::seRF(page_));
    typeInto(find::seLR(page_), QStringLiteral("1"));
    leave(find::seLR(page_));
    typeInto(find::seRR(page_), QStringLiteral("1"));
    leave(find::seRR(page_));

    // LF as the lone "-" reads 1: 3, 2, 3, 2 of 5.
    typeInto(find::seLFL(page_), QStringLiteral("-"));
    QCOMPARE(find::eTotal(page_)->text(), QStringLiteral("5"));
    QCOMPARE(find::eFront(page_)->text(), QStringLiteral("60"));
    QVERIFY(errorBoxes_->seen().empty());

    // -4 + 2 + 1 + 1 = 0.
    QTest::keyClick(find::seLFL(page_)->editor(), Qt::Key_4);
    QTRY_COMPARE(errorBoxes_->seen().size(), std::size_t{1});
    QCOMPARE(errorBoxes_->seen()[0].text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(errorBoxes_->seen()[0].title, QStringLiteral("Pitwise"));
    QCOMPARE(errorBoxes_->seen()[0].icon, QMessageBox::Critical);

    QCOMPARE(find::seLFL(page_)->text(), QStringLiteral("-4"));
    QCOMPARE(ShownWeights(page_), (WeightTexts{"0", "60", "40", "60", "40"}));

    // The program goes on: back in the window (the offscreen platform has no window manager to
    // hand the activation back once the box closes), leaving lifts -4 to 1, back to 5.
    page_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page_.get()));
    QTRY_VERIFY(find::seLFL(page_)->editor()->hasFocus());
    leave(find::seLFL(page_));
    QCOMPARE(find::seLFL(page_)->text(), QStringLiteral("1"));
    QCOMPARE(find::eTotal(page_)->text(), QStringLiteral("5"));
    // RF 3: 4, 2, 4, 2 of 6.
    typeInto(find::seRF(page_), QStringLiteral("3"));
    QCOMPARE(ShownWeights(page_), (WeightTexts{"6", "67", "33", "67", "33"}));
    QCOMPARE(errorBoxes_->seen().size(), std::size_t{1});
}

QTEST_MAIN(WeightPageTest)
#include "WeightPageTest.moc"
