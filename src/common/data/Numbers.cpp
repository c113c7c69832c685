#include "common/data/Numbers.h"
#include "common/data/Text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <string>

static_assert(std::numeric_limits<long double>::digits == 64, "the rounding needs the 80-bit long double");

static double roundMagnitude(double x, int n)
{
    double f = 1.0;
    for (int i = 0; i < n; ++i)
        f = f * 10.0;
    volatile long double t = static_cast<long double>(x) * static_cast<long double>(f) + 0.5L;
    const long double i = std::trunc(static_cast<long double>(t));
    return static_cast<double>(i / static_cast<long double>(f));
}

double RoundDecimals(double x, int n)
{
    double r = x < 0 ? -roundMagnitude(-x, n) : roundMagnitude(x, n);
    if (r == 0.0)
        r = 0.0; // no negative zero
    return r;
}

namespace {

// Powers of ten that the 64-bit mantissa holds exactly (5^27 < 2^64).
constexpr long double kExactPow10[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                       1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
                                       1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
constexpr int kMaxExactPow10 = 27;
constexpr int kMantissaDigits = 19; // any 19 digits fit in 64 bits

inline bool IsDigit(unsigned c) { return c - '0' < 10u; }

// Reads the number grammar over code units (UTF-16 or bytes). The value is the text's decimal
// number rounded once to the 80-bit format: exactly, by one multiplication or division, when
// it has at most 19 significant digits and a small exponent; otherwise through the C library.
template <typename Unit>
bool ParseExtended(const Unit *s, qsizetype len, long double &out)
{
    const auto at = [&](qsizetype i) -> unsigned { return i < len ? unsigned(s[i]) : 0u; };
    qsizetype p = 0;
    while (at(p) == ' ')
        ++p;
    bool negative = false;
    if (at(p) == '+' || at(p) == '-') {
        negative = at(p) == '-';
        ++p;
    }
    std::uint64_t mantissa = 0;
    int mantissaDigits = 0;
    long long scale = 0;  // value = mantissa * 10^scale (before the exponent)
    bool dropped = false; // non-zero digits beyond the mantissa
    bool any = false;
    const qsizetype intBegin = p;
    for (; IsDigit(at(p)); ++p) {
        any = true;
        const unsigned d = at(p) - '0';
        if (mantissaDigits < kMantissaDigits) {
            if (mantissa != 0 || d != 0) {
                mantissa = mantissa * 10 + d;
                ++mantissaDigits;
            }
        } else {
            ++scale;
            dropped = dropped || d != 0;
        }
    }
    const qsizetype intEnd = p;
    qsizetype fracBegin = p, fracEnd = p;
    if (at(p) == ',') {
        any = true;
        fracBegin = ++p;
        for (; IsDigit(at(p)); ++p) {
            const unsigned d = at(p) - '0';
            if (mantissaDigits < kMantissaDigits) {
                if (mantissa != 0 || d != 0) {
                    mantissa = mantissa * 10 + d;
                    ++mantissaDigits;
                }
                --scale;
            } else {
                dropped = dropped || d != 0;
            }
        }
        fracEnd = p;
    }
    if (!any)
        return false;
    long long exponent = 0;
    if (at(p) == 'e' || at(p) == 'E') {
        ++p;
        bool expNegative = false;
        if (at(p) == '+' || at(p) == '-') {
            expNegative = at(p) == '-';
            ++p;
        }
        for (; IsDigit(at(p)); ++p)
            if (exponent < 1000000000LL)
                exponent = exponent * 10 + (at(p) - '0');
        if (expNegative)
            exponent = -exponent;
    }
    while (at(p) == ' ')
        ++p;
    if (p != len)
        return false;

    long double v = 0;
    const long long power = scale + exponent;
    if (mantissa == 0) {
        v = 0;
    } else if (!dropped && power >= -kMaxExactPow10 && power <= kMaxExactPow10) {
        const long double m = static_cast<long double>(mantissa);
        v = power >= 0 ? m * kExactPow10[power] : m / kExactPow10[-power];
    } else {
        // Every digit as written, "." for ",", through the C library in the C locale.
        std::string text;
        text.reserve(std::size_t(intEnd - intBegin + fracEnd - fracBegin) + 16);
        for (qsizetype i = intBegin; i < intEnd; ++i)
            text += char(s[i]);
        if (text.empty())
            text += '0';
        text += '.';
        for (qsizetype i = fracBegin; i < fracEnd; ++i)
            text += char(s[i]);
        text += 'e';
        text += std::to_string(exponent);
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        v = strtold_l(text.c_str(), nullptr, cLocale); // an underflow gives its denormal or 0
        if (!std::isfinite(v))
            return false;
    }
    out = negative ? -v : v;
    return true;
}

template <typename Unit>
bool ParseDouble(const Unit *s, qsizetype len, double &out)
{
    long double e = 0;
    if (!ParseExtended(s, len, e))
        return false;
    const double d = static_cast<double>(e);
    if (!std::isfinite(d))
        return false;
    out = d;
    return true;
}

const unsigned char *Bytes(QLatin1String s) { return reinterpret_cast<const unsigned char *>(s.data()); }

} // namespace

bool TryStrToExtended(QStringView s, long double &out) { return ParseExtended(s.utf16(), s.size(), out); }
bool TryStrToExtended(QLatin1String bytes, long double &out) { return ParseExtended(Bytes(bytes), bytes.size(), out); }
bool TryStrToFloat(QStringView s, double &out) { return ParseDouble(s.utf16(), s.size(), out); }
bool TryStrToFloat(QLatin1String bytes, double &out) { return ParseDouble(Bytes(bytes), bytes.size(), out); }

bool ReadsAsNumberOrBlank(const QString &text)
{
    double v = 0;
    return Trim(text).isEmpty() || TryStrToFloat(text, v);
}

namespace {

// Significant digits (no leading zero) and the decimal exponent of the first one, as
// std::to_chars writes them in scientific form ("d.ddde+xx").
int ScientificDigits(const char *begin, const char *end, char *digits, int &exp10)
{
    int n = 0;
    const char *p = begin;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.')
            digits[n++] = *p;
    ++p; // 'e'
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+'))
        ++p;
    int e = 0;
    for (; p < end; ++p)
        e = e * 10 + (*p - '0');
    exp10 = negative ? -e : e;
    return n;
}

constexpr double kPow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                             1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

// The usual case, without the general conversion: the fewest decimals k for which a decimal
// m / 10^k of at most 15 digits reads back as a (the division of two exact doubles is rounded
// once). That decimal is then also the double rounded to 15 digits, since a double is finer
// than 15 digits everywhere. Fixed notation only; 0 when there is none.
int FewDigits(double a, char *digits, int &exp10)
{
    if (!(a >= 1e-4 && a < 1e15))
        return 0;
    // Amounts have up to four decimals: try four first (a shorter decimal is the same value
    // with zeros after it), then more.
    int k = 4;
    while (k > 0 && a * kPow10[k] >= 1e15)
        --k;
    for (; k <= 18; ++k) {
        // The candidate: a * 10^k to the nearest whole number. The product's own rounding
        // is far below one half at these sizes, so a valid m is never missed.
        const double scaled = a * kPow10[k];
        if (scaled >= 1e15)
            return 0;
        long long m = static_cast<long long>(scaled + 0.5);
        if (static_cast<double>(m) / kPow10[k] != a)
            continue;
        int decimals = k;
        while (decimals > 0 && m % 10 == 0) {
            m /= 10;
            --decimals;
        }
        char rev[20];
        int n = 0;
        for (long long x = m; x > 0; x /= 10)
            rev[n++] = char('0' + x % 10);
        for (int i = 0; i < n; ++i)
            digits[i] = rev[n - 1 - i];
        exp10 = n - 1 - decimals;
        return n;
    }
    return 0;
}

} // namespace

void FloatToStr(double v, NumberText &out)
{
    char *o = out.chars;
    if (v == 0.0 || !std::isfinite(v)) {
        *o = '0';
        out.size = 1;
        return;
    }
    const bool negative = v < 0;
    const double a = std::fabs(v);
    char buf[40];
    char digits[24];
    int exp10 = 0;
    int n = FewDigits(a, digits, exp10);
    if (n == 0) {
        // The shortest text that reads back as the double: when it has at most 15 digits it
        // is also the double rounded to 15 digits.
        const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
        n = ScientificDigits(buf, res.ptr, digits, exp10);
    }
    if (n > 15) {
        // 17 digits, then rounded to 15 by hand: a tie goes away from zero. When the 17-digit
        // rounding shows exactly half, the exact digits decide.
        const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 16);
        n = ScientificDigits(buf, res.ptr, digits, exp10);
        const int tail = (digits[15] - '0') * 10 + (digits[16] - '0');
        bool up = tail > 50;
        if (tail == 50) {
            char exact[800];
            const auto r = std::to_chars(exact, exact + sizeof exact, a, std::chars_format::scientific, 780);
            char all[800];
            int e = 0;
            ScientificDigits(exact, r.ptr, all, e);
            up = all[15] >= '5';
        }
        n = 15;
        if (up) {
            int i = 14;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits[0] = '1';
                n = 1;
                ++exp10;
            }
        }
    }
    while (n > 1 && digits[n - 1] == '0')
        --n;

    if (negative)
        *o++ = '-';
    if (exp10 >= 15 || exp10 < -4) {
        *o++ = digits[0];
        if (n > 1) {
            *o++ = ',';
            std::memcpy(o, digits + 1, std::size_t(n - 1));
            o += n - 1;
        }
        *o++ = 'E';
        o = std::to_chars(o, out.chars + sizeof out.chars, exp10).ptr;
    } else if (exp10 >= 0) {
        const int intLen = exp10 + 1;
        if (n <= intLen) {
            std::memcpy(o, digits, std::size_t(n));
            o += n;
            for (int i = n; i < intLen; ++i)
                *o++ = '0';
        } else {
            std::memcpy(o, digits, std::size_t(intLen));
            o += intLen;
            *o++ = ',';
            std::memcpy(o, digits + intLen, std::size_t(n - intLen));
            o += n - intLen;
        }
    } else {
        *o++ = '0';
        *o++ = ',';
        for (int i = 0; i < -exp10 - 1; ++i)
            *o++ = '0';
        std::memcpy(o, digits, std::size_t(n));
        o += n;
    }
    out.size = int(o - out.chars);
}

