/*
 * Ties the shared export window to the invoice kind, its export settings and its guide text.
 */
#include "invoice_services/ExpFatture.h"

TfrmExpFatture::TfrmExpFatture(QWidget *owner, const YearArchive &archive)
    : TDocumentExportWindow(owner, DocumentKind::Invoice, archive, InvoiceExport(), GuideExpFatture())
{
    setObjectName(QStringLiteral("frmExpFatture"));
}
