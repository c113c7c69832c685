#pragma once
// Prints the pro-forma invoice on screen in the invoice editor.
#include "invoice_services/InvoiceOutputForm.h"

class TfrmStampaFat : public TInvoiceOutputForm
{
    Q_OBJECT
public:
    explicit TfrmStampaFat(QWidget *owner);
    // Fills and prepares the page and prints it after the print dialog, then closes.
    void btnStampaClick() override;
};

// The editor's print button: a fresh window owned by the editor, shown modally, destroyed.
void OpenStampaFat(QWidget *editor);
