/*
 * Builds the supplier card by gathering its five sections, edits, re-contact box, required field,
 * guide and printable page into one CardDesign. That design is handed whole to buildRegistryCard,
 * which adds the shared commands and check buttons. The search and re-contact overrides tell their
 * windows to bring a picked card back here.
 */
#include "registries/Fornitori.h"

#include "common/data/CardRecords.h"
#include "registries/ExpFornitori.h"
#include "registries/RicontattaFor.h"
#include "registries/data/RegistryPages.h"
#include "registries/TrovaFornitori.h"

TfrmFornitori *frmFornitori = nullptr;

namespace {
// Short aliases so that each row of the edit table below fits on one line.
constexpr auto Any = KeyFilter::Any, Digits = KeyFilter::Digits;
constexpr auto None = TextSteps::None, Trimmed = TextSteps::Trim, TrimUpper = TextSteps::TrimUpperCase;
constexpr auto Province = CardEditKind::Province;
} // namespace

TfrmFornitori::TfrmFornitori(QWidget *parent)
    : TRegistryCard("frmFornitori", QStringLiteral(" Velmora - Archivio Fornitori"), SupplierLayout(), parent)
{
    // Filled step by step and then moved into buildRegistryCard, so it must not be read after that
    // call.
    CardDesign d;
    d.fileName = SupplierFileName;
    // Each edit's section number indexes this list. The last number matches the rows its edits
    // use: section 0 holds rows 0 to 2, the others rows 0 and 1. Full rows end at x 768, for
    // example Titolare at 324 + 444 and Pagamento at 356 + 412.
    d.sections = {
        {"shpSezione01", QStringLiteral("Dati della Ditta"), 3},
        {"shpSezione02", QStringLiteral("Recapiti telefonici ed e-mail"), 2},
        {"shpSezione03", QStringLiteral("Dati fiscali e di pagamento"), 2},
        {"shpSezione04", QStringLiteral("Forniture"), 2},
        {"shpSezione05", QStringLiteral("Annotazioni"), 2},
    };
    // In the order of the Enter ring: field, caption, section, row, x, width, key filter,
    // while typing, at key release, on leaving, kind. The supplier card adjusts its texts at
    // each key release, not while typing.
    d.edits = {
        {"Ditta", QStringLiteral("Denominazione Ditta:"), 0, 0, 12, 300},
        {"Titolare", QStringLiteral("Titolare o responsabile:"), 0, 0, 324, 444},
        {"Recapito", QStringLiteral("Recapito preferenziale:"), 0, 1, 12, 240},
        {"IndirizzoRes", QStringLiteral("Via / Piazza e numero civico:"), 0, 1, 264, 420},
        {"ProvRes", QStringLiteral("Prov."), 0, 1, 696, 66, Any, None, TrimUpper, TrimUpper, Province},
        {"ComuneRes", QStringLiteral("Città:"), 0, 2, 12, 240},
        {"CapRes", QStringLiteral("CAP:"), 0, 2, 264, 80},
        {"Pagamento", QStringLiteral("Modalità di pagamento:"), 0, 2, 356, 412},
        {"TelCasa", QStringLiteral("Tel. casa:"), 1, 0, 12, 240},
        {"TelUff", QStringLiteral("Tel. ufficio:"), 1, 0, 264, 240},
        {"TelCel", QStringLiteral("Tel. cellulare:"), 1, 0, 516, 252},
        {"Fax", QStringLiteral("Fax:"), 1, 1, 12, 240},
        {"Email", QStringLiteral("E-mail:"), 1, 1, 264, 470, Any, None, Trimmed, Trimmed},
        {"CodFisc", QStringLiteral("Codice fiscale:"), 2, 0, 12, 220, Any, None, TrimUpper},
        {"Carta", QStringLiteral("Carta di credito n."), 2, 0, 276, 290, Digits},
        {"ScadeCarta", QStringLiteral("Scadenza:"), 2, 0, 608, 160},
        {"PartitaIva", QStringLiteral("Partita IVA:"), 2, 1, 12, 150, Digits},
        {"Iban", QStringLiteral("IBAN:"), 2, 1, 206, 380, Any, None, TrimUpper},
        {"Articoli", QStringLiteral("Articoli forniti:"), 3, 0, 12, 756},
        {"Offerte", QStringLiteral("Offerte e sconti:"), 3, 1, 12, 370},
        {"Ordine", QStringLiteral("Modalità di ordine merce:"), 3, 1, 394, 374},
        {"Questioni", QStringLiteral("Questioni in sospeso:"), 4, 0, 12, 600},
        {"Note", QStringLiteral("Note:"), 4, 1, 12, 756},
    };
    // The box sits on the notes section's first row at x 630, clear of Questioni, which ends at 12
    // + 600 = 612. buildRegistryCard later finds it by the field name Ricontatta.
    d.checks = {{"Ricontatta", "chkRicontatta", QStringLiteral("Da ricontattare"), 4, 0, 630, "Questioni",
                 QStringLiteral("Annota che il Fornitore è da ricontattare per questioni in sospeso.")}};
    // Ditta is the only required field.
    d.required = {
        {"Ditta", QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la denominazione della Ditta fornitrice.")},
    };
    d.guide = GuideFornitori();
    d.pdfFileName = QStringLiteral("Fornitore.pdf");
    // Builds the printable page, giving each of the 23 edits and the box a row of its own.
    d.page = SupplierCardPage;
    buildRegistryCard(std::move(d), QStringLiteral("Visualizza l'elenco dei Fornitori da ricontattare."));
}

// Passing showPickedCard() makes a pick in the search or re-contact list land on this card; the
// export picks nothing and gets no target.
void TfrmFornitori::cmdTrovaClick() { RunArchiveWindow<TfrmTrovaFornitori>(this, showPickedCard()); }
void TfrmFornitori::cmdRicontattaClick() { RunArchiveWindow<TfrmRicontattaFor>(this, showPickedCard()); }
void TfrmFornitori::cmdEsportaClick() { RunArchiveWindow<TfrmExpFornitori>(this); }
