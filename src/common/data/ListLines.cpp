/*
 * Builds the fixed-width list lines from a record's stored Windows-1252 bytes, holds them in
 * ListEntries, and sorts, reads, picks and searches them. Each ListLineFormat is built once, as a
 * function-local static, and adds up while it is built the most bytes a line can take. addTo asks
 * the entries for that much room after the last line, writes the line in place and closes it at
 * the length actually written. SortListEntries keeps a separate order of stored lines, so nothing
 * is moved. Both findNext overloads share one walk, FindNextLine, and differ only in how a line is
 * read.
 */
#include "common/data/ListLines.h"

#include "common/data/CardRecords.h"
#include "common/data/DocumentRecord.h"
#include "common/data/Cp1252.h"
#include "common/data/Text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

// Width 0 or less gives the empty text. For example ("abc", 5) gives "abc  " and ("abcdef", 4)
// gives "abcd".
QString PadText(const QString &s, int width)
{
    if (width <= 0)
        return QString();
    if (s.size() >= width)
        return s.left(width);
    return s + QString(width - s.size(), QLatin1Char(' '));
}

ListLineFormat &ListLineFormat::text(const char *literal)
{
    const QString t = QString::fromUtf8(literal);
    // The literal is stored as code-page bytes, one per character, so its byte count is also its
    // share of the line's width and of m_maxLength.
    Q_ASSERT(IsCp1252(t));
    Piece p;
    p.literal = ToCp1252(t);
    m_maxLength += p.literal.size();
    m_pieces.push_back(p);
    return *this;
}

ListLineFormat &ListLineFormat::field(const QStringList &names, int width, const char *joiner)
{
    Piece p;
    for (const QString &n : names)
        p.fields.push_back(SlotOf(m_layout, n));
    p.joiner = ToCp1252(QString::fromUtf8(joiner));
    p.width = width;
    // The room a piece needs is its fields' capacities plus one joiner between each two, or its
    // width when that is larger (padding). For example, capacities 10 and 8 with the joiner " del
    // " need 23 bytes, and width 25 makes it 25. A Whole width (-1) never wins the max.
    qsizetype whole = p.joiner.size() * qsizetype(p.fields.size() - 1);
    for (const FieldSlot &f : p.fields)
        whole += f.capacity;
    m_maxLength += std::max<qsizetype>(whole, width);
    m_pieces.push_back(p);
    return *this;
}

// d must have room for m_maxLength bytes. Lengths are bytes and also characters, so cutting and
// padding work on characters. A too-long piece is cut by moving d back, and the bytes left past it
// are overwritten by the next piece or fall outside the returned end.
char *ListLineFormat::write(const RecordView &record, char *d) const
{
    const auto put = [&d](const char *s, qsizetype n) {
        std::memcpy(d, s, std::size_t(n));
        d += n;
    };
    for (const Piece &p : m_pieces) {
        if (p.fields.empty()) {
            put(p.literal.constData(), p.literal.size());
            continue;
        }
        char *const start = d;
        for (std::size_t i = 0; i < p.fields.size(); ++i) {
            if (i > 0)
                put(p.joiner.constData(), p.joiner.size());
            const QByteArrayView b = record.trimmed(p.fields[i]);
            put(b.data(), b.size());
        }
        if (p.width == Whole)
            continue;
        if (d - start > p.width)
            d = start + p.width;
        while (d - start < p.width)
            *d++ = ' ';
    }
    return d;
}

QString ListLineFormat::line(const RecordView &record) const
{
    // The buffer is kept per thread and grows only to the largest format used, so building many
    // lines allocates it once. Sizing it to m_maxLength is what keeps write inside it.
    thread_local std::vector<char> scratch;
    scratch.resize(std::size_t(m_maxLength));
    const int n = int(write(record, scratch.data()) - scratch.data());
    QString out(n, Qt::Uninitialized);
    FromCp1252Into(scratch.data(), n, reinterpret_cast<char16_t *>(out.data()));
    return out;
}

void ListLineFormat::addTo(ListEntries &entries, const RecordView &record) const
{
    // The room is maxLength bytes, and closeLine trims it to the bytes write returned.
    char *const room = entries.lineRoom(m_maxLength);
    entries.closeLine(write(record, room) - room, record.number());
}

