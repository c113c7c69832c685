#include "shell/Password.h"

#include "shell/Avvio.h"

TfrmPassword *frmPassword = nullptr;

TfrmPassword::TfrmPassword(QWidget *parent) : TMainForm(QStringLiteral(" Velmora - Accesso"), false, parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    setFixedSize(360, 160);
    MakeLabel(this, "lblPassword", 20, 20, 200, 20, QStringLiteral("Password:"));
    txtPassword = MakeEdit(this, "txtPassword", 20, 45, 320, 24);
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdEntra = MakeButton(this, "cmdEntra", 20, 100, 150, 30, QStringLiteral("Entra"));
    cmdEsci = MakeButton(this, "cmdEsci", 190, 100, 150, 30, QStringLiteral("Esci"));
    connect(cmdEntra, &QPushButton::clicked, this, [this] { cmdEntraClick(); });
    connect(cmdEsci, &QPushButton::clicked, this, [this] { FormClose(); });
}

void TfrmPassword::cmdEntraClick()
{
    txtPassword->clear();
    ShowInstead(frmAvvio, this);
}

void TfrmPassword::FormClose()
{
    hide();
    TerminateApplication();
}
