#pragma once
// What each list window of the program lists: its records, its line, which records it takes,
// whether it sorts, and its printed title. A window feeds every record of its archive, in file
// order, to a ListBuilder (one pass, one record at a time) and shows the entries it gives.
#include "common/data/ListLines.h"
#include "common/data/Record.h"
#include "archive_windows/data/SearchMatch.h"

#include <QString>
#include <optional>

// A number field's stored text converted with the decimal comma; false when it is not a number
// (a blank text included).
bool StoredNumber(const RecordView &record, FieldSlot field, double &value);
// The same at 80-bit extended precision, as sums read their addends.
bool StoredExtended(const RecordView &record, FieldSlot field, long double &value);
// Adds value to sum as every sum of the program does: the 80-bit sum, stored as a double.
// False, and sum unchanged, when the result leaves the double range.
bool AddToSum(double &sum, long double value);

// Selections. Flags are compared trimmed and exact.
bool IsCustomerToRecontact(const RecordView &record); // Ricontatta "Sì"
bool IsSupplierToRecontact(const RecordView &record); // Ricontatta "Sì"
bool IsPendingQuote(const RecordView &record);        // Saldata "Sì" (the quote's "In sospeso")
bool IsUnpaidInvoice(const RecordView &record);       // Saldata "No" (the invoice's "Saldata")
// The notice after the low-stock list when it left products out.
QString LowStockLeftOutNotice(int count);
// Stock at or below its low-stock threshold. A stock or threshold that is not a number (blank
// included) leaves the product out, and the list goes on with the next one.
bool IsLowStock(const RecordView &record);
// A product the low-stock list cannot judge: its stock or threshold is not a number.
bool IsLowStockUnreadable(const RecordView &record);

struct ListDesign
{
    const RecordLayout *layout = nullptr;
    const ListLineFormat *line = nullptr; // the line of each listed record
    bool (*select)(const RecordView &record) = nullptr; // null: every record (or the search criteria)
    // Records the list cannot judge and leaves out, counted so the window can say so (null: none).
    bool (*unreadable)(const RecordView &record) = nullptr;
    bool sorted = false;
    QString printTitle; // the title of the printed list
    // The ten criteria fields of a search window (empty for a list without criteria).
    const QStringList *searchFields = nullptr;
};

// Registries.
const ListDesign &CustomerSearchList();    // sorted, "Riepilogo clienti"
const ListDesign &SupplierSearchList();    // sorted, "Riepilogo fornitori"
const ListDesign &CustomerRecontactList(); // sorted, "Riepilogo clienti da ricontattare"
const ListDesign &SupplierRecontactList(); // sorted, "Riepilogo fornitori da ricontattare"
// Warehouse.
const ListDesign &ProductSearchList(); // sorted, "Riepilogo articoli in magazzino"
const ListDesign &ProductImportList(); // sorted, "Riepilogo articoli in magazzino"
const ListDesign &LowStockList();      // sorted, "Materiali in esaurimento"
// The inventory's lines, sorted; the window lists them through InventoryBuilder (the category
// filter, the total) and prints them under its own title.
const ListDesign &InventoryList(); // sorted, "Inventario merce"
// Quotes and invoices: only the quote search sorts; the others keep archive order.
const ListDesign &QuoteSearchList();    // "Riepilogo preventivi emessi"
const ListDesign &PendingQuoteList();   // "Riepilogo preventivi in sospeso"
const ListDesign &InvoiceSearchList();  // "Riepilogo fatture emesse"
const ListDesign &UnpaidInvoiceList();  // "Riepilogo fatture non saldate"
const ListDesign &QuoteImportList();    // "Riepilogo preventivi emessi"

// Builds one list over a pass of the archive.
class ListBuilder
{
public:
    // criteria: the ten typed texts of a search window (none for a list without criteria).
    explicit ListBuilder(const ListDesign &design, const QStringList &criteria = QStringList());

    // The number of counted criteria (the hidden count label).
    int filledCriteria() const { return m_criteria ? m_criteria->filledCount() : 0; }
    // Room for the lines of an archive of records records (the most the list can hold).
    void reserve(int records);
    // One record in file order, as the scan hands it (its number is the entry's record).
    void add(const RecordView &record);
    // A record read on its own, with its 1-based record number.
    void add(const Record &record, int recordNumber)
    {
        add(RecordView(record.bytes().constData(), int(record.bytes().size()), recordNumber, 0));
    }
    int count() const { return int(m_entries.size()); }
    // Records left out because the design cannot judge them (ListDesign::unreadable).
    int leftOut() const { return m_leftOut; }
    // The finished list (sorted when the design sorts). The builder is empty afterwards.
    ListEntries take();

private:
    const ListDesign &m_design;
    std::optional<SearchCriteria> m_criteria;
    ListEntries m_entries;
    int m_leftOut = 0;
};
