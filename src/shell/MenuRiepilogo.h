#pragma once
// Inventory menu.
#include "common/Controls.h"
#include "common/Forms.h"

class TfrmMenuRiepilogo : public TMainForm
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogo(QWidget *parent = nullptr);
    void FormClose() override;
    QPushButton *cmdEsci = nullptr;
};

extern TfrmMenuRiepilogo *frmMenuRiepilogo;
