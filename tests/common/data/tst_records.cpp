// Stored text fields, record layouts and record files.
#include "common/data/CardRecords.h"
#include "common/data/Cp1252.h"
#include "common/data/Record.h"
#include "common/data/RecordFile.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <QTest>

namespace {
// Seventeen bytes in all. Each text field stores a length byte before its capacity, so Nome takes
// 1+5 bytes and Flag 1+2. The Quant array has two elements, Quant01 and Quant02, of 1+3 bytes
// each. They start at offsets 0, 6, 9 and 13.
const RecordLayout &SmallLayout()
{
    static const RecordLayout layout{{"Nome", 5}, {"Flag", 2}, {"Quant", 3, 2}};
    return layout;
}

// Whole contents of the file at path, read once the record file is closed to check its length.
QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

class TestRecords : public QObject
{
    Q_OBJECT
private slots:
    // Each text is paired with its one-byte-per-character Windows-1252 form. The rows cover the
    // euro sign, typographic quotes and dash, which that code page places in 0x80–0x9F, and
    // Latin-1 letters up to 0xFF.
    void codec_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("euro") << QString::fromUtf8("€") << QByteArray("\x80");
        QTest::newRow("si") << QString::fromUtf8("Sì") << QByteArray("S\xEC");
        QTest::newRow("quotes and dash") << QString::fromUtf8("“a”–b") << QByteArray("\x93" "a\x94\x96" "b");
        QTest::newRow("latin-1") << QString::fromUtf8("città ÿ") << QByteArray("citt\xE0 \xFF");
    }
    void codec()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(ToCp1252(text), bytes);
        QCOMPARE(FromCp1252(bytes), text);
        QVERIFY(IsCp1252(text));
    }

    // A character with no Windows-1252 byte makes IsCp1252 false and becomes a single '?' when
    // converted; the rest of the text is kept.
    void codecOutsideCodePage()
    {
        const QString greek = QString::fromUtf8("Ωmega");
        QVERIFY(!IsCp1252(greek));
        QCOMPARE(ToCp1252(greek), QByteArray("?mega"));
    }

    void storedTextField()
    {
        Record r(SmallLayout());
        // 17 = 6 for Nome, 3 for Flag and 4 for each of the two Quant elements.
        QCOMPARE(SmallLayout().size(), 6 + 3 + 4 + 4);
        // Trimmed, cut to the capacity, length byte first.
        r.setText("Nome", QStringLiteral("  Bianchi  "));
        // Trimming gives Bianchi, 7 characters; the capacity of 5 cuts it to Bianc, and the length
        // byte holds 5.
        QCOMPARE(r.bytes().left(6), QByteArray("\x05" "Bianc"));
        QCOMPARE(r.text("Nome"), QStringLiteral("Bianc"));
        // Flags: Sì is 02 53 EC, No is 02 4E 6F.
        r.setSiNo("Flag", true);
        QCOMPARE(r.bytes().mid(6, 3), QByteArray("\x02\x53\xEC"));
        // The second argument is only a fallback: a stored Sì reads as true even when false is
        // passed.
        QVERIFY(r.siNo("Flag", false));
        r.setSiNo("Flag", false);
        QCOMPARE(r.bytes().mid(6, 3), QByteArray("\x02\x4E\x6F"));
        QVERIFY(!r.siNo("Flag", true));
        // Arrays: Quant01, Quant02 one after the other.
        r.setText("Quant02", QStringLiteral("12"));
        // 13 = 6 for Nome + 3 for Flag + 4 for Quant01.
        QCOMPARE(SmallLayout().field("Quant02").offset, 13);
        QCOMPARE(r.bytes().mid(13, 3), QByteArray("\x02" "12"));
    }

    // A stored text that is neither Sì nor No makes siNo return whatever it was passed, so the
    // caller's current state stands.
    void flagThatIsNeitherKeepsTheBox()
    {
        Record r(SmallLayout());
        r.setText("Flag", QStringLiteral("X"));
        QVERIFY(r.siNo("Flag", true));
        QVERIFY(!r.siNo("Flag", false));
    }

    void damagedLengthIsClamped()
    {
        Record r(SmallLayout());
        // Flag is filled so that, if the length were not clamped, reading Nome would run on into
        // Flag's bytes and come out longer than five.
        r.setText("Flag", QStringLiteral("No"));
        r.bytes()[0] = char(200); // a length past the capacity of 5
        r.bytes().replace(1, 5, "ABCDE");
        QCOMPARE(r.text("Nome"), QStringLiteral("ABCDE"));
        QCOMPARE(ReadStoredText(r.bytes().constData(), 5).size(), 5);
    }

    void longTextIsCutAfterTwoHundredFiftyFive()
    {
        const RecordLayout layout{{"Note", 250}};
        Record r(layout);
        r.setText("Note", QString(300, QLatin1Char('x')));
        // The capacity of 250 cuts the 300 characters to 250. The byte is read as unsigned because
        // a plain char may be signed and hold 250 as a negative value.
        QCOMPARE(quint8(r.bytes()[0]), quint8(250));
    }

    // which picks the layout in cardLayouts: 0 customer, 1 supplier, 2 product. Each row checks
    // the total size, the number of fields and the offset of one field near the start, middle or
    // end.
    void cardLayouts_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("fields");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("offset");
        QTest::newRow("customer first") << 0 << 3151 << 38 << "Cognome" << 0;
        QTest::newRow("customer middle") << 0 << 3151 << 38 << "CodFisc" << 607;
        QTest::newRow("customer flag") << 0 << 3151 << 38 << "Ricontatta" << 1642;
        QTest::newRow("customer last") << 0 << 3151 << 38 << "Desc03" << 2900;
        QTest::newRow("supplier middle") << 1 << 3643 << 30 << "Iban" << 851;
        QTest::newRow("supplier last") << 1 << 3643 << 30 << "Desc03" << 3392;
        QTest::newRow("product stock") << 2 << 4874 << 32 << "Giacenza" << 2459;
        QTest::newRow("product file 3") << 2 << 4874 << 32 << "File03" << 3368;
        QTest::newRow("product last") << 2 << 4874 << 32 << "CartellaDesc" << 4623;
    }
    void cardLayouts()
    {
        QFETCH(int, which);
        QFETCH(int, size);
        QFETCH(int, fields);
        QFETCH(QString, field);
        QFETCH(int, offset);
        const RecordLayout &l = which == 0 ? CustomerLayout() : which == 1 ? SupplierLayout() : ProductLayout();
        QCOMPARE(l.size(), size);
        QCOMPARE(l.fieldCount(), fields);
        QCOMPARE(l.field(field).offset, offset);
    }

    void fileRoundTrip()
    {
        TempProgramFolder folder;
        const QString path = folder.path("Prova.pro");
        QVERIFY(!QFile::exists(path));
        {
            // Opening a missing path creates it empty; this scope closes the file before its size
            // is checked.
            RecordFile f = RecordFile::OpenOrCreate(path, SmallLayout().size());
            QCOMPARE(f.count(), 0);
            Record r(SmallLayout());
            for (int i = 1; i <= 3; ++i) {
                r.setText("Nome", QStringLiteral("N%1").arg(i));
                // append returns the 1-based number of the record it wrote.
                QCOMPARE(f.append(r), i);
            }
            r.setText("Nome", QStringLiteral("Due"));
            f.write(2, r);
        }
        // 3 × 17 = 51 bytes: the rewrite of record 2 was made in place and added nothing.
        QCOMPARE(FileBytes(path).size(), 3 * SmallLayout().size());
        RecordFile f = RecordFile::OpenOrCreate(path, SmallLayout().size());
        QCOMPARE(f.count(), 3);
        Record r(SmallLayout());
        f.read(2, r);
        QCOMPARE(r.text("Nome"), QStringLiteral("Due"));
        f.read(3, r);
        QCOMPARE(r.text("Nome"), QStringLiteral("N3"));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, f.read(4, r));
        // Record numbers start at 1, so both 0 and one past the count are refused.
        QVERIFY_THROWS_EXCEPTION(ArchiveError, f.read(0, r));
    }

    void partialTailIsNotCountedAndIsOverwritten()
    {
        TempProgramFolder folder;
        const QString path = folder.path("Coda.pro");
        const int size = SmallLayout().size();
        {
            QFile raw(path);
            QVERIFY(raw.open(QIODevice::WriteOnly));
            // 2 × 17 + 7 = 41 bytes: two whole records and a 7-byte partial one.
            raw.write(QByteArray(2 * size + 7, 'z'));
        }
        RecordFile f = RecordFile::OpenOrCreate(path, size);
        QCOMPARE(f.count(), 2);
        Record r(SmallLayout());
        r.setText("Nome", QStringLiteral("Nuovo"));
        // The count ignores the 7-byte tail, so the new record is number 3, written at offset 34
        // over the tail.
        QCOMPARE(f.append(r), 3);
        f.close();
        // Record 3 covers all 7 tail bytes, so the file ends at 51 with nothing of the old tail
        // left beyond it.
        QCOMPARE(FileBytes(path).size(), 3 * size);
    }

    void rewritePastTheEndIsRefused()
    {
        TempProgramFolder folder;
        const QString path = folder.path("Corto.pro");
        RecordFile f = RecordFile::OpenOrCreate(path, SmallLayout().size());
        Record r(SmallLayout());
        f.append(r);
        // Record 3 lies past the single stored record; the refusal leaves the file at one record
        // of 17 bytes.
        QVERIFY_THROWS_EXCEPTION(ArchiveError, f.write(3, r));
        f.close();
        QCOMPARE(FileBytes(path).size(), SmallLayout().size());
    }

    void openFailureLeavesTheFileAlone()
    {
        TempProgramFolder folder;
        // A folder where the file should be: it cannot be opened, and nothing is created or removed.
        const QString path = folder.path("Cartella.pro");
        QVERIFY(QDir().mkdir(path));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, RecordFile::OpenOrCreate(path, 10));
        QVERIFY(QFileInfo(path).isDir());
        // A missing folder on the way: an archive failure, not a crash.
        QVERIFY_THROWS_EXCEPTION(ArchiveError, RecordFile::OpenOrCreate(folder.path("nessuna/Prova.pro"), 10));
    }
};

// Creates a QCoreApplication, with no GUI, before running the slots.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
