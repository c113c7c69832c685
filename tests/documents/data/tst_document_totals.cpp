// Row amounts and totals of a document, the amount padding, the numbering of a new document
// and the small field rules, all without a window.
#include "common/data/DocumentRecord.h"
#include "common/data/Numbers.h"
#include "documents/data/DocumentRules.h"
#include "documents/data/DocumentTotals.h"
#include "support/DocumentRecords.h"
#include "support/TotalsRows.h"

#include <QTest>

namespace {

// Lists the five total texts in the order the totals column of the data tables uses (taxable, tax,
// with VAT, exempt, grand total), so a single QCOMPARE checks all of them.
QStringList Totals(const TotalsResult &r)
{
    return {r.totImponibile, r.totImposta, r.totIva, r.totEsente, r.totFattura};
}

// The document stored as the save stores it (trimmed, cut to the field sizes), then computed
// twice: from the texts the editor loads, and straight from the record's bytes. Both must give
// the same texts, defaults and failure.
void CheckStoredPathAgrees(const TotalsInput &in)
{
    // Row fields are numbered from 1, as RowFieldName builds them, while the input arrays count
    // from 0; hence every row - 1. Each row gets the same fixed code and description, which the
    // totals do not read.
    Record record(DocumentLayout());
    for (int row = 1; row <= TotalsRowCount; ++row) {
        const TotalsRowInput &r = in.rows[std::size_t(row - 1)];
        SetDocumentRow(record, row, {r.quant, "COD", "Descrizione", r.prezzo, r.sconto, r.importo}, r.esente);
    }
    // The rate goes in after the rows, so the record holds every field the totals read before
    // anything is read back.
    record.setText(QStringLiteral("PercIva"), in.percIva);

    // The editor path is fed from the record's texts, not from the raw input, so both paths see
    // the same trimmed and cut values; an exempt box that cannot be read counts as false.
    TotalsInput loaded;
    for (int row = 1; row <= TotalsRowCount; ++row) {
        const auto text = [&record, row](const char *stem) { return record.text(RowFieldName(QString::fromLatin1(stem), row)); };
        loaded.rows[std::size_t(row - 1)] = {text("Quant"), text("Prezzo"), text("PercSconto"), text("Importo"),
                                             record.siNo(RowFieldName(QStringLiteral("Es"), row), false)};
    }
    loaded.percIva = record.text(QStringLiteral("PercIva"));
    // The expected result comes from the loaded texts, so any difference can only come from how
    // the stored path reads the bytes.
    const TotalsResult expected = ComputeDocumentTotals(loaded);

    TotalsTexts t;
    // The stored path returns values and flags rather than texts; the lines below turn them back
    // into the texts ComputeDocumentTotals would have written.
    ComputeStoredDocumentTotals(record.bytes().constData(), t);
    QCOMPARE(t.ok, expected.ok);
    QCOMPARE(t.failRow, expected.failRow);
    QCOMPARE(int(t.failField), int(expected.failField));
    for (int i = 0; i < TotalsRowCount; ++i) {
        const std::size_t k = std::size_t(i);
        // Computed means the row's amount was recomputed, Emptied means it was cleared, and any
        // other state leaves the text already in the row, as a failing row or a row after the
        // failure keeps it.
        const QString importo = t.importoState[k] == TotalsAmount::Computed ? t.importo[k].toString()
                                : t.importoState[k] == TotalsAmount::Emptied ? QString()
                                                                               : loaded.rows[k].importo;
        QCOMPARE(importo, expected.importo[k]);
        // The defaulted flags stand for the texts the editor path writes, "1" for a missing
        // quantity and "0,00" for a missing price, as defaultsWrittenIntoRows checks.
        QCOMPARE(t.quantDefaulted[k] ? QStringLiteral("1") : loaded.rows[k].quant, expected.quant[k]);
        QCOMPARE(t.prezzoDefaulted[k] ? QStringLiteral("0,00") : loaded.rows[k].prezzo, expected.prezzo[k]);
    }
    // A defaulted rate stands for the "0" that a blank rate becomes.
    QCOMPARE(t.percIvaDefaulted ? QStringLiteral("0") : loaded.percIva, expected.percIva);
    QCOMPARE((QStringList{t.totImponibile.toString(), t.totImposta.toString(), t.totIva.toString(), t.totEsente.toString(),
                          t.totFattura.toString()}),
             Totals(expected));
}

} // namespace

