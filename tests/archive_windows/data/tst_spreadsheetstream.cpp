// The spreadsheet file written as the archive is read: a grid over an archive gives the same
// bytes as the same records held in memory, whatever the number of blocks; a device that stops
// taking bytes, or an archive that no longer holds the grid's records, fails the file and leaves
// an earlier one whole.
#include "common/data/CardRecords.h"
#include "common/data/DocumentRecord.h"
#include "archive_windows/data/ListScan.h"
#include "archive_windows/data/SpreadsheetExport.h"
#include "common/data/WholeFile.h"
#include "support/DocumentRecords.h"
#include "support/RecordFixtures.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <QTest>

#include <array>

namespace {

// Records different in every field that a grid shows, with characters the file escapes or
// encodes, and blanks around them.
QList<Record> Customers(int n)
{
    QList<Record> records;
    for (int k = 1; k <= n; ++k)
        records << MakeRecord(CustomerLayout(), QString::fromUtf8("Cognome= Rossi %1 |Nome=Anna|Ditta=Gomme & Cerchi <%1>"
                                                                  "|ComuneRes=Forlì|ProvRes=FC|Note=sconto %1 €|Iban=IT%1")
                                                    .arg(k));
    return records;
}

// Takes the first limit bytes written to it and refuses the rest.
class FullDevice : public QIODevice
{
public:
    explicit FullDevice(qint64 limit) : m_limit(limit) { open(QIODevice::WriteOnly); }
    qint64 taken = 0;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 len) override
    {
        if (taken + len > m_limit)
            return -1;
        taken += len;
        return len;
    }

private:
    qint64 m_limit;
};

QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSpreadsheetStream : public QObject
{
    Q_OBJECT
private slots:
    // The grid over the archive and the grid of the same records added one by one give the same
    // cells and the same file, changed cells included; the big archive goes out in many blocks.
    void archiveGridAsMemoryGrid_data()
    {
        QTest::addColumn<int>("records");
        QTest::newRow("one record") << 1;
        QTest::newRow("a few") << 7;
        QTest::newRow("many blocks") << 3000;
    }
    void archiveGridAsMemoryGrid()
    {
        QFETCH(int, records);
        TempProgramFolder folder;
        const QString path = folder.path("Clienti.pro");
        const QList<Record> cards = Customers(records);
        WriteArchive(path, cards);

        ArchiveGrid read = ReadExportGrid(CustomerExport(), path);
        QVERIFY(read.complete);
        ExportGrid memory(CustomerExport());
        for (int k = 1; k <= records; ++k)
            memory.addRecord(cards[k - 1], k);
        QCOMPARE(read.grid.rowCount(), records);
        for (int row : {0, records / 2, records - 1})
            for (int column = 0; column < memory.columnCount(); ++column)
                QCOMPARE(read.grid.cell(row, column), memory.cell(row, column));
        QCOMPARE(read.grid.cell(records - 1, 1), QString("Rossi %1 Anna").arg(records));

        read.grid.setCell(records - 1, 24, "nuova & ultima");
        memory.setCell(records - 1, 24, "nuova & ultima");
        const QByteArray expected = SpreadsheetExport(memory);
        QVERIFY(expected.contains("nuova &amp; ultima"));
        QCOMPARE(SpreadsheetExport(read.grid), expected);
        const QString out = folder.path("Clienti.xls");
        QVERIFY(WriteSpreadsheetFile(out, read.grid));
        QCOMPARE(FileBytes(out), expected);
    }

    // The archive's rows are written straight from the stored bytes; they give the same file as
    // the same records decoded and written as texts, for every byte in every place of a cell: at
    // either end of a field and inside it, blanks and control bytes, the five bytes the code page
    // leaves undefined, the markup characters, and columns of two fields either of them empty.
    void everyStoredByte_data()
    {
        QTest::addColumn<int>("design");
        QTest::newRow("customers") << 0;
        QTest::newRow("suppliers") << 1;
        QTest::newRow("products") << 2;
        QTest::newRow("quotes") << 3;
        QTest::newRow("invoices") << 4;
    }
    void everyStoredByte()
    {
        QFETCH(int, design);
        const ExportDesign &d = std::array{&CustomerExport, &SupplierExport, &ProductExport, &QuoteExport, &InvoiceExport}
            [std::size_t(design)]();
        const RecordLayout &layout = *d.layout;
        QList<Record> records;
        for (int k = 0; k < 40; ++k) {
            Record r(layout);
            for (int i = 0; i < layout.fieldCount(); ++i) {
                const FieldSlot f = SlotOf(layout, i);
                // Some fields empty, some blank only, the rest a run of bytes that starts and
                // ends on different bytes in every record.
                const int seed = k * 31 + i * 7;
                const int length = seed % 5 == 0 ? 0 : std::min(f.capacity, 1 + seed % 23);
                char *at = r.bytes().data() + f.offset;
                at[0] = char(length);
                for (int j = 0; j < length; ++j)
                    at[1 + j] = char(seed % 7 == 1 ? ' ' : (seed + j * 13) % 256);
            }
            records << r;
        }
        TempProgramFolder folder;
        const QString path = folder.path("archivio");
        WriteArchive(path, records);
        ArchiveGrid read = ReadExportGrid(d, path);
        QVERIFY(read.complete);
        ExportGrid memory(d);
        for (int k = 0; k < records.size(); ++k)
            memory.addRecord(records[k], k + 1);
        const QByteArray expected = SpreadsheetExport(memory);
        for (const char *entity : {"&amp;", "&lt;", "&gt;"})
            QVERIFY(expected.contains(entity));
        QCOMPARE(SpreadsheetExport(read.grid), expected);
    }

    // A device that stops taking bytes at the start, in the middle or at the very end fails the
    // whole file.
    void deviceThatStopsFails_data()
    {
        QTest::addColumn<int>("part"); // of the whole file, in tenths
        QTest::newRow("at once") << 0;
        QTest::newRow("in the middle") << 5;
        QTest::newRow("before the tail") << 10;
    }
    void deviceThatStopsFails()
    {
        QFETCH(int, part);
        TempProgramFolder folder;
        const QString path = folder.path("Clienti.pro");
        WriteArchive(path, Customers(1500));
        const ArchiveGrid read = ReadExportGrid(CustomerExport(), path);
        const qint64 whole = SpreadsheetExport(read.grid).size();
        FullDevice device(part == 10 ? whole - 1 : whole * part / 10);
        QVERIFY(!WriteSpreadsheet(device, read.grid));
        FullDevice roomy(whole);
        QVERIFY(WriteSpreadsheet(roomy, read.grid));
        QCOMPARE(roomy.taken, whole);
    }

    // An archive cut short (or gone) after the grid was read: no file passes off part of it as
    // the whole; the earlier file stays, and the rows it no longer holds show empty. An archive
    // grown since gives the grid's rows only.
    void archiveChangedAfterGrid()
    {
        TempProgramFolder folder;
        const QString path = folder.path("2026.fat");
        const QString out = folder.path("Fatture.xls");
        QList<Record> docs;
        for (int k = 1; k <= 4; ++k)
            docs << MakeRecord(DocumentLayout(), QString("NumFatt=%1").arg(k));
        WriteArchive(path, docs);
        const ArchiveGrid read = ReadExportGrid(InvoiceExport(), path);
        QCOMPARE(read.grid.rowCount(), 4);
        QVERIFY(WriteWholeFile(out, QByteArray("earlier")));

        WriteArchive(path, docs.mid(0, 3));
        QVERIFY(!WriteSpreadsheetFile(out, read.grid));
        QCOMPARE(FileBytes(out), QByteArray("earlier"));
        QCOMPARE(read.grid.cell(3, 1), QString());
        QCOMPARE(read.grid.cell(3, 0), QString("4"));

        WriteArchive(path, docs + docs);
        QVERIFY(WriteSpreadsheetFile(out, read.grid));
        ExportGrid four(InvoiceExport());
        for (int k = 1; k <= 4; ++k)
            four.addRecord(docs[k - 1], k);
        QCOMPARE(FileBytes(out), SpreadsheetExport(four));
    }
};

QTEST_GUILESS_MAIN(TestSpreadsheetStream)
#include "tst_spreadsheetstream.moc"
