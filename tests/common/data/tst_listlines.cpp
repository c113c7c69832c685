// List lines, their order, the pick of a line and the find-next box.
#include "common/data/CardRecords.h"
#include "common/data/Cp1252.h"
#include "common/data/DocumentRecord.h"
#include "common/data/ListLines.h"
#include "support/RecordFixtures.h"

#include <QTest>

#include <algorithm>
#include <vector>

namespace {
// Builds the run of n blanks that stands for an empty or padded field in the expected lines.
QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// The lines as a list, record k + 1 behind line k.
ListEntries EntriesOf(const QStringList &lines)
{
    // Record numbers start at 1, so line k carries k + 1 and every entry's record differs from its
    // row.
    ListEntries e;
    for (qsizetype k = 0; k < lines.size(); ++k)
        e.add(lines[k], int(k) + 1);
    return e;
}

// The sorted lists' order written over whole texts: a-z as A-Z, then the texts compared as
// QString compares them (code unit by code unit, a prefix first), equal texts as added.
std::vector<std::pair<QString, int>> ReferenceOrder(const QStringList &lines)
{
    std::vector<std::pair<QString, int>> out;
    for (qsizetype k = 0; k < lines.size(); ++k)
        out.emplace_back(lines[k], int(k) + 1);
    // Takes the text by value and shifts only a-z down by 32 to A-Z. Every other unit keeps its
    // code, so '_' (0x5F) stays above 'Z' (0x5A) and 'à' is not folded.
    const auto folded = [](QString s) {
        for (QChar &c : s)
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                c = QChar(c.unicode() - 32);
        return s;
    };
    // std::stable_sort keeps lines whose folded texts are equal in the order they were added. The
    // QString operator< then settles the rest code unit by code unit, with a prefix before its
    // longer lines.
    std::stable_sort(out.begin(), out.end(), [&](const auto &a, const auto &b) { return folded(a.first) < folded(b.first); });
    return out;
}

// Sorts the entries with SortListEntries and checks them row by row against ReferenceOrder. It
// compares both the line and the record, so a swap between two equal lines is caught as well.
void CompareWithReference(const QStringList &lines)
{
    ListEntries e = EntriesOf(lines);
    SortListEntries(e);
    const auto expected = ReferenceOrder(lines);
    QCOMPARE(e.size(), expected.size());
    for (std::size_t i = 0; i < e.size(); ++i) {
        QCOMPARE(e.line(i), expected[i].first);
        QCOMPARE(e.record(i), expected[i].second);
    }
}
} // namespace

