#pragma once
// IBAN check: the ISO 13616 remainder test (MOD 97-10) of an IBAN of the Italian length.
#include "shell/CheckWindow.h"

// s with every letter "A"-"Z" replaced by its number, A = 10 ... Z = 35 (lower case stays).
QString IbanLettersToDigits(const QString &s);
// The remainder by 97 of s upper-cased, without a leading "IBAN", its first four characters
// moved to the end and its letters turned to digits; 0 when anything but digits and letters
// is left, or nothing at all.
int IbanMod97(const QString &s);
// True when IbanMod97 of s without its blanks is 1.
bool IsValidIban(const QString &s);

// The verdict of "Controlla" for the edit's text.
CheckOutcome CheckIbanText(const QString &editText);

class TfrmIban : public TCheckWindow
{
    Q_OBJECT
public:
    explicit TfrmIban(QWidget *owner);
    TEdit *txtIban = nullptr;

protected:
    CheckOutcome check(const QString &editText) const override { return CheckIbanText(editText); }
};

// The IBAN button of a customer or supplier card: the IBAN window with the field's text.
void ShowIbanCheck(QWidget *owner, const QString &text);
