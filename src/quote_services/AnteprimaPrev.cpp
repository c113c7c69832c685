#include "quote_services/AnteprimaPrev.h"

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget *owner)
    : TQuoteOutputForm(owner, {.caption = QStringLiteral(" Anteprima di stampa"),
                               .width = 364, .height = 283, .panelHeight = 209, .buttonTop = 237,
                               .annullaWidth = 145, .actionLeft = 201, .actionWidth = 145,
                               .actionText = QStringLiteral("Mostra anteprima")})
{
    setObjectName(QStringLiteral("frmAnteprimaPrev"));
    explain(Action::Preview, QColor(0x42, 0x7A, 0xA8));
}

void TfrmAnteprimaPrev::btnStampaClick()
{
    previewPage(QStringLiteral("non è stato possibile mostrare l'anteprima del preventivo."));
}

void OpenAnteprimaPrev(QWidget *editor) { RunOutputWindow<TfrmAnteprimaPrev>(editor); }
