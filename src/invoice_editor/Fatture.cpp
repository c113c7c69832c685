/*
 * Defines the pro-forma invoice editor on top of the shared document editor. It supplies the
 * invoice captions and hints, adds a quote import command and three summary commands, and lays out
 * the command bar. The constructor creates the extra frames and pictures and then calls
 * layoutCommandBar. That method reparents every command into its group frame and sizes each one
 * from its caption. Each click handler opens one window or dialog, passing the year archive, a
 * pick callback or the page data read from the field table.
 */
#include "invoice_editor/Fatture.h"

#include "common/data/Text.h"
#include "invoice_editor/DatiFattura.h"
#include "invoice_services/AnteprimaFat.h"
#include "invoice_services/Crea_PDF_Fat.h"
#include "invoice_services/ExpFatture.h"
#include "invoice_services/ImportaPrev.h"
#include "invoice_services/RiepAnnuale.h"
#include "invoice_services/RiepMensile.h"
#include "invoice_services/RiepTrimestrale.h"
#include "invoice_services/Sospese.h"
#include "invoice_services/StampaFat.h"
#include "invoice_services/TrovaFatture.h"
#include "shared_dialogs/Guida.h"
#include "shared_dialogs/Numerazione.h"
#include "shared_dialogs/data/NumberingSettings.h"

#include <QLabel>
#include <QRegularExpression>

TfrmFatture *frmFatture = nullptr;

