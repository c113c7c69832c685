#include "invoice_editor/Fatture.h"

#include "common/Controls.h"
#include "shell/Avvio.h"

TfrmFatture *frmFatture = nullptr;

TfrmFatture::TfrmFatture(QWidget *parent) : TMainForm(QStringLiteral(" Velmora - Emissione fatture proforma"), true, parent)
{
    setObjectName(QStringLiteral("frmFatture"));
    lblFile = MakeHiddenLabel(this, "lblFile");
    lblAnno = MakeHiddenLabel(this, "lblAnno");
    lblPosizione = MakeHiddenLabel(this, "lblPosizione");
    memVeicolo = MakeHiddenLabel(this, "memVeicolo");
    memMarca = MakeHiddenLabel(this, "memMarca");
    memColore = MakeHiddenLabel(this, "memColore");
    memImmatricolazione = MakeHiddenLabel(this, "memImmatricolazione");
    memAlimentazione = MakeHiddenLabel(this, "memAlimentazione");
    memTarga = MakeHiddenLabel(this, "memTarga");
    MakeLabel(this, "lblTitolo", 40, 40, 600, 30, windowTitle().trimmed());
    cmdEsci = MakeButton(this, "cmdEsci", 40, 90, 120, 30, QStringLiteral("Esci"));
    connect(cmdEsci, &QPushButton::clicked, this, [this] { FormClose(); });
}

void TfrmFatture::FormClose() { ShowInstead(frmAvvio, this); }
