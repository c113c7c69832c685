#pragma once
// What the fuzz targets share: texts drawn from the input, a scratch folder for the targets that
// write files, and the check of a property, whose failure libFuzzer records as a finding.
#include "common/data/Cp1252.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

[[noreturn]] inline void PropertyFailed(const char *property, const char *file, int line, const QString &detail)
{
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n  %s\n", file, line, property,
                 detail.toUtf8().constData());
    std::abort();
}

// Checks a property of the code under test; detail is any QString that explains the case.
#define REQUIRE(cond, detail)                                                                                          \
    do {                                                                                                               \
        if (!(cond))                                                                                                   \
            PropertyFailed(#cond, __FILE__, __LINE__, (detail));                                                       \
    } while (0)

// A text for messages: every character outside printable ASCII as \uXXXX.
inline QString Shown(const QString &s)
{
    QString out = QStringLiteral("\"");
    for (QChar c : s)
        out += (c.unicode() >= 32 && c.unicode() < 127) ? QString(c) : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return out + QLatin1Char('"');
}

// A text of up to maxLength characters, read as Windows-1252 bytes; the byte 0xFF followed by two
// more bytes gives any UTF-16 unit instead, so that characters outside the code page come up too.
inline QString ConsumeText(FuzzedDataProvider &in, std::size_t maxLength)
{
    const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(0, maxLength);
    QString s;
    for (std::size_t i = 0; i < n && in.remaining_bytes() > 0; ++i) {
        const char b = char(in.ConsumeIntegral<unsigned char>());
        if (b == char(0xFF) && in.remaining_bytes() >= 2)
            s += QChar(in.ConsumeIntegral<char16_t>());
        else
            s += FromCp1252(&b, 1);
    }
    return s;
}

// A scratch folder for the whole run, in memory where the system has such a folder.
inline QString ScratchFolder()
{
    static const QString path = [] {
        static QTemporaryDir memory(QStringLiteral("/dev/shm/velmora-fuzz-XXXXXX"));
        if (memory.isValid())
            return memory.path();
        static QTemporaryDir disk;
        return disk.path();
    }();
    return path + QLatin1Char('/');
}
