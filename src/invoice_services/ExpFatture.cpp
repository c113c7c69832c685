#include "invoice_services/ExpFatture.h"

#include "invoice_editor/Fatture.h"

TfrmExpFatture::TfrmExpFatture(QWidget *owner)
    : TDocumentExportWindow(owner, InvoiceExport(), GuideExpFatture(), frmFatture)
{
    setObjectName(QStringLiteral("frmExpFatture"));
}
