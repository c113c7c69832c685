/*
 * Checks an IBAN typed in a check window. IbanLettersToDigits feeds IbanMod97, which IsValidIban
 * calls after removing the blanks. CheckIbanText trims the text, asks for exactly 27 characters,
 * and turns the remainder test into a Retry, Info or Wrong outcome for TfrmIban's check.
 */
#include "shell/Iban.h"

#include "common/Text.h"

QString IbanLettersToDigits(const QString &s)
{
    QString out;
    out.reserve(s.size() * 2);
    for (QChar c : s) {
        // Each letter becomes two digits, because A = 10 and Z = 35, so the output can be up to
        // twice as long as the input.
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
    // The first four characters move to the end before the remainder is taken, so "AB12CD34"
    // becomes "CD34AB12".
    text = text.mid(4) + text.left(4);
    const QString digits = IbanLettersToDigits(text);
    if (digits.isEmpty())
        return 0;
    // The remainder of the whole number, one digit at a time: r stays below 97.
    int r = 0;
    for (QChar c : digits) {
        // Any character left that is not a digit makes the result 0, such as punctuation or a
        // letter outside A-Z, and IsValidIban reads 0 as invalid.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        // Each step multiplies the running remainder by 10 and adds one digit, so r never exceeds
        // 96 * 10 + 9 = 969 and int cannot overflow however long the text is.
        r = (r * 10 + (c.unicode() - '0')) % 97;
    }
    return r;
}

bool IsValidIban(const QString &s)
{
    QString compact = s;
    compact.remove(QLatin1Char(' '));
    return IbanMod97(compact) == 1;
}

CheckOutcome CheckIbanText(const QString &editText)
{
    const QString iban = Trim(editText);
    // The length is counted after trimming only, so blanks inside still count; IsValidIban removes
    // them afterwards.
    if (iban.size() != 27)
        return CheckOutcome::Retry(QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
    if (IsValidIban(iban))
        return CheckOutcome::Info(QStringLiteral("L'IBAN digitato è VALIDO."));
    return CheckOutcome::Wrong(QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
}

TfrmIban::TfrmIban(QWidget *owner)
    : TCheckWindow(owner, QStringLiteral(" Controllo IBAN"),
                   QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."), "txtIban", 27)
{
    setObjectName(QStringLiteral("frmIban"));
    txtIban = edit;
    // The edit built by the base window is aliased as txtIban, and it is trimmed and upper-cased
    // while the user types.
    trimAndUpperCaseWhileTyping();
}

void ShowIbanCheck(QWidget *owner, const QString &text) { RunCheckWindow(new TfrmIban(owner), text); }
