#pragma once
// The customer card over "Clienti.pro": a registry card with the customer's 38 fields.
#include "registries/RegistryCard.h"

class TfrmClienti : public TRegistryCard
{
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget *parent = nullptr);
};

extern TfrmClienti *frmClienti;
