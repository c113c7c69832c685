/*
 * Pending quotes window: the shared list window with the quote kind, archive, caption and
 * pending-quote list design.
 */
#include "quote_services/Sospesi.h"

TfrmSospesi::TfrmSospesi(QWidget *owner, const YearArchive &archive)
    : TDocumentListWindow(owner, DocumentKind::Quote, archive, QStringLiteral(" Riepilogo preventivi in sospeso"), PendingQuoteList())
{
    setObjectName(QStringLiteral("frmSospesi"));
}
