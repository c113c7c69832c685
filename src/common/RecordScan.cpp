/*
 * Reads the records of a RecordFile in blocks of about a megabyte. Each record is handed to a
 * visitor as a RecordView over the block. The file also resolves named fields of a RecordLayout
 * into slots. FieldArray checks that the numbered fields stem01, stem02 and so on lie one after
 * another with equal capacity, so they can be addressed as an array.
 */
#include "common/RecordScan.h"

#include "common/Cp1252.h"

#include <QtGlobal>
#include <algorithm>
#include <memory>

namespace {

// About a megabyte of whole records per read.
constexpr qint64 BlockBytes = qint64(1) << 20;

// Appends the element number with at least two digits: stem Tel with 3 gives Tel03, and with 12
// gives Tel12.
QString ElementName(const QString &stem, int element)
{
    return stem + QStringLiteral("%1").arg(element, 2, 10, QLatin1Char('0'));
}

} // namespace

FieldSlot SlotOf(const RecordLayout &layout, int index)
{
    // An index out of range ends the program through qFatal.
    if (index < 0 || index >= layout.fieldCount())
        qFatal("Record field %d out of range", index);
    return SlotOf(layout.fields()[std::size_t(index)]);
}

FieldSlot SlotOf(const RecordLayout &layout, const QString &name) { return SlotOf(layout.field(name)); }

FieldSlot SlotOf(const RecordLayout &layout, const QString &stem, int element)
{
    return SlotOf(layout.field(ElementName(stem, element)));
}

FieldArray::FieldArray(const RecordLayout &layout, const QString &stem)
{
    const FieldDef &first = layout.field(ElementName(stem, 1));
    m_first = first.offset;
    m_capacity = first.capacity;
    m_count = 1;
    // Counts elements until the first missing name. Each element must start capacity plus one
    // bytes after the previous one: a first element at offset 10 with capacity 5 puts element 2 at
    // 16 and element 3 at 22.
    for (int i; (i = layout.indexOf(ElementName(stem, m_count + 1))) >= 0; ++m_count) {
        const FieldDef &f = layout.fields()[std::size_t(i)];
        if (f.capacity != m_capacity || f.offset != m_first + m_count * (m_capacity + 1))
            qFatal("Record fields %s01.. are not one array", qPrintable(stem));
    }
}

// Trimming the bytes first gives the same text as decoding and then trimming: a byte up to 32
// decodes to the same code unit, and every byte from 0x80 up to a code unit above 32.
void RecordView::text(FieldSlot f, QString &out) const
{
    const StoredBytes t = trimmed(f);
    FromCp1252Into(t.data, t.size, out);
}

QStringView RecordView::text(FieldSlot f, FieldTextBuffer &buffer) const
{
    const StoredBytes t = trimmed(f);
    FromCp1252Into(t.data, t.size, buffer.data());
    // The view spans t.size units of the buffer, so the buffer must hold the whole trimmed field.
    return QStringView(buffer.data(), t.size);
}

bool RecordView::siNo(FieldSlot f, bool current) const
{
    const StoredBytes t = trimmed(f);
    const QByteArrayView v(t.data, t.size);
    if (v == QByteArrayView("S\xEC", 2))
        return true;
    if (v == QByteArrayView("No", 2))
        return false;
    // Any other stored text leaves the caller's value unchanged.
    return current;
}

int record_scan_detail::Scan(const RecordFile &file, const std::function<bool(const RecordView &)> &visit)
{
    const int size = file.recordSize();
    const int count = file.count();
    if (count <= 0)
        return 0;
    // Records per block is a megabyte divided by the record size, at least 1 and at most count. A
    // 500-byte record gives 2097, so 3000 records take blocks 1 to 2097 and 2098 to 3000 (n =
    // 903).
    const int perBlock = int(std::clamp<qint64>(BlockBytes / size, 1, count));
    const std::unique_ptr<char[]> block(new char[std::size_t(perBlock) * std::size_t(size)]);
    int handed = 0;
    for (int first = 1; first <= count; first += perBlock) {
        const int n = qMin(perBlock, count - first + 1);
        file.readRecords(first, n, block.get());
        for (int i = 0; i < n; ++i) {
            const int k = first + i;
            ++handed;
            // Record numbers start at 1, and the file offset is (k - 1) times the size. The
            // returned count includes the record whose visit stopped the scan.
            if (!visit(RecordView(block.get() + std::size_t(i) * std::size_t(size), size, k, qint64(k - 1) * size)))
                return handed;
        }
    }
    return handed;
}
