/*
 * Wires the quote print preview window. It is the shared output form built with the quote page
 * builder and filler, the editor's page data and this window's own size and button layout. Its
 * preview action carries a failure message that names the quote preview.
 */
#include "quote_services/AnteprimaPrev.h"

#include "quote_services/data/QuotePage.h"

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget *owner, const DocumentPageData &document)
    : TDocumentOutputForm(owner, {BuildQuotePage, FillQuotePage}, document,
                          {.caption = QStringLiteral(" Anteprima di stampa"), .width = 364, .height = 283,
                           .panelHeight = 209, .buttonTop = 237, .annullaWidth = 145, .actionLeft = 201,
                           .actionWidth = 145, .actionText = QStringLiteral("Mostra anteprima")})
{
    setObjectName(QStringLiteral("frmAnteprimaPrev"));
    explain(Action::Preview, QColor(0x42, 0x7A, 0xA8));
}

void TfrmAnteprimaPrev::btnStampaClick()
{
    previewPage(QStringLiteral("non è stato possibile mostrare l'anteprima del preventivo."));
}

void OpenAnteprimaPrev(QWidget *editor, const DocumentPageData &document)
{
    RunOutputWindow<TfrmAnteprimaPrev>(editor, document);
}
