/*
 * A line edit that keeps a measure as a value with its own unit, apart from the text it shows.
 * Typing runs from text to value through readTypedText and parse; the setters and restore run from
 * value to text through showValue. A change of unit system rewrites the text but not the stored
 * value, so switching back and forth adds no rounding. Typing, setting and clearing all renew the
 * acceptable mark and then emit valueChanged, while the conversion on leaving the field is silent.
 * For saving, the number and its unit's suffix are kept in a map, the suffix as the end of the
 * key.
 */
#include "ui/book/MeasureField.h"

#include <QLocale>

#include <string>

#include "calc/NumberText.h"
#include "calc/plan/Measures.h"
#include "ui/book/QuantityText.h"
#include "ui/book/UnitChoice.h"

namespace ui {
namespace {

// Holds the enum value as an int so that the two lookup templates below serve lengths, speeds and
// masses alike. The suffixes are part of the saved data: after a change to one, restore() would
// refuse entries saved with the old spelling.
struct UnitKey {
    const char* suffix;
    int unit;
};

constexpr UnitKey kLengthKeys[] = {
    {"mm", int(calc::LengthUnit::Millimetre)}, {"cm", int(calc::LengthUnit::Centimetre)},
    {"m", int(calc::LengthUnit::Metre)},       {"in", int(calc::LengthUnit::Inch)},
    {"ft", int(calc::LengthUnit::Foot)},
};
constexpr UnitKey kSpeedKeys[] = {
    {"mph", int(calc::SpeedUnit::MilePerHour)},
    {"kmh", int(calc::SpeedUnit::KilometrePerHour)},
};
constexpr UnitKey kMassKeys[] = {
    {"kg", int(calc::MassUnit::Kilogram)},
    {"lb", int(calc::MassUnit::Pound)},
};
const QString kPercentKey = QStringLiteral("pct");

// Gives no suffix for a unit missing from the table, and restore() refuses such an entry, so a
// unit added to an enum needs a row here as well.
template <std::size_t N> QString SuffixOf(const UnitKey (&keys)[N], int unit)
{
    for (const UnitKey& key : keys) {
        if (key.unit == unit)
            return QLatin1String(key.suffix);
    }
    return {};
}

template <std::size_t N> std::optional<int> UnitOfSuffix(const UnitKey (&keys)[N], const QString& s)
{
    for (const UnitKey& key : keys) {
        if (s == QLatin1String(key.suffix))
            return key.unit;
    }
    return std::nullopt;
}

// Shortest digits that read back to the same double, never with an exponent.
QString SavedDigits(long double value)
{
    // QString::number writes a point whatever the locale, which is why restore() reads with '.'
    // and not with the window's decimal mark.
    return QString::number(static_cast<double>(value), 'f', QLocale::FloatingPointShortest);
}

// A space or a slash marks the whole-and-sixteenths form, such as 33 1/16. A bare 880 has neither,
// so it is not tried as such a tire and can be taken in the chosen length unit.
bool IsTireFieldText(const std::string& text)
{
    return text.find(' ') != std::string::npos || text.find('/') != std::string::npos;
}

}  // namespace

MeasureField::MeasureField(Kind kind, const QString& caption, const UnitChoice& units,
                           QWidget* parent)
    : QLineEdit(parent),
      kind_(kind),
      caption_(caption),
      units_(units)
{
    nameForUnit();
    // textEdited fires for the user's typing but not for setText, so text written by showValue()
    // is not parsed again and cannot replace the stored value with its rounded form.
    connect(this, &QLineEdit::textEdited, this, &MeasureField::readTypedText);
    connect(this, &QLineEdit::editingFinished, this, &MeasureField::showInChosenUnit);
    // The field listens to the UnitChoice it was given and reads it on each use, so that object
    // must outlive the field. Text that could not be read stays as typed; the accessible name is
    // renewed either way, before unitChanged goes out.
    connect(&units_, &UnitChoice::systemChanged, this, [this] {
        if (hasValue())
            showValue();
        nameForUnit();
        emit unitChanged();
    });
}

QString MeasureField::unitText() const
{
    switch (kind_) {
    case Kind::Length:
    case Kind::Tire: return UnitText(units_.lengthUnit());
    case Kind::Speed: return UnitText(units_.speedUnit());
    case Kind::Mass: return UnitText(units_.massUnit());
    case Kind::Percent: return QStringLiteral("%");
    }
    return {};
}

void MeasureField::setOptional(bool optional)
{
    optional_ = optional;
    markAcceptable();
}

bool MeasureField::isAcceptable() const
{
    // Being optional excuses only a blank field; text that cannot be read is still marked.
    return hasValue() || (optional_ && text().trimmed().isEmpty());
}

// Serves tires too, since both kinds store a calc::Length. Each getter gives nullopt when the
// field is empty, unreadable or holds another type of measure.
std::optional<calc::Length> MeasureField::length() const
{
    if (const auto* length = std::get_if<calc::Length>(&value_))
        return *length;
    return std::nullopt;
}

std::optional<calc::Speed> MeasureField::speed() const
{
    if (const auto* speed = std::get_if<calc::Speed>(&value_))
        return *speed;
    return std::nullopt;
}

std::optional<calc::Mass> MeasureField::mass() const
{
    if (const auto* mass = std::get_if<calc::Mass>(&value_))
        return *mass;
    return std::nullopt;
}

std::optional<long double> MeasureField::percent() const
{
    if (const auto* percent = std::get_if<long double>(&value_))
        return *percent;
    return std::nullopt;
}

// None of the setters compares its value with kind_, so the caller picks the one that suits the
// field: display follows the type held in value_, while parsing and the unit's name follow kind_.
void MeasureField::setLength(calc::Length length)
{
    value_ = length;
    showValue();
}

void MeasureField::setSpeed(calc::Speed speed)
{
    value_ = speed;
    showValue();
}

void MeasureField::setMass(calc::Mass mass)
{
    value_ = mass;
    showValue();
}

void MeasureField::setPercent(long double percent)
{
    value_ = percent;
    showValue();
}

void MeasureField::clearValue()
{
    value_ = std::monostate{};
    setText(QString());
    markAcceptable();
    emit valueChanged();
}

// The number is in the value's own unit, not the shown one, so it has meaning only together with
// savedUnit(). 35 mph typed into a field showing km/h is saved as 35 with mph.
QString MeasureField::savedNumber() const
{
    return std::visit(
        [](const auto& value) -> QString {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, long double>)
                return SavedDigits(value);
            else
                return SavedDigits(value.value());
        },
        value_);
}

