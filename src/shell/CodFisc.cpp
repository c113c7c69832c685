/*
 * Validates a 16-character fiscal code by summing position-weighted values of its first fifteen
 * characters and comparing the sixteenth with the letter that the sum picks; an all-digit entry
 * goes to the VAT-number check instead.
 */
#include "shell/CodFisc.h"

#include "common/Text.h"
#include "shell/PartitaIVA.h"

namespace {

// Values of "0"-"9" and "A"-"Z" at the odd positions (1, 3, ... 15) of the code.
constexpr int kOddDigit[10] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
constexpr int kOddLetter[26] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18,
                                20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};

bool IsCodeChar(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Position is 1-based. At even positions a digit counts its value and a letter its alphabet index.
int CharValue(QChar c, int position)
{
    // Only digits and A-Z get here once IsCodeChar has passed, so anything up to '9' is a digit
    // and every other character indexes the letter table from 'A'.
    const bool digit = c <= QLatin1Char('9');
    const int index = digit ? c.unicode() - '0' : c.unicode() - 'A';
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
    for (int i = 1; i <= 15; ++i)
        sum += CharValue(s.at(i - 1), i);
    // The sum modulo 26 picks the letter: a sum of 27 gives 1, so the sixteenth character must be
    // B.
    return s.at(15) == QChar(u'A' + sum % 26);
}

CheckOutcome CheckCodFiscText(const QString &editText)
{
    // Lower case is accepted because the text is upper-cased first, but it is not trimmed, so a
    // leading or trailing blank makes the length wrong.
    const QString code = UpperCase(editText);
    if (code.size() != 16)
        return CheckOutcome::Retry(
            QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
    if (IsValidCodFisc(code))
        return CheckOutcome::Info(QStringLiteral("Il codice fiscale digitato è VALIDO."));
    return CheckOutcome::Wrong(QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
}

TfrmCodFisc::TfrmCodFisc(QWidget *owner)
    : TCheckWindow(owner, QStringLiteral(" Controllo codice fiscale"),
                   QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."), "txtCodFisc", 16)
{
    setObjectName(QStringLiteral("frmCodFisc"));
    txtCodFisc = edit;
    trimAndUpperCaseWhileTyping();
}

void ShowCodFiscCheck(QWidget *owner, const QString &text)
{
    const QString trimmed = Trim(text);
    if (!trimmed.isEmpty() && IsDigitsOnly(trimmed)) {
        ShowPartitaIvaCheck(owner, trimmed);
        return;
    }
    RunCheckWindow(new TfrmCodFisc(owner), trimmed);
}
