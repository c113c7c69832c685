#include "invoice_services/Sospese.h"

#include "invoice_editor/Fatture.h"

TfrmSospese::TfrmSospese(QWidget *owner)
    : TDocumentListWindow(owner, QStringLiteral(" Riepilogo fatture non saldate"), UnpaidInvoiceList(), frmFatture)
{
    setObjectName(QStringLiteral("frmSospese"));
}
