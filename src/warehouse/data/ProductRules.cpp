#include "warehouse/data/ProductRules.h"

#include "common/data/CardRecords.h"
#include "common/data/Messages.h"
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

// A text that reads back as a number, or nothing.
std::optional<QString> ReadableText(const QString &text)
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        return std::nullopt;
    return text;
}

// A computed number in the general format. A result beyond the double range (a division by zero
// among them), or one whose 15 digits lie beyond it, is a failure.
std::optional<QString> ComputedNumberText(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return ReadableText(FloatToStr(value));
}

// A number text the general format wrote with an exponent: from 10^15 up, where its 15 digits
// no longer hold every digit of the whole part ("1,22E15" for 1219999999999998,78), and below
// 0,0001 ("1E-5").
bool WrittenWithExponent(const QString &text) { return text.contains(QLatin1Char('E'), Qt::CaseInsensitive); }

// The result of a step as a box shows it and the record keeps it: a number the general format
// writes with an exponent fails, as one it cannot write at all.
std::optional<QString> WrittenResult(const std::optional<QString> &text)
{
    if (!text || WrittenWithExponent(*text))
        return std::nullopt;
    return text;
}

// A computed amount: shown in the general format, and that text rounded to two decimals and
// completed. Besides the failures of the shown text, an amount written with an exponent fails,
// that is one of 10^15 or more (once its 15 digits are rounded: 999999999999999,99 is 1E15):
// the exponent stands for digits of the whole part that are not written ("1,22E15"), and before
// the decimals ("1E15,00") no number reader takes it. Rounded to two decimals, no other amount
// is written with an exponent (the shown text of a smaller one may be: "5E-5" gives "0,00").
std::optional<QString> ComputedAmountText(double shown)
{
    const std::optional<QString> text = ComputedNumberText(shown);
    if (!text)
        return std::nullopt;
    return WrittenResult(ReadableText(NormalizeAmountText(*text, 2)));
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
    const std::optional<QString> rateText = ComputedNumberText(*r);
    if (!rateText)
        return std::nullopt;
    return NetPriceTexts{*net, *rateText};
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
    return ComputedNumberText(RoundDecimals(v, 0));
}

std::optional<QString> StockTotalText(const QString &stock, const QString &quantity, StockChange change)
{
    const auto s = Convert(stock), q = Convert(quantity);
    if (!s || !q)
        return std::nullopt;
    const double total = Stored(change == StockChange::Add ? static_cast<long double>(*s) + *q
                                                           : static_cast<long double>(*s) - *q);
    // A total written with an exponent fails: from 10^15 up its last digits are rounded away
    // ("1,1E15" for 1099999999999999, "1E16" for 9999999999999999 once lowered by one), so no box
    // and no record shows that stock whole.
    return WrittenResult(ComputedNumberText(total));
}

QString ResultTooLargeWarning(const QString &first, const QString &second)
{
    return QStringLiteral("Attenzione: il valore calcolato dai campi \"%1\" e \"%2\" è troppo grande per essere indicato.\r\n\r\n"
                          "Correggere i valori di questi campi: nessun campo è stato modificato.")
        .arg(first, second);
}

QString ResultTooLargeSaveWarning(const QString &first, const QString &second)
{
    return QStringLiteral("Attenzione: il valore calcolato dai campi \"%1\" e \"%2\" è troppo grande per essere salvato in "
                          "archivio.\r\n\r\nCorreggere i valori di questi campi e premere di nuovo Salva: la scheda non è stata "
                          "salvata.")
        .arg(first, second);
}

QString ResultTooLargeSaveWarning(const QString &caption)
{
    return QStringLiteral("Attenzione: il valore calcolato per il campo \"%1\" è troppo grande per essere salvato in archivio.\r\n\r\n"
                          "Verificare i valori inseriti e premere di nuovo Salva: la scheda non è stata salvata.")
        .arg(caption);
}

