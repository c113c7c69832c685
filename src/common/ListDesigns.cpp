/*
 * Builds the fixed list designs and filters records into list entries. Each design joins a record
 * layout, a line formatter, an optional record test, a sort flag, a print title and optional
 * search fields, and is built once, on the first call of its accessor function. ListBuilder takes
 * a design and the typed criteria and is fed records one at a time. A record is kept only if it
 * passes the design's test and then the criteria; it is formatted with its record number. take()
 * returns the kept entries, sorted if the design asks for it.
 */
#include "common/ListDesigns.h"

#include "common/CardRecords.h"
#include "common/DocumentRecord.h"
#include "common/Numbers.h"
#include "common/StoredText.h"

#include <cstring>

namespace {

// Trimmed stored text equal to a Windows-1252 byte string.
bool FieldIs(const char *record, const FieldDef &field, const char *cp1252)
{
    // Lengths are compared before memcmp, so a stored text that only begins with the wanted bytes
    // does not match. For example, stored "No " trims to "No", size 2, which equals strlen("No").
    const StoredBytes b = TrimmedFieldBytes(record, field);
    const int n = int(std::strlen(cp1252));
    return b.size == n && std::memcmp(b.data, cp1252, std::size_t(n)) == 0;
}

const char *const Si = "S\xEC"; // "Sì" in Windows-1252

QString QuoteLine(const char *record) { return DocumentListLine(record, QuoteLinePrefix); }
QString InvoiceLine(const char *record) { return DocumentListLine(record, InvoiceLinePrefix); }

// Leaving fields null gives a design with no search fields, so ListBuilder applies no criteria for
// it.
ListDesign Design(const RecordLayout &layout, QString (*line)(const char *), bool (*select)(const char *), bool sorted,
                  const char *title, const QStringList *fields = nullptr)
{
    ListDesign d;
    d.layout = &layout;
    d.line = line;
    d.select = select;
    d.sorted = sorted;
    d.printTitle = QString::fromUtf8(title);
    d.searchFields = fields;
    return d;
}

} // namespace

bool IsCustomerToRecontact(const char *record)
{
    // The field lookup runs once, on the first call, and later calls reuse the stored FieldDef.
    static const FieldDef f = CustomerLayout().field(QStringLiteral("Ricontatta"));
    return FieldIs(record, f, Si);
}

bool IsSupplierToRecontact(const char *record)
{
    static const FieldDef f = SupplierLayout().field(QStringLiteral("Ricontatta"));
    return FieldIs(record, f, Si);
}

bool IsPendingQuote(const char *record)
{
    static const FieldDef f = DocumentLayout().field(QStringLiteral("Saldata"));
    return FieldIs(record, f, Si);
}

bool IsUnpaidInvoice(const char *record)
{
    static const FieldDef f = DocumentLayout().field(QStringLiteral("Saldata"));
    return FieldIs(record, f, "No");
}

bool IsLowStock(const char *record)
{
    static const FieldDef stockField = ProductLayout().field(QStringLiteral("Giacenza"));
    static const FieldDef thresholdField = ProductLayout().field(QStringLiteral("Sottoscorta"));
    // If either field does not convert, for example a blank one, the product is left out of the
    // list. Equal values count as low: stock 5 with threshold 5 gives 5 <= 5, which is true.
    double stock = 0, threshold = 0;
    if (!TryStrToFloat(RawField(record, stockField), stock) || !TryStrToFloat(RawField(record, thresholdField), threshold))
        return false;
    return stock <= threshold;
}

const ListDesign &CustomerSearchList()
{
    // A null test lets every record through the first filter, and the search fields make
    // ListBuilder apply the typed criteria.
    static const ListDesign d = Design(CustomerLayout(), CustomerListLine, nullptr, true, "Riepilogo clienti", &CustomerSearchFields());
    return d;
}

const ListDesign &SupplierSearchList()
{
    static const ListDesign d = Design(SupplierLayout(), SupplierListLine, nullptr, true, "Riepilogo fornitori", &SupplierSearchFields());
    return d;
}

const ListDesign &CustomerRecontactList()
{
    static const ListDesign d =
        Design(CustomerLayout(), CustomerRecontactLine, IsCustomerToRecontact, true, "Riepilogo clienti da ricontattare");
    return d;
}

const ListDesign &SupplierRecontactList()
{
    static const ListDesign d =
        Design(SupplierLayout(), SupplierRecontactLine, IsSupplierToRecontact, true, "Riepilogo fornitori da ricontattare");
    return d;
}

const ListDesign &ProductSearchList()
{
    static const ListDesign d =
        Design(ProductLayout(), ProductListLine, nullptr, true, "Riepilogo articoli in magazzino", &ProductSearchFields());
    return d;
}

const ListDesign &ProductImportList()
{
    static const ListDesign d =
        Design(ProductLayout(), ImportListLine, nullptr, true, "Riepilogo articoli in magazzino", &ProductSearchFields());
    return d;
}

const ListDesign &LowStockList()
{
    static const ListDesign d = Design(ProductLayout(), ProductListLine, IsLowStock, true, "Materiali in esaurimento");
    return d;
}

const ListDesign &QuoteSearchList()
{
    static const ListDesign d = Design(DocumentLayout(), QuoteLine, nullptr, true, "Riepilogo preventivi emessi", &DocumentSearchFields());
    return d;
}

const ListDesign &PendingQuoteList()
{
    // The sort flag is false, so entries stay in the order they were added.
    static const ListDesign d = Design(DocumentLayout(), QuoteLine, IsPendingQuote, false, "Riepilogo preventivi in sospeso");
    return d;
}

const ListDesign &InvoiceSearchList()
{
    static const ListDesign d = Design(DocumentLayout(), InvoiceLine, nullptr, false, "Riepilogo fatture emesse", &DocumentSearchFields());
    return d;
}

const ListDesign &UnpaidInvoiceList()
{
    static const ListDesign d = Design(DocumentLayout(), InvoiceLine, IsUnpaidInvoice, false, "Riepilogo fatture non saldate");
    return d;
}

const ListDesign &QuoteImportList()
{
    static const ListDesign d = Design(DocumentLayout(), QuoteLine, nullptr, false, "Riepilogo preventivi emessi", &DocumentSearchFields());
    return d;
}

ListBuilder::ListBuilder(const ListDesign &design, const QStringList &criteria) : m_design(design)
{
    // The criteria object is built in place only for designs with search fields. Otherwise
    // m_criteria stays empty and the criteria argument is ignored.
    if (design.searchFields)
        m_criteria.emplace(*design.layout, *design.searchFields, criteria);
}

void ListBuilder::add(const char *record, int recordNumber)
{
    // The record must pass both the design's test and the criteria. The line is formatted only for
    // records that are kept.
    if (m_design.select && !m_design.select(record))
        return;
    if (m_criteria && !m_criteria->matches(record))
        return;
    m_entries.push_back(ListEntry{m_design.line(record), recordNumber});
}

ListEntries ListBuilder::take()
{
    // Clearing the moved-from vector leaves it in a known empty state, so the builder can collect
    // again.
    ListEntries out = std::move(m_entries);
    m_entries.clear();
    if (m_design.sorted)
        SortListEntries(out);
    return out;
}
