/*
 * Wires the quote PDF window: the shared output form with the quote page builder and filler, the
 * editor's page data and its own layout.
 */
#include "quote_services/Crea_PDF_Prev.h"

#include "quote_services/data/QuotePage.h"

TfrmCrea_PDF_Prev::TfrmCrea_PDF_Prev(QWidget *owner, const DocumentPageData &document)
    : TDocumentOutputForm(owner, {BuildQuotePage, FillQuotePage}, document,
                          {.caption = QStringLiteral(" Esporta in PDF"), .width = 372, .height = 296,
                           .panelHeight = 222, .buttonTop = 250, .annullaWidth = 137, .actionLeft = 217,
                           .actionWidth = 137, .actionText = QStringLiteral("Crea PDF")})
{
    setObjectName(QStringLiteral("frmCrea_PDF_Prev"));
    explain(Action::Pdf, QColor(0xC0, 0x20, 0x20));
}

void TfrmCrea_PDF_Prev::btnStampaClick()
{
    // The page is exported to QuotePdfPath() under the name "Preventivo"; the message is the one
    // reported when the export fails.
    exportPage(QuotePdfPath(), QStringLiteral("Preventivo"),
               QStringLiteral("non è stato possibile creare il file PDF del preventivo."));
}

void OpenCrea_PDF_Prev(QWidget *editor, const DocumentPageData &document)
{
    RunOutputWindow<TfrmCrea_PDF_Prev>(editor, document);
}