namespace {

using N = QStringList;
constexpr int Whole = ListLineFormat::Whole;

ListLineFormat CustomerFormat(const char *last)
{
    ListLineFormat f(CustomerLayout());
    // The fixed part is 115 characters (30+7+16+7+16+9+28+2), and the last field follows at its
    // own length.
    f.field(N{"Cognome", "Nome"}, 30).text("  Tel. ").field(N{"Recapito"}, 16).text("  C.F. ").field(N{"CodFisc"}, 16)
        .text("  Città: ").field(N{"ComuneRes"}, 28).text("  ").field(N{QString::fromLatin1(last)}, Whole);
    return f;
}

ListLineFormat SupplierFormat(const char *last)
{
    ListLineFormat f(SupplierLayout());
    f.field(N{"Ditta"}, 30).text("  ").field(N{"Titolare"}, 30).text("  Tel. ").field(N{"Recapito"}, 20).text("  ")
        .field(N{QString::fromLatin1(last)}, Whole);
    return f;
}

ListLineFormat ProductFormat(bool inventory)
{
    ListLineFormat f(ProductLayout());
    // The UTF-8 euro sign in the literal becomes one code-page byte, so "  Costo: € " adds 11
    // characters to the line.
    f.field(N{"Codice"}, 30).text("  ").field(N{"Marca", "Modello"}, 40).text(inventory ? "  Costo: € " : "  Costo: ")
        .field(N{"Costo"}, 12).text("  Giacenza: ").field(N{"Giacenza"}, 12);
    if (inventory)
        f.text("  Valore: € ").field(N{"Valore"}, Whole);
    else
        f.text("  Note: ").field(N{"Note"}, Whole);
    return f;
}

ListLineFormat ImportFormat()
{
    ListLineFormat f(ProductLayout());
    f.field(N{"Codice"}, 30).text("  ").field(N{"Descrizione"}, 45).text("  Prezzo: ").field(N{"Prezzo"}, 15)
        .text("  Giacenza: ").field(N{"Giacenza"}, Whole);
    return f;
}

// A quote or invoice line after prefix (UTF-8).
ListLineFormat DocumentFormat(const char *prefix)
{
    ListLineFormat f(DocumentLayout());
    // An empty prefix adds no piece. Without a prefix the fixed part is 131 characters, and "Prev.
    // n. " or "Fatt. n. " brings it to 140 before the total.
    if (*prefix)
        f.text(prefix);
    f.field(N{"NumFatt", "Data"}, 25, " del ").text("  ").field(N{"Cliente"}, 35).text("  P.I. ")
        .field(N{"IvaCliente"}, 11).text("  Rif. ").field(N{"Riferimenti"}, 35).text("  Tot. € ")
        .field(N{"TotFattura"}, Whole);
    return f;
}

} // namespace

const ListLineFormat &CustomerListFormat()
{
    static const ListLineFormat f = CustomerFormat("Note");
    return f;
}

const ListLineFormat &CustomerRecontactFormat()
{
    static const ListLineFormat f = CustomerFormat("Questioni");
    return f;
}

const ListLineFormat &SupplierListFormat()
{
    static const ListLineFormat f = SupplierFormat("Note");
    return f;
}

const ListLineFormat &SupplierRecontactFormat()
{
    static const ListLineFormat f = SupplierFormat("Questioni");
    return f;
}

const ListLineFormat &ProductListFormat()
{
    static const ListLineFormat f = ProductFormat(false);
    return f;
}

const ListLineFormat &InventoryListFormat()
{
    static const ListLineFormat f = ProductFormat(true);
    return f;
}

const ListLineFormat &ImportListFormat()
{
    static const ListLineFormat f = ImportFormat();
    return f;
}

const ListLineFormat &QuoteListFormat()
{
    static const ListLineFormat f = DocumentFormat("Prev. n. ");
    // The assertion keeps this format and DocumentListLine called with QuoteLinePrefix giving the
    // same text.
    Q_ASSERT(QuoteLinePrefix == QLatin1String("Prev. n. "));
    return f;
}

const ListLineFormat &InvoiceListFormat()
{
    static const ListLineFormat f = DocumentFormat("Fatt. n. ");
    Q_ASSERT(InvoiceLinePrefix == QLatin1String("Fatt. n. "));
    return f;
}

