#pragma once
// The pro-forma invoice's print, preview and PDF windows: the document output window over the
// invoice page, filled from the invoice editor.
#include "documents/DocumentOutputForm.h"
#include "invoice_services/data/InvoicePage.h"

class TInvoiceOutputForm : public TDocumentOutputForm
{
    Q_OBJECT
public:
    // owner: the invoice editor, whose controls the page is filled from.
    TInvoiceOutputForm(QWidget *owner, const OutputWindowLayout &layout);

protected:
    // InvoicePageFill from the editor's controls and the logo loaded when the window was shown.
    void fillPage() override;
};

// The invoice editor's texts read through its field table.
InvoicePageData ReadInvoicePageData(const QWidget *editor);
