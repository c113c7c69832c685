/*
 * Defines the document record's layout and the names, paths and year checks built on it. The row
 * arrays are named through RowFieldName. DocumentSingleFields derives the other fields from the
 * layout itself, so both lists follow it. Year archives are opened with the fixed
 * DocumentRecordSize.
 */
#include "common/data/DocumentRecord.h"

#include "common/data/ProgramFolder.h"
#include "common/data/RecordScan.h"
#include "common/data/Text.h"

#include <QStringList>

const RecordLayout &DocumentLayout()
{
    // The capacities add up to 4640, 3270 of them in the 30 rows of 109 bytes. The 246 fields add
    // one length byte each, giving the 4886 of DocumentRecordSize.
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

const QStringList &DocumentRowStems()
{
    // The stems are listed in the layout's order of the row arrays.
    static const QStringList stems{QStringLiteral("Quant"),      QStringLiteral("Codice"),  QStringLiteral("Desc"),
                                   QStringLiteral("Prezzo"),     QStringLiteral("PercSconto"),
                                   QStringLiteral("Importo"),    QStringLiteral("Es")};
    return stems;
}

const QStringList &DocumentSingleFields()
{
    // Every field of the layout that is not an element of a row array.
    static const QStringList names = [] {
        // All 210 row names are built first. Each of the 246 layout fields is then kept only when
        // it is not among them, which leaves 36 fields in record order.
        QStringList rowFields;
        for (const QString &stem : DocumentRowStems())
            for (int row = 1; row <= DocumentRowCount; ++row)
                rowFields << RowFieldName(stem, row);
        QStringList singles;
        for (const FieldDef &f : DocumentLayout().fields())
            if (!rowFields.contains(f.name))
                singles << f.name;
        return singles;
    }();
    return names;
}

QString RowFieldName(const QString &stem, int row)
{
    // Field width 2, padded with '0': row 7 gives "07". The width is a minimum, so row 100 would
    // give "100".
    return stem + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

DocumentTransport TrimmedTransport(const DocumentTransport &t)
{
    return {Trim(t.veicolo), Trim(t.marca), Trim(t.colore), Trim(t.immatricolazione), Trim(t.alimentazione), Trim(t.targa)};
}

QString YearArchiveExtension(DocumentKind kind)
{
    return kind == DocumentKind::Quote ? QStringLiteral(".pre") : QStringLiteral(".fat");
}

QString YearArchivePath(const QString &year, DocumentKind kind)
{
    // "2024" for a quote gives ProgramFolder() followed by "2024.pre".
    return ProgramFolder() + Trim(year) + YearArchiveExtension(kind);
}

std::optional<QString> AcceptedYear(const QString &boxText)
{
    // The length is checked before trimming: "2024" passes, "2024 " is refused, and " 202" passes
    // as "202".
    if (boxText.size() != 4)
        return std::nullopt;
    const QString year = Trim(boxText);
    // The year becomes part of a file name: digits only.
    if (year.isEmpty() || !IsDigitsOnly(year))
        return std::nullopt;
    return year;
}

RecordFile OpenYearArchive(const QString &path) { return RecordFile::OpenOrCreate(Trim(path), DocumentRecordSize); }

int YearArchiveCount(const QString &path)
{
    RecordFile file = RecordFile::OpenForReading(Trim(path), DocumentRecordSize);
    const int n = file.count();
    file.close();
    return n;
}
