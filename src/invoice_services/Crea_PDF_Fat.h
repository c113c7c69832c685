#pragma once
// Saves the pro-forma invoice on screen in the invoice editor as "Fattura.pdf" in the program
// folder.
#include "documents/DocumentOutputForm.h"

class TfrmCrea_PDF_Fat : public TDocumentOutputForm
{
    Q_OBJECT
public:
    TfrmCrea_PDF_Fat(QWidget *owner, const DocumentPageData &document);
    // Fills, prepares and exports the page (title and subject "Fattura"); after a successful
    // export asks whether to open the file, and opening it closes the window. A failed export
    // is reported, leaves any earlier file whole and the window open.
    void btnStampaClick() override;
};

// The editor's PDF button: a fresh window owned by the editor, shown modally, destroyed.
void OpenCrea_PDF_Fat(QWidget *editor, const DocumentPageData &document);
