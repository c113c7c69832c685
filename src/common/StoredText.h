#pragma once
// Fast reading of stored text fields straight from a record's bytes, for code that walks a
// whole archive: trimmed decoding without a temporary, and the field places of a layout
// resolved once by name. The texts are exactly those of ReadStoredText and Record::text.
#include "common/Record.h"

#include <QString>
#include <QStringList>
#include <vector>

// The used bytes of a stored field (length byte clamped to the capacity).
struct StoredBytes
{
    const char *data = nullptr;
    int size = 0;
};
StoredBytes FieldBytes(const char *record, const FieldDef &field);
// The same bytes without the code units up to 32 at either end (the program's trim).
StoredBytes TrimmedFieldBytes(const char *record, const FieldDef &field);

// The character of every Windows-1252 byte (256 entries).
const char16_t *Cp1252Units();
// Appends Windows-1252 bytes decoded; returns the number of characters appended.
int AppendCp1252(QString &out, StoredBytes bytes);
// The stored text trimmed, as Record::text gives it.
QString TrimmedField(const char *record, const FieldDef &field);
// The stored text as stored, untrimmed.
QString RawField(const char *record, const FieldDef &field);

// Field places of a layout looked up once by name; an unknown name is a fault of the caller.
std::vector<FieldDef> FieldDefs(const RecordLayout &layout, const QStringList &names);
