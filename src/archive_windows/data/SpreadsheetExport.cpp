/*
 * Defines the spreadsheet exports of the customer, supplier, product, quote and invoice archives
 * and writes them as a Windows-1252 HTML table wrapped in workbook markup. Each ExportDesign
 * starts with a record-number column that the grid shows but the file never gets, and it resolves
 * every column's field names to slots once. An ExportGrid shows archive records, read from the
 * file in cached blocks on demand, then added rows kept in one string, and any cell the user
 * changed overrides both. WriteSpreadsheet streams the header row, then reads the archive afresh
 * and writes each record's cells straight from its stored bytes, then the added rows, flushing to
 * the device about every 64 KiB.
 */
#include "archive_windows/data/SpreadsheetExport.h"

#include "common/data/CardRecords.h"
#include "common/data/Cp1252.h"
#include "common/data/DocumentRecord.h"
#include "common/data/Messages.h"
#include "common/data/RecordFile.h"
#include "common/data/Text.h"
#include "common/data/WholeFile.h"

#include <QBuffer>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>

namespace {

constexpr bool RO = true;  // read-only grid column
constexpr bool RW = false; // the user may change the cell before exporting

// A grid column whose file header is its grid header.
ExportColumn Col(const char *header, int gridWidth, bool readOnly, QStringList fields, int exportWidth,
                 CellAlign align = CellAlign::Left)
{
    ExportColumn c;
    c.gridHeader = QString::fromUtf8(header);
    c.gridWidth = gridWidth;
    c.readOnly = readOnly;
    c.fields = std::move(fields);
    // The file header starts as the grid header; the overload with an exportHeader replaces it
    // afterwards.
    c.exportHeader = c.gridHeader;
    c.exportWidth = exportWidth;
    c.align = align;
    return c;
}

// A column whose file header differs from the grid's.
ExportColumn Col(const char *header, int gridWidth, bool readOnly, QStringList fields, const char *exportHeader,
                 int exportWidth, CellAlign align = CellAlign::Left)
{
    ExportColumn c = Col(header, gridWidth, readOnly, std::move(fields), exportWidth, align);
    c.exportHeader = QString::fromUtf8(exportHeader);
    return c;
}

ExportColumn NumberColumn()
{
    // exported false keeps this column out of the header row and out of every data row of the
    // file, though the grid still shows it.
    ExportColumn c;
    c.gridHeader = QStringLiteral("N.");
    c.gridWidth = 60;
    c.exported = false;
    return c;
}

ExportDesign ExportDesignOf(const RecordLayout &layout, const char *file, const char *sheet, const char *caption, const char *guide,
                    std::vector<ExportColumn> columns)
{
    ExportDesign d;
    d.layout = &layout;
    d.fileName = QString::fromUtf8(file);
    d.sheetName = QString::fromUtf8(sheet);
    d.caption = QString::fromUtf8(caption);
    d.guideTitle = QString::fromUtf8(guide);
    // The number column goes first, so grid column i (from 1) is columns[i] and grid and design
    // indices line up.
    d.columns.push_back(NumberColumn());
    for (ExportColumn &c : columns) {
        // Names become slots here once; AppendColumnText and storedCell read places, never the
        // names.
        for (const QString &f : c.fields)
            c.places.push_back(SlotOf(layout, f));
        d.columns.push_back(std::move(c));
    }
    return d;
}

using F = QStringList;

// The quote and invoice exports differ in four texts only.
ExportDesign DocumentDesign(bool invoice)
{
    const CellAlign R = CellAlign::Right;
    return ExportDesignOf(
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
const char FrameHead[] =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>";
const char FrameAfterName[] =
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
const char FrameTail[] = "</table></body></html>";

// The Windows-1252 byte of every UTF-16 code unit, -1 where the code page has none: the decoder
// turned round (each byte decodes to a unit of its own, and Cp1252Byte gives it back).
const std::vector<qint16> &EncodeTable()
{
    // Built on first use as a function-local static. A unit that no byte decodes to stays -1, and
    // if two bytes decode to the same unit the later byte is the one kept.
    static const std::vector<qint16> table = [] {
        std::vector<qint16> t(65536, -1);
        const char16_t *units = Cp1252Units();
        for (int b = 0; b < 256; ++b)
            t[units[b]] = qint16(b);
        return t;
    }();
    return table;
}

// What each stored byte becomes in a cell: the byte itself, an entity ("&amp;", "&lt;",
// "&gt;"), or the numeric reference of a character the byte decodes to but the code page cannot
// write back. Made from the decoder and the cell encoder themselves, so the stored bytes give
// exactly what their decoded text gives.
struct StoredCellBytes
{
    // An entry keeps at most Longest bytes of a byte's cell text.
    static constexpr int Longest = 10;
    struct Entry
    {
        char text[Longest];
        int length = 0;
    };
    std::array<Entry, 256> of;
    std::array<bool, 256> plain; // the byte stands for itself
};
const StoredCellBytes &StoredCellTable();

// How many of the n bytes at src, from the first, each stand for themselves in a cell.
inline qsizetype PlainPrefix(const unsigned char *src, qsizetype n, const StoredCellBytes &table)
{
    // With SSE2, 16 bytes are compared at once against the three markup characters, and the lowest
    // set bit of the movemask gives the first hit. For example, mask 0b1000 in the block at j = 16
    // returns 19. The scalar loop checks the last n % 16 bytes, or every byte when SSE2 is absent.
    qsizetype j = 0;
#if defined(__SSE2__)
    // Every byte stands for itself but the three markup characters (the table says so; checked
    // where the table is made).
    const __m128i amp = _mm_set1_epi8('&'), lt = _mm_set1_epi8('<'), gt = _mm_set1_epi8('>');
    for (; j + 16 <= n; j += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + j));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, amp), _mm_cmpeq_epi8(v, lt)), _mm_cmpeq_epi8(v, gt));
        if (const int mask = _mm_movemask_epi8(hit))
            return j + __builtin_ctz(unsigned(mask));
    }