// Every function under test takes and returns plain texts and numbers, so the tests need no window
// and run under QTEST_GUILESS_MAIN.
class TestDocumentTotals : public QObject
{
    Q_OBJECT
private slots:
    void totals_data();
    void totals();
    void storedFieldsReadAsLoaded();
    void defaultsWrittenIntoRows();
    void emptyRowShowsAndCountsNothing();
    void failureStopsAtTheFailingField_data();
    void failureStopsAtTheFailingField();
    void padAmountText_data();
    void padAmountText();
    void priceExitText_data();
    void priceExitText();
    void nextDocumentNumber_data();
    void nextDocumentNumber();
    void extendedConversion();
};

void TestDocumentTotals::totals_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QStringList>("totals"); // taxable, VAT, with VAT, exempt, grand total

    // Each row text is quantity|price|discount|exempt mark, with an optional fifth field for an
    // amount already in the row. Row 1 is 2 × 10,50 = 21,00, less 10% = 18,90. Row 2 has no
    // quantity, which counts as 1, and gives 5,00 exempt. The VAT is 22% of 18,90 = 4,158, shown
    // as 4,16, and 18,90 + 4,16 + 5,00 = 28,06.
    QTest::newRow("worked example") << QStringList{"2|10,50|10|", "|5,00||E"} << "22" << QStringList{"18,90", "5,00"}
                                    << QStringList{"18,90", "4,16", "23,06", "5,00", "28,06"};
    QTest::newRow("no rows") << QStringList{} << "" << QStringList{} << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"};
    // 10,004 + 0,004 = 10,008 rounds to 10,01, while the rounded parts 10,00 + 0,00 would give
    // 10,00.
    QTest::newRow("grand total from unrounded sums") << QStringList{"1|10,004||", "1|0,004||E"} << ""
                                                     << QStringList{"10,004", "0,004"}
                                                     << QStringList{"10,00", "0,00", "10,00", "0,00", "10,01"};
    // 0,5 × 3,33 = 1,665 is shown with its three decimals as the row amount, and only the totals
    // round it, to 1,67.
    QTest::newRow("four decimals kept") << QStringList{"0,5|3,33||"} << "0" << QStringList{"1,665"}
                                        << QStringList{"1,67", "0,00", "1,67", "0,00", "1,67"};
    // 3 × 9,99 = 29,97, less 10% = 26,973. The VAT is 5,93406, so 26,973 + 5,93406 = 32,907 gives
    // 32,91, not the 32,90 of the rounded parts.
    QTest::newRow("discount") << QStringList{"3|9,99|10|"} << "22" << QStringList{"26,973"}
                              << QStringList{"26,97", "5,93", "32,91", "0,00", "32,91"};
    // 2 × 10,5 = 21 is padded to two decimals in the row.
    QTest::newRow("whole amount padded") << QStringList{"2|10,5||"} << "22" << QStringList{"21,00"}
                                         << QStringList{"21,00", "4,62", "25,62", "0,00", "25,62"};
    QTest::newRow("2,675 rounds down") << QStringList{"1|2,675||"} << "0" << QStringList{"2,675"}
                                       << QStringList{"2,67", "0,00", "2,67", "0,00", "2,67"};
    QTest::newRow("0,125 rounds up") << QStringList{"1|0,125||"} << "0" << QStringList{"0,125"}
                                     << QStringList{"0,13", "0,00", "0,13", "0,00", "0,13"};
    QTest::newRow("taxable and exempt") << QStringList{"1|100||", "1|50||E"} << "22" << QStringList{"100,00", "50,00"}
                                        << QStringList{"100,00", "22,00", "122,00", "50,00", "172,00"};
    // Taxable 0,0049 and VAT 0,001078 each show 0,00, yet their unrounded sum 0,005978 rounds to
    // 0,01.
    QTest::newRow("tiny price") << QStringList{"1|0,0049||"} << "22" << QStringList{"0,0049"}
                                << QStringList{"0,00", "0,00", "0,01", "0,00", "0,01"};
    QTest::newRow("discount 100") << QStringList{"4|12,5|100|"} << "22" << QStringList{"0,00"}
                                  << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"};
    // A discount above 100 is not refused: 10 × (1 − 1,5) = −5,00, and its 22% VAT is −1,10.
    QTest::newRow("discount above 100") << QStringList{"1|10|150|"} << "22" << QStringList{"-5,00"}
                                        << QStringList{"-5,00", "-1,10", "-6,10", "0,00", "-6,10"};
    // Price, quantity and rate stay at 80 bits until multiplied; with plain doubles the VAT of
    // these documents would be a cent off (20,86 and 425,30).
    QTest::newRow("80-bit VAT 5%") << QStringList{"3|139,10||"} << "5" << QStringList{"417,30"}
                                   << QStringList{"417,30", "20,87", "438,17", "0,00", "438,17"};
    QTest::newRow("80-bit VAT 10%") << QStringList{"45|94,51||"} << "10" << QStringList{"4252,95"}
                                    << QStringList{"4252,95", "425,29", "4678,24", "0,00", "4678,24"};
    // The rows give 1,10 taxable, 2 × 2,2 = 4,40 exempt, nothing, 9,90 less 50% = 4,95 taxable and
    // 0,01 exempt. VAT at 22,5% of 6,05 is 1,36125, and 6,05 + 1,36125 + 4,41 = 11,82125 gives
    // 11,82.
    QTest::newRow("exempt rows in between")
        << QStringList{"1|1,1||", "2|2,2||E", "|||", "3|3,3|50|", "1|0,01||E"} << "22,5"
        << QStringList{"1,10", "4,40", "", "4,95", "0,01"} << QStringList{"6,05", "1,36", "7,41", "4,41", "11,82"};
    // Twenty-nine empty rows come before the only filled row, so the last row read is the
    // thirtieth and it still adds 7,00 and 0,70 VAT.
    QTest::newRow("row 30 counts") << (QStringList() << QStringList(29, QString("|||")) << "1|7||") << "10"
                                   << (QStringList() << QStringList(29, QString()) << "7,00")
                                   << QStringList{"7,00", "0,70", "7,70", "0,00", "7,70"};
    // An exponent without digits counts as 0 in every field the totals convert.
    QTest::newRow("VAT rate 22e") << QStringList{"2|10,50|10|", "|5,00||E"} << "22e" << QStringList{"18,90", "5,00"}
                                  << QStringList{"18,90", "4,16", "23,06", "5,00", "28,06"};
    // Each bare exponent reads as its digits alone (2, 10,50, 10, 5, 22), so the totals match the
    // worked example.
    QTest::newRow("bare exponents in a row") << QStringList{"2E|10,50e|10e+|", "|5,e||E"} << "22E-"
                                             << QStringList{"18,90", "5,00"}
                                             << QStringList{"18,90", "4,16", "23,06", "5,00", "28,06"};
    // Price, quantity and rate stay extended until multiplied: beyond the double range is fine
    // as long as the product is not.
    QTest::newRow("price and quantity beyond the double range") << QStringList{"1E-3998|1E4000||"} << "22"
                                                                 << QStringList{"100,00"}
                                                                 << QStringList{"100,00", "22,00", "122,00", "0,00", "122,00"};
    // The rate is beyond the double range but no row is taxable, so it is never multiplied by
    // anything taxable and the computation succeeds.
    QTest::newRow("VAT rate beyond the double range on nothing taxable") << QStringList{"1|5||E"} << "1E400"
                                                                          << QStringList{"5,00"}
                                                                          << QStringList{"0,00", "0,00", "0,00", "5,00", "5,00"};
    // A price that underflows reads as 0 instead of failing, and the row amount is 0,00.
    QTest::newRow("price below the double range") << QStringList{"1|1e-324||"} << "22" << QStringList{"0,00"}
                                                  << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"};
}

