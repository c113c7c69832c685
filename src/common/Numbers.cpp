/*
 * Converts between numbers and decimal-comma text and rounds values. The amount, integer and
 * number normalisers chain TryStrToFloat, RoundDecimals and FloatToStr, and the amount ones also
 * call CompleteAmountText. TryStrToExtended accepts exactly the texts that TryStrToFloat accepts,
 * but reads them at long double precision.
 */
#include "common/Numbers.h"
#include "common/Text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

// The build fails to compile wherever long double does not have a 64-bit mantissa.
static_assert(std::numeric_limits<long double>::digits == 64, "the rounding needs the 80-bit long double");

static double roundMagnitude(double x, int n)
{
    // f is built by repeated multiplication in double. An n of zero or less leaves f at 1.
    double f = 1.0;
    for (int i = 0; i < n; ++i)
        f = f * 10.0;
    // Adding 0.5 before truncating rounds halves away from zero. For example, x=1.25 and n=1 give
    // 12.5+0.5=13, which truncates to 13, and 13/10 gives 1.3. The volatile forces the sum to be
    // stored as a long double before trunc reads it.
    volatile long double t = static_cast<long double>(x) * static_cast<long double>(f) + 0.5L;
    const long double i = std::trunc(static_cast<long double>(t));
    return static_cast<double>(i / static_cast<long double>(f));
}

double RoundDecimals(double x, int n)
{
    double r = x < 0 ? -roundMagnitude(-x, n) : roundMagnitude(x, n);
    // -0.0 == 0.0 is true, so a negated zero is replaced here. For example, RoundDecimals(-0.001,
    // 2) rounds the magnitude to 0 and would otherwise return -0.0.
    if (r == 0.0)
        r = 0.0; // no negative zero
    return r;
}