#endif
    while (j < n && table.plain[src[j]])
        ++j;
    return j;
}

// The file's bytes written straight into one growing buffer.
class ByteWriter
{
public:
    // At least 4096 bytes are allocated at the start; m_len, not the array's size, marks how much
    // has been written.
    explicit ByteWriter(qsizetype expected) : m_buf(std::max<qsizetype>(expected, 4096), Qt::Uninitialized) {}

    // Room for n more bytes at the end; returns where they go.
    char *room(qsizetype n)
    {
        // The buffer at least doubles when it grows, so writing cell by cell stays amortised
        // linear. A pointer from an earlier room() may move when the buffer is resized.
        if (m_len + n > m_buf.size())
            m_buf.resize(std::max(m_buf.size() * 2, m_len + n));
        return m_buf.data() + m_len;
    }
    // end must point into the current buffer, at or before the end of the room reserved last.
    void advanceTo(const char *end) { m_len = end - m_buf.constData(); }
    void put(const char *text, qsizetype n) { advanceTo(std::copy_n(text, n, room(n))); }
    void put(const QByteArray &b) { put(b.constData(), b.size()); }
    // N - 1 leaves out the literal's terminating NUL.
    template <std::size_t N> void put(const char (&literal)[N]) { put(literal, qsizetype(N - 1)); }

