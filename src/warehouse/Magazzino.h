#pragma once
// The product card over "Magazzino.pro": a card window with the product's 32 fields, the stock
// buttons and the stock dialog, the price with VAT and the net price, the stock value, the extra
// data, the supplier pick and the web search.
#include "archive_windows/CardWindow.h"
#include "warehouse/data/ProductRules.h"

class QPushButton;

class TfrmMagazzino : public TCardWindow
{
    Q_OBJECT
public:
    explicit TfrmMagazzino(QWidget *parent = nullptr);

    // "Calcola", "Scorpora", "Calcola valore": blank boxes count as their zero texts; a box that
    // is not a number, or a result that cannot be written readably, is told in a warning, the
    // focus goes to its box and no box changes.
    void btnCalcolaClick();
    void btnScorporaClick();
    void btnValoreClick();
    // The stock dialog in add or subtract mode over the card's stock.
    void btnAggiungiClick();
    void btnSottraiClick();
    // The extra data dialog, handed the four hidden fields' texts.
    void btnPneumaticiClick();
    // The web search on the brand and the model.
    void cmdWebClick();
    // The supplier search: the supplier picked fills the supplier fields.
    virtual void impFornitoreClick();
    // The low-stock list.
    virtual void cmdSottoscortaClick();
    // The product search (its pick comes back onto this card) and the product export.
    void cmdTrovaClick() override;
    void cmdEsportaClick() override;

    QPushButton *btnAggiungi = nullptr, *btnSottrai = nullptr, *btnValore = nullptr, *btnCalcola = nullptr,
                *btnScorpora = nullptr, *btnPneumatici = nullptr;

protected:
    // The defaults, the whole-number stock and threshold, the price with VAT and the stock value;
    // refused, with no box changed, on a number that is not one, cannot be computed or would
    // lose digits in the record.
    bool beforeStore() override;
    // Blank, with the number boxes at their zero texts.
    void clearCard() override;

private:
    QString boxText(const char *field) const;
    void setBox(const char *field, const QString &text);
    void defaultBlank(const char *field, const QString &zero);
    // A computation's outcome: its texts written into the boxes, or its warning shown and its
    // box focused. False for a refusal.
    bool applyBoxes(const ProductBoxes &outcome);
    CardFieldText boxTexts() const;
    CardFieldText boxCaptions() const;
    void openStockDialog(StockChange change);
    void buildProductButtons();
};

// The warnings of the product card.
inline const QString ProductCodeRequiredWarning =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice articolo.");
inline const QString WebBrandWarning = QStringLiteral("Attenzione: per poter effettuare una ricerca sul Web è necessario compilare "
                                                      "il campo relativo alla marca dell'articolo.");
inline const QString WebSearchError =
    QStringLiteral("Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.\n\r\n\rAccertarsi che la "
                   "propria connessione a Internet funzioni correttamente.");

extern TfrmMagazzino *frmMagazzino;