bool TryStrToFloat(const QString &s, double &out)
{
    const int len = s.size();
    int p = 0;
    while (p < len && s.at(p) == QLatin1Char(' '))
        ++p;
    // The accepted text is rewritten in C form for from_chars, with "." as the decimal point. A
    // "+" sign is dropped. For example, " 12,5e-1 " becomes "12.5e-1", which gives 1.25.
    std::string num;
    if (p < len && (s.at(p) == QLatin1Char('+') || s.at(p) == QLatin1Char('-'))) {
        if (s.at(p) == QLatin1Char('-'))
            num += '-';
        ++p;
    }
    auto isDigit = [&](int i) { return i < len && s.at(i) >= QLatin1Char('0') && s.at(i) <= QLatin1Char('9'); };
    bool any = false;
    std::string intPart, fracPart;
    while (isDigit(p)) { intPart += char(s.at(p).unicode()); ++p; any = true; }
    if (p < len && s.at(p) == QLatin1Char(',')) {
        ++p;
        any = true;
        while (isDigit(p)) { fracPart += char(s.at(p).unicode()); ++p; }
    }
    // A lone "," counts as a number: it becomes "0.0". An exponent with no mantissa, such as "e5",
    // is rejected.
    if (!any)
        return false;
    std::string exp;
    if (p < len && (s.at(p) == QLatin1Char('e') || s.at(p) == QLatin1Char('E'))) {
        ++p;
        if (p < len && (s.at(p) == QLatin1Char('+') || s.at(p) == QLatin1Char('-'))) {
            if (s.at(p) == QLatin1Char('-'))
                exp += '-';
            ++p;
        }
        if (!isDigit(p))
            return false;
        while (isDigit(p)) { exp += char(s.at(p).unicode()); ++p; }
    }
    while (p < len && s.at(p) == QLatin1Char(' '))
        ++p;
    if (p != len)
        return false;
    num += intPart.empty() ? "0" : intPart;
    num += '.';
    num += fracPart.empty() ? "0" : fracPart;
    if (!exp.empty()) {
        num += 'e';
        num += exp;
    }
    double v = 0;
    const auto res = std::from_chars(num.data(), num.data() + num.size(), v);
    // An out-of-range text such as "1e400" fails here. out is written only on success.
    if (res.ec != std::errc() || res.ptr != num.data() + num.size() || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

double StrToFloat(const QString &s)
{
    double v = 0;
    if (!TryStrToFloat(s, v))
        throw ConvertError("'" + s.toStdString() + "' is not a valid floating point value");
    return v;
}

QString FloatToStr(double v)
{
    if (v == 0.0 || !std::isfinite(v))
        return QStringLiteral("0");
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    std::string sci(buf, res.ptr);
    // sci: [-]d.dddddddddddddde[+-]xx
    bool neg = false;
    if (sci[0] == '-') {
        neg = true;
        sci.erase(0, 1);
    }
    const auto ePos = sci.find('e');
    std::string digits = sci.substr(0, 1) + sci.substr(2, ePos - 2);
    const int exponent = std::stoi(sci.substr(ePos + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out;
    if (exponent >= 15 || exponent < -4) {
        out = digits.substr(0, 1);
        if (digits.size() > 1)
            out += ',' + digits.substr(1);
        out += 'E';
        out += std::to_string(exponent);
    } else if (exponent >= 0) {
        const std::size_t intLen = std::size_t(exponent) + 1;
        if (digits.size() <= intLen) {
            // Missing integer places are filled with zeros: 1200 gives the digits "12", so two
            // zeros are added to make "1200".
            out = digits + std::string(intLen - digits.size(), '0');
        } else {
            out = digits.substr(0, intLen) + ',' + digits.substr(intLen);
        }
    } else {
        out = "0," + std::string(std::size_t(-exponent - 1), '0') + digits;
    }
    if (neg)
        out.insert(out.begin(), '-');
    return QString::fromLatin1(out.c_str());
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
        // Values above 0x7FFFFFFF wrap to negative, so "$FFFFFFFF" gives -1. Any "-" sign is
        // applied after this.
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

int StrToInt(const QString &s)
{
    int v = 0;
    if (!TryStrToInt(s, v))
        throw ConvertError("'" + s.toStdString() + "' is not a valid integer value");
    return v;
}

QString IntToStr(long long v) { return QString::number(v); }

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

QString PadAmountText(const QString &text)
{
    // For example, ",5" becomes "0,5" from the leading-comma step, then "0,50" from the last-two
    // step.
    QString t = text;
    if (!t.contains(QLatin1Char(',')))
        t += QStringLiteral(",00");
    if (Trim(t) == QStringLiteral(","))
        t = QStringLiteral("0,00");
    if (LeftChars(t, 1) == QStringLiteral(","))
        t = QStringLiteral("0") + Trim(t);
    if (RightChars(t, 1) == QStringLiteral(","))
        t = Trim(t) + QStringLiteral("00");
    const QString last2 = RightChars(t, 2);
    if (last2.size() == 2 && last2.at(0) == QLatin1Char(',') && last2.at(1) >= QLatin1Char('0') && last2.at(1) <= QLatin1Char('9'))
        t = Trim(t) + QStringLiteral("0");
    return t;
}

QString NormalizeAmountText(const QString &text, int decimals)
{
    // For example, "3,5" with 0 decimals rounds to 4, FloatToStr gives "4", and completion gives
    // "4,00".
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
    // A blank text is returned with its blanks. "1,23456" gives "1,2346".
    if (Trim(text).isEmpty())
        return text;
    double v = 0;
    if (!TryStrToFloat(text, v))
        return QString();
    return FloatToStr(RoundDecimals(v, 4));
}

bool TryStrToExtended(const QString &s, long double &out)
{
    double check = 0;
    // Any value TryStrToFloat rejects is rejected here, including one that fits a long double but
    // not a double.
    if (!TryStrToFloat(s, check))
        return false; // the grammar is TryStrToFloat's
    // Rewrite the accepted text for from_chars: no blanks, no "+", "." for ",", and a "0" on
    // each side of a separator that has no digits there.
    std::string num;
    for (QChar c : s) {
        const char ch = char(c.unicode());
        if (ch == ' ' || ch == '+')
            continue;
        num += ch == ',' ? '.' : ch;
    }
    const std::size_t dot = num.find('.');
    if (dot != std::string::npos) {
        const bool digitBefore = dot > 0 && num[dot - 1] >= '0' && num[dot - 1] <= '9';
        const bool digitAfter = dot + 1 < num.size() && num[dot + 1] >= '0' && num[dot + 1] <= '9';
        // A "0" is added on a side of the point that has no digit. For example, "-,5" becomes
        // "-0.5", and "3,e5" becomes "3.0e5".
        num = num.substr(0, dot) + (digitBefore ? "." : "0.") + (digitAfter ? "" : "0") + num.substr(dot + 1);
    }
    long double v = 0;
    const auto res = std::from_chars(num.data(), num.data() + num.size(), v);
    if (res.ec != std::errc() || res.ptr != num.data() + num.size() || !std::isfinite(v))
        return false;
    out = v;
    return true;
}
