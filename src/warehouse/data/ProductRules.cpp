#include "warehouse/data/ProductRules.h"

#include "common/data/Numbers.h"
#include "common/data/Text.h"

#include <QUrlQuery>
#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64, "the product arithmetic needs 80-bit long double");

namespace {

// A box's number, held as a double.
std::optional<double> Convert(const QString &text)
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        return std::nullopt;
    return v;
}

// One step of the arithmetic: carried out at 80-bit precision, its result stored as a double.
double Stored(long double result) { return static_cast<double>(result); }

// A computed amount: shown in the general format, and that text rounded to two decimals. A
// result beyond the double range (a division by zero among them) is a failure.
std::optional<QString> ComputedAmountText(double shown)
{
    if (!std::isfinite(shown))
        return std::nullopt;
    return NormalizeAmountText(FloatToStr(shown), 2);
}

} // namespace

QString TextOrDefault(const QString &text, const QString &blankDefault)
{
    return Trim(text).isEmpty() ? blankDefault : text;
}

std::optional<QString> PriceWithVatText(const QString &price, const QString &rate)
{
    const auto p = Convert(price), r = Convert(rate);
    if (!p || !r)
        return std::nullopt;
    const double vat = Stored(static_cast<long double>(*p) * *r / 100.0L);
    return ComputedAmountText(Stored(static_cast<long double>(*p) + vat));
}

std::optional<NetPriceTexts> NetPriceText(const QString &rate, const QString &priceWithVat)
{
    const auto r = Convert(rate), gross = Convert(priceWithVat);
    if (!r || !gross)
        return std::nullopt;
    if (100.0L + *r == 0.0L)
        return std::nullopt;
    const auto net = ComputedAmountText(Stored(static_cast<long double>(*gross) * 100.0L / (100.0L + *r)));
    if (!net)
        return std::nullopt;
    return NetPriceTexts{*net, FloatToStr(*r)};
}

std::optional<QString> StockValueText(const QString &cost, const QString &stock)
{
    const auto c = Convert(cost), s = Convert(stock);
    if (!c || !s)
        return std::nullopt;
    return ComputedAmountText(Stored(static_cast<long double>(*c) * *s));
}

std::optional<QString> WholeNumberText(const QString &text)
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        return std::nullopt;
    return FloatToStr(RoundDecimals(v, 0));
}

std::optional<QString> StockTotalText(const QString &stock, const QString &quantity, StockChange change)
{
    const auto s = Convert(stock), q = Convert(quantity);
    if (!s || !q)
        return std::nullopt;
    const double total = Stored(change == StockChange::Add ? static_cast<long double>(*s) + *q
                                                           : static_cast<long double>(*s) - *q);
    if (!std::isfinite(total))
        return std::nullopt;
    return FloatToStr(total);
}

QString WebSearchQuery(const QString &brand, const QString &model) { return Trim(brand) + QLatin1Char(' ') + Trim(model); }

QUrl WebSearchUrl(const QString &brand, const QString &model)
{
    QUrl url(WebSearchHost + QStringLiteral("/search"));
    // Every character but the unreserved ones is encoded, so the query reads back exactly as
    // typed ("B&B", "#", "+" and the blanks included); QUrlQuery alone would leave "+" and "&"
    // meaning something else.
    QUrlQuery query;
    query.setQuery(QStringLiteral("q=") + QString::fromLatin1(QUrl::toPercentEncoding(WebSearchQuery(brand, model))));
    url.setQuery(query);
    return url;
}

CardPageData ProductCardPage(const CardFieldText &fieldText)
{
    static const std::array<CardPageRowDesign, CardPageRowCount> rows{{
        {"Codice articolo:", "{Codice}"},
        {"Tipologia:", "{Tipologia}"},
        {"Marca:", "{Marca}"},
        {"Modello:", "{Modello}"},
        {"Descrizione:", "{Descrizione}"},
        {"Accessori:", "{Accessori}"},
        {"Fornitore:", "{Fornitore}"},
        {"Recapito preferenziale:", "{Recapiti}"},
        {"Data acquisto:", "{Data}"},
        {"Documento acquisto:", "{Documento}"},
        {"Modalità ordine merce:", "{Ordine}"},
        {"Giacenza:", "{Giacenza}"},
        {"Costo:", "{Costo}"},
        {"Valore (costo x giacenza):", "{Valore}"},
        {"Preavviso sottoscorta:", "{Sottoscorta} pezzi rimasti"},
        {"Prezzo:", "{Prezzo}"},
        {"Aliquota IVA:", "{PercIva}"},
        {"Prezzo con IVA:", "{Prezzo_con_Iva}"},
        {"Collocazione in magazzino:", "{Collocazione}"},
        {"Altezza:", "{Consumo}"},
        {"Larghezza:", "{Aderenza}"},
        {"Lunghezza:", "{Rumore}"},
        {"Scadenza:", "{Onde}"},
        {"Note:", "{Note}"},
    }};
    return CardPageFrom(QStringLiteral("SCHEDA ARTICOLO"), rows, fieldText);
}
