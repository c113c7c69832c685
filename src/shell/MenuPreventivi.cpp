#include "shell/MenuPreventivi.h"

#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "quote_editor/Preventivi.h"
#include "shell/Avvio.h"

TfrmMenuPreventivi *frmMenuPreventivi = nullptr;

TfrmMenuPreventivi::TfrmMenuPreventivi(QWidget *parent) : TMainForm(QStringLiteral(" Velmora - Archivio preventivi"), true, parent)
{
    setObjectName(QStringLiteral("frmMenuPreventivi"));
    MakeLabel(this, "lblAnnoCaption", 40, 40, 200, 20, QStringLiteral("Anno:"));
    txtAnno = MakeEdit(this, "txtAnno", 40, 65, 100, 24, 4);
    cmdApri = MakeButton(this, "cmdApri", 160, 62, 100, 30, QStringLiteral("Apri"));
    cmdEsci = MakeButton(this, "cmdEsci", 40, 110, 100, 30, QStringLiteral("Esci"));
    lblMemory = MakeHiddenLabel(this, "lblMemory", QStringLiteral("avvio"));
    connect(cmdApri, &QPushButton::clicked, this, [this] { cmdApriClick(); });
    connect(cmdEsci, &QPushButton::clicked, this, [this] { FormClose(); });
}

void TfrmMenuPreventivi::cmdApriClick()
{
    const QString year = Trim(txtAnno->text());
    if (txtAnno->text().size() != 4 || !IsDigitsOnly(year))
        return;
    frmPreventivi->lblFile->setText(ProgramFolder() + year + QStringLiteral(".pre"));
    frmPreventivi->setWindowTitle(QStringLiteral(" Velmora - Emissione preventivi anno ") + year);
    ShowInstead(frmPreventivi, this);
}

void TfrmMenuPreventivi::FormClose() { ShowInstead(frmAvvio, this); }
