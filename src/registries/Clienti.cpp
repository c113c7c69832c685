#include "registries/Clienti.h"

#include "common/Controls.h"
#include "shell/Avvio.h"

TfrmClienti *frmClienti = nullptr;

TfrmClienti::TfrmClienti(QWidget *parent) : TMainForm(QStringLiteral(" Velmora - Archivio anagrafico clienti"), true, parent)
{
    setObjectName(QStringLiteral("frmClienti"));
    MakeLabel(this, "lblTitolo", 40, 40, 600, 30, windowTitle().trimmed());
    cmdEsci = MakeButton(this, "cmdEsci", 40, 90, 120, 30, QStringLiteral("Esci"));
    connect(cmdEsci, &QPushButton::clicked, this, [this] { FormClose(); });
}

void TfrmClienti::FormClose() { ShowInstead(frmAvvio, this); }
