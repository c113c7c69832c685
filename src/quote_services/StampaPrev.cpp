#include "quote_services/StampaPrev.h"

TfrmStampaPrev::TfrmStampaPrev(QWidget *owner)
    : TQuoteOutputForm(owner, QStringLiteral(" Stampa preventivo"), 364, 289, QStringLiteral("Stampa"), 137)
{
    setObjectName(QStringLiteral("frmStampaPrev"));
    explain(Action::Print, QColor(0x42, 0x7A, 0xA8));
}

void TfrmStampaPrev::btnStampaClick()
{
    printPage(QStringLiteral("la stampa del preventivo non è riuscita."));
}
