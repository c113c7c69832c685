#pragma once
// The quote's print, preview and PDF windows: the document output window over the quote page,
// filled from the quote editor.
#include "documents/DocumentOutputForm.h"
#include "quote_services/data/QuotePage.h"

class TQuoteOutputForm : public TDocumentOutputForm
{
    Q_OBJECT
public:
    // owner: the quote editor, whose controls the page is filled from.
    TQuoteOutputForm(QWidget *owner, const OutputWindowLayout &layout);

protected:
    // FillQuotePage from the editor's controls and the logo loaded when the window was shown.
    void fillPage() override;
};

// The quote editor's texts read through its field table.
QuotePageData ReadQuotePageData(const QWidget *editor);
