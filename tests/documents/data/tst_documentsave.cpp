// The checks of "Salva" on a document, both kinds: which refusal comes first, its exact text,
// the field it points at, and the date an accepted save keeps.
#include "common/data/DocumentRecord.h"
#include "common/data/Messages.h"
#include "common/data/Text.h"
#include "documents/data/DocumentSave.h"
#include "documents/data/DocumentTotals.h"
#include "support/TotalsRows.h"

#include <QTest>

// Drives CheckDocumentSave through one data table run for quotes and for invoices. Each row gives
// a customer, number, date, raw row strings and a VAT rate. The totals are computed from them with
// ComputeDocumentTotals. The check then compares the outcome's acceptance, exact message, field,
// row and kept date. Rows are grouped by which refusal must win when several apply, so the order
// is customer, number, date, then values that stop the totals, then numbers too long for their
// stored room, then oversize amounts and totals. initTestCase sets the '/' date separator first,
// and the expected dates depend on it.
Q_DECLARE_METATYPE(DocumentKind)
Q_DECLARE_METATYPE(SaveField)

namespace {

// Builds the expected refusal for a value that stops the totals; what names the value and, for row
// values, its row, e.g. "la quantità della riga 2".
QString Uncomputed(const QString &what)
{
    return QStringLiteral("Attenzione: non è stato possibile calcolare i totali perché %1 non contiene un numero valido.\n\r\n\r"
                          "Correggere il valore indicato: la scheda non è stata salvata.")
        .arg(what);
}

// Builds the expected refusal for a total too large to store; name is the total's caption without
// the trailing colon that checks() passes in the caption.
QString OversizeTotal(const QString &name)
{
    return QStringLiteral("Attenzione: il totale \"%1\" è troppo grande per essere salvato in archivio.\n\r\n\r"
                          "Verificare le righe del documento: la scheda non è stata salvata.")
        .arg(name);
}

} // namespace

class TestDocumentSave : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before any row, so that dates such as 05/03/2021 parse and the accepted short date
    // comes back as 01/03/2021.
    void initTestCase() { SetDateSeparator(QLatin1Char('/')); }
    void checks_data();
    void checks();
};

