#pragma once
// Login window: the program's main window.
#include "common/Controls.h"
#include "common/Forms.h"

class TfrmPassword : public TMainForm
{
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget *parent = nullptr);
    void FormClose() override;
    void cmdEntraClick();

    TEdit *txtPassword = nullptr;
    QPushButton *cmdEntra = nullptr;
    QPushButton *cmdEsci = nullptr;
};

extern TfrmPassword *frmPassword;
