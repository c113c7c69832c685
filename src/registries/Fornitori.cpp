#include "registries/Fornitori.h"

#include "common/Controls.h"
#include "shell/Avvio.h"

TfrmFornitori *frmFornitori = nullptr;

TfrmFornitori::TfrmFornitori(QWidget *parent) : TMainForm(QStringLiteral(" Velmora - Archivio anagrafico fornitori"), true, parent)
{
    setObjectName(QStringLiteral("frmFornitori"));
    MakeLabel(this, "lblTitolo", 40, 40, 600, 30, windowTitle().trimmed());
    cmdEsci = MakeButton(this, "cmdEsci", 40, 90, 120, 30, QStringLiteral("Esci"));
    connect(cmdEsci, &QPushButton::clicked, this, [this] { FormClose(); });
}

void TfrmFornitori::FormClose() { ShowInstead(frmAvvio, this); }
