/*
 * Converts between text and Windows-1252 bytes. Encoding goes one UTF-16 code unit at a time
 * through Cp1252Byte. Decoding widens every byte to a code unit, then replaces the bytes
 * 0x80..0x9F that kHigh maps, leaving the zero slots as their own code units. Every byte therefore
 * decodes to a character that encodes back to that same byte.
 */
#include "common/data/Cp1252.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined (kept as C1 controls).
const char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}

int Cp1252Byte(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // A character in 0x80..0x9F whose slot holds a mapping, such as U+0080, finds nothing and
    // gives -1. One whose slot is 0, such as U+0081, gives its own byte.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u || (kHigh[i] == 0 && u == 0x80 + i))
            return 0x80 + i;
    return -1;
}

bool IsCp1252(const QString &s) { return FirstNonCp1252(s) < 0; }

qsizetype FirstNonCp1252(const QString &s)
{
    for (qsizetype i = 0; i < s.size(); ++i)
        if (Cp1252Byte(s.at(i)) < 0)
            return i;
    return -1;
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

namespace {

// Bytes to UTF-16 code units: 16 bytes at a time where the processor has SSE2, the few bytes
// 0x80..0x9F then looked up.
void DecodeCp1252(const unsigned char *src, int n, char16_t *dst)
{
    int i = 0;
    bool high = false;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    int highMask = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
        // Interleaving with zero widens the 16 bytes to 16 code units. The movemask gathers their
        // top bits to tell whether any byte is 0x80 or above.
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i + 8), _mm_unpackhi_epi8(v, zero));
        highMask |= _mm_movemask_epi8(v);
    }
    // With n of 20, the loop covers bytes 0..15 and this pass rewrites 4..19. Below 16 bytes, the
    // scalar loop does all of them.
    if (i < n && n >= 16) {
        // The last few bytes as the last sixteen, overlapping what is already written.
        const int last = n - 16;
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + last));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + last), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + last + 8), _mm_unpackhi_epi8(v, zero));
        highMask |= _mm_movemask_epi8(v);
        i = n;
    }
    high = highMask != 0;
#endif
    for (; i < n; ++i) {
        dst[i] = src[i];
        high |= src[i] >= 0x80;
    }
    if (!high)
        return;
    // Only bytes 0x80..0x9F change here; 0xA0 and above already equal their code units after
    // widening.
    for (i = 0; i < n; ++i)
        if (src[i] >= 0x80 && src[i] < 0xA0 && kHigh[src[i] - 0x80] != 0)
            dst[i] = kHigh[src[i] - 0x80];
}

} // namespace

void FromCp1252Into(const char *data, int length, char16_t *out)
{
    DecodeCp1252(reinterpret_cast<const unsigned char *>(data), length, out);
}

void FromCp1252Into(const char *data, int length, QString &out)
{
    out.resize(length);
    FromCp1252Into(data, length, reinterpret_cast<char16_t *>(out.data()));
}

QString FromCp1252(const char *data, int length)
{
    QString out;
    FromCp1252Into(data, length, out);
    return out;
}

QString FromCp1252(const QByteArray &bytes) { return FromCp1252(bytes.constData(), int(bytes.size())); }
