#pragma once
// The supplier card over "Fornitori.pro": a registry card with the supplier's 30 fields.
#include "registries/RegistryCard.h"

class TfrmFornitori : public TRegistryCard
{
    Q_OBJECT
public:
    explicit TfrmFornitori(QWidget *parent = nullptr);
};

extern TfrmFornitori *frmFornitori;
