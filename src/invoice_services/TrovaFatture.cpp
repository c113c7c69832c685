#include "invoice_services/TrovaFatture.h"

TfrmTrovaFatture::TfrmTrovaFatture(QWidget *owner)
    : TDocumentSearchWindow(owner, DocumentKind::Invoice, QStringLiteral(" Trova fatture in archivio"), InvoiceSearchList(),
                            QStringLiteral("Fattura Proforma n."))
{
    setObjectName(QStringLiteral("frmTrovaFatture"));
}
