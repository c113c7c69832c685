#pragma once
// What the customer and the supplier cards share beyond every card: the command column of a
// registry (with the re-contact list), the check buttons beside the fiscal code, the card number,
// the VAT number and the IBAN, the e-mail link, and the "Da ricontattare" box. A registry card
// gives its own sections, edits, required fields and texts.
#include "archive_windows/CardWindow.h"

#include <QCheckBox>

class TRegistryCard : public TCardWindow
{
    Q_OBJECT
public:
    TRegistryCard(const char *name, const QString &caption, const RecordLayout &layout, QWidget *parent = nullptr);

    // The check windows, handed the field's text trimmed; a fiscal code of digits alone goes to
    // the VAT-number check.
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();
    // A new message to the trimmed address (MailtoCommand), to the desktop (also when empty).
    void btnEmailClick();
    // The list of the cards to contact again.
    virtual void cmdRicontattaClick() = 0;

    QCheckBox *chkRicontatta = nullptr;

protected:
    // The card's own design (file, sections, edits, the re-contact box among its checks,
    // required fields, guide, page) completed with the registry's commands and buttons.
    void buildRegistryCard(CardDesign design, const QString &ricontattaHint);
};
