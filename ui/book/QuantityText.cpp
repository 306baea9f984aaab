/*
 * Turns quantities into text in a chosen unit. Each overload for a length, speed or mass converts
 * with in(), looks up the decimals for that unit and hands a plain number on to NumberText.
 * ResultText keeps the full count of decimals, while FieldText drops the zeros that carry nothing.
 */
#include "ui/book/QuantityText.h"

#include "calc/NumberText.h"

namespace ui {
namespace {

// Enough significant digits that only the decimals decide the rounding.
constexpr int kAllDigits = 18;

QString WithoutTrailingZeros(QString text)
{
    // A text without a decimal mark must return early, or "100" would be cut to "1". With a mark,
    // "33.5000" becomes "33.5", and "880.0" first becomes "880." and then loses the mark too.
    const QChar mark = QLatin1Char(calc::kDefaultDecimalMark);
    if (!text.contains(mark))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(mark))
        text.chop(1);
    return text;
}

}  // namespace

int ResultDecimals(calc::LengthUnit unit) { return unit == calc::LengthUnit::Inch ? 3 : 1; }
int ResultDecimals(calc::SpeedUnit) { return 2; }
int ResultDecimals(calc::MassUnit) { return 1; }

// Inches need four decimals because a sixteenth is 0.0625; mass gets one more decimal here than in
// a result.
int FieldDecimals(calc::LengthUnit unit) { return unit == calc::LengthUnit::Inch ? 4 : 1; }
int FieldDecimals(calc::SpeedUnit) { return 2; }
int FieldDecimals(calc::MassUnit) { return 2; }

QString NumberText(long double value, int decimals)
{
    return QString::fromStdString(calc::FormatFixed(value, kAllDigits, decimals));
}

QString ResultText(calc::Length length, calc::LengthUnit shownIn)
{
    return NumberText(length.in(shownIn), ResultDecimals(shownIn));
}

QString ResultText(calc::Speed speed, calc::SpeedUnit shownIn)
{
    return NumberText(speed.in(shownIn), ResultDecimals(shownIn));
}

QString ResultText(calc::Mass mass, calc::MassUnit shownIn)
{
    return NumberText(mass.in(shownIn), ResultDecimals(shownIn));
}

QString FieldText(long double value, int decimals)
{
    return WithoutTrailingZeros(NumberText(value, decimals));
}

QString FieldText(calc::Length length, calc::LengthUnit shownIn)
{
    return FieldText(length.in(shownIn), FieldDecimals(shownIn));
}

QString FieldText(calc::Speed speed, calc::SpeedUnit shownIn)
{
    return FieldText(speed.in(shownIn), FieldDecimals(shownIn));
}

QString FieldText(calc::Mass mass, calc::MassUnit shownIn)
{
    return FieldText(mass.in(shownIn), FieldDecimals(shownIn));
}

QString PercentText(long double percent) { return NumberText(percent, kShareDecimals); }

QString SignedPercentText(long double percent)
{
    // The sign is read from the rounded text, so a text without a minus, zero's included, gets a
    // plus.
    const QString text = NumberText(percent, kErrorDecimals);
    return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char('+') + text;
}

QString RatioText(long double ratio) { return NumberText(ratio, kRatioDecimals); }

QString UnitText(calc::LengthUnit unit) { return QString::fromUtf8(calc::Symbol(unit)); }
QString UnitText(calc::SpeedUnit unit) { return QString::fromUtf8(calc::Symbol(unit)); }
QString UnitText(calc::MassUnit unit) { return QString::fromUtf8(calc::Symbol(unit)); }

}  // namespace ui
