#pragma once
// Transport details of the invoice on screen: six texts that the invoice window keeps in
// hidden labels. "Applica e chiudi" writes them back into the invoice window (only for the
// caller key "fatture"); "Annulla" drops them. Nothing reaches the archive before "Salva".
#include "common/Controls.h"
#include "common/Forms.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

class TfrmDatiFattura : public TDialogForm
{
    Q_OBJECT
public:
    explicit TfrmDatiFattura(QWidget *owner);
    void FormShow() override;
    void btnApplicaClick();
    void btnAnnullaClick();

    QLabel *lblMemory = nullptr; // caller key
    TEdit *txtVeicolo = nullptr;          // "Destinazione merce:"
    TEdit *txtMarca = nullptr;            // "Vettore:"
    TEdit *txtColore = nullptr;           // "Aspetto esteriore dei beni:"
    TEdit *txtImmatricolazione = nullptr; // "Porto:"
    TEdit *txtAlimentazione = nullptr;    // "Causale del trasporto:"
    TEdit *txtTarga = nullptr;            // "Numero colli:"
    QPushButton *btnAnnulla = nullptr;
    QPushButton *btnApplica = nullptr;

private:
    TEdit *addField(QWidget *panel, const char *name, const char *frameName, const QString &caption, int x, int y,
                    int maxLength);
};
