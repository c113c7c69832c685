/*
 * Quote search window: the shared search window with the quote kind, archive, caption, list design
 * and number caption "Preventivo n.".
 */
#include "quote_services/TrovaPreventivi.h"

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget *owner, const YearArchive &archive)
    : TDocumentSearchWindow(owner, DocumentKind::Quote, archive, QStringLiteral(" Trova preventivi in archivio"), QuoteSearchList(),
                            QStringLiteral("Preventivo n."))
{
    setObjectName(QStringLiteral("frmTrovaPreventivi"));
}
