#pragma once
// The customers flagged to be contacted again, with their open questions; a pick brings the
// card onto the customer card.
#include "registries/RegistryWindows.h"

class TfrmRicontatta : public TRecontactWindow
{
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget *owner);
};
