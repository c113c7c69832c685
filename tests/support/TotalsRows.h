#pragma once
// The totals input of a document written row by row, for the plain totals and save tests.
#include "documents/data/DocumentTotals.h"

#include <QStringList>

// Rows written "quantity|price|discount|E|amount" (E = exempt; amount: the label's previous
// text), one string per row from row 1.
inline TotalsInput TotalsRowsInput(const QStringList &rows, const QString &rate)
{
    TotalsInput in;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList p = rows.at(i).split(QLatin1Char('|'));
        TotalsRowInput &r = in.rows[std::size_t(i)];
        r.quant = p.value(0);
        r.prezzo = p.value(1);
        r.sconto = p.value(2);
        r.esente = p.value(3) == QStringLiteral("E");
        r.importo = p.value(4);
    }
    in.percIva = rate;
    return in;
}
