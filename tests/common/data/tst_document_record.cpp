// The document record byte for byte, its row accessors and the year archive files.
#include "common/data/DocumentRecord.h"
#include "common/data/RecordFile.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <QTest>

// Checks the fixed byte layout of a document record, how text and flag values land in its bytes,
// and how year archives are named, counted and appended to.
class TestDocumentRecord : public QObject
{
    Q_OBJECT
private slots:
    void layoutSizeAndCount();
    void singleFieldOffsets_data();
    void singleFieldOffsets();
    void rowArrayOffsets_data();
    void rowArrayOffsets();
    void bytesOfKnownValues();
    void flagBytesAndLoading();
    void fullCapacityRoundTrip();
    void textsAreTrimmedAndCut();
    void archivePathsAndCounts();
    void recordPositionsInArchive();
};

// Each field takes its capacity plus one byte, so every offset is the running sum of the fields
// before it. The 246 fields are 36 single fields plus 7 row stems times 30 rows. The size comes
// from the last field: Saldata at 4883 with capacity 2 ends at 4883 + 3 = 4886.
void TestDocumentRecord::layoutSizeAndCount()
{
    const RecordLayout &l = DocumentLayout();
    QCOMPARE(l.size(), 4886);
    QCOMPARE(l.fieldCount(), 246);
    QCOMPARE(DocumentSingleFields().size(), 36);
    // Every field follows the previous one without a gap.
    int expected = 0;
    for (const FieldDef &f : l.fields()) {
        QCOMPARE(f.offset, expected);
        // The extra byte is the length byte in front of each field: NumFatt with capacity 30 ends
        // at 31, where Data starts.
        expected += f.capacity + 1;
    }
}

// The single fields fall in two runs around the row arrays. Targa ends at 1055 + 31 = 1086, where
// Quant row 1 starts, and Es row 30 ends at 4563 + 3 = 4566, where TotImponibile starts.
void TestDocumentRecord::singleFieldOffsets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("capacity");
    const struct { const char *n; int o; int c; } rows[] = {
        {"NumFatt", 0, 30},        {"Data", 31, 20},           {"Ditta", 52, 50},         {"ViaDitta", 103, 50},
        {"CapDitta", 154, 12},     {"CittaDitta", 167, 50},    {"ProvDitta", 218, 2},     {"IvaDitta", 221, 30},
        {"CodFiscDitta", 252, 30}, {"Libero01", 283, 50},      {"Libero02", 334, 50},     {"Cliente", 385, 50},
        {"ViaCliente", 436, 50},   {"CapCliente", 487, 12},    {"CittaCliente", 500, 50}, {"ProvCliente", 551, 2},
        {"IvaCliente", 554, 30},   {"CodFiscCliente", 585, 30}, {"Riferimenti", 616, 50}, {"Pagamento", 667, 50},
        {"Banca", 718, 50},        {"Iban", 769, 50},          {"Veicolo", 820, 50},      {"Marca", 871, 50},
        {"Colore", 922, 50},       {"Immatricolazione", 973, 30}, {"Alimentazione", 1004, 50}, {"Targa", 1055, 30},
        {"TotImponibile", 4566, 10}, {"PercIva", 4577, 10},    {"TotImposta", 4588, 10},  {"TotIva", 4599, 10},
        {"TotEsente", 4610, 10},   {"TotFattura", 4621, 10},   {"Note", 4632, 250},       {"Saldata", 4883, 2},
    };
    for (const auto &r : rows)
        QTest::newRow(r.n) << QString::fromLatin1(r.n) << r.o << r.c;
}

void TestDocumentRecord::singleFieldOffsets()
{
    QFETCH(QString, name);
    QFETCH(int, offset);
    QFETCH(int, capacity);
    // The field is looked up by name, so a wrong name here fails inside field() rather than in the
    // comparisons.
    const FieldDef &f = DocumentLayout().field(name);
    QCOMPARE(f.offset, offset);
    QCOMPARE(f.capacity, capacity);
}

