#pragma once
// Shows the quote on screen in the quote editor in the print preview.
#include "documents/DocumentOutputForm.h"

class TfrmAnteprimaPrev : public TDocumentOutputForm
{
    Q_OBJECT
public:
    TfrmAnteprimaPrev(QWidget *owner, const DocumentPageData &document);
    // Fills and prepares the page, shows the modal preview, then closes.
    void btnStampaClick() override;
};

// The editor's preview button: a fresh window owned by the editor, shown modally, destroyed.
void OpenAnteprimaPrev(QWidget *editor, const DocumentPageData &document);
