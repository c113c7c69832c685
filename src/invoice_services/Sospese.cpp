/*
 * Opens the shared document list window on invoices, with the unpaid-invoice list and its own
 * caption.
 */
#include "invoice_services/Sospese.h"

TfrmSospese::TfrmSospese(QWidget *owner, const YearArchive &archive)
    : TDocumentListWindow(owner, DocumentKind::Invoice, archive, QStringLiteral(" Riepilogo fatture non saldate"), UnpaidInvoiceList())
{
    setObjectName(QStringLiteral("frmSospese"));
}
