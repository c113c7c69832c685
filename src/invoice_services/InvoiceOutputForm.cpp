/*
 * Binds the shared output form to the invoice page. The page is built once in the constructor and
 * is filled each time from the editor's controls and the loaded logo.
 */
#include "invoice_services/InvoiceOutputForm.h"

#include "invoice_services/data/InvoicePage.h"

TInvoiceOutputForm::TInvoiceOutputForm(QWidget *owner, const OutputWindowLayout &layout)
    : TDocumentOutputForm(owner, layout, BuildInvoicePage())
{
}

void TInvoiceOutputForm::fillPage()
{
    InvoicePageFill(repDocumento(), ReadInvoicePageData(editor()), logo());
}

// The invoice page data is read exactly like any document's page data.
InvoicePageData ReadInvoicePageData(const QWidget *editor) { return ReadDocumentPageData(editor); }
