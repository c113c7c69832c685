/*
 * Checks a payment-card number in three steps. CardTypeOf runs the Luhn test on the digits and
 * turns the first digit into a type. CardBrandOf then names the brand from the type and the first
 * two characters, and CheckCartaText turns the pair into a Retry, Wrong, Silent or Info outcome
 * for the check window. TfrmCarta connects that verdict to an edit that accepts digits only and is
 * trimmed and upper-cased while typing.
 */
#include "shell/Carta.h"

#include "common/Text.h"

int CardTypeOf(const QString &s)
{
    QList<int> digits;
    // Non-digits are skipped, but they still use up places in the 20-character window, and leading
    // blanks count too because s is not trimmed.
    for (QChar c : LeftChars(s, 20))
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c.unicode() - '0');
    if (digits.isEmpty())
        return 0;
    // From the second-to-last digit leftwards every second digit is doubled (less 9 above 9);
    // the last digit is the check digit.
    int sum = 0;
    bool doubled = true;
    // Starting at size - 2 leaves the last digit out of the sum; with a single digit the loop
    // never runs and the sum stays 0.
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
    // For example, with "42" the 4 is doubled to 8, and the check (10 - 8) % 10 = 2 matches the
    // last digit, so the type is 4 - 2 = 2 (Visa). "18" also passes the test but gives 1 - 2 = -1,
    // which CheckCartaText reports as wrong.
    return digits.last() == check ? digits.first() - 2 : 0;
}

QString CardBrandOf(int cardType, const QString &trimmedNumber)
{
    switch (cardType) {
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

TfrmCarta::TfrmCarta(QWidget *owner)
    : TCheckWindow(owner, QStringLiteral(" Controllo carta di credito"),
                   QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
                   "txtNumero", 30)
{
    setObjectName(QStringLiteral("frmCarta"));
    txtNumero = edit;
    acceptDigitsOnly();
    trimAndUpperCaseWhileTyping();
}

void ShowCartaCheck(QWidget *owner, const QString &text) { RunCheckWindow(new TfrmCarta(owner), text); }
