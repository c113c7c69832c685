// What each list takes, in which order, with which title.
#include "common/data/CardRecords.h"
#include "common/data/DocumentRecord.h"
#include "archive_windows/data/ListDesigns.h"
#include "support/RecordFixtures.h"

#include <QTest>

namespace {
// The one stored text that counts as yes; built with fromUtf8 so the accented letter reaches the
// tests as a single character.
const QString Si = QString::fromUtf8("Sì");
}

class TestListDesigns : public QObject
{
    Q_OBJECT
private slots:
    // Only the exact text "Sì" counts as yes and only the exact "No" as no; a lone S, other case,
    // a missing accent or an empty field count as neither.
    void flags_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("no");
        QTest::newRow("Sì") << Si << true << false;
        QTest::newRow("S alone") << "S" << false << false;
        QTest::newRow("sì lower case") << QString::fromUtf8("sì") << false << false;
        QTest::newRow("SI") << "SI" << false << false;
        QTest::newRow("No") << "No" << false << true;
        QTest::newRow("no lower case") << "no" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void flags()
    {
        QFETCH(QString, stored);
        QFETCH(bool, yes);
        QFETCH(bool, no);
        // The same stored flag is tried on the Ricontatta field of both customer and supplier
        // cards, which must agree.
        QCOMPARE(IsCustomerToRecontact(RecordView(MakeRecord(CustomerLayout(), "Ricontatta=" + stored))), yes);
        QCOMPARE(IsSupplierToRecontact(RecordView(MakeRecord(SupplierLayout(), "Ricontatta=" + stored))), yes);
        // One document record serves both lists: a "Sì" in Saldata marks a pending quote, a "No"
        // an unpaid invoice, so the two checks follow different columns.
        const Record doc = MakeRecord(DocumentLayout(), "Saldata=" + stored);
        QCOMPARE(IsPendingQuote(RecordView(doc)), yes);
        QCOMPARE(IsUnpaidInvoice(RecordView(doc)), no);
    }

