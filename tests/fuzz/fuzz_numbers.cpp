// Number and date texts, and the text routines under them. A number text that converts gives a
// finite number whose 15-digit text converts back to a number with the same text; the
// normalisations of the edits give texts that normalise to themselves; the rounding gives a
// value that rounds to itself; a whole number's text converts back to it; a date text that
// converts gives a date whose ten-character text converts back to the same date; the trim and
// the case changes keep their own rules.
//
// Input: read as a text of Latin-1 characters; its first eight bytes also as a double and its
// first four as a day number.
#include "FuzzSupport.h"

#include "common/data/Numbers.h"
#include "common/data/Text.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

// The 15-digit text of a double so near the largest double that it stands above it and cannot
// be converted back: the one text no other double gives.
bool AboveTheLargestDouble(double x) { return std::abs(x) >= 1.797693134862315e308; }

void CheckFormat(double x)
{
    const QString t = FloatToStr(x);
    double back = 0;
    if (!TryStrToFloat(t, back)) {
        REQUIRE(AboveTheLargestDouble(x), QStringLiteral("%1 -> ").arg(x, 0, 'g', 17) + t);
        return;
    }
    REQUIRE(FloatToStr(back) == t, QStringLiteral("%1 -> ").arg(x, 0, 'g', 17) + t + QStringLiteral(" -> ") + FloatToStr(back));
    if (std::abs(x) >= DBL_MIN)
        REQUIRE(std::abs(back - x) <= std::abs(x) * 1e-14, QStringLiteral("%1 -> ").arg(x, 0, 'g', 17) + t);
}

void CheckRounding(double x)
{
    for (int n = 0; n <= 4; ++n) {
        const double r = RoundDecimals(x, n);
        REQUIRE(std::isfinite(r), QStringLiteral("%1 to %2 decimals").arg(x, 0, 'g', 17).arg(n));
        REQUIRE(!std::signbit(r) || r < 0, QStringLiteral("negative zero from %1").arg(x, 0, 'g', 17));
        REQUIRE(RoundDecimals(r, n) == r, QStringLiteral("%1 to %2 decimals: %3").arg(x, 0, 'g', 17).arg(n).arg(r, 0, 'g', 17));
    }
}

void CheckNumberText(const QString &s)
{
    double v = 0;
    if (TryStrToFloat(s, v)) {
        REQUIRE(std::isfinite(v), Shown(s));
        long double e = 0;
        REQUIRE(TryStrToExtended(s, e), Shown(s));
        CheckFormat(v);
        CheckRounding(v);
    }
    // The edits' exit rules give texts that the same rule leaves as they are.
    const bool topOfRange = AboveTheLargestDouble(v);
    const QString number = NormalizeNumberText(s);
    if (!Trim(number).isEmpty() && !topOfRange) {
        double n = 0;
        REQUIRE(TryStrToFloat(number, n), Shown(s) + QStringLiteral(" -> ") + Shown(number));
    }
    REQUIRE(NormalizeNumberText(number) == number || topOfRange, Shown(s) + QStringLiteral(" -> ") + Shown(number));
    const QString amount = NormalizeAmountText(s, 2);
    REQUIRE(amount.contains(QLatin1Char(',')), Shown(s) + QStringLiteral(" -> ") + Shown(amount));
    if (!amount.contains(QLatin1Char('E'))) // from 10^15 up the amount carries its ",00" after the exponent
        REQUIRE(NormalizeAmountText(amount, 2) == amount, Shown(s) + QStringLiteral(" -> ") + Shown(amount));
    const QString whole = NormalizeIntegerText(s);
    REQUIRE(NormalizeIntegerText(whole) == whole || topOfRange, Shown(s) + QStringLiteral(" -> ") + Shown(whole));

    int i = 0;
    if (TryStrToInt(s, i)) {
        int back = 0;
        REQUIRE(TryStrToInt(QString::number(i), back) && back == i, Shown(s));
    }
}

void CheckDateText(const QString &s)
{
    QDate d;
    const bool ok = TryStrToDate(s, d);
    if (!ok)
        return;
    REQUIRE(d.isValid(), Shown(s));
    QDate back;
    REQUIRE(TryStrToDate(DateToStr(d), back) && back == d, Shown(s) + QStringLiteral(" -> ") + DateToStr(d));
}

void CheckDate(qint64 dayNumber)
{
    const QDate d = QDate(1, 1, 1).addDays(dayNumber % (QDate(9999, 12, 31).toJulianDay() - QDate(1, 1, 1).toJulianDay() + 1));
    const QString t = DateToStr(d);
    QDate back;
    REQUIRE(t.size() == 10 && TryStrToDate(t, back) && back == d, t);
}

void CheckTextRoutines(const QString &s)
{
    const QString t = Trim(s);
    REQUIRE(Trim(t) == t, Shown(s));
    REQUIRE(t.isEmpty() || (t.front().unicode() > 32 && t.back().unicode() > 32), Shown(s));
    REQUIRE(s.contains(t), Shown(s));
    const QString upper = UpperCase(s), lower = LowerCase(s);
    REQUIRE(UpperCase(lower) == upper && LowerCase(upper) == lower, Shown(s));
    REQUIRE(CompareTextNoCase(upper, lower) == 0 && CompareTextNoCase(s, upper) == 0, Shown(s));
    const QString half = s.left(s.size() / 2);
    REQUIRE(CompareTextNoCase(half, s) == -CompareTextNoCase(s, half), Shown(s));
    for (int n : {0, 1, 7, int(s.size()), int(s.size()) + 3}) {
        REQUIRE(LeftChars(s, quint16(n)) + RightChars(s, quint16(std::max<int>(0, int(s.size()) - n))) == s, Shown(s));
        REQUIRE(MidChars(s, 1, quint16(n)) == LeftChars(s, quint16(n)), Shown(s));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString s = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
    CheckNumberText(s);
    CheckDateText(s);
    if (size < 60000)
        CheckTextRoutines(s);
    if (size >= 8) {
        double x = 0;
        std::memcpy(&x, data, 8);
        if (std::isfinite(x)) {
            CheckFormat(x);
            CheckRounding(x);
        }
    }
    if (size >= 4) {
        quint32 day = 0;
        std::memcpy(&day, data, 4);
        CheckDate(qint64(day));
    }
    return 0;
}
