#pragma once
// Card archives written from a readable fixture: one card a line, "Field=value" pairs joined by
// "|", UTF-8; lines starting with "#" and empty lines are skipped. Each value is stored exactly
// as written (see RecordFixtures.h).
#include "common/data/RecordFile.h"
#include "support/RecordFixtures.h"

#include <QFile>
#include <QStringList>

// Appends the fixture's cards to the archive (created when missing); the number of cards.
inline int WriteCardFixture(const QString &fixturePath, const RecordLayout &layout, const QString &archivePath)
{
    QFile in(fixturePath);
    if (!in.open(QIODevice::ReadOnly))
        return -1;
    RecordFile file = RecordFile::OpenOrCreate(archivePath, layout.size());
    int cards = 0;
    for (const QString &line : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        file.append(MakeRecord(layout, line.trimmed()));
        ++cards;
    }
    file.close();
    return cards;
}
