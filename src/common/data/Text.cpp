#include "common/data/Text.h"

QString LeftChars(const QString &s, quint16 n) { return s.left(n); }

QString RightChars(const QString &s, quint16 n)
{
    const int len = s.size();
    const int k = n > len ? len : n;
    return s.right(k);
}

QString MidChars(const QString &s, quint16 from, quint16 count)
{
    const int start = (from == 0 ? 1 : from) - 1;
    if (start >= s.size() || count == 0)
        return QString();
    return s.mid(start, count);
}

bool IsDigitsOnly(const QString &s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString Trim(const QString &s)
{
    int b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= 32)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 32)
        --e;
    return s.mid(b, e - b);
}

QString UpperCase(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r;
}

QString LowerCase(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return r;
}

int CompareTextNoCase(const QString &a, const QString &b)
{
    const int n = std::min(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        ushort x = a.at(i).unicode(), y = b.at(i).unicode();
        if (x >= 'a' && x <= 'z') x -= 32;
        if (y >= 'a' && y <= 'z') y -= 32;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

namespace {
QChar g_dateSeparator = QLatin1Char('/');
QDate g_today;
}

QChar DateSeparator() { return g_dateSeparator; }
void SetDateSeparator(QChar sep) { g_dateSeparator = sep; }
QDate Today() { return g_today.isValid() ? g_today : QDate::currentDate(); }
void SetTodayForTesting(const QDate &d) { g_today = d; }

bool TryStrToDate(const QString &s, QDate &out)
{
    // Up to three numbers separated by the date separator, day-month-year: day and month of
    // one or two digits, a year of one or two digits placed in the hundred years that begin 50
    // years ago, a longer one taken as written; blanks between the parts and one trailing
    // separator are skipped; anything else left over fails.
    int pos = 0;
    const int len = s.size();
    auto skipBlanks = [&] { while (pos < len && s.at(pos) == QLatin1Char(' ')) ++pos; };
    auto readNumber = [&](int &value, int &digits) -> bool {
        skipBlanks();
        value = 0;
        digits = 0;
        while (pos < len && s.at(pos) >= QLatin1Char('0') && s.at(pos) <= QLatin1Char('9')) {
            if (value < 100000) // past every year, however many leading zeros come first
                value = value * 10 + (s.at(pos).unicode() - '0');
            ++digits;
            ++pos;
        }
        return digits > 0;
    };
    auto readSeparator = [&]() -> bool {
        skipBlanks();
        if (pos < len && s.at(pos) == g_dateSeparator) {
            ++pos;
            return true;
        }
        return false;
    };
    int n[3] = {0, 0, 0};
    int d[3] = {0, 0, 0};
    int count = 0;
    if (!readNumber(n[0], d[0]))
        return false;
    count = 1;
    while (count < 3 && readSeparator()) {
        skipBlanks();
        if (pos >= len)
            break; // one trailing separator
        if (!readNumber(n[count], d[count]))
            return false;
        ++count;
    }
    if (count == 3)
        readSeparator(); // one trailing separator after the year
    skipBlanks();
    if (pos != len || count < 2)
        return false;
    if (d[0] > 2 || d[1] > 2)
        return false; // day and month have one or two digits
    const int currentYear = Today().year();
    int year = currentYear;
    if (count == 3) {
        year = n[2];
        if (d[2] <= 2) {
            const int windowStart = currentYear - 50;
            year += (windowStart / 100) * 100;
            if (year < windowStart)
                year += 100;
        }
    }
    if (year < 1 || year > 9999)
        return false;
    const QDate date(year, n[1], n[0]);
    if (!date.isValid())
        return false;
    out = date;
    return true;
}

QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString DateToStr(const QDate &d)
{
    return TwoDigits(d.day()) + g_dateSeparator + TwoDigits(d.month()) + g_dateSeparator
           + QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString CurrentYearText() { return QStringLiteral("%1").arg(Today().year(), 4, 10, QLatin1Char('0')); }

QString UpperTrimmedText(const QString &text) { return UpperCase(Trim(text)); }

QString ApplyTextSteps(const QString &text, TextSteps steps)
{
    switch (steps) {
    case TextSteps::None:
        return text;
    case TextSteps::Trim:
        return Trim(text);
    case TextSteps::UpperCase:
        return UpperCase(text);
    case TextSteps::TrimUpperCase:
        return UpperTrimmedText(text);
    }
    return text;
}

QString WithoutLineBreaks(const QString &s)
{
    QString out = s;
    out.remove(QLatin1Char('\r'));
    out.remove(QLatin1Char('\n'));
    return out;
}

bool HasLineBreak(const QString &s) { return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')); }

QString WithoutControlCharacters(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        // C0, DEL and C1 (U+0080 to U+009F): the code page would store five of the C1 ones as
        // bytes no program shows.
        if (u == u'\t')
            out += QLatin1Char(' ');
        else if (u >= 0x20 && !(u >= 0x7F && u <= 0x9F))
            out += c;
    }
    return out;
}
