// The help viewer's find bar: Ctrl+F opens it with the keyboard in its field; typing finds as it
// goes, ignoring case; Enter, F3 and Next go on to the next match, Shift+Enter, Shift+F3 and
// Previous back, wrapping round at either end; words the text does not hold are said to be not
// found; Esc in the field puts the bar away and a second Esc closes the viewer.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "ui/help/HelpFindBar.h"
#include "ui/help/HelpViewer.h"

namespace {

// Four blocks: the heading (0) and three paragraphs, each with "sprocket" once in another case;
// the last far below the others, so that finding it must scroll.
const char kHelp[] =
    "<html><head><title>Find Test</title></head><body>"
    "<h1>Help</h1>"
    "<p>The Sprocket on the engine.</p>"
    "<p>An axle sprocket.</p>"
    "<p style=\"margin-top: 3000px\">SPROCKETS of every size.</p>"
    "</body></html>";

enum Step { Enter, ShiftEnter, F3, ShiftF3, NextButton, PreviousButton };

}  // namespace

Q_DECLARE_METATYPE(QList<int>)

class HelpFindTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ctrlFOpensTheBarBelowTheText();
    void typingFindsAsItGoes();
    void stepsWrapRound_data();
    void stepsWrapRound();
    void wordsNotThereAreNotFound();
    void findingScrollsTheMatchIntoView();
    void escapePutsTheBarAwayThenClosesTheViewer();
    void closeButtonAndCtrlW();
    void f3InTheTextFindsAgainOnceTheBarIsAway();

private:
    QLineEdit* words() const
    {
        return viewer_->findChild<QLineEdit*>(QStringLiteral("helpFindWords"));
    }
    QWidget* bar() const { return viewer_->findChild<QWidget*>(QStringLiteral("helpFindBar")); }
    QString status() const
    {
        return viewer_->findChild<QLabel*>(QStringLiteral("helpFindStatus"))->text();
    }
    QToolButton* button(const char* name) const
    {
        return viewer_->findChild<QToolButton*>(QLatin1String(name));
    }
    // The block the selection is in, or -1 without a selection.
    int selectedBlock() const
    {
        const QTextCursor cursor = viewer_->textCursor();
        return cursor.hasSelection() ? cursor.block().blockNumber() : -1;
    }
    void openBar();
    void step(Step how);

    std::unique_ptr<QWidget> owner_;
    ui::HelpViewer* viewer_ = nullptr;
};

void HelpFindTest::init()
{
    owner_ = std::make_unique<QWidget>();
    viewer_ = new ui::HelpViewer(owner_.get());
    viewer_->showHelpText(QString::fromLatin1(kHelp), {}, 0);
    viewer_->show();
    QApplication::setActiveWindow(viewer_);
    QVERIFY(QTest::qWaitForWindowActive(viewer_));
    viewer_->setFocus();
}

void HelpFindTest::cleanup()
{
    owner_.reset();
    viewer_ = nullptr;
}

void HelpFindTest::openBar()
{
    QTest::keyClick(viewer_, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar()->isVisible());
    QCOMPARE(QApplication::focusWidget(), words());
}

void HelpFindTest::step(Step how)
{
    switch (how) {
    case Enter: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); break;
    case ShiftEnter:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
        break;
    case F3: QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3); break;
    case ShiftF3:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3, Qt::ShiftModifier);
        break;
    case NextButton: QTest::mouseClick(button("helpFindNext"), Qt::LeftButton); break;
    case PreviousButton: QTest::mouseClick(button("helpFindPrevious"), Qt::LeftButton); break;
    }
}

void HelpFindTest::ctrlFOpensTheBarBelowTheText()
{
    QVERIFY(!bar()->isVisible());
    openBar();
    // The bar takes a strip of its own at the foot of the window; the text ends above it.
    const QRect text = viewer_->viewport()->geometry();
    const QRect strip = bar()->geometry();
    QVERIFY(!text.intersects(strip));
    QCOMPARE(strip.top(), text.bottom() + 1);
    QVERIFY(viewer_->rect().contains(strip));
    QVERIFY(strip.height() >= words()->sizeHint().height());
    QCOMPARE(words()->accessibleName(), QStringLiteral("Find in help"));

    // Ctrl+F again, with words in the field, selects them for typing over.
    QTest::keyClicks(words(), QStringLiteral("axle"));
    viewer_->setFocus();
    openBar();
    QCOMPARE(words()->selectedText(), QStringLiteral("axle"));
}

void HelpFindTest::typingFindsAsItGoes()
{
    openBar();
    QTest::keyClicks(words(), QStringLiteral("spr"));
    QCOMPARE(viewer_->textCursor().selectedText(), QStringLiteral("Spr"));
    QCOMPARE(selectedBlock(), 1);
    QTest::keyClicks(words(), QStringLiteral("ocket"));
    QCOMPARE(viewer_->textCursor().selectedText(), QStringLiteral("Sprocket"));
    QCOMPARE(selectedBlock(), 1);
    // Grown past what the first paragraph holds, it moves on to the next that holds it.
    QTest::keyClicks(words(), QStringLiteral("s"));
    QCOMPARE(viewer_->textCursor().selectedText(), QStringLiteral("SPROCKETS"));
    QCOMPARE(selectedBlock(), 3);
    QCOMPARE(status(), QString());
    QCOMPARE(bar()->property("found").toBool(), true);
    // The keyboard stays in the field while the text shows the match.
    QCOMPARE(QApplication::focusWidget(), words());
}

