/*
 * Describes the five spreadsheet exports as column tables and writes a grid of rows as the export
 * file. Design places the unexported number column first, so column i of a design, of a grid row
 * and of a written row all correspond. Each column's field names are resolved into layout places
 * once. ExportGridRow fills a grid row from stored record bytes. SpreadsheetExport wraps the
 * header row and every grid row in the fixed HTML frame, and each cell goes through AppendCell,
 * which trims, escapes and encodes the text straight into the output buffer.
 */
#include "common/SpreadsheetExport.h"

#include "common/CardRecords.h"
#include "common/Cp1252.h"
#include "common/DocumentRecord.h"
#include "common/StoredText.h"
#include "common/Text.h"

#include <algorithm>

namespace {

// Readable names for the readOnly argument of Col.
constexpr bool RO = true;  // read-only grid column
constexpr bool RW = false; // the user may change the cell before exporting

// A grid column whose file header is its grid header.
ExportColumn Col(const char *header, int gridWidth, bool readOnly, QStringList fields, int exportWidth,
                 CellAlign align = CellAlign::Left)
{
    // Fields not set here keep their defaults: the column is exported and has no places until
    // Design resolves them.
    ExportColumn c;
    c.gridHeader = QString::fromUtf8(header);
    c.gridWidth = gridWidth;
    c.readOnly = readOnly;
    c.fields = std::move(fields);
    // By default the file header repeats the grid header.
    c.exportHeader = c.gridHeader;
    c.exportWidth = exportWidth;
    c.align = align;
    return c;
}

// A column whose file header differs from the grid's.
ExportColumn Col(const char *header, int gridWidth, bool readOnly, QStringList fields, const char *exportHeader,
                 int exportWidth, CellAlign align = CellAlign::Left)
{
    // Builds the column as the other overload does, then replaces only the file header.
    ExportColumn c = Col(header, gridWidth, readOnly, std::move(fields), exportWidth, align);
    c.exportHeader = QString::fromUtf8(exportHeader);
    return c;
}

ExportColumn NumberColumn()
{
    // Grid-only column of width 60 with no fields, never written to the file. ExportGridRow fills
    // it with the record number.
    ExportColumn c;
    c.gridHeader = QStringLiteral("N.");
    c.gridWidth = 60;
    c.exported = false;
    return c;
}

ExportDesign Design(const RecordLayout &layout, const char *file, const char *sheet, const char *caption, const char *guide,
                    std::vector<ExportColumn> columns)
{
    ExportDesign d;
    d.layout = &layout;
    d.fileName = QString::fromUtf8(file);
    d.sheetName = QString::fromUtf8(sheet);
    d.caption = QString::fromUtf8(caption);
    d.guideTitle = QString::fromUtf8(guide);
    // Placed first, so design column 0 lines up with grid column 0, the record number.
    d.columns.push_back(NumberColumn());
    for (ExportColumn &c : columns) {
        // Field names are looked up in the layout once here rather than once per record.
        c.places = FieldDefs(layout, c.fields);
        d.columns.push_back(std::move(c));
    }
    return d;
}

using F = QStringList;

// The quote and invoice exports differ in four texts only.
ExportDesign DocumentDesign(bool invoice)
{
    // Both designs use the document layout and the same fields. Only the file, the sheet and the
    // texts change with invoice.
    const CellAlign R = CellAlign::Right;
    return Design(
        DocumentLayout(), invoice ? "Fatture.xls" : "Preventivi.xls",
        invoice ? "Riepilogo annuale fatture" : "Riepilogo annuale preventivi",
        invoice ? " Esporta archivio fatture proforma in Microsoft Excel" : " Esporta archivio preventivi in Microsoft Excel",
        invoice ? "Esportazione archivio fatture proforma in Microsoft Excel." : "Esportazione archivio preventivi in Microsoft Excel.",
        {
            Col(invoice ? "Fattura n." : "Preventivo n.", 160, RO, F{"NumFatt"}, 160),
            Col("Data emissione", 120, RO, F{"Data"}, 120),
            Col("Ditta emittente", 250, RO, F{"Ditta"}, 250),
            Col("Città", 250, RO, F{"CittaDitta"}, 250),
            Col("Partita IVA", 150, RO, F{"IvaDitta"}, 150),
            Col("Codice fiscale", 150, RO, F{"CodFiscDitta"}, 150),
            Col("Cognome e nome o ragione sociale Cliente", 250, RO, F{"Cliente"}, "Cognome e nome Cliente", 250),
            Col("Via e numero civico", 250, RO, F{"ViaCliente"}, 250),
            Col("CAP", 100, RO, F{"CapCliente"}, 70),
            Col("Città", 250, RO, F{"CittaCliente"}, 250),
            Col("Prov.", 50, RO, F{"ProvCliente"}, 50),
            Col("Partita IVA Cliente", 150, RO, F{"IvaCliente"}, 150),
            Col("Codice fiscale Cliente", 150, RO, F{"CodFiscCliente"}, 150),
            Col("Riferimenti", 250, RO, F{"Riferimenti"}, 250),
            Col("Pagamento", 250, RO, F{"Pagamento"}, 250),
            Col("Banca d'appoggio", 250, RO, F{"Banca"}, 250),
            Col("IBAN", 250, RO, F{"Iban"}, 250),
            Col("Totale imponibile", 150, RO, F{"TotImponibile"}, 150, R),
            Col("% IVA", 100, RO, F{"PercIva"}, 100, R),
            Col("Totale imposta", 150, RW, F{"TotImposta"}, 150, R),
            Col("Totale IVA inclusa", 150, RW, F{"TotIva"}, 150, R),
            Col("Totale esente", 150, RW, F{"TotEsente"}, 150, R),
            Col(invoice ? "TOTALE FATTURA" : "TOTALE PREVENTIVO", 150, RW, F{"TotFattura"}, 150, R),
            Col("Note", 350, RW, F{"Note"}, 350),
            Col(invoice ? "Saldata" : "In sospeso", 100, RW, F{"Saldata"}, 100),
        });
}

// Pieces 1 to 7 and 9 to 28 of the frame; the sheet name goes between them.
const char *const FrameHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>";
const char *const FrameAfterName =
    "<x:WorksheetOptions>"
    "<x:Selected/>"
    "<x:Panes>"
    "<x:Pane>"
    "<x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane>"
    "</x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions>"
    "</x:ExcelWorksheet>"
    "</x:ExcelWorksheets>"
    "</x:ExcelWorkbook>"
    "</xml><![endif]-->"
    "</head>"
    "<body>"
    "<table x:str>";
const char *const FrameTail = "</table></body></html>";

// The Windows-1252 byte of every UTF-16 code unit, -1 where the code page has none.
const std::vector<qint16> &EncodeTable()
{
    // Built once, with one entry per UTF-16 code unit (65536 in all), so encoding a character
    // takes one lookup.
    static const std::vector<qint16> table = [] {
        std::vector<qint16> t(65536);
        for (int u = 0; u < 65536; ++u)
            t[std::size_t(u)] = qint16(Cp1252Byte(QChar(char16_t(u))));
        return t;
    }();
    return table;
}

// Appends a cell text trimmed, escaped and encoded, written in place.
void AppendCell(QByteArray &out, const QString &text)
{
    const QChar *s = text.constData();
    qsizetype b = 0, e = text.size();
    // Trims code units up to 32 at both ends.
    while (b < e && s[b].unicode() <= 32)
        ++b;
    while (e > b && s[e - 1].unicode() <= 32)
        --e;
    // A blank text writes nothing, which leaves an empty cell.
    if (b == e)
        return;
    const qsizetype at = out.size();
    // Room for the worst case is made first. A surrogate pair takes two units, which gives 20
    // bytes of room, while at most ten bytes are written.
    const qsizetype need = at + (e - b) * 10; // "&#1114111;" is the longest a character becomes
    if (out.capacity() < need)
        out.reserve(std::max(need, out.capacity() * 2));
    // The bytes are written through a raw pointer into this room; the final truncate drops
    // whatever was not used.
    out.resize(need);
    char *d = out.data() + at;
    const qint16 *table = EncodeTable().data();
    for (qsizetype i = b; i < e; ++i) {
        const char16_t u = s[i].unicode();
        switch (u) {
        // These three are escaped before the table lookup, because the code page holds them as
        // themselves.
        case u'&': d = std::copy_n("&amp;", 5, d); continue;
        case u'<': d = std::copy_n("&lt;", 4, d); continue;
        case u'>': d = std::copy_n("&gt;", 4, d); continue;
        default: break;
        }
        const qint16 byte = table[u];
        if (byte >= 0) {
            *d++ = char(byte);
            continue;
        }
        char32_t code = u;
        // A valid surrogate pair becomes one reference to the full code point: D83D followed by
        // DE00 gives "&#128512;". A lone surrogate is written with its own value.
        if (QChar::isHighSurrogate(u) && i + 1 < e && s[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(u, s[i + 1].unicode());
            ++i;
        }
        // Decimal numeric reference: Greek alpha, U+03B1, becomes "&#945;".
        const QByteArray ref = "&#" + QByteArray::number(qulonglong(code)) + ';';
        d = std::copy(ref.constBegin(), ref.constEnd(), d);
    }
    // Shrinks the buffer to the bytes actually written.
    out.truncate(d - out.constData());
}

} // namespace

const ExportDesign &CustomerExport()
{
    // Built on the first call. These 25 columns plus the number column make the 26 grid columns.
    static const ExportDesign d = Design(
        CustomerLayout(), "Clienti.xls", "Riepilogo Clienti", " Esporta archivio clienti in Microsoft Excel",
        "Esportazione archivio clienti in Microsoft Excel.",
        {
            Col("Cliente", 250, RO, F{"Cognome", "Nome"}, 250),
            Col("Denominazione Ditta", 250, RO, F{"Ditta"}, 250),
            Col("Sesso", 100, RO, F{"Sesso"}, 150),
            Col("Telefono preferenziale", 200, RO, F{"Recapito"}, 250),
            Col("Indirizzo di residenza", 250, RO, F{"IndirizzoRes"}, 300),
            Col("Comune di residenza", 250, RW, F{"ComuneRes", "ProvRes"}, 250),
            Col("CAP", 100, RO, F{"CapRes"}, 180),
            Col("Tel. casa", 200, RO, F{"TelCasa"}, 250),
            Col("Tel. ufficio", 200, RO, F{"TelUff"}, 250),
            Col("Tel. cellulare", 200, RO, F{"TelCel"}, 250),
            Col("Indirizzo PEC", 250, RO, F{"Pec"}, 250),
            Col("E-mail", 250, RO, F{"Email"}, 250),
            Col("Codice fiscale", 150, RO, F{"CodFisc"}, 250),
            Col("Partita IVA", 150, RW, F{"PartitaIva"}, 250),
            Col("Carta di credito n.", 250, RO, F{"Carta"}, 300),
            Col("IBAN", 250, RW, F{"Iban"}, 300),
            Col("Tipo documento", 200, RW, F{"TipoPat"}, 250),
            Col("Numero documento", 200, RW, F{"NumPat"}, 200),
            Col("Ente rilascio", 250, RO, F{"EnteRil"}, 250),
            Col("Data rilascio", 180, RW, F{"DataRil"}, 200),
            Col("Data scadenza", 180, RO, F{"DataSca"}, 200),
            Col("Prodotti e servizi di interesse", 300, RO, F{"Conducente"}, 350),
            Col("Questioni in sospeso", 300, RW, F{"Questioni"}, 350),
            Col("Note", 350, RW, F{"Note"}, 350),
            Col("Codice Destinatario", 160, RW, F{"CodiceDest"}, 200),
        });
    return d;
}

const ExportDesign &SupplierExport()
{
    // 22 columns here plus the number column make 23.
    static const ExportDesign d = Design(
        SupplierLayout(), "Fornitori.xls", "Riepilogo Fornitori", " Esporta archivio fornitori in Microsoft Excel",
        "Esportazione archivio fornitori in Microsoft Excel.",
        {
            Col("Denominazione Ditta", 250, RO, F{"Ditta"}, 250),
            Col("Titolare o responsabile", 250, RO, F{"Titolare"}, 250),
            Col("Recapito preferenziale", 200, RO, F{"Recapito"}, 250),
            Col("Indirizzo", 250, RO, F{"IndirizzoRes"}, 300),
            Col("Città", 250, RW, F{"ComuneRes", "ProvRes"}, 250),
            Col("CAP", 100, RW, F{"CapRes"}, 150),
            Col("Modalità di pagamento", 250, RO, F{"Pagamento"}, 250),
            Col("Tel. casa", 200, RO, F{"TelCasa"}, 250),
            Col("Tel. ufficio", 200, RO, F{"TelUff"}, 250),
            Col("Tel. cellulare", 200, RO, F{"TelCel"}, 250),
            Col("Fax", 200, RO, F{"Fax"}, 250),
            Col("E-mail", 250, RO, F{"Email"}, 250),
            Col("Codice fiscale", 150, RO, F{"CodFisc"}, 250),
            Col("Partita IVA", 150, RW, F{"PartitaIva"}, 250),
            Col("Carta di credito n.", 250, RO, F{"Carta"}, 300),
            Col("Scadenza", 160, RW, F{"ScadeCarta"}, 150),
            Col("IBAN", 250, RW, F{"Iban"}, 300),
            Col("Articoli forniti", 300, RW, F{"Articoli"}, 300),
            Col("Offerte e sconti", 300, RW, F{"Offerte"}, 300),
            Col("Modalità di ordine merce", 250, RO, F{"Ordine"}, 300),
            Col("Questioni in sospeso", 300, RW, F{"Questioni"}, 300),
            Col("Note", 350, RW, F{"Note"}, 300),
        });
    return d;
}

const ExportDesign &ProductExport()
{
    // 23 columns plus the number column make 24. The headers Altezza, Larghezza, Lunghezza and
    // Scadenza read the fields Consumo, Aderenza, Rumore and Onde.
    static const ExportDesign d = Design(
        ProductLayout(), "Magazzino.xls", "Magazzino", " Esporta archivio prodotti e servizi in Microsoft Excel",
        "Esportazione archivio beni e servizi in Microsoft Excel.",
        {
            Col("Codice articolo", 150, RO, F{"Codice"}, 250),
            Col("Tipologia", 150, RO, F{"Tipologia"}, 250),
            Col("Marca", 150, RO, F{"Marca"}, 250),
            Col("Modello", 150, RO, F{"Modello"}, 250),
            Col("Descrizione", 350, RO, F{"Descrizione"}, 400),
            Col("Accessori", 350, RW, F{"Accessori"}, 400),
            Col("Fornitore", 200, RO, F{"Fornitore"}, 250),
            Col("Recapito preferenziale", 250, RO, F{"Recapiti"}, 250),
            Col("Data acquisto", 100, RO, F{"Data"}, 200),
            Col("Estremi documento di acquisto", 350, RO, F{"Documento"}, "Estremi documento acquisto", 350),
            Col("Modalità ordine merce", 250, RO, F{"Ordine"}, 350),
            Col("Giacenza", 100, RO, F{"Giacenza"}, 200),
            Col("Costo", 100, RO, F{"Costo"}, 200),
            Col("Valore", 100, RO, F{"Valore"}, 200),
            Col("Prezzo senza IVA", 100, RO, F{"Prezzo"}, 200),
            Col("Perc. IVA", 100, RO, F{"PercIva"}, 150),
            Col("Prezzo con IVA", 100, RO, F{"Prezzo_con_Iva"}, 200),
            Col("Collocazione in magazzino", 300, RO, F{"Collocazione"}, 350),
            Col("Altezza", 200, RW, F{"Consumo"}, 200),
            Col("Larghezza", 200, RW, F{"Aderenza"}, 200),
            Col("Lunghezza", 200, RW, F{"Rumore"}, 200),
            Col("Scadenza", 200, RW, F{"Onde"}, 200),
            Col("Note", 350, RO, F{"Note"}, 400),
        });
    return d;
}

const ExportDesign &QuoteExport()
{
    // Each document design is built once and kept apart from the other.
    static const ExportDesign d = DocumentDesign(false);
    return d;
}

const ExportDesign &InvoiceExport()
{
    static const ExportDesign d = DocumentDesign(true);
    return d;
}

QStringList ExportGridRow(const ExportDesign &design, const char *record, int recordNumber)
{
    QStringList row;
    row.reserve(qsizetype(design.columns.size()));
    // Column 0 is always the record number, and the loop below starts at column 1.
    row << QString::number(recordNumber);
    const char16_t *table = Cp1252Units();
    for (std::size_t i = 1; i < design.columns.size(); ++i) {
        // The trimmed fields joined by one blank, written into one string of the exact size.
        const std::vector<FieldDef> &fields = design.columns[i].places;
        // The exact length comes first: one blank between each pair of fields plus every trimmed
        // field's bytes, since each byte becomes one UTF-16 unit. Cognome "Rossi" and Nome "Anna"
        // give 5 + 4 + 1 = 10 units, "Rossi Anna". An empty Nome still gets its blank, which gives
        // "Rossi ".
        qsizetype length = fields.empty() ? 0 : qsizetype(fields.size()) - 1;
        for (const FieldDef &f : fields)
            length += TrimmedFieldBytes(record, f).size;
        QString cell(length, Qt::Uninitialized);
        QChar *d = cell.data();
        for (std::size_t k = 0; k < fields.size(); ++k) {
            if (k > 0)
                *d++ = QLatin1Char(' ');
            const StoredBytes b = TrimmedFieldBytes(record, fields[k]);
            for (int j = 0; j < b.size; ++j)
                *d++ = QChar(table[static_cast<unsigned char>(b.data[j])]);
        }
        row << cell;
    }
    return row;
}

QByteArray SpreadsheetCellBytes(const QString &text)
{
    QByteArray out;
    AppendCell(out, text);
    return out;
}

// The whole file is one line: the frame head, the escaped sheet name, the rest of the frame, the
// header row, one tr per grid row (empty rows too), then the tail.
QByteArray SpreadsheetExport(const ExportDesign &design, const std::vector<QStringList> &gridRows)
{
    static const QByteArray left = "<td style=\"text-align: left;\">";
    static const QByteArray right = "<td style=\"text-align: right;\">";
    static const QByteArray end = "</td>";

    QByteArray out;
    // Assumes about 48 bytes a cell plus room for the frame; the appends grow the buffer past this
    // if needed.
    out.reserve(4096 + qsizetype(gridRows.size()) * qsizetype(design.columns.size()) * 48);
    out.append(FrameHead);
    out.append("<x:Name>");
    AppendCell(out, design.sheetName);
    out.append("</x:Name>");
    out.append(FrameAfterName);

    out.append("<tr>");
    for (const ExportColumn &c : design.columns) {
        if (!c.exported)
            continue;
        // Header cells are bold and left-aligned, with the column's file width.
        out.append("<td style=\"text-align: left; font-weight: bold;\" width=").append(QByteArray::number(c.exportWidth)).append('>');
        AppendCell(out, c.exportHeader);
        out.append(end);
    }
    out.append("</tr>");

    for (const QStringList &row : gridRows) {
        out.append("<tr>");
        // Indexed so that design column i reads grid cell i. Column 0 is skipped because it is not
        // exported.
        for (std::size_t i = 0; i < design.columns.size(); ++i) {
            const ExportColumn &c = design.columns[i];
            if (!c.exported)
                continue;
            out.append(c.align == CellAlign::Right ? right : left);
            // A row shorter than the design still writes the cell, left empty.
            if (qsizetype(i) < row.size())
                AppendCell(out, row.at(qsizetype(i)));
            out.append(end);
        }
        out.append("</tr>");
    }
    out.append(FrameTail);
    return out;
}