// Each data row is checked twice: against the listed amounts and totals, then through the stored
// record path with the same input.
void TestDocumentTotals::totals()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, rate);
    QFETCH(QStringList, amounts);
    QFETCH(QStringList, totals);
    // Only as many row amounts as the data lists are compared; the rows after them are not checked
    // here.
    const TotalsResult r = ComputeDocumentTotals(TotalsRowsInput(rows, rate));
    QVERIFY(r.ok);
    for (int i = 0; i < amounts.size(); ++i)
        QCOMPARE(r.importo[std::size_t(i)], amounts.at(i));
    QCOMPARE(Totals(r), totals);
    CheckStoredPathAgrees(TotalsRowsInput(rows, rate));
}

// The record is written byte by byte, bypassing the save's trimming and cutting, to check what the
// stored path accepts.
void TestDocumentTotals::storedFieldsReadAsLoaded()
{
    // Raw field bytes as another writer may have left them: control characters around the
    // text, a length byte beyond the capacity, an exempt flag in Windows-1252.
    Record record(DocumentLayout());
    // Writes one field as the record lays it out: a length byte at the field's offset, then the
    // characters.
    const auto putBytes = [&record](const QString &name, const QByteArray &bytes, int length) {
        const FieldDef &f = DocumentLayout().field(name);
        char *field = record.bytes().data() + f.offset;
        field[0] = char(length);
        std::copy(bytes.begin(), bytes.end(), field + 1);
    };
    // The tab, carriage return and blank around "2" are trimmed, so row 1 is 2 × 10,50 less 10% =
    // 18,90.
    putBytes(QStringLiteral("Quant01"), "\t2\r ", 4);
    putBytes(QStringLiteral("Prezzo01"), "10,50", 200); // clamped to 10: the zero bytes after trim away
    putBytes(QStringLiteral("PercSconto01"), " 10", 3);
    putBytes(QStringLiteral("Prezzo02"), "5", 1);
    putBytes(QStringLiteral("Es02"), "S\xEC ", 3);
    // The leading control character is dropped, so the rate reads as 22; the grand total 28,06
    // depends on that.
    putBytes(QStringLiteral("PercIva"), "\x01" "22", 3);
    TotalsTexts t;
    ComputeStoredDocumentTotals(record.bytes().constData(), t);
    QVERIFY(t.ok);
    QCOMPARE(t.importo[0].toString(), QStringLiteral("18,90"));
    QCOMPARE(t.importo[1].toString(), QStringLiteral("5,00"));
    // Row 2 was given no quantity, so it counts as 1 and gives 5,00.
    QVERIFY(t.quantDefaulted[1]);
    QCOMPARE(t.totEsente.toString(), QStringLiteral("5,00"));
    QCOMPARE(t.totFattura.toString(), QStringLiteral("28,06"));
}

