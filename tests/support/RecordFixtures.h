#pragma once
// Records for tests of the plain parts, written field by field exactly as given (blanks kept,
// unlike a window's store), from a short "Field=value|Field=value" text.
#include "common/data/Cp1252.h"
#include "common/data/Record.h"

#include <QStringList>
#include <cstring>

// Puts a text into a field as stored bytes, untrimmed, cut to the field's capacity.
inline void SetStored(Record &record, const QString &field, const QString &value)
{
    const FieldDef &f = record.layout().field(field);
    const QByteArray bytes = ToCp1252(value).left(f.capacity);
    char *p = record.bytes().data() + f.offset;
    p[0] = char(bytes.size());
    std::memcpy(p + 1, bytes.constData(), std::size_t(bytes.size()));
}

inline Record MakeRecord(const RecordLayout &layout, const QString &assignments)
{
    Record r(layout);
    for (const QString &a : assignments.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const qsizetype eq = a.indexOf(QLatin1Char('='));
        SetStored(r, a.left(eq), a.mid(eq + 1));
    }
    return r;
}
