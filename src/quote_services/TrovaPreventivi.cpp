#include "quote_services/TrovaPreventivi.h"

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget *owner)
    : TDocumentSearchWindow(owner, DocumentKind::Quote, QStringLiteral(" Trova preventivi in archivio"), QuoteSearchList(),
                            QStringLiteral("Preventivo n."))
{
    setObjectName(QStringLiteral("frmTrovaPreventivi"));
}
