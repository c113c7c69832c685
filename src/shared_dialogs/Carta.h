#pragma once
// Payment-card check window: the card number typed or handed by the caller, checked on "Controlla".
#include "shared_dialogs/CheckWindow.h"
#include "shared_dialogs/data/Checks.h"

class TfrmCarta : public TCheckWindow
{
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget *owner);
    TEdit *txtNumero = nullptr;

protected:
    CheckOutcome check(const QString &editText) const override { return CheckCartaText(editText); }
};

// The card button of a customer or supplier card: the card-number window with the field's text.
void ShowCartaCheck(QWidget *owner, const QString &text);
