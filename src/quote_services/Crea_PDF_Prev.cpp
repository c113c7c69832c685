#include "quote_services/Crea_PDF_Prev.h"

#include "common/Dialogs.h"
#include "quote_services/QuotePage.h"
#include "report/PdfWriter.h"

QString PdfDoneQuestionText()
{
    return QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
}

TfrmCrea_PDF_Prev::TfrmCrea_PDF_Prev(QWidget *owner)
    : TQuoteOutputForm(owner, QStringLiteral(" Esporta in PDF"), 372, 296, QStringLiteral("Crea PDF"), 137)
{
    setObjectName(QStringLiteral("frmCrea_PDF_Prev"));
    explain(QStringLiteral("Esporta in PDF"),
            QStringLiteral("Questa operazione provvederà a esportare in formato PDF il documento con i dati immessi nei "
                           "campi di testo."),
            QColor(0xC0, 0x20, 0x20),
            QStringLiteral("Premere il pulsante Crea PDF per esportare il documento in un file PDF oppure fare clic su "
                           "Annulla se si desidera annullare l'operazione."));
}

void TfrmCrea_PDF_Prev::btnStampaClick()
{
    const QString path = QuotePdfPath();
    const QString what = QStringLiteral("non è stato possibile creare il file PDF del preventivo.");
    QString error;
    bool exported = false;
    try {
        fillPage();
        repDocumento().prepare();
        PdfExportSettings settings;
        settings.title = QStringLiteral("Preventivo");
        settings.subject = QStringLiteral("Preventivo");
        exported = ExportPdf(repDocumento().prepared(), path, settings, &error);
    } catch (const ReportError &e) {
        error = e.message();
    } catch (const std::exception &e) {
        error = QString::fromLocal8Bit(e.what());
    }
    if (!exported) {
        reportFailure(what, error + QStringLiteral("\n\nSe il file è aperto in un altro programma, chiuderlo e riprovare."));
        return;
    }
    if (!QuestionDialog(PdfDoneQuestionText()))
        return;
    ShellOpen(QLatin1Char('"') + path + QLatin1Char('"'));
    closeForm();
}
