// What a pick in the customer and supplier searches hands to each caller.
#include "common/data/CardRecords.h"
#include "registries/data/RegistryPicks.h"
#include "support/RecordFixtures.h"

#include <QTest>

// Declaring the metatype lets RegistryPick values go into QTest data columns and QCOMPARE.
Q_DECLARE_METATYPE(RegistryPick)

class TestRegistryPicks : public QObject
{
    Q_OBJECT
private slots:
    // Each search serves its own keys; an editor's row key, another window's key or an unknown
    // text writes nothing.
    void routes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<RegistryPick>("customer");
        QTest::addColumn<RegistryPick>("supplier");
        QTest::newRow("clienti") << "clienti" << RegistryPick::Card << RegistryPick::Nothing;
        // Blanks around a key still route it, so parsing trims the key text.
        QTest::newRow("clienti with blanks") << " clienti " << RegistryPick::Card << RegistryPick::Nothing;
        QTest::newRow("preventivi") << "preventivi" << RegistryPick::CustomerBlock << RegistryPick::Nothing;
        QTest::newRow("fatture") << "fatture" << RegistryPick::CustomerBlock << RegistryPick::Nothing;
        QTest::newRow("fornitori") << "fornitori" << RegistryPick::Nothing << RegistryPick::Card;
        QTest::newRow("magazzino") << "magazzino" << RegistryPick::Nothing << RegistryPick::ProductSupplier;
        // Editor row keys share a prefix with the windows they belong to, yet they route to
        // nothing in either search.
        QTest::newRow("quote row") << "pre_art_01" << RegistryPick::Nothing << RegistryPick::Nothing;
        QTest::newRow("invoice row") << "fat_art_30" << RegistryPick::Nothing << RegistryPick::Nothing;
        // Routing is case-sensitive: "Clienti" is not "clienti".
        QTest::newRow("other case") << "Clienti" << RegistryPick::Nothing << RegistryPick::Nothing;
        QTest::newRow("empty") << "" << RegistryPick::Nothing << RegistryPick::Nothing;
        QTest::newRow("year menu key") << "avvio" << RegistryPick::Nothing << RegistryPick::Nothing;
    }
    void routes()
    {
        QFETCH(QString, key);
        QFETCH(RegistryPick, customer);
        QFETCH(RegistryPick, supplier);
        // Both searches receive the same parsed key, so each row also proves that the other search
        // ignores that key.
        QCOMPARE(CustomerPick(CallerKey::Parse(key)), customer);
        QCOMPARE(SupplierPick(CallerKey::Parse(key)), supplier);
    }

    // The name line of the editors' customer block.
    void nameLine_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("expected");
        // Ditta, Cognome and Nome are each trimmed, joined with single blanks and then trimmed at
        // the ends. A missing middle part therefore leaves two blanks, while a missing first or
        // last part leaves none.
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
        // MakeRecord builds a record in the customer layout from "Field=value" text, so the name
        // line is read from stored fields, not from screen controls.
        QCOMPARE(DocumentCustomerOf(MakeRecord(CustomerLayout(), fields)).cliente, expected);
    }

    // The other six fields of the block, each trimmed, and nothing from any other field.
    void customerBlock()
    {
        // ComuneRes and PartitaIva carry a trailing blank where the string pieces join. Recapito,
        // Note and Iban are set but belong to no block field.
        const Record c = MakeRecord(CustomerLayout(), "Cognome=Verdi|IndirizzoRes= Via Po 3 |CapRes=10100|ComuneRes=Torino "
                                                      "|ProvRes=to|CodFisc=VRDLGU80A01L219X|PartitaIva=01234567890 "
                                                      "|Recapito=333|Note=nota|Iban=IT00");
        const DocumentCustomer d = DocumentCustomerOf(c);
        QCOMPARE(d.cliente, QStringLiteral("Verdi"));
        QCOMPARE(d.viaCliente, QStringLiteral("Via Po 3"));
        QCOMPARE(d.capCliente, QStringLiteral("10100"));
        QCOMPARE(d.cittaCliente, QStringLiteral("Torino"));
        // The province keeps its case, "to"; trimming is the only change.
        QCOMPARE(d.provCliente, QStringLiteral("to"));
        QCOMPARE(d.codFiscCliente, QStringLiteral("VRDLGU80A01L219X"));
        QCOMPARE(d.ivaCliente, QStringLiteral("01234567890"));
        // A record holding only Note gives an empty block, so no block field borrows text from
        // another field.
        const DocumentCustomer empty = DocumentCustomerOf(MakeRecord(CustomerLayout(), "Note=nota"));
        QCOMPARE(empty.viaCliente + empty.capCliente + empty.cittaCliente + empty.provCliente + empty.codFiscCliente
                     + empty.ivaCliente + empty.cliente,
                 QString());
    }

    void productSupplier()
    {
        // Titolare and Note are set but left out of the result. The comma in Ordine shows that the
        // value is kept whole.
        const Record s = MakeRecord(SupplierLayout(), "Ditta= Gomme & Cerchi Srl |Titolare=Neri|Recapito= 06 123 "
                                                      "|Ordine=via e-mail, entro le 12 |Note=n");
        const FieldTexts expected{{"Fornitore", "Gomme & Cerchi Srl"}, {"Recapiti", "06 123"}, {"Ordine", "via e-mail, entro le 12"}};
        QCOMPARE(ProductSupplierOf(s), expected);
    }
};

// No widgets are involved, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestRegistryPicks)
#include "tst_registrypicks.moc"
