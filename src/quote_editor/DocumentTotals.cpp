/*
 * Computes a document's row amounts and totals from their texts, and checks whether an amount text
 * survives being cut to a field's capacity. ComputeDocumentTotals copies the input texts into the
 * result and fills each non-empty row's amount at four decimals. It then reads those amount texts
 * back and sums them into the taxable, VAT, exempt and grand totals at two decimals. Every
 * conversion goes through Extended and every stored value through Stored, and both throw
 * TotalsFailure. The single catch turns that into ok false, the failing row and field, and every
 * total at "0,00".
 */
#include "quote_editor/DocumentTotals.h"

#include "common/Numbers.h"
#include "common/Text.h"

#include <cmath>

namespace {

// Thrown by the helpers below and caught only in ComputeDocumentTotals; row counts from 1, and 0
// marks a failure in the totals rather than in a row.
struct TotalsFailure
{
    int row;
    TotalsField field;
};

// A text converted at extended precision; a failure names the field.
long double Extended(const QString &text, int row, TotalsField field)
{
    long double v = 0;
    if (!TryStrToExtended(text, v))
        throw TotalsFailure{row, field};
    return v;
}

// A value stored as a double; an overflow is a failure of the field that caused it.
double Stored(long double v, int row, TotalsField field)
{
    // Narrowing turns a long double too large for a double into infinity, which isfinite rejects.
    const double d = static_cast<double>(v);
    if (!std::isfinite(d))
        throw TotalsFailure{row, field};
    return d;
}

// General-format text, read back as a double, rounded, written again and padded.
QString RoundedAmountText(double value, int decimals)
{
    const QString shown = FloatToStr(value);
    long double back = 0;
    TryStrToExtended(shown, back); // the general format always converts back
    // Rounding starts from the value read back from its own general-format text, so digits
    // FloatToStr drops are gone before RoundDecimals sees them.
    return PadAmountText(FloatToStr(RoundDecimals(static_cast<double>(back), decimals)));
}

} // namespace

// Empty text always fits and unparsable text never does. Longer text fits only when its first
// capacity characters parse to the same integer part, so a cut that drops only fractional digits
// passes. Example: "123456" with capacity 4 reads 1234 against 123456 and fails.
bool StoredAmountKeepsValue(const QString &text, int capacity)
{
    const QString t = Trim(text);
    if (t.isEmpty())
        return true;
    double full = 0;
    if (!TryStrToFloat(t, full))
        return false;
    if (t.size() <= capacity)
        return true;
    double cut = 0;
    if (!TryStrToFloat(LeftChars(t, quint16(capacity)), cut))
        return false;
    return std::trunc(cut) == std::trunc(full);
}

TotalsResult ComputeDocumentTotals(const TotalsInput &input)
{
    TotalsResult out;
    // The copies come first, so the result carries the input texts even when a later step throws.
    for (int i = 0; i < TotalsRowCount; ++i) {
        out.quant[std::size_t(i)] = input.rows[std::size_t(i)].quant;
        out.prezzo[std::size_t(i)] = input.rows[std::size_t(i)].prezzo;
        out.importo[std::size_t(i)] = input.rows[std::size_t(i)].importo;
    }
    out.percIva = input.percIva;

    try {
        for (int i = 0; i < TotalsRowCount; ++i) {
            const std::size_t k = std::size_t(i);
            const int row = i + 1;
            const QString quant = Trim(out.quant[k]);
            const QString prezzo = Trim(out.prezzo[k]);
            if (quant.isEmpty() && prezzo.isEmpty()) {
                out.importo[k] = QString(); // an empty row shows and counts no amount
                continue;
            }
            // Defaults are written back into the result, so the caller sees the quantity 1 or
            // price 0,00 that the amount used.
            if (quant.isEmpty())
                out.quant[k] = QStringLiteral("1");
            if (prezzo.isEmpty())
                out.prezzo[k] = QStringLiteral("0,00");
            const QString sconto = Trim(input.rows[k].sconto);
            double d = 0;
            if (!sconto.isEmpty())
                d = Stored(Extended(sconto, row, TotalsField::Sconto), row, TotalsField::Sconto);
            const long double p = Extended(Trim(out.prezzo[k]), row, TotalsField::Prezzo);
            const long double q = Extended(Trim(out.quant[k]), row, TotalsField::Quant);
            // Example: quantity 2, price 10 and discount 10 give gross 20, discount 2 and amount
            // 18; an overflowing product is reported on the price field.
            const double g = Stored(p * q, row, TotalsField::Prezzo);
            const double disc = Stored(static_cast<long double>(g) * d / 100.0L, row, TotalsField::Sconto);
            const double a = Stored(static_cast<long double>(g) - disc, row, TotalsField::Sconto);
            out.importo[k] = RoundedAmountText(a, 4);
        }

        // The totals add the rounded amount texts read back, not the unrounded values, so they
        // match the amounts shown.
        double values[TotalsRowCount];
        for (int i = 0; i < TotalsRowCount; ++i) {
            const QString t = out.importo[std::size_t(i)];
            values[i] = Trim(t).isEmpty() ? 0.0 : Stored(Extended(t, i + 1, TotalsField::Prezzo), i + 1, TotalsField::Prezzo);
        }

        // Failures in the sums report row 0 and field None.
        double taxable = 0;
        for (int i = 0; i < TotalsRowCount; ++i)
            if (!input.rows[std::size_t(i)].esente)
                taxable = Stored(static_cast<long double>(taxable) + values[i], 0, TotalsField::None);
        const QString totImponibile = RoundedAmountText(taxable, 2);

        // An empty rate is written back as 0, so no VAT is added; example: rate 22 on taxable 100
        // gives VAT 22 and 122 with VAT.
        if (Trim(out.percIva).isEmpty())
            out.percIva = QStringLiteral("0");
        const long double rate = Extended(out.percIva, 0, TotalsField::PercIva);
        const double vat = Stored(rate * static_cast<long double>(taxable) / 100.0L, 0, TotalsField::PercIva);
        const double withVat = Stored(static_cast<long double>(taxable) + vat, 0, TotalsField::PercIva);
        const QString totImposta = PadAmountText(FloatToStr(RoundDecimals(vat, 2)));
        const QString totIva = PadAmountText(FloatToStr(RoundDecimals(withVat, 2)));

        double exempt = 0;
        for (int i = 0; i < TotalsRowCount; ++i)
            if (input.rows[std::size_t(i)].esente)
                exempt = Stored(static_cast<long double>(exempt) + values[i], 0, TotalsField::None);
        const QString totEsente = RoundedAmountText(exempt, 2);

        // The exempt sum is added to the unrounded total with VAT, and the result is rounded once.
        const double grand = Stored(static_cast<long double>(withVat) + exempt, 0, TotalsField::None);
        out.totImponibile = totImponibile;
        out.totImposta = totImposta;
        out.totIva = totIva;
        out.totEsente = totEsente;
        out.totFattura = PadAmountText(FloatToStr(RoundDecimals(grand, 2)));
    } catch (const TotalsFailure &f) {
        // Amounts of rows processed before the failure stay in the result; only the five totals
        // are zeroed.
        out.ok = false;
        out.failRow = f.row;
        out.failField = f.field;
        const QString zero = QStringLiteral("0,00");
        out.totImponibile = zero;
        out.totImposta = zero;
        out.totIva = zero;
        out.totEsente = zero;
        out.totFattura = zero;
    }
    return out;
}
