// The one-pass archive scan gives the same records and the same texts as the per-record read.
#include "common/data/Cp1252.h"
#include "common/data/DocumentRecord.h"
#include "common/data/RecordFile.h"
#include "common/data/RecordScan.h"
#include "common/data/Text.h"
#include "support/DocumentRecords.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Record k of the fixture. The first records hold what the editors write; the rest are bytes
// at random, so every field sees damaged lengths, blanks and control characters at either end,
// the five bytes Windows-1252 leaves undefined, and texts that fill their capacity.
QByteArray FixtureRecord(int k)
{
    const RecordLayout &layout = DocumentLayout();
    Record r(layout);
    // Record 1 fills every field, by index, with a text carrying its index and non-ASCII
    // Windows-1252 characters. Fields shorter than that text keep only its start.
    if (k == 1) {
        for (int i = 0; i < layout.fieldCount(); ++i)
            r.setText(i, QString::fromUtf8("Campo %1 “città” € Sì").arg(i));
        return r.bytes();
    }
    if (k == 2) {
        r.setText(QStringLiteral("Cliente"), QStringLiteral("Rossi Mario"));
        r.setSiNo(QStringLiteral("Saldata"), true);
        // Record 2 fills rows 1, 4, 7 and so on. The last argument is true on even rows, which
        // fixtureTextsAreTheOnesWritten reads back as Es04 true.
        for (int row = 1; row <= DocumentRowCount; row += 3)
            SetDocumentRow(r, row, {"2", "A1", "Olio", "10,50", "", "21,00"}, row % 2 == 0);
        // Blanks, controls and a no-break space around a text, written past the length rules.
        const FieldDef &note = layout.field(QStringLiteral("Note"));
        // The length 14 is given because the text holds a zero byte, which would otherwise end it.
        const QByteArray raw("\x09 \x01\xA0Nota\x81\x8D\x9F \x00\x1F", 14);
        // The length and text are put in by hand so nothing is trimmed on the way in. Reading
        // drops the tab, blanks and control bytes at both ends and keeps the no-break space and
        // every byte between.
        r.bytes()[note.offset] = char(raw.size());
        std::copy(raw.begin(), raw.end(), r.bytes().begin() + note.offset + 1);
        // Data holds 20 bytes, as fixtureTextsAreTheOnesWritten checks, so a length of 250 must be
        // clamped by every reader.
        r.bytes()[layout.field(QStringLiteral("Data")).offset] = char(250); // length above the capacity
        return r.bytes();
    }
    // Seeding with k gives each record the same bytes on every run, and makes the partial tail in
    // WriteFixture the start of the record that would follow.
    QRandomGenerator gen{quint32(k)};
    // Length bytes are random too, so they can exceed their field's capacity. The loop below gives
    // about half the fields a length from 0 to the capacity.
    QByteArray bytes(layout.size(), '\0');
    for (char &c : bytes)
        c = char(gen.bounded(256));
    // Short lengths as often as long ones.
    for (const FieldDef &f : layout.fields())
        if (gen.bounded(2))
            bytes[f.offset] = char(gen.bounded(f.capacity + 1));
    return bytes;
}

// A fixture archive of `records` whole records followed by `tail` bytes of a partial one.
QString WriteFixture(const QString &path, int records, int tail)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write the fixture");
    for (int k = 1; k <= records; ++k)
        f.write(FixtureRecord(k));
    // The tail is the first bytes of the next record; with a tail of 0 nothing is written.
    f.write(FixtureRecord(records + 1).left(tail));
    return path;
}

} // namespace

