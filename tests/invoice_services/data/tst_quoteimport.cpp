// The import of a quote into an invoice, field by field: what comes from the quote, what the
// invoice keeps, the references text and the exempt flags.
#include "common/data/DocumentRecord.h"
#include "invoice_services/data/QuoteImport.h"
#include "support/DocumentRecords.h"
#include "support/RecordFixtures.h"

#include <QTest>

namespace {

// Built with fromUtf8 so the accented flag text compares equal to what the import copies; the
// exemptFlags rows use it both as the copied flag and as the kept one.
const QString Si = QString::fromUtf8("Sì");

// Lists one row field stem for every row from 1 to DocumentRowCount, named as RowFieldName forms
// them, so that one data row covers a whole column of the layout.
QStringList RowFields(const QString &stem)
{
    QStringList f;
    for (int row = 1; row <= DocumentRowCount; ++row)
        f << RowFieldName(stem, row);
    return f;
}

} // namespace

class TestQuoteImport : public QObject
{
    Q_OBJECT
private slots:
    // Every field of the layout falls in exactly one group: copied from the quote (trimmed),
    // kept from the invoice, or the references text.
    void fields_data()
    {
        QTest::addColumn<QStringList>("fields");
        // The source decides which value the invoice must hold afterwards: the quote's text, its
        // own value from before the import, or the built references text.
        QTest::addColumn<QString>("source"); // "quote", "invoice" or "reference"
        QTest::newRow("customer") << QStringList{"Cliente", "ViaCliente", "CapCliente", "CittaCliente", "ProvCliente",
                                                 "IvaCliente", "CodFiscCliente"} << "quote";
        QTest::newRow("payment and notes") << QStringList{"Pagamento", "Banca", "Iban", "Note"} << "quote";
        QTest::newRow("quantities") << RowFields("Quant") << "quote";
        QTest::newRow("codes") << RowFields("Codice") << "quote";
        QTest::newRow("descriptions") << RowFields("Desc") << "quote";
        QTest::newRow("prices") << RowFields("Prezzo") << "quote";
        QTest::newRow("discounts") << RowFields("PercSconto") << "quote";
        QTest::newRow("row amounts") << RowFields("Importo") << "quote";
        QTest::newRow("totals and rate") << QStringList{"TotImponibile", "PercIva", "TotImposta", "TotIva", "TotEsente",
                                                        "TotFattura"} << "quote";
        QTest::newRow("transport") << QStringList{"Veicolo", "Marca", "Colore", "Immatricolazione", "Alimentazione",
                                                  "Targa"} << "quote";
        // The groups marked "invoice" must come through unchanged and must also be missing from
        // QuoteImportFields.
        QTest::newRow("number and date") << QStringList{"NumFatt", "Data"} << "invoice";
        QTest::newRow("company block") << QStringList{"Ditta", "ViaDitta", "CapDitta", "CittaDitta", "ProvDitta",
                                                      "IvaDitta", "CodFiscDitta"} << "invoice";
        QTest::newRow("free fields") << QStringList{"Libero01", "Libero02"} << "invoice";
        QTest::newRow("paid flag") << QStringList{"Saldata"} << "invoice";
        // Riferimenti is the only field whose value is built from other fields rather than copied.
        QTest::newRow("references") << QStringList{"Riferimenti"} << "reference";
    }
    void fields()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, source);
        Record quote = SampleRecord("Q");
        // The invoice's starting values are kept const in `before`, so the kept groups can be
        // compared after the import has run on a copy.
        const Record before = SampleRecord("I");
        // Stored with blanks around: the import puts the trimmed text in.
        for (const QString &f : fields)
            SetStored(quote, f, " " + LeftChars("Q" + f, quint16(DocumentLayout().field(f).capacity - 2)) + " ");
        Record invoice = before;
        CopyQuoteToInvoice(quote, invoice);
        for (const QString &f : fields) {
            // The check below requires a quote value to have no leading blank, although one was
            // stored, so quote.text(f) must yield the trimmed text that the import writes.
            const QString expected = source == "quote"     ? quote.text(f)
                                     : source == "invoice" ? before.text(f)
                                                           : LeftChars(QuoteReferenceText(quote), 50);
            QCOMPARE(invoice.text(f), expected);
            QVERIFY2(!expected.startsWith(' '), qPrintable(f));
        }
        // Only the first field of each group is looked up; the references field counts as
        // imported.
        QCOMPARE(QuoteImportFields().contains(fields.first()), source != "invoice");
    }
    void everyFieldHasAGroup()
    {
        // The set drops duplicates, so the size comparison that follows shows that no field is
        // listed twice.
        QSet<QString> imported(QuoteImportFields().begin(), QuoteImportFields().end());
        // The count is 7 customer fields, plus 4 payment and notes fields, plus 7 per row (the six
        // row stems of fields_data and the exempt flag Es), plus 6 totals, 6 transport fields and
        // the references field.
        QCOMPARE(imported.size(), 7 + 4 + 7 * DocumentRowCount + 6 + 6 + 1);
        QCOMPARE(QuoteImportFields().size(), imported.size());
        QCOMPARE(DocumentFieldCount - imported.size(), 2 + 7 + 2 + 1); // number, date, company, free fields, paid
    }

    // The references: "Preventivo n. " + number + " del " + date, both trimmed; the invoice
    // stores its first 50 characters.
    void references_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "12" << "05/03/2023" << "Preventivo n. 12 del 05/03/2023";
        QTest::newRow("blanks around") << "  12 " << " 05/03/2023  " << "Preventivo n. 12 del 05/03/2023";
        QTest::newRow("empty quote") << "" << "" << "Preventivo n.  del ";
        // Worked: 14 + 30 + 5 + 20 = 69 characters, so the invoice keeps 50 of them: the prefix,
        // thirty nines, " del " and a single 'd'.
        QTest::newRow("longest") << QString(30, '9') << QString(20, 'd')
                                 << "Preventivo n. " + QString(30, '9') + " del " + QString(20, 'd');
    }
    void references()
    {
        QFETCH(QString, number);
        QFETCH(QString, date);
        QFETCH(QString, expected);
        // The quote's own Riferimenti is set so the test shows that it is replaced, not copied.
        const Record quote = MakeRecord(DocumentLayout(), "NumFatt=" + number + "|Data=" + date + "|Riferimenti=Ordine 4");
        QCOMPARE(QuoteReferenceText(quote), expected);
        Record invoice(DocumentLayout());
        CopyQuoteToInvoice(quote, invoice);
        // Trimming matters for the empty quote: "Preventivo n.  del " is stored without its
        // trailing blank.
        QCOMPARE(invoice.text("Riferimenti"), Trim(LeftChars(expected, 50)));
    }

    // An exempt flag: "Sì" and "No" are copied; any other text keeps the invoice's flag.
    void exemptFlags_data()
    {
        QTest::addColumn<QString>("quoteFlag");
        QTest::addColumn<QString>("invoiceFlag");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Sì over No") << Si << "No" << Si;
        QTest::newRow("No over Sì") << "No" << Si << "No";
        QTest::newRow("empty keeps Sì") << "" << Si << Si;
        QTest::newRow("empty keeps No") << "" << "No" << "No";
        // The comparison is exact, so a lower-case flag counts as other text and the invoice keeps
        // its own flag.
        QTest::newRow("lower case keeps") << QString::fromUtf8("sì") << "No" << "No";
        QTest::newRow("other text keeps") << "x" << Si << Si;
    }
    void exemptFlags()
    {
        QFETCH(QString, quoteFlag);
        QFETCH(QString, invoiceFlag);
        QFETCH(QString, expected);
        // Three rows spread across the layout, so the rule is checked per row rather than on a
        // single field.
        for (int row : {1, 17, 30}) {
            const Record quote = MakeRecord(DocumentLayout(), RowFieldName("Es", row) + "=" + quoteFlag);
            Record invoice = MakeRecord(DocumentLayout(), RowFieldName("Es", row) + "=" + invoiceFlag);
            CopyQuoteToInvoice(quote, invoice);
            QCOMPARE(invoice.text(RowFieldName("Es", row)), expected);
        }
    }
};

// No QApplication is created, because these tests handle only record data.
QTEST_APPLESS_MAIN(TestQuoteImport)
#include "tst_quoteimport.moc"
