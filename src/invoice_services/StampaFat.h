#pragma once
// Prints the pro-forma invoice on screen in the invoice editor.
#include "documents/DocumentOutputForm.h"

class TfrmStampaFat : public TDocumentOutputForm
{
    Q_OBJECT
public:
    TfrmStampaFat(QWidget *owner, const DocumentPageData &document);
    // Fills and prepares the page and prints it after the print dialog, then closes.
    void btnStampaClick() override;
};

// The editor's print button: a fresh window owned by the editor, shown modally, destroyed.
void OpenStampaFat(QWidget *editor, const DocumentPageData &document);
