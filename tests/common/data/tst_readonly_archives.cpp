// Archives the user may only read: every reader (lists, searches, the summaries, the inventory,
// the exports, browsing, a product imported without taking stock) gives what it gives over a
// writable archive; only a save, or stock taken, needs to write, and is refused with nothing
// written. Each case runs twice: with the files' mode 0444 (which stops any user but root) and
// with a read-only mount of each file (which stops root too).
#include "common/data/CardArchive.h"
#include "common/data/CardRecords.h"
#include "common/data/DocumentRecord.h"
#include "archive_windows/data/ListDesigns.h"
#include "archive_windows/data/ListScan.h"
#include "common/data/RecordFile.h"
#include "archive_windows/data/SpreadsheetExport.h"
#include "common/data/Text.h"
#include "common/data/WholeFile.h"
#include "invoice_services/data/Summaries.h"
#include "support/CardFixtures.h"
#include "support/DocumentRecords.h"
#include "support/ReadOnlyFiles.h"
#include "support/TempProgramFolder.h"
#include "warehouse/data/Inventory.h"
#include "warehouse/data/ProductImport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(ReadOnlyWay)

namespace {

// Why a write into what the way protects fails, as the user is told it.
QString RefusedWrite(const QString &path, ReadOnlyWay way)
{
    return WholeFileWriteError(path, way == ReadOnlyWay::Mount ? QStringLiteral("disco protetto da scrittura")
                                                               : QStringLiteral("accesso negato"));
}

QByteArray BytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
}

QStringList LinesOf(const ListEntries &entries)
{
    QStringList out;
    for (std::size_t i = 0; i < entries.size(); ++i)
        out << QString::number(entries.record(i)) + QLatin1Char(':') + entries.line(i);
    return out;
}

// A customer card whose one "control" is the surname.
class SurnameCard : public CardSite
{
public:
    explicit SurnameCard(const QString &path) : CardSite(CustomerLayout()), path(path) {}
    QString archivePath() const override { return path; }
    void loadCard(const Record &r) override { surname = Trim(r.text(QStringLiteral("Cognome"))); }
    void storeCard(Record &r) override { r.setText(QStringLiteral("Cognome"), surname); }
    QString recordNumber() const override { return number; }
    void setRecordNumber(const QString &n) override { number = n; }

    QString path;
    QString surname;
    QString number;
};

struct ExportCase
{
    const ExportDesign *design;
    QString archive;
};

// The five exports over the folder's archives.
QList<ExportCase> Exports(const TempProgramFolder &folder)
{
    return {{&CustomerExport(), folder.path(QStringLiteral("Clienti.pro"))},
            {&SupplierExport(), folder.path(QStringLiteral("Fornitori.pro"))},
            {&ProductExport(), folder.path(QStringLiteral("Magazzino.pro"))},
            {&QuoteExport(), YearArchivePath(QStringLiteral("2026"), DocumentKind::Quote)},
            {&InvoiceExport(), YearArchivePath(QStringLiteral("2026"), DocumentKind::Invoice)}};
}

// Everything the readers make of the folder's archives, to compare a read-only folder with a
// writable one.
struct ReadResults
{
    QStringList customers, suppliers, products, lowStock, inventory, quotes, invoices;
    QString inventoryTotal, summaryTotals, summaryCount;
    QList<QByteArray> exports;
    bool complete = true;
};

