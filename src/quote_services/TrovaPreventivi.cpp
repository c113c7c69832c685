#include "quote_services/TrovaPreventivi.h"

#include "quote_editor/Preventivi.h"

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget *owner)
    : TDocumentSearchWindow(owner, QStringLiteral(" Trova preventivi in archivio"), QuoteSearchList(),
                            QStringLiteral("Preventivo n."), QStringLiteral("preventivi"), frmPreventivi)
{
    setObjectName(QStringLiteral("frmTrovaPreventivi"));
}
