// List lines, their order, the pick of a line and the find-next box.
#include "common/data/CardRecords.h"
#include "common/data/DocumentRecord.h"
#include "common/data/ListLines.h"
#include "support/RecordFixtures.h"

#include <QTest>

namespace {
QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }
}

class TestListLines : public QObject
{
    Q_OBJECT
private slots:
    void pad_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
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
        const QString tail = "  Tel. " + PadText("333 1234567", 16) + "  C.F. " + PadText("RSSMRA80A01H501U", 16)
                             + QString::fromUtf8("  Città: ") + PadText("Roma", 28) + "  ";
        const QString common = "|Recapito= 333 1234567 |CodFisc=RSSMRA80A01H501U|ComuneRes=Roma  ";
        // "Rossi" + " " + 23 letters = 29; 24 letters = 30; 25 letters = 31.
        QTest::newRow("29 characters") << "Cognome=Rossi|Nome=" + QString(23, 'M') + common + "|Note= nota "
                                       << "Rossi " + QString(23, 'M') + " " + tail + "nota";
        QTest::newRow("30 characters") << "Cognome=Rossi|Nome=" + QString(24, 'M') + common
                                       << "Rossi " + QString(24, 'M') + tail;
        QTest::newRow("31 characters cut") << "Cognome= Rossi|Nome=" + QString(25, 'M') + common
                                           << "Rossi " + QString(24, 'M') + tail;
        QTest::newRow("no first name") << "Cognome=Verdi" + common << PadText("Verdi ", 30) + tail;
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
        QVERIFY(CustomerListLine(r).size() >= 115);
    }

    void recontactLinesEndWithQuestions()
    {
        const Record c = MakeRecord(CustomerLayout(), "Cognome=Bianchi|Note=nota|Questioni= richiamare ");
        QVERIFY(CustomerRecontactLine(c).endsWith("  richiamare"));
        QCOMPARE(CustomerRecontactLine(c).left(115), CustomerListLine(c).left(115));
        const Record empty = MakeRecord(CustomerLayout(), "Cognome=Bianchi|Note=nota");
        QVERIFY(CustomerRecontactLine(empty).endsWith(QString::fromUtf8("Città: ") + Blanks(28) + "  "));

        const Record s = MakeRecord(SupplierLayout(), "Ditta=Gomme Srl|Titolare=Neri|Recapito=0612345|Note=n|Questioni=q");
        const QString head = PadText("Gomme Srl", 30) + "  " + PadText("Neri", 30) + "  Tel. " + PadText("0612345", 20) + "  ";
        QCOMPARE(SupplierListLine(s), head + "n");
        QCOMPARE(SupplierRecontactLine(s), head + "q");
        QCOMPARE(SupplierListLine(MakeRecord(SupplierLayout(), "")).size(), 91);
    }

    void productLines()
    {
        const Record p = MakeRecord(ProductLayout(),
                                    "Codice= A1 |Marca=Pirelli|Modello=" + QString(40, 'x')
                                        + "|Costo=12,5|Giacenza=3|Valore=37,50|Note=nota|Descrizione=Gomma|Prezzo=20");
        const QString brand = PadText("Pirelli " + QString(40, 'x'), 40);
        QCOMPARE(brand.size(), 40);
        QCOMPARE(ProductListLine(p), PadText("A1", 30) + "  " + brand + "  Costo: " + PadText("12,5", 12) + "  Giacenza: "
                                         + PadText("3", 12) + "  Note: nota");
        QCOMPARE(InventoryListLine(p), PadText("A1", 30) + "  " + brand + QString::fromUtf8("  Costo: € ") + PadText("12,5", 12)
                                           + "  Giacenza: " + PadText("3", 12) + QString::fromUtf8("  Valore: € 37,50"));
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
        QTest::newRow("long fields cut")
            << "NumFatt=" + QString(20, '9') + "|Data=05/03/2026|Cliente=" + QString(40, 'c') + "|Riferimenti=" + QString(36, 'r')
                   + "|TotFattura=1,00"
            << InvoiceLinePrefix
            << "Fatt. n. " + QString(20, '9') + " del " + "  " + QString(35, 'c') + "  P.I. " + Blanks(11) + "  Rif. "
                   + QString(35, 'r') + QString::fromUtf8("  Tot. € 1,00");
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
        QCOMPARE(line.indexOf(QString::fromUtf8("€")), 138); // the total starts in column 141
    }

    // Sorted lists: ASCII letters fold to capitals, everything else by its code; a prefix first;
    // equal lines keep the order they were added in.
    void sortOrder()
    {
        ListEntries e{{"rossi", 1}, {"Bianchi", 2}, {"ROSSI", 3}, {"Ros", 4}, {"_x", 5}, {"Zeta", 6}, {QString::fromUtf8("Àlfa"), 7},
                      {"10", 8}, {"2", 9}};
        SortListEntries(e);
        QStringList lines = ListEntryLines(e);
        QCOMPARE(lines, (QStringList{"10", "2", "Bianchi", "Ros", "rossi", "ROSSI", "Zeta", "_x", QString::fromUtf8("Àlfa")}));
        QCOMPARE(e[4].record, 1);
        QCOMPARE(e[5].record, 3);
    }

    // Identical lines: the pick gives the record of the picked row, not the last twin.
    void pickIdenticalLines()
    {
        const Record a = MakeRecord(CustomerLayout(), "Cognome=Rossi|Ricontatta=S\u00EC");
        const Record b = MakeRecord(CustomerLayout(), "Cognome=Rossi|Ricontatta=No");
        ListEntries e{{CustomerListLine(a), 4}, {CustomerListLine(b), 9}};
        QCOMPARE(e[0].line, e[1].line);
        SortListEntries(e);
        QCOMPARE(ListLineLookup(e, 0), 4);
        QCOMPARE(ListLineLookup(e, 1), 9);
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
        QTest::newRow("trailing blank missing") << "Mario Rossi" << "rossi " << false;
        QTest::newRow("trailing blank present") << "Rossi Mario" << "rossi " << true;
        QTest::newRow("accent keeps case") << QString::fromUtf8("CITTÈ") << QString::fromUtf8("cittè") << false;
        QTest::newRow("accent same case") << QString::fromUtf8("Città") << QString::fromUtf8("CITTà") << true;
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
        QTest::newRow("empty list") << QStringList() << QStringList{"-1:rossi"} << QStringList{"empty:-1"};
        QTest::newRow("new text starts at the first line") << lines << QStringList{"2:rossi"} << QStringList{"found:0"};
        QTest::newRow("same text goes on and wraps")
            << lines << QStringList{"-1:rossi", "0:rossi", "2:ROSSI", "0:rossi"}
            << QStringList{"found:0", "found:2", "found:0", "found:2"};
        QTest::newRow("no selection selects the first") << lines << QStringList{"-1:zzz"} << QStringList{"notfound:0"};
        QTest::newRow("not found keeps the selection") << lines << QStringList{"3:zzz"} << QStringList{"notfound:3"};
        QTest::newRow("only the selected line matches") << lines << QStringList{"-1:bianchi", "3:bianchi"}
                                                        << QStringList{"found:3", "found:3"};
        QTest::newRow("changed text restarts at the top") << lines << QStringList{"-1:rossi", "0:rossi", "2:verdi", "1:rossi"}
                                                          << QStringList{"found:0", "found:2", "found:1", "found:0"};
        QTest::newRow("empty text matches nothing") << lines << QStringList{"1:", "1:"} << QStringList{"notfound:1", "notfound:1"};
        QTest::newRow("blank kept") << lines << QStringList{"-1:a r"} << QStringList{"found:0"};
    }
    void findNext()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, results);
        ListFinder finder;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const qsizetype colon = steps[i].indexOf(':');
            const ListFinder::Result r = finder.findNext(lines, steps[i].left(colon).toInt(), steps[i].mid(colon + 1));
            const QString outcome = r.outcome == ListFinder::Outcome::EmptyList ? "empty"
                                    : r.outcome == ListFinder::Outcome::Found ? "found"
                                                                              : "notfound";
            QCOMPARE(outcome + ":" + QString::number(r.row), results[i]);
        }
    }

    void findNextMemory()
    {
        ListFinder finder;
        const QStringList lines{"a x", "b x"};
        finder.findNext(QStringList(), 0, "X");
        QCOMPARE(finder.lastText(), QString()); // an empty list leaves the memory alone
        finder.findNext(lines, -1, "X");
        QCOMPARE(finder.lastText(), QString("x"));
        finder.reset(); // shown again: the same text starts from the top
        QCOMPARE(finder.findNext(lines, 1, "x").row, 0);
    }

    void countTexts()
    {
        QCOMPARE(ListCountText(1), QString("Il presente elenco contiene 1 schede."));
        QCOMPARE(RegistryCountText(0), QString("Il presente riepilogo contiene 0 schede."));
    }
};

QTEST_APPLESS_MAIN(TestListLines)
#include "tst_listlines.moc"
