#pragma once
// Stands in for the window until its own unit is built.
#include "shell/AreaPlaceholder.h"

class TfrmStatistiche : public TAreaPlaceholder
{
    Q_OBJECT
public:
    explicit TfrmStatistiche(QWidget *parent = nullptr) : TAreaPlaceholder("frmStatistiche", QStringLiteral(" Velmora - Grafici statistici incassi mensili"), parent) {}
};

extern TfrmStatistiche *frmStatistiche;
