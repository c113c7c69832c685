/*
 * Check-digit tests for the Italian fiscal code, the VAT number, payment card numbers and the
 * IBAN. Each Check...Text function turns an edit text into a CheckOutcome: Retry for a wrong
 * length or an empty text, Wrong for a failed check digit, and Info with a message when the value
 * is valid. A card whose brand is unknown gives Silent instead of Info. Everything here is a pure
 * function over constant tables.
 */
#include "shared_dialogs/data/Checks.h"

#include "common/data/Text.h"

#include <QList>
#include <initializer_list>
#include <iterator>

// ---------------------------------------------------------------------------------------------
// Fiscal code

namespace {

// Values of "0"-"9" and "A"-"Z" at the odd positions (1, 3, ... 15) of the code.
constexpr int kOddDigit[10] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
// Indexed by a letter's offset from 'A'.
constexpr int kOddLetter[26] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18,
                                20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};

// Only ASCII digits and upper-case letters pass. IsValidCodFisc does not upper-case, so lower case
// fails there; CheckCodFiscText upper-cases first.
bool IsCodeChar(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Position is 1-based. At even positions a digit counts its value and a letter its alphabet index.
int CharValue(QChar c, int position)
{
    // Relies on IsCodeChar having run first: any character up to '9' is then a digit and anything
    // else an upper-case letter.
    const bool digit = c <= QLatin1Char('9');
    const int index = digit ? c.unicode() - '0' : c.unicode() - 'A';
    // At even positions the plain index counts, so 'C' and '2' both add 2; at odd positions the
    // index picks an entry of the matching table.
    if (position % 2 == 0)
        return index;
    return digit ? kOddDigit[index] : kOddLetter[index];
}

} // namespace

bool IsValidCodFisc(const QString &s)
{
    if (s.size() != 16)
        return false;
    for (QChar c : s)
        if (!IsCodeChar(c))
            return false;
    int sum = 0;
    // The first 15 characters are summed by position, and the 16th must be 'A' plus the sum modulo
    // 26: a sum of 53 gives 53 % 26 = 1, so 'B'.
    for (int i = 1; i <= 15; ++i)
        sum += CharValue(s.at(i - 1), i);
    return s.at(15) == QChar(u'A' + sum % 26);
}

