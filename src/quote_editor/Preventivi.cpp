/*
 * Wires the quote editor. The generic document editor is built with the quote kind and the quote
 * texts. Each button handler opens the matching quote window with the editor as owner.
 */
#include "quote_editor/Preventivi.h"

#include "common/Dialogs.h"
#include "quote_editor/DatiVeicolo.h"
#include "quote_services/AnteprimaPrev.h"
#include "quote_services/Crea_PDF_Prev.h"
#include "quote_services/ExpPreventivi.h"
#include "quote_services/Sospesi.h"
#include "quote_services/StampaPrev.h"
#include "quote_services/TrovaPreventivi.h"
#include "shared_dialogs/data/GuideTexts.h"
#include "shared_dialogs/Guida.h"
#include "shared_dialogs/Numerazione.h"
#include "shared_dialogs/data/NumberingSettings.h"

// Starts null; any use must check that it has been assigned.
TfrmPreventivi *frmPreventivi = nullptr;

// Builds the texts afresh on each call; the constructor calls it once, while constructing the base
// editor.
DocumentEditorTexts QuoteEditorTexts()
{
    DocumentEditorTexts t;
    t.designCaption = QStringLiteral(" Velmora - Archivio Preventivi");
    t.numberCaption = QStringLiteral("Preventivo n.");
    t.customerCaption = QStringLiteral("Cliente:");
    t.grandTotalCaption = QStringLiteral("TOTALE PREVENTIVO:");
    t.flagCaption = QStringLiteral("In sospeso");
    t.numberingSection = QuoteNumberingSection;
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

// The quote kind and texts reach the base editor before the object name is set.
TfrmPreventivi::TfrmPreventivi(QWidget *parent) : TDocumentEditor(DocumentKind::Quote, QuoteEditorTexts(), parent)
{
    setObjectName(QStringLiteral("frmPreventivi"));
}

// The search and pending windows get the editor's showPickedDocument() value and its
// yearArchive().
void TfrmPreventivi::cmdTrovaClick() { RunArchiveWindow<TfrmTrovaPreventivi>(this, showPickedDocument(), yearArchive()); }
void TfrmPreventivi::cmdSospeseClick() { RunArchiveWindow<TfrmSospesi>(this, showPickedDocument(), yearArchive()); }
// Print, preview and PDF read the page data through fieldTable() at the moment of the click, so
// they use whatever the editor shows, saved or not.
void TfrmPreventivi::cmdStampaClick() { OpenStampaPrev(this, ReadDocumentPageData(fieldTable())); }
void TfrmPreventivi::cmdAnteprimaClick() { OpenAnteprimaPrev(this, ReadDocumentPageData(fieldTable())); }
void TfrmPreventivi::cmdPDFClick() { OpenCrea_PDF_Prev(this, ReadDocumentPageData(fieldTable())); }
// The export gets an empty second argument where the other archive windows get
// showPickedDocument().
void TfrmPreventivi::cmdEsportaClick() { RunArchiveWindow<TfrmExpPreventivi>(this, {}, yearArchive()); }

// The quote numbering dialog, key "preventivi"; the number on screen stays as it is.
void TfrmPreventivi::cmdNumerazioneClick() { ShowQuoteNumbering(this); }
void TfrmPreventivi::cmdGuidaClick() { ShowGuide(this, GuidePreventivi()); }

// The dialog lives on the stack and is destroyed when this handler returns, so openTransportDialog
// must be done with it before returning.
void TfrmPreventivi::cmdDatiComputerClick()
{
    TfrmDatiVeicolo dialog(this);
    openTransportDialog(dialog);
}
