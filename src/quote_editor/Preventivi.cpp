#include "quote_editor/Preventivi.h"

#include "common/Forms.h"
#include "common/Text.h"
#include "quote_editor/DatiVeicolo.h"

TfrmPreventivi *frmPreventivi = nullptr;

DocumentEditorTexts QuoteEditorTexts()
{
    DocumentEditorTexts t;
    t.designCaption = QStringLiteral(" Velmora - Archivio Preventivi");
    t.numberCaption = QStringLiteral("Preventivo n.");
    t.customerCaption = QStringLiteral("Cliente:");
    t.grandTotalCaption = QStringLiteral("TOTALE PREVENTIVO:");
    t.flagCaption = QStringLiteral("In sospeso");
    t.numberingSection = QStringLiteral("Numerazione Preventivi");
    t.missingNumberWarning = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.");
    t.missingDateWarning = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data del preventivo.");
    t.hintNuovo = QStringLiteral("Predispone la schermata per l'emissione di un nuovo preventivo.");
    t.hintSalva = QStringLiteral("Salva o aggiorna il preventivo corrente.");
    t.hintTrova = QStringLiteral("Trova un preventivo in archivio.");
    t.hintSospese = QStringLiteral("Visualizza il riepilogo dei preventivi in sospeso.");
    t.hintStampa = QStringLiteral("Stampa il preventivo corrente.");
    t.hintAnteprima = QStringLiteral("Visualizza l'anteprima di stampa del preventivo corrente.");
    t.hintPDF = QStringLiteral("Esporta il preventivo corrente in formato PDF.");
    t.hintPrimo = QStringLiteral("Visualizza il primo preventivo in archivio.");
    t.hintIndietro = QStringLiteral("Visualizza il preventivo precedente in archivio.");
    t.hintAvanti = QStringLiteral("Visualizza il preventivo successivo in archivio.");
    t.hintUltimo = QStringLiteral("Visualizza l'ultimo preventivo in archivio.");
    t.hintEsporta = QStringLiteral("Esporta i preventivi in archivio in un file di Microsoft Excel.");
    t.hintNumerazione = QStringLiteral("Imposta il numero iniziale per la numerazione dei preventivi.");
    t.hintSaldata = QStringLiteral("Contrassegna come preventivo in sospeso.");
    return t;
}

TfrmPreventivi::TfrmPreventivi(QWidget *parent) : TDocumentEditor(QuoteEditorTexts(), parent)
{
    setObjectName(QStringLiteral("frmPreventivi"));
}

void TfrmPreventivi::cmdTrovaClick()
{
    // The quote search (key "preventivi") opens here once it exists.
}

void TfrmPreventivi::cmdSospeseClick()
{
    // The pending-quote list opens here once it exists.
}

void TfrmPreventivi::cmdStampaClick()
{
    // The quote print window opens here once it exists.
}

void TfrmPreventivi::cmdAnteprimaClick()
{
    // The quote print preview opens here once it exists.
}

void TfrmPreventivi::cmdPDFClick()
{
    // The quote PDF export opens here once it exists.
}

void TfrmPreventivi::cmdEsportaClick()
{
    // The spreadsheet export of the year's quotes opens here once it exists.
}

void TfrmPreventivi::cmdNumerazioneClick()
{
    // The quote numbering dialog (key "preventivi", caption " Impostazione inizio numerazione
    // preventivi") opens here once it exists.
}

void TfrmPreventivi::cmdGuidaClick()
{
    // The guide window opens here with GuideTitle() and GuideText() once it exists.
}

void TfrmPreventivi::impClienteClick()
{
    // The customer search (key "preventivi") opens here once it exists.
}

void TfrmPreventivi::impMagClick(int row)
{
    // The warehouse import for "pre_art_NN" opens here once it exists.
}

void TfrmPreventivi::openFiscalCheck(const FiscalCheck &check)
{
    // The fiscal-code or VAT-number check window opens here with check.text once it exists.
}

void TfrmPreventivi::cmdDatiComputerClick()
{
    TfrmDatiVeicolo dialog(this);
    dialog.lblMemory->setText(QStringLiteral("preventivi"));
    dialog.txtVeicolo->setText(Trim(memVeicolo->text()));
    dialog.txtMarca->setText(Trim(memMarca->text()));
    dialog.txtColore->setText(Trim(memColore->text()));
    dialog.txtImmatricolazione->setText(Trim(memImmatricolazione->text()));
    dialog.txtAlimentazione->setText(Trim(memAlimentazione->text()));
    dialog.txtTarga->setText(Trim(memTarga->text()));
    ShowModal(&dialog);
}

QString TfrmPreventivi::GuideTitle() { return QStringLiteral("Applicazione Emissione Preventivi."); }

QString TfrmPreventivi::GuideText()
{
    const QStringList paragraphs{
        QStringLiteral("Per emettere un preventivo scegliere dal menu principale la voce Preventivi, indicare l'anno solare "
                       "con quattro cifre e premere Apri: si apre la schermata di lavoro dei preventivi di quell'anno."),
        QStringLiteral("Il pulsante Nuovo predispone un preventivo vuoto e propone il numero successivo e la data di oggi; "
                       "il numero da cui parte la numerazione si imposta con il pulsante Numerazione. Il pulsante Salva "
                       "inserisce il preventivo in archivio."),
        QStringLiteral("Per modificare un preventivo già archiviato, richiamarlo con le frecce di scorrimento o con la "
                       "ricerca, apportare le modifiche e premere Salva: la scheda viene aggiornata."),
        QStringLiteral("Compilare i dati della Ditta emittente e del cliente; i dati del trasporto (destinazione, vettore, "
                       "aspetto dei beni, porto, causale e numero colli) si inseriscono con il pulsante Altre informazioni."),
        QStringLiteral("Il logo stampato sul preventivo si carica con il pulsante Logo: un'immagine JPEG o bitmap di "
                       "297x184 pixel."),
        QStringLiteral("Indicare l'aliquota IVA, le quantità, i prezzi e gli eventuali sconti delle righe; la casella Es. "
                       "segna un articolo esente da IVA. Il pulsante Calcola aggiorna gli importi e i totali, che vengono "
                       "ricalcolati anche a ogni salvataggio."),
        QStringLiteral("I dati della Ditta emittente, il pagamento, la banca, l'IBAN e l'aliquota IVA vengono memorizzati "
                       "alla chiusura della schermata e riproposti all'apertura successiva."),
        QStringLiteral("Le righe possono essere importate dal magazzino con il pulsante accanto a ciascuna riga, "
                       "scaricando o meno la quantità dalla giacenza."),
        QStringLiteral("La casella In sospeso contrassegna i preventivi in attesa di risposta; il pulsante Sospesi ne "
                       "mostra il riepilogo."),
        QStringLiteral("Il pulsante Trova ricerca i preventivi in archivio secondo più criteri."),
        QStringLiteral("Il preventivo stampato riporta l'informativa sul trattamento dei dati personali; il pulsante "
                       "Esporta salva l'archivio dell'anno in un file di Microsoft Excel."),
    };
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}
