#pragma once
// Number texts with the decimal comma, and the program's one rounding routine.
#include <QString>
#include <stdexcept>

// A text that does not convert to a number.
class ConvertError : public std::runtime_error
{
public:
    explicit ConvertError(const std::string &what) : std::runtime_error(what) {}
};

// X rounded to N decimals: the integer part of X*10^N + 0.5 in 80-bit precision, over 10^N.
// A negative value is rounded as minus the rounding of its magnitude; negative zero is 0.
double RoundDecimals(double x, int n);

// Text to number: blanks, optional sign, digits, optional "," and digits, optional exponent.
bool TryStrToFloat(const QString &s, double &out);
double StrToFloat(const QString &s); // throws ConvertError
// Number to text: general format, 15 significant digits, decimal comma, "-0" written "0".
QString FloatToStr(double v);
// Whole numbers: decimal with optional sign, or hexadecimal after "$".
bool TryStrToInt(const QString &s, int &out);
int StrToInt(const QString &s); // throws ConvertError
QString IntToStr(long long v);

// Completes a number text to at least two decimals (",00" or a trailing "0"): 5 -> 5,00,
// 18,9 -> 18,90; never cuts. The amount texts of the card windows are completed this way.
QString CompleteAmountText(const QString &text);
// The same completion as the document editors' amount labels and totals make it: on a
// formatted number (never a lone, leading or trailing comma, never a blank) it gives exactly
// what CompleteAmountText gives. It differs on other texts only: a lone "," becomes "0,00", a
// leading comma gets a "0" in front, a trailing comma "00" after it, and the steps that add
// characters drop the blanks.
QString PadAmountText(const QString &text);
// Amount text from a typed or shown text: empty or not convertible gives "0,00".
QString NormalizeAmountText(const QString &text, int decimals);
// Amount text of a computed value: rounded to n decimals and completed.
QString NormalizeAmountText(double value, int decimals);
// Whole-number text: empty or not convertible gives "0"; otherwise rounded to 0 decimals.
QString NormalizeIntegerText(const QString &text);
// Exit rule of quantity, discount and VAT-rate edits: blanks stay, numbers are rewritten with
// up to four decimals, anything else becomes empty.
QString NormalizeNumberText(const QString &text);

// Text to number as TryStrToFloat reads it, kept at 80-bit extended precision (prices,
// quantities and rates stay extended until they are multiplied).
bool TryStrToExtended(const QString &s, long double &out);
