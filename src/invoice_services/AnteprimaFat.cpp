/*
 * Builds the print preview window of the pro-forma invoice on the shared document output form,
 * handing it the invoice page builder and filler and its own size and texts.
 */
#include "invoice_services/AnteprimaFat.h"

#include "invoice_services/data/InvoicePage.h"

TfrmAnteprimaFat::TfrmAnteprimaFat(QWidget *owner, const DocumentPageData &document)
    : TDocumentOutputForm(owner, {BuildInvoicePage, InvoicePageFill}, document,
                          {.caption = QStringLiteral(" Anteprima di stampa"), .width = 364, .height = 287,
                           .panelHeight = 215, .buttonTop = 243, .annullaWidth = 145, .actionLeft = 200,
                           .actionWidth = 145, .actionText = QStringLiteral("Mostra anteprima")})
{
    setObjectName(QStringLiteral("frmAnteprimaFat"));
    // Sets the window's preview explanation in the same colour the PDF window uses, so both
    // invoice windows look alike.
    explain(Action::Preview, QColor(0x42, 0x7A, 0xA8));
}

void TfrmAnteprimaFat::btnStampaClick()
{
    // The message is the one shown when the preview cannot be produced.
    previewPage(QStringLiteral("non è stato possibile mostrare l'anteprima della fattura proforma."));
}

void OpenAnteprimaFat(QWidget *editor, const DocumentPageData &document)
{
    // The window is created and run by the shared helper, so it exists only for this one call.
    RunOutputWindow<TfrmAnteprimaFat>(editor, document);
}
