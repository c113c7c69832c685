/*
 * Quote export window: the shared export window with the quote kind, archive, export design and
 * help topic.
 */
#include "quote_services/ExpPreventivi.h"

TfrmExpPreventivi::TfrmExpPreventivi(QWidget *owner, const YearArchive &archive)
    : TDocumentExportWindow(owner, DocumentKind::Quote, archive, QuoteExport(), GuideExpPreventivi())
{
    setObjectName(QStringLiteral("frmExpPreventivi"));
}
