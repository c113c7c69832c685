/*
 * Sets up the pro-forma invoice print window on the shared output form. The form gets the invoice
 * page builder and filler, the window's sizes, the place and caption of its action button, and a
 * print action that reports its own failure text.
 */
#include "invoice_services/StampaFat.h"

#include "invoice_services/data/InvoicePage.h"

TfrmStampaFat::TfrmStampaFat(QWidget *owner, const DocumentPageData &document)
    : TDocumentOutputForm(owner, {BuildInvoicePage, InvoicePageFill}, document,
                          {.caption = QStringLiteral(" Stampa fattura proforma"), .width = 364, .height = 287,
                           .panelHeight = 215, .buttonTop = 243, .annullaWidth = 145, .actionLeft = 200,
                           .actionWidth = 145, .actionText = QStringLiteral("Stampa")})
{
    setObjectName(QStringLiteral("frmStampaFat"));
    explain(Action::Print, QColor(0x42, 0x7A, 0xA8));
}

void TfrmStampaFat::btnStampaClick()
{
    printPage(QStringLiteral("la stampa della fattura proforma non è riuscita."));
}

void OpenStampaFat(QWidget *editor, const DocumentPageData &document)
{
    // A new window of this type is built over the editor and run by the shared output-window
    // helper.
    RunOutputWindow<TfrmStampaFat>(editor, document);
}
