#pragma once
// Shows the quote on screen in the quote editor in the print preview.
#include "quote_services/QuoteOutputForm.h"

class TfrmAnteprimaPrev : public TQuoteOutputForm
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaPrev(QWidget *owner);
    // Fills and prepares the page, shows the modal preview, then closes.
    void btnStampaClick() override;
};

// The editor's preview button: a fresh window owned by the editor, shown modally, destroyed.
void OpenAnteprimaPrev(QWidget *editor);
