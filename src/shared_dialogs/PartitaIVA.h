#pragma once
// VAT-number check window: the VAT number typed or handed by the caller, checked on "Controlla".
#include "shared_dialogs/CheckWindow.h"
#include "shared_dialogs/data/Checks.h"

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