    // A cell text trimmed, escaped and encoded.
    void cell(QStringView text)
    {
        const QChar *s = text.data();
        qsizetype b = 0, e = text.size();
        // Units up to 32 (controls and the blank) are trimmed at both ends, and a text that is all
        // blank writes nothing.
        while (b < e && s[b].unicode() <= 32)
            ++b;
        while (e > b && s[e - 1].unicode() <= 32)
            --e;
        if (b == e)
            return;
        char *d = room((e - b) * 10); // "&#1114111;" is the longest a character becomes
        const qint16 *table = EncodeTable().data();
        for (qsizetype i = b; i < e; ++i) {
            const char16_t u = s[i].unicode();
            // ASCII goes over as itself, except the three markup characters, which become
            // entities.
            if (u < 0x80) {
                switch (u) {
                case u'&': d = std::copy_n("&amp;", 5, d); break;
                case u'<': d = std::copy_n("&lt;", 4, d); break;
                case u'>': d = std::copy_n("&gt;", 4, d); break;
                default: *d++ = char(u); break;
                }
                continue;
            }
            // Any other unit is written as its code page byte when EncodeTable has one.
            const qint16 byte = table[u];
            if (byte >= 0) {
                *d++ = char(byte);
                continue;
            }
            // A unit with no byte becomes a decimal reference. A well-formed surrogate pair
            // becomes one reference to its full code point, so U+1F600 gives "&#128512;" and uses
            // up both units; a lone surrogate is written as the number of its own unit.
            char32_t code = u;
            if (QChar::isHighSurrogate(u) && i + 1 < e && s[i + 1].isLowSurrogate()) {
                code = QChar::surrogateToUcs4(u, s[i + 1].unicode());
                ++i;
            }
            const QByteArray ref = "&#" + QByteArray::number(qulonglong(code)) + ';';
            d = std::copy(ref.constBegin(), ref.constEnd(), d);
        }
        advanceTo(d);
    }

    // The cell of grid column column of a stored record: its fields' trimmed bytes joined by
    // one blank, trimmed, escaped; the same bytes as cell() over the column's decoded text, made
    // straight from the stored bytes.
    void storedCell(const std::vector<FieldSlot> &fields, const RecordView &record)
    {
        // The fields from the first to the last that is not empty: the blanks that join empty
        // fields at either end are trimmed away with them.
        std::size_t first = 0, last = fields.size();
        while (first < last && record.trimmed(fields[first]).isEmpty())
            ++first;
        while (last > first && record.trimmed(fields[last - 1]).isEmpty())
            --last;
        if (first == last)
            return;
        // Room is reserved for every field's bytes plus one joining blank each, with each byte
        // growing to at most Longest bytes. For example, fields of 3 and 5 bytes reserve (4 + 6) *
        // 10 = 100 bytes.
        qsizetype bytes = 0;
        for (std::size_t k = first; k < last; ++k)
            bytes += record.trimmed(fields[k]).size() + 1;
        const StoredCellBytes &table = StoredCellTable();
        char *d = room(bytes * StoredCellBytes::Longest);
        for (std::size_t k = first; k < last; ++k) {
            // Empty fields between the first and the last still get their blank, just as
            // AppendColumnText joins them.
            if (k > first)
                *d++ = ' ';
            const QByteArrayView b = record.trimmed(fields[k]);
            const auto *src = reinterpret_cast<const unsigned char *>(b.data());
            // The bytes that stand for themselves go over in runs, one copy each.
            for (qsizetype j = 0; j < b.size();) {
                // PlainPrefix stops at the first byte that is not plain. That byte is replaced by
                // its table entry, and the scan goes on after it.
                const qsizetype run = PlainPrefix(src + j, b.size() - j, table);
                d = std::copy_n(b.data() + j, run, d);
                j += run;
                if (j < b.size()) {
                    const StoredCellBytes::Entry &e = table.of[src[j++]];
                    d = std::copy_n(e.text, e.length, d);
                }
            }
        }
        advanceTo(d);
    }

    // Cuts the buffer to the bytes written and hands it over by move.
    QByteArray take()
    {
        m_buf.truncate(m_len);
        return std::move(m_buf);
    }
    qsizetype size() const { return m_len; }
    // The bytes made so far handed to out and forgotten; false when out does not take them all.
    bool flushTo(QIODevice &out)
    {
        // An empty writer counts as taken without any write. m_len returns to zero even when the
        // device takes fewer bytes, so those bytes are dropped and only the false result tells of
        // it.
        const bool taken = m_len == 0 || out.write(m_buf.constData(), m_len) == m_len;
        m_len = 0;
        return taken;
    }

private:
    QByteArray m_buf;
    qsizetype m_len = 0;
};

