#pragma once
// The item rows of a document record, one row at a time: how the benchmarks fill their year
// archives and the per-record path they set beside the one-pass scan.
#include "common/data/DocumentRecord.h"
#include "common/data/RecordScan.h"

#include <QString>

// Item row i of a document: element i of the seven arrays.
struct RigaDocumento
{
    QString quant;
    QString codice;
    QString desc;
    QString prezzo;
    QString percSconto;
    QString importo;
    bool es = false; // VAT-exempt
};

namespace document_rows {

// The seven row arrays, resolved once.
struct RowArrays
{
    FieldArray quant, codice, desc, prezzo, percSconto, importo, es;
};

inline const RowArrays &Rows()
{
    static const RowArrays rows{
        {DocumentLayout(), QStringLiteral("Quant")},   {DocumentLayout(), QStringLiteral("Codice")},
        {DocumentLayout(), QStringLiteral("Desc")},    {DocumentLayout(), QStringLiteral("Prezzo")},
        {DocumentLayout(), QStringLiteral("PercSconto")}, {DocumentLayout(), QStringLiteral("Importo")},
        {DocumentLayout(), QStringLiteral("Es")}};
    return rows;
}

// Row 1..30 of a document record; anything else is a programming error, as an unknown field name.
inline void CheckRow(const Record &record, int row)
{
    if (&record.layout() != &DocumentLayout() || row < 1 || row > DocumentRowCount)
        qFatal("Document row %d does not exist", row);
}

inline void Store(Record &record, FieldSlot f, const QString &text)
{
    WriteStoredText(record.bytes().data() + f.offset, f.capacity, text);
}

} // namespace document_rows

// Row 1..30, texts trimmed; the exempt flag is set only by a stored "Sì".
inline RigaDocumento ReadRow(const Record &record, int row)
{
    using namespace document_rows;
    CheckRow(record, row);
    const RowArrays &a = Rows();
    const RecordView v(record);
    RigaDocumento r;
    r.quant = v.text(a.quant[row]);
    r.codice = v.text(a.codice[row]);
    r.desc = v.text(a.desc[row]);
    r.prezzo = v.text(a.prezzo[row]);
    r.percSconto = v.text(a.percSconto[row]);
    r.importo = v.text(a.importo[row]);
    r.es = v.siNo(a.es[row], false);
    return r;
}

inline void WriteRow(Record &record, int row, const RigaDocumento &riga)
{
    using namespace document_rows;
    CheckRow(record, row);
    const RowArrays &a = Rows();
    Store(record, a.quant[row], riga.quant);
    Store(record, a.codice[row], riga.codice);
    Store(record, a.desc[row], riga.desc);
    Store(record, a.prezzo[row], riga.prezzo);
    Store(record, a.percSconto[row], riga.percSconto);
    Store(record, a.importo[row], riga.importo);
    Store(record, a.es[row], SiNoText(riga.es));
}
