#include "quote_services/QuoteOutputForm.h"

#include "quote_editor/Preventivi.h"
#include "quote_services/data/QuotePage.h"

TQuoteOutputForm::TQuoteOutputForm(QWidget *owner, const OutputWindowLayout &layout)
    : TDocumentOutputForm(owner, layout, BuildQuotePage())
{
}

void TQuoteOutputForm::fillPage()
{
    FillQuotePage(repDocumento(), ReadQuotePageData(editor(frmPreventivi)), logo());
}

QuotePageData ReadQuotePageData(const QWidget *editor) { return ReadDocumentPageData(editor); }
