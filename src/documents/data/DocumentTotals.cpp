#include "documents/data/DocumentTotals.h"

#include "common/data/DocumentRecord.h"
#include "common/data/Numbers.h"
#include "common/data/RecordScan.h"
#include "common/data/Text.h"

#include <QLatin1String>

#include <cmath>
#include <cstring>

namespace {

struct TotalsFailure
{
    int row;
    TotalsField field;
};

// The program's trim over bytes: every byte up to 32 goes from both ends (the Windows-1252
// bytes up to 32 are the same characters).
QLatin1String TrimmedView(QLatin1String s)
{
    const char *b = s.data();
    const char *e = b + s.size();
    while (b < e && static_cast<unsigned char>(*b) <= 32)
        ++b;
    while (e > b && static_cast<unsigned char>(e[-1]) <= 32)
        --e;
    return QLatin1String(b, e - b);
}

QStringView TrimmedView(QStringView s)
{
    const QChar *b = s.data();
    const QChar *e = b + s.size();
    while (b < e && b->unicode() <= 32)
        ++b;
    while (e > b && e[-1].unicode() <= 32)
        --e;
    return QStringView(b, e - b);
}

// A text converted at extended precision; a failure names the field.
template <class Text>
long double Extended(Text text, int row, TotalsField field)
{
    long double v = 0;
    if (!TryStrToExtended(text, v))
        throw TotalsFailure{row, field};
    return v;
}

// A value stored as a double; an overflow is a failure of the field that caused it.
double Stored(long double v, int row, TotalsField field)
{
    const double d = static_cast<double>(v);
    if (!std::isfinite(d))
        throw TotalsFailure{row, field};
    return d;
}

// A text converted and stored as a double, as the amounts are read back.
template <class Text>
double StoredValue(Text text, int row, TotalsField field)
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        throw TotalsFailure{row, field};
    return v;
}

// The general-format text of a value, completed to two decimals. On a general-format text the
// amount padding only ever appends ",00" or "0", which is what the completion does.
void AmountText(double value, NumberText &out)
{
    FloatToStr(value, out);
    CompleteAmountText(out);
}

// General-format text, read back as a double, rounded, written again and completed. A text
// that does not read back (a value at the top of the double range, whose 15 digits lie above
// it) fails the computation.
void RoundedAmountText(double value, int decimals, NumberText &out, int row, TotalsField field)
{
    NumberText shown;
    FloatToStr(value, shown);
    AmountText(RoundDecimals(StoredValue(shown.view(), row, field), decimals), out);
}

// The one computation, over the texts of the editor (QString) or the bytes of a stored record
// (views of its Windows-1252 bytes): both convert, trim and test for blanks alike, a character
// outside ASCII never being part of a number or a blank.
template <class Input>
void ComputeTotals(const Input &in, TotalsTexts &out)
{
    out.importoState.fill(TotalsAmount::Kept);
    out.quantDefaulted.fill(false);
    out.prezzoDefaulted.fill(false);
    out.percIvaDefaulted = false;
    out.ok = true;
    out.failRow = 0;
    out.failField = TotalsField::None;

    try {
        for (int i = 0; i < TotalsRowCount; ++i) {
            const std::size_t k = std::size_t(i);
            const int row = i + 1;
            const auto &r = in.rows[k];
            const auto quant = TrimmedView(r.quant);
            const auto prezzo = TrimmedView(r.prezzo);
            if (quant.isEmpty() && prezzo.isEmpty()) {
                out.importoState[k] = TotalsAmount::Emptied; // an empty row shows and counts no amount
                continue;
            }
            // The defaults "1" and "0,00" are written in before anything converts.
            out.quantDefaulted[k] = quant.isEmpty();
            out.prezzoDefaulted[k] = prezzo.isEmpty();
            const auto sconto = TrimmedView(r.sconto);
            double d = 0;
            if (!sconto.isEmpty())
                d = Stored(Extended(sconto, row, TotalsField::Sconto), row, TotalsField::Sconto);
            const long double p = prezzo.isEmpty() ? 0.0L : Extended(prezzo, row, TotalsField::Prezzo);
            const long double q = quant.isEmpty() ? 1.0L : Extended(quant, row, TotalsField::Quant);
            const double g = Stored(p * q, row, TotalsField::Prezzo);
            const double disc = Stored(static_cast<long double>(g) * d / 100.0L, row, TotalsField::Sconto);
            const double a = Stored(static_cast<long double>(g) - disc, row, TotalsField::Sconto);
            RoundedAmountText(a, 4, out.importo[k], row, TotalsField::Prezzo);
            out.importoState[k] = TotalsAmount::Computed;
        }

        // Every row was computed or passed over: the amounts read back are the new texts.
        double values[TotalsRowCount];
        for (int i = 0; i < TotalsRowCount; ++i) {
            const std::size_t k = std::size_t(i);
            values[i] = out.importoState[k] == TotalsAmount::Computed
                            ? StoredValue(out.importo[k].view(), i + 1, TotalsField::Prezzo)
                            : 0.0;
        }

        double taxable = 0;
        for (int i = 0; i < TotalsRowCount; ++i)
            if (!in.rows[std::size_t(i)].esente)
                taxable = Stored(static_cast<long double>(taxable) + values[i], 0, TotalsField::None);
        RoundedAmountText(taxable, 2, out.totImponibile, 0, TotalsField::None);

        long double rate = 0;
        if (TrimmedView(in.percIva).isEmpty())
            out.percIvaDefaulted = true; // "0"
        else
            rate = Extended(in.percIva, 0, TotalsField::PercIva);
        const double vat = Stored(rate * static_cast<long double>(taxable) / 100.0L, 0, TotalsField::PercIva);
        const double withVat = Stored(static_cast<long double>(taxable) + vat, 0, TotalsField::PercIva);
        AmountText(RoundDecimals(vat, 2), out.totImposta);
        AmountText(RoundDecimals(withVat, 2), out.totIva);

        double exempt = 0;
        for (int i = 0; i < TotalsRowCount; ++i)
            if (in.rows[std::size_t(i)].esente)
                exempt = Stored(static_cast<long double>(exempt) + values[i], 0, TotalsField::None);
        RoundedAmountText(exempt, 2, out.totEsente, 0, TotalsField::None);

        const double grand = Stored(static_cast<long double>(withVat) + exempt, 0, TotalsField::None);
        AmountText(RoundDecimals(grand, 2), out.totFattura);
    } catch (const TotalsFailure &f) {
        out.ok = false;
        out.failRow = f.row;
        out.failField = f.field;
        for (NumberText *t : {&out.totImponibile, &out.totImposta, &out.totIva, &out.totEsente, &out.totFattura}) {
            std::memcpy(t->chars, "0,00", 4);
            t->size = 4;
        }
    }
}

} // namespace