ReadResults ReadEverything(const TempProgramFolder &folder, const QString &exportFolder)
{
    ReadResults r;
    const QString quotes = YearArchivePath(QStringLiteral("2026"), DocumentKind::Quote);
    const QString invoices = YearArchivePath(QStringLiteral("2026"), DocumentKind::Invoice);
    auto list = [&r](const ListDesign &design, const QString &path, const QStringList &criteria = {}) {
        const ArchiveList l = ReadArchiveList(design, path, criteria);
        r.complete = r.complete && l.complete;
        return LinesOf(l.entries);
    };
    // The customer search with one criterion filled, and the other lists as their windows read them.
    QStringList criteria(10);
    criteria[0] = QStringLiteral("r");
    r.customers = list(CustomerSearchList(), folder.path(QStringLiteral("Clienti.pro")), criteria)
                  + list(CustomerRecontactList(), folder.path(QStringLiteral("Clienti.pro")));
    r.suppliers = list(SupplierSearchList(), folder.path(QStringLiteral("Fornitori.pro")), QStringList(10));
    r.products = list(ProductSearchList(), folder.path(QStringLiteral("Magazzino.pro")), QStringList(10));
    r.lowStock = list(LowStockList(), folder.path(QStringLiteral("Magazzino.pro")));
    r.quotes = list(QuoteSearchList(), quotes, QStringList(10)) + list(PendingQuoteList(), quotes);
    r.invoices = list(InvoiceSearchList(), invoices, QStringList(10)) + list(UnpaidInvoiceList(), invoices);
    const InventoryResult inv = ReadInventory(folder.path(QStringLiteral("Magazzino.pro")), QString());
    r.complete = r.complete && inv.complete;
    r.inventory = LinesOf(inv.entries);
    r.inventoryTotal = inv.totalText;
    const SummaryResult year = SummariseArchive(invoices, SummaryPeriod::Year, QStringLiteral("2026"));
    r.summaryTotals = year.totalTexts[0] + QLatin1Char('|') + year.totalTexts[SummaryTotalCount - 1];
    r.summaryCount = year.countText;
    for (const ExportCase &e : Exports(folder)) {
        const ArchiveGrid grid = ReadExportGrid(*e.design, e.archive);
        r.complete = r.complete && grid.complete;
        const QString out = exportFolder + QLatin1Char('/') + e.design->fileName;
        QString error;
        if (!WriteSpreadsheetFile(out, grid.grid, &error))
            r.exports << error.toUtf8();
        else
            r.exports << BytesOf(out);
    }
    return r;
}

// The five archives of the program folder, filled.
void WriteArchives(const TempProgramFolder &folder)
{
    const QString fixtures = QString::fromUtf8(VELMORA_FIXTURES_DIR "/cards/");
    QVERIFY(WriteCardFixture(fixtures + QStringLiteral("Clienti.txt"), CustomerLayout(), folder.path(QStringLiteral("Clienti.pro"))) > 1);
    QVERIFY(WriteCardFixture(fixtures + QStringLiteral("Fornitori.txt"), SupplierLayout(), folder.path(QStringLiteral("Fornitori.pro"))) > 1);
    QVERIFY(WriteCardFixture(fixtures + QStringLiteral("Magazzino.txt"), ProductLayout(), folder.path(QStringLiteral("Magazzino.pro"))) > 1);
    QList<Record> documents;
    for (int n = 1; n <= 4; ++n) {
        Record r = NumberedRecord(n);
        r.setText(QStringLiteral("TotImponibile"), QStringLiteral("%1,00").arg(100 * n));
        r.setText(QStringLiteral("TotImposta"), QStringLiteral("%1,00").arg(22 * n));
        r.setText(QStringLiteral("TotEsente"), QStringLiteral("0"));
        r.setText(QStringLiteral("TotFattura"), QStringLiteral("%1,00").arg(122 * n));
        documents << r;
    }
    documents[1].setSiNo(QStringLiteral("Saldata"), false);
    WriteArchive(YearArchivePath(QStringLiteral("2026"), DocumentKind::Quote), documents);
    WriteArchive(YearArchivePath(QStringLiteral("2026"), DocumentKind::Invoice), documents);
}

const QStringList ArchiveNames{QStringLiteral("Clienti.pro"), QStringLiteral("Fornitori.pro"), QStringLiteral("Magazzino.pro"),
                               QStringLiteral("2026.pre"), QStringLiteral("2026.fat")};

} // namespace

class TestReadOnlyArchives : public QObject
{
    Q_OBJECT

