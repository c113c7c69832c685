#pragma once
// Saves the quote on screen in the quote editor as "Preventivo.pdf" in the program folder.
#include "documents/DocumentOutputForm.h"

class TfrmCrea_PDF_Prev : public TDocumentOutputForm
{
    Q_OBJECT
public:
    TfrmCrea_PDF_Prev(QWidget *owner, const DocumentPageData &document);
    // Fills, prepares and exports the page; after a successful export asks whether to open
    // the file, and opening it closes the window. A failed export is reported and changes no file.
    void btnStampaClick() override;
};

// The editor's PDF button: a fresh window owned by the editor, shown modally, destroyed.
void OpenCrea_PDF_Prev(QWidget *editor, const DocumentPageData &document);
