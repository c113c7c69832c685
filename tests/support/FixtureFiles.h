#pragma once
// The small files in tests/fixtures the tests compare what the program writes against.
#include <QByteArray>
#include <QFile>
#include <QString>

// The bytes of tests/fixtures/<relative>; a missing fixture reads as a text naming it, so the
// comparison fails and says which.
inline QByteArray FixtureBytes(const QString &relative)
{
    QFile f(QString::fromUtf8(VELMORA_FIXTURES_DIR "/") + relative);
    if (!f.open(QIODevice::ReadOnly))
        return "missing fixture " + relative.toUtf8();
    return f.readAll();
}
