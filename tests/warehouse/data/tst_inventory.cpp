// The inventory: which products, their order, the total and its texts.
#include "common/data/CardRecords.h"
#include "support/ProductArchive.h"
#include "support/RecordFixtures.h"
#include "support/TempProgramFolder.h"
#include "warehouse/data/Inventory.h"

#include <QDir>
#include <QTest>

namespace {
// "category:value" per product, in file order.
InventoryResult Build(const QString &filter, const QStringList &products)
{
    // The builder takes the filter once; records are then added one at a time with their 1-based
    // number, and take() ends the build and hands back the result.
    InventoryBuilder b(filter);
    int n = 0;
    for (const QString &p : products) {
        // Each entry must hold a colon, because parts[1] is read unchecked; the text before it is
        // the category and the text after it is the value.
        const QStringList parts = p.split(':');
        // The running number n is both the record number and the code (P1, P2, ...), so ":4" makes
        // record 4 with a blank category and the value 4.
        const Record r = MakeRecord(ProductLayout(), "Codice=P" + QString::number(++n) + "|Tipologia=" + parts[0] + "|Valore=" + parts[1]);
        // The number passed here is what ListEntry::record reports back, so a test can name
        // products by their position in the list.
        b.add(r, n);
    }
    return b.take();
}
}