// A missing quantity becomes "1" and a missing price "0,00", both written back into the row. A row
// with neither stays blank.
void TestDocumentTotals::defaultsWrittenIntoRows()
{
    const TotalsResult r = ComputeDocumentTotals(TotalsRowsInput({"|3||", "3|||", "|||"}, "  "));
    QCOMPARE(r.quant[0], QStringLiteral("1"));
    QCOMPARE(r.importo[0], QStringLiteral("3,00"));
    QCOMPARE(r.prezzo[1], QStringLiteral("0,00"));
    QCOMPARE(r.importo[1], QStringLiteral("0,00"));
    QCOMPARE(r.quant[2], QString());
    QCOMPARE(r.prezzo[2], QString());
    QCOMPARE(r.percIva, QStringLiteral("0")); // a blank rate becomes "0"
}

void TestDocumentTotals::emptyRowShowsAndCountsNothing()
{
    // A row without quantity and price, even with a discount, an exempt box and an amount left
    // over from an earlier computation, shows no amount and adds nothing.
    const TotalsResult r = ComputeDocumentTotals(TotalsRowsInput({"1|10||", "||10|E|50,00", "|||x|99,00"}, "10"));
    QVERIFY(r.ok);
    QCOMPARE(r.importo[1], QString());
    QCOMPARE(r.importo[2], QString());
    QCOMPARE(Totals(r), (QStringList{"10,00", "1,00", "11,00", "0,00", "11,00"}));
}