class TestRecordScan : public QObject
{
    Q_OBJECT
private slots:
    void scanGivesWhatThePerRecordReadGives_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("tail");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("partial record only") << 0 << 100;
        QTest::newRow("one record") << 1 << 0;
        // About a megabyte is read at a time: these cross block boundaries.
        QTest::newRow("blocks and a partial last record") << 450 << DocumentRecordSize - 1;
        // Integer division gives the whole records that fit in 1 MiB; one extra byte starts a
        // partial record after them.
        QTest::newRow("exactly one block") << int((1 << 20) / DocumentRecordSize) << 1;
    }
    void scanGivesWhatThePerRecordReadGives()
    {
        QFETCH(int, records);
        QFETCH(int, tail);
        TempProgramFolder folder;
        const QString path = WriteFixture(folder.path(QStringLiteral("2026.pre")), records, tail);
        const RecordLayout &layout = DocumentLayout();
        // One slot per field index, made once and used for every record.
        std::vector<FieldSlot> fieldSlots;
        for (int i = 0; i < layout.fieldCount(); ++i)
            fieldSlots.push_back(SlotOf(layout, i));

        RecordFile file = OpenYearArchive(path);
        QCOMPARE(file.count(), records);
        Record single(layout);
        QString text;
        FieldTextBuffer buffer;
        int expected = 0, mismatches = 0;
        const int handed = ScanRecords(file, [&](const RecordView &r) {
            ++expected;
            QCOMPARE(r.number(), expected);
            // position is the byte offset (number − 1) × DocumentRecordSize.
            QCOMPARE(r.position(), qint64(expected - 1) * DocumentRecordSize);
            // The per-record read of the same file runs inside the scan callback, between the
            // records the scan hands.
            file.read(expected, single);
            QVERIFY(r.bytes() == QByteArrayView(single.bytes()));
            for (int i = 0; i < layout.fieldCount(); ++i) {
                r.text(fieldSlots[std::size_t(i)], text);
                const QString want = single.text(i);
                // The three text forms (into a QString, returned, and into a FieldTextBuffer) must
                // each equal Record::text. Differences are counted, so every field of every record
                // is checked and reported in one comparison.
                if (text != want || r.text(fieldSlots[std::size_t(i)]) != want || r.text(fieldSlots[std::size_t(i)], buffer) != want)
                    ++mismatches;
                // siNo is compared with both fallbacks, so a field that is neither Sì nor No is
                // checked as well.
                if (r.siNo(fieldSlots[std::size_t(i)], true) != single.siNo(layout.fields()[std::size_t(i)].name, true)
                    || r.siNo(fieldSlots[std::size_t(i)], false) != single.siNo(layout.fields()[std::size_t(i)].name, false))
                    ++mismatches;
            }
        });
        QCOMPARE(handed, records);
        QCOMPARE(expected, records);
        QCOMPARE(mismatches, 0);
        // The scan only reads: the partial record is still there, untouched.
        file.close();
        QCOMPARE(QFileInfo(path).size(), qint64(records) * DocumentRecordSize + tail);
    }

    // A scan started from inside another one (and scans one after another, which reuse the
    // block of the last) each hand their own file's records, whole.
    void nestedScansKeepTheirRecords()
    {
        TempProgramFolder folder;
        const QString outer = WriteFixture(folder.path(QStringLiteral("2026.pre")), 450, 0);
        const QString inner = WriteFixture(folder.path(QStringLiteral("2025.pre")), 260, 0);
        // Copies each view's bytes, because the scan's block is reused by later scans.
        auto bytesOf = [](const QString &path) {
            QList<QByteArray> all;
            ScanRecordFile(path, DocumentRecordSize, [&](const RecordView &r) { all << r.bytes().toByteArray(); });
            return all;
        };
        const QList<QByteArray> innerRecords = bytesOf(inner);
        const QList<QByteArray> outerRecords = bytesOf(outer);
        QCOMPARE(innerRecords.size(), 260);
        QCOMPARE(outerRecords.size(), 450);
        int innerScans = 0, wrong = 0;
        ScanRecordFile(outer, DocumentRecordSize, [&](const RecordView &r) {
            // Records 1, 151 and 301 each start an inner scan, three in all.
            if (r.number() % 150 == 1) {
                ++innerScans;
                QCOMPARE(bytesOf(inner), innerRecords);
            }
            // After an inner scan returns, the outer view must still show its own record.
            wrong += r.bytes() != QByteArrayView(outerRecords[r.number() - 1]);
        });
        QCOMPARE(innerScans, 3);
        QCOMPARE(wrong, 0);
        QCOMPARE(bytesOf(outer), outerRecords);
    }

    void fixtureTextsAreTheOnesWritten()
    {
        TempProgramFolder folder;
        const QString path = WriteFixture(folder.path(QStringLiteral("2026.pre")), 2, 10);
        const RecordLayout &layout = DocumentLayout();
        const FieldSlot note = SlotOf(layout, QStringLiteral("Note"));
        const FieldSlot data = SlotOf(layout, QStringLiteral("Data"));
        const FieldArray quant(layout, QStringLiteral("Quant"));
        const FieldArray es(layout, QStringLiteral("Es"));
        QStringList notes, quantities;
        QList<bool> exempt;
        ScanRecordFile(path, DocumentRecordSize, [&](const RecordView &r) {
            notes << r.text(note);
            quantities << r.text(quant[4]);
            exempt.append(r.siNo(es[4], false));
            QCOMPARE(r.stored(data).size(), 20); // a damaged length never reaches past the field
        });
        QCOMPARE(notes, QStringList({QString::fromUtf8("Campo 244 “città” € Sì"), QString::fromUtf8("\u00A0Nota\u0081\u008D\u0178")}));
        QCOMPARE(quantities, QStringList({QStringLiteral("Campo"), QStringLiteral("2")})); // cut to six, then trimmed
        // Record 1's Es04 holds neither Sì nor No, so the fallback false comes back; record 2's
        // row 4 was written with true.
        QCOMPARE(exempt, QList<bool>({false, true}));
    }

    void scanStopsWhenAskedAndCreatesAMissingFile()
    {
        TempProgramFolder folder;
        const QString path = WriteFixture(folder.path(QStringLiteral("2026.pre")), 30, 0);
        QList<int> seen;
        // Returning false at record 5 stops the scan, and the returned count includes that record.
        QCOMPARE(ScanRecordFile(path, DocumentRecordSize, [&](const RecordView &r) {
                     seen << r.number();
                     return r.number() < 5;
                 }),
                 5);
        QCOMPARE(seen, QList<int>({1, 2, 3, 4, 5}));

        const QString missing = folder.path(QStringLiteral("2030.pre"));
        QCOMPARE(ScanRecordFile(missing, DocumentRecordSize, [](const RecordView &) { return true; }), 0);
        QVERIFY(QFile::exists(missing)); // every archive reader creates a missing archive empty
    }

    void arraysResolveToTheirNamedElements()
    {
        const RecordLayout &layout = DocumentLayout();
        for (const QString &stem : DocumentRowStems()) {
            // Elements are numbered from 1 and must sit where the field named RowFieldName(stem,
            // row) sits, as must SlotOf given the stem and row.
            const FieldArray array(layout, stem);
            QCOMPARE(array.count(), DocumentRowCount);
            for (int row = 1; row <= DocumentRowCount; ++row) {
                const FieldDef &named = layout.field(RowFieldName(stem, row));
                QCOMPARE(array[row].offset, named.offset);
                QCOMPARE(array[row].capacity, named.capacity);
                QCOMPARE(SlotOf(layout, stem, row).offset, named.offset);
            }
        }
    }

    // Decoding a whole field (16 bytes at a time) gives what decoding it byte by byte gives.
    void decodingInBlocksMatchesByteByByte()
    {
        QRandomGenerator gen(7);
        QString buffer;
        for (int n = 0; n < 600; ++n) {
            // n % 300 gives lengths 0 to 299, empty included, and most leave a remainder after
            // 16-byte blocks. On every third n all bytes are below 128, so all-ASCII blocks are
            // covered as well as mixed ones.
            QByteArray bytes(n % 300, '\0');
            for (char &c : bytes)
                c = char(n % 3 == 0 ? gen.bounded(128) : gen.bounded(256));
            QString oneByOne;
            for (char c : bytes)
                oneByOne += FromCp1252(&c, 1);
            // buffer is reused across lengths, so FromCp1252Into must replace what a longer
            // earlier field left in it.
            FromCp1252Into(bytes.constData(), int(bytes.size()), buffer);
            QCOMPARE(buffer, oneByOne);
            QCOMPARE(FromCp1252(bytes), oneByOne);
        }
    }

    void finderComparesAsTheSearchDoes_data()
    {
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("found");
        // Only A to Z fold case, so in the next row È does not match è.
        QTest::newRow("case of A to Z") << QStringLiteral("rOSSI m") << QStringLiteral("Rossi Mario") << true;
        QTest::newRow("accented letters as typed") << QString::fromUtf8("È") << QString::fromUtf8("è così") << false;
        QTest::newRow("accented letter equal") << QString::fromUtf8("così") << QString::fromUtf8("è così") << true;
        QTest::newRow("euro and quotes") << QString::fromUtf8("€ “x") << QString::fromUtf8("10 € “X”") << true;
        // The criterion is not trimmed: its trailing blank has nothing after Rossi to match.
        QTest::newRow("not trimmed") << QStringLiteral("Rossi ") << QStringLiteral("Mario Rossi") << false;
        QTest::newRow("blanks only") << QStringLiteral("  ") << QStringLiteral("via  Roma") << true;
        // An empty criterion finds nothing, even though every text contains it.
        QTest::newRow("empty never found") << QString() << QStringLiteral("Rossi") << false;
        QTest::newRow("longer than the field") << QStringLiteral("Rossi Mario") << QStringLiteral("Rossi") << false;
        // Ω has no byte in the code page, and the finder does not match it against the '?' that
        // ToCp1252 stored.
        QTest::newRow("outside the code page") << QString::fromUtf8("Ω") << QStringLiteral("?") << false;
        QTest::newRow("at the end") << QStringLiteral("io") << QStringLiteral("Mario") << true;
    }
    void finderComparesAsTheSearchDoes()
    {
        QFETCH(QString, criterion);
        QFETCH(QString, field);
        QFETCH(bool, found);
        // The finder searches the stored bytes, not a decoded text.
        const QByteArray stored = ToCp1252(field);
        QCOMPARE(StoredTextFinder(criterion).foundIn(stored), found);
        // The same answer as comparing the decoded texts with the ASCII-only lower case.
        if (IsCp1252(criterion))
            QCOMPARE(!criterion.isEmpty() && LowerCase(FromCp1252(stored)).contains(LowerCase(criterion)), found);
    }
};

// Runs the slots without creating a QCoreApplication.
QTEST_APPLESS_MAIN(TestRecordScan)
#include "tst_recordscan.moc"
