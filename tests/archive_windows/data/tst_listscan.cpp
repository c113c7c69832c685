// Lists, export grids and picked records read from an archive: what each list takes, in which
// order, and what a read failure keeps.
#include "common/data/DocumentRecord.h"
#include "archive_windows/data/ListScan.h"
#include "common/data/RecordFile.h"
#include "support/DocumentRecords.h"
#include "support/RecordFixtures.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QTest>

namespace {

const QString Si = QString::fromUtf8("Sì");

// A list design that meets a read failure at record 3, as a failing disk does mid-scan.
bool FailsAtThird(const RecordView &record)
{
    if (record.number() == 3)
        throw ArchiveError(QStringLiteral("lettura non riuscita"));
    return true;
}

} // namespace

class TestListScan : public QObject
{
    Q_OBJECT
private slots:
    // The pending quotes: the flag exactly "Sì"; the unpaid invoices: exactly "No" (the field
    // holds two characters, so no blank fits beside either).
    // Listed in archive order, each line standing for its own record.
    void flaggedSelection_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<bool>("unpaid");
        QTest::newRow("Sì") << Si << true << false;
        QTest::newRow("S alone") << "S" << false << false;
        QTest::newRow("sì") << QString::fromUtf8("sì") << false << false;
        QTest::newRow("SÌ") << QString::fromUtf8("SÌ") << false << false;
        QTest::newRow("Si without accent") << "Si" << false << false;
        QTest::newRow("No") << "No" << false << true;
        QTest::newRow("N and a blank") << "N " << false << false;
        QTest::newRow("no") << "no" << false << false;
        QTest::newRow("NO") << "NO" << false << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("other text") << "Ok" << false << false;
    }
    void flaggedSelection()
    {
        QFETCH(QString, flag);
        QFETCH(bool, pending);
        QFETCH(bool, unpaid);
        TempProgramFolder folder;
        const QString path = folder.path("2026.pre");
        // The flagged record between two that are never listed; the later one has the smaller number.
        WriteArchive(path, {MakeRecord(DocumentLayout(), "NumFatt=9|Saldata=x"),
                            MakeRecord(DocumentLayout(), "NumFatt=8|Saldata=" + flag),
                            MakeRecord(DocumentLayout(), "NumFatt=1|Saldata=" + flag + "|Cliente=Rossi")});
        const ArchiveList p = ReadArchiveList(PendingQuoteList(), path);
        const ArchiveList u = ReadArchiveList(UnpaidInvoiceList(), path);
        QVERIFY(p.complete && u.complete);
        const ArchiveList &listed = pending ? p : u;
        QCOMPARE(int(p.entries.size()), pending ? 2 : 0);
        QCOMPARE(int(u.entries.size()), unpaid ? 2 : 0);
        if (pending || unpaid) {
            QCOMPARE(listed.entries[0].record, 2);
            QCOMPARE(listed.entries[1].record, 3);
            QVERIFY(listed.entries[0].line.startsWith(pending ? "Prev. n. 8 del" : "Fatt. n. 8 del"));
        }
    }

    // The searches: the quote search sorts (quote 10 before quote 2), the invoice search and the
    // quote import keep archive order; the counted criteria come with the list.
    void searches()
    {
        TempProgramFolder folder;
        const QString path = folder.path("2026.fat");
        WriteArchive(path, {MakeRecord(DocumentLayout(), "NumFatt=2|Cliente=Rossi Mario|CittaCliente=Roma"),
                            MakeRecord(DocumentLayout(), "NumFatt=10|Cliente=De Rossi|CittaCliente=Roma"),
                            MakeRecord(DocumentLayout(), "NumFatt=11|Cliente=Rossi|CittaCliente=Milano"),
                            MakeRecord(DocumentLayout(), "NumFatt=12|Cliente=Verdi|CittaCliente=Roma")});
        const QStringList criteria{"", "", "ROSSI", " ", "roma"};
        const ArchiveList q = ReadArchiveList(QuoteSearchList(), path, criteria);
        QCOMPARE(q.filledCriteria, 2);
        QCOMPARE(ListEntryLines(q.entries).join('|').count("Prev. n. "), 2);
        QCOMPARE(q.entries[0].record, 2);
        QCOMPARE(q.entries[1].record, 1);
        for (const ListDesign *d : {&InvoiceSearchList(), &QuoteImportList()}) {
            const ArchiveList l = ReadArchiveList(*d, path, criteria);
            QCOMPARE(int(l.entries.size()), 2);
            QCOMPARE(l.entries[0].record, 1);
            QCOMPARE(l.entries[1].record, 2);
        }
        QCOMPARE(int(ReadArchiveList(InvoiceSearchList(), path).entries.size()), 4);
    }

    // A missing archive is created empty; one that cannot be opened, or fails while it is read,
    // says so and keeps what was read before the failure.
    void readFailures()
    {
        TempProgramFolder folder;
        const QString missing = folder.path("2031.pre");
        const ArchiveList none = ReadArchiveList(PendingQuoteList(), missing);
        QVERIFY(none.complete);
        QVERIFY(none.entries.empty());
        QVERIFY(QFileInfo(missing).isFile());

        QVERIFY(QDir().mkpath(folder.path("2032.pre")));
        const ArchiveList closed = ReadArchiveList(PendingQuoteList(), folder.path("2032.pre"));
        QVERIFY(!closed.complete);
        QVERIFY(closed.entries.empty());
        const ArchiveGrid grid = ReadExportGrid(QuoteExport(), folder.path("2032.pre"));
        QVERIFY(!grid.complete);
        QCOMPARE(grid.grid.rowCount(), EmptyGridRows);

        const QString path = folder.path("2026.pre");
        WriteArchive(path, {MakeRecord(DocumentLayout(), "NumFatt=1"), MakeRecord(DocumentLayout(), "NumFatt=2"),
                            MakeRecord(DocumentLayout(), "NumFatt=3"), MakeRecord(DocumentLayout(), "NumFatt=4")});
        ListDesign failing = InvoiceSearchList();
        failing.select = FailsAtThird;
        const ArchiveList partial = ReadArchiveList(failing, path);
        QVERIFY(!partial.complete);
        QCOMPARE(int(partial.entries.size()), 2);
        QCOMPARE(partial.entries[1].record, 2);
    }

    // The grid: one row per record numbered from 1, or the ten empty rows of an empty archive.
    void exportGrid()
    {
        TempProgramFolder folder;
        const QString path = folder.path("2026.fat");
        const ArchiveGrid empty = ReadExportGrid(InvoiceExport(), path);
        QVERIFY(empty.complete);
        QCOMPARE(empty.grid.rowCount(), EmptyGridRows);
        QCOMPARE(empty.grid.cell(0, 0), QString());
        WriteArchive(path, {MakeRecord(DocumentLayout(), "NumFatt= 7 |Note=a<b"), MakeRecord(DocumentLayout(), "NumFatt=8"),
                            MakeRecord(DocumentLayout(), "NumFatt=9|Saldata=No")});
        const ArchiveGrid g = ReadExportGrid(InvoiceExport(), path);
        QVERIFY(g.complete);
        const ExportGrid &grid = g.grid;
        QCOMPARE(grid.rowCount(), 3);
        QCOMPARE(grid.cell(0, 0) + "|" + grid.cell(0, 1), QString("1|7"));
        QCOMPARE(grid.cell(0, 24), QString("a<b"));
        QCOMPARE(grid.cell(2, 0) + "|" + grid.cell(2, 1), QString("3|9"));
        QCOMPARE(grid.cell(2, 25), QString("No"));
    }

    void pickedRecord()
    {
        TempProgramFolder folder;
        const QString path = folder.path("2026.pre");
        WriteArchive(path, {MakeRecord(DocumentLayout(), "NumFatt=1"), MakeRecord(DocumentLayout(), "NumFatt=2")});
        Record r(DocumentLayout());
        QVERIFY(ReadArchiveRecord(path, 2, r));
        QCOMPARE(r.text("NumFatt"), QString("2"));
        QVERIFY(!ReadArchiveRecord(path, 3, r));
        QVERIFY(!ReadArchiveRecord(path, 0, r));
        QVERIFY(QDir().mkpath(folder.path("2027.pre")));
        QVERIFY(!ReadArchiveRecord(folder.path("2027.pre"), 1, r));
    }
};

QTEST_APPLESS_MAIN(TestListScan)
#include "tst_listscan.moc"
