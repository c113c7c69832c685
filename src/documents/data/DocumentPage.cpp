/*
 * Builds and fills the single A4 page shared by quotes and pro-forma invoices. Positions and sizes
 * are in millimetres. The kColumns and kTotals tables drive both BuildDocumentPage and
 * FillDocumentPage, so an item column or totals cell is named and placed in one spot. The fill
 * finds objects by name, so every name it writes must have been created by the build.
 * DocumentPageDataFrom gathers the untrimmed texts from any source that can give a field's text by
 * its record name, and the fill trims them as it writes.
 */
#include "documents/data/DocumentPage.h"

#include "common/data/DocumentRecord.h"
#include "common/data/Text.h"

namespace {

const QColor kLavender(0xE6, 0xE6, 0xFA);
const QColor kOrange(0xFF, 0xA5, 0x00);

// This makes a plain Arial font of the given point size, optionally bold.
ReportFont Arial(double size, bool bold = false)
{
    ReportFont f;
    f.family = QStringLiteral("Arial");
    f.size = size;
    f.bold = bold;
    return f;
}


// Each column has a heading memo name and text, a stem that makes the row memo names ("txtQuant"
// gives "txtQuant01" to "txtQuant30"), a left edge and width, and the alignment of its row cells.
struct Column
{
    const char *title, *titleText, *stem;
    double x, w;
    TextAlign align;
};
// FillDocumentPage pairs entry c with the c-th member in its fields array, so this order must stay
// quant, codice, desc, prezzo, percSconto, importo. Each column ends at least 1 mm before the next
// separator, for example 4 + 13 = 17 against the line at 18.
const Column kColumns[] = {
    {"titQuant", "Quant.", "txtQuant", 4, 13, TextAlign::Center},
    {"titCodice", "Codice art.", "txtCodice", 19, 39, TextAlign::Left},
    {"titDesc", "Descrizione", "txtDesc", 60, 75, TextAlign::Left},
    {"titPrezzo", "Prezzo", "txtPrezzo", 137, 17, TextAlign::Right},
    {"titPercSconto", "% Sc.", "txtPercSconto", 156, 11, TextAlign::Center},
    {"titImporto", "Imp. tot.", "txtImporto", 169, 17.2, TextAlign::Right},
};

// Each cell pairs a caption memo at a fixed height (240.1) with a value memo at its own x, width
// and y, plus the value's alignment and weight.
struct TotalCell
{
    const char *caption;
    double cx, cw;
    const char *value;
    double vx, vw, vy;
    TextAlign align;
    bool bold;
};
// The order follows TotalCaptions. Only the last cell is bold, and its caption alone gets the
// orange fill.
const TotalCell kTotals[] = {
    {"titTotImponibile", 3, 31.8, "txtTotImponibile", 4, 29.6, 245.4, TextAlign::Right, false},
    {"titPercIva", 35, 22, "txtPercIva", 35.8, 20.5, 245.0, TextAlign::Center, false},
    {"titTotImposta", 57.2, 32.4, "txtTotImposta", 58.2, 29.6, 245.4, TextAlign::Right, false},
    {"titTotIva", 89.6, 32.8, "txtTotIva", 91, 29.6, 245.4, TextAlign::Right, false},
    {"titTotEsente", 122.6, 32.2, "txtTotEsente", 123.8, 29.6, 245.4, TextAlign::Right, false},
    {"titTotFattura", 155, 32, "txtTotFattura", 156, 29.6, 245.4, TextAlign::Right, true},
};

// Only the last caption differs between the two document kinds.
QStringList TotalCaptions(const QString &last)
{
    return {QStringLiteral("TOT. IMPONIBILE"), QStringLiteral("% IVA"), QStringLiteral("TOT. IMPOSTA"),
            QStringLiteral("TOT. IVA INCLUSA"), QStringLiteral("TOT. ESENTE"), last};
}

} // namespace

