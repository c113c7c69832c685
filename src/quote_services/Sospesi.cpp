#include "quote_services/Sospesi.h"

#include "quote_editor/Preventivi.h"

TfrmSospesi::TfrmSospesi(QWidget *owner)
    : TDocumentListWindow(owner, QStringLiteral(" Riepilogo preventivi in sospeso"), PendingQuoteList(), frmPreventivi)
{
    setObjectName(QStringLiteral("frmSospesi"));
}