CheckOutcome CheckCodFiscText(const QString &editText)
{
    const QString code = UpperCase(editText);
    // The length is taken before any trimming, so spaces count towards the 16 and then fail the
    // character test, which gives Wrong rather than Retry.
    if (code.size() != 16)
        return CheckOutcome::Retry(
            QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
    if (IsValidCodFisc(code))
        return CheckOutcome::Info(QStringLiteral("Il codice fiscale digitato è VALIDO."));
    return CheckOutcome::Wrong(QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
}

// ---------------------------------------------------------------------------------------------
// VAT number

namespace {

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
// Keeps the table at its 104 entries.
static_assert(std::size(kOffices) == 104);

} // namespace

bool IsValidPartitaIva(const QString &s)
{
    if (s.size() != 11 || !IsDigitsOnly(s))
        return false;
    int sum = 0;
    // Positions 1, 3 … 9 add the digit, and positions 2, 4 … 10 add the digit sum of the double: a
    // 7 there adds 1 + 4 = 5.
    for (int i = 1; i <= 10; ++i) {
        const int d = s.at(i - 1).unicode() - '0';
        if (i % 2 == 1) {
            sum += d;
        } else {
            const int twice = 2 * d;
            sum += twice / 10 + twice % 10;
        }
    }
    // The check digit brings the sum up to a multiple of ten: a sum of 37 needs 3, and a sum of 40
    // needs 0, thanks to the outer % 10.
    const int check = (10 - sum % 10) % 10;
    return s.at(10).unicode() - '0' == check;
}

// A linear search; a code not in the table, such as "103", gives an empty name.
QString IssuingOffice(const QString &code)
{
    for (const Office &o : kOffices)
        if (code == QLatin1String(o.code))
            return QString::fromUtf8(o.name);
    return QString();
}

CheckOutcome CheckPartitaIvaText(const QString &editText)
{
    const QString number = UpperCase(editText);
    if (number.size() != 11)
        return CheckOutcome::Retry(
            QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
    if (!IsValidPartitaIva(number))
        return CheckOutcome::Wrong(QStringLiteral(
            "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
            "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato."));
    // The office code is cut from editText, the text as typed.
    return CheckOutcome::Info(QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                             "E' stato rilasciato dall'Ufficio IVA del Comune di ")
                              + IssuingOffice(MidChars(editText, 8, 3)) + QStringLiteral("."));
}

// ---------------------------------------------------------------------------------------------
// Payment card

int CardTypeOf(const QString &s)
{
    // Only digits among the first 20 characters are kept, so spaces or dashes between groups are
    // skipped.
    QList<int> digits;
    for (QChar c : LeftChars(s, 20))
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c.unicode() - '0');
    if (digits.isEmpty())
        return 0;
    // From the second-to-last digit leftwards every second digit is doubled (less 9 above 9);
    // the last digit is the check digit.
    int sum = 0;
    bool doubled = true;
    // Luhn sum: "4111111111111111" doubles the seven 1s at even indices to 14 and the leading 4 to
    // 8, and adds seven plain 1s, giving 29. The check is (10 - 9) % 10 = 1, which matches the
    // last digit.
    for (qsizetype i = digits.size() - 2; i >= 0; --i, doubled = !doubled) {
        int d = digits.at(i);
        if (doubled) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
    }
    const int check = (10 - sum % 10) % 10;
    // A valid number maps its first digit d to d - 2, so 3, 4, 5 and 6 give types 1 to 4. Other
    // first digits fall outside that range, and a lone "0" passes the sum but gives -2. An invalid
    // number gives 0.
    return digits.last() == check ? digits.first() - 2 : 0;
}

QString CardBrandOf(int cardType, const QString &trimmedNumber)
{
    switch (cardType) {
    // Type 1 needs the second character to tell the brands apart. It is taken from the trimmed
    // text as typed, so "3 7…" has prefix "3 " and names no brand.
    case 1: {
        const QString prefix = LeftChars(trimmedNumber, 2);
        auto is = [&prefix](std::initializer_list<const char *> list) {
            for (const char *p : list)
                if (prefix == QLatin1String(p))
                    return true;
            return false;
        };
        if (is({"30", "36", "38"}))
            return QStringLiteral("Diner's Club / Carte Blanche");
        if (is({"34", "37"}))
            return QStringLiteral("American Express");
        if (is({"31", "33", "35"}))
            return QStringLiteral("JCB");
        return QString();
    }
    case 2:
        return QStringLiteral("Visa");
    case 3:
        return QStringLiteral("MasterCard");
    case 4:
        return QStringLiteral("Discover");
    default:
        return QString();
    }
}

CheckOutcome CheckCartaText(const QString &editText)
{
    const QString trimmed = Trim(editText);
    if (trimmed.isEmpty())
        return CheckOutcome::Retry(QStringLiteral(
            "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."));
    // The card type is computed from the untrimmed text, while the brand prefix and the message
    // use the trimmed one.
    const int type = CardTypeOf(editText);
    if (type < 1 || type > 4)
        return CheckOutcome::Wrong(QStringLiteral(
            "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
            "Non è quindi possibile fornire informazioni relative al tipo di carta di credito."));
    const QString brand = CardBrandOf(type, trimmed);
    // A valid number beginning 3 with no known second digit names no brand: nothing is said.
    if (brand.isEmpty())
        return CheckOutcome::Silent();
    return CheckOutcome::Info(QStringLiteral("Il numero di carta di credito ") + trimmed
                              + QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + brand
                              + QStringLiteral("."));
}

// ---------------------------------------------------------------------------------------------
// IBAN

QString IbanLettersToDigits(const QString &s)
{
    // Each letter A to Z becomes its two-digit value 10 to 35; every other character, digits
    // included, is copied as it is, so the output is at most twice as long.
    QString out;
    out.reserve(s.size() * 2);
    for (QChar c : s) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            out += QString::number(c.unicode() - 'A' + 10);
        else
            out += c;
    }
    return out;
}

int IbanMod97(const QString &s)
{
    QString text = UpperCase(s);
    // A leading "IBAN" is a label, not part of the code; letters further on belong to the account.
    if (text.startsWith(QLatin1String("IBAN")))
        text.remove(0, 4);
    // The first four characters (country and check digits) move to the end before the letters are
    // converted.
    text = text.mid(4) + text.left(4);
    const QString digits = IbanLettersToDigits(text);
    // Empty input, and below any character left that is not a digit, give 0, which never counts as
    // valid.
    if (digits.isEmpty())
        return 0;
    // The remainder of the whole number, one digit at a time: r stays below 97.
    int r = 0;
    // Long division digit by digit keeps r below 97: "3214" goes 3, 32, 321 % 97 = 30, 304 % 97 =
    // 13.
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        r = (r * 10 + (c.unicode() - '0')) % 97;
    }
    return r;
}

bool IsValidIban(const QString &s)
{
    QString compact = s;
    // Only spaces are removed; a tab or a dash reaches IbanMod97 and makes it return 0.
    compact.remove(QLatin1Char(' '));
    return IbanMod97(compact) == 1;
}

CheckOutcome CheckIbanText(const QString &editText)
{
    const QString iban = Trim(editText);
    // The trimmed text must be exactly 27 characters, inner spaces included, even though
    // IsValidIban drops them before computing the remainder.
    if (iban.size() != 27)
        return CheckOutcome::Retry(QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
    if (IsValidIban(iban))
        return CheckOutcome::Info(QStringLiteral("L'IBAN digitato è VALIDO."));
    return CheckOutcome::Wrong(QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
}
