#include "invoice_services/Sospese.h"

TfrmSospese::TfrmSospese(QWidget *owner)
    : TDocumentListWindow(owner, DocumentKind::Invoice, QStringLiteral(" Riepilogo fatture non saldate"), UnpaidInvoiceList())
{
    setObjectName(QStringLiteral("frmSospese"));
}