QString CustomerListLine(const RecordView &record) { return CustomerListFormat().line(record); }
QString CustomerRecontactLine(const RecordView &record) { return CustomerRecontactFormat().line(record); }
QString SupplierListLine(const RecordView &record) { return SupplierListFormat().line(record); }
QString SupplierRecontactLine(const RecordView &record) { return SupplierRecontactFormat().line(record); }
QString ProductListLine(const RecordView &record) { return ProductListFormat().line(record); }
QString InventoryListLine(const RecordView &record) { return InventoryListFormat().line(record); }
QString ImportListLine(const RecordView &record) { return ImportListFormat().line(record); }

QString DocumentListLine(const RecordView &record, const QString &prefix)
{
    // The prefix is put before the line as text, so any prefix works here, including one the code
    // page cannot hold.
    static const ListLineFormat f = DocumentFormat("");
    return prefix + f.line(record);
}

// ---------------------------------------------------------------------------------------------
// The entries

ListEntries::ListEntries(std::initializer_list<ListEntry> entries)
{
    for (const ListEntry &e : entries)
        add(e.line, e.record);
}

void ListEntries::reserve(std::size_t lines, qsizetype bytesPerLine)
{
    m_bytes.reserve(m_bytes.size() + qsizetype(lines) * bytesPerLine);
    m_ends.reserve(m_ends.size() + lines);
    m_records.reserve(m_records.size() + lines);
}

void ListEntries::squeeze()
{
    m_bytes.squeeze();
}

char *ListEntries::lineRoom(qsizetype maxBytes)
{
    const qsizetype used = m_bytes.size();
    // When the room runs out the capacity at least doubles, so adding lines one by one costs
    // amortised constant time. The returned pointer is valid only until the next lineRoom.
    if (m_bytes.capacity() - used < maxBytes)
        m_bytes.reserve(std::max(used + maxBytes, 2 * m_bytes.capacity()));
    m_bytes.resize(used + maxBytes); // not initialised, and within the room reserved
    return m_bytes.data() + used;
}

void ListEntries::closeLine(qsizetype length, int record)
{
    // A line ends where the previous one ended plus its length. The resize gives back the unused
    // part of the room from lineRoom.
    const qsizetype used = (m_ends.empty() ? 0 : qsizetype(m_ends.back())) + length;
    Q_ASSERT(length >= 0 && used <= m_bytes.size() && used <= qsizetype(std::numeric_limits<quint32>::max()));
    m_bytes.resize(used);
    // Once the list is sorted, a new line is placed at the end of the list order, not in its
    // sorted place.
    if (!m_order.empty())
        m_order.push_back(quint32(m_records.size()));
    m_ends.push_back(quint32(used));
    m_records.push_back(record);
}

void ListEntries::add(const QString &line, int record)
{
    const qsizetype n = line.size();
    char *const room = lineRoom(n);
    const char16_t *units = Cp1252Units();
    for (qsizetype k = 0; k < n; ++k) {
        const char16_t u = line.at(k).unicode();
        // Bytes below 0x80 are the ASCII characters themselves. A character the code page lacks (b
        // < 0), or whose byte would decode to another character, makes the whole line a wide line.
        const int b = u < 0x80 ? int(u) : Cp1252Byte(QChar(u));
        if (b < 0 || units[b] != u) {
            // Kept as it is: the code page would change it.
            m_wide.emplace_back(quint32(m_records.size()), line);
            closeLine(0, record);
            return;
        }
        room[k] = char(b);
    }
    closeLine(n, record);
}

const QString *ListEntries::wideLine(std::size_t s) const
{
    if (m_wide.empty())
        return nullptr;
    // The search relies on m_wide being ascending by stored line, which add keeps.
    const auto it = std::lower_bound(m_wide.begin(), m_wide.end(), s,
                                     [](const std::pair<quint32, QString> &w, std::size_t k) { return w.first < k; });
    return it != m_wide.end() && it->first == s ? &it->second : nullptr;
}

void ListEntries::slotLineInto(std::size_t s, QString &out) const
{
    if (const QString *wide = wideLine(s)) {
        out = *wide;
        return;
    }
    const qsizetype start = lineStart(s);
    FromCp1252Into(m_bytes.constData() + start, int(m_ends[s] - start), out);
}