    // A product is listed when its stock is at or below its threshold, read with the decimal comma
    // ("2,5" is 2.5, below 3). A blank or unreadable number on either side leaves the product out
    // rather than counting as zero.
    void lowStock_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<bool>("listed");
        QTest::newRow("both zero") << "0" << "0" << true;
        QTest::newRow("equal") << "5" << "5" << true;
        QTest::newRow("below") << "2,5" << "3" << true;
        QTest::newRow("above") << "3,5" << "3" << false;
        QTest::newRow("negative stock") << "-1" << "0" << true;
        QTest::newRow("blank stock skipped") << "" << "3" << false;
        QTest::newRow("letters skipped") << "tre" << "3" << false;
        QTest::newRow("blank threshold skipped") << "1" << "" << false;
    }
    void lowStock()
    {
        QFETCH(QString, stock);
        QFETCH(QString, threshold);
        QFETCH(bool, listed);
        QCOMPARE(IsLowStock(RecordView(MakeRecord(ProductLayout(), "Giacenza=" + stock + "|Sottoscorta=" + threshold))),
                 listed);
    }

    // A product whose numbers do not convert is left out; the products after it still come.
    void lowStockGoesOnAfterABadRecord()
    {
        // The second argument of add is the record number an entry points back to. Record 2 is
        // skipped for its unreadable stock, record 4 because 9 is above 2; records 1 and 3 remain.
        ListBuilder b(LowStockList());
        b.add(MakeRecord(ProductLayout(), "Codice=B|Giacenza=1|Sottoscorta=2"), 1);
        b.add(MakeRecord(ProductLayout(), "Codice=X|Giacenza=?|Sottoscorta=2"), 2);
        b.add(MakeRecord(ProductLayout(), "Codice=a|Giacenza=0|Sottoscorta=0"), 3);
        b.add(MakeRecord(ProductLayout(), "Codice=C|Giacenza=9|Sottoscorta=2"), 4);
        const ListEntries e = b.take();
        QCOMPARE(int(e.size()), 2);
        // The order ignores case: in plain code-unit order "B" would come before "a".
        QCOMPARE(e[0].record, 3); // sorted: "a" before "B"
        QCOMPARE(e[1].record, 1);
    }

    // Sorted lists and archive-order lists, their titles.
    void designs_data()
    {
        // "which" is the index into the array built in designs(), so these rows and that array
        // must keep the same order. The four lists with sorted false keep archive order; product
        // import shares its title with the product search.
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QString>("title");
        QTest::newRow("customers") << 0 << true << "Riepilogo clienti";
        QTest::newRow("suppliers") << 1 << true << "Riepilogo fornitori";
        QTest::newRow("customers to call") << 2 << true << "Riepilogo clienti da ricontattare";
        QTest::newRow("suppliers to call") << 3 << true << "Riepilogo fornitori da ricontattare";
        QTest::newRow("products") << 4 << true << "Riepilogo articoli in magazzino";
        QTest::newRow("product import") << 5 << true << "Riepilogo articoli in magazzino";
        QTest::newRow("low stock") << 6 << true << "Materiali in esaurimento";
        QTest::newRow("quote search") << 7 << true << "Riepilogo preventivi emessi";
        QTest::newRow("pending quotes") << 8 << false << "Riepilogo preventivi in sospeso";
        QTest::newRow("invoice search") << 9 << false << "Riepilogo fatture emesse";
        QTest::newRow("unpaid invoices") << 10 << false << "Riepilogo fatture non saldate";
        QTest::newRow("quote import") << 11 << false << "Riepilogo preventivi emessi";
        QTest::newRow("inventory") << 12 << true << "Inventario merce";
    }
    void designs()
    {
        QFETCH(int, which);
        QFETCH(bool, sorted);
        QFETCH(QString, title);
        // Keep this order in step with the which numbers of designs_data.
        const ListDesign *all[] = {&CustomerSearchList(), &SupplierSearchList(), &CustomerRecontactList(),
                                   &SupplierRecontactList(), &ProductSearchList(), &ProductImportList(),
                                   &LowStockList(), &QuoteSearchList(), &PendingQuoteList(),
                                   &InvoiceSearchList(), &UnpaidInvoiceList(), &QuoteImportList(),
                                   &InventoryList()};
        QCOMPARE(all[which]->sorted, sorted);
        QCOMPARE(all[which]->printTitle, title);
    }

    // The quote search sorts its lines (quote 10 before quote 2); the invoice search keeps
    // archive order; both give each line its own record.
    void documentSearches()
    {
        const Record q2 = MakeRecord(DocumentLayout(), "NumFatt=2|Cliente=Rossi|Saldata=" + Si);
        const Record q10 = MakeRecord(DocumentLayout(), "NumFatt=10|Cliente=Rossi|Saldata=No");
        // The third criterion is Cliente in the document search order; the two empty ones are not
        // counted, so one criterion is filled, and the lower-case "rossi" still finds "Rossi".
        ListBuilder quotes(QuoteSearchList(), {"", "", "rossi"});
        QCOMPARE(quotes.filledCriteria(), 1);
        quotes.add(q2, 1);
        quotes.add(q10, 2);
        // Record 3 has another customer and is dropped by the criterion.
        quotes.add(MakeRecord(DocumentLayout(), "NumFatt=3|Cliente=Verdi"), 3);
        ListEntries e = quotes.take();
        QCOMPARE(int(e.size()), 2);
        // Sorting puts quote 10 first, so its record number 2 comes first.
        QVERIFY(e[0].line.startsWith("Prev. n. 10 del"));
        QCOMPARE(e[0].record, 2);

        // With no criteria every record is listed, in the order added, so quote 2 stays first.
        ListBuilder invoices(InvoiceSearchList());
        invoices.add(q2, 1);
        invoices.add(q10, 2);
        e = invoices.take();
        QVERIFY(e[0].line.startsWith("Fatt. n. 2 del"));
        QCOMPARE(e[1].record, 2);

        // The pending list keeps only the "Sì" record and the unpaid list only the "No" record,
        // each with its own record number.
        ListBuilder pending(PendingQuoteList());
        pending.add(q2, 1);
        pending.add(q10, 2);
        e = pending.take();
        QCOMPARE(int(e.size()), 1);
        QCOMPARE(e[0].record, 1);

        ListBuilder unpaid(UnpaidInvoiceList());
        unpaid.add(q2, 1);
        unpaid.add(q10, 2);
        e = unpaid.take();
        QCOMPARE(int(e.size()), 1);
        QCOMPARE(e[0].record, 2);
    }

    // The re-contact list: flagged cards only; a flagged and an unflagged twin with the same
    // line give one list line that stands for the flagged card.
    void recontactTwins()
    {
        // Both twins give the same line text; the list keeps one line and ListLineLookup must map
        // it to the flagged card, record 1.
        ListBuilder b(CustomerRecontactList());
        b.add(MakeRecord(CustomerLayout(), "Cognome=Rossi|Questioni=q|Ricontatta=" + Si), 1);
        b.add(MakeRecord(CustomerLayout(), "Cognome=Rossi|Questioni=q|Ricontatta=No"), 2);
        const ListEntries e = b.take();
        QCOMPARE(int(e.size()), 1);
        QCOMPARE(ListLineLookup(e, 0), 1);
        // The line ends with two blanks and then the Questioni text.
        QVERIFY(e[0].line.endsWith("  q"));
    }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestListDesigns)
#include "tst_listdesigns.moc"
