#pragma once
// The customer search: the ten criteria over "Clienti.pro", the sorted customer lines, and the
// picked card handed where its opener says: the customer card, or an editor's customer block.
#include "registries/RegistryWindows.h"

class TfrmTrovaClienti : public TRegistrySearchWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *owner);
};
