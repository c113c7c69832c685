#pragma once
// VAT-number check: whether an 11-digit Italian VAT number carries the right check digit, and
// which VAT office issued it.
#include "shell/CheckWindow.h"

// True when s holds exactly 11 digits and the eleventh is the check digit of the first ten.
bool IsValidPartitaIva(const QString &s);
// The office named by a three-digit code (digits 8 to 10 of a VAT number); empty when the code
// has no office.
QString IssuingOffice(const QString &code);

// The verdict of "Controlla" for the edit's text.
CheckOutcome CheckPartitaIvaText(const QString &editText);

class TfrmPartitaIva : public TCheckWindow
{
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *owner);
    TEdit *txtPartitaIva = nullptr;

protected:
    CheckOutcome check(const QString &editText) const override { return CheckPartitaIvaText(editText); }
};

// The VAT-number button of a card or editor: the VAT-number window with the field's text.
void ShowPartitaIvaCheck(QWidget *owner, const QString &text);
