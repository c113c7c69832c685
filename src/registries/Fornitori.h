#pragma once
// The supplier card over "Fornitori.pro": a registry card with the supplier's 30 fields.
#include "registries/RegistryCard.h"

class TfrmFornitori : public TRegistryCard
{
    Q_OBJECT
public:
    explicit TfrmFornitori(QWidget *parent = nullptr);

    // The search (handed where a pick goes: this card), the cards to contact again and the export.
    void cmdTrovaClick() override;
    void cmdRicontattaClick() override;
    void cmdEsportaClick() override;
};

extern TfrmFornitori *frmFornitori;