// The builder and ReadInventory are tested directly, with no application object
// (QTEST_APPLESS_MAIN).
class TestInventory : public QObject
{
    Q_OBJECT
private slots:
    void selection_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("products");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("title");
        // Against the filter "gomme", two categories differ only in case, one holds it between
        // blanks, Cerchi shares only single letters, and record 4 has no category.
        const QStringList mix{"Gomme invernali:1", "GOMME:2", "Cerchi:3", ":4", " gomme :5"};
        QTest::newRow("blank filter lists all") << "" << mix << "1 2 3 4 5" << "Tutti gli articoli in magazzino.";
        QTest::newRow("blanks only list all") << "   " << mix << "1 2 3 4 5" << "Tutti gli articoli in magazzino.";
        QTest::newRow("any case of A-Z") << "gomme" << mix << "1 2 5" << "gomme";
        // The filter is looked for as typed, trailing blank included, anywhere in the category.
        // "gomme " is found in "Gomme invernali" and " gomme " but not in "GOMME". The title is
        // still the trimmed filter.
        QTest::newRow("filter keeps its blanks") << "gomme " << mix << "1 5" << "gomme";
        // Every category but the blank one contains "e", so only record 4 drops out.
        QTest::newRow("blank category never under a filter") << "e" << mix << "1 2 3 5" << "e";
        QTest::newRow("no such category: title still the filter") << " Ruote " << mix << "" << "Ruote";
        QTest::newRow("empty archive") << "" << QStringList() << "" << "Tutti gli articoli in magazzino.";
    }
    void selection()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, products);
        QFETCH(QString, records);
        QFETCH(QString, title);
        const InventoryResult r = Build(filter, products);
        QStringList got;
        for (const ListEntry &e : r.entries)
            got << QString::number(e.record);
        // Records are joined by blanks in the order the result lists them, and an empty selection
        // joins to "".
        QCOMPARE(got.join(' '), records);
        QCOMPARE(r.title, title);
        // The print title always puts the same prefix before the title, so a blank filter prints
        // the all-products text after it.
        QCOMPARE(r.printTitle(), "Inventario merce - Tipologia: " + title);
    }

    void total_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("listed");
        // Totals use a comma, no thousands separator, at least two decimals and at most four,
        // rounded: 3,14159 gives 3,1416.
        QTest::newRow("empty") << QStringList() << QString::fromUtf8("€ 0,00") << 0;
        QTest::newRow("one decimal") << QStringList{"1234,5"} << QString::fromUtf8("€ 1234,50") << 1;
        QTest::newRow("two values") << QStringList{"10,50", "0,25"} << QString::fromUtf8("€ 10,75") << 2;
        QTest::newRow("whole") << QStringList{"7"} << QString::fromUtf8("€ 7,00") << 1;
        QTest::newRow("four decimals") << QStringList{"3,14159"} << QString::fromUtf8("€ 3,1416") << 1;
        QTest::newRow("negative") << QStringList{"-4,99"} << QString::fromUtf8("€ -4,99") << 1;
        // A value that is not a number leaves its product out; the rest is summed.
        QTest::newRow("bad values skipped") << QStringList{"10", "", "abc", "nan", "2,5"} << QString::fromUtf8("€ 12,50") << 2;
        // Each value is added at 80-bit precision and the total kept as a double (a double sum
        // would end in ",771").
        QTest::newRow("80-bit sum") << QStringList{"653", "-9542,842e-2", "797201720233,2"}
                                    << QString::fromUtf8("€ 797201720790,772") << 3;
        // A value that would take the total past the double range is left out, never a total of 0.
        QTest::newRow("1e308 twice") << QStringList{"1e308", "1e308", "5"} << QString::fromUtf8("€ 1E308,00") << 2;
    }
    void total()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, text);
        QFETCH(int, listed);
        QStringList products;
        for (const QString &v : values)
            products << "Gomme:" + v;
        // A blank filter and the one category "Gomme" list every product whose value reads as a
        // number.
        const InventoryResult r = Build("", products);
        QCOMPARE(r.totalText, text);
        QCOMPARE(int(r.entries.size()), listed);
        // For "bad values skipped", five values with two listed make three skipped, so the empty
        // text and "nan" count as left out.
        QCOMPARE(r.skipped, int(values.size()) - listed);
        // The count is the number of products listed, not the number in the file.
        QCOMPARE(r.countText, QString("Il presente inventario contiene %1 articoli.").arg(listed));
        QCOMPARE(r.printTrailingLines(), (QStringList{"--------------------------", "VALORE TOTALE: " + text}));
    }

    void leftOutNotice()
    {
        QCOMPARE(InventoryLeftOutNotice(2), QString::fromUtf8("Attenzione: 2 articoli non sono stati inclusi nell'inventario "
                                                              "perché il loro valore non è un numero leggibile."));
        QVERIFY(InventoryLeftOutNotice(1).startsWith(QString::fromUtf8("Attenzione: 1 articolo non è stato incluso")));
    }

    // b2 is added before A1, yet A1 comes first, so entries follow their codes rather than the
    // order of add().
    void sortedLines()
    {
        InventoryBuilder b("");
        b.add(MakeRecord(ProductLayout(), "Codice=b2|Valore=1"), 1);
        b.add(MakeRecord(ProductLayout(), "Codice=A1|Valore=1"), 2);
        const InventoryResult r = b.take();
        QCOMPARE(r.entries[0].record, 2);
        QVERIFY(r.entries[0].line.contains(QString::fromUtf8("Valore: € 1")));
    }

    // The inventory of a product file in one pass: the category's products, the total, the count;
    // a missing file is created empty, and one that cannot be read is said to be incomplete.
    void readFromFile()
    {
        TempProgramFolder folder;
        const QString path = folder.path("Magazzino.pro");
        // A file that is not there yet gives a complete, empty inventory and exists afterwards.
        InventoryResult r = ReadInventory(path, "gomme");
        QVERIFY(r.complete);
        QVERIFY(QFile::exists(path));
        QCOMPARE(r.totalText, QString::fromUtf8("€ 0,00"));
        QCOMPARE(r.countText, QString("Il presente inventario contiene 0 articoli."));
        QCOMPARE(r.title, QString("gomme"));

        // D's category matches but "n.d." is no number, so D is skipped. B is of another category
        // and is simply not listed.
        WriteProducts(path, Products({"Codice=A|Tipologia=Gomme invernali|Valore=10,50", "Codice=B|Tipologia=Cerchi|Valore=5",
                                      "Codice=C|Tipologia=GOMME|Valore=0,25", "Codice=D|Tipologia=Gomme|Valore=n.d."}));
        r = ReadInventory(path, "gomme");
        QVERIFY(r.complete);
        QCOMPARE(int(r.entries.size()), 2);
        // Record numbers are the 1-based positions in the file: A is 1 and C is 3.
        QCOMPARE(r.entries[0].record, 1);
        QCOMPARE(r.entries[1].record, 3);
        QCOMPARE(r.skipped, 1);
        QCOMPARE(r.totalText, QString::fromUtf8("€ 10,75"));
        QCOMPARE(r.countText, QString("Il presente inventario contiene 2 articoli."));

        const QString folderPath = folder.path("Cartella.pro");
        QVERIFY(QDir().mkpath(folderPath));
        // A folder under the file's name cannot be read as a product file, so the result is marked
        // incomplete and lists nothing.
        r = ReadInventory(folderPath, "");
        QVERIFY(!r.complete);
        QVERIFY(r.entries.empty());
    }
};

QTEST_APPLESS_MAIN(TestInventory)
#include "tst_inventory.moc"
