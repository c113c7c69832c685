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

QString StockValueOrZero(const QString &cost, const QString &stock)
{
    return StockValueText(TextOrDefault(cost, ZeroAmountText), TextOrDefault(stock, ZeroIntegerText)).value_or(ZeroAmountText);
}

QString ImportQuantityExitText(const QString &text)
{
    if (Trim(text).isEmpty())
        return text;
    double v = 0;
    if (!TryStrToFloat(text, v))
        return QStringLiteral("0");
    return FloatToStr(RoundDecimals(v, 4));
}

StockTake TakeFromStock(Record &product, const QString &quantity)
{
    double q = 0, s = 0;
    if (!TryStrToFloat(quantity, q) || !TryStrToFloat(product.text(Giacenza), s))
        return StockTake::NotANumber;
    if (q > s)
        return StockTake::AboveStock;
    const std::optional<QString> stock = StockTotalText(product.text(Giacenza), quantity, StockChange::Subtract);
    if (!stock)
        return StockTake::NotANumber;
    product.setText(Giacenza, *stock);
    product.setText(Valore, StockValueOrZero(product.text(Costo), *stock));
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
        if (record < 1 || record > file.count())
            return result;
        file.read(record, product);
        if (Trim(ImportListLine(product)) != Trim(pickedLine))
            return result;
        if (takeFromStock) {
            switch (TakeFromStock(product, quantity)) {
            case StockTake::AboveStock:
                result.outcome = ImportOutcome::AboveStock;
                return result;
            case StockTake::NotANumber:
                result.outcome = ImportOutcome::NotANumber;
                return result;
            case StockTake::Lowered:
                file.write(record, product);
                break;
            }
        }
        file.close();
        result.outcome = ImportOutcome::Imported;
        result.row = ImportedRowOf(product);
        result.details = ProductDetailsOf(product);
    } catch (const ArchiveError &e) {
        result = ImportResult();
        result.outcome = ImportOutcome::ArchiveFailure;
        result.damaged = e.damaged();
        result.failure = e.cause();
    }
    return result;
}
