#include "shell/MenuRiepilogo.h"

#include "shell/Avvio.h"

TfrmMenuRiepilogo *frmMenuRiepilogo = nullptr;

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget *parent) : TMainForm(QStringLiteral(" Velmora - Inventario"), true, parent)
{
    setObjectName(QStringLiteral("frmMenuRiepilogo"));
    cmdEsci = MakeButton(this, "cmdEsci", 40, 110, 100, 30, QStringLiteral("Esci"));
    connect(cmdEsci, &QPushButton::clicked, this, [this] { FormClose(); });
}

void TfrmMenuRiepilogo::FormClose() { ShowInstead(frmAvvio, this); }
