#include "quote_services/StampaPrev.h"

#include "report/ReportOutput.h"

TfrmStampaPrev::TfrmStampaPrev(QWidget *owner)
    : TQuoteOutputForm(owner, QStringLiteral(" Stampa preventivo"), 364, 289, QStringLiteral("Stampa"), 137)
{
    setObjectName(QStringLiteral("frmStampaPrev"));
    explain(QStringLiteral("Stampa documento"),
            QStringLiteral("Questa operazione provvederà a stampare su carta il documento con i dati immessi nei campi di testo."),
            QColor(0x42, 0x7A, 0xA8),
            QStringLiteral("Premere il pulsante Stampa per dare avvio alla stampa su carta oppure premere Annulla per "
                           "annullare l'operazione."));
}

void TfrmStampaPrev::btnStampaClick()
{
    try {
        fillPage();
        PrintReport(repDocumento()); // a cancelled print dialog prints nothing
    } catch (const ReportError &e) {
        reportFailure(QStringLiteral("la stampa del preventivo non è riuscita."), e.message());
        return;
    } catch (const std::exception &e) {
        reportFailure(QStringLiteral("la stampa del preventivo non è riuscita."), QString::fromLocal8Bit(e.what()));
        return;
    }
    closeForm();
}