QString FloatToStr(double v)
{
    NumberText t;
    FloatToStr(v, t);
    return t.toString();
}

bool TryStrToInt(const QString &s, int &out)
{
    const int len = s.size();
    int p = 0;
    while (p < len && s.at(p) == QLatin1Char(' '))
        ++p;
    bool neg = false;
    if (p < len && (s.at(p) == QLatin1Char('+') || s.at(p) == QLatin1Char('-'))) {
        neg = s.at(p) == QLatin1Char('-');
        ++p;
    }
    if (p >= len)
        return false;
    if (s.at(p) == QLatin1Char('$')) {
        ++p;
        if (p >= len)
            return false;
        quint64 v = 0;
        for (; p < len; ++p) {
            const ushort c = s.at(p).unicode();
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return false;
            v = v * 16 + quint64(d);
            if (v > 0xFFFFFFFFull)
                return false;
        }
        qint64 sv = qint64(qint32(quint32(v)));
        out = int(neg ? -sv : sv);
        return true;
    }
    qint64 v = 0;
    bool any = false;
    for (; p < len; ++p) {
        const QChar c = s.at(p);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        v = v * 10 + (c.unicode() - '0');
        any = true;
        if (v > 2147483648LL)
            return false;
    }
    if (!any)
        return false;
    if (neg)
        v = -v;
    if (v > 2147483647LL || v < -2147483648LL)
        return false;
    out = int(v);
    return true;
}

