/*
 * Builds an editor for each stored field and turns the editors back into a set-up when the racer
 * saves. The constructor fills them from setup_; accept() reads them into a copy and replaces
 * setup_ only once that copy has passed every check. After a cancel, setup() therefore still
 * returns what the caller passed in.
 */
#include "ui/book/SetupForm.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "book/SetupCheck.h"
#include "book/SetupFields.h"

namespace ui {
namespace {

// The window's inputs: shown, not edited, here.
const QStringList kWindowInputs = {
    QStringLiteral("engine"), QStringLiteral("axle"),     QStringLiteral("rpm"),
    QStringLiteral("tire"),   QStringLiteral("new_tire"), QStringLiteral("lf"),
    QStringLiteral("rf"),     QStringLiteral("lr"),       QStringLiteral("rr")};

}  // namespace

// Rows follow the order of book::SetupFields(). That list must contain the keys "date" and
// "notes", because accept() uses date_ and notes_ without testing them for null.
SetupForm::SetupForm(const book::Setup& setup, QWidget* parent) : QDialog(parent), setup_(setup)
{
    setObjectName(QStringLiteral("SetupForm"));
    setWindowTitle(QStringLiteral("Save current set-up"));
    auto* form = new QFormLayout;
    QStringList inputs;
    for (const book::SetupField& field : book::SetupFields()) {
        const QString key = QString::fromLatin1(field.key);
        const QString label = QString::fromUtf8(field.label);
        // These fields get no editor and no entry in lines_, so accept() carries their values over
        // unchanged in its copy of setup_.
        if (kWindowInputs.contains(key)) {
            inputs.append(label + QStringLiteral(": ") + book::FieldText(setup_, key));
            continue;
        }
        QWidget* editor = nullptr;
        if (key == QLatin1String("date")) {
            // The editor works in local time while accept() stores UTC, so the two conversions
            // must stay paired.
            date_ = new QDateTimeEdit(setup_.when.isValid() ? setup_.when.toLocalTime()
                                                            : QDateTime::currentDateTime(),
                                      this);
            date_->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            date_->setCalendarPopup(true);
            editor = date_;
        } else if (key == QLatin1String("notes")) {
            notes_ = new QPlainTextEdit(setup_.notes, this);
            // Without this, Tab would type a tab character into the notes instead of moving on to
            // the next control.
            notes_->setTabChangesFocus(true);
            editor = notes_;
        } else {
            auto* line = new QLineEdit(book::FieldText(setup_, key), this);
            // The key stored here is the one accept() hands to book::SetField, so an ordinary text
            // field needs no code of its own.
            lines_.insert(key, line);
            editor = line;
        }
        editor->setObjectName(key);
        editor->setAccessibleName(label);
        form->addRow(label + QLatin1Char(':'), editor);
    }
    auto* shown = new QLabel(inputs.join(QStringLiteral("\n")), this);
    shown->setObjectName(QStringLiteral("windowInputs"));
    shown->setAccessibleName(QStringLiteral("The main window's inputs"));
    shown->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

    problems_ = new QLabel(this);
    problems_->setObjectName(QStringLiteral("formProblems"));
    problems_->setAccessibleName(QStringLiteral("Problems"));
    problems_->setWordWrap(true);
    problems_->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &SetupForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SetupForm::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(shown);
    layout->addLayout(form);
    layout->addWidget(problems_);
    layout->addWidget(buttons);
}

void SetupForm::accept()
{
    book::Setup filled = setup_;
    QStringList problems;
    // QMap iterates in key order, so problems are listed alphabetically by field key, not in the
    // order of the rows.
    for (auto line = lines_.cbegin(); line != lines_.cend(); ++line) {
        const QString problem = book::SetField(filled, line.key(), line.value()->text().trimmed());
        if (!problem.isEmpty())
            problems.append(problem);
    }
    filled.when = date_->dateTime().toUTC();
    filled.notes = notes_->toPlainText();
    // The limits are checked only when every line was taken, so the racer sees either the entry
    // problems or the limit problems, never a mix.
    if (problems.isEmpty())
        problems = book::Problems(filled);
    if (!problems.isEmpty()) {
        problems_->setText(problems.join(QLatin1Char('\n')));
        problems_->show();
        // Leaving without QDialog::accept() keeps the form open and setup_ as it was.
        return;
    }
    setup_ = filled;
    QDialog::accept();
}

}  // namespace ui
