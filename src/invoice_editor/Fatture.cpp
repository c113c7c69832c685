#include "invoice_editor/Fatture.h"

#include "common/Text.h"
#include "invoice_editor/DatiFattura.h"
#include "invoice_services/AnteprimaFat.h"
#include "invoice_services/Crea_PDF_Fat.h"
#include "invoice_services/ExpFatture.h"
#include "invoice_services/ImportaPrev.h"
#include "invoice_services/Sospese.h"
#include "invoice_services/StampaFat.h"
#include "invoice_services/TrovaFatture.h"
#include "shell/Guida.h"
#include "shell/Numerazione.h"

#include <QEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>

TfrmFatture *frmFatture = nullptr;

namespace {

// The discount of row 10 cuts a text longer than its six characters at each key release.
class CutDiscountOnKeyRelease : public QObject
{
public:
    explicit CutDiscountOnKeyRelease(QLineEdit *edit) : QObject(edit), m_edit(edit) {}

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (ev->type() == QEvent::KeyRelease && m_edit->text().size() > 6)
            m_edit->setText(LeftChars(m_edit->text(), 6));
        return QObject::eventFilter(obj, ev);
    }

private:
    QLineEdit *m_edit;
};

} // namespace

DocumentEditorTexts TfrmFatture::InvoiceTexts()
{
    DocumentEditorTexts t;
    t.designCaption = QStringLiteral(" Velmora - Emissione fatture proforma");
    t.numberCaption = QStringLiteral("Proforma n.");
    t.customerCaption = QStringLiteral("Cognome e nome o ragione sociale Cliente:");
    t.grandTotalCaption = QStringLiteral("TOTALE:");
    t.flagCaption = QStringLiteral("Saldata");
    t.numberingSection = QStringLiteral("Numerazione Fatture");
    t.missingNumberWarning = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della fattura.");
    t.missingDateWarning = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della fattura.");
    t.hintNuovo = QStringLiteral("Prepara la schermata per l'emissione di una nuova fattura proforma.");
    t.hintSalva = QStringLiteral("Salva o aggiorna la fattura proforma corrente.");
    t.hintTrova = QStringLiteral("Trova una fattura proforma in archivio.");
    t.hintSospese = QStringLiteral("Visualizza il riepilogo delle fatture proforma non saldate.");
    t.hintStampa = QStringLiteral("Stampa la fattura proforma corrente.");
    t.hintAnteprima = QStringLiteral("Visualizza l'anteprima di stampa della fattura proforma corrente.");
    t.hintPDF = QStringLiteral("Esporta la fattura proforma corrente in formato PDF.");
    t.hintPrimo = QStringLiteral("Visualizza la prima fattura proforma in archivio.");
    t.hintIndietro = QStringLiteral("Visualizza la fattura proforma precedente in archivio.");
    t.hintAvanti = QStringLiteral("Visualizza la fattura proforma successiva in archivio.");
    t.hintUltimo = QStringLiteral("Visualizza l'ultima fattura proforma in archivio.");
    t.hintEsporta = QStringLiteral("Esporta le fatture proforma in archivio in un file di Microsoft Excel.");
    t.hintNumerazione = QStringLiteral("Imposta il numero iniziale per la numerazione delle fatture proforma.");
    t.hintSaldata = QStringLiteral("Contrassegna come fattura saldata.");
    return t;
}

TfrmFatture::TfrmFatture(QWidget *parent) : TDocumentEditor(InvoiceTexts(), parent)
{
    setObjectName(QStringLiteral("frmFatture"));
    // The archive path and the year are empty until the invoice year menu writes them.
    lblFile->setText(QString());
    lblAnno->setText(QString());

    // The invoice's own commands: the quote import beside the page commands, the three
    // summaries beside the export.
    const QString frameStyle = shpNuovo->styleSheet();
    auto frame = [this, &frameStyle](const char *name) {
        auto *f = new QFrame(panContainer);
        f->setObjectName(QString::fromLatin1(name));
        f->setStyleSheet(QString(frameStyle).replace(QStringLiteral("shpNuovo"), QString::fromLatin1(name)));
        ClearHintOnMouseMove(f, panInfo);
        return f;
    };
    shpImporta = frame("shpImporta");
    shpRiepiloghi = frame("shpRiepiloghi");
    const QString buttonStyle = cmdNuovo->styleSheet();
    auto button = [this, &buttonStyle](QWidget *parent, const char *name, const QString &text, const QString &hint,
                                       std::function<void()> onClick) {
        QLabel *b = MakePictureButton(parent, name, 0, 0, 38, 49, QString(), std::move(onClick));
        b->setText(text);
        b->setAlignment(Qt::AlignCenter);
        b->setWordWrap(true);
        b->setStyleSheet(buttonStyle);
        SetStatusHint(b, panInfo, hint);
        return b;
    };
    cmdImpPreventivo = button(shpImporta, "cmdImpPreventivo", QStringLiteral("Importa"),
                              QStringLiteral("Importa i dati da un preventivo."), [this] { cmdImpPreventivoClick(); });
    cmdRiepMensile = button(shpRiepiloghi, "cmdRiepMensile", QStringLiteral("Mese"),
                            QStringLiteral("Visualizza il riepilogo mensile delle fatture proforma emesse."),
                            [this] { cmdRiepMensileClick(); });
    cmdRiepTrimestrale = button(shpRiepiloghi, "cmdRiepTrimestrale", QStringLiteral("Trim."),
                                QStringLiteral("Visualizza il riepilogo trimestrale delle fatture proforma emesse."),
                                [this] { cmdRiepTrimestraleClick(); });
    cmdRiepAnnuale = button(shpRiepiloghi, "cmdRiepAnnuale", QStringLiteral("Anno"),
                            QStringLiteral("Visualizza il riepilogo annuale delle fatture proforma emesse."),
                            [this] { cmdRiepAnnualeClick(); });
    cmdSospese->setText(QStringLiteral("Non saldate"));
    layoutCommandBar();

    // Row 10's discount keeps at most six characters after every key release.
    txtPercSconto[9]->installEventFilter(new CutDiscountOnKeyRelease(txtPercSconto[9]));
}

