#include "common/data/RecordScan.h"

#include "common/data/Cp1252.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// About a megabyte of whole records per read.
constexpr qint64 BlockBytes = qint64(1) << 20;

// The block the records are read into. Where the system allows, its pages are all mapped at once
// when it is made: touched one by one, each fresh page costs a fault of its own, which on a
// virtual machine is dearer than reading the page.
class ScanBlock
{
public:
    explicit ScanBlock(std::size_t bytes) : m_bytes(bytes)
    {
#if defined(__linux__)
        void *p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (p != MAP_FAILED) {
            m_data = static_cast<char *>(p);
            m_mapped = true;
            return;
        }
#endif
        m_owned.reset(new char[bytes]);
        m_data = m_owned.get();
    }
    ~ScanBlock()
    {
#if defined(__linux__)
        if (m_mapped)
            ::munmap(m_data, m_bytes);
#endif
    }
    ScanBlock(const ScanBlock &) = delete;
    ScanBlock &operator=(const ScanBlock &) = delete;
    char *data() const { return m_data; }
    std::size_t size() const { return m_bytes; }

private:
    std::size_t m_bytes;
    char *m_data = nullptr;
    bool m_mapped = false;
    std::unique_ptr<char[]> m_owned;
};

// The block of a scan, kept for the next scan of the same thread once this one is over: every
// scan after the first reads into pages already there. A scan started while another one runs
// (from its visit) gets a block of its own.
class KeptBlock
{
public:
    explicit KeptBlock(std::size_t bytes)
    {
        if (Spare() && Spare()->size() >= bytes)
            m_block = std::move(Spare());
        else
            m_block = std::make_unique<ScanBlock>(std::max<std::size_t>(bytes, BlockBytes));
    }
    ~KeptBlock()
    {
        if (!Spare())
            Spare() = std::move(m_block);
    }
    KeptBlock(const KeptBlock &) = delete;
    KeptBlock &operator=(const KeptBlock &) = delete;
    char *data() const { return m_block->data(); }
    static void release() { Spare().reset(); }

private:
    static std::unique_ptr<ScanBlock> &Spare()
    {
        thread_local std::unique_ptr<ScanBlock> spare;
        return spare;
    }
    std::unique_ptr<ScanBlock> m_block;
};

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

// Trimming the bytes first gives the same text as decoding and then trimming: a byte up to 32
// decodes to the same code unit, and every byte from 0x80 up to a code unit above 32.
void RecordView::text(FieldSlot f, QString &out) const
{
    const QByteArrayView t = trimmed(f);
    FromCp1252Into(t.data(), int(t.size()), out);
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

void ReleaseScanBlock() { KeptBlock::release(); }

int record_scan_detail::Scan(const RecordFile &file, const std::function<bool(const RecordView &)> &visit)
{
    const int size = file.recordSize();
    const int count = file.count();
    if (count <= 0)
        return 0;
    const int perBlock = int(std::clamp<qint64>(BlockBytes / size, 1, count));
    const KeptBlock buffer(std::size_t(perBlock) * std::size_t(size));
    char *const block = buffer.data();
    int handed = 0;
    for (int first = 1; first <= count; first += perBlock) {
        const int n = qMin(perBlock, count - first + 1);
        file.readRecords(first, n, block);
        for (int i = 0; i < n; ++i) {
            const int k = first + i;
            ++handed;
            if (!visit(RecordView(block + std::size_t(i) * std::size_t(size), size, k, qint64(k - 1) * size)))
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
