// The product card's arithmetic and texts: "Calcola", "Scorpora", "Calcola valore", the stock
// rounding of a save, the numbers a save writes, the stock dialog's total, the web search
// address and the card page.
#include "common/data/CardRecords.h"
#include "common/data/Messages.h"
#include "common/data/Record.h"
#include "shared_dialogs/data/GuideTexts.h"
#include "support/RecordFixtures.h"
#include "warehouse/data/ProductRules.h"

#include <QHash>
#include <QUrlQuery>
#include <QTest>

namespace {
// The marker for "no text". It cannot be confused with any expected amount or number.
const QString Fails = QStringLiteral("<fails>");
// A missing result becomes Fails, so a refusal and a result are compared in the same column.
QString Shown(const std::optional<QString> &text) { return text ? *text : Fails; }
} // namespace

// Only text rules are tested here, with no widgets; QTEST_GUILESS_MAIN gives a core application
// only.
class TestProductRules : public QObject
{
    Q_OBJECT
private slots:
    void priceWithVat_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("shown");
        // 10 plus 22% of 10 is 12,2, shown with two decimals as 12,20.
        QTest::newRow("10 at 22%") << "10" << "22" << "12,20";
        QTest::newRow("rate 0 keeps the price") << "100" << "0" << "100,00";
        QTest::newRow("decimals round at two") << "12,2" << "22" << "14,88";
        // At rate 0, 2,675 comes out as 2,67, not 2,68, so a half at the third decimal does not
        // always round up here.
        QTest::newRow("rounded from the shown text") << "2,675" << "0" << "2,67";
        // Leading zeros of the rate are read as a number: 022 is 22.
        QTest::newRow("leading zeros of the rate") << "10" << "022" << "12,20";
        QTest::newRow("comma alone is zero") << "," << "22" << "0,00";
        // The result is not cut to any box width: all thirteen whole digits stay.
        QTest::newRow("longer than the box") << "1234567890123" << "0" << "1234567890123,00";
        // From 10^15 up the general format writes an exponent, which decimals may not follow.
        QTest::newRow("10^15 cannot be written readably") << "1000000000000000" << "0" << Fails;
        QTest::newRow("-10^15 neither") << "-1000000000000000" << "0" << Fails;
        // Rounded to two decimals, 999999999999999,99 reaches 10^15 and is refused like 10^15
        // itself.
        QTest::newRow("15 nines and decimals make 1E15") << "999999999999999,99" << "0" << Fails;
        // At 100% the price doubles, so 1E308 ends beyond the largest double.
        QTest::newRow("beyond the double range") << "1E308" << "100" << Fails;
        // Written with an exponent, an amount keeps neither its whole digits nor its decimals,
        // although "1,22E15" reads back (1219999999999998,78).
        QTest::newRow("1,22E15 is no amount") << "999999999999999" << "22" << Fails;
        // Fifteen nines is the largest whole amount still written without an exponent.
        QTest::newRow("15 nines are one") << "999999999999999" << "0" << "999999999999999,00";
        // The price is read as a double and the VAT stored as one before the sum: carried whole at
        // 80 bits, these would show ,41 and ,82.
        QTest::newRow("doubles between the steps") << "77935312442,67" << "65" << "128593265530,40";
        QTest::newRow("doubles between the steps, up") << "950990937367,9" << "75" << "1664234140393,83";
        // Unlike the card's buttons, which first put blank boxes at zero, this rule refuses a
        // blank price.
        QTest::newRow("blank price") << "" << "22" << Fails;
        QTest::newRow("pasted 1,2,3") << "1,2,3" << "22" << Fails;
        // Only the comma is a decimal separator, and a point makes the text unreadable.
        QTest::newRow("point is no decimal") << "1.5" << "22" << Fails;
        QTest::newRow("rate with letters") << "10" << "2a" << Fails;
    }
    void priceWithVat()
    {
        QFETCH(QString, price);
        QFETCH(QString, rate);
        QFETCH(QString, shown);
        QCOMPARE(Shown(PriceWithVatText(price, rate)), shown);
    }

    void netPrice_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("withVat");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("rateShown");
        // The net price is the price with VAT over 1 plus rate/100: 122 / 1,22 = 100,00. The rate
        // is also given back as a normalized text.
        QTest::newRow("122 at 22%") << "22" << "122" << "100,00" << "22";
        QTest::newRow("rate 0 gives the price back") << "0" << "122" << "122,00" << "0";
        QTest::newRow("022 shows as 22") << "022" << "122" << "100,00" << "22";
        // 100 / 1,03 = 97,087..., rounded to 97,09.
        QTest::newRow("repeating decimals") << "3" << "100" << "97,09" << "3";
        // The price with VAT is read as a double (read at 80 bits: ,97 and ,87).
        QTest::newRow("read as a double") << "74" << "998634362558,70" << "573927794573,96" << "74";
        QTest::newRow("read as a double, up") << "43" << "8851189520724,8" << "6189643021485,88" << "43";
        // 1 + (-100)/100 is zero, so there is no net price.
        QTest::newRow("rate of -100 divides by zero") << "-100" << "122" << Fails << "";
        // 999999999999999 / 0,99 is about 1,0101E15, past 10^15, so no net price is given.
        QTest::newRow("rate of -1 makes 1,01010101010101E15") << "-1" << "999999999999999" << Fails << "";
        QTest::newRow("blank rate") << "" << "122" << Fails << "";
        QTest::newRow("bad price with VAT") << "22" << "12,,2" << Fails << "";
    }
    void netPrice()
    {
        QFETCH(QString, rate);
        QFETCH(QString, withVat);
        QFETCH(QString, price);
        QFETCH(QString, rateShown);
        // The rate is only checked when a result exists. On a failure the rateShown column is
        // empty and goes unused.
        const auto net = NetPriceText(rate, withVat);
        QCOMPARE(net ? net->price : Fails, price);
        if (net)
            QCOMPARE(net->rate, rateShown);
    }

    void stockValue_data()
    {
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("value");
        // Stock value is cost times stock with two decimals: 2,5 x 4 = 10,00.
        QTest::newRow("2,5 x 4") << "2,5" << "4" << "10,00";
        // The stock is used as given: 2 x 2,5 = 5,00. Only a save rounds the stock to a whole
        // number.
        QTest::newRow("stock not rounded") << "2" << "2,5" << "5,00";
        QTest::newRow("negative stock") << "2" << "-5" << "-10,00";
        // 1,2345 x 3 = 3,7035, shown as 3,70.
        QTest::newRow("four-decimal cost") << "1,2345" << "3" << "3,70";
        // The cost is read as a double (read at 80 bits: ,23 and ,30).
        QTest::newRow("cost read as a double") << "5955824550,485" << "485" << "2888574906985,22";
        QTest::newRow("cost read as a double, tie of the 15th digit") << "443364617,91" << "36985" << "16397840393401,40";
        QTest::newRow("zero") << "0,00" << "0" << "0,00";
        // 500000000000000 x 2 is exactly 10^15, the first refused size.
        QTest::newRow("from 10^15") << "500000000000000" << "2" << Fails;
        QTest::newRow("1,5E15") << "150000000000000" << "10" << Fails;
        // 99999999 squared is 9999999800000001, about 9,9999998E15.
        QTest::newRow("9,9999998E15") << "99999999" << "99999999" << Fails;
        QTest::newRow("9,99998999999999E20") << "999999999999999" << "999999" << Fails;
        // A negative product past -10^15 fails too, so the bound is on the size, either sign.
        QTest::newRow("-1,5E15") << "150000000000000" << "-10" << Fails;
        // 99999999999999,9 x 10 = 999999999999999, the largest value accepted.
        QTest::newRow("just below 10^15") << "99999999999999,9" << "10" << "999999999999999,00";
        // 0,05 x 1E308 = 5E306 fits a double but lies far past 10^15, so it fails all the same.
        QTest::newRow("5E306 from a stock of 1E308") << "0,05" << "1E308" << Fails;
        QTest::newRow("bad cost") << "1,2,3" << "4" << Fails;
        QTest::newRow("bad stock") << "2" << "abc" << Fails;
    }
    void stockValue()
    {
        QFETCH(QString, cost);
        QFETCH(QString, stock);
        QFETCH(QString, value);
        QCOMPARE(Shown(StockValueText(cost, stock)), value);
    }

    // The stock and threshold at a save: a negative stock keeps its value at every save.
    void wholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("-5 stays -5") << "-5" << "-5";
        // Halves go away from zero, upward for positives and downward for negatives.
        QTest::newRow("2,5 up to 3") << "2,5" << "3";
        QTest::newRow("-2,5 away from zero") << "-2,5" << "-3";
        QTest::newRow("-4,4") << "-4,4" << "-4";
        // Leading zeros are dropped: 007 is saved as 7.
        QTest::newRow("007") << "007" << "7";
        QTest::newRow("comma alone") << "," << "0";
        // 1E20 is already whole and comes back in the same exponent form.
        QTest::newRow("exponent form reads back") << "1E20" << "1E20";
        // This text sits at the top of the double range. Written again with fifteen significant
        // digits, it would round past that range, so the save is refused.
        QTest::newRow("15 digits beyond the double range") << "1,7976931348623157E308" << Fails;
        QTest::newRow("letters") << "abc" << Fails;
        QTest::newRow("blank") << " " << Fails;
    }
    void wholeNumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(Shown(WholeNumberText(text)), shown);
        // Saved again, the text no longer moves.
        if (shown != Fails)
            QCOMPARE(Shown(WholeNumberText(shown)), shown);
    }

    void stockTotal_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("total");
        // The stock dialog's total adds or subtracts the quantity without rounding.
        QTest::newRow("10 + 5") << "10" << "5" << true << "15";
        // 10 - 15 gives -5, so the stock may go below zero.
        QTest::newRow("10 - 15 keeps the sign") << "10" << "15" << false << "-5";
        QTest::newRow("2,5 + 1 not rounded") << "2,5" << "1" << true << "3,5";
        QTest::newRow("zero quantity") << "7" << "0" << false << "7";
        // Written with an exponent, a count loses its last digits: no total.
        QTest::newRow("sixteen digits: 1E16") << "9999999999999999" << "1" << true << Fails;
        // 1099999999999999 - 1 keeps sixteen digits and would be written as 1,1E15, losing its
        // last digits, so there is no total.
        QTest::newRow("1,1E15 lowered by one") << "1099999999999999" << "1" << false << Fails;
        // 999999999999998 + 1 reaches fifteen nines, still written in full.
        QTest::newRow("15 nines") << "999999999999998" << "1" << true << "999999999999999";
        // A lowercase e is read as an exponent too. Adding 1E308 twice exceeds the double range.
        QTest::newRow("beyond the double range") << "1E308" << "1e308" << true << Fails;
        QTest::newRow("15 digits beyond the double range") << "1,7976931348623157E308" << "0" << true << Fails;
        QTest::newRow("bad stock") << "1,2,3" << "1" << true << Fails;
        QTest::newRow("bad quantity") << "10" << "-" << false << Fails;
        // A blank quantity is refused here, while the dialog's boxes put it at 0 first (see "10 +
        // blank").
        QTest::newRow("blank quantity") << "10" << "" << true << Fails;
    }
    void stockTotal()
    {
        QFETCH(QString, stock);
        QFETCH(QString, quantity);
        QFETCH(bool, add);
        QFETCH(QString, total);
        QCOMPARE(Shown(StockTotalText(stock, quantity, add ? StockChange::Add : StockChange::Subtract)), total);
    }

    // The card's buttons and its save over the number boxes: what the boxes show afterwards, or
    // the refusal's warning and the box it points at (no box changing then). Captions are given
    // as "<field>", so that each warning shows which box it names.
    void productBoxes_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QString>("after"); // the boxes written, or "refused:" and the box focused
        QTest::addColumn<QString>("warning");
        // This builds a one-box warning with the same "<field>" caption that productBoxes gives
        // each step, so expected and actual texts can match exactly.
        const auto named = [](QString (*warning)(const QString &), const char *field) {
            return warning(QStringLiteral("<%1>").arg(QLatin1String(field)));
        };
        // This is for warnings that name the two boxes a refused result is computed from, the
        // first being the box that takes the focus.
        const auto computedFrom = [](QString (*warning)(const QString &, const QString &), const char *first,
                                     const char *second) {
            return warning(QStringLiteral("<%1>").arg(QLatin1String(first)), QStringLiteral("<%1>").arg(QLatin1String(second)));
        };
        // This is for a number that does not fit its box: the field, the number as the warning
        // shows it, and the digits the field holds.
        const auto oversize = [](const char *field, const char *number, int capacity) {
            return OversizeNumberWarning(QStringLiteral("<%1>").arg(QLatin1String(field)), QLatin1String(number), capacity);
        };
        // Blank boxes become 0,00 for amounts and 0 for the rate, then the price with VAT is
        // computed from them.
        QTest::newRow("Calcola: blanks at zero") << "Calcola" << "Prezzo=|PercIva= " << "Prezzo=0,00|PercIva=0|Prezzo_con_Iva=0,00"
                                                 << "";
        // The price is blank and so counts as zero, and the focus goes to the bad rate.
        QTest::newRow("Calcola: bad rate") << "Calcola" << "Prezzo=|PercIva=2x" << "refused:PercIva" << CalcolaWarning;
        // An exponent followed by decimals is no number, so this price is refused with the plain
        // Calcola warning.
        QTest::newRow("Calcola: price 1E15,00") << "Calcola" << "Prezzo=1E15,00|PercIva=22" << "refused:Prezzo" << CalcolaWarning;
        // A result written with an exponent is refused as 10^15 is, naming the boxes it is computed
        // from: the computed box would only be computed again.
        QTest::newRow("Calcola: 1E15 with VAT") << "Calcola" << "Prezzo=999999999999999,99|PercIva=0"
                                                << "refused:Prezzo" << computedFrom(ResultTooLargeWarning, "Prezzo", "PercIva");
        // The old price with VAT, 5, is not in the result: a refusal writes no box.
        QTest::newRow("Calcola: 1,22E15 with VAT") << "Calcola" << "Prezzo=999999999999999|PercIva=22|Prezzo_con_Iva=5"
                                                   << "refused:Prezzo" << computedFrom(ResultTooLargeWarning, "Prezzo", "PercIva");
        // The rate is written back normalized as 22, the price with VAT as typed, and the net
        // price 100,00 replaces the old 1.
        QTest::newRow("Scorpora: 122 at 022") << "Scorpora" << "PercIva=022|Prezzo_con_Iva=122|Prezzo=1"
                                              << "PercIva=22|Prezzo_con_Iva=122|Prezzo=100,00" << "";
        QTest::newRow("Scorpora: bad price with VAT") << "Scorpora" << "PercIva=22|Prezzo_con_Iva=1E15,00"
                                                      << "refused:Prezzo_con_Iva" << ScorporaWarning;
        // Rate -100 makes the divisor zero, which is refused with the too-large warning and the
        // focus on the price with VAT.
        QTest::newRow("Scorpora: rate -100") << "Scorpora" << "PercIva=-100|Prezzo_con_Iva=122" << "refused:Prezzo_con_Iva"
                                             << computedFrom(ResultTooLargeWarning, "Prezzo_con_Iva", "PercIva");
        QTest::newRow("Scorpora: 1,01010101010101E15") << "Scorpora" << "PercIva=-1|Prezzo_con_Iva=999999999999999|Prezzo=7"
                                                       << "refused:Prezzo_con_Iva"
                                                       << computedFrom(ResultTooLargeWarning, "Prezzo_con_Iva", "PercIva");
        // At a blank stock, the stock gets the whole-number default 0, while cost and value get
        // 0,00.
        QTest::newRow("Calcola valore: blanks at zero") << "Valore" << "Costo=|Giacenza=|Valore= "
                                                        << "Costo=0,00|Giacenza=0|Valore=0,00" << "";
        QTest::newRow("Calcola valore: bad cost") << "Valore" << "Costo=1E15,00|Giacenza=2" << "refused:Costo" << ValoreWarning;
        QTest::newRow("Calcola valore: bad stock") << "Valore" << "Costo=1|Giacenza=-" << "refused:Giacenza" << ValoreWarning;
        // 5E306 fits a double but is still too large for a value, and the focus goes to the cost.
        QTest::newRow("Calcola valore: 5E306") << "Valore" << "Costo=0,05|Giacenza=1E308" << "refused:Costo"
                                               << computedFrom(ResultTooLargeWarning, "Costo", "Giacenza");
        // 100000000000000 x 10 is exactly 10^15, so the old value 9 stays.
        QTest::newRow("Calcola valore: exactly 10^15") << "Valore" << "Costo=100000000000000|Giacenza=10|Valore=9"
                                                       << "refused:Costo" << computedFrom(ResultTooLargeWarning, "Costo", "Giacenza");
        QTest::newRow("Calcola valore: 1,5E15") << "Valore" << "Costo=150000000000000|Giacenza=10|Valore=9" << "refused:Costo"
                                                << computedFrom(ResultTooLargeWarning, "Costo", "Giacenza");
        QTest::newRow("Calcola valore: 9,9999998E15") << "Valore" << "Costo=99999999|Giacenza=99999999|Valore=9"
                                                      << "refused:Costo" << computedFrom(ResultTooLargeWarning, "Costo", "Giacenza");
        QTest::newRow("Calcola valore: 9,99998999999999E20") << "Valore" << "Costo=999999999999999|Giacenza=999999|Valore=9"
                                                             << "refused:Costo"
                                                             << computedFrom(ResultTooLargeWarning, "Costo", "Giacenza");
        // The defaults a save gives every blank number box: 0 for whole numbers and 0,00 for
        // amounts, listed in the order the save writes them.
        const QString zeros = QStringLiteral("Giacenza=0|Sottoscorta=0|Costo=0,00|Valore=0,00|Prezzo=0,00|PercIva=0|Prezzo_con_Iva=0,00");
        QTest::newRow("Salva: blanks at zero") << "Salva" << "" << zeros << "";
        // The stock 2,5 is rounded to 3 before the value is computed, so the value is 2 x 3 =
        // 6,00, not 5,00. The price with VAT is recomputed as 12,20, and the typed cost and price
        // stay as typed.
        QTest::newRow("Salva: computes")
            << "Salva" << "Giacenza=2,5|Costo=2|Valore=9|Prezzo=10|PercIva=22|Prezzo_con_Iva=122"
            << "Giacenza=3|Sottoscorta=0|Costo=2|Valore=6,00|Prezzo=10|PercIva=22|Prezzo_con_Iva=12,20" << "";
        // Decimals past what a double holds do not make the save refuse, and the cost is kept
        // exactly as typed.
        QTest::newRow("Salva: decimals beyond the room") << "Salva" << "Costo=1,23456789012345678"
                                                         << QString(zeros).replace(QStringLiteral("Costo=0,00"),
                                                                                   QStringLiteral("Costo=1,23456789012345678"))
                                                         << "";
        QTest::newRow("Salva: bad threshold") << "Salva" << "Sottoscorta=x" << "refused:Sottoscorta"
                                              << named(NotANumberSaveWarning, "Sottoscorta");
        // Rounding the stock near the top of the double range fails, and only the stock box is
        // named.
        QTest::newRow("Salva: stock rounded beyond the range") << "Salva" << "Giacenza=1,7976931348623157E308"
                                                               << "refused:Giacenza" << named(ResultTooLargeSaveWarning, "Giacenza");
        QTest::newRow("Salva: bad rate") << "Salva" << "PercIva=22%" << "refused:PercIva" << named(NotANumberSaveWarning, "PercIva");
        // 999999999999999,99 reads as 10^15. The warning shows the number as typed, with the
        // price's room of 15 digits.
        QTest::newRow("Salva: price read as 10^15") << "Salva" << "Prezzo=999999999999999,99|PercIva=0" << "refused:Prezzo"
                                                    << oversize("Prezzo", "999999999999999,99", 15);
        // 819672131147541 x 1,22 comes to just over 10^15, so the computed price with VAT is
        // refused.
        QTest::newRow("Salva: 1E15 with VAT") << "Salva" << "Prezzo=819672131147541|PercIva=22" << "refused:Prezzo"
                                              << computedFrom(ResultTooLargeSaveWarning, "Prezzo", "PercIva");
        QTest::newRow("Salva: 1,22E15 with VAT") << "Salva" << "Prezzo=999999999999999|PercIva=22" << "refused:Prezzo"
                                                 << computedFrom(ResultTooLargeSaveWarning, "Prezzo", "PercIva");
        QTest::newRow("Salva: bad cost") << "Salva" << "Costo=1E15,00|Giacenza=2" << "refused:Costo" << StockValueSaveWarning;
        QTest::newRow("Salva: 5E306") << "Salva" << "Costo=0,05|Giacenza=1E308" << "refused:Costo"
                                      << computedFrom(ResultTooLargeSaveWarning, "Costo", "Giacenza");
        QTest::newRow("Salva: value of exactly 10^15") << "Salva" << "Giacenza=10|Costo=100000000000000" << "refused:Costo"
                                                       << computedFrom(ResultTooLargeSaveWarning, "Costo", "Giacenza");
        QTest::newRow("Salva: value 1,5E15") << "Salva" << "Giacenza=10|Costo=150000000000000|Valore=9" << "refused:Costo"
                                             << computedFrom(ResultTooLargeSaveWarning, "Costo", "Giacenza");
        QTest::newRow("Salva: value 9,99998999999999E20") << "Salva" << "Giacenza=999999|Costo=999999999999999"
                                                          << "refused:Costo"
                                                          << computedFrom(ResultTooLargeSaveWarning, "Costo", "Giacenza");
        // A sixteen-digit stock would be stored rounded. The warning shows the stored form
        // 1,23456789012346E15.
        QTest::newRow("Salva: stock of sixteen digits, stored rounded") << "Salva" << "Giacenza=1234567890123456"
                                                                        << "refused:Giacenza"
                                                                        << oversize("Giacenza", "1,23456789012346E15", 15);
        // This threshold has fifteen digits, but with its minus sign it does not fit the 15 places
        // the warning gives.
        QTest::newRow("Salva: negative threshold losing a digit") << "Salva" << "Sottoscorta=-123456789012345"
                                                                  << "refused:Sottoscorta"
                                                                  << oversize("Sottoscorta", "-123456789012345", 15);
        // The blanks around the cost are not part of the number the warning shows.
        QTest::newRow("Salva: cost of sixteen digits") << "Salva" << "Costo= 1234567890123456 " << "refused:Costo"
                                                       << oversize("Costo", "1234567890123456", 15);
        QTest::newRow("Salva: price of sixteen digits") << "Salva" << "Prezzo=1234567890123456" << "refused:Prezzo"
                                                        << oversize("Prezzo", "1234567890123456", 15);
        // The rate box holds two digits, so 100 is refused.
        QTest::newRow("Salva: rate of three digits") << "Salva" << "Prezzo=1|PercIva=100" << "refused:PercIva"
                                                     << oversize("PercIva", "100", 2);
        // -99999999999999 x 10 = -999999999999990 is below 10^15 in size, yet the save refuses it,
        // naming cost and stock.
        QTest::newRow("Salva: value keeps its whole digits") << "Salva" << "Costo=-99999999999999|Giacenza=10"
                                                             << "refused:Costo"
                                                             << computedFrom(ResultTooLargeSaveWarning, "Costo", "Giacenza");
        QTest::newRow("Salva: price with VAT keeps its whole digits") << "Salva" << "Prezzo=-99999999999999|PercIva=10"
                                                                      << "refused:Prezzo"
                                                                      << computedFrom(ResultTooLargeSaveWarning, "Prezzo", "PercIva");
        // What the user gives is named before what is computed from it.
        QTest::newRow("Salva: price of sixteen digits, then 1,23E15 with VAT")
            << "Salva" << "Prezzo=1234567890123456|PercIva=0|Costo=150000000000000|Giacenza=10" << "refused:Prezzo"
            << oversize("Prezzo", "1234567890123456", 15);
    }
    void productBoxes()
    {
        QFETCH(QString, step);
        QFETCH(QString, boxes);
        QFETCH(QString, after);
        QFETCH(QString, warning);
        QHash<QString, QString> texts;
        for (const QString &assignment : boxes.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            texts.insert(assignment.section(QLatin1Char('='), 0, 0), assignment.section(QLatin1Char('='), 1));
        // Any field not given reads as an empty text, which the steps treat as a blank box.
        const CardFieldText box = [&](const QString &field) { return texts.value(field); };
        const CardFieldText caption = [](const QString &field) { return QStringLiteral("<%1>").arg(field); };
        // The step name picks the rule, and anything not named (here "Salva") is the save.
        const ProductBoxes out = step == QLatin1String("Calcola")    ? CalcolaBoxes(box, caption)
                                 : step == QLatin1String("Scorpora") ? ScorporaBoxes(box, caption)
                                 : step == QLatin1String("Valore")   ? ValoreBoxes(box, caption)
                                                                     : ProductSaveBoxes(box, caption);
        QCOMPARE(out.warning, warning);
        // A step succeeds exactly when it gives no warning.
        QCOMPARE(out.done(), warning.isEmpty());
        if (!out.done()) {
            QCOMPARE(QStringLiteral("refused:") + out.focus, after);
            // On a refusal no box gets a new text, whatever the step.
            QVERIFY(out.texts.empty());
            return;
        }
        QStringList written;
        // The texts are compared in the order the step gives them, so that order is part of the
        // result.
        for (const auto &[field, text] : out.texts)
            written << field + QLatin1Char('=') + text;
        QCOMPARE(written.join(QLatin1Char('|')), after);
    }

    // The stock dialog's total: the two boxes (blank ones at "0") and the total, or the box a
    // refusal points at.
    void stockTotalBoxes_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("warning");
        // The blank quantity is shown as "0" and the total stays 10.
        QTest::newRow("10 + blank") << "10" << " " << true << "10|0|10" << "";
        // The blank stock becomes 0, and 0 - 3 = -3.
        QTest::newRow("blank - 3") << "" << "3" << false << "0|3|-3" << "";
        QTest::newRow("bad stock") << "1,2,3" << "1" << true << "refused:Giacenza" << StockTotalWarning;
        QTest::newRow("bad quantity") << "10" << "-" << false << "refused:Aggiunta" << StockTotalWarning;
        // When the sum overflows, the focus goes to the quantity box, not the stock.
        QTest::newRow("1E308 + 1e308") << "1E308" << "1e308" << true << "refused:Aggiunta" << StockTotalTooLargeWarning;
        // 100000000000000 + 999999999999999 is about 1,1E15 and would be written with an exponent,
        // so it is refused.
        QTest::newRow("15 digits + 15 digits") << "100000000000000" << "999999999999999" << true << "refused:Aggiunta"
                                               << StockTotalTooLargeWarning;
        QTest::newRow("15 nines + 0") << "999999999999999" << "0" << true << "999999999999999|0|999999999999999" << "";
        QTest::newRow("15 nines + 100000000000000: 1,1E15") << "999999999999999" << "100000000000000" << true
                                                           << "refused:Aggiunta" << StockTotalTooLargeWarning;
    }
    void stockTotalBoxes()
    {
        QFETCH(QString, stock);
        QFETCH(QString, quantity);
        QFETCH(bool, add);
        QFETCH(QString, after);
        QFETCH(QString, warning);
        const StockTotalBoxes out = ComputeStockTotal(stock, quantity, add ? StockChange::Add : StockChange::Subtract);
        QCOMPARE(out.warning, warning);
        if (out.done()) {
            QCOMPARE(out.focus, StockBox::None);
            QCOMPARE(QStringList({out.giacenza, out.aggiunta, out.totale}).join(QLatin1Char('|')), after);
        } else {
            // On a refusal the total is left empty, and the focus names the box to correct.
            QCOMPARE(QStringLiteral("refused:") + (out.focus == StockBox::Giacenza ? "Giacenza" : "Aggiunta"), after);
            QCOMPARE(out.totale, QString());
        }
    }

    void textOrDefault()
    {
        // A text of blanks only is replaced by the default.
        QCOMPARE(TextOrDefault(QStringLiteral("  "), ZeroAmountText), QStringLiteral("0,00"));
        // Any other text is kept untrimmed.
        QCOMPARE(TextOrDefault(QStringLiteral(" 5 "), ZeroIntegerText), QStringLiteral(" 5 "));
    }

    void webSearch_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("encoded");
        // The query is the trimmed brand, one blank and the trimmed model. Blanks encode as %20,
        // not +.
        QTest::newRow("plain") << "Michelin" << "Alpin 6" << "Michelin Alpin 6" << "q=Michelin%20Alpin%206";
        QTest::newRow("ampersand") << "B&B" << "X1" << "B&B X1" << "q=B%26B%20X1";
        // With no model the blank after the brand stays. "#" is encoded, so it does not begin a
        // fragment.
        QTest::newRow("hash") << "Ruota #1" << "" << "Ruota #1 " << "q=Ruota%20%231%20";
        // "+" and "=" are encoded as well, so the single q item keeps them as literal characters.
        QTest::newRow("plus") << "C+C" << "1+1=2" << "C+C 1+1=2" << "q=C%2BC%201%2B1%3D2";
        QTest::newRow("empty model keeps the blank") << " Pirelli " << "  " << "Pirelli " << "q=Pirelli%20";
        // Accented letters are percent-encoded from their UTF-8 bytes.
        QTest::newRow("accents") << "Città" << "più" << "Città più" << "q=Citt%C3%A0%20pi%C3%B9";
    }
    void webSearch()
    {
        QFETCH(QString, brand);
        QFETCH(QString, model);
        QFETCH(QString, query);
        QFETCH(QString, encoded);
        QCOMPARE(WebSearchQuery(brand, model), query);
        const QUrl url = WebSearchUrl(brand, model);
        QVERIFY(url.isValid());
        // Without its query, the address is the search host followed by "/search".
        QCOMPARE(url.toString(QUrl::RemoveQuery), WebSearchHost + QStringLiteral("/search"));
        QCOMPARE(url.query(QUrl::FullyEncoded), encoded);
        QCOMPARE(url.fragment(), QString());
        const QUrlQuery items(url);
        // The brand and model always make exactly one item, q, however many special characters
        // they hold.
        QCOMPARE(items.queryItems().size(), 1);
        QCOMPARE(items.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), query);
    }

    // The guide page of the card speaks of every subject of the card.
    void guideTopics_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::newRow("source of the document rows") << "righe dei preventivi e delle fatture proforma";
        QTest::newRow("new, duplicate, save") << "Duplica";
        QTest::newRow("the required code") << "necessario indicare il codice articolo";
        QTest::newRow("browsing") << "frecce scorrono";
        QTest::newRow("partial-key search") << "una parte del testo";
        QTest::newRow("category as the inventory filter") << "inventario della merce si può limitare";
        QTest::newRow("stock buttons") << "pulsanti + e -";
        QTest::newRow("low-stock threshold and list") << "Avviso sottoscorta";
        QTest::newRow("supplier import") << "archivio dei fornitori";
        QTest::newRow("extra data") << "Altre informazioni";
        QTest::newRow("Calcola") << "Calcola ricava il prezzo con IVA";
        QTest::newRow("Scorpora") << "Scorpora";
        QTest::newRow("Calcola valore") << "Calcola valore";
        QTest::newRow("attachments") << "fino a tre file";
        QTest::newRow("print and PDF") << "stampa o si salva in PDF";
        QTest::newRow("spreadsheet export") << "foglio di calcolo";
        QTest::newRow("web search") << "dalla marca e dal modello";
        QTest::newRow("notes") << "Note";
    }
    void guideTopics()
    {
        QFETCH(QString, phrase);
        const GuideTopic guide = GuideMagazzino();
        QCOMPARE(guide.title, QStringLiteral("Applicazione Magazzino Prodotti."));
        // The missing phrase is printed when the check fails.
        QVERIFY2(guide.text.contains(phrase), qPrintable(phrase));
    }

    void cardPage()
    {
        // Fields left out of the record are blank. The code is given between blanks, which the
        // page trims.
        const Record r = MakeRecord(ProductLayout(), "Codice= A1 |Sottoscorta=3|Consumo=55|Onde=12/2030|Note=n");
        const CardPageData page = ProductCardPage([&](const QString &field) { return r.text(field); });
        QCOMPARE(page.title, QStringLiteral("SCHEDA ARTICOLO"));
        // Rows sit at fixed positions, so the indexes checked here depend on the page's row order.
        QCOMPARE(page.rows[0].caption, QStringLiteral("Codice articolo:"));
        QCOMPARE(page.rows[0].value, QStringLiteral("A1"));
        QCOMPARE(page.rows[14].caption, QStringLiteral("Preavviso sottoscorta:"));
        // The threshold number is followed by " pezzi rimasti".
        QCOMPARE(page.rows[14].value, QStringLiteral("3 pezzi rimasti"));
        QCOMPARE(page.rows[19].value, QStringLiteral("55"));
        // The "Onde" field is shown under the caption "Scadenza:".
        QCOMPARE(page.rows[22].caption, QStringLiteral("Scadenza:"));
        QCOMPARE(page.rows[22].value, QStringLiteral("12/2030"));
        QCOMPARE(page.rows[23].value, QStringLiteral("n"));
    }
};

QTEST_GUILESS_MAIN(TestProductRules)
#include "tst_productrules.moc"
