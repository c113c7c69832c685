/*
 * Holds the record tests, the number readers and every list design, and the builder that turns one
 * pass over an archive into list entries. Each design getter builds its ListDesign on its first
 * call as a function-local static and returns that same object afterwards, so a ListBuilder can
 * keep a reference to it for its whole life. ListBuilder::add runs each record through the
 * design's unreadable test, then its selection, then the search criteria, and appends a line only
 * when all three let it through. take moves the entries out, trims their spare room and sorts them
 * when the design asks for it.
 */
#include "archive_windows/data/ListDesigns.h"

#include "common/data/CardRecords.h"
#include "common/data/DocumentRecord.h"
#include "common/data/Messages.h"
#include "common/data/Numbers.h"
#include "common/data/Cp1252.h"

#include <cmath>


namespace {

// Compared with the record's trimmed stored bytes, so only the exact Windows-1252 byte for the
// accented letter matches: "Si" without the accent, "SI" or "sì" in another encoding never select.
const QByteArrayView Si("S\xEC", 2); // "Sì" in Windows-1252
const QByteArrayView No("No", 2);

// Only the addresses of layout, line and fields are kept, so they must outlive the design; the
// registries pass objects returned by reference from their own getters. The title literal is read
// as UTF-8 source text.
ListDesign ListDesignOf(const RecordLayout &layout, const ListLineFormat &line, bool (*select)(const RecordView &), bool sorted,
                  const char *title, const QStringList *fields = nullptr)
{
    ListDesign d;
    d.layout = &layout;
    d.line = &line;
    d.select = select;
    d.sorted = sorted;
    d.printTitle = QString::fromUtf8(title);
    d.searchFields = fields;
    return d;
}

} // namespace

bool IsCustomerToRecontact(const RecordView &record)
{
    // The slot is looked up once, on the first call, and reused for every record after it.
    static const FieldSlot f = SlotOf(CustomerLayout(), QStringLiteral("Ricontatta"));
    return record.trimmed(f) == Si;
}

bool IsSupplierToRecontact(const RecordView &record)
{
    static const FieldSlot f = SlotOf(SupplierLayout(), QStringLiteral("Ricontatta"));
    return record.trimmed(f) == Si;
}

bool IsPendingQuote(const RecordView &record)
{
    static const FieldSlot f = SlotOf(DocumentLayout(), QStringLiteral("Saldata"));
    return record.trimmed(f) == Si;
}

bool IsUnpaidInvoice(const RecordView &record)
{
    static const FieldSlot f = SlotOf(DocumentLayout(), QStringLiteral("Saldata"));
    // Only an exact "No" selects: a blank or any other text is neither unpaid here nor pending in
    // IsPendingQuote.
    return record.trimmed(f) == No;
}

bool StoredNumber(const RecordView &record, FieldSlot field, double &value)
{
    // The raw stored bytes, untrimmed, are decoded from Windows-1252 and handed to TryStrToFloat,
    // whose answer is returned as it is.
    const QByteArrayView b = record.stored(field);
    return TryStrToFloat(FromCp1252(b.data(), int(b.size())), value);
}

bool StoredExtended(const RecordView &record, FieldSlot field, long double &value)
{
    const QByteArrayView b = record.stored(field);
    return TryStrToExtended(FromCp1252(b.data(), int(b.size())), value);
}

bool AddToSum(double &sum, long double value)
{
    // The sum is widened before the addition so it is done at extended precision and rounded to
    // double once. Example: sum 1e308 plus 1e308 gives 2e308, which does not fit a double, so the
    // cast yields infinity, the call returns false and sum stays 1e308.
    const double result = static_cast<double>(static_cast<long double>(sum) + value);
    if (!std::isfinite(result))
        return false;
    sum = result;
    return true;
}

QString LowStockLeftOutNotice(int count)
{
    // The singular text goes first and the plural text, with %1 for the count, second.
    return CountedNotice(count, QStringLiteral("Attenzione: 1 articolo non è stato incluso nell'elenco perché la sua giacenza "
                                       "o la sua scorta minima non è un numero leggibile."),
                        QStringLiteral("Attenzione: %1 articoli non sono stati inclusi nell'elenco perché la loro giacenza "
                                       "o la loro scorta minima non è un numero leggibile."));
}

bool IsLowStockUnreadable(const RecordView &record)
{
    static const FieldSlot stockField = SlotOf(ProductLayout(), QStringLiteral("Giacenza"));
    static const FieldSlot thresholdField = SlotOf(ProductLayout(), QStringLiteral("Sottoscorta"));
    double v = 0;
    // One scratch value serves both reads because only success matters; when the stock fails to
    // read, the threshold is not read at all. This is true exactly when IsLowStock returns false
    // for a failed read, so add() counts such a product before the low-stock test runs.
    return !StoredNumber(record, stockField, v) || !StoredNumber(record, thresholdField, v);
}

bool IsLowStock(const RecordView &record)
{
    static const FieldSlot stockField = SlotOf(ProductLayout(), QStringLiteral("Giacenza"));
    static const FieldSlot thresholdField = SlotOf(ProductLayout(), QStringLiteral("Sottoscorta"));
    double stock = 0, threshold = 0;
    if (!StoredNumber(record, stockField, stock) || !StoredNumber(record, thresholdField, threshold))
        return false;
    // Equal counts as low: stock 5 against threshold 5 is listed, stock 6 is not.
    return stock <= threshold;
}

