#pragma once
// The extra data of a product: height, width, length and expiry, four free texts the product
// card carries in hidden labels until its next save.
#include "common/Controls.h"
#include "common/Forms.h"

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// The product card's field each box of the dialog edits, with the box's caption there.
std::vector<std::pair<QString, QString>> ProductExtraCaptions();

// The four texts by the product card's field each belongs to ("Consumo", "Aderenza", "Rumore",
// "Onde").
using ProductExtras = std::map<QString, QString>;

class TfrmDatiPneumatici : public TDialogForm
{
    Q_OBJECT
public:
    explicit TfrmDatiPneumatici(QWidget *owner);
    void FormShow() override;

    // Given by the opening card: the four texts, each trimmed into its box; a field not given
    // leaves its box empty.
    void setExtras(const ProductExtras &given);

    // Given by the opening card: where "Applica e chiudi" writes each text, with the card's field
    // it belongs to.
    using ExtraHandler = std::function<void(const QString &field, const QString &text)>;
    void handExtrasTo(ExtraHandler handler) { m_onApply = std::move(handler); }

    // "Applica e chiudi": the four trimmed texts handed to the card, then closed.
    void btnApplicaClick();
    void btnAnnullaClick();

    QLabel *lblIstruzioni = nullptr;
    TEdit *txtConsumo = nullptr, *txtAderenza = nullptr, *txtRumore = nullptr, *txtOnde = nullptr;
    QPushButton *btnApplica = nullptr, *btnAnnulla = nullptr;

private:
    ExtraHandler m_onApply;
};
