#pragma once
// The import of a quote into the pro-forma invoice on screen: which stored fields of the quote
// reach the invoice, and how. The quote's customer block, payment, bank, IBAN and notes, the 30
// item rows with their exempt flags, the totals and the VAT rate as stored (not recomputed) and
// the six transport texts are copied, each trimmed; the references become
// "Preventivo n. <number> del <date>". The invoice's number, date, company block, free fields
// and paid flag are not touched, nor is its record number.
#include "common/data/Record.h"

#include <QString>
#include <QStringList>

// Every field of the invoice the import writes, in the order it writes them.
const QStringList &QuoteImportFields();

// "Preventivo n. " + the trimmed number + " del " + the trimmed date.
QString QuoteReferenceText(const Record &quote);

// Writes the import's fields of invoice from quote (both document records): the texts trimmed,
// the references as above (cut to their field, as the invoice stores them). An exempt flag that
// is neither "Sì" nor "No" leaves the invoice's flag as it was.
void CopyQuoteToInvoice(const Record &quote, Record &invoice);
