#pragma once
// Payment-card number check: the Luhn test and the card brand named by the leading digits.
#include "shell/CheckWindow.h"

// The digits among the first 20 characters of s pass the Luhn test: the first digit minus 2
// (1 for a number beginning with 3, 2 for 4, 3 for 5, 4 for 6; other first digits give values
// outside 1-4, a 2 gives 0). Otherwise, and for a text without digits, 0.
int CardTypeOf(const QString &s);
// The brand of a card type (1-4) by the first two characters of the trimmed number; empty when
// the type names none (a type-1 number not beginning 30/31/33/34/35/36/37/38, any other type).
QString CardBrandOf(int cardType, const QString &trimmedNumber);

// The verdict of "Controlla" for the edit's text.
CheckOutcome CheckCartaText(const QString &editText);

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
