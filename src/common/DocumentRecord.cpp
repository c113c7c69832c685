/*
 * Describes the fixed layout of a document record and gives typed access to its numbered rows and
 * to the per-year archive files that hold such records. DocumentLayout lists every field with its
 * capacity, and the seven row fields are repeated DocumentRowCount times. DocumentSingleFields and
 * DocumentRowStems split those names into once-only fields and row stems. ReadRow and WriteRow
 * reach one row through FieldArray slots that are resolved once from that same layout object, and
 * CheckRow guards every such access. The year-archive helpers build a file path from a year and a
 * DocumentKind, and open files with DocumentRecordSize records.
 */
#include "common/DocumentRecord.h"

#include "common/ProgramFolder.h"
#include "common/RecordScan.h"
#include "common/Text.h"

#include <QStringList>

const RecordLayout &DocumentLayout()
{
    // Built on the first call and returned by reference ever after, so every caller shares one
    // object; CheckRow depends on that by comparing addresses. Entries carrying DocumentRowCount
    // are the per-row fields, and the rest occur once.
    static const RecordLayout layout{
        {"NumFatt", 30},
        {"Data", 20},
        {"Ditta", 50},
        {"ViaDitta", 50},
        {"CapDitta", 12},
        {"CittaDitta", 50},
        {"ProvDitta", 2},
        {"IvaDitta", 30},
        {"CodFiscDitta", 30},
        {"Libero01", 50},
        {"Libero02", 50},
        {"Cliente", 50},
        {"ViaCliente", 50},
        {"CapCliente", 12},
        {"CittaCliente", 50},
        {"ProvCliente", 2},
        {"IvaCliente", 30},
        {"CodFiscCliente", 30},
        {"Riferimenti", 50},
        {"Pagamento", 50},
        {"Banca", 50},
        {"Iban", 50},
        {"Veicolo", 50},
        {"Marca", 50},
        {"Colore", 50},
        {"Immatricolazione", 30},
        {"Alimentazione", 50},
        {"Targa", 30},
        {"Quant", 6, DocumentRowCount},
        {"Codice", 20, DocumentRowCount},
        {"Desc", 55, DocumentRowCount},
        {"Prezzo", 10, DocumentRowCount},
        {"PercSconto", 6, DocumentRowCount},
        {"Importo", 10, DocumentRowCount},
        {"Es", 2, DocumentRowCount},
        {"TotImponibile", 10},
        {"PercIva", 10},
        {"TotImposta", 10},
        {"TotIva", 10},
        {"TotEsente", 10},
        {"TotFattura", 10},
        {"Note", 250},
        {"Saldata", 2},
    };
    return layout;
}

const QStringList &DocumentSingleFields()
{
    // These are the layout's once-only entries in layout order: the layout without its seven
    // DocumentRowCount entries.
    static const QStringList names{
        QStringLiteral("NumFatt"),       QStringLiteral("Data"),          QStringLiteral("Ditta"),
        QStringLiteral("ViaDitta"),      QStringLiteral("CapDitta"),      QStringLiteral("CittaDitta"),
        QStringLiteral("ProvDitta"),     QStringLiteral("IvaDitta"),      QStringLiteral("CodFiscDitta"),
        QStringLiteral("Libero01"),      QStringLiteral("Libero02"),      QStringLiteral("Cliente"),
        QStringLiteral("ViaCliente"),    QStringLiteral("CapCliente"),    QStringLiteral("CittaCliente"),
        QStringLiteral("ProvCliente"),   QStringLiteral("IvaCliente"),    QStringLiteral("CodFiscCliente"),
        QStringLiteral("Riferimenti"),   QStringLiteral("Pagamento"),     QStringLiteral("Banca"),
        QStringLiteral("Iban"),          QStringLiteral("Veicolo"),       QStringLiteral("Marca"),
        QStringLiteral("Colore"),        QStringLiteral("Immatricolazione"), QStringLiteral("Alimentazione"),
        QStringLiteral("Targa"),         QStringLiteral("TotImponibile"), QStringLiteral("PercIva"),
        QStringLiteral("TotImposta"),    QStringLiteral("TotIva"),        QStringLiteral("TotEsente"),
        QStringLiteral("TotFattura"),    QStringLiteral("Note"),          QStringLiteral("Saldata"),
    };
    return names;
}