// The stride is the capacity plus its length byte, and each stem's 30 rows end where the next stem
// begins: Quant runs 1086 + 7 * 30 = 1296, Codice's base, and Es runs 4476 + 3 * 30 = 4566.
void TestDocumentRecord::rowArrayOffsets_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("stride");
    QTest::newRow("Quant") << "Quant" << 1086 << 7;
    QTest::newRow("Codice") << "Codice" << 1296 << 21;
    QTest::newRow("Desc") << "Desc" << 1926 << 56;
    QTest::newRow("Prezzo") << "Prezzo" << 3606 << 11;
    QTest::newRow("PercSconto") << "PercSconto" << 3936 << 7;
    QTest::newRow("Importo") << "Importo" << 4146 << 11;
    QTest::newRow("Es") << "Es" << 4476 << 3;
}

void TestDocumentRecord::rowArrayOffsets()
{
    QFETCH(QString, stem);
    QFETCH(int, base);
    QFETCH(int, stride);
    // Rows 1, 2, 15 and 30 cover the base, the first step, the middle and the last row of each
    // stem.
    for (int i : {1, 2, 15, 30}) {
        const FieldDef &f = DocumentLayout().field(RowFieldName(stem, i));
        QCOMPARE(f.offset, base + stride * (i - 1));
        QCOMPARE(f.capacity, stride - 1);
    }
}

// Each text is stored as one length byte followed by its characters, with the rest of the field
// left as it is.
void TestDocumentRecord::bytesOfKnownValues()
{
    Record r(DocumentLayout());
    r.setText(QStringLiteral("NumFatt"), QStringLiteral("12/2026"));
    r.setText(RowFieldName(QStringLiteral("Desc"), 15), QStringLiteral("Caff\u00E8 tostato"));
    r.setText(QStringLiteral("Note"), QStringLiteral("fine"));
    const QByteArray &b = r.bytes();
    QCOMPARE(b.size(), 4886);
    // "12/2026" has 7 characters, so the length byte is 0x07 and 8 bytes cover the whole value.
    QCOMPARE(b.mid(0, 8), QByteArray("\x07" "12/2026"));
    // Desc15 starts at 1926 + 56 * 14; the accented letter is one Windows-1252 byte.
    QCOMPARE(b.mid(2710, 14), QByteArray("\x0D" "Caff\xE8 tostato"));
    // Note sits at 4632, and "fine" has 4 characters, so its length byte is 0x04.
    QCOMPARE(b.mid(4632, 5), QByteArray("\x04" "fine"));
}

// A flag is stored as a two-character text with a length byte of 2, the same way as any other
// text. Es row 30 sits at 4476 + 3 * 29 = 4563.
void TestDocumentRecord::flagBytesAndLoading()
{
    Record r(DocumentLayout());
    r.setSiNo(QStringLiteral("Saldata"), true);
    r.setSiNo(RowFieldName(QStringLiteral("Es"), 1), false);
    r.setSiNo(RowFieldName(QStringLiteral("Es"), 30), true);
    QCOMPARE(r.bytes().mid(4883, 3), QByteArray("\x02\x53\xEC"));
    QCOMPARE(r.bytes().mid(4476, 3), QByteArray("\x02\x4E\x6F"));
    QCOMPARE(r.bytes().mid(4563, 3), QByteArray("\x02\x53\xEC"));
    // Loading: "Sì" ticks, "No" clears, anything else leaves the box as it was.
    QCOMPARE(r.siNo(QStringLiteral("Saldata"), false), true);
    QCOMPARE(r.siNo(RowFieldName(QStringLiteral("Es"), 1), true), false);
    // A text that is neither of the two flag values makes siNo return the default it is given,
    // which both comparisons below show.
    r.setText(QStringLiteral("Saldata"), QStringLiteral("X"));
    QCOMPARE(r.siNo(QStringLiteral("Saldata"), true), true);
    QCOMPARE(r.siNo(QStringLiteral("Saldata"), false), false);
}