// failRow is the 1-based row of the failing field, and 0 for the rate; rateAfter is the rate text
// the result keeps.
void TestDocumentTotals::failureStopsAtTheFailingField_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("failRow");
    QTest::addColumn<int>("failField");
    QTest::addColumn<QString>("rateAfter");

    // The rate stays blank here: the failure comes before a blank rate would be turned into "0".
    QTest::newRow("price") << QStringList{"1|5||", "|1,2,3|||7,00", "2|2||E|9,99"} << "" << 2 << int(TotalsField::Prezzo) << "";
    QTest::newRow("quantity") << QStringList{"1|5||", "1,2,3|4|||7,00", "2|2|||9,99"} << "22" << 2 << int(TotalsField::Quant) << "22";
    // Both the discount and the price are bad, and the failure names the discount, so the discount
    // is converted first.
    QTest::newRow("discount before price") << QStringList{"1|5||", "1|x|2,,5||7,00", "2|2|||9,99"} << "22" << 2
                                           << int(TotalsField::Sconto) << "22";
    // The rate fails only after every row is done: row 3 already shows 2 × 2 = 4,00.
    QTest::newRow("VAT rate") << QStringList{"1|5||", "1|4|||7,00", "2|2|||9,99"} << "2,,5" << 0 << int(TotalsField::PercIva)
                              << "2,,5";
    // Both factors are 1E200, but the product 1E400 is beyond the double range, and the failure is
    // reported on the price.
    QTest::newRow("overflow") << QStringList{"1|5||", "1E200|1E200|||7,00", "2|2|||9,99"} << "22" << 2
                              << int(TotalsField::Prezzo) << "22";
    // A price at the top of the double range: its 15-digit amount text lies above the largest
    // double and does not read back, so the computation fails instead of counting 0.
    QTest::newRow("price at the top of the double range")
        << QStringList{"1|5||", "1|1,7976931348623157E308|||7,00", "2|2|||9,99"} << "22" << 2 << int(TotalsField::Prezzo) << "22";
    // 1E5000 cannot be read even as an extended value, so the price fails where 1E4000 would not.
    QTest::newRow("price beyond the extended range") << QStringList{"1|5||", "1|1E5000|||7,00", "2|2|||9,99"} << "22" << 2
                                                     << int(TotalsField::Prezzo) << "22";
    // The discount is stored as a double as soon as it is read.
    QTest::newRow("discount beyond the double range") << QStringList{"1|5||", "1|4|1E400||7,00", "2|2|||9,99"} << "22" << 2
                                                      << int(TotalsField::Sconto) << "22";
    // The rate is read as a double, unlike price and quantity, so 1E4000 fails even though it
    // would fit in an extended value.
    QTest::newRow("VAT beyond the double range") << QStringList{"1|5||", "1|4|||7,00", "2|2|||9,99"} << "1E4000" << 0
                                                 << int(TotalsField::PercIva) << "1E4000";
    // A price holding a non-ASCII digit sign is refused outright instead of being read as a
    // number.
    QTest::newRow("character outside ASCII") << QStringList{"1|5||", "1|4\u00B2|||7,00", "2|2|||9,99"} << "22" << 2
                                             << int(TotalsField::Prezzo) << "22";
}

