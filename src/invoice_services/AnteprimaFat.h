#pragma once
// Shows the pro-forma invoice on screen in the invoice editor in the print preview.
#include "invoice_services/InvoiceOutputForm.h"

class TfrmAnteprimaFat : public TInvoiceOutputForm
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaFat(QWidget *owner);
    // Fills and prepares the page, shows the modal preview "Fattura Proforma", then closes.
    void btnStampaClick() override;
};

// The editor's preview button: a fresh window owned by the editor, shown modally, destroyed.
void OpenAnteprimaFat(QWidget *editor);
