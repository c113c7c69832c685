/*
 * Defines the customer card. The constructor describes every section, edit, check box and required
 * field in a CardDesign and hands it to the shared registry card, which builds the form from it.
 * It then gives the two province boxes distinct caption names. The three handlers open the search,
 * recontact and export windows; the first two also pass the card's showPickedCard() value.
 */
#include "registries/Clienti.h"

#include "common/data/CardRecords.h"
#include "registries/ExpClienti.h"
#include "registries/Ricontatta.h"
#include "registries/data/RegistryPages.h"
#include "registries/TrovaClienti.h"

TfrmClienti *frmClienti = nullptr;

namespace {
// The one- and two-letter aliases keep each row of the edit table on one line.
constexpr auto Any = KeyFilter::Any, A = KeyFilter::SetA, B = KeyFilter::SetB, Digits = KeyFilter::Digits;
// These text steps fill the table's typing, key-release and leaving columns.
constexpr auto None = TextSteps::None, Trimmed = TextSteps::Trim, Upper = TextSteps::UpperCase,
               TrimUpper = TextSteps::TrimUpperCase;
constexpr auto Province = CardEditKind::Province;
} // namespace

TfrmClienti::TfrmClienti(QWidget *parent)
    : TRegistryCard("frmClienti", QStringLiteral(" Velmora - Anagrafica Clienti"), CustomerLayout(), parent)
{
    CardDesign d;
    d.fileName = CustomerFileName;
    // The third value equals the count of rows the edits below use in that section: section 0 uses
    // rows 0 to 2, every other section rows 0 and 1.
    d.sections = {
        {"shpSezione01", QStringLiteral("Dati anagrafici e residenza"), 3},
        {"shpSezione02", QStringLiteral("Recapiti telefonici ed e-mail"), 2},
        {"shpSezione03", QStringLiteral("Dati fiscali e di pagamento"), 2},
        {"shpSezione04", QStringLiteral("Documento di riconoscimento e interessi"), 2},
        {"shpSezione05", QStringLiteral("Annotazioni"), 2},
    };
    // In the order of the Enter ring: field, caption, section, row, x, width, key filter,
    // while typing, at key release, on leaving, kind.
    d.edits = {
        {"Cognome", QStringLiteral("Cognome:"), 0, 0, 12, 240, A},
        {"Nome", QStringLiteral("Nome:"), 0, 0, 264, 240, A},
        {"Ditta", QStringLiteral("Denominazione Ditta:"), 0, 0, 516, 252, B},
        {"Sesso", QStringLiteral("Sesso:"), 0, 1, 12, 40, Any, Upper},
        {"Recapito", QStringLiteral("Telefono preferenziale:"), 0, 1, 64, 190, A},
        {"IndirizzoRes", QStringLiteral("Residente in Via / Piazza e numero civico:"), 0, 1, 266, 420, A},
        {"ProvRes", QStringLiteral("Prov."), 0, 1, 698, 66, A, TrimUpper, None, TrimUpper, Province},
        {"ComuneRes", QStringLiteral("Comune di residenza:"), 0, 2, 12, 220, A},
        {"CapRes", QStringLiteral("CAP:"), 0, 2, 244, 70, Digits, TrimUpper},
        {"DataNasc", QStringLiteral("Data di nascita:"), 0, 2, 326, 130},
        {"ComuneNasc", QStringLiteral("Comune di nascita:"), 0, 2, 468, 210},
        {"ProvNasc", QStringLiteral("Prov."), 0, 2, 690, 66, Any, TrimUpper, None, TrimUpper, Province},
        {"TelCasa", QStringLiteral("Tel. casa:"), 1, 0, 12, 240},
        {"TelUff", QStringLiteral("Tel. ufficio:"), 1, 0, 264, 240},
        {"TelCel", QStringLiteral("Tel. cellulare:"), 1, 0, 516, 252},
        {"Pec", QStringLiteral("Indirizzo PEC:"), 1, 1, 12, 360, A, Trimmed},
        {"Email", QStringLiteral("E-mail:"), 1, 1, 384, 350, Any, Trimmed, None, Trimmed},
        {"CodFisc", QStringLiteral("Codice fiscale:"), 2, 0, 12, 220, A, TrimUpper},
        {"Carta", QStringLiteral("Carta di credito n."), 2, 0, 276, 290, Digits},
        {"ScadeCarta", QStringLiteral("Scadenza:"), 2, 0, 608, 160},
        {"PartitaIva", QStringLiteral("Partita IVA:"), 2, 1, 12, 150, Digits},
        {"Iban", QStringLiteral("IBAN:"), 2, 1, 206, 380, A, TrimUpper},
        {"TipoPat", QStringLiteral("Tipo documento:"), 3, 0, 12, 220},
        {"NumPat", QStringLiteral("Numero:"), 3, 0, 244, 240},
        {"EnteRil", QStringLiteral("Ente di rilascio:"), 3, 0, 496, 272},
        {"DataRil", QStringLiteral("Data di rilascio:"), 3, 1, 12, 130},
        {"DataSca", QStringLiteral("Data di scadenza:"), 3, 1, 154, 130},
        {"Conducente", QStringLiteral("Prodotti e servizi di interesse:"), 3, 1, 296, 472},
        {"Questioni", QStringLiteral("Questioni in sospeso:"), 4, 0, 12, 600},
        {"Note", QStringLiteral("Note:"), 4, 1, 12, 560},
        {"CodiceDest", QStringLiteral("Codice Destinatario (7 caratteri):"), 4, 1, 584, 180, A, TrimUpper},
    };
    // The check sits in section 4, row 0, at x 630, just right of the Questioni edit, which ends
    // at 12 + 600 = 612 and which the check names.
    d.checks = {{"Ricontatta", "chkRicontatta", QStringLiteral("Da ricontattare"), 4, 0, 630, "Questioni",
                 QStringLiteral("Annota che il cliente è da ricontattare per questioni in sospeso.")}};
    // Cognome and Nome are checked before a save, each with its own message.
    d.required = {
        {"Cognome", QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del cliente.")},
        {"Nome", QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del cliente.")},
    };
    d.guide = GuideClienti();
    d.pdfFileName = QStringLiteral("Cliente.pdf");
    d.page = CustomerCardPage;
    // The design is moved into the call, so d must be complete before it and is not read
    // afterwards.
    buildRegistryCard(std::move(d), QStringLiteral("Visualizza l'elenco dei Clienti da ricontattare."));
    // The card has two province boxes under one caption: a message names which one it means.
    SetCaptionName(fieldControl(QStringLiteral("ProvRes")), QStringLiteral("Prov. (residenza)"));
    SetCaptionName(fieldControl(QStringLiteral("ProvNasc")), QStringLiteral("Prov. (nascita)"));
}

// The search and recontact windows receive showPickedCard(); the export window gets only the card
// as owner.
void TfrmClienti::cmdTrovaClick() { RunArchiveWindow<TfrmTrovaClienti>(this, showPickedCard()); }
void TfrmClienti::cmdRicontattaClick() { RunArchiveWindow<TfrmRicontatta>(this, showPickedCard()); }
void TfrmClienti::cmdEsportaClick() { RunArchiveWindow<TfrmExpClienti>(this); }