const StoredCellBytes &StoredCellTable()
{
    // Built once from the decoder and ByteWriter::cell itself, so a stored byte is written as
    // cell() writes its decoded character.
    static const StoredCellBytes table = [] {
        StoredCellBytes t;
        const char16_t *units = Cp1252Units();
        for (int b = 0; b < 256; ++b) {
            // A byte up to 32 is trimmed only at the ends of a field, so it is written as it is.
            const QChar c(units[b]);
            QByteArray text;
            if (c.unicode() <= 32) {
                text = QByteArray(1, char(c.unicode()));
            } else {
                ByteWriter w(0);
                w.cell(QStringView(&c, 1));
                text = w.take();
            }
            StoredCellBytes::Entry &e = t.of[std::size_t(b)];
            // An entry longer than Longest is cut to Longest bytes.
            e.length = int(std::min<qsizetype>(text.size(), StoredCellBytes::Longest));
            std::copy_n(text.constData(), e.length, e.text);
            // plain holds only when a byte's cell text is exactly that one byte.
            t.plain[std::size_t(b)] = text == QByteArray(1, char(b));
            // The block check in PlainPrefix knows only these three.
            Q_ASSERT(t.plain[std::size_t(b)] != (b == '&' || b == '<' || b == '>'));
        }
        return t;
    }();
    return table;
}

} // namespace

