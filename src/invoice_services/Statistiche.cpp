#include "invoice_services/Statistiche.h"

#include "common/Controls.h"
#include "shell/Avvio.h"

TfrmStatistiche *frmStatistiche = nullptr;

TfrmStatistiche::TfrmStatistiche(QWidget *parent) : TMainForm(QStringLiteral(" Velmora - Grafici statistici incassi mensili"), true, parent)
{
    setObjectName(QStringLiteral("frmStatistiche"));
    MakeLabel(this, "lblTitolo", 40, 40, 600, 30, windowTitle().trimmed());
    cmdEsci = MakeButton(this, "cmdEsci", 40, 90, 120, 30, QStringLiteral("Esci"));
    connect(cmdEsci, &QPushButton::clicked, this, [this] { FormClose(); });
}

void TfrmStatistiche::FormClose() { ShowInstead(frmAvvio, this); }
