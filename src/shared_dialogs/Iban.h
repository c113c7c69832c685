#pragma once
// IBAN check window: the IBAN typed or handed by the caller, checked on "Controlla".
#include "shared_dialogs/CheckWindow.h"
#include "shared_dialogs/data/Checks.h"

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