QString NotANumberSaveWarning(const QString &caption)
{
    return QStringLiteral("Attenzione: il campo \"%1\" non contiene un numero valido.\r\n\r\n"
                          "Correggere il valore indicato e premere di nuovo Salva: la scheda non è stata salvata.")
        .arg(caption);
}

namespace {

const QString BoxGiacenza = QStringLiteral("Giacenza");
const QString BoxSottoscorta = QStringLiteral("Sottoscorta");
const QString BoxCosto = QStringLiteral("Costo");
const QString BoxValore = QStringLiteral("Valore");
const QString BoxPrezzo = QStringLiteral("Prezzo");
const QString BoxPercIva = QStringLiteral("PercIva");
const QString BoxPrezzoConIva = QStringLiteral("Prezzo_con_Iva");

bool ProductTextIsNumber(const QString &text) { return Convert(text).has_value(); }

// The boxes one step reads, each with the text a blank one stands for.
class StepBoxes
{
public:
    StepBoxes(const CardFieldText &box, std::initializer_list<std::pair<QString, QString>> fields)
    {
        for (const auto &[field, zero] : fields)
            m_out.texts.emplace_back(field, TextOrDefault(box(field), zero));
    }
    const QString &operator[](const QString &field) const
    {
        for (const auto &entry : m_out.texts)
            if (entry.first == field)
                return entry.second;
        static const QString none;
        return none;
    }
    void set(const QString &field, const QString &text)
    {
        for (auto &entry : m_out.texts)
            if (entry.first == field)
                entry.second = text;
    }
    // The first of the fields whose text is not a number; empty when all are.
    QString notANumber(std::initializer_list<QString> fields) const
    {
        for (const QString &field : fields)
            if (!ProductTextIsNumber((*this)[field]))
                return field;
        return QString();
    }
    ProductBoxes done() const { return m_out; }

private:
    ProductBoxes m_out;
};

ProductBoxes RefusedBoxes(const QString &warning, const QString &focus)
{
    ProductBoxes out;
    out.warning = warning;
    out.focus = focus;
    return out;
}

} // namespace

ProductBoxes CalcolaBoxes(const CardFieldText &box, const CardFieldText &caption)
{
    StepBoxes b(box, {{BoxPrezzo, ZeroAmountText}, {BoxPercIva, ZeroIntegerText}, {BoxPrezzoConIva, QString()}});
    if (const QString bad = b.notANumber({BoxPrezzo, BoxPercIva}); !bad.isEmpty())
        return RefusedBoxes(CalcolaWarning, bad);
    const std::optional<QString> withVat = PriceWithVatText(b[BoxPrezzo], b[BoxPercIva]);
    if (!withVat)
        return RefusedBoxes(ResultTooLargeWarning(caption(BoxPrezzo), caption(BoxPercIva)), BoxPrezzo);
    b.set(BoxPrezzoConIva, *withVat);
    return b.done();
}

ProductBoxes ScorporaBoxes(const CardFieldText &box, const CardFieldText &caption)
{
    StepBoxes b(box, {{BoxPercIva, ZeroIntegerText}, {BoxPrezzoConIva, ZeroAmountText}, {BoxPrezzo, QString()}});
    if (const QString bad = b.notANumber({BoxPercIva, BoxPrezzoConIva}); !bad.isEmpty())
        return RefusedBoxes(ScorporaWarning, bad);
    const std::optional<NetPriceTexts> net = NetPriceText(b[BoxPercIva], b[BoxPrezzoConIva]);
    if (!net)
        return RefusedBoxes(ResultTooLargeWarning(caption(BoxPrezzoConIva), caption(BoxPercIva)), BoxPrezzoConIva);
    b.set(BoxPrezzo, net->price);
    b.set(BoxPercIva, net->rate);
    return b.done();
}

