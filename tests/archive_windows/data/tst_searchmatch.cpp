// The ten-criteria search: what counts, what matches, and how criteria combine.
#include "common/data/CardRecords.h"
#include "common/data/DocumentRecord.h"
#include "archive_windows/data/SearchMatch.h"
#include "support/RecordFixtures.h"

#include <QTest>

class TestSearchMatch : public QObject
{
    Q_OBJECT
private slots:
    // Criteria in the customer search's order: Cognome Ditta PartitaIva CodFisc ComuneRes TelCel
    // Conducente CodiceDest Questioni Note. One card, several criteria sets.
    void customerRule_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QStringList>("criteria");
        QTest::addColumn<int>("filled");
        QTest::addColumn<bool>("listed");
        const QString card = "Cognome=DeRossi|Ditta=Gomme & C.|ComuneRes=Citt\u00E0 di Castello|Note=cliente storico";
        // With no criteria nothing is counted and every card is listed.
        QTest::newRow("nothing filled lists every card") << card << QStringList() << 0 << true;
        QTest::newRow("start of the field") << card << QStringList{"dero"} << 1 << true;
        // A criterion matches anywhere inside the field, with plain letters compared regardless of
        // case.
        QTest::newRow("middle, any case") << card << QStringList{"ROS"} << 1 << true;
        QTest::newRow("end of the field") << card << QStringList{"rossi"} << 1 << true;
        // Criteria are not trimmed: "DeRossi" ends after "rossi", so the trailing blank finds
        // nothing.
        QTest::newRow("trailing blank must be in the field") << card << QStringList{"rossi "} << 1 << false;
        // The tenth criterion reads Note, and "cliente storico" contains "e st" with its inner
        // blank.
        QTest::newRow("inner blank kept") << card << QStringList{"", "", "", "", "", "", "", "", "", "e st"} << 1 << true;
        // Plain letters match across case ("CITT" finds "Citt") but the accented letter must have
        // the stored case.
        QTest::newRow("accented letter keeps its case")
            << card << QStringList{"", "", "", "", "CITT\u00C0"} << 1 << false;
        QTest::newRow("accented letter same case") << card << QStringList{"", "", "", "", "CITT\u00E0"} << 1 << true;
        QTest::newRow("two filled, both match") << card << QStringList{"rossi", "gomme"} << 2 << true;
        // Every filled criterion must match; one miss, here in Note, leaves the card out.
        QTest::newRow("two filled, one misses") << card << QStringList{"rossi", "", "", "", "", "", "", "", "", "nuovo"} << 2 << false;
        // A blank-only criterion neither counts nor scores: it cannot make up for a miss.
        QTest::newRow("blank criterion does not rescue a miss")
            << card << QStringList{"bianchi", "", "", "", "", "", "", "", "", " "} << 1 << false;
        // Criteria of blanks or tabs only are not counted, so with nothing else filled every card
        // is listed.
        QTest::newRow("blank criteria alone list every card") << card << QStringList{"  ", "\t"} << 0 << true;
        QTest::newRow("blank criterion beside a match") << card << QStringList{"rossi", " "} << 1 << true;
        // The sixth criterion reads TelCel, which this card leaves empty, so nothing can be found
        // there.
        QTest::newRow("empty field never matches") << card << QStringList{"", "", "", "", "", "333"} << 1 << false;
        QTest::newRow("ampersand is plain text") << card << QStringList{"", "& c."} << 1 << true;
        // The added character stops the match even though "ro" alone would be found.
        QTest::newRow("a character no record holds") << card << QStringList{"ro\u4E2D"} << 1 << false;
    }
    void customerRule()
    {
        QFETCH(QString, card);
        QFETCH(QStringList, criteria);
        QFETCH(int, filled);
        QFETCH(bool, listed);
        // Criterion i is checked against field i of the given list, read from the record through
        // the layout.
        const SearchCriteria s(CustomerLayout(), CustomerSearchFields(), criteria);
        QCOMPARE(s.filledCount(), filled);
        QCOMPARE(s.matches(MakeRecord(CustomerLayout(), card)), listed);
    }

    // Criteria in the document searches' order: NumFatt Data Cliente ViaCliente CittaCliente
    // Pagamento IvaCliente CodFiscCliente Riferimenti Note.
    void documentRule_data()
    {
        QTest::addColumn<QStringList>("criteria");
        QTest::addColumn<bool>("listed");
        QTest::newRow("nothing filled") << QStringList() << true;
        QTest::newRow("part of the number") << QStringList{"2/20"} << true;
        // The date is matched as text, so "03/2024" is found inside "05/03/2024".
        QTest::newRow("month and year of the date") << QStringList{"", "03/2024"} << true;
        QTest::newRow("other month") << QStringList{"", "04/2024"} << false;
        QTest::newRow("upper case finds mixed case") << QStringList{"", "", "ROSSI"} << true;
        // The blank after "rossi" is matched by the blank before "Mario"; "mario " fails because
        // nothing follows Mario in the field.
        QTest::newRow("surname then blank matches before the first name") << QStringList{"", "", "rossi "} << true;
        QTest::newRow("first name then blank does not match at the end") << QStringList{"", "", "mario "} << false;
        // Both criteria must match; the lower-case accented letter in "forlì" has the stored case.
        QTest::newRow("customer and town") << QStringList{"", "", "rossi", "", "forlì"} << true;
        QTest::newRow("customer right, town wrong") << QStringList{"", "", "rossi", "", "roma"} << false;
        QTest::newRow("blank note does not make up for a wrong customer")
            << QStringList{"", "", "bianchi", "", "", "", "", "", "", " "} << false;
        QTest::newRow("references and notes") << QStringList{"", "", "", "", "", "", "", "", "ordine", "urgente"} << true;
    }
    void documentRule()
    {
        QFETCH(QStringList, criteria);
        QFETCH(bool, listed);
        const Record doc = MakeRecord(DocumentLayout(), "NumFatt=12/2024|Data=05/03/2024|Cliente=Rossi Mario|CittaCliente=Forlì"
                                                        "|Riferimenti=Ordine 7|Note=consegna urgente e veloce");
        QCOMPARE(SearchCriteria(DocumentLayout(), DocumentSearchFields(), criteria).matches(doc), listed);
    }

    // The field is matched as stored, untrimmed.
    void storedBlanksCount()
    {
        const Record r = MakeRecord(ProductLayout(), "Marca= Pirelli ");
        // The third product criterion reads Marca; its stored trailing blank lets "pirelli "
        // match, while "pirellix" finds no such text.
        QVERIFY(SearchCriteria(ProductLayout(), ProductSearchFields(), {"", "", "pirelli "}).matches(r));
        QVERIFY(!SearchCriteria(ProductLayout(), ProductSearchFields(), {"", "", "pirellix"}).matches(r));
    }

    // Each window's criteria read their own fields, in the windows' order.
    void fieldsOfEachKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("criterion");
        QTest::addColumn<QString>("field");
        // Forty rows: each of the four kinds with each of its ten criteria positions.
        for (int i = 0; i < 10; ++i) {
            QTest::addRow("customer %d", i) << 0 << i << CustomerSearchFields().at(i);
            QTest::addRow("supplier %d", i) << 1 << i << SupplierSearchFields().at(i);
            QTest::addRow("product %d", i) << 2 << i << ProductSearchFields().at(i);
            QTest::addRow("document %d", i) << 3 << i << DocumentSearchFields().at(i);
        }
    }
    void fieldsOfEachKind()
    {
        QFETCH(int, kind);
        QFETCH(int, criterion);
        QFETCH(QString, field);
        const RecordLayout *layouts[] = {&CustomerLayout(), &SupplierLayout(), &ProductLayout(), &DocumentLayout()};
        const QStringList *fields[] = {&CustomerSearchFields(), &SupplierSearchFields(), &ProductSearchFields(),
                                       &DocumentSearchFields()};
        // Ten empty criteria with one filled, so only the field at that position can decide the
        // match.
        QStringList criteria(10);
        criteria[criterion] = "zq9";
        const SearchCriteria s(*layouts[kind], *fields[kind], criteria);
        // An empty record fails and "xZQ9x" matches, showing the criterion reads this field,
        // case-insensitively and inside the text.
        QVERIFY(!s.matches(MakeRecord(*layouts[kind], "")));
        QVERIFY(s.matches(MakeRecord(*layouts[kind], field + "=xZQ9x")));
    }

    void documentFields()
    {
        // Pins the order the document search windows rely on for their ten criteria.
        QCOMPARE(DocumentSearchFields(), (QStringList{"NumFatt", "Data", "Cliente", "ViaCliente", "CittaCliente", "Pagamento",
                                                      "IvaCliente", "CodFiscCliente", "Riferimenti", "Note"}));
        // A date criterion "03/2024" finds the invoices of March 2024.
        const SearchCriteria s(DocumentLayout(), DocumentSearchFields(), {"", "03/2024"});
        QVERIFY(s.matches(MakeRecord(DocumentLayout(), "Data=15/03/2024")));
        QVERIFY(!s.matches(MakeRecord(DocumentLayout(), "Data=15/04/2024")));
    }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestSearchMatch)
#include "tst_searchmatch.moc"