// Qt Test slots; each x_data slot fills the table of rows that the slot x of the same name then
// fetches and checks.
class TestListLines : public QObject
{
    Q_OBJECT
private slots:
    void pad_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        // PadText pads with blanks up to the width and cuts anything longer. A width of 0 gives an
        // empty text, whatever the input.
        QTest::newRow("padded") << "abc" << 5 << "abc  ";
        QTest::newRow("exact") << "abcde" << 5 << "abcde";
        QTest::newRow("cut") << "abcdef" << 5 << "abcde";
        QTest::newRow("empty") << "" << 3 << "   ";
        QTest::newRow("no width") << "abc" << 0 << "";
    }
    void pad()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(PadText(text, width), expected);
    }

    // The name part of a customer line at 29, 30 and 31 characters; every field trimmed.
    void customerLine_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("expected");
        // The fixed part after the 30-character name: 7 + 16 + 7 + 16 + 9 + 28 + 2 = 85
        // characters, so a customer line without notes is 30 + 85 = 115 long.
        const QString tail = "  Tel. " + PadText("333 1234567", 16) + "  C.F. " + PadText("RSSMRA80A01H501U", 16)
                             + QString::fromUtf8("  Città: ") + PadText("Roma", 28) + "  ";
        const QString common = "|Recapito= 333 1234567 |CodFisc=RSSMRA80A01H501U|ComuneRes=Roma  ";
        // "Rossi" + " " + 23 letters = 29; 24 letters = 30; 25 letters = 31.
        QTest::newRow("29 characters") << "Cognome=Rossi|Nome=" + QString(23, 'M') + common + "|Note= nota "
                                       << "Rossi " + QString(23, 'M') + " " + tail + "nota";
        QTest::newRow("30 characters") << "Cognome=Rossi|Nome=" + QString(24, 'M') + common
                                       << "Rossi " + QString(24, 'M') + tail;
        // The blank after "Cognome=" is trimmed before the join. "Rossi " plus 25 letters is 31
        // characters, so the last letter is cut to keep 30.
        QTest::newRow("31 characters cut") << "Cognome= Rossi|Nome=" + QString(25, 'M') + common
                                           << "Rossi " + QString(24, 'M') + tail;
        // Without a first name, the surname and its separating blank are padded to 30.
        QTest::newRow("no first name") << "Cognome=Verdi" + common << PadText("Verdi ", 30) + tail;
        // A record with no fields still gives all the blanks of every padded piece, 115 characters
        // in all.
        QTest::newRow("empty card") << ""
                                    << Blanks(30) + "  Tel. " + Blanks(16) + "  C.F. " + Blanks(16)
                                           + QString::fromUtf8("  Città: ") + Blanks(28) + "  ";
    }
    void customerLine()
    {
        QFETCH(QString, fields);
        QFETCH(QString, expected);
        const Record r = MakeRecord(CustomerLayout(), fields);
        QCOMPARE(CustomerListLine(r), expected);
        // The 115 characters worked out at the tail are a floor, because notes only lengthen the
        // line.
        QVERIFY(CustomerListLine(r).size() >= 115);
    }

    void recontactLinesEndWithQuestions()
    {
        const Record c = MakeRecord(CustomerLayout(), "Cognome=Bianchi|Note=nota|Questioni= richiamare ");
        // The recontact line puts the trimmed Questioni text in the place of the notes, after two
        // blanks.
        QVERIFY(CustomerRecontactLine(c).endsWith("  richiamare"));
        QCOMPARE(CustomerRecontactLine(c).left(115), CustomerListLine(c).left(115));
        const Record empty = MakeRecord(CustomerLayout(), "Cognome=Bianchi|Note=nota");
        // With no Questioni the line ends at the tail's two blanks, and the note "nota" does not
        // appear.
        QVERIFY(CustomerRecontactLine(empty).endsWith(QString::fromUtf8("Città: ") + Blanks(28) + "  "));

        const Record s = MakeRecord(SupplierLayout(), "Ditta=Gomme Srl|Titolare=Neri|Recapito=0612345|Note=n|Questioni=q");
        // The supplier head is 30 + 2 + 30 + 7 + 20 + 2 = 91 characters, which is the whole line
        // for an empty supplier.
        const QString head = PadText("Gomme Srl", 30) + "  " + PadText("Neri", 30) + "  Tel. " + PadText("0612345", 20) + "  ";
        QCOMPARE(SupplierListLine(s), head + "n");
        QCOMPARE(SupplierRecontactLine(s), head + "q");
        QCOMPARE(SupplierListLine(MakeRecord(SupplierLayout(), "")).size(), 91);
    }

    void productLines()
    {
        // The Codice " A1 " comes back trimmed. Marca, a blank and a 40-letter Modello make 48
        // characters, and the line cuts them to 40.
        const Record p = MakeRecord(ProductLayout(),
                                    "Codice= A1 |Marca=Pirelli|Modello=" + QString(40, 'x')
                                        + "|Costo=12,5|Giacenza=3|Valore=37,50|Note=nota|Descrizione=Gomma|Prezzo=20");
        const QString brand = PadText("Pirelli " + QString(40, 'x'), 40);
        QCOMPARE(brand.size(), 40);
        QCOMPARE(ProductListLine(p), PadText("A1", 30) + "  " + brand + "  Costo: " + PadText("12,5", 12) + "  Giacenza: "
                                         + PadText("3", 12) + "  Note: nota");
        // The inventory line writes a euro sign before the cost and ends with the value. The notes
        // do not appear in it.
        QCOMPARE(InventoryListLine(p), PadText("A1", 30) + "  " + brand + QString::fromUtf8("  Costo: € ") + PadText("12,5", 12)
                                           + "  Giacenza: " + PadText("3", 12) + QString::fromUtf8("  Valore: € 37,50"));
        // The import line uses Descrizione and Prezzo instead of brand and cost, padded to 45 and
        // 15.
        QCOMPARE(ImportListLine(p), PadText("A1", 30) + "  " + PadText("Gomma", 45) + "  Prezzo: " + PadText("20", 15)
                                        + "  Giacenza: 3");
    }

    // 140 characters up to the total; the pieces cut at 25, 35, 11 and 35.
    void documentLine_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("expected");
        QTest::newRow("short fields")
            << "NumFatt=7|Data=05/03/2026|Cliente= Rossi Mario |IvaCliente=01234567890|Riferimenti=Ordine 3|TotFattura= 122,00 "
            << QuoteLinePrefix
            << "Prev. n. " + PadText("7 del 05/03/2026", 25) + "  " + PadText("Rossi Mario", 35) + "  P.I. 01234567890"
                   + "  Rif. " + PadText("Ordine 3", 35) + QString::fromUtf8("  Tot. € 122,00");
        // Twenty digits plus " del " fill the 25-character piece exactly, so the empty date adds
        // nothing. The missing P.I. becomes 11 blanks.
        QTest::newRow("long fields cut")
            << "NumFatt=" + QString(20, '9') + "|Data=05/03/2026|Cliente=" + QString(40, 'c') + "|Riferimenti=" + QString(36, 'r')
                   + "|TotFattura=1,00"
            << InvoiceLinePrefix
            << "Fatt. n. " + QString(20, '9') + " del " + "  " + QString(35, 'c') + "  P.I. " + Blanks(11) + "  Rif. "
                   + QString(35, 'r') + QString::fromUtf8("  Tot. € 1,00");
        // "12345678901 del 31/12/2026" is 26 characters and loses its last digit. The 12-character
        // P.I. and the 36-character customer and references each lose one character.
        QTest::newRow("each piece one past its width")
            << "NumFatt=12345678901|Data=31/12/2026|Cliente=" + QString(36, 'c') + "|IvaCliente=IT012345678X"
                   + "|Riferimenti=" + QString(35, 'r') + "x|TotFattura=1234567,90"
            << QuoteLinePrefix
            << "Prev. n. 12345678901 del 31/12/202" + QString("  ") + QString(35, 'c') + "  P.I. IT012345678"
                   + "  Rif. " + QString(35, 'r') + QString::fromUtf8("  Tot. € 1234567,90");
        QTest::newRow("each piece exactly its width")
            << "NumFatt=1234567890|Data=31/12/2026|Cliente=" + QString(35, 'c') + "|IvaCliente=01234567890"
                   + "|Riferimenti=" + QString(35, 'r') + "|TotFattura=0,00"
            << InvoiceLinePrefix
            << "Fatt. n. 1234567890 del 31/12/2026" + QString("  ") + QString(35, 'c') + "  P.I. 01234567890"
                   + "  Rif. " + QString(35, 'r') + QString::fromUtf8("  Tot. € 0,00");
        // The empty record still writes " del " inside the number piece. Only the total after the
        // euro sign is empty.
        QTest::newRow("empty record") << "" << InvoiceLinePrefix
                                      << "Fatt. n. " + PadText(" del ", 25) + "  " + Blanks(35) + "  P.I. " + Blanks(11) + "  Rif. "
                                             + Blanks(35) + QString::fromUtf8("  Tot. € ");
    }
    void documentLine()
    {
        QFETCH(QString, fields);
        QFETCH(QString, prefix);
        QFETCH(QString, expected);
        const QString line = DocumentListLine(MakeRecord(DocumentLayout(), fields), prefix);
        QCOMPARE(line, expected);
        // The prefix, pieces and labels add up to 9 + 25 + 2 + 35 + 7 + 11 + 7 + 35 + 7 = 138.
        // That index is where the euro sign sits, with a blank and then the total after it.
        QCOMPARE(line.indexOf(QString::fromUtf8("€")), 138); // the total starts in column 141
    }

    // Sorted lists: ASCII letters fold to capitals, everything else by its code; a prefix first;
    // equal lines keep the order they were added in.
    void sortOrder()
    {
        // "10" comes before "2" because the texts are compared by character, not by number. "Ros"
        // is a prefix of "rossi", and "rossi" and "ROSSI" fold to the same text.
        ListEntries e{{"rossi", 1}, {"Bianchi", 2}, {"ROSSI", 3}, {"Ros", 4}, {"_x", 5}, {"Zeta", 6}, {QString::fromUtf8("Àlfa"), 7},
                      {"10", 8}, {"2", 9}};
        SortListEntries(e);
        QStringList lines = ListEntryLines(e);
        QCOMPARE(lines, (QStringList{"10", "2", "Bianchi", "Ros", "rossi", "ROSSI", "Zeta", "_x", QString::fromUtf8("Àlfa")}));
        // Rows 4 and 5 still hold records 1 and 3, so the two equal lines kept the order they were
        // added in.
        QCOMPARE(e[4].record, 1);
        QCOMPARE(e[5].record, 3);
    }

    // The order over the bytes of the stored lines is the order of their texts: the bytes
    // 0x80-0xFF decode to characters whose order is not the bytes' own (the euro sign, 0x80, is
    // U+20AC and comes after "à"), letters fold only from a-z, a prefix comes first and equal
    // lines keep the order they were added in. A line the code page lacks sorts among them.
    void sortOrderAsText_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");
        const QString euro = QString::fromUtf8("€"), a_grave = QString::fromUtf8("à");
        // 'à' is U+00E0 and '€' is U+20AC, so the euro sign sorts after 'à' and both sort after
        // 'z'.
        QTest::newRow("euro after a grave") << QStringList{euro + "1", a_grave + "1", "z"} << QStringList{"z", a_grave + "1", euro + "1"};
        QTest::newRow("S caron (0x8A) after y diaeresis (0xFF)")
            << QStringList{QString::fromUtf8("Š"), QString::fromUtf8("ÿ"), QString::fromUtf8("š")}
            << QStringList{QString::fromUtf8("ÿ"), QString::fromUtf8("Š"), QString::fromUtf8("š")};
        QTest::newRow("accents do not fold") << QStringList{QString::fromUtf8("È"), QString::fromUtf8("è"), "E", "e"}
                                             << QStringList{"E", "e", QString::fromUtf8("È"), QString::fromUtf8("è")};
        // "ab" and "AB" are equal once folded, so the two "ab" lines and "AB" keep the order they
        // were added in, ahead of "abc" and "Abc".
        QTest::newRow("prefix first, equal lines as added") << QStringList{"abc", "ab", "AB", "ab", "Abc"}
                                                            << QStringList{"ab", "AB", "ab", "abc", "Abc"};
        // Long common starts, so that the difference lies past whole eight-byte steps, in one
        // byte or only in case.
        QTest::newRow("long common start") << QStringList{"GOMME INVERNALI 205/55 R16 b", "gomme invernali 205/55 R16 A",
                                                          "GOMME INVERNALI 205/55 R16 a", "GOMME INVERNALI 205/55 R16",
                                                          QString::fromUtf8("Gomme invernali 205/55 R16 €"),
                                                          "Gomme invernali 205/55 R1"}
                                           << QStringList{"Gomme invernali 205/55 R1", "GOMME INVERNALI 205/55 R16",
                                                          "gomme invernali 205/55 R16 A", "GOMME INVERNALI 205/55 R16 a",
                                                          "GOMME INVERNALI 205/55 R16 b",
                                                          QString::fromUtf8("Gomme invernali 205/55 R16 €")};
        // After folding, 'a' becomes 0x41, below 'Z' 0x5A, '[' 0x5B and '_' 0x5F.
        QTest::newRow("underscore between the cases") << QStringList{"a", "_", "Z", "["} << QStringList{"a", "Z", "[", "_"};
        // 'Ł' is U+0141, above every letter of "alfa" and "Zeta" but below U+20AC, so the line
        // outside the code page falls between them by its code.
        QTest::newRow("line outside the code page") << QStringList{QString::fromUtf8("Łódź"), "Zeta", QString::fromUtf8("€uro"), "alfa"}
                                                    << QStringList{"alfa", "Zeta", QString::fromUtf8("Łódź"), QString::fromUtf8("€uro")};
    }
    void sortOrderAsText()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);
        ListEntries e = EntriesOf(lines);
        SortListEntries(e);
        QCOMPARE(ListEntryLines(e), expected);
        // The same lines are also checked row by row, records included, against the reference
        // order.
        CompareWithReference(lines);
    }

    // Many short lines over every character of the code page, with case twins and repeats,
    // sorted as the reference sorts their texts.
    void sortOrderEveryByte()
    {
        const char16_t *units = Cp1252Units();
        QStringList lines;
        // A fixed seed and a linear congruential step give the same 3000 lines on every run. Each
        // step takes 15 bits of the state.
        quint32 seed = 12345;
        const auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 16) & 0x7FFF;
        };
        for (int k = 0; k < 3000; ++k) {
            QString s;
            // Lengths run from 0 to 3, so empty lines and many exact repeats are among the 3000.
            const int length = int(next() % 4);
            for (int i = 0; i < length; ++i) {
                // Half the characters from a few that collide in the folding, half from all 256.
                static const char16_t few[] = {u'a', u'A', u'z', u'Z', u'_', 0xE0, 0x20AC, 0xFF, u' '};
                // The "few" table mixes case twins, '_', 'à', '€', 'ÿ' and the blank, which sit
                // close together or collide in the folding. The other branch draws any of the 256
                // code units Cp1252Units returns.
                s += QChar(next() % 2 ? few[next() % 9] : units[next() % 256]);
            }
            lines << s;
        }
        // 'Ō' and 'ō' differ only in case but lie outside a-z, so they must keep their own codes
        // and stay apart.
        lines << QString::fromUtf8("Ōmega") << QString::fromUtf8("ōmega"); // kept beside the bytes
        CompareWithReference(lines);
    }

    // A line holding a character Windows-1252 lacks comes back unchanged with its record, its
    // length and its place; every character the code page holds comes back as it went in.
    void linesOutsideTheCodePage()
    {
        const QString polish = QString::fromUtf8("Łódź  Tel. 0421  ");
        const char16_t *units = Cp1252Units();
        QString every;
        for (int b = 0; b < 256; ++b)
            every += QChar(units[b]);
        // The list holds an empty line, a plain line, a line outside the code page and one line
        // with each of the 256 units.
        ListEntries e{{QString(), 10}, {"Bianchi", 7}, {polish, 8}, {every, 9}};
        QCOMPARE(e.size(), std::size_t(4));
        QCOMPARE(e.line(0), QString());
        QCOMPARE(e.line(2), polish);
        QCOMPARE(e.record(2), 8);
        QCOMPARE(e.line(3), every);
        // The trimmed length leaves out the polish line's two trailing blanks.
        QCOMPARE(e.trimmedLength(2), polish.size() - 2);
        QCOMPARE(LongestTrimmedLine(e), qsizetype(256));
        SortListEntries(e);
        // The empty line sorts first, as it is a prefix of every text.
        QCOMPARE(ListEntryLines(e), (QStringList{QString(), every, "Bianchi", polish}));
        // After the sort the polish line is on row 3, and the lookup still gives its record 8.
        QCOMPARE(ListLineLookup(e, 3), 8);
        // Lines added after the sort come after the sorted ones; a copy keeps its own lines.
        const ListEntries copy = e;
        // Added after the sort, these lines are not sorted in and stay at the end. The copy taken
        // before still has its four entries.
        e.add(QString::fromUtf8("ń"), 11);
        e.add("Rossi", 12);
        QCOMPARE(copy.size(), std::size_t(4));
        QCOMPARE(ListEntryLines(e).mid(3), (QStringList{polish, QString::fromUtf8("ń"), "Rossi"}));
        QCOMPARE(e.back().record, 12);
        ListFinder finder;
        // 'Ł' is the same in both texts, but 'Ó' and 'ó' differ and lie outside A-Z, so the search
        // finds nothing.
        QCOMPARE(finder.findNext(e, -1, QString::fromUtf8("ŁÓDŹ")).outcome, ListFinder::Outcome::NotFound); // only A-Z fold
        QCOMPARE(finder.findNext(e, -1, QString::fromUtf8("Łódź")).row, 3);
    }

    // A line written into a list straight from the record's bytes is the line the text builder
    // gives, and stands for the record's number.
    void linesIntoTheList_data()
    {
        QTest::addColumn<int>("kind");
        // One row for each of the nine formats listed in kinds below.
        for (int k = 0; k < 9; ++k)
            QTest::newRow(QByteArray::number(k).constData()) << k;
    }
    void linesIntoTheList()
    {
        QFETCH(int, kind);
        struct Kind
        {
            const ListLineFormat &format;
            QString (*text)(const RecordView &);
            const RecordLayout &layout;
        };
        // Lambdas that capture nothing convert to the plain function pointer Kind::text needs.
        // They fix the quote or invoice prefix for DocumentListLine.
        static const auto quote = [](const RecordView &r) { return DocumentListLine(r, QuoteLinePrefix); };
        static const auto invoice = [](const RecordView &r) { return DocumentListLine(r, InvoiceLinePrefix); };
        const Kind kinds[] = {{CustomerListFormat(), CustomerListLine, CustomerLayout()},
                              {CustomerRecontactFormat(), CustomerRecontactLine, CustomerLayout()},
                              {SupplierListFormat(), SupplierListLine, SupplierLayout()},
                              {SupplierRecontactFormat(), SupplierRecontactLine, SupplierLayout()},
                              {ProductListFormat(), ProductListLine, ProductLayout()},
                              {ImportListFormat(), ImportListLine, ProductLayout()},
                              {InventoryListFormat(), InventoryListLine, ProductLayout()},
                              {QuoteListFormat(), quote, DocumentLayout()},
                              {InvoiceListFormat(), invoice, DocumentLayout()}};
        const Kind &k = kinds[kind];
        Record r(k.layout);
        for (const auto &f : k.layout.fields())
            r.setText(f.name, QString::fromUtf8("  Città € “x” ŠÿŽ  ") + QString(f.capacity, QLatin1Char('w')));
        // The view reads straight from the record's bytes and carries 42, which comes back as the
        // entry's record.
        const RecordView view(r.bytes().constData(), int(r.bytes().size()), 42, 0);
        ListEntries e;
        k.format.addTo(e, view);
        // A second entry comes from a record with no fields set, checked against the text builder
        // just like the full one.
        k.format.addTo(e, RecordView(Record(k.layout)));
        QCOMPARE(e.line(0), k.text(view));
        QCOMPARE(e.record(0), 42);
        QCOMPARE(e.line(1), k.text(RecordView(Record(k.layout))));
        // maxLength bounds the line the format writes even when every field is full.
        QVERIFY(e.line(0).size() <= k.format.maxLength());
        QVERIFY(e.line(0).contains(QString::fromUtf8("Città € “x” ŠÿŽ")));
    }

    // Identical lines: the pick gives the record of the picked row, not the last twin.
    void pickIdenticalLines()
    {
        // The two records differ only in Ricontatta, which the list line does not show, so their
        // lines are identical.
        const Record a = MakeRecord(CustomerLayout(), "Cognome=Rossi|Ricontatta=S\u00EC");
        const Record b = MakeRecord(CustomerLayout(), "Cognome=Rossi|Ricontatta=No");
        ListEntries e{{CustomerListLine(a), 4}, {CustomerListLine(b), 9}};
        QCOMPARE(e[0].line, e[1].line);
        SortListEntries(e);
        // The stable sort keeps record 4 on row 0 and record 9 on row 1, so each row gives its own
        // record.
        QCOMPARE(ListLineLookup(e, 0), 4);
        QCOMPARE(ListLineLookup(e, 1), 9);
        // A row outside the list, before the first or past the last, gives 0.
        QCOMPARE(ListLineLookup(e, -1), 0);
        QCOMPARE(ListLineLookup(e, 2), 0);
    }

    void containsNoCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("expected");
        QTest::newRow("middle any case") << "Mario ROSSI srl" << "rossi" << true;
        QTest::newRow("start") << "Rossi" << "ROS" << true;
        QTest::newRow("end") << "Rossi" << "SSI" << true;
        // The key's trailing blank is part of what is searched, so it must also be in the text.
        QTest::newRow("trailing blank missing") << "Mario Rossi" << "rossi " << false;
        QTest::newRow("trailing blank present") << "Rossi Mario" << "rossi " << true;
        // 'È' and 'è' are different characters here. Only the unaccented letters match in either
        // case.
        QTest::newRow("accent keeps case") << QString::fromUtf8("CITTÈ") << QString::fromUtf8("cittè") << false;
        QTest::newRow("accent same case") << QString::fromUtf8("Città") << QString::fromUtf8("CITTà") << true;
        // An empty key matches nothing, not everything.
        QTest::newRow("empty key") << "Rossi" << "" << false;
        QTest::newRow("key longer") << "Ro" << "Ros" << false;
    }
    void containsNoCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(bool, expected);
        QCOMPARE(ContainsTextNoCase(text, key), expected);
    }

    // Each row: the lines, then steps "selected:typed" giving "outcome:row".
    void findNext_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("results");
        const QStringList lines{"Anna Rossi", "Bruno Verdi", "Carla Rossi", "Dario Bianchi"};
        // An empty list gives the EmptyList outcome with row -1.
        QTest::newRow("empty list") << QStringList() << QStringList{"-1:rossi"} << QStringList{"empty:-1"};
        // A text the finder has not seen searches from row 0, whatever row is selected.
        QTest::newRow("new text starts at the first line") << lines << QStringList{"2:rossi"} << QStringList{"found:0"};
        // Typing the same text again, in any case, goes on after the selected row and wraps to row
        // 0 past the end.
        QTest::newRow("same text goes on and wraps")
            << lines << QStringList{"-1:rossi", "0:rossi", "2:ROSSI", "0:rossi"}
            << QStringList{"found:0", "found:2", "found:0", "found:2"};
        // With no row selected, a failed search still selects row 0.
        QTest::newRow("no selection selects the first") << lines << QStringList{"-1:zzz"} << QStringList{"notfound:0"};
        QTest::newRow("not found keeps the selection") << lines << QStringList{"3:zzz"} << QStringList{"notfound:3"};
        // When the selected row is the only match, going on wraps back to that same row.
        QTest::newRow("only the selected line matches") << lines << QStringList{"-1:bianchi", "3:bianchi"}
                                                        << QStringList{"found:3", "found:3"};
        // "verdi" is a new text, so it searches from the top and finds row 1. "rossi" then differs
        // from the remembered "verdi" and starts from the top again.
        QTest::newRow("changed text restarts at the top") << lines << QStringList{"-1:rossi", "0:rossi", "2:verdi", "1:rossi"}
                                                          << QStringList{"found:0", "found:2", "found:1", "found:0"};
        // An empty text finds nothing and leaves the selection as it was.
        QTest::newRow("empty text matches nothing") << lines << QStringList{"1:", "1:"} << QStringList{"notfound:1", "notfound:1"};
        QTest::newRow("blank kept") << lines << QStringList{"-1:a r"} << QStringList{"found:0"};
        // "ŁÓD" fails because 'Ó' does not fold. "ŁóD" is a new text, searches from the top and
        // matches row 1, as only 'D' needs to fold.
        QTest::newRow("accents and lines outside the code page")
            << QStringList{QString::fromUtf8("Città € 3"), QString::fromUtf8("Łódź € 4"), "Roma"}
            << QStringList{QString::fromUtf8("-1:€ "), QString::fromUtf8("0:€ "), QString::fromUtf8("1:ŁÓD"), QString::fromUtf8("1:ŁóD")}
            << QStringList{"found:0", "found:1", "notfound:1", "found:1"};
    }
    void findNext()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, results);
        // The same over the texts and over the list the windows hold.
        const ListEntries entries = EntriesOf(lines);
        // Each pass takes a fresh finder, so the text the first pass remembers cannot steer the
        // second.
        for (const bool overEntries : {false, true}) {
            ListFinder finder;
            for (qsizetype i = 0; i < steps.size(); ++i) {
                // Everything before the first colon is the selected row; "-1" means no selection.
                // The rest, possibly empty, is the typed text.
                const qsizetype colon = steps[i].indexOf(':');
                const int selected = steps[i].left(colon).toInt();
                const QString typed = steps[i].mid(colon + 1);
                const ListFinder::Result r =
                    overEntries ? finder.findNext(entries, selected, typed) : finder.findNext(lines, selected, typed);
                const QString outcome = r.outcome == ListFinder::Outcome::EmptyList ? "empty"
                                        : r.outcome == ListFinder::Outcome::Found ? "found"
                                                                                  : "notfound";
                QCOMPARE(outcome + ":" + QString::number(r.row), results[i]);
            }
        }
    }

    void findNextMemory()
    {
        ListFinder finder;
        const QStringList lines{"a x", "b x"};
        finder.findNext(QStringList(), 0, "X");
        // A search in an empty list returns without storing the typed text.
        QCOMPARE(finder.lastText(), QString()); // an empty list leaves the memory alone
        finder.findNext(lines, -1, "X");
        // The finder remembers the text in lower case: "X" is stored as "x".
        QCOMPARE(finder.lastText(), QString("x"));
        // reset clears the remembered text.
        finder.reset(); // shown again: the same text starts from the top
        QCOMPARE(finder.findNext(lines, 1, "x").row, 0);
    }

    void countTexts()
    {
        // The count is written into a fixed sentence, and "schede" stays the same for a count of 1
        // or 0.
        QCOMPARE(ListCountText(1), QString("Il presente elenco contiene 1 schede."));
        QCOMPARE(RegistryCountText(0), QString("Il presente riepilogo contiene 0 schede."));
    }
};

// The test runs without creating any application object, so no slot may need one.
QTEST_APPLESS_MAIN(TestListLines)
#include "tst_listlines.moc"
