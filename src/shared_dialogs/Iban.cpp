/*
 * IBAN window: an edit of up to 27 characters that accepts any key, trimmed and upper-cased while
 * typing, judged by CheckIbanText.
 */
#include "shared_dialogs/Iban.h"

TfrmIban::TfrmIban(QWidget *owner)
    : TCheckWindow(owner, QStringLiteral(" Controllo IBAN"),
                   QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."), "txtIban", 27, KeyFilter::Any)
{
    setObjectName(QStringLiteral("frmIban"));
    txtIban = edit;
    trimAndUpperCaseWhileTyping();
}

void ShowIbanCheck(QWidget *owner, const QString &text) { RunCheckWindow(new TfrmIban(owner), text); }
