#pragma once
// The fixed-width text lines of every list window, the list they make, the pick of a line and
// the find-next box. A list window only moves these texts into its list box; everything that
// decides what a line says, where it stands and which record it stands for lives here.
//
// Line builders read a record as a scan of the archive hands it (RecordScan.h), or a Record
// buffer, in the layout the builder is named after. Every field is trimmed first. pad(x, n) is
// x followed by n blanks, cut to n characters.
#include "common/data/Record.h"
#include "common/data/RecordScan.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

// x padded with blanks to exactly n characters, or cut to its first n characters.
QString PadText(const QString &s, int width);

// Customer and supplier cards (the search windows and the re-contact lists).
QString CustomerListLine(const RecordView &record);
QString CustomerRecontactLine(const RecordView &record);
QString SupplierListLine(const RecordView &record);
QString SupplierRecontactLine(const RecordView &record);
// Product cards: the search and low-stock lists, the import dialog, the inventory.
QString ProductListLine(const RecordView &record);
QString ImportListLine(const RecordView &record);
QString InventoryListLine(const RecordView &record);
// A quote or invoice: 140 characters up to the total, then the total at its own length.
inline const QString QuoteLinePrefix = QStringLiteral("Prev. n. ");
inline const QString InvoiceLinePrefix = QStringLiteral("Fatt. n. ");
QString DocumentListLine(const RecordView &record, const QString &prefix);

inline QString CustomerListLine(const Record &r) { return CustomerListLine(RecordView(r)); }
inline QString CustomerRecontactLine(const Record &r) { return CustomerRecontactLine(RecordView(r)); }
inline QString SupplierListLine(const Record &r) { return SupplierListLine(RecordView(r)); }
inline QString SupplierRecontactLine(const Record &r) { return SupplierRecontactLine(RecordView(r)); }
inline QString ProductListLine(const Record &r) { return ProductListLine(RecordView(r)); }
inline QString ImportListLine(const Record &r) { return ImportListLine(RecordView(r)); }
inline QString InventoryListLine(const Record &r) { return InventoryListLine(RecordView(r)); }
inline QString DocumentListLine(const Record &r, const QString &prefix) { return DocumentListLine(RecordView(r), prefix); }

// One line of a list and the record it was built from (1-based record number). A picked line
// loads exactly that record, never another one that happens to give the same text.
struct ListEntry
{
    QString line;
    int record = 0;
};

// The lines of a list and their records, held compactly: the lines back to back in one buffer
// as Windows-1252 bytes (every stored field and every literal of a line is Windows-1252), with
// where each ends and the record it stands for. A line is decoded only when it is asked for. A
// line added as text that holds a character the code page lacks is kept beside, as it is.
class ListEntries
{
public:
    ListEntries() = default;
    // A list of the given lines and records, in this order.
    ListEntries(std::initializer_list<ListEntry> entries);

    // Room for lines more lines of about bytesPerLine bytes each, so that filling a list of
    // known length does not move its buffer.
    void reserve(std::size_t lines, qsizetype bytesPerLine);
    // Gives back the room reserved for lines beyond the lines held.
    void squeeze();
    // Adds a line at the end of the list.
    void add(const QString &line, int record);
    void add(const ListEntry &entry) { add(entry.line, entry.record); }

    std::size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }
    // Line i of the list (0-based) and its record.
    QString line(std::size_t i) const;
    // The same into a buffer the caller reuses.
    void lineInto(std::size_t i, QString &out) const;
    int record(std::size_t i) const { return m_records[slot(i)]; }
    // The characters of line i without its trailing blanks.
    qsizetype trimmedLength(std::size_t i) const;

    ListEntry operator[](std::size_t i) const { return ListEntry{line(i), record(i)}; }
    ListEntry front() const { return (*this)[0]; }
    ListEntry back() const { return (*this)[size() - 1]; }

    // Walks the entries in list order, each decoded as it is reached.
    class const_iterator
    {
    public:
        using value_type = ListEntry;
        using difference_type = std::ptrdiff_t;
        const_iterator(const ListEntries *list, std::size_t i) : m_list(list), m_i(i) {}
        ListEntry operator*() const { return (*m_list)[m_i]; }
        const_iterator &operator++()
        {
            ++m_i;
            return *this;
        }
        bool operator==(const const_iterator &o) const { return m_i == o.m_i; }
        bool operator!=(const const_iterator &o) const { return m_i != o.m_i; }

    private:
        const ListEntries *m_list;
        std::size_t m_i;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }

