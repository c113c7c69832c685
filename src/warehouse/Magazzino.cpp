#include "warehouse/Magazzino.h"

#include "common/Controls.h"
#include "shell/Avvio.h"

TfrmMagazzino *frmMagazzino = nullptr;

TfrmMagazzino::TfrmMagazzino(QWidget *parent) : TMainForm(QStringLiteral(" Velmora - Archivio magazzino"), true, parent)
{
    setObjectName(QStringLiteral("frmMagazzino"));
    MakeLabel(this, "lblTitolo", 40, 40, 600, 30, windowTitle().trimmed());
    cmdEsci = MakeButton(this, "cmdEsci", 40, 90, 120, 30, QStringLiteral("Esci"));
    connect(cmdEsci, &QPushButton::clicked, this, [this] { FormClose(); });
}

void TfrmMagazzino::FormClose() { ShowInstead(frmAvvio, this); }
