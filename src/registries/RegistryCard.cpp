/*
 * Completes each registry card's own design with the shared command column and the check buttons
 * beside five fields, then builds the card. It finds the re-contact box afterwards. The button
 * handlers read a field's text and hand it to a check window or to the mail link.
 */
#include "registries/RegistryCard.h"

#include "common/Dialogs.h"
#include "common/data/Text.h"
#include "shared_dialogs/Carta.h"
#include "shared_dialogs/CodFisc.h"
#include "shared_dialogs/Iban.h"
#include "shared_dialogs/OpenURL.h"
#include "shared_dialogs/PartitaIVA.h"

TRegistryCard::TRegistryCard(const char *name, const QString &caption, const RecordLayout &layout, QWidget *parent)
    : TCardWindow(name, caption, layout, parent)
{
}

void TRegistryCard::buildRegistryCard(CardDesign design, const QString &ricontattaHint)
{
    // Overrides whatever the card's design held, so an access error shows as an error on every
    // registry card.
    design.accessErrorKind = NoticeKind::Error;
    const auto c = [this](const char *name) { return cardCommand(name); };
    // Ricontatta is the one command not made by cardCommand. It carries the card's own hint and
    // calls the pure virtual cmdRicontattaClick, so each card opens its own list.
    design.commands = {c("cmdNuovo"),   c("cmdDuplica"), c("cmdFile"), c("cmdSalva"),
                       c("cmdTrova"),   c("cmdAnteprima"), c("cmdStampa"), c("cmdPDF"),
                       {"cmdRicontatta", QStringLiteral("Ricontatta"), ricontattaHint, [this] { cmdRicontattaClick(); }},
                       c("cmdEsporta"), c("cmdGuida"), c("cmdEsci")};
    // Each button names the field it sits beside; the supplier card defines all five.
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
    // Looked up only after buildCard has created the controls; if the control is missing or not a
    // QCheckBox, the pointer stays null.
    chkRicontatta = qobject_cast<QCheckBox *>(fieldControl(QStringLiteral("Ricontatta")));
}

void TRegistryCard::btnCodFiscClick() { ShowCodFiscCheck(this, fieldText(QStringLiteral("CodFisc"))); }
void TRegistryCard::btnPartitaIvaClick() { ShowPartitaIvaCheck(this, fieldText(QStringLiteral("PartitaIva"))); }
void TRegistryCard::btnCartaClick() { ShowCartaCheck(this, fieldText(QStringLiteral("Carta"))); }
void TRegistryCard::btnIbanClick() { ShowIbanCheck(this, fieldText(QStringLiteral("Iban"))); }

void TRegistryCard::btnEmailClick()
{
    // The text is trimmed before it becomes the mailto command.
    TMisc::Open(MailtoCommand(Trim(fieldText(QStringLiteral("Email")))));
}

