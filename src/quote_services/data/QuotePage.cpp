/*
 * Supplies the quote's fixed page texts and uses them with the shared document page builder and
 * filler; also names the quote PDF file. The texts are rebuilt on every build and every fill.
 */
#include "quote_services/data/QuotePage.h"

#include "common/data/ProgramFolder.h"

DocumentPageTexts QuotePageTexts()
{
    DocumentPageTexts t;
    t.reportName = QStringLiteral("Preventivo");
    t.numberPrefix = QStringLiteral("Preventivo n. ");
    t.totalCaption = QStringLiteral("TOT. PREVENTIVO");
    t.privacyNote = QStringLiteral("I dati personali del Cliente saranno trattati nel rispetto della normativa sulla "
                                   "privacy esclusivamente per l'erogazione del servizio e non saranno forniti a terzi.");
    t.closingNote = QStringLiteral("CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.");
    t.privacyWidth = 194;
    t.totalsDividerHeight = 9.5;
    return t;
}

std::unique_ptr<Report> BuildQuotePage() { return BuildDocumentPage(QuotePageTexts()); }

void FillQuotePage(Report &page, const QuotePageData &data, const QImage &logo)
{
    FillDocumentPage(page, QuotePageTexts(), data, logo);
}

// The file name is appended straight to ProgramFolder(); no separator is added here.
QString QuotePdfPath() { return ProgramFolder() + QStringLiteral("Preventivo.pdf"); }
