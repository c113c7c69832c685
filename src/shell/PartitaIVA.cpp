/*
 * Validates an Italian VAT number typed in a check window and names the office that issued it.
 * IsValidPartitaIva runs a Luhn-style sum over the first ten digits and compares it with the
 * eleventh. IssuingOffice looks the three-digit office code up in a fixed table.
 * CheckPartitaIvaText joins both into a Retry, Wrong or Info outcome for TfrmPartitaIva, whose
 * edit accepts digits only.
 */
#include "shell/PartitaIVA.h"

#include "common/Text.h"

namespace {

// One table row: a three-digit code and the office's name, both static strings.
struct Office
{
    const char *code;
    const char *name; // UTF-8
};

// The VAT offices by the code in digits 8 to 10 of the number.
constexpr Office kOffices[] = {
    {"001", "Torino"}, {"002", "Vercelli"}, {"003", "Novara"}, {"004", "Cuneo"},
    {"005", "Asti"}, {"006", "Alessandria"}, {"007", "Aosta"}, {"008", "Imperia"},
    {"009", "Savona"}, {"010", "Genova 1"}, {"011", "La Spezia"}, {"012", "Varese"},
    {"013", "Como"}, {"014", "Sondrio"}, {"015", "Milano 1"}, {"016", "Bergamo"},
    {"017", "Brescia 1"}, {"018", "Pavia"}, {"019", "Cremona"}, {"020", "Mantova"},
    {"021", "Bolzano"}, {"022", "Trento"}, {"023", "Verona"}, {"024", "Vicenza"},
    {"025", "Belluno"}, {"026", "Treviso"}, {"027", "Venezia"}, {"028", "Padova"},
    {"029", "Rovigo"}, {"030", "Udine"}, {"031", "Gorizia"}, {"032", "Trieste"},
    {"033", "Piacenza"}, {"034", "Parma"}, {"035", "Reggio Emilia"}, {"036", "Modena"},
    {"037", "Bologna 1"}, {"038", "Ferrara"}, {"039", "Ravenna"}, {"040", "Forlì"},
    {"041", "Pesaro"}, {"042", "Ancona"}, {"043", "Macerata"}, {"044", "Ascoli Piceno"},
    {"045", "Massa Carrara"}, {"046", "Lucca"}, {"047", "Pistoia"}, {"048", "Firenze 1"},
    {"049", "Livorno"}, {"050", "Pisa"}, {"051", "Arezzo"}, {"052", "Siena"},
    {"053", "Grosseto"}, {"054", "Perugia"}, {"055", "Terni"}, {"056", "Viterbo"},
    {"057", "Rieti"}, {"058", "Roma 1"}, {"059", "Latina"}, {"060", "Frosinone"},
    {"061", "Caserta"}, {"062", "Benevento"}, {"063", "Napoli 1"}, {"064", "Avellino"},
    {"065", "Salerno"}, {"066", "Aquila"}, {"067", "Teramo"}, {"068", "Pescara"},
    {"069", "Chieti"}, {"070", "Campobasso"}, {"071", "Foggia"}, {"072", "Bari"},
    {"073", "Taranto"}, {"074", "Brindisi"}, {"075", "Lecce"}, {"076", "Potenza"},
    {"077", "Matera"}, {"078", "Cosenza"}, {"079", "Catanzaro"}, {"080", "Reggio Calabria"},
    {"081", "Trapani"}, {"082", "Palermo"}, {"083", "Messina"}, {"084", "Agrigento"},
    {"085", "Caltanissetta"}, {"086", "Enna"}, {"087", "Catania"}, {"088", "Ragusa"},
    {"089", "Siracusa"}, {"090", "Sassari"}, {"091", "Nuoro"}, {"092", "Cagliari"},
    {"093", "Pordenone"}, {"094", "Isernia"}, {"095", "Oristano"}, {"096", "Monza (Milano 2)"},
    {"097", "Prato (Firenze 2)"}, {"098", "Brescia 2"}, {"099", "Chiavari (Genova 2)"}, {"100", "Roma 2"},
    {"101", "Bologna 2"}, {"102", "Napoli 2"}, {"120", "Bologna 2"}, {"121", "Napoli 2"},
};
// Guards the row count: adding or removing a row without changing 104 stops the build.
static_assert(std::size(kOffices) == 104);

} // namespace

bool IsValidPartitaIva(const QString &s)
{
    // Anything but exactly 11 digits is invalid before any sum is taken.
    if (s.size() != 11 || !IsDigitsOnly(s))
        return false;
    int sum = 0;
    // i counts positions 1 to 10 from the left; the eleventh character is the check digit.
    for (int i = 1; i <= 10; ++i) {
        const int d = s.at(i - 1).unicode() - '0';
        // Odd positions (the 1st, 3rd and so on) add the digit as it is.
        if (i % 2 == 1) {
            sum += d;
        } else {
            // Even positions add the digit sum of twice the digit: 7 gives 14, which adds 1 + 4 =
            // 5.
            const int twice = 2 * d;
            sum += twice / 10 + twice % 10;
        }
    }
    // The check digit brings the total up to a multiple of 10. A sum of 37 needs 3; a sum of 40
    // needs 0, which the outer % 10 gives in place of 10.
    const int check = (10 - sum % 10) % 10;
    return s.at(10).unicode() - '0' == check;
}

QString IssuingOffice(const QString &code)
{
    // A linear search in which the first match wins. No code repeats, but two names appear twice,
    // under 101 and 120 and under 102 and 121.
    for (const Office &o : kOffices)
        if (code == QLatin1String(o.code))
            return QString::fromUtf8(o.name);
    return QString();
}

CheckOutcome CheckPartitaIvaText(const QString &editText)
{
    const QString number = UpperCase(editText);
    // The length is checked before the digits. A wrong length always gets the Retry message, while
    // 11 characters that include a non-digit get Wrong.
    if (number.size() != 11)
        return CheckOutcome::Retry(
            QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
    if (!IsValidPartitaIva(number))
        return CheckOutcome::Wrong(QStringLiteral(
            "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
            "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato."));
    // A valid number whose code has no row gets an empty name, and the sentence ends right after
    // "Comune di".
    return CheckOutcome::Info(QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                             "E' stato rilasciato dall'Ufficio IVA del Comune di ")
                              + IssuingOffice(MidChars(editText, 8, 3)) + QStringLiteral("."));
}

TfrmPartitaIva::TfrmPartitaIva(QWidget *owner)
    : TCheckWindow(owner, QStringLiteral(" Controllo partita IVA"),
                   QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                   "txtPartitaIva", 11)
{
    setObjectName(QStringLiteral("frmPartitaIva"));
    txtPartitaIva = edit;
    // Only digits are accepted while the user types.
    acceptDigitsOnly();
}

void ShowPartitaIvaCheck(QWidget *owner, const QString &text) { RunCheckWindow(new TfrmPartitaIva(owner), text); }
