#include "common/data/RecordScan.h"

#include "common/data/Cp1252.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace {

// About 128 KiB of whole records per read, as much as cat reads at once: a bigger block costs
// more in fresh pages than it saves in calls.
constexpr qint64 BlockBytes = qint64(1) << 17;

FieldSlot SlotOfField(const FieldDef &f) { return FieldSlot{f.offset, f.capacity}; }

QString ElementName(const QString &stem, int element)
{
    return stem + QStringLiteral("%1").arg(element, 2, 10, QLatin1Char('0'));
}

// ASCII upper-case letters to lower case; every other byte unchanged.
constexpr std::array<unsigned char, 256> LowerTable()
{
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[std::size_t(i)] = static_cast<unsigned char>(i >= 'A' && i <= 'Z' ? i + 32 : i);
    return t;
}
constexpr std::array<unsigned char, 256> kLower = LowerTable();

} // namespace

FieldSlot SlotOf(const RecordLayout &layout, int index)
{
    if (index < 0 || index >= layout.fieldCount())
        qFatal("Record field %d out of range", index);
    return SlotOfField(layout.fields()[std::size_t(index)]);
}

FieldSlot SlotOf(const RecordLayout &layout, const QString &name) { return SlotOfField(layout.field(name)); }

FieldSlot SlotOf(const RecordLayout &layout, const QString &stem, int element)
{
    return SlotOfField(layout.field(ElementName(stem, element)));
}

FieldArray::FieldArray(const RecordLayout &layout, const QString &stem)
{
    const FieldDef &first = layout.field(ElementName(stem, 1));
    m_first = first.offset;
    m_capacity = first.capacity;
    m_count = 1;
    for (int i; (i = layout.indexOf(ElementName(stem, m_count + 1))) >= 0; ++m_count) {
        const FieldDef &f = layout.fields()[std::size_t(i)];
        if (f.capacity != m_capacity || f.offset != m_first + m_count * (m_capacity + 1))
            qFatal("Record fields %s01.. are not one array", qPrintable(stem));
    }
}

QByteArrayView RecordView::trimmed(FieldSlot f) const
{
    const QByteArrayView s = stored(f);
    const unsigned char *b = reinterpret_cast<const unsigned char *>(s.data());
    qsizetype begin = 0, end = s.size();
    while (begin < end && b[begin] <= 32)
        ++begin;
    while (end > begin && b[end - 1] <= 32)
        --end;
    return s.sliced(begin, end - begin);
}

// Trimming the bytes first gives the same text as decoding and then trimming: a byte up to 32
// decodes to the same code unit, and every byte from 0x80 up to a code unit above 32.
void RecordView::text(FieldSlot f, QString &out) const
{
    const QByteArrayView t = trimmed(f);
    FromCp1252Into(t.data(), int(t.size()), out);
}

QStringView RecordView::text(FieldSlot f, FieldTextBuffer &buffer) const
{
    const QByteArrayView t = trimmed(f);
    FromCp1252Into(t.data(), int(t.size()), buffer.data());
    return QStringView(buffer.data(), t.size());
}

QString RecordView::text(FieldSlot f) const
{
    QString out;
    text(f, out);
    return out;
}

bool RecordView::siNo(FieldSlot f, bool current) const
{
    const QByteArrayView t = trimmed(f);
    if (t == QByteArrayView("S\xEC", 2))
        return true;
    if (t == QByteArrayView("No", 2))
        return false;
    return current;
}

int record_scan_detail::Scan(const RecordFile &file, const std::function<bool(const RecordView &)> &visit)
{
    const int size = file.recordSize();
    const int count = file.count();
    if (count <= 0)
        return 0;
    const int perBlock = int(std::clamp<qint64>(BlockBytes / size, 1, count));
    const std::unique_ptr<char[]> block(new char[std::size_t(perBlock) * std::size_t(size)]);
    int handed = 0;
    for (int first = 1; first <= count; first += perBlock) {
        const int n = qMin(perBlock, count - first + 1);
        file.readRecords(first, n, block.get());
        for (int i = 0; i < n; ++i) {
            const int k = first + i;
            ++handed;
            if (!visit(RecordView(block.get() + std::size_t(i) * std::size_t(size), size, k, qint64(k - 1) * size)))
                return handed;
        }
    }
    return handed;
}

StoredTextFinder::StoredTextFinder(const QString &text)
{
    m_never = text.isEmpty() || !IsCp1252(text);
    if (m_never)
        return;
    m_lower = ToCp1252(text);
    for (char &c : m_lower)
        c = char(kLower[static_cast<unsigned char>(c)]);
}

bool StoredTextFinder::foundIn(QByteArrayView stored) const
{
    if (m_never)
        return false;
    const qsizetype m = m_lower.size();
    const qsizetype n = stored.size();
    if (m > n)
        return false;
    const unsigned char *h = reinterpret_cast<const unsigned char *>(stored.data());
    const unsigned char *p = reinterpret_cast<const unsigned char *>(m_lower.constData());
    const unsigned char first = p[0];
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (kLower[h[i]] != first)
            continue;
        qsizetype j = 1;
        while (j < m && kLower[h[i + j]] == p[j])
            ++j;
        if (j == m)
            return true;
    }
    return false;
}
