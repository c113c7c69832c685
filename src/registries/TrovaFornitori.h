#pragma once
// The supplier search: the ten criteria over "Fornitori.pro", the sorted supplier lines, and the
// picked card handed to the supplier card ("fornitori") or to the product card's supplier
// fields ("magazzino").
#include "registries/RegistryWindows.h"

class TfrmTrovaFornitori : public TRegistrySearchWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaFornitori(QWidget *owner);
};
