#pragma once
// The pro-forma invoice editor: the document editor over the year's ".fat" archive, with the
// paid flag "Saldata", the numbering of section "Numerazione Fatture", the import of a quote,
// the monthly, quarterly and yearly summaries and its own transport dialog.
#include "documents/DocumentEditor.h"

class TfrmFatture : public TDocumentEditor
{
    Q_OBJECT
public:
    explicit TfrmFatture(QWidget *parent = nullptr);

    void cmdTrovaClick() override;
    void cmdSospeseClick() override;
    void cmdStampaClick() override;
    void cmdAnteprimaClick() override;
    void cmdPDFClick() override;
    void cmdEsportaClick() override;
    void cmdNumerazioneClick() override;
    void cmdGuidaClick() override;
    void cmdDatiComputerClick() override;
    void cmdImpPreventivoClick();
    void cmdRiepMensileClick();
    void cmdRiepTrimestraleClick();
    void cmdRiepAnnualeClick();

    QLabel *cmdImpPreventivo = nullptr;
    QLabel *cmdRiepMensile = nullptr, *cmdRiepTrimestrale = nullptr, *cmdRiepAnnuale = nullptr;
    QFrame *shpImporta = nullptr, *shpRiepiloghi = nullptr;

private:
    void layoutCommandBar();
};

// The texts of the invoice editor (captions, hints, numbering section, save warnings).
DocumentEditorTexts InvoiceEditorTexts();

extern TfrmFatture *frmFatture;
