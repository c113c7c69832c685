/*
 * Converts between Unicode and Windows-1252 using one 32-entry table for the bytes 0x80..0x9F;
 * every other byte stands for the code point of the same value. Cp1252Byte searches the table to
 * encode, IsCp1252 and ToCp1252 build on it, and FromCp1252 indexes the table directly.
 */
#include "common/Cp1252.h"

namespace {
// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined (kept as C1 controls).
const char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}

int Cp1252Byte(QChar c)
{
    const char16_t u = c.unicode();
    // Below 0x80 and in 0xA0..0xFF the byte equals the code point, so no table search is needed.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u || (kHigh[i] == 0 && u == 0x80 + i))
            return 0x80 + i;
    return -1;
}

bool IsCp1252(const QString &s)
{
    for (QChar c : s)
        if (Cp1252Byte(c) < 0)
            return false;
    return true;
}

QByteArray ToCp1252(const QString &s)
{
    QByteArray out;
    out.reserve(s.size());
    for (QChar c : s) {
        const int b = Cp1252Byte(c);
        out.append(char(b < 0 ? '?' : b));
    }
    return out;
}

QString FromCp1252(const char *data, int length)
{
    QString out;
    out.resize(length);
    for (int i = 0; i < length; ++i) {
        const unsigned char b = static_cast<unsigned char>(data[i]);
        char16_t u = b;
        // A zero entry leaves b as its own code point, the same one Cp1252Byte turns back into b.
        if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0)
            u = kHigh[b - 0x80];
        out[i] = QChar(u);
    }
    return out;
}

QString FromCp1252(const QByteArray &bytes) { return FromCp1252(bytes.constData(), int(bytes.size())); }