// Fills every text field to full capacity and reads it back through a copy of the raw bytes only,
// so any field that overlaps its neighbour or loses its last character fails. The flag fields are
// skipped because they hold only the two flag texts.
void TestDocumentRecord::fullCapacityRoundTrip()
{
    Record r(DocumentLayout());
    QHash<QString, QString> values;
    int n = 0;
    for (const FieldDef &f : DocumentLayout().fields()) {
        if (f.name.startsWith(QStringLiteral("Es")) || f.name == QStringLiteral("Saldata"))
            continue;
        QString v;
        for (int i = 0; i < f.capacity; ++i)
            v += QChar(u'A' + (n + i) % 26);
        ++n;
        values.insert(f.name, v);
        r.setText(f.name, v);
    }
    Record back(DocumentLayout());
    // bytes() is assigned to here, so the new record holds exactly the first record's bytes.
    back.bytes() = r.bytes();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        QCOMPARE(back.text(it.key()), it.value());
}

void TestDocumentRecord::textsAreTrimmedAndCut()
{
    Record r(DocumentLayout());
    r.setText(QStringLiteral("Cliente"), QStringLiteral("  Rossi Mario \t"));
    // "Rossi Mario" has 11 characters, so the blanks and the tab around it are dropped before the
    // length byte is written.
    QCOMPARE(r.bytes().at(385), char(11));
    QCOMPARE(r.text(QStringLiteral("Cliente")), QStringLiteral("Rossi Mario"));
    r.setText(RowFieldName(QStringLiteral("Importo"), 3), QStringLiteral("123456789,1234"));
    // Importo has capacity 10 (stride 11), so the 14-character text keeps only its first 10
    // characters.
    QCOMPARE(r.text(RowFieldName(QStringLiteral("Importo"), 3)), QStringLiteral("123456789,"));
}

void TestDocumentRecord::archivePathsAndCounts()
{
    TempProgramFolder folder;
    // The year is trimmed before the path is built. Quote gives the .pre extension and Invoice
    // gives .fat, both inside the temporary program folder.
    QCOMPARE(YearArchivePath(QStringLiteral(" 2026 "), DocumentKind::Quote), folder.path(QStringLiteral("2026.pre")));
    QCOMPARE(YearArchivePath(QStringLiteral("2026"), DocumentKind::Invoice), folder.path(QStringLiteral("2026.fat")));

    const QString path = folder.path(QStringLiteral("2026.pre"));
    QVERIFY(!QFile::exists(path));
    // The path passed in carries blanks around it and still reaches the same file. A missing
    // archive counts as 0 records.
    QCOMPARE(YearArchiveCount(QStringLiteral("  ") + path + QStringLiteral(" ")), 0);
    QVERIFY(QFile::exists(path)); // counting creates the empty archive
    QCOMPARE(QFileInfo(path).size(), 0);

    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Ten full records plus 100 extra bytes still count as 10: a partial record at the end is not
    // counted.
    f.write(QByteArray(10 * 4886 + 100, '\0'));
    f.close();
    QCOMPARE(YearArchiveCount(path), 10);
}

void TestDocumentRecord::recordPositionsInArchive()
{
    TempProgramFolder folder;
    const QString path = folder.path(QStringLiteral("2026.pre"));
    {
        // The block ends the RecordFile's lifetime before the file is read back raw below.
        RecordFile file = OpenYearArchive(path);
        for (int k = 1; k <= 3; ++k) {
            Record r(DocumentLayout());
            r.setText(QStringLiteral("NumFatt"), QString::number(k));
            // append returns the 1-based position of the record it wrote: 1, 2 and then 3.
            QCOMPARE(file.append(r), k);
        }
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray all = f.readAll();
    QCOMPARE(all.size(), 3 * 4886);
    // The third record starts at 2 * 4886, and its NumFatt "3" is one character, so its length
    // byte is 0x01.
    QCOMPARE(all.mid(2 * 4886, 2), QByteArray("\x01" "3"));
}

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(TestDocumentRecord)
#include "tst_document_record.moc"
