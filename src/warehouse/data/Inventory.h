#pragma once
// The inventory: every product, or the products of one category, one line each, with the
// total stock value. The window feeds every record of "Magazzino.pro" in file order.
#include "common/data/ListLines.h"
#include "common/data/Record.h"
#include "common/data/RecordScan.h"

#include <QString>
#include <QStringList>

inline const QString InventoryAllTitle = QStringLiteral("Tutti gli articoli in magazzino.");

struct InventoryResult
{
    ListEntries entries; // sorted as every product list
    QString title;       // "Tipologia selezionata:"
    double total = 0;
    QString totalText;   // "Valore totale:", "€ " included
    QString countText;   // "Il presente inventario contiene N articoli."
    int skipped = 0;     // products of the filter whose value is not a number, or would take the total past the double range (left out)
    bool complete = true; // false: the file could not be opened or read to its end
    QString failure;      // then why, when the system said why (ArchiveError::cause)

    // The printed inventory: its title and the lines after the list.
    QString printTitle() const;
    QStringList printTrailingLines() const;
};

class InventoryBuilder
{
public:
    // The category filter as typed in the inventory menu. A filter that is blank after
    // trimming lists every product; otherwise a product is listed when its category is not
    // blank and holds the filter as typed, letters A-Z in any case.
    explicit InventoryBuilder(const QString &filter);

    // One product record in file order, as the scan hands it. A listed product whose stored
    // value is not a number, or would take the total past the double range, is left out, and
    // the others go on. The total adds each value at 80-bit precision and keeps a double.
    void add(const RecordView &record);
    // Room for the lines of a file of records products.
    void reserve(int records);
    // A record read on its own, with its 1-based record number.
    void add(const Record &record, int recordNumber)
    {
        add(RecordView(record.bytes().constData(), int(record.bytes().size()), recordNumber, 0));
    }
    InventoryResult take();

private:
    bool m_all = true;
    StoredTextFinder m_finder; // the filter as typed
    InventoryResult m_result;
};

// The inventory of the product file at path (created empty when missing), read in one pass. A
// failure to open or read it ends the pass: the products read before it are kept, and the
// result is not complete.
InventoryResult ReadInventory(const QString &path, const QString &filter);

// The total as the window shows it: the general-format text of the sum, rounded to four
// decimals, with at least two, after "€ " ("€ 1234,50", "€ 0,00", "€ 3,1416").
QString InventoryTotalText(double total);
// The notice after the inventory when it left products out.
QString InventoryLeftOutNotice(int count);
