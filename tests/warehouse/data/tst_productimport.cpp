// The import of a product into a document row, without windows: the quantity's exit rule, the
// stock value, taking a quantity from the stock, and the import over a product file (exactly the
// picked record, only its stock and value rewritten, nothing written on a refusal or a failure).
#include "common/data/ListLines.h"
#include "support/FailingRecordDevice.h"
#include "support/FileSizeLimit.h"
#include "support/ProductArchive.h"
#include "support/TempProgramFolder.h"
#include "warehouse/data/ProductImport.h"

#include <QDir>
#include <QTest>

namespace {

// The product file of the import cases: two products with the same import line (records 1 and
// 3; they differ in the fields the line does not show), and one with a stock that is not a number.
QList<Record> Fixture()
{
    return Products({"Codice= G-205 |Descrizione= Gomma 205/55 R16 |Prezzo=80,5|Giacenza=10|Costo=3,2|Valore=32,00"
                     "|Marca=Pirelli|Note=primo",
                     "Codice=C-01|Descrizione=Cerchio|Prezzo=120|Giacenza=pochi|Costo=50|Valore=0,00",
                     "Codice=G-205|Descrizione=Gomma 205/55 R16|Prezzo=80,5|Giacenza=10|Costo=4|Valore=40,00"
                     "|Marca=Michelin|Note=secondo"});
}

QString LineOf(const QString &path, int k) { return ImportListLine(ReadProduct(path, k)); }

// The bytes of record k (1-based) of a file.
QByteArray RecordBytes(const QByteArray &file, int k) { return file.mid((k - 1) * ProductLayout().size(), ProductLayout().size()); }

} // namespace

