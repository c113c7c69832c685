/*
 * Wires the quote print window. It is the shared output form with the quote page builder and
 * filler, the editor's page data and its own layout. Its print action reports a failure with a
 * message specific to the quote.
 */
#include "quote_services/StampaPrev.h"

#include "quote_services/data/QuotePage.h"

TfrmStampaPrev::TfrmStampaPrev(QWidget *owner, const DocumentPageData &document)
    : TDocumentOutputForm(owner, {BuildQuotePage, FillQuotePage}, document,
                          {.caption = QStringLiteral(" Stampa preventivo"), .width = 364, .height = 289,
                           .panelHeight = 215, .buttonTop = 243, .annullaWidth = 137, .actionLeft = 209,
                           .actionWidth = 137, .actionText = QStringLiteral("Stampa")})
{
    setObjectName(QStringLiteral("frmStampaPrev"));
    explain(Action::Print, QColor(0x42, 0x7A, 0xA8));
}

void TfrmStampaPrev::btnStampaClick()
{
    printPage(QStringLiteral("la stampa del preventivo non è riuscita."));
}

void OpenStampaPrev(QWidget *editor, const DocumentPageData &document)
{
    RunOutputWindow<TfrmStampaPrev>(editor, document);
}