// Built on the first call and kept. A column with two fields shows them joined by one blank, and
// the grid width and the file width are set separately for each column.
const ExportDesign &CustomerExport()
{
    static const ExportDesign d = ExportDesignOf(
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

// Built on the first call and kept; the Città column joins its two fields with one blank.
const ExportDesign &SupplierExport()
{
    static const ExportDesign d = ExportDesignOf(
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

// Built on the first call and kept; only the purchase-document column has a file header that
// differs from its grid header.
const ExportDesign &ProductExport()
{
    static const ExportDesign d = ExportDesignOf(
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

// The quote and invoice designs are both built by DocumentDesign and differ only by its flag; each
// is built once.
const ExportDesign &QuoteExport()
{
    static const ExportDesign d = DocumentDesign(false);
    return d;
}

const ExportDesign &InvoiceExport()
{
    static const ExportDesign d = DocumentDesign(true);
    return d;
}

namespace {

// The text of grid column i (1..) of a record: its fields trimmed and decoded, joined by one
// blank, appended to out.
void AppendColumnText(QString &out, const ExportDesign &design, int column, const RecordView &record)
{
    // Each stored byte decodes to exactly one UTF-16 unit, so the text grows by exactly the
    // trimmed byte count and is written in place after a single resize. Unlike storedCell, this
    // keeps the joining blanks of empty fields at either end; cell() trims those when the text is
    // written.
    const char16_t *units = Cp1252Units();
    const std::vector<FieldSlot> &fields = design.columns[std::size_t(column)].places;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0)
            out += QLatin1Char(' ');
        // Decoded straight onto the end of the text.
        const QByteArrayView b = record.trimmed(fields[k]);
        const qsizetype at = out.size();
        out.resize(at + b.size());
        char16_t *d = reinterpret_cast<char16_t *>(out.data()) + at;
        const auto *src = reinterpret_cast<const unsigned char *>(b.data());
        for (qsizetype j = 0; j < b.size(); ++j)
            d[j] = units[src[j]];
    }
}

// Records read around the one a grid cell needs, so that a screenful of cells reads the file once.
constexpr int GridBlockRecords = 64;
// The file goes to the device in pieces of about this size.
constexpr qsizetype WriteBlockBytes = qsizetype(1) << 16;

} // namespace

// m_columns includes the number column.
ExportGrid::ExportGrid(const ExportDesign &design) : m_design(&design), m_columns(int(design.columns.size())) {}

void ExportGrid::setArchive(const QString &path, int records)
{
    // Setting an archive drops any cached block and any earlier failure, and a negative record
    // count is taken as zero.
    m_archive = Archive{path, 0, 0, QByteArray(), false, QString()};
    m_archiveRows = std::max(records, 0);
}

// m_ends holds the end offset in m_text of each added cell, row after row, so added cell k spans
// m_ends[k-1] to m_ends[k].
void ExportGrid::endCell() { m_ends.push_back(m_text.size()); }

void ExportGrid::addRecord(const RecordView &record)
{
    // Column 0 holds the record number, which is what cell() gives for archive rows.
    m_text += QString::number(record.number());
    endCell();
    for (int i = 1; i < m_columns; ++i) {
        AppendColumnText(m_text, *m_design, i, record);
        endCell();
    }
    ++m_rows;
}

void ExportGrid::addRow(const QStringList &cells)
{
    // A missing cell is stored empty and extra cells are ignored, so every added row has exactly
    // m_columns entries in m_ends.
    for (int i = 0; i < m_columns; ++i) {
        if (i < cells.size())
            m_text += cells.at(i);
        endCell();
    }
    ++m_rows;
}

void ExportGrid::addEmptyRows(int count)
{
    for (int r = 0; r < count; ++r)
        addRow(QStringList());
}

const QString *ExportGrid::changedCell(int row, int column) const
{
    // Skips the map lookup in the common case where nothing was changed.
    if (m_changed.empty())
        return nullptr;
    const auto it = m_changed.find({row, column});
    return it == m_changed.end() ? nullptr : &it->second;
}

QStringView ExportGrid::addedCell(int row, int column) const
{
    // Added rows are counted after the archive rows. For example, with 10 archive rows and 5
    // columns, row 11 column 2 gives i = 1 * 5 + 2 = 7, which spans m_ends[6] to m_ends[7].
    const std::size_t i = std::size_t(row - m_archiveRows) * std::size_t(m_columns) + std::size_t(column);
    const qsizetype begin = i == 0 ? 0 : m_ends[i - 1];
    return QStringView(m_text).sliced(begin, m_ends[i] - begin);
}

QString ExportGrid::cell(int row, int column) const
{
    // A position out of range gives an empty text.
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns)
        return QString();
    // A changed cell overrides archive rows and added rows alike.
    if (const QString *changed = changedCell(row, column))
        return *changed;
    if (row >= m_archiveRows)
        return addedCell(row, column).toString();
    const int number = row + 1;
    if (column == 0)
        return QString::number(number);
    const int size = m_design->layout->size();
    Archive &a = m_archive;
    // a.first == 0 means no block is cached. On a miss the block is centred on the record: number
    // 100 with GridBlockRecords 64 starts at 68, and with 80 archive rows count is 13, so records
    // 68 to 80 are read. Number 5 starts at 1.
    if (a.first == 0 || number < a.first || number >= a.first + a.count) {
        const int first = std::max(1, number - GridBlockRecords / 2);
        const int count = std::min(GridBlockRecords, m_archiveRows - first + 1);
        a.block.resize(qsizetype(count) * size);
        try {
            RecordFile file = RecordFile::OpenForReading(a.path, size);
            // A file now shorter than the rows the grid shows is treated as an archive failure.
            if (file.count() < first + count - 1)
                throw ArchiveError(QStringLiteral("archivio ridotto"));
            file.readRecords(first, count, a.block.data());
            file.close();
            a.first = first;
            a.count = count;
        } catch (const ArchiveError &e) {
            // Only the first failure's cause is kept. The block is dropped, so the next cell tries
            // to read again and every cell that fails reads as empty.
            a.first = a.count = 0;
            if (!a.failed)
                a.failure = e.cause();
            a.failed = true;
            return QString();
        }
    }
    // The view starts at the record's place in the block, and its file offset is worked out from
    // its 1-based number.
    const int at = (number - a.first) * size;
    QString text;
    AppendColumnText(text, *m_design, column, RecordView(a.block.constData() + at, size, number, qint64(number - 1) * size));
    return text;
}

void ExportGrid::setCell(int row, int column, const QString &text)
{
    // A change out of range is dropped, and setting a cell again replaces the earlier text.
    if (row >= 0 && row < rowCount() && column >= 0 && column < m_columns)
        m_changed[{row, column}] = text;
}

// Gives the escaping and encoding the file's cells get, for one text on its own.
QByteArray SpreadsheetCellBytes(const QString &text)
{
    ByteWriter out(0);
    out.cell(text);
    return out.take();
}

bool WriteSpreadsheet(QIODevice &device, const ExportGrid &grid, QString *archiveFailure)
{
    const ExportDesign &design = grid.design();
    // Sized for one write block plus slack, since rows are flushed only after the buffer reaches
    // WriteBlockBytes.
    ByteWriter out(WriteBlockBytes + 4096);
    out.put(FrameHead);
    out.put("<x:Name>");
    // The sheet name is escaped and encoded the same way as a cell.
    out.cell(design.sheetName);
    out.put("</x:Name>");
    out.put(FrameAfterName);

    out.put("<tr>");
    // Header cells skip the number column, which is not exported.
    for (const ExportColumn &c : design.columns) {
        if (!c.exported)
            continue;
        out.put("<td style=\"text-align: left; font-weight: bold;\" width=");
        out.put(QByteArray::number(c.exportWidth));
        out.put(">");
        out.cell(c.exportHeader);
        out.put("</td>");
    }
    out.put("</tr>");

    // One row; writeCell writes a cell nobody changed.
    bool written = true;
    // After each row the buffer is flushed once it holds WriteBlockBytes or more. After a failed
    // flush, written stays false, so this returns false to the archive scan and ends the loop over
    // added rows.
    auto row = [&](int r, const auto &writeCell) {
        out.put("<tr>");
        for (int i = 0; i < grid.columnCount(); ++i) {
            const ExportColumn &c = design.columns[std::size_t(i)];
            if (!c.exported)
                continue;
            if (c.align == CellAlign::Right)
                out.put("<td style=\"text-align: right;\">");
            else
                out.put("<td style=\"text-align: left;\">");
            if (const QString *changed = grid.changedCell(r, i))
                out.cell(*changed);
            else
                writeCell(i);
            out.put("</td>");
        }
        out.put("</tr>");
        if (out.size() >= WriteBlockBytes && !out.flushTo(device))
            written = false;
        return written;
    };

    // Archive rows are written from the file read afresh, not from the grid's cached block;
    // changed cells still come from the grid.
    if (grid.m_archiveRows > 0) {
        int handed = 0;
        try {
            handed = ScanRecordFile(grid.m_archive.path, design.layout->size(), [&](const RecordView &record) {
                // A record beyond the rows the grid shows makes the callback return false without
                // writing it.
                return record.number() <= grid.m_archiveRows && row(record.number() - 1, [&](int column) {
                           out.storedCell(design.columns[std::size_t(column)].places, record);
                       });
            });
        } catch (const ArchiveError &e) {
            // archiveFailure is set only for archive errors; a failed write leaves it as it was.
            if (archiveFailure)
                *archiveFailure = e.cause();
            return false;
        }
        // An archive grown since the grid was read hands one record more, which is not written.
        if (!written || std::min(handed, grid.m_archiveRows) < grid.m_archiveRows)
            return false;
    }
    // Added rows follow the archive rows, and their text comes from the grid's string.
    for (int r = grid.m_archiveRows; r < grid.rowCount() && written; ++r)
        row(r, [&](int column) { out.cell(grid.addedCell(r, column)); });
    if (!written)
        return false;
    // The frame tail is written only when every row was taken; the last flush sends whatever
    // remains.
    out.put(FrameTail);
    return out.flushTo(device);
}

bool WriteSpreadsheetFile(const QString &path, const ExportGrid &grid, QString *error)
{
    QString archiveFailure;
    QString why;
    // When the archive failed, its cause is reported in place of the file error, since the file
    // error alone would not say why.
    if (WriteWholeFile(path, [&](QIODevice &out) { return WriteSpreadsheet(out, grid, &archiveFailure); }, &why))
        return true;
    if (error)
        *error = archiveFailure.isEmpty() ? why : archiveFailure;
    return false;
}

// Puts the cause into the standard export failure message.
QString ExportFailureText(const QString &cause) { return WithFailureCause(ExportErrorMessage, cause); }

QByteArray SpreadsheetExport(const ExportGrid &grid)
{
    // The file is written to memory. A failure gives an empty array, which a success never gives,
    // because the frame is always written.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!WriteSpreadsheet(buffer, grid))
        return QByteArray();
    return buffer.data();
}
