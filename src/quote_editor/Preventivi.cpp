#include "quote_editor/Preventivi.h"

#include "common/Controls.h"
#include "shell/Avvio.h"

TfrmPreventivi *frmPreventivi = nullptr;

TfrmPreventivi::TfrmPreventivi(QWidget *parent) : TMainForm(QStringLiteral(" Velmora - Emissione preventivi"), true, parent)
{
    setObjectName(QStringLiteral("frmPreventivi"));
    lblFile = MakeHiddenLabel(this, "lblFile");
    lblAnno = MakeHiddenLabel(this, "lblAnno");
    lblPosizione = MakeHiddenLabel(this, "lblPosizione");
    MakeLabel(this, "lblTitolo", 40, 40, 600, 30, windowTitle().trimmed());
    cmdEsci = MakeButton(this, "cmdEsci", 40, 90, 120, 30, QStringLiteral("Esci"));
    connect(cmdEsci, &QPushButton::clicked, this, [this] { FormClose(); });
}

void TfrmPreventivi::FormClose() { ShowInstead(frmAvvio, this); }