std::unique_ptr<Report> BuildDocumentPage(const DocumentPageTexts &texts)
{
    auto report = std::make_unique<Report>(texts.reportName);
    ReportPage *p = report->addPage(QStringLiteral("Page1"));
    p->orientation = ReportOrientation::Portrait;

    // The memo is returned so that callers can set its alignment after placing it.
    auto memo = [p](const char *name, double x, double y, double w, double h, double size, bool bold = false,
                    const QString &text = QString()) {
        return p->addMemo(QLatin1String(name), x, y, w, h, text, Arial(size, bold));
    };

    // Frame and logo
    p->addShape(QStringLiteral("shpGabbia"), 1, 1, 188, 275);
    p->addPicture(QStringLiteral("imgLogo"), 3, 4, 77, 38);

    // Number box
    p->addShape(QStringLiteral("shpNumFatt"), 84, 3, 103, 12, kLavender);
    memo("txtNumFatt", 87, 4.5, 97, 4, 9, true);
    memo("txtData", 87, 9.5, 97, 4, 9);

    // Customer block
    memo("titSpettabile", 84, 17, 77, 5, 8, false, QStringLiteral("Spettabile"));
    memo("txtCliente", 84, 23, 103, 5, 9, true);
    memo("txtViaCliente", 84, 27.5, 103, 5, 9, true);
    memo("txtCittaCliente", 84, 32, 103, 5, 9, true);
    memo("txtIvaCliente", 84, 38, 103, 5, 8);
    memo("txtCodFiscCliente", 84, 42.5, 103, 5, 8);
    memo("titRiferimenti", 84, 48, 100, 5, 8, false, QStringLiteral("Riferimenti:"));
    memo("txtRiferimenti", 84, 52.5, 103, 5, 8);

    // Company block
    memo("txtDitta", 3, 46, 77, 5, 9, true);
    memo("txtViaDitta", 3, 50.5, 77, 5, 9, true);
    memo("txtCittaDitta", 3, 55, 77, 5, 9, true);
    memo("txtIvaDitta", 3, 59.5, 77, 5, 8);
    memo("txtLibero01", 3, 65, 77, 4, 8);
    memo("txtLibero02", 3, 69.5, 77, 4, 8);

    // Payment box
    p->addShape(QStringLiteral("shpBanca"), 84, 58, 103, 17, kLavender);
    memo("txtPagamento", 86, 60, 98, 5, 8);
    memo("txtBanca", 86, 65, 98, 5, 8);
    memo("txtIban", 86, 70, 98, 5, 8);

    // Notes
    p->addHLine(QStringLiteral("linNote"), 3, 75, 81);
    memo("txtNote", 3, 76, 184, 4, 8)->verticalAlign = VerticalAlign::Center;

    // Item table
    p->addShape(QStringLiteral("shpArticoli"), 3, 81.5, 184, 157);
    // These vertical lines fall between the item columns, inside the table box.
    const struct { const char *name; double x; } separators[] = {
        {"linSepara06", 18}, {"linSepara05", 59}, {"linSepara07", 136}, {"linSepara09", 155}, {"linSepara08", 168}};
    for (const auto &s : separators)
        p->addVLine(QLatin1String(s.name), s.x, 81.5, 157);
    for (const Column &c : kColumns)
        memo(c.title, c.x, 82.5, c.w, 4, 8, true, QLatin1String(c.titleText))->align = TextAlign::Center;
    p->addHLine(QStringLiteral("linSepara01"), 3, 87, 184);
    // Row i is placed at y = 88 + (i - 1) * 5, so row 1 sits at 88 and row 30 at 233, ending at
    // 237.5 inside the box, which ends at 81.5 + 157 = 238.5. Each row is 4.5 high, which leaves a
    // gap of 0.5 mm between rows.
    for (const Column &c : kColumns)
        for (int i = 1; i <= 30; ++i)
            p->addMemo(QLatin1String(c.stem) + TwoDigits(i), c.x, 88 + (i - 1) * 5.0, c.w, 4.5, QString(), Arial(8))->align = c.align;

    // Totals box: the filled captions first, the box and its lines over them.
    const QStringList captions = TotalCaptions(texts.totalCaption);
    for (int i = 0; i < 6; ++i) {
        const TotalCell &t = kTotals[i];
        ReportMemo *m = memo(t.caption, t.cx, 240.1, t.cw, 4.4, 8, true, captions.at(i));
        m->align = TextAlign::Center;
        // Index 5 is the last cell, the one whose caption comes from texts.totalCaption.
        m->fill = i == 5 ? kOrange : kLavender;
    }
    p->addShape(QStringLiteral("shpRiepilogo"), 3, 240, 184, 9.5);
    const struct { const char *name; double x; } cells[] = {
        {"linSepara10", 35}, {"linSepara11", 57.2}, {"linSepara12", 89.6}, {"linSepara13", 122.6}, {"linSepara14", 155}};
    for (const auto &c : cells)
        p->addVLine(QLatin1String(c.name), c.x, 240, texts.totalsDividerHeight);
    p->addHLine(QStringLiteral("linSepara02"), 3, 244.5, 184);
    // Value memos sit at 245.4, except "% IVA", which sits at 245.0.
    for (const TotalCell &t : kTotals)
        memo(t.value, t.vx, t.vy, t.vw, 3.8, 8, t.bold)->align = t.align;

    // Transport box
    p->addShape(QStringLiteral("shpDatiVeicolo"), 3, 251, 184, 17);
    p->addHLine(QStringLiteral("linSepara03"), 3, 257, 184);
    p->addHLine(QStringLiteral("linSepara04"), 3, 262.5, 184);
    // The box has three strips, 251–257, 257–262.5 and 262.5–268. Line1 splits only the first
    // strip at 122.6, and Line2 splits the lower two at 144.
    p->addVLine(QStringLiteral("Line1"), 122.6, 251, 6);
    p->addVLine(QStringLiteral("Line2"), 144, 257, 11);
    memo("txtVeicolo", 4, 252, 117.4, 4, 8);
    memo("txtMarca", 123.8, 252, 62.2, 4, 8);
    memo("txtColore", 4, 258, 139, 4, 8);
    memo("txtImmatricolazione", 145, 258, 41, 4, 8);
    memo("txtAlimentazione", 4, 263.4, 139, 4, 8);
    memo("txtTarga", 145, 263.4, 41, 4, 8);

    // Footer
    memo("titPrivacy", 3, 269, texts.privacyWidth, 3.5, 6, false, texts.privacyNote);
    memo("titConai", 3, 272.5, 184, 3.2, 6, false, texts.closingNote);
    return report;
}

