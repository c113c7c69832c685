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

#include <QString>
#include <QStringList>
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
using ListEntries = std::vector<ListEntry>;

// The sorted lists' order: ascending by the ASCII case-insensitive comparison (letters a-z as
// A-Z, every other character by its code, a prefix before the longer text); lines that compare
// equal keep the order in which they were added.
void SortListEntries(ListEntries &entries);
// The lines alone, in list order (the list box, the printed list).
QStringList ListEntryLines(const ListEntries &entries);
// The record behind the picked row of the list; 0 when no row (or a row outside it) is picked.
int ListLineLookup(const ListEntries &entries, int row);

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

private:
    QString m_last;
};

inline const QString ListEmptyNotice = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// Count line of the search windows: "Il presente elenco contiene N schede."
QString ListCountText(int lines);
// The customer and supplier search windows say "riepilogo" instead of "elenco".
QString RegistryCountText(int lines);
