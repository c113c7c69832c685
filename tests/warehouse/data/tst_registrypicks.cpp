// What a pick in the customer and supplier searches hands to each caller.
#include "common/data/CardRecords.h"
#include "warehouse/data/RegistryPicks.h"
#include "support/RecordFixtures.h"

#include <QTest>

class TestRegistryPicks : public QObject
{
    Q_OBJECT
private slots:
    // The rows show how the name line is built: each present part is trimmed, then company,
    // surname and first name are joined with one blank each. A missing surname still leaves both
    // blanks, so "Gomme Srl" and "Mario" give "Gomme Srl  Mario". Blanks inside a field are kept.
    void nameLine_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("expected");
        QTest::newRow("surname only") << "Cognome=Rossi" << "Rossi";
        QTest::newRow("surname and first name") << "Cognome= Rossi |Nome= Mario" << "Rossi Mario";
        QTest::newRow("all three") << "Ditta=Gomme Srl|Cognome=Rossi|Nome=Mario" << "Gomme Srl Rossi Mario";
        QTest::newRow("no surname: two blanks") << "Ditta= Gomme Srl |Nome=Mario" << "Gomme Srl  Mario";
        QTest::newRow("company only") << "Ditta=Gomme Srl" << "Gomme Srl";
        QTest::newRow("empty card") << "" << "";
        QTest::newRow("inner blanks kept") << "Ditta=A  B|Cognome=C" << "A  B C";
    }
    void nameLine()
    {
        QFETCH(QString, fields);
        QFETCH(QString, expected);
        // The card is built on the customer layout, and only the name line of the result is
        // compared here.
        QCOMPARE(DocumentCustomerOf(MakeRecord(CustomerLayout(), fields)).cliente, expected);
    }

    // The other six fields of the block, each trimmed, and nothing from any other field.
    void customerBlock()
    {
        // Several values carry leading or trailing blanks, so each compare below also checks the
        // trim. Recapito, Note and Iban are set only to show that they reach no field of the
        // block.
        const Record c = MakeRecord(CustomerLayout(), "Cognome=Verdi|IndirizzoRes= Via Po 3 |CapRes=10100|ComuneRes=Torino "
                                                      "|ProvRes=to|CodFisc=VRDLGU80A01L219X|PartitaIva=01234567890 "
                                                      "|Recapito=333|Note=nota|Iban=IT00");
        const DocumentCustomer d = DocumentCustomerOf(c);
        QCOMPARE(d.cliente, QStringLiteral("Verdi"));
        QCOMPARE(d.viaCliente, QStringLiteral("Via Po 3"));
        QCOMPARE(d.capCliente, QStringLiteral("10100"));
        QCOMPARE(d.cittaCliente, QStringLiteral("Torino"));
        QCOMPARE(d.provCliente, QStringLiteral("to"));
        QCOMPARE(d.codFiscCliente, QStringLiteral("VRDLGU80A01L219X"));
        QCOMPARE(d.ivaCliente, QStringLiteral("01234567890"));
        // A card holding only Note must leave all seven fields empty. One concatenation compared
        // with an empty string covers them at once.
        const DocumentCustomer empty = DocumentCustomerOf(MakeRecord(CustomerLayout(), "Note=nota"));
        QCOMPARE(empty.viaCliente + empty.capCliente + empty.cittaCliente + empty.provCliente + empty.codFiscCliente
                     + empty.ivaCliente + empty.cliente,
                 QString());
    }

    void productSupplier()
    {
        const Record s = MakeRecord(SupplierLayout(), "Ditta= Gomme & Cerchi Srl |Titolare=Neri|Recapito= 06 123 "
                                                      "|Ordine=via e-mail, entro le 12 |Note=n");
        // Ditta goes to "Fornitore", Recapito to "Recapiti" and Ordine to "Ordine", each trimmed.
        // Titolare and Note are left out.
        const FieldTexts expected{{"Fornitore", "Gomme & Cerchi Srl"}, {"Recapiti", "06 123"}, {"Ordine", "via e-mail, entro le 12"}};
        // The whole FieldTexts is compared, so an extra or reordered entry would also fail.
        QCOMPARE(ProductSupplierOf(s), expected);
    }
};

QTEST_GUILESS_MAIN(TestRegistryPicks)
#include "tst_registrypicks.moc"