// Memos are found by the names BuildDocumentPage gave them. The orientation is set again here, so
// a template with an altered page still prints portrait.
void FillDocumentPage(Report &page, const DocumentPageTexts &texts, const DocumentPageData &d, const QImage &logo)
{
    auto set = [&page](const char *name, const QString &text) { page.memo(QLatin1String(name)).setText(text); };
    // Parts are joined with a single space even when one is empty: an empty CAP with "Roma" and
    // "RM" gives " Roma RM".
    const QString blank = QStringLiteral(" ");

    page.findPage(QStringLiteral("Page1"))->orientation = ReportOrientation::Portrait;
    page.picture(QStringLiteral("imgLogo")).setPicture(logo);

    set("txtNumFatt", texts.numberPrefix + Trim(d.numFatt));
    set("txtData", QStringLiteral("Data emissione:  ") + Trim(d.data));
    set("txtDitta", Trim(d.ditta));
    set("txtViaDitta", Trim(d.viaDitta));
    set("txtCittaDitta", Trim(d.capDitta) + blank + Trim(d.cittaDitta) + blank + Trim(d.provDitta));
    set("txtIvaDitta", QStringLiteral("P.IVA: ") + Trim(d.ivaDitta) + QStringLiteral("  C.F. ") + Trim(d.codFiscDitta));
    set("txtLibero01", Trim(d.libero01));
    set("txtLibero02", Trim(d.libero02));
    set("txtCliente", Trim(d.cliente));
    set("txtViaCliente", Trim(d.viaCliente));
    set("txtCittaCliente", Trim(d.capCliente) + blank + Trim(d.cittaCliente) + blank + Trim(d.provCliente));
    // The fiscal code and VAT lines become empty rather than a bare prefix. The payment, bank,
    // IBAN and note lines keep their prefix, so an empty pagamento prints "Pagamento: ".
    const QString codFisc = Trim(d.codFiscCliente);
    set("txtCodFiscCliente", codFisc.isEmpty() ? QString() : QStringLiteral("C.F. ") + codFisc);
    const QString iva = Trim(d.ivaCliente);
    set("txtIvaCliente", iva.isEmpty() ? QString() : QStringLiteral("P.IVA: ") + iva);
    set("txtRiferimenti", Trim(d.riferimenti));
    set("txtPagamento", QStringLiteral("Pagamento: ") + Trim(d.pagamento));
    set("txtBanca", QStringLiteral("Banca d'appoggio: ") + Trim(d.banca));
    set("txtIban", QStringLiteral("IBAN: ") + Trim(d.iban));
    set("txtNote", QStringLiteral("Note: ") + Trim(d.note));

    // Column headings are rewritten as well, matching what the build placed.
    for (const Column &c : kColumns)
        set(c.title, QLatin1String(c.titleText));
    // Column by column; every row is written, used or not, and stays on its own line.
    QString DocumentPageRow::*const fields[] = {&DocumentPageRow::quant, &DocumentPageRow::codice, &DocumentPageRow::desc,
                                                &DocumentPageRow::prezzo, &DocumentPageRow::percSconto,
                                                &DocumentPageRow::importo};
    // fields[c] reads the member for kColumns[c]. For example, c = 3 and i = 6 write
    // rows[6].prezzo into "txtPrezzo07".
    for (int c = 0; c < 6; ++c)
        for (int i = 0; i < 30; ++i)
            page.memo(QLatin1String(kColumns[c].stem) + TwoDigits(i + 1)).setText(Trim(d.rows[size_t(i)].*fields[c]));

    const QStringList captions = TotalCaptions(texts.totalCaption);
    // The captions are rewritten with the same list the build used, so the last one follows
    // texts.totalCaption.
    for (int i = 0; i < 6; ++i)
        set(kTotals[i].caption, captions.at(i));
    set("txtTotImponibile", Trim(d.totImponibile));
    set("txtTotImposta", Trim(d.totImposta));
    set("txtTotIva", Trim(d.totIva));
    set("txtTotEsente", Trim(d.totEsente));
    set("txtTotFattura", Trim(d.totFattura));
    set("txtPercIva", Trim(d.percIva));

    set("txtVeicolo", QStringLiteral("Destinazione merce:  ") + Trim(d.veicolo));
    set("txtMarca", QStringLiteral("Vettore:  ") + Trim(d.marca));
    set("txtColore", QStringLiteral("Aspetto esteriore dei beni:  ") + Trim(d.colore));
    set("txtImmatricolazione", QStringLiteral("Porto:  ") + Trim(d.immatricolazione));
    set("txtAlimentazione", QStringLiteral("Causale del trasporto:  ") + Trim(d.alimentazione));
    set("txtTarga", QStringLiteral("Numero colli:  ") + Trim(d.targa));
}

