/*
 * Reads one product record by number and turns it into the details the dialog shows and the row an
 * item receives, optionally lowering its stock first. TakeFromStock checks the quantity against
 * the stock and computes the new stock and its value. It checks that each fits its field before
 * touching the record. ImportProduct maps that outcome into the result and writes the record back
 * only when the stock was lowered. Any archive error replaces the whole result with a failure.
 */
#include "warehouse/data/ProductImport.h"

#include "common/data/CardRecords.h"
#include "common/data/ListLines.h"
#include "common/data/Numbers.h"
#include "common/data/RecordFile.h"
#include "common/data/Text.h"
#include "warehouse/data/ProductRules.h"

namespace {
const QString Codice = QStringLiteral("Codice");
const QString Descrizione = QStringLiteral("Descrizione");
const QString Prezzo = QStringLiteral("Prezzo");
const QString Giacenza = QStringLiteral("Giacenza");
const QString Costo = QStringLiteral("Costo");
const QString Valore = QStringLiteral("Valore");
} // namespace

ProductDetails ProductDetailsOf(const Record &product)
{
    return {product.text(Codice), product.text(Descrizione), product.text(Giacenza), product.text(Costo), product.text(Valore)};
}

ImportedRow ImportedRowOf(const Record &product)
{
    return {product.text(Codice), product.text(Descrizione), product.text(Prezzo)};
}

std::optional<QString> ImportedStockValue(const QString &cost, const QString &stock)
{
    // Blanks become zero texts before parsing. The parse result in number is discarded, since only
    // success matters. An unparsable text falls back to the zero amount, so only StockValueText
    // can yield nothing.
    const QString c = TextOrDefault(cost, ZeroAmountText), s = TextOrDefault(stock, ZeroIntegerText);
    double number = 0;
    if (!TryStrToFloat(c, number) || !TryStrToFloat(s, number))
        return ZeroAmountText;
    return StockValueText(c, s);
}

QString ImportQuantityExitText(const QString &text)
{
    // A blank text is returned untouched, whitespace included.
    if (Trim(text).isEmpty())
        return text;
    double v = 0;
    if (!TryStrToFloat(text, v))
        return QStringLiteral("0");
    return FloatToStr(RoundDecimals(v, 4));
}

QString ImportNotStorableWarning(const QString &field)
{
    return QStringLiteral("Attenzione: la giacenza non può essere aggiornata: il valore calcolato per il campo \"%1\" non può essere "
                          "salvato in archivio senza perdere cifre.\n\r\n\rIndicare un'altra quantità oppure utilizzare il pulsante "
                          "per importare l'articolo senza aggiornare la giacenza.")
        .arg(field);
}

StockTake TakeFromStock(Record &product, const QString &quantity)
{
    double q = 0, s = 0;
    // Both texts are parsed as given, so a blank quantity or stock fails here instead of counting
    // as zero.
    if (!TryStrToFloat(quantity, q) || !TryStrToFloat(product.text(Giacenza), s))
        return StockTake::NotANumber;
    // For example, stock 3 with quantity 5 is refused, while quantity 3 is allowed and leaves a
    // stock of 0.
    if (q > s)
        return StockTake::AboveStock;
    const std::optional<QString> stock = StockTotalText(product.text(Giacenza), quantity, StockChange::Subtract);
    if (!stock || !StoredNumberKeepsWhole(*stock, ProductLayout().field(Giacenza).capacity))
        return StockTake::StockNotStorable;
    // The value is computed from the new stock text, not the old one.
    const std::optional<QString> value = ImportedStockValue(product.text(Costo), *stock);
    if (!value || !StoredNumberKeepsWhole(*value, ProductLayout().field(Valore).capacity))
        return StockTake::ValueNotStorable;
    // The record changes only after both texts have passed their checks, so every refusal leaves
    // it as it was.
    product.setText(Giacenza, *stock);
    product.setText(Valore, *value);
    return StockTake::Lowered;
}

ImportResult ImportProduct(const QString &path, int record, const QString &pickedLine, bool takeFromStock,
                           const QString &quantity)
{
    ImportResult result;
    try {
        // Only taking from stock writes the product back.
        RecordFile file = takeFromStock ? RecordFile::OpenOrCreate(path, ProductLayout().size())
                                        : RecordFile::OpenForReading(path, ProductLayout().size());
        Record product(ProductLayout());
        // An out-of-range number, like a line mismatch below, returns the default NoProduct
        // outcome.
        if (record < 1 || record > file.count())
            return result;
        file.read(record, product);
        // Rebuilding the list line and comparing it, trimmed, with the picked one detects a file
        // that changed since the list was read.
        if (Trim(ImportListLine(product)) != Trim(pickedLine))
            return result;
        if (takeFromStock) {
            const StockTake take = TakeFromStock(product, quantity);
            switch (take) {
            case StockTake::AboveStock:
                result.outcome = ImportOutcome::AboveStock;
                return result;
            case StockTake::NotANumber:
                result.outcome = ImportOutcome::NotANumber;
                return result;
            case StockTake::StockNotStorable:
            case StockTake::ValueNotStorable:
                result.outcome = ImportOutcome::NotStorable;
                result.warning = ImportNotStorableWarning(take == StockTake::StockNotStorable
                                                              ? QStringLiteral("Giacenza")
                                                              : QStringLiteral("Valore (costo x giacenza)"));
                return result;
            case StockTake::Lowered:
                // Only Lowered writes. The close and the filling of the row come after it, so a
                // failed write reaches the catch instead of reporting Imported.
                file.write(record, product);
                break;
            }
        }
        file.close();
        result.outcome = ImportOutcome::Imported;
        result.row = ImportedRowOf(product);
        result.details = ProductDetailsOf(product);
    } catch (const ArchiveError &e) {
        // The result is reset so no row or details survive a failure.
        result = ImportResult();
        result.outcome = ImportOutcome::ArchiveFailure;
        result.damaged = e.damaged();
        result.failure = e.cause();
    }
    return result;
}
