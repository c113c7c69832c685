#pragma once
// Number texts with the decimal comma, and the program's one rounding routine.
#include <QLatin1String>
#include <QString>
#include <QStringView>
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

// Text to number: blanks, optional sign, digits, optional "," and digits, optional exponent
// ("E" or "e", optional sign, digits; an exponent without digits counts as 0), blanks. The text
// is read at 80-bit precision and then stored as a double: a value beyond the double range
// fails, one too small for it gives 0.
bool TryStrToFloat(QStringView s, double &out);
// The same over the bytes of a stored field (only ASCII characters can belong to a number).
bool TryStrToFloat(QLatin1String bytes, double &out);
inline bool TryStrToFloat(const QString &s, double &out) { return TryStrToFloat(QStringView(s), out); }
// How the leaving rule of every number box (quantities, prices, discounts, rates, stock, cost,
// the numbering start) reads its text: true for a number as TryStrToFloat reads it, and for a
// text of blanks only (the empty box, which each rule keeps or gives its default); false for
// anything else, which a rule would silently turn into its default.
bool ReadsAsNumberOrBlank(const QString &text);
// Text to number as TryStrToFloat reads it, kept at 80-bit extended precision (prices,
// quantities and rates stay extended until they are multiplied): it fails only beyond the
// extended range.
bool TryStrToExtended(QStringView s, long double &out);
bool TryStrToExtended(QLatin1String bytes, long double &out);
inline bool TryStrToExtended(const QString &s, long double &out) { return TryStrToExtended(QStringView(s), out); }

// A short number text held without allocation: the general format of a double takes at most
// 22 characters, an amount text three more.
struct NumberText
{
    char chars[32];
    int size = 0;
    QLatin1String view() const { return QLatin1String(chars, size); }
    QString toString() const { return QString::fromLatin1(chars, size); }
};

// Number to text: general format, 15 significant digits (a tie at the 15th rounds away from
// zero), decimal comma, no thousands separator, no trailing zeros, exponent form from 10^15 up
// and below 0,0001; "-0" is written "0".
QString FloatToStr(double v);
void FloatToStr(double v, NumberText &out);
// Whole numbers: decimal with optional sign, or hexadecimal after "$".
bool TryStrToInt(const QString &s, int &out);

// Completes a number text to at least two decimals (",00" or a trailing "0"): 5 -> 5,00,
// 18,9 -> 18,90; never cuts. The amount texts of the card windows are completed this way.
QString CompleteAmountText(const QString &text);
void CompleteAmountText(NumberText &text);
// The same completion as the document editors' price exit makes it: on a formatted number
// (never a lone, leading or trailing comma, never a blank) it gives exactly what
// CompleteAmountText gives. It differs on other texts only: a lone "," becomes "0,00", a leading
// comma gets a "0" in front, a trailing comma "00" after it, and the steps that add characters
// drop every blank.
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

// True when a number text stored in a field of the given capacity (trimmed, then cut to the
// capacity) keeps its value but for decimals: it reads as a number, and what the field keeps
// reads as one with the same whole part (no digit before the comma, no sign, no exponent lost).
// A blank text is kept.
bool StoredNumberKeepsWhole(const QString &text, int capacity);
