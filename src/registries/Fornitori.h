#pragma once
// Stands in for the window until its own unit is built.
#include "shell/AreaPlaceholder.h"

class TfrmFornitori : public TAreaPlaceholder
{
    Q_OBJECT
public:
    explicit TfrmFornitori(QWidget *parent = nullptr) : TAreaPlaceholder("frmFornitori", QStringLiteral(" Velmora - Archivio anagrafico fornitori"), parent) {}
};

extern TfrmFornitori *frmFornitori;
