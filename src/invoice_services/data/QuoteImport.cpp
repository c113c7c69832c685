/*
 * Copies a quote's stored fields onto an invoice record by walking one fixed list of field names:
 * the customer block, the references, the payment and bank texts, every row field column by
 * column, the six totals and the six vehicle texts. The references field is not copied; it is
 * rebuilt from the quote's number and date. Every other field takes the quote's text, except that
 * a row's exempt flag is copied only when it reads "Sì" or "No".
 */
#include "invoice_services/data/QuoteImport.h"

#include "common/data/DocumentRecord.h"
#include "common/data/Text.h"

namespace {

const QString References = QStringLiteral("Riferimenti");

bool IsFlagText(const QString &text) { return text == QStringLiteral("S\u00EC") || text == QStringLiteral("No"); }

bool IsRowFlag(const QString &field) { return field.startsWith(QStringLiteral("Es")) && field.size() == 4; }

} // namespace

const QStringList &QuoteImportFields()
{
    // Built once, on the first call, and then shared, so the field order is the same for every
    // import.
    static const QStringList fields = [] {
        QStringList f{QStringLiteral("Cliente"),     QStringLiteral("ViaCliente"), QStringLiteral("CapCliente"),
                      QStringLiteral("CittaCliente"), QStringLiteral("ProvCliente"), QStringLiteral("IvaCliente"),
                      QStringLiteral("CodFiscCliente"), References,                QStringLiteral("Pagamento"),
                      QStringLiteral("Banca"),       QStringLiteral("Iban"),       QStringLiteral("Note")};
        // Column by column: all quantities, then all codes, and so on, the flags last.
        for (const QString &stem : DocumentRowStems())
            for (int row = 1; row <= DocumentRowCount; ++row)
                f << RowFieldName(stem, row);
        f << QStringLiteral("TotImponibile") << QStringLiteral("PercIva") << QStringLiteral("TotImposta")
          << QStringLiteral("TotIva") << QStringLiteral("TotEsente") << QStringLiteral("TotFattura");
        f << QStringLiteral("Veicolo") << QStringLiteral("Marca") << QStringLiteral("Colore")
          << QStringLiteral("Immatricolazione") << QStringLiteral("Alimentazione") << QStringLiteral("Targa");
        return f;
    }();
    return fields;
}

QString QuoteReferenceText(const Record &quote)
{
    return QStringLiteral("Preventivo n. ") + quote.text(QStringLiteral("NumFatt")) + QStringLiteral(" del ")
           + quote.text(QStringLiteral("Data"));
}

void CopyQuoteToInvoice(const Record &quote, Record &invoice)
{
    for (const QString &field : QuoteImportFields()) {
        // Handled before the general copy, so the quote's own references never reach the invoice.
        if (field == References) {
            invoice.setText(field, QuoteReferenceText(quote));
            continue;
        }
        const QString text = quote.text(field);
        if (IsRowFlag(field) && !IsFlagText(text))
            continue;
        invoice.setText(field, text);
    }
}