QString ListEntries::line(std::size_t i) const
{
    const std::size_t s = slot(i);
    if (const QString *wide = wideLine(s))
        return *wide;
    const qsizetype start = lineStart(s);
    const int n = int(m_ends[s] - start);
    QString out(n, Qt::Uninitialized);
    FromCp1252Into(m_bytes.constData() + start, n, reinterpret_cast<char16_t *>(out.data()));
    return out;
}

void ListEntries::lineInto(std::size_t i, QString &out) const { slotLineInto(slot(i), out); }

qsizetype ListEntries::trimmedLength(std::size_t i) const
{
    const std::size_t s = slot(i);
    if (const QString *wide = wideLine(s)) {
        qsizetype n = wide->size();
        // Only blanks are dropped from the end, not other white space.
        while (n > 0 && wide->at(n - 1) == QLatin1Char(' '))
            --n;
        return n;
    }
    const qsizetype start = lineStart(s);
    qsizetype end = m_ends[s];
    while (end > start && m_bytes.at(end - 1) == ' ')
        --end;
    return end - start;
}

namespace {

// A before b in CompareTextNoCase's order: A-Z folded to capitals, code unit by code unit, a
// prefix before the longer text. Folded as it compares, so sorting copies no line.
bool BeforeNoCase(const QString &a, const QString &b)
{
    // Equal units are skipped without folding. For example "abc" before "ABD" is true: a/A and b/B
    // fold equal, and C comes before D.
    const char16_t *x = reinterpret_cast<const char16_t *>(a.constData());
    const char16_t *y = reinterpret_cast<const char16_t *>(b.constData());
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t p = x[i], q = y[i];
        if (p == q)
            continue;
        if (p >= u'a' && p <= u'z')
            p = char16_t(p - 32);
        if (q >= u'a' && q <= u'z')
            q = char16_t(q - 32);
        if (p != q)
            return p < q;
    }
    return a.size() < b.size();
}

// Each byte's character as BeforeNoCase compares it: decoded, a-z folded to capitals. The
// order of the bytes is not the order of their characters (0x80, the euro sign, sorts after
// every letter of Latin-1).
const std::array<char16_t, 256> &FoldedUnits()
{
    // The table is built once from the code page's decoding table.
    static const std::array<char16_t, 256> folded = [] {
        std::array<char16_t, 256> f{};
        const char16_t *units = Cp1252Units();
        for (int b = 0; b < 256; ++b) {
            const char16_t u = units[b];
            f[std::size_t(b)] = (u >= u'a' && u <= u'z') ? char16_t(u - 32) : u;
        }
        return f;
    }();
    return folded;
}

// BeforeNoCase over two lines' Windows-1252 bytes.
bool BytesBeforeNoCase(const unsigned char *x, qsizetype nx, const unsigned char *y, qsizetype ny,
                       const std::array<char16_t, 256> &folded)
{
    const qsizetype n = std::min(nx, ny);
    qsizetype i = 0;
    // Equal bytes are equal characters: the common start is passed over eight bytes at a time.
    for (; i + 8 <= n; i += 8) {
        quint64 u, v;
        std::memcpy(&u, x + i, 8);
        std::memcpy(&v, y + i, 8);
        if (u != v)
            break;
    }
    for (; i < n; ++i) {
        // Different bytes can still be the same character folded (a and A), so only the folded
        // values decide the order.
        if (x[i] == y[i])
            continue;
        const char16_t p = folded[x[i]], q = folded[y[i]];
        if (p != q)
            return p < q;
    }
    return nx < ny;
}

} // namespace

void SortListEntries(ListEntries &entries)
{
    const std::size_t n = entries.size();
    // The order starts from the current list order, so equal lines keep the order they already
    // have (added order, or the earlier sort with later lines after it).
    std::vector<quint32> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = quint32(entries.slot(i));
    const auto &folded = FoldedUnits();
    const auto *bytes = reinterpret_cast<const unsigned char *>(entries.m_bytes.constData());
    const auto before = [&](quint32 a, quint32 b) {
        // Wide lines have no bytes, so a pair with one of them is compared as decoded text.
        // Because FoldedUnits gives each byte its decoded, folded character, both ways give the
        // same order and mixed pairs stay consistent.
        if (!entries.m_wide.empty() && (entries.wideLine(a) || entries.wideLine(b))) {
            QString x, y;
            entries.slotLineInto(a, x);
            entries.slotLineInto(b, y);
            return BeforeNoCase(x, y);
        }
        const qsizetype sa = entries.lineStart(a), sb = entries.lineStart(b);
        return BytesBeforeNoCase(bytes + sa, entries.m_ends[a] - sa, bytes + sb, entries.m_ends[b] - sb, folded);
    };
    std::stable_sort(order.begin(), order.end(), before);
    entries.m_order = std::move(order);
}

