#pragma once
// Fiscal-code check: whether a person's 16-character Italian fiscal code carries the right
// check letter.
#include "shell/CheckWindow.h"

// True when s holds 16 characters from "0"-"9" and "A"-"Z" and its sixteenth is the check letter
// of the first fifteen. Any other text (another length, lower case, blanks, punctuation,
// accented letters) is not valid.
bool IsValidCodFisc(const QString &s);

// The verdict of "Controlla" for the edit's text.
CheckOutcome CheckCodFiscText(const QString &editText);

class TfrmCodFisc : public TCheckWindow
{
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *owner);
    TEdit *txtCodFisc = nullptr;

protected:
    CheckOutcome check(const QString &editText) const override { return CheckCodFiscText(editText); }
};

// The fiscal-code button of a card or editor: the fiscal-code window with the field's text,
// or the VAT-number window when the trimmed text is not empty and all digits.
void ShowCodFiscCheck(QWidget *owner, const QString &text);
