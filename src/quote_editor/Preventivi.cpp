#include "quote_editor/Preventivi.h"

#include "common/Forms.h"
#include "common/Text.h"
#include "quote_editor/DatiVeicolo.h"
#include "quote_services/AnteprimaPrev.h"
#include "quote_services/Crea_PDF_Prev.h"
#include "quote_services/ExpPreventivi.h"
#include "quote_services/Sospesi.h"
#include "quote_services/StampaPrev.h"
#include "quote_services/TrovaPreventivi.h"
#include "shell/GuideTexts.h"
#include "shell/Guida.h"
#include "shell/Numerazione.h"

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

void TfrmPreventivi::cmdTrovaClick() { RunArchiveWindow<TfrmTrovaPreventivi>(this, QStringLiteral("preventivi")); }

void TfrmPreventivi::cmdSospeseClick() { RunArchiveWindow<TfrmSospesi>(this); }

void TfrmPreventivi::cmdStampaClick()
{
    TfrmStampaPrev dialog(this);
    ShowModal(&dialog);
}

void TfrmPreventivi::cmdAnteprimaClick()
{
    TfrmAnteprimaPrev dialog(this);
    ShowModal(&dialog);
}

void TfrmPreventivi::cmdPDFClick()
{
    TfrmCrea_PDF_Prev dialog(this);
    ShowModal(&dialog);
}

void TfrmPreventivi::cmdEsportaClick() { RunArchiveWindow<TfrmExpPreventivi>(this); }

void TfrmPreventivi::cmdNumerazioneClick()
{
    ShowQuoteNumbering(this);
}

void TfrmPreventivi::cmdGuidaClick()
{
    ShowGuide(this, GuidePreventivi());
}

void TfrmPreventivi::impClienteClick()
{
    // The customer search (key "preventivi") will open here; until it exists, the notice says so.
    NotYetAvailable();
}

void TfrmPreventivi::impMagClick(int)
{
    // The warehouse import for "pre_art_NN" will open here; until it exists, the notice says so.
    NotYetAvailable();
}


void TfrmPreventivi::cmdDatiComputerClick() { openTransportDialog<TfrmDatiVeicolo>(QStringLiteral("preventivi")); }