TotalsResult ComputeDocumentTotals(const TotalsInput &input)
{
    TotalsTexts t;
    ComputeTotals(input, t);

    TotalsResult out;
    for (int i = 0; i < TotalsRowCount; ++i) {
        const std::size_t k = std::size_t(i);
        const TotalsRowInput &r = input.rows[k];
        out.quant[k] = t.quantDefaulted[k] ? QStringLiteral("1") : r.quant;
        out.prezzo[k] = t.prezzoDefaulted[k] ? QStringLiteral("0,00") : r.prezzo;
        out.sconto[k] = r.sconto;
        switch (t.importoState[k]) {
        case TotalsAmount::Kept:
            out.importo[k] = r.importo;
            break;
        case TotalsAmount::Emptied:
            out.importo[k] = QString();
            break;
        case TotalsAmount::Computed:
            out.importo[k] = t.importo[k].toString();
            break;
        }
    }
    out.percIva = t.percIvaDefaulted ? QStringLiteral("0") : input.percIva;
    out.totImponibile = t.totImponibile.toString();
    out.totImposta = t.totImposta.toString();
    out.totIva = t.totIva.toString();
    out.totEsente = t.totEsente.toString();
    out.totFattura = t.totFattura.toString();
    out.ok = t.ok;
    out.failRow = t.failRow;
    out.failField = t.failField;
    return out;
}

namespace {

// The fields of a stored document as views of its bytes (Windows-1252), building no string.
struct TotalsFieldsView
{
    struct Row
    {
        QLatin1String quant;
        QLatin1String prezzo;
        QLatin1String sconto;
        QLatin1String importo;
        bool esente = false;
    };
    std::array<Row, TotalsRowCount> rows;
    QLatin1String percIva;
};

// Where the fields of the totals lie in a document record, resolved once.
struct StoredTotalsSlots
{
    const RecordLayout &layout = DocumentLayout();
    FieldArray quant{layout, QStringLiteral("Quant")}, prezzo{layout, QStringLiteral("Prezzo")},
        sconto{layout, QStringLiteral("PercSconto")}, importo{layout, QStringLiteral("Importo")}, es{layout, QStringLiteral("Es")};
    FieldSlot percIva = SlotOf(layout, QStringLiteral("PercIva"));
};

// A stored text as the loaders give it: the length byte clamped to the capacity, trimmed.
QLatin1String StoredView(const char *record, FieldSlot f)
{
    const QByteArrayView b = RecordView(record, DocumentRecordSize, 0, 0).trimmed(f);
    return QLatin1String(b.data(), b.size());
}

// The fields of a stored document as the editor loads them, trimmed, the exempt flag set by a
// stored "Sì".
TotalsFieldsView StoredTotalsFields(const char *recordBytes)
{
    static const StoredTotalsSlots places;
    static const QLatin1String si("S\xEC"); // "Sì" in Windows-1252
    TotalsFieldsView view;
    for (int i = 0; i < TotalsRowCount; ++i) {
        TotalsFieldsView::Row &r = view.rows[std::size_t(i)];
        r.quant = StoredView(recordBytes, places.quant[i + 1]);
        r.prezzo = StoredView(recordBytes, places.prezzo[i + 1]);
        r.sconto = StoredView(recordBytes, places.sconto[i + 1]);
        r.importo = StoredView(recordBytes, places.importo[i + 1]);
        r.esente = StoredView(recordBytes, places.es[i + 1]) == si;
    }
    view.percIva = StoredView(recordBytes, places.percIva);
    return view;
}

} // namespace

void ComputeStoredDocumentTotals(const char *recordBytes, TotalsTexts &out)
{
    ComputeTotals(StoredTotalsFields(recordBytes), out);
}
