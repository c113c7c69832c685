#pragma once
// The Windows-1252 code page of every stored text, settings file and export.
#include <QByteArray>
#include <QString>

#include <array>

// Unicode to Windows-1252; a character the code page cannot hold becomes '?'.
QByteArray ToCp1252(const QString &s);
// True when every character of s has a Windows-1252 byte.
bool IsCp1252(const QString &s);
// The position of the first character of s without a Windows-1252 byte; -1 when there is none.
qsizetype FirstNonCp1252(const QString &s);
QString FromCp1252(const QByteArray &bytes);
QString FromCp1252(const char *data, int length);
// The same into a buffer the caller reuses: out is resized and overwritten, and keeps its
// capacity, so decoding many texts into one buffer allocates only while it grows.
void FromCp1252Into(const char *data, int length, QString &out);
// The same into room for length code units that the caller provides.
void FromCp1252Into(const char *data, int length, char16_t *out);
// One character's byte, or -1 when the code page has none.
int Cp1252Byte(QChar c);

// The character of each of the 256 bytes, as FromCp1252 decodes it, for code that decodes
// straight into a text of its own.
inline const char16_t *Cp1252Units()
{
    static const std::array<char16_t, 256> units = [] {
        char bytes[256];
        for (int b = 0; b < 256; ++b)
            bytes[b] = char(b);
        const QString s = FromCp1252(bytes, 256);
        std::array<char16_t, 256> u{};
        for (int b = 0; b < 256; ++b)
            u[std::size_t(b)] = s.at(b).unicode();
        return u;
    }();
    return units.data();
}
