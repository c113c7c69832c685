#pragma once
// Prints the quote on screen in the quote editor.
#include "documents/DocumentOutputForm.h"

class TfrmStampaPrev : public TDocumentOutputForm
{
    Q_OBJECT
public:
    TfrmStampaPrev(QWidget *owner, const DocumentPageData &document);
    // Fills and prepares the page and prints it after the print dialog, then closes.
    void btnStampaClick() override;
};

// The editor's print button: a fresh window owned by the editor, shown modally, destroyed.
void OpenStampaPrev(QWidget *editor, const DocumentPageData &document);