// On any failure all five totals are "0,00", while the row amounts keep what was done or typed
// before.
void TestDocumentTotals::failureStopsAtTheFailingField()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, rate);
    QFETCH(int, failRow);
    QFETCH(int, failField);
    QFETCH(QString, rateAfter);
    const TotalsResult r = ComputeDocumentTotals(TotalsRowsInput(rows, rate));
    QVERIFY(!r.ok);
    QCOMPARE(r.failRow, failRow);
    QCOMPARE(int(r.failField), failField);
    QCOMPARE(Totals(r), (QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"}));
    QCOMPARE(r.importo[0], QStringLiteral("5,00")); // done before the failure
    if (failRow == 2) {
        QCOMPARE(r.importo[1], QStringLiteral("7,00")); // the failing row keeps its amount
        QCOMPARE(r.importo[2], QStringLiteral("9,99")); // the rows after it are untouched
        // The failing row's quantity is the typed one, or "1" when it was blank, so the quantity
        // default is written before the later field fails.
        QCOMPARE(r.quant[1], rows.at(1).section('|', 0, 0).isEmpty() ? QStringLiteral("1") : rows.at(1).section('|', 0, 0));
    } else {
        QCOMPARE(r.importo[2], QStringLiteral("4,00"));
    }
    QCOMPARE(r.percIva, rateAfter);
    CheckStoredPathAgrees(TotalsRowsInput(rows, rate));
}

// PadAmountText only adds what is missing: a 0 before a leading comma, a comma, or a second
// decimal.
void TestDocumentTotals::padAmountText_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("whole") << "5" << "5,00";
    QTest::newRow("one decimal") << "18,9" << "18,90";
    QTest::newRow("negative") << "-3" << "-3,00";
    QTest::newRow("two decimals") << "4,16" << "4,16";
    QTest::newRow("four decimals") << "0,0049" << "0,0049";
    QTest::newRow("three decimals") << "10,004" << "10,004";
    QTest::newRow("lone comma") << "," << "0,00";
    QTest::newRow("leading comma") << ",5" << "0,50";
    QTest::newRow("trailing comma") << "5," << "5,00";
    // Every blank goes, not only those at the ends.
    QTest::newRow("blank before the comma") << "5 ,1" << "5,10";
    QTest::newRow("blanks inside a leading comma text") << ", 5" << "0,50";
    QTest::newRow("blanks inside a trailing comma text") << "1 2," << "12,00";
    QTest::newRow("blanks and a lone comma") << " , " << "0,00";
    QTest::newRow("complete text keeps its blanks") << "1 2,50" << "1 2,50"; // the steps only add
}

void TestDocumentTotals::padAmountText()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(PadAmountText(in), out);
}

// The text a price field shows when left: blank stays blank, text that cannot be read becomes
// "0,00", and a value is rounded to at most four decimals with at least two.
void TestDocumentTotals::priceExitText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("blanks") << "   " << "";
    QTest::newRow("lone comma") << "," << "0,00";
    QTest::newRow("whole") << "5" << "5,00";
    QTest::newRow("trailing comma") << "5," << "5,00";
    QTest::newRow("leading comma") << ",5" << "0,50";
    QTest::newRow("one decimal") << "12,5" << "12,50";
    QTest::newRow("three decimals") << "12,345" << "12,345";
    // 0,12346 rounds to 0,1235, while 12,345 keeps its three decimals as typed.
    QTest::newRow("rounded to four") << "0,12346" << "0,1235";
    // 0,00001 rounds to zero at four decimals and shows "0,00".
    QTest::newRow("too small") << "0,00001" << "0,00";
    QTest::newRow("two commas") << "1,2,3" << "0,00";
    QTest::newRow("exponent without digits") << "5e+" << "5,00";
    QTest::newRow("underflow") << "1e-324" << "0,00";
    QTest::newRow("beyond the double range") << "1e309" << "0,00";
    QTest::newRow("thirteen characters") << "1234567890" << "1234567890,00";
}

void TestDocumentTotals::priceExitText()
{
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QCOMPARE(PriceExitText(typed), after);
}

