#pragma once
// Shows the pro-forma invoice on screen in the invoice editor in the print preview.
#include "documents/DocumentOutputForm.h"

class TfrmAnteprimaFat : public TDocumentOutputForm
{
    Q_OBJECT
public:
    TfrmAnteprimaFat(QWidget *owner, const DocumentPageData &document);
    // Fills and prepares the page, shows the modal preview "Fattura Proforma", then closes.
    void btnStampaClick() override;
};

// The editor's preview button: a fresh window owned by the editor, shown modally, destroyed.
void OpenAnteprimaFat(QWidget *editor, const DocumentPageData &document);
