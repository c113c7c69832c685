#pragma once
// Stands in for the window until its own unit is built.
#include "shell/AreaPlaceholder.h"

class TfrmMagazzino : public TAreaPlaceholder
{
    Q_OBJECT
public:
    explicit TfrmMagazzino(QWidget *parent = nullptr) : TAreaPlaceholder("frmMagazzino", QStringLiteral(" Velmora - Archivio magazzino"), parent) {}
};

extern TfrmMagazzino *frmMagazzino;
