#include "quote_services/ExpPreventivi.h"

TfrmExpPreventivi::TfrmExpPreventivi(QWidget *owner)
    : TDocumentExportWindow(owner, DocumentKind::Quote, QuoteExport(), GuideExpPreventivi())
{
    setObjectName(QStringLiteral("frmExpPreventivi"));
}
