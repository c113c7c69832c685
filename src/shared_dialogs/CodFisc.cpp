/*
 * Fiscal-code window: an edit of up to 16 characters that accepts any key, trimmed and upper-cased
 * while typing.
 */
#include "shared_dialogs/CodFisc.h"

#include "common/data/Text.h"
#include "shared_dialogs/PartitaIVA.h"

TfrmCodFisc::TfrmCodFisc(QWidget *owner)
    : TCheckWindow(owner, QStringLiteral(" Controllo codice fiscale"),
                   QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."), "txtCodFisc", 16, KeyFilter::Any)
{
    setObjectName(QStringLiteral("frmCodFisc"));
    txtCodFisc = edit;
    trimAndUpperCaseWhileTyping();
}

void ShowCodFiscCheck(QWidget *owner, const QString &text)
{
    const QString trimmed = Trim(text);
    // For example, "01234567890" opens the VAT-number window, while "" or any text with a letter
    // opens the fiscal-code window.
    if (!trimmed.isEmpty() && IsDigitsOnly(trimmed)) {
        ShowPartitaIvaCheck(owner, trimmed);
        return;
    }
    RunCheckWindow(new TfrmCodFisc(owner), trimmed);
}