    void addWays()
    {
        QTest::addColumn<ReadOnlyWay>("way");
        for (ReadOnlyWay way : {ReadOnlyWay::Mode, ReadOnlyWay::Mount})
            QTest::newRow(ReadOnlyWayName(way)) << way;
    }

private slots:
    // Lists, searches, the inventory, the yearly summary and the five export files are the same
    // over read-only archives as over the same archives writable, byte for byte; the archives
    // stay as they were.
    void readersGiveWhatAWritableArchiveGives_data() { addWays(); }
    void readersGiveWhatAWritableArchiveGives()
    {
        QFETCH(ReadOnlyWay, way);
        TempProgramFolder folder;
        WriteArchives(folder);
        QTemporaryDir writableOut, readOnlyOut;
        const ReadResults writable = ReadEverything(folder, writableOut.path());
        QVERIFY(writable.complete);
        QVERIFY(!writable.customers.isEmpty() && !writable.inventory.isEmpty() && !writable.invoices.isEmpty());
        QCOMPARE(writable.summaryCount, QStringLiteral("Il presente riepilogo contiene 4 fatture proforma."));

        QList<QByteArray> before;
        for (const QString &name : ArchiveNames)
            before << BytesOf(folder.path(name));
        ReadOnlyFiles readOnly;
        for (const QString &name : ArchiveNames) {
            const QString why = readOnly.protect(folder.path(name), way);
            if (!why.isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 cannot be tried: %2").arg(QLatin1String(ReadOnlyWayName(way)), why)));
        }
        const ReadResults read = ReadEverything(folder, readOnlyOut.path());
        QVERIFY(read.complete);
        QCOMPARE(read.customers, writable.customers);
        QCOMPARE(read.suppliers, writable.suppliers);
        QCOMPARE(read.products, writable.products);
        QCOMPARE(read.lowStock, writable.lowStock);
        QCOMPARE(read.inventory, writable.inventory);
        QCOMPARE(read.inventoryTotal, writable.inventoryTotal);
        QCOMPARE(read.quotes, writable.quotes);
        QCOMPARE(read.invoices, writable.invoices);
        QCOMPARE(read.summaryTotals, writable.summaryTotals);
        QCOMPARE(read.summaryCount, writable.summaryCount);
        QCOMPARE(read.exports.size(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(read.exports.at(i), writable.exports.at(i));
        QCOMPARE(YearArchiveCount(YearArchivePath(QStringLiteral("2026"), DocumentKind::Invoice)), 4);
        for (int i = 0; i < ArchiveNames.size(); ++i)
            QCOMPARE(BytesOf(folder.path(ArchiveNames.at(i))), before.at(i));
    }

    // Browsing a read-only card archive works; a save (in place or appended) and stock taken
    // are refused as an archive failure and write nothing; the card keeps what it shows.
    void onlyWritingIsRefused_data() { addWays(); }
    void onlyWritingIsRefused()
    {
        QFETCH(ReadOnlyWay, way);
        TempProgramFolder folder;
        WriteArchives(folder);
        const QString customers = folder.path(QStringLiteral("Clienti.pro"));
        const QString products = folder.path(QStringLiteral("Magazzino.pro"));
        const QByteArray customerBytes = BytesOf(customers);
        const QByteArray productBytes = BytesOf(products);
        ReadOnlyFiles readOnly;
        for (const QString &path : {customers, products}) {
            const QString why = readOnly.protect(path, way);
            if (!why.isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 cannot be tried: %2").arg(QLatin1String(ReadOnlyWayName(way)), why)));
        }
        SurnameCard card(customers);
        QCOMPARE(CardLast(card), CardOutcome::Loaded);
        const QString last = card.number;
        QCOMPARE(CardPrevious(card), CardOutcome::Loaded);
        QCOMPARE(CardFirst(card), CardOutcome::Loaded);
        QCOMPARE(card.number, QStringLiteral("1"));
        QCOMPARE(CardNext(card), CardOutcome::Loaded);
        QCOMPARE(CardDuplicate(card, {}), CardOutcome::DuplicateReady);

        card.surname = QStringLiteral("Nuovo cognome");
        QCOMPARE(CardSave(card), CardOutcome::AccessFailed); // a new card: the append is refused
        QCOMPARE(card.archiveFailure(), RefusedWrite(customers, way));
        QCOMPARE(card.number, QString());
        card.number = last;
        QCOMPARE(CardSave(card), CardOutcome::AccessFailed); // in place: refused too
        QCOMPARE(card.archiveFailure(), RefusedWrite(customers, way));
        QCOMPARE(card.number, last);
        QCOMPARE(card.surname, QStringLiteral("Nuovo cognome"));
        QCOMPARE(BytesOf(customers), customerBytes);
        QCOMPARE(CardFirst(card), CardOutcome::Loaded); // reading again: no cause left over
        QCOMPARE(card.archiveFailure(), QString());

        // A product imported into a row reads the archive only; taking it from stock writes.
        const ArchiveList list = ReadArchiveList(ProductImportList(), products, QStringList(10));
        QVERIFY(list.complete && !list.entries.empty());
        const ListEntry picked = list.entries.front();
        const ImportResult plain = ImportProduct(products, picked.record, picked.line, false, QStringLiteral("1"));
        QCOMPARE(plain.outcome, ImportOutcome::Imported);
        const ImportResult taken = ImportProduct(products, picked.record, picked.line, true, QStringLiteral("1"));
        QCOMPARE(taken.outcome, ImportOutcome::ArchiveFailure);
        QVERIFY(!taken.damaged);
        QCOMPARE(taken.failure, RefusedWrite(products, way));
        QCOMPARE(BytesOf(products), productBytes);
    }

    // A file opened for reading refuses every write before touching the file.
    void aReadingFileWritesNothing()
    {
        TempProgramFolder folder;
        WriteArchives(folder);
        const QString path = folder.path(QStringLiteral("Clienti.pro"));
        const QByteArray before = BytesOf(path);
        RecordFile file = RecordFile::OpenForReading(path, CustomerLayout().size());
        Record r(CustomerLayout());
        file.read(1, r);
        QVERIFY_THROWS_EXCEPTION(ArchiveError, file.write(1, r));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, file.append(r));
        file.close();
        QCOMPARE(BytesOf(path), before);
    }

    // Looking at a missing archive creates it empty, as before; where it cannot be created (a
    // folder the user may only read) the readers say the archive was not read, never that it
    // is empty; a folder standing where the file should be is a failure too.
    void missingArchiveThatCannotBeCreated_data() { addWays(); }
    void missingArchiveThatCannotBeCreated()
    {
        QFETCH(ReadOnlyWay, way);
        TempProgramFolder folder;
        const QString created = folder.path(QStringLiteral("Fornitori.pro"));
        QCOMPARE(ReadArchiveList(SupplierSearchList(), created, QStringList(10)).complete, true);
        QVERIFY(QFileInfo(created).isFile());
        QCOMPARE(QFileInfo(created).size(), 0);

        QVERIFY(QDir().mkpath(folder.path(QStringLiteral("sola_lettura"))));
        const QString missing = folder.path(QStringLiteral("sola_lettura/Clienti.pro"));
        ReadOnlyFiles readOnly;
        const QString why = readOnly.protect(folder.path(QStringLiteral("sola_lettura")), way);
        if (!why.isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 cannot be tried: %2").arg(QLatin1String(ReadOnlyWayName(way)), why)));
        // Each says why: the archive could not be made in that folder.
        const QString cause = RefusedWrite(missing, way);
        const ArchiveList list = ReadArchiveList(CustomerSearchList(), missing, QStringList(10));
        QVERIFY(!list.complete);
        QCOMPARE(list.failure, cause);
        const InventoryResult inventory = ReadInventory(missing, QString());
        QVERIFY(!inventory.complete);
        QCOMPARE(inventory.failure, cause);
        const ArchiveGrid grid = ReadExportGrid(CustomerExport(), missing);
        QVERIFY(!grid.complete);
        QCOMPARE(grid.failure, cause);
        try {
            SummariseArchive(missing, SummaryPeriod::Year, QStringLiteral("2026"));
            QFAIL("a summary of an archive that cannot be made");
        } catch (const ArchiveError &e) {
            QCOMPARE(e.cause(), cause);
        }
        SurnameCard card(missing);
        QCOMPARE(CardFirst(card), CardOutcome::AccessFailed);
        QCOMPARE(card.archiveFailure(), cause);
        QVERIFY(!QFileInfo::exists(missing));

        const QString dir = folder.path(QStringLiteral("Cartella.pro"));
        QVERIFY(QDir().mkdir(dir));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, RecordFile::OpenForReading(dir, 10));
        QVERIFY(QFileInfo(dir).isDir());
    }
};

QTEST_GUILESS_MAIN(TestReadOnlyArchives)
#include "tst_readonly_archives.moc"
