#pragma once
// The form Save current opens: the main window's inputs as they will be stored (read only), then
// a field for each thing the racer notes beside them, every one from book::SetupFields(): track,
// session, date and time (now to start with), class, driver, kart, temperatures, pressures,
// logged maximum RPM, best lap and notes. OK checks every field's form and every limit
// (book::Problems) and keeps the form open with the problems shown until they are mended.
#include <QDialog>
#include <QMap>

#include "book/Setup.h"

class QDateTimeEdit;
class QLabel;
class QPlainTextEdit;
class QLineEdit;

namespace ui {

class SetupForm : public QDialog {
    Q_OBJECT

public:
    // setup: the window's inputs and whatever is to be offered in the fields.
    explicit SetupForm(const book::Setup& setup, QWidget* parent = nullptr);

    // The set-up as the form holds it, once accepted.
    const book::Setup& setup() const { return setup_; }

    void accept() override;

private:
    book::Setup setup_;
    QMap<QString, QLineEdit*> lines_;
    QDateTimeEdit* date_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    QLabel* problems_ = nullptr;
};

}  // namespace ui
