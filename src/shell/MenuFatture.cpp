#include "shell/MenuFatture.h"

#include "common/ProgramFolder.h"
#include "common/Text.h"
#include "invoice_editor/Fatture.h"
#include "shell/Avvio.h"

TfrmMenuFatture *frmMenuFatture = nullptr;

TfrmMenuFatture::TfrmMenuFatture(QWidget *parent) : TMainForm(QStringLiteral(" Velmora - Archivio fatture proforma"), true, parent)
{
    setObjectName(QStringLiteral("frmMenuFatture"));
    MakeLabel(this, "lblAnnoCaption", 40, 40, 200, 20, QStringLiteral("Anno:"));
    txtAnno = MakeEdit(this, "txtAnno", 40, 65, 100, 24, 4);
    cmdApri = MakeButton(this, "cmdApri", 160, 62, 100, 30, QStringLiteral("Apri"));
    cmdEsci = MakeButton(this, "cmdEsci", 40, 110, 100, 30, QStringLiteral("Esci"));
    lblMemory = MakeHiddenLabel(this, "lblMemory", QStringLiteral("avvio"));
    connect(cmdApri, &QPushButton::clicked, this, [this] { cmdApriClick(); });
    connect(cmdEsci, &QPushButton::clicked, this, [this] { FormClose(); });
}

void TfrmMenuFatture::cmdApriClick()
{
    const QString year = Trim(txtAnno->text());
    if (txtAnno->text().size() != 4 || !IsDigitsOnly(year))
        return;
    frmFatture->lblFile->setText(ProgramFolder() + year + QStringLiteral(".fat"));
    frmFatture->lblAnno->setText(year);
    frmFatture->setWindowTitle(QStringLiteral(" Velmora - Emissione fatture proforma anno ") + year);
    ShowInstead(frmFatture, this);
}

void TfrmMenuFatture::FormClose() { ShowInstead(frmAvvio, this); }
