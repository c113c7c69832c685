#pragma once
// The customer search: the ten criteria over "Clienti.pro", the sorted customer lines, and the
// picked card handed to the customer card ("clienti") or to an editor's customer block
// ("preventivi", "fatture").
#include "registries/RegistryWindows.h"

class TfrmTrovaClienti : public TRegistrySearchWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *owner);
};
