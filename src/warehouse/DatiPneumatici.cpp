/*
 * A dialog for a product's four extra texts, filled by the opening card, which gets the edits
 * back. kBoxes fixes each box's name, the card field it edits and its caption. The constructor,
 * setExtras and btnApplicaClick each index kBoxes from 0 to 3 against their own list of the four
 * boxes, so those lists must keep kBoxes' order.
 */
#include "warehouse/DatiPneumatici.h"

#include "common/FormKit.h"
#include "common/data/Text.h"

namespace {
// The boxes in tab order: the card's field each one edits and its caption.
struct ExtraBox
{
    const char *name;
    const char *field;
    const char *caption;
};
constexpr ExtraBox kBoxes[] = {
    {"txtConsumo", "Consumo", "Altezza:"},
    {"txtAderenza", "Aderenza", "Larghezza:"},
    {"txtRumore", "Rumore", "Lunghezza:"},
    {"txtOnde", "Onde", "Scadenza:"},
};
} // namespace

std::vector<std::pair<QString, QString>> ProductExtraCaptions()
{
    std::vector<std::pair<QString, QString>> captions;
    for (const ExtraBox &box : kBoxes)
        captions.emplace_back(QString::fromLatin1(box.field), QString::fromUtf8(box.caption));
    return captions;
}

TfrmDatiPneumatici::TfrmDatiPneumatici(QWidget *owner) : TDialogForm(owner, QStringLiteral(" Altre informazioni"), 460, 300)
{
    setObjectName(QStringLiteral("frmDatiPneumatici"));
    lblIstruzioni = MakeLabel(this, "lblIstruzioni", 16, 10, 428, 44,
                              QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per salvare "
                                             "le modifiche."));
    lblIstruzioni->setWordWrap(true);
    TEdit **edits[] = {&txtConsumo, &txtAderenza, &txtRumore, &txtOnde};
    // Rows are 44 apart: the caption is at 66 + 44i and its box at 64 + 44i, so the fourth row is
    // at 198 and 196.
    for (int i = 0; i < 4; ++i) {
        MakeCaption(this, 16, 66 + i * 44, 120, QString::fromUtf8(kBoxes[i].caption), BoldCaptionStyle);
        *edits[i] = MakeFramedEdit(this, kBoxes[i].name, 140, 64 + i * 44, 300, 24, 30);
    }
    btnApplica = MakeButton(this, "btnApplica", 140, 250, 150, 30, QStringLiteral("Applica e chiudi"));
    btnAnnulla = MakeButton(this, "btnAnnulla", 300, 250, 140, 30, QStringLiteral("Annulla"));
    // With auto-default off, no button takes Enter; the chain below moves Enter from box to box
    // and then to "Applica e chiudi".
    btnApplica->setAutoDefault(false);
    btnAnnulla->setAutoDefault(false);
    WireEnterKeyChain({{txtConsumo, txtAderenza}, {txtAderenza, txtRumore}, {txtRumore, txtOnde}, {txtOnde, btnApplica}});
    connect(btnApplica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
}

void TfrmDatiPneumatici::FormShow() { txtConsumo->setFocus(Qt::OtherFocusReason); }

void TfrmDatiPneumatici::setExtras(const ProductExtras &given)
{
    TEdit *edits[] = {txtConsumo, txtAderenza, txtRumore, txtOnde};
    for (int i = 0; i < 4; ++i) {
        const auto text = given.find(QString::fromLatin1(kBoxes[i].field));
        // A field missing from the map empties its box, so nothing from an earlier opening stays.
        edits[i]->setText(text == given.end() ? QString() : Trim(text->second));
    }
}

void TfrmDatiPneumatici::btnApplicaClick()
{
    const TEdit *edits[] = {txtConsumo, txtAderenza, txtRumore, txtOnde};
    // Without a handler the dialog closes without handing anything back; with one, the handler is
    // called four times, in kBoxes order.
    if (m_onApply)
        for (int i = 0; i < 4; ++i)
            m_onApply(QString::fromLatin1(kBoxes[i].field), Trim(edits[i]->text()));
    closeForm();
}

void TfrmDatiPneumatici::btnAnnullaClick() { closeForm(); }
