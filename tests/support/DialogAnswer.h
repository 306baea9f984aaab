#pragma once
// Modal dialogs answered as a user answers them: DialogAnswer waits for the next dialog of a kind
// to be shown and hands it to the answer; TypeInto types into one of its fields once the dialog is
// the active window and the field has the focus, as a file dialog follows typing only there.
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <QTimer>
#include <QtTest>

#include <functional>

// Answers the next modal dialog of a kind, from a timer, as the user would: the answer gets the
// dialog once it is shown. Modal dialogs run their own event loop inside the handler that opened
// them, which the timer's polls reach. A dialog the answer left open is closed, so that a failed
// check cannot hang the test.
template <typename Dialog> class DialogAnswer {
public:
    explicit DialogAnswer(std::function<void(Dialog*)> answer) : answer_(std::move(answer))
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    bool answered() const { return answered_; }

private:
    void poll()
    {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (answered_ || !dialog || !dialog->isVisible())
            return;
        answered_ = true;
        timer_.stop();
        QPointer<Dialog> open(dialog);
        answer_(dialog);
        if (open && open->isVisible())
            open->reject();
    }

    std::function<void(Dialog*)> answer_;
    QTimer timer_;
    bool answered_ = false;
};

// Typed as a user types: into the field with the focus, in the dialog that is the active window,
// over what it held.
inline void TypeInto(QLineEdit* field, const QString& text)
{
    QWidget* dialog = field->window();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTRY_COMPARE(field->text(), text);
}

// The button that accepts a dialog (Save, Open), clicked rather than Return, which a file name's
// completion list takes while it is shown; null when the dialog has none.
inline QAbstractButton* AcceptButton(const QWidget* dialog)
{
    const auto* buttons = dialog->findChild<QDialogButtonBox*>();
    if (!buttons)
        return nullptr;
    for (QAbstractButton* button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            return button;
    }
    return nullptr;
}

// Clicks the accept button as a user does who sees the click land: a file name's completion list
// that popped up while the name was typed takes a click to close it, so the user closes it and
// clicks again.
inline void ClickAccept(QWidget* dialog)
{
    QAbstractButton* accept = AcceptButton(dialog);
    QVERIFY(accept != nullptr);
    const QPointer<QWidget> open(dialog);
    for (int attempt = 0; attempt < 3 && open && open->isVisible(); ++attempt) {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QTest::mouseClick(accept, Qt::LeftButton);
    }
}
