#pragma once
// The suppliers flagged to be contacted again, with their open questions; a pick brings the
// card onto the supplier card.
#include "registries/RegistryWindows.h"

class TfrmRicontattaFor : public TRecontactWindow
{
    Q_OBJECT
public:
    explicit TfrmRicontattaFor(QWidget *owner);
};