private:
    friend class ListLineFormat;
    friend void SortListEntries(ListEntries &entries);

    // Where the stored line of list position i is: lines are stored in the order they were
    // added; a sorted list keeps the order apart.
    std::size_t slot(std::size_t i) const { return m_order.empty() ? i : m_order[i]; }
    qsizetype lineStart(std::size_t s) const { return s == 0 ? 0 : m_ends[s - 1]; }
    const QString *wideLine(std::size_t s) const;
    void slotLineInto(std::size_t s, QString &out) const;
    // Writing a line in place: room for at most maxBytes bytes after the last line, then the
    // first length bytes written there make the next line, standing for record.
    char *lineRoom(qsizetype maxBytes);
    void closeLine(qsizetype length, int record);

    QByteArray m_bytes;                 // the lines back to back, Windows-1252
    std::vector<quint32> m_ends;        // where each stored line ends in m_bytes
    std::vector<int> m_records;         // the record of each stored line
    std::vector<quint32> m_order;       // list position to stored line; empty: as added
    // Lines the code page cannot hold, by stored line (in the order added); their bytes are empty.
    std::vector<std::pair<quint32, QString>> m_wide;
};

// How one kind of list line is made from a record: fixed texts and trimmed fields, each piece
// padded or cut to its width. The line is written straight from the stored bytes of the
// record, as text (line) or into a list (addTo).
class ListLineFormat
{
public:
    static constexpr int Whole = -1; // a piece neither padded nor cut

    explicit ListLineFormat(const RecordLayout &layout) : m_layout(layout) {}
    // A fixed text (UTF-8 in the source, Windows-1252 in the line).
    ListLineFormat &text(const char *literal);
    // The trimmed fields joined by joiner, padded with blanks or cut to width characters.
    ListLineFormat &field(const QStringList &names, int width, const char *joiner = " ");

    // The most characters a line can take.
    qsizetype maxLength() const { return m_maxLength; }
    QString line(const RecordView &record) const;
    // The line of record added at the end of entries, standing for record's number.
    void addTo(ListEntries &entries, const RecordView &record) const;

private:
    struct Piece
    {
        QByteArray literal;
        std::vector<FieldSlot> fields;
        QByteArray joiner;
        int width = Whole;
    };
    // Writes the line's bytes from d on (room for maxLength) and returns where they end.
    char *write(const RecordView &record, char *d) const;

    const RecordLayout &m_layout;
    std::vector<Piece> m_pieces;
    qsizetype m_maxLength = 0;
};

// The formats of the lines above, for lists that add lines straight into their entries.
const ListLineFormat &CustomerListFormat();
const ListLineFormat &CustomerRecontactFormat();
const ListLineFormat &SupplierListFormat();
const ListLineFormat &SupplierRecontactFormat();
const ListLineFormat &ProductListFormat();
const ListLineFormat &ImportListFormat();
const ListLineFormat &InventoryListFormat();
const ListLineFormat &QuoteListFormat();   // DocumentListLine after QuoteLinePrefix
const ListLineFormat &InvoiceListFormat(); // DocumentListLine after InvoiceLinePrefix

// The sorted lists' order: ascending by the ASCII case-insensitive comparison (letters a-z as
// A-Z, every other character by its code, a prefix before the longer text); lines that compare
// equal keep the order in which they were added.
void SortListEntries(ListEntries &entries);
// The lines alone, in list order (the printed list).
QStringList ListEntryLines(const ListEntries &entries);
// The record behind the picked row of the list; 0 when no row (or a row outside it) is picked.
int ListLineLookup(const ListEntries &entries, int row);
// The characters of the longest line, its trailing blanks aside.
qsizetype LongestTrimmedLine(const ListEntries &entries);

// ASCII case-insensitive "contains": only A-Z fold; an empty key is found nowhere.
bool ContainsTextNoCase(const QString &text, const QString &key);

// The find-next box of every list window ("Trova"). It remembers the last text looked for,
// lower-cased; a window forgets it when it is shown.
class ListFinder
{
public:
    enum class Outcome { EmptyList, Found, NotFound };
    struct Result
    {
        Outcome outcome = Outcome::EmptyList;
        int row = -1; // the row to select afterwards (-1 only for an empty list)
    };

    void reset() { m_last.clear(); }
    QString lastText() const { return m_last; }

    // A new text is looked for from the first line (tested first); the text looked for last
    // goes on after the selected line, from the last line round to the first, the selected
    // line tested last. No selected line selects the first. An empty list changes nothing and
    // asks for ListEmptyNotice; when nothing matches the selection stays.
    Result findNext(const QStringList &lines, int selectedRow, const QString &typed);
    Result findNext(const ListEntries &entries, int selectedRow, const QString &typed);

private:
    QString m_last;
};

inline const QString ListEmptyNotice = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// Count line of the search windows: "Il presente elenco contiene N schede."
QString ListCountText(int lines);
// The customer and supplier search windows say "riepilogo" instead of "elenco".
QString RegistryCountText(int lines);
