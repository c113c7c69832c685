// The product card's arithmetic and texts: "Calcola", "Scorpora", "Calcola valore", the stock
// rounding of a save, the stock dialog's total, the web search address and the card page.
#include "common/data/CardRecords.h"
#include "common/data/Record.h"
#include "shared_dialogs/data/GuideTexts.h"
#include "support/RecordFixtures.h"
#include "warehouse/data/ProductRules.h"

#include <QUrlQuery>
#include <QTest>

namespace {
const QString Fails = QStringLiteral("<fails>");
QString Shown(const std::optional<QString> &text) { return text ? *text : Fails; }
} // namespace

class TestProductRules : public QObject
{
    Q_OBJECT
private slots:
    void priceWithVat_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("shown");
        QTest::newRow("10 at 22%") << "10" << "22" << "12,20";
        QTest::newRow("rate 0 keeps the price") << "100" << "0" << "100,00";
        QTest::newRow("decimals round at two") << "12,2" << "22" << "14,88";
        QTest::newRow("rounded from the shown text") << "2,675" << "0" << "2,67";
        QTest::newRow("leading zeros of the rate") << "10" << "022" << "12,20";
        QTest::newRow("comma alone is zero") << "," << "22" << "0,00";
        QTest::newRow("longer than the box") << "1234567890123" << "0" << "1234567890123,00";
        QTest::newRow("exponent form gets the suffix") << "1000000000000000" << "0" << "1E15,00";
        // The price is read as a double and the VAT stored as one before the sum: carried whole at
        // 80 bits, these would show ,41 and ,82.
        QTest::newRow("doubles between the steps") << "77935312442,67" << "65" << "128593265530,40";
        QTest::newRow("doubles between the steps, up") << "950990937367,9" << "75" << "1664234140393,83";
        QTest::newRow("blank price") << "" << "22" << Fails;
        QTest::newRow("pasted 1,2,3") << "1,2,3" << "22" << Fails;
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
        QTest::newRow("122 at 22%") << "22" << "122" << "100,00" << "22";
        QTest::newRow("rate 0 gives the price back") << "0" << "122" << "122,00" << "0";
        QTest::newRow("022 shows as 22") << "022" << "122" << "100,00" << "22";
        QTest::newRow("repeating decimals") << "3" << "100" << "97,09" << "3";
        // The price with VAT is read as a double (read at 80 bits: ,97 and ,87).
        QTest::newRow("read as a double") << "74" << "998634362558,70" << "573927794573,96" << "74";
        QTest::newRow("read as a double, up") << "43" << "8851189520724,8" << "6189643021485,88" << "43";
        QTest::newRow("rate of -100 divides by zero") << "-100" << "122" << Fails << "";
        QTest::newRow("blank rate") << "" << "122" << Fails << "";
        QTest::newRow("bad price with VAT") << "22" << "12,,2" << Fails << "";
    }
    void netPrice()
    {
        QFETCH(QString, rate);
        QFETCH(QString, withVat);
        QFETCH(QString, price);
        QFETCH(QString, rateShown);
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
        QTest::newRow("2,5 x 4") << "2,5" << "4" << "10,00";
        QTest::newRow("stock not rounded") << "2" << "2,5" << "5,00";
        QTest::newRow("negative stock") << "2" << "-5" << "-10,00";
        QTest::newRow("four-decimal cost") << "1,2345" << "3" << "3,70";
        // The cost is read as a double (read at 80 bits: ,23 and ,30).
        QTest::newRow("cost read as a double") << "5955824550,485" << "485" << "2888574906985,22";
        QTest::newRow("cost read as a double, tie of the 15th digit") << "443364617,91" << "36985" << "16397840393401,40";
        QTest::newRow("zero") << "0,00" << "0" << "0,00";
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
        QTest::newRow("2,5 up to 3") << "2,5" << "3";
        QTest::newRow("-2,5 away from zero") << "-2,5" << "-3";
        QTest::newRow("-4,4") << "-4,4" << "-4";
        QTest::newRow("007") << "007" << "7";
        QTest::newRow("comma alone") << "," << "0";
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
        QTest::newRow("10 + 5") << "10" << "5" << true << "15";
        QTest::newRow("10 - 15 keeps the sign") << "10" << "15" << false << "-5";
        QTest::newRow("2,5 + 1 not rounded") << "2,5" << "1" << true << "3,5";
        QTest::newRow("zero quantity") << "7" << "0" << false << "7";
        QTest::newRow("sixteen digits") << "9999999999999999" << "1" << true << "1E16";
        QTest::newRow("bad stock") << "1,2,3" << "1" << true << Fails;
        QTest::newRow("bad quantity") << "10" << "-" << false << Fails;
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

    void textOrDefault()
    {
        QCOMPARE(TextOrDefault(QStringLiteral("  "), ZeroAmountText), QStringLiteral("0,00"));
        QCOMPARE(TextOrDefault(QStringLiteral(" 5 "), ZeroIntegerText), QStringLiteral(" 5 "));
    }

    void webSearch_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("plain") << "Michelin" << "Alpin 6" << "Michelin Alpin 6" << "q=Michelin%20Alpin%206";
        QTest::newRow("ampersand") << "B&B" << "X1" << "B&B X1" << "q=B%26B%20X1";
        QTest::newRow("hash") << "Ruota #1" << "" << "Ruota #1 " << "q=Ruota%20%231%20";
        QTest::newRow("plus") << "C+C" << "1+1=2" << "C+C 1+1=2" << "q=C%2BC%201%2B1%3D2";
        QTest::newRow("empty model keeps the blank") << " Pirelli " << "  " << "Pirelli " << "q=Pirelli%20";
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
        QCOMPARE(url.toString(QUrl::RemoveQuery), WebSearchHost + QStringLiteral("/search"));
        QCOMPARE(url.query(QUrl::FullyEncoded), encoded);
        QCOMPARE(url.fragment(), QString());
        const QUrlQuery items(url);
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
        QVERIFY2(guide.text.contains(phrase), qPrintable(phrase));
    }

    void cardPage()
    {
        const Record r = MakeRecord(ProductLayout(), "Codice= A1 |Sottoscorta=3|Consumo=55|Onde=12/2030|Note=n");
        const CardPageData page = ProductCardPage([&](const QString &field) { return r.text(field); });
        QCOMPARE(page.title, QStringLiteral("SCHEDA ARTICOLO"));
        QCOMPARE(page.rows[0].caption, QStringLiteral("Codice articolo:"));
        QCOMPARE(page.rows[0].value, QStringLiteral("A1"));
        QCOMPARE(page.rows[14].caption, QStringLiteral("Preavviso sottoscorta:"));
        QCOMPARE(page.rows[14].value, QStringLiteral("3 pezzi rimasti"));
        QCOMPARE(page.rows[19].value, QStringLiteral("55"));
        QCOMPARE(page.rows[22].caption, QStringLiteral("Scadenza:"));
        QCOMPARE(page.rows[22].value, QStringLiteral("12/2030"));
        QCOMPARE(page.rows[23].value, QStringLiteral("n"));
    }
};

QTEST_GUILESS_MAIN(TestProductRules)
#include "tst_productrules.moc"