class TestProductImport : public QObject
{
    Q_OBJECT
private slots:
    void quantityExit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("trailing zero dropped") << "2,50" << "2,5";
        QTest::newRow("four decimals") << "1,23456" << "1,2346";
        QTest::newRow("whole") << "3" << "3";
        QTest::newRow("trailing comma") << "10," << "10";
        QTest::newRow("lone comma") << "," << "0";
        QTest::newRow("not a number") << "1,2,3" << "0";
        QTest::newRow("empty stays") << "" << "";
        QTest::newRow("blanks stay") << "  " << "  ";
    }
    void quantityExit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QCOMPARE(ImportQuantityExitText(typed), left);
    }

    void stockValue_data()
    {
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("value");
        QTest::newRow("3,2 x 7,5") << "3,2" << "7,5" << "24,00";
        QTest::newRow("1,15 x 3") << "1,15" << "3" << "3,45";
        QTest::newRow("rounded to two decimals") << "0,333" << "3" << "1,00";
        QTest::newRow("stock 0") << "12,5" << "0" << "0,00";
        QTest::newRow("blank cost") << " " << "5" << "0,00";
        QTest::newRow("blank stock") << "2" << "" << "0,00";
        QTest::newRow("cost not a number") << "abc" << "5" << "0,00";
        QTest::newRow("stock not a number") << "2" << "5 pezzi" << "0,00";
        QTest::newRow("negative stock") << "2,5" << "-2" << "-5,00";
        QTest::newRow("10^15: none") << "500000000000000" << "2" << "<none>";
        QTest::newRow("1,5E15: none") << "150000000000000" << "10" << "<none>";
        QTest::newRow("9,99998999999999E20: none") << "999999999999999" << "999999" << "<none>";
    }
    void stockValue()
    {
        QFETCH(QString, cost);
        QFETCH(QString, stock);
        QFETCH(QString, value);
        QCOMPARE(ImportedStockValue(cost, stock).value_or(QStringLiteral("<none>")), value);
    }

    void takeFromStock_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("newStock");
        QTest::addColumn<QString>("newValue");
        QTest::addColumn<QString>("cost");
        const int lowered = int(StockTake::Lowered), above = int(StockTake::AboveStock), nan = int(StockTake::NotANumber);
        QTest::newRow("10 less 2,5") << "10" << "2,5" << lowered << "7,5" << "24,00" << "3,2";
        QTest::newRow("equal to the stock") << "4" << "4" << lowered << "0" << "0,00" << "3,2";
        QTest::newRow("nothing taken: general form") << "5,50" << "0" << lowered << "5,5" << "17,60" << "3,2";
        QTest::newRow("decimals kept as computed") << "0,3" << "0,1" << lowered << "0,2" << "0,64" << "3,2";
        QTest::newRow("above the stock") << "10" << "10,5" << above << "10" << "9,99" << "3,2";
        QTest::newRow("blank quantity") << "10" << "" << nan << "10" << "9,99" << "3,2";
        QTest::newRow("stock not a number") << "pochi" << "1" << nan << "pochi" << "9,99" << "3,2";
        QTest::newRow("blank stock") << "" << "0" << nan << "" << "9,99" << "3,2";
        // A new stock or value the record cannot keep readably and whole changes nothing: beyond
        // the double range, or written with an exponent, as 10^15 is.
        const int stockLost = int(StockTake::StockNotStorable), valueLost = int(StockTake::ValueNotStorable);
        QTest::newRow("stock beyond the double range") << "1E308" << "-1E308" << stockLost << "1E308" << "9,99" << "3,2";
        QTest::newRow("stock of 15 digits and an exponent") << "1,23456789E300" << "-1E286" << stockLost << "1,23456789E300"
                                                            << "9,99" << "3,2";
        QTest::newRow("stock 1E16 less 1 written 1E16") << "1E16" << "1" << stockLost << "1E16" << "9,99" << "0";
        QTest::newRow("value of 10^15") << "312500000000000" << "0" << valueLost << "312500000000000" << "9,99" << "3,2";
        QTest::newRow("value of 1,5E15") << "11" << "1" << valueLost << "11" << "9,99" << "150000000000000";
        QTest::newRow("value just below 10^15") << "11" << "1" << lowered << "10" << "999999999999990" << "99999999999999";
    }
    void takeFromStock()
    {
        QFETCH(QString, stock);
        QFETCH(QString, quantity);
        QFETCH(int, outcome);
        QFETCH(QString, newStock);
        QFETCH(QString, newValue);
        QFETCH(QString, cost);
        Record r = MakeRecord(ProductLayout(), "Codice=A|Valore=9,99|Costo=" + cost + "|Giacenza=" + stock);
        QCOMPARE(int(TakeFromStock(r, quantity)), outcome);
        QCOMPARE(r.text("Giacenza"), newStock);
        QCOMPARE(r.text("Valore"), newValue);
        QCOMPARE(r.text("Codice"), QString("A"));
    }

    // What the dialog shows and what the row gets: trimmed fields, the row only code,
    // description and net price.
    void productTexts()
    {
        const Record r = Fixture().at(0);
        const ProductDetails d = ProductDetailsOf(r);
        QCOMPARE(d.codice, QString("G-205"));
        QCOMPARE(d.descrizione, QString("Gomma 205/55 R16"));
        QCOMPARE(d.giacenza, QString("10"));
        QCOMPARE(d.costo, QString("3,2"));
        QCOMPARE(d.valore, QString("32,00"));
        QCOMPARE(ImportedRowOf(r), (ImportedRow{"G-205", "Gomma 205/55 R16", "80,5"}));
    }

    // The import over a product file: which record changes and how, what the row gets.
    void importFlows_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<bool>("takeFromStock");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("changed"); // the record rewritten, 0 for none
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("value");
        const int imported = int(ImportOutcome::Imported);
        QTest::newRow("without the stock") << 1 << false << "99" << imported << 0 << "10" << "32,00";
        QTest::newRow("with the stock: the first of two identical lines") << 1 << true << "2,5" << imported << 1 << "7,5" << "24,00";
        QTest::newRow("with the stock: the second of two identical lines") << 3 << true << "2,5" << imported << 3 << "7,5" << "30,00";
        QTest::newRow("the whole stock") << 3 << true << "10" << imported << 3 << "0" << "0,00";
        QTest::newRow("above the stock") << 1 << true << "10,5" << int(ImportOutcome::AboveStock) << 0 << "" << "";
        QTest::newRow("blank quantity") << 1 << true << "" << int(ImportOutcome::NotANumber) << 0 << "" << "";
        QTest::newRow("stock not a number") << 2 << true << "1" << int(ImportOutcome::NotANumber) << 0 << "" << "";
        QTest::newRow("blank quantity, without the stock") << 2 << false << "" << imported << 0 << "pochi" << "0,00";
        QTest::newRow("no such record") << 4 << false << "1" << int(ImportOutcome::NoProduct) << 0 << "" << "";
    }
    void importFlows()
    {
        QFETCH(int, record);
        QFETCH(bool, takeFromStock);
        QFETCH(QString, quantity);
        QFETCH(int, outcome);
        QFETCH(int, changed);
        QFETCH(QString, stock);
        QFETCH(QString, value);
        TempProgramFolder folder;
        const QString path = folder.path("Magazzino.pro");
        WriteProducts(path, Fixture());
        const QByteArray before = FileBytes(path);
        const QString line = record <= 3 ? LineOf(path, record) : LineOf(path, 1);

        const ImportResult r = ImportProduct(path, record, line, takeFromStock, quantity);
        QCOMPARE(int(r.outcome), outcome);
        const QByteArray after = FileBytes(path);
        QCOMPARE(after.size(), before.size());
        for (int k = 1; k <= 3; ++k)
            if (k != changed)
                QVERIFY2(RecordBytes(after, k) == RecordBytes(before, k), qPrintable(QString::number(k)));
        if (changed) {
            // Only the stock and the value of the picked record, everything else as it was.
            Record expected = ReadProduct(path, changed);
            QCOMPARE(expected.text("Giacenza"), stock);
            QCOMPARE(expected.text("Valore"), value);
            Record original(ProductLayout());
            original.bytes() = RecordBytes(before, changed);
            original.setText("Giacenza", stock);
            original.setText("Valore", value);
            QCOMPARE(RecordBytes(after, changed), original.bytes());
        }
        if (r.outcome == ImportOutcome::Imported) {
            QCOMPARE(r.row, (ImportedRow{record == 2 ? "C-01" : "G-205", record == 2 ? "Cerchio" : "Gomma 205/55 R16",
                                         record == 2 ? "120" : "80,5"}));
            QCOMPARE(r.details.giacenza, stock);
            QCOMPARE(r.details.valore, value);
        } else {
            QCOMPARE(r.row, ImportedRow());
        }
    }

    // The picked record must still give the picked line: a file changed since the list was read
    // imports nothing rather than another product.
    void changedFileImportsNothing()
    {
        TempProgramFolder folder;
        const QString path = folder.path("Magazzino.pro");
        WriteProducts(path, Fixture());
        const QString secondLine = LineOf(path, 2);
        const QByteArray before = FileBytes(path);
        for (bool take : {false, true})
            QCOMPARE(int(ImportProduct(path, 1, secondLine, take, "1").outcome), int(ImportOutcome::NoProduct));
        QCOMPARE(FileBytes(path), before);
        // The line is compared trimmed, as the list shows it.
        QCOMPARE(int(ImportProduct(path, 1, LineOf(path, 1) + "   ", false, "1").outcome), int(ImportOutcome::Imported));
    }

    void missingFileIsCreatedEmpty()
    {
        TempProgramFolder folder;
        const QString path = folder.path("Magazzino.pro");
        QCOMPARE(int(ImportProduct(path, 1, "x", true, "1").outcome), int(ImportOutcome::NoProduct));
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    // A file that cannot be opened, or a rewrite that does not go through: a failure, never an
    // import, and the file as it was.
    void fileFailures()
    {
        TempProgramFolder folder;
        const QString unopenable = folder.path("Magazzino.pro");
        QVERIFY(QDir().mkpath(unopenable)); // a folder where the file should be
        ImportResult r = ImportProduct(unopenable, 1, "x", false, "1");
        QCOMPARE(int(r.outcome), int(ImportOutcome::ArchiveFailure));
        QCOMPARE(r.row, ImportedRow());

        const QString path = folder.path("Altro.pro");
        WriteProducts(path, Fixture());
        const QByteArray before = FileBytes(path);
        const QString line = LineOf(path, 3);
        {
            FileSizeLimit full(ProductLayout().size()); // record 3 lies past the limit
            QVERIFY(full.ok());
            r = ImportProduct(path, 3, line, true, "1");
        }
        QCOMPARE(int(r.outcome), int(ImportOutcome::ArchiveFailure));
        QCOMPARE(r.row, ImportedRow());
        QCOMPARE(FileBytes(path), before);
    }

    // A rewrite that fails part way (through the stock, or through the stock and the value):
    // no row and the product as it was; the import again takes the stock once and fills the row.
    void failedRewriteThenRetry_data()
    {
        QTest::addColumn<qint64>("allow");
        QTest::newRow("nothing through") << qint64(0);
        QTest::newRow("the value through, not the stock") << qint64(ProductLayout().field(QStringLiteral("Giacenza")).offset);
        QTest::newRow("one byte short") << qint64(ProductLayout().size() - 1);
    }
    void failedRewriteThenRetry()
    {
        QFETCH(qint64, allow);
        TempProgramFolder folder;
        const QString path = folder.path("Magazzino.pro");
        WriteProducts(path, Fixture());
        const QByteArray before = FileBytes(path);
        const QString line = LineOf(path, 3);
        FailingRecordDevice device(allow, 1);
        ImportResult r = ImportProduct(path, 3, line, true, "4");
        QCOMPARE(int(r.outcome), int(ImportOutcome::ArchiveFailure));
        QVERIFY(!r.damaged);
        QCOMPARE(r.row, ImportedRow());
        QCOMPARE(FileBytes(path), before);

        r = ImportProduct(path, 3, line, true, "4");
        QCOMPARE(int(r.outcome), int(ImportOutcome::Imported));
        QCOMPARE(r.row.codice, QStringLiteral("G-205"));
        const Record product = ReadProduct(path, 3);
        QCOMPARE(product.text("Giacenza"), QStringLiteral("6"));
        QCOMPARE(product.text("Valore"), QStringLiteral("24,00"));
        QCOMPARE(FileBytes(path).size(), before.size());
        QCOMPARE(RecordBytes(FileBytes(path), 1), RecordBytes(before, 1));
    }
};

QTEST_APPLESS_MAIN(TestProductImport)
#include "tst_productimport.moc"