// Single fields go through t, which adapts a C string name. Row fields get their names from
// RowFieldName, built from a stem and the row number.
DocumentPageData DocumentPageDataFrom(const std::function<QString(const QString &field)> &fieldText)
{
    auto t = [&fieldText](const char *field) { return fieldText(QLatin1String(field)); };
    DocumentPageData d;
    d.numFatt = t("NumFatt");
    d.data = t("Data");
    d.ditta = t("Ditta");
    d.viaDitta = t("ViaDitta");
    d.capDitta = t("CapDitta");
    d.cittaDitta = t("CittaDitta");
    d.provDitta = t("ProvDitta");
    d.ivaDitta = t("IvaDitta");
    d.codFiscDitta = t("CodFiscDitta");
    d.libero01 = t("Libero01");
    d.libero02 = t("Libero02");
    d.cliente = t("Cliente");
    d.viaCliente = t("ViaCliente");
    d.capCliente = t("CapCliente");
    d.cittaCliente = t("CittaCliente");
    d.provCliente = t("ProvCliente");
    d.codFiscCliente = t("CodFiscCliente");
    d.ivaCliente = t("IvaCliente");
    d.riferimenti = t("Riferimenti");
    d.pagamento = t("Pagamento");
    d.banca = t("Banca");
    d.iban = t("Iban");
    d.note = t("Note");
    // Rows are numbered from 1 in the field names and stored at index row - 1.
    for (int row = 1; row <= DocumentRowCount; ++row) {
        DocumentPageRow &r = d.rows[size_t(row - 1)];
        r.quant = fieldText(RowFieldName(QStringLiteral("Quant"), row));
        r.codice = fieldText(RowFieldName(QStringLiteral("Codice"), row));
        r.desc = fieldText(RowFieldName(QStringLiteral("Desc"), row));
        r.prezzo = fieldText(RowFieldName(QStringLiteral("Prezzo"), row));
        r.percSconto = fieldText(RowFieldName(QStringLiteral("PercSconto"), row));
        r.importo = fieldText(RowFieldName(QStringLiteral("Importo"), row));
    }
    d.totImponibile = t("TotImponibile");
    d.percIva = t("PercIva");
    d.totImposta = t("TotImposta");
    d.totIva = t("TotIva");
    d.totEsente = t("TotEsente");
    d.totFattura = t("TotFattura");
    d.veicolo = t("Veicolo");
    d.marca = t("Marca");
    d.colore = t("Colore");
    d.immatricolazione = t("Immatricolazione");
    d.alimentazione = t("Alimentazione");
    d.targa = t("Targa");
    return d;
}
