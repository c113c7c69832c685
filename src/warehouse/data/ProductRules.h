#pragma once
// The product card's arithmetic and texts as plain functions: the price with VAT ("Calcola"),
// the net price from it ("Scorpora"), the stock value ("Calcola valore"), the stock change of
// the stock dialog, the whole-number rounding of the stock at a save, the web search address and
// the card page. Each takes the texts of the boxes and gives the texts the boxes show; a text
// that does not convert gives no result (std::nullopt) and the window decides what follows.
// The boxes' numbers are read as doubles; each step of the arithmetic is carried out at 80-bit
// precision and its result stored as a double. A result is shown in the general 15-digit format
// and, for an amount, that shown text is rounded to two decimals and completed.
#include "report/data/CardPage.h"

#include <QString>
#include <QUrl>
#include <optional>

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
// one rounding: -5 stays -5, 2,5 becomes 3).
std::optional<QString> WholeNumberText(const QString &text);

// The stock dialog's total: stock plus or minus the quantity, in the general format with no
// rounding (a total below zero keeps its sign).
enum class StockChange { Add, Subtract };
inline const QString StockAddCaption = QStringLiteral("Quantità da aggiungere:");
inline const QString StockSubtractCaption = QStringLiteral("Quantità da sottrarre:");
std::optional<QString> StockTotalText(const QString &stock, const QString &quantity, StockChange change);

// The web search of a product: the query is the trimmed brand, one blank and the trimmed model
// (an empty model leaves the blank), carried percent-encoded as the value of "q".
inline const QString WebSearchHost = QStringLiteral("https://www.google.com");
QString WebSearchQuery(const QString &brand, const QString &model);
QUrl WebSearchUrl(const QString &brand, const QString &model);

// The product card page ("SCHEDA ARTICOLO") from the card's fields by their record names.
CardPageData ProductCardPage(const CardFieldText &fieldText);
