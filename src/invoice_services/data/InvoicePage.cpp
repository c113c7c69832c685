/*
 * Gives the pro-forma invoice its own texts on the shared document page. The page template and its
 * filling both get these texts from InvoicePageTexts, so the two never disagree; the invoice page
 * differs only in these captions, notes and two layout numbers.
 */
#include "invoice_services/data/InvoicePage.h"

#include "common/data/ProgramFolder.h"

DocumentPageTexts InvoicePageTexts()
{
    DocumentPageTexts t;
    t.reportName = QStringLiteral("Fattura Proforma");
    t.numberPrefix = QStringLiteral("Fattura Proforma n. ");
    t.totalCaption = QStringLiteral("TOT. DOCUMENTO");
    t.privacyNote = QStringLiteral("I dati personali del Cliente saranno trattati ai sensi della normativa vigente sulla "
                                   "privacy esclusivamente per l'erogazione del servizio e non saranno forniti a terzi.");
    t.closingNote = QStringLiteral("La presente fattura proforma non ha valore fiscale. La fattura fiscale sarà emessa "
                                   "contestualmente al pagamento dei corrispettivi.");
    // The two layout numbers the shared page takes from these texts: the width of the privacy note
    // and the height of the divider by the totals.
    t.privacyWidth = 184;
    t.totalsDividerHeight = 9.6;
    return t;
}

std::unique_ptr<Report> BuildInvoicePage() { return BuildDocumentPage(InvoicePageTexts()); }

void InvoicePageFill(Report &page, const InvoicePageData &data, const QImage &logo)
{
    FillDocumentPage(page, InvoicePageTexts(), data, logo);
}

QString InvoicePdfPath() { return ProgramFolder() + QStringLiteral("Fattura.pdf"); }