namespace {
// A command's caption wraps between words and at its soft hyphens; its longest piece (with the
// hyphen drawn where the caption breaks) must fit on one line.
int LongestWordWidth(const QWidget *w)
{
    const auto *label = qobject_cast<const QLabel *>(w);
    int widest = 0;
    if (label) {
        label->ensurePolished(); // the caption's font comes from its style sheet
        static const QRegularExpression piece(QStringLiteral("[^\\s\\x{00AD}-]+(-|\\x{00AD})?"));
        for (auto it = piece.globalMatch(label->text()); it.hasNext();) {
            QString word = it.next().captured(0);
            word.replace(QChar(0x00AD), QLatin1Char('-'));
            widest = qMax(widest, label->fontMetrics().horizontalAdvance(word));
        }
    }
    return widest;
}
} // namespace

void TfrmFatture::layoutCommandBar()
{
    // Seven groups, left to right: new, save, search, unpaid | preview, print, PDF | quote import |
    // first, previous, record number, next, last | numbering, export | the three summaries |
    // guide, exit.
    const int height = 57;
    const QList<QList<QWidget *>> groups{
        {cmdNuovo, cmdSalva, cmdTrova, cmdSospese},
        {cmdAnteprima, cmdStampa, cmdPDF},
        {cmdImpPreventivo},
        {cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo},
        {cmdNumerazione, cmdEsporta},
        {cmdRiepMensile, cmdRiepTrimestrale, cmdRiepAnnuale},
        {cmdGuida, cmdEsci},
    };
    const QList<QFrame *> frames{shpNuovo, shpStampa, shpImporta, shpRecord, shpNumerazione, shpRiepiloghi, shpEsci};
    int x = 24;
    for (int g = 0; g < groups.size(); ++g) {
        QFrame *f = frames[g];
        int inner = 3;
        for (QWidget *w : groups[g]) {
            w->setParent(f);
            const int width = w == lblPosizione ? 50 : qMax(38, LongestWordWidth(w) + 4);
            w->setGeometry(inner, w == lblPosizione ? 16 : 4, width, w == lblPosizione ? 24 : 49);
            w->show();
            inner += width + 2;
        }
        f->setGeometry(x, 16, inner, height);
        f->show();
        x += inner + 5;
    }
}

// The windows below open here once they exist; until then the commands say they are not available yet.
void TfrmFatture::cmdTrovaClick() { RunArchiveWindow<TfrmTrovaFatture>(this, QStringLiteral("fatture")); }
void TfrmFatture::cmdSospeseClick() { RunArchiveWindow<TfrmSospese>(this); }
void TfrmFatture::cmdStampaClick() { OpenStampaFat(this); }
void TfrmFatture::cmdAnteprimaClick() { OpenAnteprimaFat(this); }
void TfrmFatture::cmdPDFClick() { OpenCrea_PDF_Fat(this); }
void TfrmFatture::cmdEsportaClick() { RunArchiveWindow<TfrmExpFatture>(this); }
void TfrmFatture::cmdImpPreventivoClick() { RunArchiveWindow<TfrmImportaPrev>(this, QStringLiteral("fatture")); }
void TfrmFatture::cmdRiepMensileClick() { NotYetAvailable(); }     // monthly summary, handed Trim(lblAnno)
void TfrmFatture::cmdRiepTrimestraleClick() { NotYetAvailable(); } // quarterly summary, handed Trim(lblAnno)
void TfrmFatture::cmdRiepAnnualeClick() { NotYetAvailable(); }     // yearly summary, reads lblAnno itself
void TfrmFatture::impClienteClick() { NotYetAvailable(); }         // customer search, caller key "fatture"
void TfrmFatture::impMagClick(int) { NotYetAvailable(); }          // warehouse import, caller key "fat_art_NN"

// The invoice numbering dialog, key "fatture"; the number on screen stays as it is.
void TfrmFatture::cmdNumerazioneClick() { ShowInvoiceNumbering(this); }
void TfrmFatture::cmdGuidaClick() { ShowGuide(this, GuideFatture()); }

void TfrmFatture::cmdDatiComputerClick() { openTransportDialog<TfrmDatiFattura>(QStringLiteral("fatture")); }