ProductBoxes ValoreBoxes(const CardFieldText &box, const CardFieldText &caption)
{
    StepBoxes b(box, {{BoxCosto, ZeroAmountText}, {BoxGiacenza, ZeroIntegerText}, {BoxValore, ZeroAmountText}});
    if (const QString bad = b.notANumber({BoxCosto, BoxGiacenza}); !bad.isEmpty())
        return RefusedBoxes(ValoreWarning, bad);
    const std::optional<QString> value = StockValueText(b[BoxCosto], b[BoxGiacenza]);
    if (!value)
        return RefusedBoxes(ResultTooLargeWarning(caption(BoxCosto), caption(BoxGiacenza)), BoxCosto);
    b.set(BoxValore, *value);
    return b.done();
}

ProductBoxes ProductSaveBoxes(const CardFieldText &box, const CardFieldText &caption)
{
    // In the order of the card's ring.
    StepBoxes b(box, {{BoxGiacenza, ZeroIntegerText},
                      {BoxSottoscorta, ZeroIntegerText},
                      {BoxCosto, ZeroAmountText},
                      {BoxValore, ZeroAmountText},
                      {BoxPrezzo, ZeroAmountText},
                      {BoxPercIva, ZeroIntegerText},
                      {BoxPrezzoConIva, ZeroAmountText}});
    for (const QString &field : {BoxGiacenza, BoxSottoscorta}) {
        if (!ProductTextIsNumber(b[field]))
            return RefusedBoxes(NotANumberSaveWarning(caption(field)), field);
        const std::optional<QString> whole = WholeNumberText(b[field]);
        if (!whole)
            return RefusedBoxes(ResultTooLargeSaveWarning(caption(field)), field);
        b.set(field, *whole);
    }
    if (const QString bad = b.notANumber({BoxPrezzo, BoxPercIva}); !bad.isEmpty())
        return RefusedBoxes(NotANumberSaveWarning(caption(bad)), bad);
    if (!ProductTextIsNumber(b[BoxCosto]))
        return RefusedBoxes(StockValueSaveWarning, BoxCosto);
    // Every number the user gives as the record will keep it (the two computed ones are replaced).
    const auto keptWhole = [](const QString &field, const QString &text) {
        return StoredNumberKeepsWhole(text, ProductLayout().field(field).capacity);
    };
    for (const auto &[field, text] : b.done().texts) {
        if (field == BoxPrezzoConIva || field == BoxValore || keptWhole(field, text))
            continue;
        return RefusedBoxes(OversizeNumberWarning(caption(field), Trim(text), ProductLayout().field(field).capacity), field);
    }
    // The price with VAT from the net price and the rate, the value from the rounded stock. One
    // the record cannot keep readably and whole is named by the boxes it is computed from: its
    // own box would only be computed again.
    const std::optional<QString> withVat = PriceWithVatText(b[BoxPrezzo], b[BoxPercIva]);
    if (!withVat || !keptWhole(BoxPrezzoConIva, *withVat))
        return RefusedBoxes(ResultTooLargeSaveWarning(caption(BoxPrezzo), caption(BoxPercIva)), BoxPrezzo);
    b.set(BoxPrezzoConIva, *withVat);
    const std::optional<QString> value = StockValueText(b[BoxCosto], b[BoxGiacenza]);
    if (!value || !keptWhole(BoxValore, *value))
        return RefusedBoxes(ResultTooLargeSaveWarning(caption(BoxCosto), caption(BoxGiacenza)), BoxCosto);
    b.set(BoxValore, *value);
    return b.done();
}

StockTotalBoxes ComputeStockTotal(const QString &stock, const QString &quantity, StockChange change)
{
    StockTotalBoxes out;
    const QString s = TextOrDefault(stock, ZeroIntegerText), q = TextOrDefault(quantity, ZeroIntegerText);
    if (!ProductTextIsNumber(s) || !ProductTextIsNumber(q)) {
        out.warning = StockTotalWarning;
        out.focus = ProductTextIsNumber(s) ? StockBox::Aggiunta : StockBox::Giacenza;
        return out;
    }
    const std::optional<QString> total = StockTotalText(s, q, change);
    if (!total) {
        out.warning = StockTotalTooLargeWarning;
        out.focus = StockBox::Aggiunta;
        return out;
    }
    out.giacenza = s;
    out.aggiunta = q;
    out.totale = *total;
    return out;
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
