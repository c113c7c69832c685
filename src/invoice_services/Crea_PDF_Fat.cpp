/*
 * Builds the PDF export window of the pro-forma invoice on the shared document output form,
 * handing it the invoice page builder and filler and its own size and texts.
 */
#include "invoice_services/Crea_PDF_Fat.h"

#include "invoice_services/data/InvoicePage.h"

TfrmCrea_PDF_Fat::TfrmCrea_PDF_Fat(QWidget *owner, const DocumentPageData &document)
    : TDocumentOutputForm(owner, {BuildInvoicePage, InvoicePageFill}, document,
                          {.caption = QStringLiteral(" Esporta in PDF"), .width = 363, .height = 299,
                           .panelHeight = 223, .buttonTop = 254, .annullaWidth = 137, .actionLeft = 208,
                           .actionWidth = 137, .actionText = QStringLiteral("Crea PDF")})
{
    setObjectName(QStringLiteral("frmCrea_PDF_Fat"));
    // Uses the same explanation colour as the preview window.
    explain(Action::Pdf, QColor(0x42, 0x7A, 0xA8));
}

void TfrmCrea_PDF_Fat::btnStampaClick()
{
    // The target path is taken from InvoicePdfPath on every click. The last argument is the
    // message shown when the file cannot be written.
    exportPage(InvoicePdfPath(), QStringLiteral("Fattura"),
               QStringLiteral("non è stato possibile creare il file PDF della fattura proforma."));
}

void OpenCrea_PDF_Fat(QWidget *editor, const DocumentPageData &document)
{
    // Created and run by the shared helper, so each click gets a new window.
    RunOutputWindow<TfrmCrea_PDF_Fat>(editor, document);
}
