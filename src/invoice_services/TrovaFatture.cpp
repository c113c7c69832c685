/*
 * Sets up the shared document search window for invoices: their archive kind, this title, the
 * invoice list format and number caption.
 */
#include "invoice_services/TrovaFatture.h"

TfrmTrovaFatture::TfrmTrovaFatture(QWidget *owner, const YearArchive &archive)
    : TDocumentSearchWindow(owner, DocumentKind::Invoice, archive, QStringLiteral(" Trova fatture in archivio"), InvoiceSearchList(),
                            QStringLiteral("Fattura Proforma n."))
{
    setObjectName(QStringLiteral("frmTrovaFatture"));
}