const ListDesign &CustomerSearchList()
{
    // No selection function: the criteria typed into the search window are the only filter.
    static const ListDesign d = ListDesignOf(CustomerLayout(), CustomerListFormat(), nullptr, true, "Riepilogo clienti", &CustomerSearchFields());
    return d;
}

const ListDesign &SupplierSearchList()
{
    static const ListDesign d = ListDesignOf(SupplierLayout(), SupplierListFormat(), nullptr, true, "Riepilogo fornitori", &SupplierSearchFields());
    return d;
}

const ListDesign &CustomerRecontactList()
{
    static const ListDesign d =
        ListDesignOf(CustomerLayout(), CustomerRecontactFormat(), IsCustomerToRecontact, true, "Riepilogo clienti da ricontattare");
    return d;
}

const ListDesign &SupplierRecontactList()
{
    static const ListDesign d =
        ListDesignOf(SupplierLayout(), SupplierRecontactFormat(), IsSupplierToRecontact, true, "Riepilogo fornitori da ricontattare");
    return d;
}

const ListDesign &ProductSearchList()
{
    static const ListDesign d =
        ListDesignOf(ProductLayout(), ProductListFormat(), nullptr, true, "Riepilogo articoli in magazzino", &ProductSearchFields());
    return d;
}

const ListDesign &ProductImportList()
{
    // Differs from ProductSearchList only in its line format.
    static const ListDesign d =
        ListDesignOf(ProductLayout(), ImportListFormat(), nullptr, true, "Riepilogo articoli in magazzino", &ProductSearchFields());
    return d;
}

const ListDesign &LowStockList()
{
    // A lambda because ListDesignOf takes no unreadable test; the field is set before the static
    // is first returned.
    static const ListDesign d = [] {
        ListDesign low = ListDesignOf(ProductLayout(), ProductListFormat(), IsLowStock, true, "Materiali in esaurimento");
        low.unreadable = IsLowStockUnreadable;
        return low;
    }();
    return d;
}

const ListDesign &InventoryList()
{
    // Neither a selection nor search fields: every record gets a line and the builder creates no
    // criteria.
    static const ListDesign d = ListDesignOf(ProductLayout(), InventoryListFormat(), nullptr, true, "Inventario merce");
    return d;
}

const ListDesign &QuoteSearchList()
{
    static const ListDesign d = ListDesignOf(DocumentLayout(), QuoteListFormat(), nullptr, true, "Riepilogo preventivi emessi", &DocumentSearchFields());
    return d;
}

const ListDesign &PendingQuoteList()
{
    static const ListDesign d = ListDesignOf(DocumentLayout(), QuoteListFormat(), IsPendingQuote, false, "Riepilogo preventivi in sospeso");
    return d;
}

const ListDesign &InvoiceSearchList()
{
    static const ListDesign d = ListDesignOf(DocumentLayout(), InvoiceListFormat(), nullptr, false, "Riepilogo fatture emesse", &DocumentSearchFields());
    return d;
}

const ListDesign &UnpaidInvoiceList()
{
    static const ListDesign d = ListDesignOf(DocumentLayout(), InvoiceListFormat(), IsUnpaidInvoice, false, "Riepilogo fatture non saldate");
    return d;
}

const ListDesign &QuoteImportList()
{
    // Same as QuoteSearchList except that it keeps archive order instead of sorting.
    static const ListDesign d = ListDesignOf(DocumentLayout(), QuoteListFormat(), nullptr, false, "Riepilogo preventivi emessi", &DocumentSearchFields());
    return d;
}

// m_design is a reference, so the design must outlive the builder; the registry designs are
// statics and do.
ListBuilder::ListBuilder(const ListDesign &design, const QStringList &criteria) : m_design(design)
{
    // Criteria are built only when the design has search fields; otherwise the typed texts are
    // ignored and no record is filtered by them.
    if (design.searchFields)
        m_criteria.emplace(*design.layout, *design.searchFields, criteria);
}

void ListBuilder::add(const RecordView &record)
{
    // The unreadable test runs first so that every record it cannot judge is counted, even one the
    // selection would have dropped anyway.
    if (m_design.unreadable && m_design.unreadable(record)) {
        ++m_leftOut;
        return;
    }
    if (m_design.select && !m_design.select(record))
        return;
    if (m_criteria && !m_criteria->matches(record))
        return;
    m_design.line->addTo(m_entries, record);
}

void ListBuilder::reserve(int records)
{
    // A negative count is clamped to zero; the room is sized from the record count and the line's
    // longest length.
    m_entries.reserve(std::size_t(std::max(records, 0)), m_design.line->maxLength());
}

ListEntries ListBuilder::take()
{
    ListEntries out = std::move(m_entries);
    // A moved-from object's contents are unspecified, so a fresh ListEntries is assigned to leave
    // the builder empty and reusable.
    m_entries = ListEntries();
    // Returns the unused room: reserved for 1000 records with 12 matched, only the 12 lines stay
    // allocated.
    out.squeeze();
    if (m_design.sorted)
        SortListEntries(out);
    return out;
}