const QStringList &DocumentRowStems()
{
    // These are the layout's DocumentRowCount entries in layout order; RowFieldName turns each
    // into one field name per row.
    static const QStringList stems{QStringLiteral("Quant"),      QStringLiteral("Codice"),  QStringLiteral("Desc"),
                                   QStringLiteral("Prezzo"),     QStringLiteral("PercSconto"),
                                   QStringLiteral("Importo"),    QStringLiteral("Es")};
    return stems;
}

QString RowFieldName(const QString &stem, int row)
{
    // The row number is padded to at least two decimal digits with leading zeros: stem "Desc" and
    // row 7 give "Desc07", and row 30 gives "Desc30".
    return stem + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

namespace {

// The seven row arrays, resolved once.
struct RowArrays
{
    // Each array is indexed by the row number itself (1..DocumentRowCount), as ReadRow and
    // WriteRow use it.
    FieldArray quant, codice, desc, prezzo, percSconto, importo, es;
};

const RowArrays &Rows()
{
    // Resolved on the first row access. DocumentLayout is a function-local static as well, so it
    // already exists when these arrays are built from it.
    static const RowArrays rows{
        {DocumentLayout(), QStringLiteral("Quant")},   {DocumentLayout(), QStringLiteral("Codice")},
        {DocumentLayout(), QStringLiteral("Desc")},    {DocumentLayout(), QStringLiteral("Prezzo")},
        {DocumentLayout(), QStringLiteral("PercSconto")}, {DocumentLayout(), QStringLiteral("Importo")},
        {DocumentLayout(), QStringLiteral("Es")}};
    return rows;
}

// Row 1..30 of a document record; anything else is a programming error, as an unknown field name.
void CheckRow(const Record &record, int row)
{
    // The layout is matched by address, not by content, so only records built on the object
    // DocumentLayout returns pass; a record on an equal copy still stops the program. qFatal does
    // not return.
    if (&record.layout() != &DocumentLayout() || row < 1 || row > DocumentRowCount)
        qFatal("Document row %d does not exist", row);
}

// Writes straight into the record's bytes at the slot's offset, bounded by the slot's capacity,
// with no lookup by field name.
void Store(Record &record, FieldSlot f, const QString &text) { WriteStoredText(record.bytes().data() + f.offset, f.capacity, text); }

} // namespace

// Reads the six text fields as stored, and reads the flag through siNo with false as the fallback
// value.
RigaDocumento ReadRow(const Record &record, int row)
{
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

// Mirrors ReadRow: the flag is written as SiNoText, so a row written and then read back keeps its
// flag.
void WriteRow(Record &record, int row, const RigaDocumento &riga)
{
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

QString YearArchiveExtension(DocumentKind kind)
{
    // Every kind other than Quote, including any kind added later, gets ".fat".
    return kind == DocumentKind::Quote ? QStringLiteral(".pre") : QStringLiteral(".fat");
}

QString YearArchivePath(const QString &year, DocumentKind kind)
{
    // The year is trimmed, so a year text with surrounding spaces names the same file.
    // ProgramFolder's result is joined with no separator added.
    return ProgramFolder() + Trim(year) + YearArchiveExtension(kind);
}

// The file is opened through OpenOrCreate with DocumentRecordSize as its record length.
RecordFile OpenYearArchive(const QString &path) { return RecordFile::OpenOrCreate(Trim(path), DocumentRecordSize); }

int YearArchiveCount(const QString &path)
{
    // Counting goes through OpenYearArchive (OpenOrCreate), so asking the count of an absent
    // archive may leave an empty file behind. The file is closed before the count is returned.
    RecordFile file = OpenYearArchive(path);
    const int n = file.count();
    file.close();
    return n;
}
