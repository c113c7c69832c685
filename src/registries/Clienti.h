#pragma once
// The customer card over "Clienti.pro": a registry card with the customer's 38 fields.
#include "registries/RegistryCard.h"

class TfrmClienti : public TRegistryCard
{
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget *parent = nullptr);

    // The search (handed where a pick goes: this card), the cards to contact again and the export.
    void cmdTrovaClick() override;
    void cmdRicontattaClick() override;
    void cmdEsportaClick() override;
};

extern TfrmClienti *frmClienti;
