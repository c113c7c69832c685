/*
 * Builds the VAT-number check window on TCheckWindow with an 11-character, digits-only field, kept
 * as txtPartitaIva. ShowPartitaIvaCheck passes the caller's text to RunCheckWindow.
 */
#include "shared_dialogs/PartitaIVA.h"

TfrmPartitaIva::TfrmPartitaIva(QWidget *owner)
    : TCheckWindow(owner, QStringLiteral(" Controllo partita IVA"),
                   QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                   "txtPartitaIva", 11, KeyFilter::Digits)
{
    setObjectName(QStringLiteral("frmPartitaIva"));
    txtPartitaIva = edit;
}

void ShowPartitaIvaCheck(QWidget *owner, const QString &text) { RunCheckWindow(new TfrmPartitaIva(owner), text); }
