/*
 * Binds the shared output form to the quote page. The page is built once at construction and
 * filled from the editor's controls whenever fillPage runs.
 */
#include "quote_services/QuoteOutputForm.h"

#include "quote_services/data/QuotePage.h"

TQuoteOutputForm::TQuoteOutputForm(QWidget *owner, const OutputWindowLayout &layout)
    : TDocumentOutputForm(owner, layout, BuildQuotePage())
{
}

void TQuoteOutputForm::fillPage()
{
    FillQuotePage(repDocumento(), ReadQuotePageData(editor()), logo());
}

QuotePageData ReadQuotePageData(const QWidget *editor) { return ReadDocumentPageData(editor); }
