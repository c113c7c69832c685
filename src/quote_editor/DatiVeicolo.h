#pragma once
// The transport data dialog of the quote editor: six free texts copied in by the caller and
// written back into the editor's hidden transport labels by "Applica e chiudi".
#include "common/Controls.h"
#include "common/Forms.h"

class TfrmDatiVeicolo : public TDialogForm
{
    Q_OBJECT
public:
    explicit TfrmDatiVeicolo(QWidget *owner = nullptr);
    void FormShow() override;
    void btnApplicaClick();
    void btnAnnullaClick();

    QLabel *lblMemory = nullptr; // caller key: only "preventivi" is written back
    QLabel *lblIstruzioni = nullptr;
    QLabel *imgSezione = nullptr;
    TEdit *txtVeicolo = nullptr;
    TEdit *txtMarca = nullptr;
    TEdit *txtColore = nullptr;
    TEdit *txtImmatricolazione = nullptr;
    TEdit *txtAlimentazione = nullptr;
    TEdit *txtTarga = nullptr;
    QPushButton *btnAnnulla = nullptr;
    QPushButton *btnApplica = nullptr;
};
