#include "shell/CambiaPassword.h"

#include "shell/Password.h"

TfrmCambiaPassword *frmCambiaPassword = nullptr;

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent) : TMainForm(QStringLiteral(" Velmora - Cambia password"), false, parent)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setFixedSize(360, 200);
    cmdAnnulla = MakeButton(this, "cmdAnnulla", 20, 150, 150, 30, QStringLiteral("Annulla"));
    connect(cmdAnnulla, &QPushButton::clicked, this, [this] { FormClose(); });
}

void TfrmCambiaPassword::FormClose() { ShowInstead(frmPassword, this); }
