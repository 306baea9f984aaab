// The one rule for a field's selection as it is entered: with the keyboard (Tab, Backtab, a
// shortcut) or by the program moving the focus there, the whole text is selected when the field
// asks for it and the selection cleared when it does not; entered by a click, by its window
// becoming active, by a popup or the menu bar closing, or for no stated reason, the selection is
// left as it was. Each reason is tried on a field holding "5500" with "50" selected.
#include <QLineEdit>
#include <QtTest>

#include "ui/widgets/FieldEntry.h"

class FieldEntryTest : public QObject {
    Q_OBJECT

private slots:
    void entrySelection_data();
    void entrySelection();
};

void FieldEntryTest::entrySelection_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<bool>("selectOnKeyboardEntry");
    QTest::addColumn<QString>("selected");

    struct Reason {
        const char* name;
        Qt::FocusReason reason;
        bool keyboard;
    };
    const Reason reasons[] = {
        {"Tab", Qt::TabFocusReason, true},
        {"Backtab", Qt::BacktabFocusReason, true},
        {"shortcut", Qt::ShortcutFocusReason, true},
        {"the program", Qt::OtherFocusReason, true},
        {"a click", Qt::MouseFocusReason, false},
        {"the window becoming active", Qt::ActiveWindowFocusReason, false},
        {"a popup closing", Qt::PopupFocusReason, false},
        {"the menu bar", Qt::MenuBarFocusReason, false},
        {"no reason", Qt::NoFocusReason, false},
    };
    for (const Reason& entry : reasons) {
        for (bool select : {true, false}) {
            const QString selected = !entry.keyboard ? QStringLiteral("50")
                                     : select        ? QStringLiteral("5500")
                                                     : QString();
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                QLatin1String(entry.name),
                select ? QStringLiteral("selecting") : QStringLiteral("not selecting"))))
                << int(entry.reason) << entry.keyboard << select << selected;
        }
    }
}

void FieldEntryTest::entrySelection()
{
    QFETCH(int, reason);
    QFETCH(bool, keyboard);
    QFETCH(bool, selectOnKeyboardEntry);
    QFETCH(QString, selected);
    const auto focusReason = Qt::FocusReason(reason);
    QCOMPARE(ui::IsKeyboardEntry(focusReason), keyboard);

    QLineEdit field(QStringLiteral("5500"));
    field.setSelection(1, 2);
    QCOMPARE(field.selectedText(), QStringLiteral("50"));
    ui::ApplyEntrySelection(&field, focusReason, selectOnKeyboardEntry);
    QCOMPARE(field.selectedText(), selected);
    QCOMPARE(field.text(), QStringLiteral("5500"));
}

QTEST_MAIN(FieldEntryTest)
#include "FieldEntryTest.moc"