void HelpFindTest::stepsWrapRound_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<QList<int>>("blocks");
    // "sprocket" is first found in block 1, as typed.
    QTest::newRow("Enter") << int(Enter) << QList<int>{2, 3, 1, 2};
    QTest::newRow("F3") << int(F3) << QList<int>{2, 3, 1};
    QTest::newRow("Next") << int(NextButton) << QList<int>{2, 3, 1};
    QTest::newRow("Shift+Enter") << int(ShiftEnter) << QList<int>{3, 2, 1, 3};
    QTest::newRow("Shift+F3") << int(ShiftF3) << QList<int>{3, 2, 1};
    QTest::newRow("Previous") << int(PreviousButton) << QList<int>{3, 2, 1};
}

void HelpFindTest::stepsWrapRound()
{
    QFETCH(int, how);
    QFETCH(QList<int>, blocks);
    openBar();
    QTest::keyClicks(words(), QStringLiteral("sprocket"));
    QCOMPARE(selectedBlock(), 1);
    for (int expected : blocks) {
        step(Step(how));
        QCOMPARE(selectedBlock(), expected);
        QCOMPARE(viewer_->textCursor().selectedText().toLower(), QStringLiteral("sprocket"));
    }
    QVERIFY(viewer_->isVisible());
}

void HelpFindTest::wordsNotThereAreNotFound()
{
    openBar();
    QTest::keyClicks(words(), QStringLiteral("axle"));
    QCOMPARE(selectedBlock(), 2);
    QTest::keyClicks(words(), QStringLiteral("x"));
    QCOMPARE(status(), QStringLiteral("Not found"));
    QCOMPARE(bar()->property("found").toBool(), false);
    QCOMPARE(selectedBlock(), -1);
    step(Enter);
    QCOMPARE(status(), QStringLiteral("Not found"));
    QCOMPARE(selectedBlock(), -1);
    // Taken back, the words are found where they were.
    QTest::keyClick(words(), Qt::Key_Backspace);
    QCOMPARE(status(), QString());
    QCOMPARE(bar()->property("found").toBool(), true);
    QCOMPARE(viewer_->textCursor().selectedText(), QStringLiteral("axle"));
    QCOMPARE(selectedBlock(), 2);
    // An empty field finds nothing and says nothing.
    words()->selectAll();
    QTest::keyClick(words(), Qt::Key_Backspace);
    QCOMPARE(status(), QString());
    QCOMPARE(selectedBlock(), -1);
}

void HelpFindTest::findingScrollsTheMatchIntoView()
{
    QScrollBar* scroll = viewer_->verticalScrollBar();
    QCOMPARE(scroll->value(), scroll->minimum());
    openBar();
    QTest::keyClicks(words(), QStringLiteral("every size"));
    QCOMPARE(selectedBlock(), 3);
    QVERIFY(scroll->value() > scroll->minimum());
    QVERIFY(viewer_->viewport()->rect().contains(viewer_->cursorRect()));
}

void HelpFindTest::escapePutsTheBarAwayThenClosesTheViewer()
{
    openBar();
    QTest::keyClicks(words(), QStringLiteral("axle"));
    QTest::keyClick(words(), Qt::Key_Escape);
    QVERIFY(!bar()->isVisible());
    QVERIFY(viewer_->isVisible());
    QCOMPARE(QApplication::focusWidget(), viewer_);
    // The text has all the window again, and the match stays selected.
    QCOMPARE(viewer_->viewport()->geometry().bottom(), viewer_->contentsRect().bottom());
    QCOMPARE(selectedBlock(), 2);
    QTest::keyClick(viewer_, Qt::Key_Escape);
    QVERIFY(!viewer_->isVisible());
}

void HelpFindTest::closeButtonAndCtrlW()
{
    openBar();
    QTest::mouseClick(button("helpFindClose"), Qt::LeftButton);
    QVERIFY(!bar()->isVisible());
    QVERIFY(viewer_->isVisible());

    openBar();
    QTest::keyClick(words(), Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!viewer_->isVisible());
}

void HelpFindTest::f3InTheTextFindsAgainOnceTheBarIsAway()
{
    // With nothing to find yet, F3 opens the bar.
    QTest::keyClick(viewer_, Qt::Key_F3);
    QVERIFY(bar()->isVisible());
    QCOMPARE(QApplication::focusWidget(), words());
    QTest::keyClicks(words(), QStringLiteral("sprocket"));
    QTest::keyClick(words(), Qt::Key_Escape);
    QCOMPARE(selectedBlock(), 1);
    QTest::keyClick(viewer_, Qt::Key_F3);
    QCOMPARE(selectedBlock(), 2);
    QTest::keyClick(viewer_, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(selectedBlock(), 1);
    QVERIFY(!bar()->isVisible());
}

QTEST_MAIN(HelpFindTest)
#include "HelpFindTest.moc"
