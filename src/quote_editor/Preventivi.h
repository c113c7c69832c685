#pragma once
// The quote editor: the document editor with the quote's captions, hints, numbering section,
// and the windows of the quote services.
#include "quote_editor/DocumentEditor.h"

class TfrmPreventivi : public TDocumentEditor
{
    Q_OBJECT
public:
    explicit TfrmPreventivi(QWidget *parent = nullptr);

    void cmdTrovaClick() override;
    void cmdSospeseClick() override;
    void cmdStampaClick() override;
    void cmdAnteprimaClick() override;
    void cmdPDFClick() override;
    void cmdEsportaClick() override;
    void cmdNumerazioneClick() override;
    void cmdGuidaClick() override;
    void cmdDatiComputerClick() override;
    void impClienteClick() override;
    void impMagClick(int row) override;

    // The title and text the guide window shows for this editor.

protected:
};

// The texts of the quote editor.
DocumentEditorTexts QuoteEditorTexts();

extern TfrmPreventivi *frmPreventivi;