QString MeasureField::savedUnit() const
{
    if (const auto length = this->length())
        return SuffixOf(kLengthKeys, int(length->unit()));
    if (const auto speed = this->speed())
        return SuffixOf(kSpeedKeys, int(speed->unit()));
    if (const auto mass = this->mass())
        return SuffixOf(kMassKeys, int(mass->unit()));
    // Tests whether a percentage is present, not its size, so 0 % is saved as well.
    if (percent())
        return kPercentKey;
    return {};
}

// Takes a number only with a suffix of the field's own kind: 880 with mm is refused by a speed
// field. A refusal leaves value and text as they were; success goes through a setter and so emits
// valueChanged.
bool MeasureField::restore(const QString& number, const QString& unitSuffix)
{
    const auto digits = calc::plan::ReadDecimal(number.toStdString(), '.');
    if (!digits)
        return false;
    switch (kind_) {
    case Kind::Length:
    case Kind::Tire:
        if (const auto unit = UnitOfSuffix(kLengthKeys, unitSuffix)) {
            setLength({*digits, calc::LengthUnit(*unit)});
            return true;
        }
        return false;
    case Kind::Speed:
        if (const auto unit = UnitOfSuffix(kSpeedKeys, unitSuffix)) {
            setSpeed({*digits, calc::SpeedUnit(*unit)});
            return true;
        }
        return false;
    case Kind::Mass:
        if (const auto unit = UnitOfSuffix(kMassKeys, unitSuffix)) {
            setMass({*digits, calc::MassUnit(*unit)});
            return true;
        }
        return false;
    case Kind::Percent:
        if (unitSuffix != kPercentKey)
            return false;
        setPercent(*digits);
        return true;
    }
    return false;
}

void MeasureField::saveInto(QMap<QString, QString>& extras, const QString& keyPrefix) const
{
    // Without a value no key is written. With one, the unit ends the key: under the prefix tire_,
    // 880 mm becomes tire_mm with the number 880.
    if (hasValue())
        extras.insert(keyPrefix + savedUnit(), savedNumber());
}

bool MeasureField::restoreFrom(const QMap<QString, QString>& extras, const QString& keyPrefix)
{
    // A longer key that merely begins with the prefix is passed over, because its remainder is not
    // a known suffix. QMap runs in key order and the first success ends the search, so of cm and
    // mm entries under one prefix the cm one is taken.
    for (auto it = extras.cbegin(); it != extras.cend(); ++it) {
        if (it.key().startsWith(keyPrefix) && restore(it.value(), it.key().mid(keyPrefix.size())))
            return true;
    }
    return false;
}

