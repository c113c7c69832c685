#include "quote_services/AnteprimaPrev.h"

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget *owner)
    : TQuoteOutputForm(owner, QStringLiteral(" Anteprima di stampa"), 364, 283, QStringLiteral("Mostra anteprima"), 145)
{
    setObjectName(QStringLiteral("frmAnteprimaPrev"));
    explain(Action::Preview, QColor(0x42, 0x7A, 0xA8));
}

void TfrmAnteprimaPrev::btnStampaClick()
{
    previewPage(QStringLiteral("non è stato possibile mostrare l'anteprima del preventivo."));
}
