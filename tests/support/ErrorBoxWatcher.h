#pragma once
// Answers the error boxes a test provokes, as the user would: while it is watching, every modal
// message box that comes up is read (title, text, icon, buttons) and closed by a click on its OK
// button. The boxes run their own event loop inside the handler that failed, so the watcher polls
// from a timer.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <vector>

struct SeenErrorBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;
};

class ErrorBoxWatcher {
public:
    ErrorBoxWatcher()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }

    const std::vector<SeenErrorBox>& seen() const { return seen_; }

private:
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // The file dialog's question whether to replace a file that is there is answered Yes and
        // not counted: a test that saves over a file means to.
        if (QAbstractButton* yes = box->button(QMessageBox::Yes);
            yes && box->text().contains(QLatin1String("already exists"))) {
            QTest::mouseClick(yes, Qt::LeftButton);
            return;
        }
        SeenErrorBox entry;
        entry.title = box->windowTitle();
        entry.text = box->text();
        entry.icon = box->icon();
        entry.buttons = box->standardButtons();
        entry.buttonCount = int(box->buttons().size());
        seen_.push_back(entry);
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->done(0);
    }

    QTimer timer_;
    std::vector<SeenErrorBox> seen_;
};
