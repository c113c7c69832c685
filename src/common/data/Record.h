#pragma once
// Fixed-layout records of stored text fields: one length byte, then up to n Windows-1252
// characters. A layout is a table of (name, capacity, offset); reading and writing follow it.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <initializer_list>
#include <vector>

struct FieldDef
{
    QString name;
    int capacity = 0;
    int offset = 0;
};

// One entry of a layout declaration: a single field, or an array of count fields named
// name + two-digit index ("Quant01" ... "Quant30"), stored one after the other.
struct FieldDecl
{
    const char *name;
    int capacity;
    int count = 0; // 0: a single field
};

class RecordLayout
{
public:
    RecordLayout(std::initializer_list<FieldDecl> decls);
    int size() const { return m_size; }
    int fieldCount() const { return int(m_fields.size()); }
    const std::vector<FieldDef> &fields() const { return m_fields; }
    // Index of a field by name, -1 when the layout has none.
    int indexOf(const QString &name) const { return m_index.value(name, -1); }
    const FieldDef &field(const QString &name) const; // aborts on an unknown name

private:
    std::vector<FieldDef> m_fields;
    QHash<QString, int> m_index;
    int m_size = 0;
};

// Text of a stored field: the length byte clamped to the capacity, Windows-1252 decoded, untrimmed.
QString ReadStoredText(const char *field, int capacity);
// Stores a control's text: trimmed, at most 255 characters converted, cut to the capacity.
void WriteStoredText(char *field, int capacity, const QString &text);

// "Sì" or "No" from a check box; on loading, "Sì" checks, "No" clears, anything else keeps.
QString SiNoText(bool checked);
void ApplySiNo(const QString &storedText, bool &checked);
// True when a flag text, trimmed, is "Sì": the one yes of every stored or settings flag.
bool IsSiFlag(const QString &text);

// One record buffer of a layout. The bytes after a field's used length are kept as they were.
class Record
{
public:
    explicit Record(const RecordLayout &layout);
    const RecordLayout &layout() const { return *m_layout; }
    QByteArray &bytes() { return m_bytes; }
    const QByteArray &bytes() const { return m_bytes; }

    // The stored text, trimmed as every loader trims it.
    QString text(const QString &name) const;
    QString text(int index) const;
    void setText(const QString &name, const QString &value);
    void setText(int index, const QString &value);
    bool siNo(const QString &name, bool current) const;
    void setSiNo(const QString &name, bool checked);

private:
    const RecordLayout *m_layout;
    QByteArray m_bytes;
};
