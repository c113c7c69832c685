#pragma once
// The stock dialog: adds a quantity to, or subtracts it from, the stock on the product card and
// hands the total back for the card's stock box (the archive changes at the card's next save).
// The card hands it the mode and its stock when it opens it (setStock).
#include "common/Controls.h"
#include "common/Forms.h"
#include "warehouse/data/ProductRules.h"

#include <QLabel>
#include <QPushButton>
#include <functional>

class TfrmGiacenza : public TDialogForm
{
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget *owner);

    // Given by the opening card: whether the quantity is added or subtracted (lblAggiunta shows
    // the mode's caption) and the card's stock, trimmed into the stock box and the total, with a
    // quantity of "0". Until then the dialog adds, over a stock of "0".
    void setStock(StockChange change, const QString &stock);

    // "Calcola totale": blank boxes count as "0". A box that is not a number, or a total that
    // cannot be written readably, is told in a warning and changes no box: false then.
    bool btnTotaleClick();
    // Given by the opening card: where "Applica e chiudi" hands the total (trimmed).
    void handTotalTo(std::function<void(const QString &total)> handler) { m_onTotal = std::move(handler); }

    // "Applica e chiudi": the total computed again, handed to the card for its stock box; when
    // it cannot be computed the warning of "Calcola totale" is shown and the dialog stays.
    void btnAggiornaClick();
    void btnChiudiClick();

    QLabel *lblGiacenza = nullptr, *lblAggiunta = nullptr;
    TEdit *txtGiacenza = nullptr, *txtAggiunta = nullptr, *txtTotale = nullptr;
    QPushButton *btnTotale = nullptr, *btnAggiorna = nullptr, *btnChiudi = nullptr;

private:
    StockChange m_change = StockChange::Add;
    std::function<void(const QString &)> m_onTotal;
};

// What a box of the dialog may hold while typing: a key pressed into a box holding more than this
// many characters (not blank) empties the box first.
inline constexpr int StockBoxLength = 15;
