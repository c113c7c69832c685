#pragma once
// The row amounts and the five totals of a document, computed from the texts of its 30 rows
// and its VAT rate, as the editors' "Calcola" shows them. Prices, quantities and the VAT rate
// stay at 80-bit precision until they are multiplied; every other value is stored as a double
// after each operation.
#include "common/data/Numbers.h"

#include <QString>
#include <array>

inline constexpr int TotalsRowCount = 30;

struct TotalsRowInput
{
    QString quant;
    QString prezzo;
    QString sconto;
    QString importo; // the amount label's current text
    bool esente = false;
};

struct TotalsInput
{
    std::array<TotalsRowInput, TotalsRowCount> rows;
    QString percIva;
};

// The field whose text did not convert.
enum class TotalsField { None, Quant, Prezzo, Sconto, PercIva };

struct TotalsResult
{
    // The texts the controls hold afterwards (the defaults "1", "0,00" and "0" written in).
    std::array<QString, TotalsRowCount> quant;
    std::array<QString, TotalsRowCount> prezzo;
    std::array<QString, TotalsRowCount> sconto; // as given: the computation writes no discount
    std::array<QString, TotalsRowCount> importo;
    QString percIva;
    QString totImponibile;
    QString totImposta;
    QString totIva;
    QString totEsente;
    QString totFattura;

    bool ok = true;
    int failRow = 0; // 1-based row of the failing field, 0 for the VAT rate or none
    TotalsField failField = TotalsField::None;
};

// Rows whose quantity and price are both blank are passed over: their amount becomes empty and
// counts nothing. On a text that does not convert, or a value that leaves the double range, the
// computation stops there: rows already done keep their new amounts, the failing row keeps its
// old amount, the five totals read "0,00", and the result names the failing field.
TotalsResult ComputeDocumentTotals(const TotalsInput &input);

// What became of a row's amount text.
enum class TotalsAmount : quint8 {
    Kept,     // not reached (a failure came first): the amount keeps its text
    Emptied,  // passed over (no quantity and no price): the amount becomes empty
    Computed, // the new text is in TotalsTexts::importo
};

struct TotalsTexts
{
    std::array<NumberText, TotalsRowCount> importo;
    std::array<TotalsAmount, TotalsRowCount> importoState{};
    std::array<bool, TotalsRowCount> quantDefaulted{};  // "1" written into a blank quantity
    std::array<bool, TotalsRowCount> prezzoDefaulted{}; // "0,00" written into a blank price
    bool percIvaDefaulted = false;                      // "0" written into a blank VAT rate
    NumberText totImponibile;
    NumberText totImposta;
    NumberText totIva;
    NumberText totEsente;
    NumberText totFattura;

    bool ok = true;
    int failRow = 0;
    TotalsField failField = TotalsField::None;
};

// The totals of a stored document (TSchedaDocumento) as "Calcola" would compute them once it is
// on screen, straight from its bytes (the fields trimmed as the editor loads them, the exempt
// flag set by a stored "Sì"): for whole-archive work. recordBytes holds one whole record.
void ComputeStoredDocumentTotals(const char *recordBytes, TotalsTexts &out);