void TestDocumentSave::checks_data()
{
    QTest::addColumn<DocumentKind>("kind");
    QTest::addColumn<QString>("cliente");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("percIva");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<SaveField>("field");
    // The 1-based row the refusal points at, or 0 for refusals tied to no row: customer, number,
    // date, VAT rate and totals.
    QTest::addColumn<int>("row");
    // The date the outcome keeps: empty for every refusal, the ten-character date for an accepted
    // save.
    QTest::addColumn<QString>("savedDate");

    const QString badDate = QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\r"
                                           "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.");
    const QString missingCustomer =
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.");
    // A single row that computes cleanly, used wherever the rows must not be the reason for a
    // refusal.
    const QStringList good{QStringLiteral("2|10,5||")};
    const QString c = QStringLiteral("Rossi"), n = QStringLiteral("12"), d = QStringLiteral("05/03/2021");
    const QString none;

    // Per-kind expectations: the two kinds share every row below and differ only in the grand
    // total caption and the wording of the missing number and date refusals.
    struct Kind
    {
        DocumentKind kind;
        const char *name;
        QString grandTotal; // the grand total as its caption names it
        QString missingNumber;
        QString missingDate;
    };
    const Kind kinds[] = {
        {DocumentKind::Quote, "quote", QStringLiteral("TOTALE PREVENTIVO"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero del preventivo."),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data del preventivo.")},
        {DocumentKind::Invoice, "invoice", QStringLiteral("TOTALE"),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della fattura."),
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della fattura.")},
    };
    for (const Kind &k : kinds) {
        // Starts a row named "<kind>: <case>" with the kind already streamed, so each chain below
        // continues from the customer column; returning QTestData& keeps the chain open.
        const auto row = [&k](const char *name) -> QTestData & { return QTest::addRow("%s: %s", k.name, name) << k.kind; };
        // Customer, number and date, each refused before anything after it.
        row("blank customer, before a missing number") << QStringLiteral("   ") << QString() << d << good << none
                                                       << missingCustomer << SaveField::Cliente << 0 << none;
        // Both the number (a single space) and the date ("x") are bad, and the number refusal must
        // come first.
        row("blank number, before a bad date") << c << QStringLiteral(" ") << QStringLiteral("x") << good << none
                                               << k.missingNumber << SaveField::Numero << 0 << none;
        row("blank date") << c << n << QStringLiteral("  ") << good << none << k.missingDate << SaveField::Data << 0 << none;
        // 31/02/2021 has a date's form but no such day, and the row "x|1||" cannot be computed;
        // the date refusal wins.
        row("no such day, before uncomputed totals")
            << c << n << QStringLiteral("31/02/2021") << QStringList{QStringLiteral("x|1||")} << none << badDate
            << SaveField::Data << 0 << none;
        // The value that stopped the totals, with its row.
        row("uncomputed quantity") << c << n << d << QStringList{QStringLiteral("1|1||"), QStringLiteral("1,2,3|1||")} << none
                                   << Uncomputed(QStringLiteral("la quantità della riga 2")) << SaveField::Quant << 2 << none;
        // Six computing rows, then a price of "abc", put the failure on row 7; both the message
        // and the row count from 1.
        QStringList price(6, QStringLiteral("1|1||"));
        price << QStringLiteral("1|abc||");
        row("uncomputed price on the second page") << c << n << d << price << none
                                                   << Uncomputed(QStringLiteral("il prezzo della riga 7")) << SaveField::Prezzo
                                                   << 7 << none;
        // Twenty-nine empty rows, then one bad discount: the failure is on the thirtieth row, and
        // the empty rows before it do not stop the totals.
        QStringList discount(29, QString());
        discount << QStringLiteral("1|1|x|");
        row("uncomputed discount on the last row") << c << n << d << discount << none
                                                   << Uncomputed(QStringLiteral("lo sconto della riga 30")) << SaveField::Sconto
                                                   << 30 << none;
        // The percent sign makes the VAT rate unreadable; the refusal points at PercIva with row
        // 0.
        row("uncomputed VAT rate") << c << n << d << good << QStringLiteral("22%")
                                   << Uncomputed(QStringLiteral("l'aliquota IVA")) << SaveField::PercIva << 0 << none;
        // Numbers given whose stored text would lose a digit of the whole part or the sign, each
        // before the amounts; decimals beyond a field's room only are not refused.
        row("quantity of seven digits in its six") << c << n << d << QStringList{QStringLiteral("1000000|1||")} << none
                                                   << OversizeNumberWarning(QStringLiteral("Quantità (riga 1)"),
                                                                            QStringLiteral("1000000"), 6)
                                                   << SaveField::Quant << 1 << none;
        // Eleven computing rows put the long price on row 12. The message shows it without its
        // surrounding spaces. Its amount, 1 × 12345678901, would also be oversize, yet the digit
        // refusal comes first.
        QStringList longPrice(11, QStringLiteral("1|1||"));
        longPrice << QStringLiteral("1| 12345678901 ||");
        row("price of eleven digits on page 3, before its amount")
            << c << n << d << longPrice << none
            << OversizeNumberWarning(QStringLiteral("Prezzo (riga 12)"), QStringLiteral("12345678901"), 10) << SaveField::Prezzo
            << 12 << none;
        // -100000 has six digits, but with its sign it needs seven characters, one more than the
        // discount's room of six.
        row("negative discount losing a digit") << c << n << d << QStringList{QStringLiteral("1|1|-100000|")} << none
                                                << OversizeNumberWarning(QStringLiteral("% Sconto (riga 1)"),
                                                                         QStringLiteral("-100000"), 6)
                                                << SaveField::Sconto << 1 << none;
        // Four empty rows, then a discount alone: even in a row with no quantity and price,
        // 1234567 (seven digits in six) is refused at row 5.
        QStringList idleDiscount(4, QString());
        idleDiscount << QStringLiteral("||1234567|");
        row("discount of a row without quantity and price") << c << n << d << idleDiscount << none
                                                            << OversizeNumberWarning(QStringLiteral("% Sconto (riga 5)"),
                                                                                     QStringLiteral("1234567"), 6)
                                                            << SaveField::Sconto << 5 << none;
        // Eleven digits against the VAT rate's room of ten.
        row("VAT rate of eleven digits") << c << n << d << good << QStringLiteral("12345678901")
                                         << OversizeNumberWarning(QStringLiteral("IVA"), QStringLiteral("12345678901"), 10)
                                         << SaveField::PercIva << 0 << none;
        // Every value has more decimals than its field holds but no more whole digits than its
        // room, so the save is accepted and keeps the given date.
        row("decimals beyond the room only") << c << n << d
                                             << QStringList{QStringLiteral("1,000001|1234567,8901|2,0000001|")}
                                             << QStringLiteral("22,000000001") << none << SaveField::None << 0 << d;
        // A discount that is no number, in a row with no quantity and price, neither stops the
        // totals nor is refused; the empty first row is skipped too.
        row("a discount no number, in a row without quantity and price, stored as it is")
            << c << n << d << QStringList{QString(), QStringLiteral("||abcdefgh|")} << none << none << SaveField::None << 0 << d;
        // Amounts whose stored text would lose digits: eleven before the comma.
        row("oversize row amount")
            << c << n << d << QStringList{QStringLiteral("1|1||"), QString(), QStringLiteral("1000|99999999||")} << none
            << QStringLiteral("Attenzione: l'importo della riga 3 è troppo grande per essere salvato in archivio.\n\r\n\r"
                              "Verificare quantità, prezzo e sconto: la scheda non è stata salvata.")
            << SaveField::Prezzo << 3 << none;
        // Each row is 6 × 1000000000 = 6000000000, ten digits; their sum, 12000000000, has eleven,
        // so the taxable total fails and the refusal names no field or row.
        row("oversize taxable total, rows that fit")
            << c << n << d << QStringList{QStringLiteral("6|1000000000||"), QStringLiteral("6|1000000000||")} << none
            << OversizeTotal(QStringLiteral("Tot. imponibile")) << SaveField::None << 0 << none;
        // Each row is again 6000000000, but the second row's last field differs, so the taxable
        // total stays within its room while the grand total reaches 12000000000; the refusal names
        // the kind's caption.
        row("oversize grand total, every other total fits")
            << c << n << d << QStringList{QStringLiteral("6|1000000000||"), QStringLiteral("6|1000000000||E")} << none
            << OversizeTotal(k.grandTotal) << SaveField::None << 0 << none;
        // Accepted: the date kept as ten characters.
        row("short date made ten characters") << c << n << QStringLiteral(" 1/3/21") << good << QStringLiteral("22") << none
                                              << SaveField::None << 0 << QStringLiteral("01/03/2021");
        // No rows at all: totals computed from an empty list still let a complete document save.
        row("a ten-character date, no rows") << c << n << d << QStringList() << none << none << SaveField::None << 0 << d;
    }
}