// The number is start + count (1 + 7 = 8, 100 + 4 = 104, 0 + 3 = 3), and a blank start counts as
// 1. The year suffix is added only when the trimmed flag is exactly the accented capitalised word.
// A start that is not a non-negative whole number fails.
void TestDocumentTotals::nextDocumentNumber_data()
{
    QTest::addColumn<QString>("inizio");
    QTest::addColumn<QString>("solare");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("number"); // "-" for a failure
    QTest::newRow("empty archive, no settings") << "" << "" << 0 << "1";
    QTest::newRow("seven filed") << "1" << "" << 7 << "8";
    QTest::newRow("start 100") << "100" << "" << 4 << "104";
    QTest::newRow("year suffix") << "1" << "S\u00EC" << 4 << "5/2027";
    QTest::newRow("year flag trimmed") << "1" << " S\u00EC " << 4 << "5/2027";
    QTest::newRow("lower-case flag") << "1" << "s\u00EC" << 4 << "5";
    QTest::newRow("flag without accent") << "1" << "Si" << 4 << "5";
    QTest::newRow("flag No") << "1" << "No" << 4 << "5";
    QTest::newRow("blank start with suffix") << "  " << "S\u00EC" << 0 << "1/2027";
    QTest::newRow("not a number") << "abc" << "" << 3 << "-";
    QTest::newRow("decimal") << "1,5" << "" << 0 << "-";
    QTest::newRow("exponent form") << "1E99" << "" << 0 << "-";
    QTest::newRow("beyond the whole numbers") << "9000000000" << "" << 0 << "-";
    QTest::newRow("negative start") << "-5" << "" << 3 << "-";
    QTest::newRow("start 0") << "0" << "" << 3 << "3";
    QTest::newRow("start 100, one saved") << "100" << "" << 1 << "101";
    QTest::newRow("leading zeros") << "007" << "" << 0 << "7";
    QTest::newRow("lower-case flag without accent") << "1" << "si" << 3 << "4";
    QTest::newRow("flag of another word") << "1" << "ANNO" << 3 << "4";
    QTest::newRow("blank start counts from 1") << "  " << "" << 2 << "3";
}

void TestDocumentTotals::nextDocumentNumber()
{
    QFETCH(QString, inizio);
    QFETCH(QString, solare);
    QFETCH(int, count);
    QFETCH(QString, number);
    // The year is passed in as text, so the suffix comes from the argument and not from the clock.
    const std::optional<QString> n = NextDocumentNumber(inizio, solare, count, QStringLiteral("2027"));
    QCOMPARE(n.value_or(QStringLiteral("-")), number);
}

// The comma is the decimal separator. Blanks at the ends, a sign, a lone comma and a signed
// exponent are all accepted, while a second comma or an empty text fails.
void TestDocumentTotals::extendedConversion()
{
    long double v = 0;
    QVERIFY(TryStrToExtended(QStringLiteral(","), v));
    QCOMPARE(double(v), 0.0);
    QVERIFY(TryStrToExtended(QStringLiteral(" -,5 "), v));
    QCOMPARE(double(v), -0.5);
    QVERIFY(TryStrToExtended(QStringLiteral("5,"), v));
    QCOMPARE(double(v), 5.0);
    QVERIFY(TryStrToExtended(QStringLiteral("+1,5E+2"), v));
    QCOMPARE(double(v), 150.0);
    QVERIFY(!TryStrToExtended(QStringLiteral("1,2,3"), v));
    QVERIFY(!TryStrToExtended(QString(), v));
    // 0,1 keeps 64 bits: it is not the double 0,1.
    QVERIFY(TryStrToExtended(QStringLiteral("0,1"), v));
    // The extended 0,1 differs from the double 0.1 widened to long double, yet narrows back to
    // exactly that double.
    QVERIFY(v != static_cast<long double>(0.1));
    QCOMPARE(double(v), 0.1);
}

QTEST_GUILESS_MAIN(TestDocumentTotals)
#include "tst_document_totals.moc"
