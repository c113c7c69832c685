#include "registries/RegistryCard.h"

#include "common/Dialogs.h"
#include "common/Text.h"
#include "shell/Carta.h"
#include "shell/CodFisc.h"
#include "shell/Iban.h"
#include "shell/OpenURL.h"
#include "shell/PartitaIVA.h"

TRegistryCard::TRegistryCard(const char *name, const QString &caption, const RecordLayout &layout, QWidget *parent)
    : TCardWindow(name, caption, layout, parent)
{
}

void TRegistryCard::buildRegistryCard(CardDesign design, const QString &ricontattaHint)
{
    design.accessErrorKind = NoticeKind::Error;
    design.commands = {
        {"cmdNuovo", QStringLiteral("Nuovo"), QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda."),
         [this] { cmdNuovoClick(); }},
        {"cmdDuplica", QStringLiteral("Duplica"),
         QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."),
         [this] { cmdDuplicaClick(); }},
        {"cmdFile", QStringLiteral("Allegati"), QStringLiteral("Allega file alla scheda corrente."), [this] { cmdFileClick(); }},
        {"cmdSalva", QStringLiteral("Salva"), QStringLiteral("Salva la scheda corrente in archivio."), [this] { cmdSalvaClick(); }},
        {"cmdTrova", QStringLiteral("Trova"), QStringLiteral("Trova una scheda in archivio."), [this] { cmdTrovaClick(); }},
        {"cmdAnteprima", QStringLiteral("Anteprima"), QStringLiteral("Visualizza l'anteprima di stampa."),
         [this] { cmdAnteprimaClick(); }},
        {"cmdStampa", QStringLiteral("Stampa"), QStringLiteral("Stampa la scheda corrente."), [this] { cmdStampaClick(); }},
        {"cmdPDF", QStringLiteral("PDF"), QStringLiteral("Esporta la scheda in formato PDF."), [this] { cmdPDFClick(); }},
        {"cmdRicontatta", QStringLiteral("Ricontatta"), ricontattaHint, [this] { cmdRicontattaClick(); }},
        {"cmdEsporta", QStringLiteral("Esporta"), QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."),
         [this] { cmdEsportaClick(); }},
        {"cmdGuida", QStringLiteral("Guida"), QStringLiteral("Visualizza la pagina della guida sensibile al contesto."),
         [this] { cmdGuidaClick(); }},
        {"cmdEsci", QStringLiteral("Esci"), QStringLiteral("Esci da questa schermata di lavoro."), [this] { cmdEsciClick(); }},
    };
    design.fieldButtons = {
        {"btnEmail", "Email", QStringLiteral("@"), QStringLiteral("Invia una e-mail all'indirizzo indicato."),
         [this] { btnEmailClick(); }},
        {"btnCodFisc", "CodFisc", QStringLiteral("✓"), QStringLiteral("Controlla il codice fiscale."), [this] { btnCodFiscClick(); }},
        {"btnCarta", "Carta", QStringLiteral("✓"), QStringLiteral("Controlla il numero di carta di credito."),
         [this] { btnCartaClick(); }},
        {"btnPartitaIva", "PartitaIva", QStringLiteral("✓"), QStringLiteral("Controlla il numero di partita IVA."),
         [this] { btnPartitaIvaClick(); }},
        {"btnIban", "Iban", QStringLiteral("✓"), QStringLiteral("Controlla l'IBAN."), [this] { btnIbanClick(); }},
    };
    buildCard(std::move(design));
    chkRicontatta = qobject_cast<QCheckBox *>(fieldControl(QStringLiteral("Ricontatta")));
}

void TRegistryCard::btnCodFiscClick() { ShowCodFiscCheck(this, fieldText(QStringLiteral("CodFisc"))); }
void TRegistryCard::btnPartitaIvaClick() { ShowPartitaIvaCheck(this, fieldText(QStringLiteral("PartitaIva"))); }
void TRegistryCard::btnCartaClick() { ShowCartaCheck(this, fieldText(QStringLiteral("Carta"))); }
void TRegistryCard::btnIbanClick() { ShowIbanCheck(this, fieldText(QStringLiteral("Iban"))); }

void TRegistryCard::btnEmailClick()
{
    TMisc::Open(QuotedPath(QStringLiteral("mailto:") + Trim(fieldText(QStringLiteral("Email")))));
}

void TRegistryCard::cmdRicontattaClick() { NotYetAvailable(); }
