#include "quote_services/Crea_PDF_Prev.h"

#include "quote_services/QuotePage.h"

TfrmCrea_PDF_Prev::TfrmCrea_PDF_Prev(QWidget *owner)
    : TQuoteOutputForm(owner, QStringLiteral(" Esporta in PDF"), 372, 296, QStringLiteral("Crea PDF"), 137)
{
    setObjectName(QStringLiteral("frmCrea_PDF_Prev"));
    explain(Action::Pdf, QColor(0xC0, 0x20, 0x20));
}

void TfrmCrea_PDF_Prev::btnStampaClick()
{
    exportPage(QuotePdfPath(), QStringLiteral("Preventivo"),
               QStringLiteral("non è stato possibile creare il file PDF del preventivo."));
}
