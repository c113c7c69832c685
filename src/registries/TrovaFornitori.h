#pragma once
// The supplier search: the ten criteria over "Fornitori.pro", the sorted supplier lines, and the
// picked card handed where its opener says: the supplier card, or the product card's supplier
// fields.
#include "registries/RegistryWindows.h"

class TfrmTrovaFornitori : public TRegistrySearchWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaFornitori(QWidget *owner);
};
