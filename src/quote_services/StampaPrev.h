#pragma once
// Prints the quote on screen in the quote editor.
#include "quote_services/QuoteOutputForm.h"

class TfrmStampaPrev : public TQuoteOutputForm
{
    Q_OBJECT
public:
    explicit TfrmStampaPrev(QWidget *owner);
    // Fills and prepares the page and prints it after the print dialog, then closes.
    void btnStampaClick() override;
};

// The editor's print button: a fresh window owned by the editor, shown modally, destroyed.
void OpenStampaPrev(QWidget *editor);
