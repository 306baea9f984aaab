/*
 * Builds form rows from a caption label, a field and a unit label, and wraps a finished layout in
 * a scroll area. Each add call appends one row to the same QFormLayout, so the order of the calls
 * is the order on screen and the order of the rows a racer reads. The widgets are made under the
 * owner, and the tab keeps the returned pointers to read inputs and to write results through
 * ResultLine::show.
 */
#include "ui/book/PlannerForm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/book/FollowedSpinBox.h"
#include "ui/widgets/ReadOnlyEdit.h"

namespace ui {
namespace {

constexpr int kResultCharacters = 26;

QWidget* FieldWithUnit(QWidget* field, QLabel* unit, QWidget* owner)
{
    auto* row = new QWidget(owner);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    layout->addWidget(unit);
    // The shared minimum width keeps a field from changing size when its unit switches between
    // short texts such as "mm" and "in".
    unit->setMinimumWidth(unit->fontMetrics().horizontalAdvance(QStringLiteral("km/h ")));
    return row;
}

QLabel* Caption(const QString& caption, QWidget* buddy, QWidget* owner)
{
    auto* label = new QLabel(caption + QLatin1Char(':'), owner);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

void LayOutScrolling(QWidget* tab, QLayout* contents)
{
    auto* scroll = new QScrollArea(tab);
    scroll->setObjectName(QStringLiteral("plannerScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes through the fields; the scroll area follows the focus by itself.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* inner = new QWidget(scroll);
    // The contents must not belong to a widget yet. setLayout moves the widgets in them from the
    // tab to inner, which is what makes them scroll.
    inner->setLayout(contents);
    scroll->setWidget(inner);
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void ResultLine::show(const QString& text, const QString& unitText) const
{
    field->setText(text);
    // Setting the text leaves the cursor at its end; moving it to the start shows the beginning of
    // a text too long for the field.
    field->setCursorPosition(0);
    unit->setText(unitText);
    field->setAccessibleName(unitText.isEmpty()
                                 ? caption
                                 : caption + QStringLiteral(" (") + unitText + QLatin1Char(')'));
}

PlannerForm::PlannerForm(QFormLayout* layout, const UnitChoice& units, QWidget* owner)
    : layout_(layout),
      units_(units),
      owner_(owner)
{}

MeasureField* PlannerForm::addMeasure(MeasureField::Kind kind, const QString& caption,
                                      const QString& objectName, bool optional)
{
    auto* field = new MeasureField(kind, caption, units_, owner_);
    field->setObjectName(objectName);
    field->setOptional(optional);
    auto* unit = new QLabel(field->unitText(), owner_);
    // The label is the connection's context, so the lambda stops being called once the label is
    // destroyed.
    QObject::connect(field, &MeasureField::unitChanged, unit,
                     [unit, field] { unit->setText(field->unitText()); });
    layout_->addRow(Caption(caption, field, owner_), FieldWithUnit(field, unit, owner_));
    return field;
}

FollowedSpinBox* PlannerForm::addWhole(const QString& caption, const QString& objectName,
                                       int lowest, int highest, const QString& unitText)
{
    auto* field = new FollowedSpinBox(owner_);
    field->setObjectName(objectName);
    field->setRange(lowest, highest);
    // The range's own clamping is no edit of the racer's.
    field->setOwnValue(false);
    // The unit of a whole number is fixed, so the name is set once here and needs no update when
    // the units switch.
    field->setAccessibleName(caption + QStringLiteral(" (") + unitText + QLatin1Char(')'));
    auto* unit = new QLabel(unitText, owner_);
    layout_->addRow(Caption(caption, field, owner_), FieldWithUnit(field, unit, owner_));
    return field;
}

ResultLine PlannerForm::addResult(const QString& caption, const QString& objectName)
{
    ResultLine line;
    // Kept because show() builds the accessible name afresh from it on each write.
    line.caption = caption;
    auto* field = new ReadOnlyEdit(owner_);
    field->setObjectName(objectName);
    field->setFocusPolicy(Qt::StrongFocus);
    // Wide enough for the few words a result shows in place of a number ("give the wheelbase").
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0'))
                           * kResultCharacters);
    field->setAccessibleName(caption);
    line.field = field;
    line.unit = new QLabel(owner_);
    layout_->addRow(Caption(caption, field, owner_), FieldWithUnit(field, line.unit, owner_));
    return line;
}

void PlannerForm::addHeading(const QString& text)
{
    auto* heading = new QLabel(text, owner_);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    // A row of one widget spans both the caption and the field column.
    layout_->addRow(heading);
}

}  // namespace ui