QString CompleteAmountText(const QString &text)
{
    QString t = text;
    if (!t.contains(QLatin1Char(',')))
        t += QStringLiteral(",00");
    const int n = t.size();
    if (n >= 2 && t.at(n - 2) == QLatin1Char(',') && t.at(n - 1) >= QLatin1Char('0') && t.at(n - 1) <= QLatin1Char('9'))
        t += QLatin1Char('0');
    return t;
}

void CompleteAmountText(NumberText &text)
{
    const int n = text.size;
    if (!std::memchr(text.chars, ',', std::size_t(n))) {
        std::memcpy(text.chars + n, ",00", 3);
        text.size = n + 3;
    } else if (n >= 2 && text.chars[n - 2] == ',' && IsDigit(static_cast<unsigned char>(text.chars[n - 1]))) {
        text.chars[n] = '0';
        text.size = n + 1;
    }
}

namespace {

QString WithoutBlanks(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    return t;
}

} // namespace

QString PadAmountText(const QString &text)
{
    QString t = text;
    if (!t.contains(QLatin1Char(',')))
        t += QStringLiteral(",00");
    if (WithoutBlanks(t) == QStringLiteral(","))
        t = QStringLiteral("0,00");
    if (LeftChars(t, 1) == QStringLiteral(","))
        t = QStringLiteral("0") + WithoutBlanks(t);
    if (RightChars(t, 1) == QStringLiteral(","))
        t = WithoutBlanks(t) + QStringLiteral("00");
    const QString last2 = RightChars(t, 2);
    if (last2.size() == 2 && last2.at(0) == QLatin1Char(',') && last2.at(1) >= QLatin1Char('0') && last2.at(1) <= QLatin1Char('9'))
        t = WithoutBlanks(t) + QStringLiteral("0");
    return t;
}

QString NormalizeAmountText(const QString &text, int decimals)
{
    if (Trim(text).isEmpty())
        return QStringLiteral("0,00");
    double v = 0;
    if (!TryStrToFloat(text, v))
        return QStringLiteral("0,00");
    return NormalizeAmountText(v, decimals);
}

QString NormalizeAmountText(double value, int decimals)
{
    return CompleteAmountText(FloatToStr(RoundDecimals(value, decimals)));
}

QString NormalizeIntegerText(const QString &text)
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        return QStringLiteral("0");
    return FloatToStr(RoundDecimals(v, 0));
}

QString NormalizeNumberText(const QString &text)
{
    if (Trim(text).isEmpty())
        return text;
    double v = 0;
    if (!TryStrToFloat(text, v))
        return QString();
    return FloatToStr(RoundDecimals(v, 4));
}

bool StoredNumberKeepsWhole(const QString &text, int capacity)
{
    const QString t = Trim(text);
    if (t.isEmpty())
        return true;
    double full = 0;
    if (!TryStrToFloat(t, full))
        return false;
    if (t.size() <= capacity)
        return true;
    double cut = 0;
    if (!TryStrToFloat(LeftChars(t, quint16(capacity)), cut))
        return false;
    return std::trunc(cut) == std::trunc(full);
}
