#pragma once
// Saves the pro-forma invoice on screen in the invoice editor as "Fattura.pdf" in the program
// folder.
#include "invoice_services/InvoiceOutputForm.h"

class TfrmCrea_PDF_Fat : public TInvoiceOutputForm
{
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_Fat(QWidget *owner);
    // Fills, prepares and exports the page (title and subject "Fattura"); after a successful
    // export asks whether to open the file, and opening it closes the window. A failed export
    // is reported, leaves any earlier file whole and the window open.
    void btnStampaClick() override;
};

// The editor's PDF button: a fresh window owned by the editor, shown modally, destroyed.
void OpenCrea_PDF_Fat(QWidget *editor);