QStringList ListEntryLines(const ListEntries &entries)
{
    QStringList out;
    out.reserve(qsizetype(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i)
        out << entries.line(i);
    return out;
}

int ListLineLookup(const ListEntries &entries, int row)
{
    // Record numbers start at 1, so 0 stands for no record.
    if (row < 0 || std::size_t(row) >= entries.size())
        return 0;
    return entries.record(std::size_t(row));
}

qsizetype LongestTrimmedLine(const ListEntries &entries)
{
    qsizetype longest = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        longest = std::max(longest, entries.trimmedLength(i));
    return longest;
}

bool ContainsTextNoCase(const QString &text, const QString &key)
{
    const qsizetype n = text.size(), m = key.size();
    if (m == 0 || m > n)
        return false;
    // Only A-Z are folded, to lower case, on both sides. For example "Rossi" contains "OSS" from
    // position 1.
    const auto fold = [](char16_t c) -> char16_t { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; };
    const QChar *t = text.constData();
    const QChar *k = key.constData();
    const char16_t k0 = fold(k[0].unicode());
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (fold(t[i].unicode()) != k0)
            continue;
        qsizetype j = 1;
        while (j < m && fold(t[i + j].unicode()) == fold(k[j].unicode()))
            ++j;
        if (j == m)
            return true;
    }
    return false;
}

namespace {

// The find-next walk over n lines; contains(i, key) says whether line i holds key.
template <typename Contains>
ListFinder::Result FindNextLine(QString &last, int n, int selectedRow, const QString &typed, Contains contains)
{
    using Result = ListFinder::Result;
    using Outcome = ListFinder::Outcome;
    // A trace with n = 5 and the same key selected at row 2: rows 3, 4, 0, 1 are tested, then 2
    // last. With a new key, row 0 is tested first. When it fails the walk goes 1 to 4 and back to
    // 0, testing row 0 once more before it stops.
    if (n == 0)
        return Result{Outcome::EmptyList, -1};
    // A selected row outside the list counts as row 0, and a failed search returns it as the row
    // to keep selected.
    int selected = (selectedRow < 0 || selectedRow >= n) ? 0 : selectedRow;
    const QString key = LowerCase(typed);
    int start = 0;
    int found = -1;
    if (key != last) {
        start = 0;
        if (contains(0, key))
            found = 0;
    } else {
        start = selected;
    }
    for (int i = start; found < 0;) {
        i = (i + 1) % n;
        if (contains(i, key))
            found = i;
        if (i == start)
            break;
    }
    // The key is remembered whether it was found or not, so the next call with the same text goes
    // on after the selection.
    last = key;
    if (found >= 0)
        return Result{Outcome::Found, found};
    return Result{Outcome::NotFound, selected};
}

} // namespace

ListFinder::Result ListFinder::findNext(const QStringList &lines, int selectedRow, const QString &typed)
{
    return FindNextLine(m_last, int(lines.size()), selectedRow, typed,
                        [&lines](int i, const QString &key) { return ContainsTextNoCase(lines.at(i), key); });
}

ListFinder::Result ListFinder::findNext(const ListEntries &entries, int selectedRow, const QString &typed)
{
    // lineInto reuses this buffer's storage, so the walk does not allocate a string for each line.
    QString line; // one buffer for every line looked at
    return FindNextLine(m_last, int(entries.size()), selectedRow, typed, [&](int i, const QString &key) {
        entries.lineInto(std::size_t(i), line);
        return ContainsTextNoCase(line, key);
    });
}

QString ListCountText(int lines) { return QStringLiteral("Il presente elenco contiene %1 schede.").arg(lines); }

QString RegistryCountText(int lines) { return QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(lines); }