// Fills DocumentSaveInput from the row and compares each outcome field. The totals are computed
// first and handed in, so total refusals depend on ComputeDocumentTotals as well as on
// CheckDocumentSave.
void TestDocumentSave::checks()
{
    QFETCH(DocumentKind, kind);
    QFETCH(QString, cliente);
    QFETCH(QString, numero);
    QFETCH(QString, data);
    QFETCH(QStringList, rows);
    QFETCH(QString, percIva);
    QFETCH(QString, message);
    QFETCH(SaveField, field);
    QFETCH(int, row);
    QFETCH(QString, savedDate);

    DocumentSaveInput input;
    input.cliente = cliente;
    input.numero = numero;
    input.data = data;
    input.totals = ComputeDocumentTotals(TotalsRowsInput(rows, percIva));
    // The captions carry a trailing colon while the expected OversizeTotal names do not, so the
    // check must name the total without the colon.
    input.grandTotalCaption = kind == DocumentKind::Quote ? QStringLiteral("TOTALE PREVENTIVO:") : QStringLiteral("TOTALE:");
    const DocumentSaveOutcome out = CheckDocumentSave(kind, input);

    // An empty expected message means the save must be accepted; any refusal must leave accepted
    // false.
    QCOMPARE(out.accepted, message.isEmpty());
    QCOMPARE(out.message, message);
    QCOMPARE(out.field, field);
    QCOMPARE(out.row, row);
    QCOMPARE(out.data, savedDate);
}

QTEST_GUILESS_MAIN(TestDocumentSave)
#include "tst_documentsave.moc"
