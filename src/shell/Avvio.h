#pragma once
// Main menu: opens each area and ends the program.
#include "common/Controls.h"
#include "common/Forms.h"

class TfrmAvvio : public TMainForm
{
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *parent = nullptr);
    void FormClose() override;

    QPushButton *cmdClienti = nullptr;
    QPushButton *cmdFornitori = nullptr;
    QPushButton *cmdMagazzino = nullptr;
    QPushButton *cmdRiepilogo = nullptr;
    QPushButton *cmdPreventivi = nullptr;
    QPushButton *cmdFatture = nullptr;
    QPushButton *imgEsci = nullptr;
};

extern TfrmAvvio *frmAvvio;
