#pragma once
// Invoice archives for the summary and chart tests, written from short rows
// "date;taxable;VAT;exempt;grand total;customer" (one invoice each, numbered 1, 2, ... in file
// order, odd numbers paid, even ones not). Fields are stored exactly as given.
#include "common/data/DocumentRecord.h"
#include "common/data/RecordFile.h"
#include "support/RecordFixtures.h"

#include <QFile>
#include <QStringList>

inline Record InvoiceFixtureRecord(const QString &row, int number)
{
    const QStringList f = row.split(QLatin1Char(';'));
    return MakeRecord(DocumentLayout(), QStringLiteral("NumFatt=%1/2026|Data=").arg(number) + f.value(0) + "|TotImponibile=" + f.value(1)
                                            + "|TotImposta=" + f.value(2) + "|TotEsente=" + f.value(3) + "|TotFattura=" + f.value(4)
                                            + "|Cliente=" + f.value(5) + "|Saldata=" + (number % 2 ? "S\u00EC" : "No"));
}

inline void WriteInvoiceFixture(const QString &path, const QStringList &rows)
{
    QFile::remove(path);
    RecordFile file = RecordFile::OpenOrCreate(path, DocumentRecordSize);
    int n = 0;
    for (const QString &row : rows)
        file.append(InvoiceFixtureRecord(row, ++n));
    file.close();
}

// A year of invoices in several months, some paid and some not, with one dated in another
// year, one with a short date from an old file and one whose stored total is empty.
inline QStringList InvoiceFixtureYear2026()
{
    return {
        "15/01/2026;82,17;18,08;0,00;100,25;Bianchi Anna",     // January: 100,25 + 0,25 -> 101
        "20/01/2026;0,20;0,05;0,00;0,25;Verdi Luca",
        "03/03/2026;82,16;18,08;0,00;100,24;Rossi Mario",      // March: 100,24 + 0,25 -> 100
        "04/03/2026;0,20;0,05;0,00;0,25;Neri Paola",
        "31/12/2025;409,84;90,16;0,00;500,00;Anno Precedente", // another year: counted nowhere
        "5/3/2026;57,38;12,62;0,00;70,00;Data Breve",          // short date: counted nowhere
        "10/05/2026;;;;;Totale Vuoto",                         // empty totals: left out, and told
        "11/05/2026;-8,77;-1,93;0,00;-10,70;Nota Credito",     // May: -10,70 -> -11
        "18/07/2026;1000,00;220,00;14,50;1234,50;Gialli Spa",  // July: 1235
        "01/12/2026;300,00;66,00;0,00;366,00;Blu Srl",
    };
}
