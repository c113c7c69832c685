#pragma once
// The product card's arithmetic and texts as plain functions: the price with VAT ("Calcola"),
// the net price from it ("Scorpora"), the stock value ("Calcola valore"), the stock change of
// the stock dialog, the whole-number rounding of the stock at a save, the numbers a save
// writes, the web search address and the card page. Each takes the texts of the boxes and gives
// the texts the boxes show; a text that does not convert, or a result the program could not write
// readably, as a box shows it and the record keeps it (beyond the double range, or written with
// an exponent: an amount or a stock total of 10^15 or more, whose 15 digits no longer hold its
// whole part), gives no result (std::nullopt).
// The boxes' numbers are read as doubles; each step of the arithmetic is carried out at 80-bit
// precision and its result stored as a double. A result is shown in the general 15-digit format
// and, for an amount, that shown text is rounded to two decimals and completed.
#include "archive_windows/data/CardPage.h"

#include <QString>
#include <QUrl>
#include <optional>
#include <utility>
#include <vector>

// The texts a blank box stands for.
inline const QString ZeroAmountText = QStringLiteral("0,00");
inline const QString ZeroIntegerText = QStringLiteral("0");
// The text, or the given default when it is blank (trimmed).
QString TextOrDefault(const QString &text, const QString &blankDefault);

// "Calcola": price + price x rate / 100, as an amount text.
std::optional<QString> PriceWithVatText(const QString &price, const QString &rate);

// "Scorpora": price with VAT x 100 / (100 + rate) as an amount text, and the rate as a number
// text (022 becomes 22).
struct NetPriceTexts
{
    QString price;
    QString rate;
};
std::optional<NetPriceTexts> NetPriceText(const QString &rate, const QString &priceWithVat);

// "Calcola valore": cost x stock (the stock as typed, not rounded), as an amount text.
std::optional<QString> StockValueText(const QString &cost, const QString &stock);

// The stock and the low-stock threshold at a save: the whole number the text rounds to (the
// one rounding: -5 stays -5, 2,5 becomes 3), written as the box's own leaving rule writes it
// (from 10^15 up with an exponent: "1E20"; the save judges it as the user's number).
std::optional<QString> WholeNumberText(const QString &text);

// The stock dialog's total: stock plus or minus the quantity, in the general format with no
// rounding (a total below zero keeps its sign); none when that format writes it with an exponent.
enum class StockChange { Add, Subtract };
inline const QString StockAddCaption = QStringLiteral("Quantità da aggiungere:");
inline const QString StockSubtractCaption = QStringLiteral("Quantità da sottrarre:");
std::optional<QString> StockTotalText(const QString &stock, const QString &quantity, StockChange change);

// The warnings of the card's computations, of its save and of the stock dialog.
inline const QString CalcolaWarning = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e l'aliquota IVA prima di premere il pulsante Calcola.");
inline const QString ScorporaWarning =
    QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e l'aliquota IVA prima di "
                   "premere il pulsante Scorpora.");
inline const QString ValoreWarning = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo e la giacenza prima di premere il pulsante Calcola valore.");
inline const QString StockValueSaveWarning =
    QStringLiteral("Attenzione: non è possibile calcolare il valore della merce in magazzino: il costo indicato non è un "
                   "numero valido.\r\n\r\nCorreggere il costo e premere di nuovo Salva: la scheda non è stata salvata.");
inline const QString StockTotalWarning = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente la giacenza attuale e la quantità prima di calcolare il totale.");
inline const QString StockTotalTooLargeWarning =
    QStringLiteral("Attenzione: il totale calcolato è troppo grande per essere indicato.\r\n\r\nVerificare la giacenza attuale e la "
                   "quantità: la giacenza non è stata aggiornata.");
// A value computed from the boxes of those two captions that could not be written readably: the
// warning names the boxes the user corrects, not the one the step computes (and would compute
// again).
QString ResultTooLargeWarning(const QString &first, const QString &second);
// The same found by a save; a stock or threshold that cannot be written readably as a whole
// number (the box of that caption); a box the save reads whose text is not a number.
QString ResultTooLargeSaveWarning(const QString &first, const QString &second);
QString ResultTooLargeSaveWarning(const QString &caption);
QString NotANumberSaveWarning(const QString &caption);

// What a button of the card or its save makes of the number boxes: the texts the boxes show
// afterwards (blank ones at their zero texts, the computed ones written in), or a refusal, which
// changes no box: its warning and the box the focus goes to. The boxes are read, written and
// named by their record fields; caption gives the name the user reads over a box.
struct ProductBoxes
{
    std::vector<std::pair<QString, QString>> texts; // field, the text its box shows
    QString warning;                                // a refusal's warning; empty when done
    QString focus;                                  // a refusal: the field of the box to focus
    bool done() const { return warning.isEmpty(); }
};
// "Calcola" (the price with VAT), "Scorpora" (the net price and the rate), "Calcola valore" (the
// stock value). A box that is not a number gives the button's warning and points at that box; a
// result that cannot be written readably names the two boxes it is computed from and points at
// the first (the price, the price with VAT, the cost).
ProductBoxes CalcolaBoxes(const CardFieldText &box, const CardFieldText &caption);
ProductBoxes ScorporaBoxes(const CardFieldText &box, const CardFieldText &caption);
ProductBoxes ValoreBoxes(const CardFieldText &box, const CardFieldText &caption);
// "Salva": the seven number boxes with their zero texts, the stock and the threshold as whole
// numbers, the price with VAT and the stock value computed. Refused first when a box the user
// fills is not a number or its stored text would lose a digit of its whole part, its sign or its
// exponent (decimals beyond a field's room are cut as stored), then when the price with VAT or
// the value cannot be computed, written readably or stored whole: named by the boxes it is
// computed from, as by the buttons.
ProductBoxes ProductSaveBoxes(const CardFieldText &box, const CardFieldText &caption);

// The stock dialog's "Calcola totale": the stock and the quantity (blank ones as "0") and the
// total, or a refusal changing no box: StockTotalWarning pointing at the box that is not a
// number, or StockTotalTooLargeWarning (a total that StockTotalText does not give: beyond the
// double range, or written with an exponent, as one of 10^15 or more, which no count of 15 digits
// holds).
enum class StockBox { None, Giacenza, Aggiunta };
struct StockTotalBoxes
{
    QString giacenza, aggiunta, totale;
    QString warning;
    StockBox focus = StockBox::None;
    bool done() const { return warning.isEmpty(); }
};
StockTotalBoxes ComputeStockTotal(const QString &stock, const QString &quantity, StockChange change);

// The web search of a product: the query is the trimmed brand, one blank and the trimmed model
// (an empty model leaves the blank), carried percent-encoded as the value of "q".
inline const QString WebSearchHost = QStringLiteral("https://www.google.com");
QString WebSearchQuery(const QString &brand, const QString &model);
QUrl WebSearchUrl(const QString &brand, const QString &model);

// The product card page ("SCHEDA ARTICOLO") from the card's fields by their record names.
CardPageData ProductCardPage(const CardFieldText &fieldText);
