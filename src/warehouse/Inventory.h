#pragma once
// The inventory: every product, or the products of one category, one line each, with the
// total stock value. The window feeds every record of "Magazzino.pro" in file order.
#include "common/ListLines.h"
#include "common/Record.h"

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
    int skipped = 0;     // listed products whose value is not a number (left out)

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

    // One product record (its stored bytes) in file order; recordNumber is 1-based. A listed
    // product whose stored value is not a number is left out, and the others go on.
    void add(const char *record, int recordNumber);
    void add(const Record &record, int recordNumber) { add(record.bytes().constData(), recordNumber); }
    InventoryResult take();

private:
    QString m_filter;
    bool m_all = true;
    InventoryResult m_result;
};

// The total as the window shows it: the general-format text of the sum, rounded to four
// decimals, with at least two, after "€ " ("€ 1234,50", "€ 0,00", "€ 3,1416").
QString InventoryTotalText(double total);