void MeasureField::readTypedText(const QString& text)
{
    value_ = parse(text);
    // Set by typing alone, even when the text cannot be read; the setters, clearValue() and
    // restore() leave it unchanged.
    ownValue_ = true;
    markAcceptable();
    emit valueChanged();
}

// A unit in the text comes first and the chosen unit applies only to a bare number: with km/h
// chosen, 35mph stays 35 mph and 56 becomes 56 km/h. What fits no form gives monostate, which
// counts as no value.
MeasureField::Value MeasureField::parse(const QString& typed) const
{
    const std::string text = typed.trimmed().toStdString();
    const char mark = units_.decimalMark();
    const auto plain = calc::plan::ReadDecimal(text, mark);
    switch (kind_) {
    case Kind::Length:
        if (const auto length = calc::plan::ReadLength(text, mark))
            return *length;
        if (plain)
            return calc::Length{*plain, units_.lengthUnit()};
        return std::monostate{};
    case Kind::Tire:
        if (const auto length = calc::plan::ReadLength(text, mark))
            return *length;
        if (IsTireFieldText(text)) {
            if (const auto tire = calc::plan::ReadTire(text, mark))
                return *tire;
        }
        if (plain)
            return calc::Length{*plain, units_.lengthUnit()};
        return std::monostate{};
    case Kind::Speed:
        if (const auto speed = calc::plan::ReadSpeed(text, mark))
            return *speed;
        if (plain)
            return calc::Speed{*plain, units_.speedUnit()};
        return std::monostate{};
    case Kind::Mass:
        if (const auto mass = calc::plan::ReadMass(text, mark))
            return *mass;
        if (plain)
            return calc::Mass{*plain, units_.massUnit()};
        return std::monostate{};
    case Kind::Percent: {
        std::string number = text;
        // One percent sign at the end is optional: 42.5% and 42.5 read the same.
        if (!number.empty() && number.back() == '%')
            number.pop_back();
        if (const auto percent = calc::plan::ReadDecimal(number, mark))
            return *percent;
        return std::monostate{};
    }
    }
    return std::monostate{};
}

// Converts for display only and leaves value_ in its own unit. With no value it would empty the
// field, so the handler for a change of units checks hasValue() first to keep unreadable text.
void MeasureField::showValue()
{
    QString shown;
    if (const auto length = this->length())
        shown = FieldText(*length, units_.lengthUnit());
    else if (const auto speed = this->speed())
        shown = FieldText(*speed, units_.speedUnit());
    else if (const auto mass = this->mass())
        shown = FieldText(*mass, units_.massUnit());
    else if (const auto percent = this->percent())
        shown = FieldText(*percent, kErrorDecimals);
    setText(shown);
    markAcceptable();
    emit valueChanged();
}

void MeasureField::showInChosenUnit()
{
    // A number typed with the other system's unit is shown converted once the racer leaves it, so
    // that the field reads in the window's units; one typed in the shown unit stays as typed.
    const bool otherUnit = (length() && length()->unit() != units_.lengthUnit())
                           || (speed() && speed()->unit() != units_.speedUnit())
                           || (mass() && mass()->unit() != units_.massUnit());
    // The stored unit does not change here, so this holds again each time the field is left. Every
    // conversion starts from the stored value, so 35 mph shows as about 56.3 km/h however often
    // that happens.
    if (otherUnit) {
        // The same value in other words: nothing to recalculate.
        const QSignalBlocker quiet(this);
        showValue();
    }
}

void MeasureField::nameForUnit()
{
    setAccessibleName(caption_ + QStringLiteral(" (") + unitText() + QLatin1Char(')'));
}

// Has to run after each change to value_ or optional_, as the property, the background and the
// description are set here and do not follow by themselves. An empty style sheet brings back the
// ordinary look.
void MeasureField::markAcceptable()
{
    const bool acceptable = isAcceptable();
    setProperty("acceptable", acceptable);
    setStyleSheet(acceptable ? QString() : QStringLiteral("QLineEdit { background: #ffd8d8; }"));
    QString example;
    switch (kind_) {
    case Kind::Length: example = QStringLiteral("300mm or 11.8in"); break;
    case Kind::Tire: example = QStringLiteral("880mm, 34.6in or 33 1/16"); break;
    case Kind::Speed: example = QStringLiteral("56kmh or 35mph"); break;
    case Kind::Mass: example = QStringLiteral("27.5kg or 60lb"); break;
    case Kind::Percent: example = QStringLiteral("42.5"); break;
    }
    setAccessibleDescription(
        acceptable ? QString() : QStringLiteral("Not a measure: type for example ") + example);
}

}  // namespace ui
