#include "shell/AreaPlaceholder.h"

#include "common/Controls.h"
#include "common/Messages.h"
#include "shell/Avvio.h"

TAreaPlaceholder::TAreaPlaceholder(const char *name, const QString &caption, QWidget *parent) : TMainForm(caption, true, parent)
{
    setObjectName(QString::fromLatin1(name));
    MakeLabel(this, "lblTitolo", 40, 40, 600, 30, caption.trimmed());
    MakeLabel(this, "lblAvviso", 40, 75, 600, 24, NotYetAvailableNotice);
    cmdEsci = MakeButton(this, "cmdEsci", 40, 115, 120, 30, QStringLiteral("Esci"));
    connect(cmdEsci, &QPushButton::clicked, this, [this] { FormClose(); });
}

void TAreaPlaceholder::FormClose() { ShowInstead(frmAvvio, this); }
