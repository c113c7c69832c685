#pragma once
// Fiscal-code check window: the fiscal code typed or handed by the caller, checked on "Controlla".
#include "shared_dialogs/CheckWindow.h"
#include "shared_dialogs/data/Checks.h"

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
