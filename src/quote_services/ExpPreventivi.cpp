#include "quote_services/ExpPreventivi.h"

#include "quote_editor/Preventivi.h"

TfrmExpPreventivi::TfrmExpPreventivi(QWidget *owner)
    : TDocumentExportWindow(owner, QuoteExport(), GuideExpPreventivi(), frmPreventivi)
{
    setObjectName(QStringLiteral("frmExpPreventivi"));
}
