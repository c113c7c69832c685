#pragma once
// Stands in for the window until its own unit is built.
#include "shell/AreaPlaceholder.h"

class TfrmClienti : public TAreaPlaceholder
{
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget *parent = nullptr) : TAreaPlaceholder("frmClienti", QStringLiteral(" Velmora - Archivio anagrafico clienti"), parent) {}
};

extern TfrmClienti *frmClienti;
