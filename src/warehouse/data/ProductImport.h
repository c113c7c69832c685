#pragma once
// The import of a product into an item row of a quote or invoice: what the import dialog shows
// of the product clicked, what the row is given (code, description and net price, nothing else),
// the quantity box's exit rule, the stock value, and the import itself over "Magazzino.pro",
// with or without taking the quantity from the product's stock.
//
// The import acts on exactly the product whose line was picked: its record number, read on its
// own. When that record no longer gives the picked line (the file changed since the list was
// read) nothing is imported, rather than another product. Only the stock and the value of that
// one record are rewritten, in place; the row is filled only once that rewrite went through.
#include "common/data/Record.h"

#include <QString>
#include <optional>

inline const QString ImportNoSelectionWarning =
    QStringLiteral("Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di importazione.");
inline const QString ImportAboveStockWarning = QStringLiteral(
    "Attenzione: la quantità da scaricare non può essere superiore alla giacenza in magazzino.\n\r\n\r"
    "Indicare una quantità inferiore oppure utilizzare il pulsante per importare l'articolo senza aggiornare la giacenza.");

// What the dialog shows of the product clicked, every field trimmed.
struct ProductDetails
{
    QString codice, descrizione, giacenza, costo, valore;
};
ProductDetails ProductDetailsOf(const Record &product);

// What an item row is given, every field trimmed: Codice, Descrizione and Prezzo.
struct ImportedRow
{
    QString codice, descrizione, prezzo;
    bool operator==(const ImportedRow &) const = default;
};
ImportedRow ImportedRowOf(const Record &product);

// The stock value of an imported product: the card's stock value (cost x stock, rounded to two
// decimals and completed: "24,00"), a blank cost counting as 0,00 and a blank stock as 0, and
// "0,00" when the cost or the stock is not a number. Nothing when the value cannot be written
// readably, as the card's value cannot (10^15 or more, written with an exponent).
std::optional<QString> ImportedStockValue(const QString &cost, const QString &stock);

// The quantity box when it is left: a blank text stays as it is; a number is rewritten rounded
// to four decimals in the general format (2,50 -> 2,5); anything else becomes "0".
QString ImportQuantityExitText(const QString &text);

// Refused with the stock not changed: the new stock or value (field: the caption of its box on
// the product card) cannot be stored as computed.
QString ImportNotStorableWarning(const QString &field);

enum class StockTake {
    Lowered,
    AboveStock,
    NotANumber,
    StockNotStorable, // the new stock cannot be written readably or would lose digits stored
    ValueNotStorable, // the same for the new value (a cost that is no number still gives "0,00")
};
// Takes quantity from the product's stock: Giacenza becomes stock - quantity in the general
// format, as the stock dialog subtracts (10 - 2,5 -> 7,5), and Valore the new stock value. A quantity above the stock, or a
// quantity or stock that is not a number (blank included), changes nothing; nor does a stock or
// value the record cannot keep.
StockTake TakeFromStock(Record &product, const QString &quantity);

enum class ImportOutcome {
    Imported,       // the row is to be filled (and the stock was lowered when asked)
    NoProduct,      // the picked record is not there or no longer gives the picked line
    AboveStock,     // the quantity is above the stock: nothing written
    NotANumber,     // the quantity or the stock is not a number: nothing written
    NotStorable,    // the new stock or value cannot be stored: nothing written, warning says which
    ArchiveFailure, // the file could not be opened, read or rewritten: nothing to fill
};

struct ImportResult
{
    ImportOutcome outcome = ImportOutcome::NoProduct;
    ImportedRow row;        // when Imported
    ProductDetails details; // the product as it stands afterwards (when Imported)
    bool damaged = false;   // ArchiveFailure: the failed rewrite could not be undone
    QString warning;        // NotStorable: ImportNotStorableWarning naming the field
    QString failure;        // ArchiveFailure: why, when the system said why (ArchiveError::cause)
};

// The import of the product picked (its 1-based record number and the line picked) from the
// product file at path. takeFromStock: the quantity is taken from its stock and the record
// rewritten in its own place; otherwise the file is only read.
ImportResult ImportProduct(const QString &path, int record, const QString &pickedLine, bool takeFromStock,
                           const QString &quantity);
