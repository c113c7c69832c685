/*
 * Builds field layouts and reads and writes fields in record buffers. A RecordLayout lays the
 * declared fields end to end, each taking its capacity plus one length byte. Record finds a field
 * by index or name in its layout and goes through ReadStoredText and WriteStoredText, which keep
 * the length byte and the Windows-1252 bytes, with Sì/No flags built on top.
 */
#include "common/data/Record.h"

#include "common/data/Cp1252.h"
#include "common/data/Text.h"

#include <QtGlobal>

RecordLayout::RecordLayout(std::initializer_list<FieldDecl> decls)
{
    auto add = [this](const QString &name, int capacity) {
        m_index.insert(name, int(m_fields.size()));
        m_fields.push_back(FieldDef{name, capacity, m_size});
        // Each field takes its capacity plus the length byte, so with capacities 10 then 5 the
        // offsets are 0 and 11 and the size is 17.
        m_size += capacity + 1;
    };
    for (const FieldDecl &d : decls) {
        if (d.count == 0) {
            add(QString::fromLatin1(d.name), d.capacity);
        } else {
            // An entry named "Quant" with count 3 adds Quant01, Quant02 and Quant03.
            for (int i = 1; i <= d.count; ++i)
                add(QStringLiteral("%1%2").arg(QLatin1String(d.name)).arg(i, 2, 10, QLatin1Char('0')), d.capacity);
        }
    }
}

const FieldDef &RecordLayout::field(const QString &name) const
{
    const int i = indexOf(name);
    if (i < 0)
        qFatal("Unknown record field %s", qPrintable(name));
    return m_fields[std::size_t(i)];
}

QString ReadStoredText(const char *field, int capacity)
{
    int len = static_cast<unsigned char>(field[0]);
    if (len > capacity)
        len = capacity; // a damaged length never reaches into the next field
    return FromCp1252(field + 1, len);
}

void WriteStoredText(char *field, int capacity, const QString &text)
{
    // The length byte holds at most 255, so the text is cut there before conversion and then to
    // the capacity; the bytes past the new length keep their old values.
    QByteArray bytes = ToCp1252(Trim(text).left(255));
    if (bytes.size() > capacity)
        bytes.truncate(capacity);
    field[0] = char(bytes.size());
    std::copy(bytes.constBegin(), bytes.constEnd(), field + 1);
}

QString SiNoText(bool checked) { return checked ? QStringLiteral("S\u00EC") : QStringLiteral("No"); }

bool IsSiFlag(const QString &text) { return Trim(text) == SiNoText(true); }

void ApplySiNo(const QString &storedText, bool &checked)
{
    if (IsSiFlag(storedText))
        checked = true;
    else if (Trim(storedText) == SiNoText(false))
        checked = false;
}

Record::Record(const RecordLayout &layout) : m_layout(&layout), m_bytes(layout.size(), '\0') {}

QString Record::text(int index) const
{
    const FieldDef &f = m_layout->fields()[std::size_t(index)];
    return Trim(ReadStoredText(m_bytes.constData() + f.offset, f.capacity));
}

QString Record::text(const QString &name) const
{
    const FieldDef &f = m_layout->field(name);
    return Trim(ReadStoredText(m_bytes.constData() + f.offset, f.capacity));
}

void Record::setText(int index, const QString &value)
{
    const FieldDef &f = m_layout->fields()[std::size_t(index)];
    WriteStoredText(m_bytes.data() + f.offset, f.capacity, value);
}

void Record::setText(const QString &name, const QString &value)
{
    const FieldDef &f = m_layout->field(name);
    WriteStoredText(m_bytes.data() + f.offset, f.capacity, value);
}

bool Record::siNo(const QString &name, bool current) const
{
    // current comes back unchanged when the stored text is neither flag.
    ApplySiNo(text(name), current);
    return current;
}

void Record::setSiNo(const QString &name, bool checked) { setText(name, SiNoText(checked)); }
