#pragma once
// The checks "Salva" makes on a document before it is written, free of any window: customer,
// number and date, the computed totals, and whether every number (quantities, prices,
// discounts, the VAT rate, amounts and totals) keeps its value in the archive.
// The window shows the refusal's message and moves the focus to the field it names.
#include "common/data/DocumentRecord.h"
#include "documents/data/DocumentTotals.h"

#include <QString>

struct DocumentSaveInput
{
    QString cliente;
    QString numero;
    QString data;
    // The totals as "Calcola" computed them just before the save: the row amounts and the five
    // totals are the texts the window shows.
    TotalsResult totals;
    QString grandTotalCaption; // the caption over the grand total, "TOTALE:" and the like
};

// The field a refusal points at; the row fields carry a 1-based row.
enum class SaveField { None, Cliente, Numero, Data, Quant, Prezzo, Sconto, PercIva };

struct DocumentSaveOutcome
{
    bool accepted = false;
    QString message;                 // the warning of a refusal
    SaveField field = SaveField::None; // where the focus goes after a refusal; None leaves it
    int row = 0;                     // 1-based, for Quant, Prezzo and Sconto
    QString data;                    // accepted: the date as ten characters (1/3/21 -> 01/03/2021)
};

// The first refusal in the order the user is told: customer, number, date missing, date not a
// day, a value the totals could not convert, a number given whose stored text would lose a digit
// of its whole part (row by row quantity, price and discount, then the VAT rate), a row amount
// too large for its stored field, a total too large for it. Blank means empty after trimming.
// The missing number and date are told in the kind's words.
DocumentSaveOutcome CheckDocumentSave(DocumentKind kind, const DocumentSaveInput &input);
