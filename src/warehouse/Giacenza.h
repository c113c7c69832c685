#pragma once
// The stock dialog: adds a quantity to, or subtracts it from, the stock on the product card and
// writes the total into the card's stock box (the archive changes at the card's next save). The
// mode is the caption of lblAggiunta.
#include "common/Controls.h"
#include "common/Forms.h"

#include <QLabel>
#include <QPushButton>
#include <functional>

class TfrmGiacenza : public TDialogForm
{
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget *owner);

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
    std::function<void(const QString &)> m_onTotal;
};

// What a box of the dialog may hold while typing: a key pressed into a box holding more than this
// many characters (not blank) empties the box first.
inline constexpr int StockBoxLength = 15;
