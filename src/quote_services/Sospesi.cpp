#include "quote_services/Sospesi.h"

TfrmSospesi::TfrmSospesi(QWidget *owner)
    : TDocumentListWindow(owner, DocumentKind::Quote, QStringLiteral(" Riepilogo preventivi in sospeso"), PendingQuoteList())
{
    setObjectName(QStringLiteral("frmSospesi"));
}
