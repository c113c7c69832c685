#include "invoice_services/StampaFat.h"

TfrmStampaFat::TfrmStampaFat(QWidget *owner)
    : TInvoiceOutputForm(owner, {.caption = QStringLiteral(" Stampa fattura proforma"),
                                 .width = 364, .height = 287, .panelHeight = 215, .buttonTop = 243,
                                 .annullaWidth = 145, .actionLeft = 200, .actionWidth = 145,
                                 .actionText = QStringLiteral("Stampa")})
{
    setObjectName(QStringLiteral("frmStampaFat"));
    explain(Action::Print, QColor(0x42, 0x7A, 0xA8));
}

void TfrmStampaFat::btnStampaClick()
{
    printPage(QStringLiteral("la stampa della fattura proforma non è riuscita."));
}

void OpenStampaFat(QWidget *editor) { RunOutputWindow<TfrmStampaFat>(editor); }
