#pragma once
// Password change window.
#include "common/Controls.h"
#include "common/Forms.h"

class TfrmCambiaPassword : public TMainForm
{
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *parent = nullptr);
    void FormClose() override;
    QPushButton *cmdAnnulla = nullptr;
};

extern TfrmCambiaPassword *frmCambiaPassword;
