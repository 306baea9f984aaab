#pragma once
// A field for one measure of the planner tabs: a length, a tire circumference, a speed, a mass or
// a percentage. The racer types a plain number, taken in the window's chosen unit, or a number with
// its unit as the command line takes it ("880mm", "34.6in", "56kmh", "27.5kg"; a tire also as its
// field in the main window writes it, "33 1/16"). The field keeps the quantity exactly as typed,
// in the unit it was typed in: switching the window's units rewrites the text in the new unit and
// leaves the quantity alone.
//
// Its accessible name is its caption with the unit it shows ("Tire circumference (mm)"), renamed
// when the units switch. An optional field may be left empty; a text that is no measure leaves the
// field without a value, says why in its accessible description and is marked invalid.
#include <QLineEdit>
#include <QMap>

#include <optional>
#include <variant>

#include "calc/Units.h"

namespace ui {

class UnitChoice;

class MeasureField : public QLineEdit {
    Q_OBJECT

public:
    enum class Kind { Length, Tire, Speed, Mass, Percent };

    MeasureField(Kind kind, const QString& caption, const UnitChoice& units,
                 QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    QString caption() const { return caption_; }
    // The unit the field shows and takes plain numbers in: "mm", "mph", "%".
    QString unitText() const;

    void setOptional(bool optional);
    // A value, or empty and optional.
    bool isAcceptable() const;
    bool hasValue() const { return !std::holds_alternative<std::monostate>(value_); }

    std::optional<calc::Length> length() const;  // Length and Tire
    std::optional<calc::Speed> speed() const;
    std::optional<calc::Mass> mass() const;
    std::optional<long double> percent() const;

    // The program's own writes: none of them counts as the racer's edit.
    void setLength(calc::Length length);
    void setSpeed(calc::Speed speed);
    void setMass(calc::Mass mass);
    void setPercent(long double percent);
    void clearValue();

    // What the field holds, for a saved set-up: the number in plain "." decimals and the unit's
    // key suffix ("mm", "in", "kmh", "mph", "kg", "lb", "pct"); empty when there is no value.
    QString savedNumber() const;
    QString savedUnit() const;
    // Takes a saved number in the unit a key suffix names; false for a text that is neither.
    bool restore(const QString& number, const QString& unitSuffix);

    // The value under the key prefix + its unit's suffix ("class_minimum_" + "kg"), if any.
    void saveInto(QMap<QString, QString>& extras, const QString& keyPrefix) const;
    // The value of the first key that is prefix + a unit's suffix; false when there is none.
    bool restoreFrom(const QMap<QString, QString>& extras, const QString& keyPrefix);

    // True from the racer's first edit of the field; a tab's field stops following the main
    // window then.
    bool isOwnValue() const { return ownValue_; }
    void setOwnValue(bool own) { ownValue_ = own; }

signals:
    // The value changed, by the racer or the program.
    void valueChanged();
    void unitChanged();

private:
    using Value = std::variant<std::monostate, calc::Length, calc::Speed, calc::Mass, long double>;

    void readTypedText(const QString& text);
    Value parse(const QString& text) const;
    void showValue();
    void showInChosenUnit();
    void nameForUnit();
    void markAcceptable();

    Kind kind_ = Kind::Length;
    QString caption_;
    const UnitChoice& units_;
    Value value_;
    bool optional_ = false;
    bool ownValue_ = false;
};

}  // namespace ui