DocumentEditorTexts InvoiceEditorTexts()
{
    DocumentEditorTexts t;
    t.designCaption = QStringLiteral(" Velmora - Emissione fatture proforma");
    t.numberCaption = QStringLiteral("Proforma n.");
    t.customerCaption = QStringLiteral("Cognome e nome o ragione sociale Cliente:");
    t.grandTotalCaption = QStringLiteral("TOTALE:");
    t.flagCaption = QStringLiteral("Saldata");
    t.numberingSection = InvoiceNumberingSection;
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

// DocumentKind::Invoice makes CheckDocumentSave word the missing number and missing date warnings
// for an invoice, since every kind other than Quote gets that wording.
TfrmFatture::TfrmFatture(QWidget *parent) : TDocumentEditor(DocumentKind::Invoice, InvoiceEditorTexts(), parent)
{
    setObjectName(QStringLiteral("frmFatture"));
    // The archive path and the year are empty until the invoice year menu writes them.
    lblFile->setText(QString());
    lblAnno->setText(QString());

    // The invoice's own commands: the quote import beside the page commands, the three
    // summaries beside the export.
    // The geometry of the new frames and pictures is set by layoutCommandBar.
    shpImporta = MakePanel(panContainer, "shpImporta", 0, 0, 0, 0, CommandGroupStyle);
    shpRiepiloghi = MakePanel(panContainer, "shpRiepiloghi", 0, 0, 0, 0, CommandGroupStyle);
    cmdImpPreventivo = MakeCommandPicture(shpImporta, "cmdImpPreventivo", 0, 0, 38, 49, QStringLiteral("Importa"),
                                          [this] { cmdImpPreventivoClick(); });
    cmdRiepMensile = MakeCommandPicture(shpRiepiloghi, "cmdRiepMensile", 0, 0, 38, 49, QStringLiteral("Mese"),
                                        [this] { cmdRiepMensileClick(); });
    cmdRiepTrimestrale = MakeCommandPicture(shpRiepiloghi, "cmdRiepTrimestrale", 0, 0, 38, 49, QStringLiteral("Trim."),
                                            [this] { cmdRiepTrimestraleClick(); });
    cmdRiepAnnuale = MakeCommandPicture(shpRiepiloghi, "cmdRiepAnnuale", 0, 0, 38, 49, QStringLiteral("Anno"),
                                        [this] { cmdRiepAnnualeClick(); });
    SetStatusHints(panInfo, {
        {cmdImpPreventivo, QStringLiteral("Importa i dati da un preventivo.")},
        {cmdRiepMensile, QStringLiteral("Visualizza il riepilogo mensile delle fatture proforma emesse.")},
        {cmdRiepTrimestrale, QStringLiteral("Visualizza il riepilogo trimestrale delle fatture proforma emesse.")},
        {cmdRiepAnnuale, QStringLiteral("Visualizza il riepilogo annuale delle fatture proforma emesse.")},
    });
    ClearHintsOnMouseMove(panInfo, {shpImporta, shpRiepiloghi});
    // This is set before layoutCommandBar runs. The bar sizes each command from the longest word
    // of the caption it holds at that moment, so this new caption decides the command's width.
    cmdSospese->setText(QStringLiteral("Non saldate"));
    layoutCommandBar();

    // Row 10's discount keeps at most six characters after every key release.
    cutRowBoxOnKeyRelease(10, txtPercSconto[9], 6);
}

namespace {
// A command's caption wraps between words and at its soft hyphens; its longest piece (with the
// hyphen drawn where the caption breaks) must fit on one line.
int LongestWordWidth(const QWidget *w)
{
    // Only a QLabel is measured. Any other widget gives 0, which layoutCommandBar raises to its
    // 38-pixel minimum.
    const auto *label = qobject_cast<const QLabel *>(w);
    int widest = 0;
    if (label) {
        label->ensurePolished(); // the caption's font comes from its style sheet
        // A piece is a run of characters other than space, soft hyphen and hyphen, plus the hyphen
        // or soft hyphen that ends it. "Non saldate" gives "Non" and "saldate"; a soft hyphen
        // after "Riepi" in "Riepilogo" gives "Riepi-", measured with a drawn hyphen, and "logo".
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
    // Frames pair with groups by index, so both lists must keep the same length and order.
    const QList<QFrame *> frames{shpNuovo, shpStampa, shpImporta, shpRecord, shpNumerazione, shpRiepiloghi, shpEsci};
    // Frames start 24 pixels in with 5 pixels between them. Inside a frame, items start at 3 with
    // 2 between, and the frame keeps the trailing gap. A lone 38-pixel command gives a frame 3 +
    // 38 + 2 = 43 wide and puts the next frame 48 further on.
    int x = 24;
    for (int g = 0; g < groups.size(); ++g) {
        QFrame *f = frames[g];
        int inner = 3;
        for (QWidget *w : groups[g]) {
            // In Qt, giving a widget a new parent hides it, which is why each command is shown
            // again once it is placed.
            w->setParent(f);
            // The record position label gets a fixed 50 pixels. A command gets its longest word
            // plus 4, never less than 38.
            const int width = w == lblPosizione ? 50 : qMax(38, LongestWordWidth(w) + 4);
            // Commands fill 4 to 53 of the 57-pixel frame. The position label sits at 16 with a
            // height of 24, near the middle of that span.
            w->setGeometry(inner, w == lblPosizione ? 16 : 4, width, w == lblPosizione ? 24 : 49);
            w->show();
            inner += width + 2;
        }
        f->setGeometry(x, 16, inner, height);
        f->show();
        x += inner + 5;
    }
}

void TfrmFatture::cmdTrovaClick() { RunArchiveWindow<TfrmTrovaFatture>(this, showPickedDocument(), yearArchive()); }
void TfrmFatture::cmdSospeseClick() { RunArchiveWindow<TfrmSospese>(this, showPickedDocument(), yearArchive()); }
void TfrmFatture::cmdStampaClick() { OpenStampaFat(this, ReadDocumentPageData(fieldTable())); }
void TfrmFatture::cmdAnteprimaClick() { OpenAnteprimaFat(this, ReadDocumentPageData(fieldTable())); }
void TfrmFatture::cmdPDFClick() { OpenCrea_PDF_Fat(this, ReadDocumentPageData(fieldTable())); }
void TfrmFatture::cmdEsportaClick() { RunArchiveWindow<TfrmExpFatture>(this, {}, yearArchive()); }
void TfrmFatture::cmdImpPreventivoClick()
{
    // The picked quote's record goes to ImportQuoteIntoEditor. The int passed with it is ignored,
    // and no year archive is given to this window.
    RunArchiveWindow<TfrmImportaPrev>(this,
                                      [this](const Record &quote, int) { ImportQuoteIntoEditor(this, quote); });
}
void TfrmFatture::cmdRiepMensileClick() { RunSummaryWindow<TfrmRiepMensile>(this, yearArchive()); }
void TfrmFatture::cmdRiepTrimestraleClick() { RunSummaryWindow<TfrmRiepTrimestrale>(this, yearArchive()); }
void TfrmFatture::cmdRiepAnnualeClick() { RunSummaryWindow<TfrmRiepAnnuale>(this, yearArchive()); }

// The invoice numbering dialog, key "fatture"; the number on screen stays as it is.
void TfrmFatture::cmdNumerazioneClick() { ShowInvoiceNumbering(this); }
void TfrmFatture::cmdGuidaClick() { ShowGuide(this, GuideFatture()); }

void TfrmFatture::cmdDatiComputerClick()
{
    // The dialog lives on this stack frame, so openTransportDialog has to finish with it before
    // the handler returns.
    TfrmDatiFattura dialog(this);
    openTransportDialog(dialog);
}
