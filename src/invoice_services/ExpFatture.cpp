#include "invoice_services/ExpFatture.h"

TfrmExpFatture::TfrmExpFatture(QWidget *owner)
    : TDocumentExportWindow(owner, DocumentKind::Invoice, InvoiceExport(), GuideExpFatture())
{
    setObjectName(QStringLiteral("frmExpFatture"));
}
