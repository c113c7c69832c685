/*
 * Card-number window: a digits-only edit of up to 30 characters, trimmed and upper-cased while
 * typing, judged by CheckCartaText.
 */
#include "shared_dialogs/Carta.h"

TfrmCarta::TfrmCarta(QWidget *owner)
    : TCheckWindow(owner, QStringLiteral(" Controllo carta di credito"),
                   QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
                   "txtNumero", 30, KeyFilter::Digits)
{
    setObjectName(QStringLiteral("frmCarta"));
    txtNumero = edit;
    trimAndUpperCaseWhileTyping();
}

void ShowCartaCheck(QWidget *owner, const QString &text) { RunCheckWindow(new TfrmCarta(owner), text); }
