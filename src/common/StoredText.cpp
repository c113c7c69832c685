/*
 * Reads stored text fields straight out of a record's bytes. A field sits at its offset as a
 * length byte followed by its characters. The helpers hand back the used bytes, trim them as
 * bytes, and decode them through a 256-entry table that FromCp1252 fills on first use, so the text
 * matches what that decoder gives.
 */
#include "common/StoredText.h"

#include "common/Cp1252.h"

namespace {

// Byte to character of the code page, built once from the program's own decoder.
struct DecodeTable
{
    char16_t unit[256];
    DecodeTable()
    {
        char bytes[256];
        for (int i = 0; i < 256; ++i)
            bytes[i] = char(i);
        const QString s = FromCp1252(bytes, 256);
        for (int i = 0; i < 256; ++i)
            unit[i] = s.at(i).unicode();
    }
};

const DecodeTable &Table()
{
    // A function-local static: the table is built once, on the first call, even when the first
    // calls race.
    static const DecodeTable table;
    return table;
}

} // namespace

const char16_t *Cp1252Units() { return Table().unit; }

StoredBytes FieldBytes(const char *record, const FieldDef &field)
{
    const char *p = record + field.offset;
    // The length byte is read unsigned, 0..255, and a larger value than the capacity is cut down:
    // a length byte of 200 in a field of capacity 50 gives 50 bytes.
    int len = static_cast<unsigned char>(p[0]);
    if (len > field.capacity)
        len = field.capacity;
    return StoredBytes{p + 1, len};
}

StoredBytes TrimmedFieldBytes(const char *record, const FieldDef &field)
{
    StoredBytes b = FieldBytes(record, field);
    // Bytes up to 32 decode to the same code units and no other byte decodes to one.
    while (b.size > 0 && static_cast<unsigned char>(b.data[0]) <= 32) {
        ++b.data;
        --b.size;
    }
    while (b.size > 0 && static_cast<unsigned char>(b.data[b.size - 1]) <= 32)
        --b.size;
    return b;
}

int AppendCp1252(QString &out, StoredBytes bytes)
{
    const DecodeTable &t = Table();
    const qsizetype at = out.size();
    // Each byte gives exactly one code unit, so the text grows by the byte count and is filled in
    // place. Empty bytes append nothing and return 0.
    out.resize(at + bytes.size);
    QChar *d = out.data() + at;
    for (int i = 0; i < bytes.size; ++i)
        d[i] = QChar(t.unit[static_cast<unsigned char>(bytes.data[i])]);
    return bytes.size;
}

QString TrimmedField(const char *record, const FieldDef &field)
{
    QString s;
    AppendCp1252(s, TrimmedFieldBytes(record, field));
    return s;
}

QString RawField(const char *record, const FieldDef &field)
{
    QString s;
    AppendCp1252(s, FieldBytes(record, field));
    return s;
}

std::vector<FieldDef> FieldDefs(const RecordLayout &layout, const QStringList &names)
{
    std::vector<FieldDef> out;
    out.reserve(std::size_t(names.size()));
    for (const QString &n : names)
        out.push_back(layout.field(n));
    return out;
}
