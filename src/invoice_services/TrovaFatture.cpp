#include "invoice_services/TrovaFatture.h"

#include "invoice_editor/Fatture.h"

TfrmTrovaFatture::TfrmTrovaFatture(QWidget *owner)
    : TDocumentSearchWindow(owner, QStringLiteral(" Trova fatture in archivio"), InvoiceSearchList(),
                            QStringLiteral("Fattura Proforma n."), QStringLiteral("fatture"), frmFatture)
{
    setObjectName(QStringLiteral("frmTrovaFatture"));
}
