#include "quote_services/AnteprimaPrev.h"

#include "report/ReportOutput.h"

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget *owner)
    : TQuoteOutputForm(owner, QStringLiteral(" Anteprima di stampa"), 364, 283, QStringLiteral("Mostra anteprima"), 145)
{
    setObjectName(QStringLiteral("frmAnteprimaPrev"));
    explain(QStringLiteral("Anteprima di stampa"),
            QStringLiteral("Questa operazione consente di visualizzare in anteprima i dati che appariranno in stampa."),
            QColor(0x42, 0x7A, 0xA8),
            QStringLiteral("Fare clic su Mostra anteprima per visualizzare il documento sullo schermo prima di eseguire "
                           "la stampa su carta."));
}

void TfrmAnteprimaPrev::btnStampaClick()
{
    try {
        fillPage();
        ShowReportPreview(repDocumento(), this);
    } catch (const ReportError &e) {
        reportFailure(QStringLiteral("non è stato possibile mostrare l'anteprima del preventivo."), e.message());
        return;
    } catch (const std::exception &e) {
        reportFailure(QStringLiteral("non è stato possibile mostrare l'anteprima del preventivo."),
                      QString::fromLocal8Bit(e.what()));
        return;
    }
    closeForm();
}
