#pragma once
// The quote editor: the document editor over the year's ".pre" archive, with the pending flag
// "In sospeso", the numbering of section "Numerazione Preventivi", the windows of the quote
// services and its own transport dialog.
#include "documents/DocumentEditor.h"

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
};

// The texts of the quote editor (captions, hints, numbering section, save warnings).
DocumentEditorTexts QuoteEditorTexts();

extern TfrmPreventivi *frmPreventivi;
