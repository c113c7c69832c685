// The document page of both kinds (the "kind" column): its template, the fill from the editor's
// texts, the rows, the one portrait sheet and the logo; the few texts and measures that tell a
// quote page from an invoice page stand in PageKindCase.
#include "common/data/DocumentRecord.h"
#include "invoice_services/data/InvoicePage.h"
#include "quote_services/data/QuotePage.h"
#include "shared_dialogs/data/LogoFile.h"
#include "shared_dialogs/data/Pictures.h"
#include "support/DocumentTestTools.h"
#include "support/TempProgramFolder.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTest>

// Checks that each kind of document page is built, filled and printed as expected, for quotes and
// invoices alike. The metatype declaration lets DocumentKind travel through QTest data columns, so
// every data-driven test can carry a kind column and fetch that kind's texts and measures through
// PageKind, running one set of rows once per kind. Most tests build a fresh report with the kind's
// build function and fill it from DocumentPageData, through FilledPage or the kind's fill function
// plus prepare(). They then compare the template's objects or the prepared page's draw items,
// found by object name, with millimetre boxes and exact strings. The logo tests add a temporary
// program folder for Logo.bmp, and the last test checks the record field names the page data
// reads.
Q_DECLARE_METATYPE(DocumentKind)

namespace {

// What the tests of one kind expect of its page.
struct PageKindCase
{
    // Also the row-name prefix added by AddKindRows and the "%s %s" row names, so each data row
    // reads "quote …" or "invoice …".
    const char *name; // the row prefix
    // Factory returning a fresh report template; every test calls it again, so no test sees
    // another's fill.
    std::unique_ptr<Report> (*build)();
    // The kind's fill function, called either directly with a picture (then prepare()) or handed
    // to FilledPage.
    DocumentPageFill fill;
    // Expected texts: the report's name, the text txtNumFatt starts with before the number, the
    // titTotFattura caption and the two fixed notes printed at the foot of the sheet.
    QString reportName, numberPrefix, totalCaption, privacyNote, closingNote;
    // privacyWidth is the titPrivacy box width (194 for quotes, 184 for invoices);
    // totalsDividerHeight is the height of the vertical line linSepara12 (9.5 or 9.6 mm).
    double privacyWidth, totalsDividerHeight;
};

// Returns one of two function-local statics, built once on first call, so the reference stays
// valid for the whole run.
const PageKindCase &PageKind(DocumentKind kind)
{
    // Field order follows PageKindCase: name, build, fill, the five texts, then privacyWidth and
    // totalsDividerHeight.
    static const PageKindCase quote{
        "quote",
        BuildQuotePage,
        FillQuotePage,
        QStringLiteral("Preventivo"),
        QStringLiteral("Preventivo n. "),
        QStringLiteral("TOT. PREVENTIVO"),
        QStringLiteral("I dati personali del Cliente saranno trattati nel rispetto della normativa sulla privacy "
                       "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi."),
        QStringLiteral("CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."),
        194,
        9.5,
    };
    static const PageKindCase invoice{
        "invoice",
        BuildInvoicePage,
        InvoicePageFill,
        QStringLiteral("Fattura Proforma"),
        QStringLiteral("Fattura Proforma n. "),
        QStringLiteral("TOT. DOCUMENTO"),
        QStringLiteral("I dati personali del Cliente saranno trattati ai sensi della normativa vigente sulla privacy "
                       "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi."),
        QStringLiteral("La presente fattura proforma non ha valore fiscale. La fattura fiscale sarà emessa contestualmente "
                       "al pagamento dei corrispettivi."),
        184,
        9.6,
    };
    // Any kind other than Quote gets the invoice case.
    return kind == DocumentKind::Quote ? quote : invoice;
}

// The order in which every data function adds its rows: all quote rows first, then all invoice
// rows.
constexpr DocumentKind PageKinds[] = {DocumentKind::Quote, DocumentKind::Invoice};

// The kind column alone, one row per kind.
void AddKindRows()
{
    // Data functions that need no other column use this, so the test body only fetches the kind.
    QTest::addColumn<DocumentKind>("kind");
    for (DocumentKind kind : PageKinds)
        QTest::newRow(PageKind(kind).name) << kind;
}

} // namespace

// Each private slot is one QTest case; a slot with a _data twin runs once per row added there.
class TestDocumentPage : public QObject
{
    Q_OBJECT
private slots:
    void templateObjects_data() { AddKindRows(); }
    void templateObjects()
    {
        QFETCH(DocumentKind, kind);
        const PageKindCase &k = PageKind(kind);
        // r owns the report; each test works on its own template.
        auto r = k.build();
        QCOMPARE(r->name(), k.reportName);
        QCOMPARE(r->pages().size(), size_t(1));
        // 226 is the whole memo count of the template, so an added or removed text object fails
        // here even if no other check names it.
        QCOMPARE(MemoCount(*r), 226);
        const ReportPage *page = r->findPage(QStringLiteral("Page1"));
        // The page has no bands: objects sit straight on the page at fixed positions.
        QVERIFY(page && page->bands().empty());
        QCOMPARE(page->orientation, ReportOrientation::Portrait);
        // A4 in millimetres; with 10 mm margins on every side, prepared draw items are the object
        // positions shifted by 10 mm.
        QCOMPARE(page->paperSize(), QSizeF(210, 297));
        QCOMPARE(QList<double>({page->marginLeft, page->marginTop, page->marginRight, page->marginBottom}),
                 QList<double>({10, 10, 10, 10}));
        // Rows 01 and 30 of each of the six columns bound the item grid: tops 88 and 233 give 29
        // gaps of 5 mm, i.e. row n sits at 88 + (n − 1) × 5.
        for (const char *stem : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"}) {
            const ReportMemo *first = r->findMemo(QLatin1String(stem) + QStringLiteral("01"));
            const ReportMemo *last = r->findMemo(QLatin1String(stem) + QStringLiteral("30"));
            QVERIFY2(first && last, stem);
            QCOMPARE(first->top, 88.0);
            QCOMPARE(last->top, 233.0);
            QCOMPARE(last->height, 4.5);
            QCOMPARE(last->font.size, 8.0);
        }
        QVERIFY(r->findPicture(QStringLiteral("imgLogo")));
        for (const char *shape : {"shpGabbia", "shpNumFatt", "shpBanca", "shpArticoli", "shpRiepilogo", "shpDatiVeicolo"})
            QVERIFY2(r->findShape(QLatin1String(shape)), shape);
        // Lavender and orange by their RGB values; an invalid QColor below means "no fill".
        const QColor lavender(0xE6, 0xE6, 0xFA), orange(0xFF, 0xA5, 0x00);
        QCOMPARE(r->findShape(QStringLiteral("shpNumFatt"))->fill, lavender);
        QCOMPARE(r->findShape(QStringLiteral("shpBanca"))->fill, lavender);
        QVERIFY(!r->findShape(QStringLiteral("shpArticoli"))->fill.isValid());
        for (const char *caption : {"titTotImponibile", "titPercIva", "titTotImposta", "titTotIva", "titTotEsente"})
            QCOMPARE(r->findMemo(QLatin1String(caption))->fill, lavender);
        QCOMPARE(r->findMemo(QStringLiteral("titTotFattura"))->fill, orange);
        QCOMPARE(r->findMemo(QStringLiteral("txtTotFattura"))->font.bold, true);
        // The VAT rate sits just under the totals rule (linSepara02 at 244.5), inside the
        // 240–249.5 totals box.
        QCOMPARE(r->findMemo(QStringLiteral("txtPercIva"))->top, 245.0);
        QCOMPARE(r->findMemo(QStringLiteral("txtNote"))->verticalAlign, VerticalAlign::Center);
    }

    // Where the objects stand and how they print, as the document form lays them out.
    void templateGeometry_data()
    {
        QTest::addColumn<DocumentKind>("kind");
        QTest::addColumn<QString>("name");
        // QRectF(left, top, width, height) in template coordinates, before the page margin is
        // added.
        QTest::addColumn<QRectF>("box"); // left, top, width, height (mm)
        // A size of 0 marks a shape, line or picture; templateGeometry then skips the font, bold
        // and alignment checks, so the L given for those rows is never compared.
        QTest::addColumn<double>("size"); // font size of a text, 0 for other objects
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("align"); // TextAlign of a text
        // Alignment travels as int because the column type is int; the test casts the memo's value
        // back for comparison.
        const int L = int(TextAlign::Left), C = int(TextAlign::Center), R = int(TextAlign::Right);
        for (DocumentKind kind : PageKinds) {
            const PageKindCase &k = PageKind(kind);
            // Builds one data row named "<kind> <what>"; k and kind are captured by reference and
            // read at call time, inside the current loop pass.
            const auto row = [&](const char *what, const char *name, const QRectF &box, double size, bool bold, int align) {
                QTest::addRow("%s %s", k.name, what) << kind << QString::fromLatin1(name) << box << size << bold << align;
            };
            row("frame", "shpGabbia", QRectF(1, 1, 188, 275), 0.0, false, L);
            row("logo", "imgLogo", QRectF(3, 4, 77, 38), 0.0, false, L);
            row("number", "txtNumFatt", QRectF(87, 4.5, 97, 4), 9.0, true, L);
            row("date", "txtData", QRectF(87, 9.5, 97, 4), 9.0, false, L);
            row("company", "txtDitta", QRectF(3, 46, 77, 5), 9.0, true, L);
            row("company town", "txtCittaDitta", QRectF(3, 55, 77, 5), 9.0, true, L);
            row("company VAT", "txtIvaDitta", QRectF(3, 59.5, 77, 5), 8.0, false, L);
            row("free line 2", "txtLibero02", QRectF(3, 69.5, 77, 4), 8.0, false, L);
            row("Spettabile", "titSpettabile", QRectF(84, 17, 77, 5), 8.0, false, L);
            row("customer", "txtCliente", QRectF(84, 23, 103, 5), 9.0, true, L);
            row("customer VAT", "txtIvaCliente", QRectF(84, 38, 103, 5), 8.0, false, L);
            row("customer fiscal code", "txtCodFiscCliente", QRectF(84, 42.5, 103, 5), 8.0, false, L);
            row("references caption", "titRiferimenti", QRectF(84, 48, 100, 5), 8.0, false, L);
            row("payment box", "shpBanca", QRectF(84, 58, 103, 17), 0.0, false, L);
            row("IBAN", "txtIban", QRectF(86, 70, 98, 5), 8.0, false, L);
            // Lines have a zero width or height: a horizontal rule has height 0, a vertical
            // divider width 0.
            row("notes rule", "linNote", QRectF(3, 75, 81, 0), 0.0, false, L);
            row("notes", "txtNote", QRectF(3, 76, 184, 4), 8.0, false, L);
            row("item box", "shpArticoli", QRectF(3, 81.5, 184, 157), 0.0, false, L);
            row("heading", "titImporto", QRectF(169, 82.5, 17.2, 4), 8.0, true, C);
            row("column line", "linSepara07", QRectF(136, 81.5, 0, 157), 0.0, false, L);
            // Sample rows check the grid formula: row 26 at 88 + 25 × 5 = 213, row 15 at 88 + 14 ×
            // 5 = 158, row 30 at 233.
            row("first quantity", "txtQuant01", QRectF(4, 88, 13, 4.5), 8.0, false, C);
            row("row 26 code", "txtCodice26", QRectF(19, 213, 39, 4.5), 8.0, false, L);
            row("row 30 price", "txtPrezzo30", QRectF(137, 233, 17, 4.5), 8.0, false, R);
            row("row 15 discount", "txtPercSconto15", QRectF(156, 158, 11, 4.5), 8.0, false, C);
            row("totals box", "shpRiepilogo", QRectF(3, 240, 184, 9.5), 0.0, false, L);
            // The only rows whose box differs between kinds, together with the privacy note below.
            row("totals divider", "linSepara12", QRectF(89.6, 240, 0, k.totalsDividerHeight), 0.0, false, L);
            row("totals rule", "linSepara02", QRectF(3, 244.5, 184, 0), 0.0, false, L);
            row("total caption", "titTotFattura", QRectF(155, 240.1, 32, 4.4), 8.0, true, C);
            row("VAT rate", "txtPercIva", QRectF(35.8, 245, 20.5, 3.8), 8.0, false, C);
            row("exempt total", "txtTotEsente", QRectF(123.8, 245.4, 29.6, 3.8), 8.0, false, R);
            row("grand total", "txtTotFattura", QRectF(156, 245.4, 29.6, 3.8), 8.0, true, R);
            row("transport box", "shpDatiVeicolo", QRectF(3, 251, 184, 17), 0.0, false, L);
            row("transport first divider", "Line1", QRectF(122.6, 251, 0, 6), 0.0, false, L);
            row("transport second divider", "Line2", QRectF(144, 257, 0, 11), 0.0, false, L);
            row("carrier", "txtMarca", QRectF(123.8, 252, 62.2, 4), 8.0, false, L);
            row("packages", "txtTarga", QRectF(145, 263.4, 41, 4), 8.0, false, L);
            row("privacy note", "titPrivacy", QRectF(3, 269, k.privacyWidth, 3.5), 6.0, false, L);
            row("closing note", "titConai", QRectF(3, 272.5, 184, 3.2), 6.0, false, L);
        }
    }
    void templateGeometry()
    {
        QFETCH(DocumentKind, kind);
        QFETCH(QString, name);
        QFETCH(QRectF, box);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(int, align);
        auto r = PageKind(kind).build();
        const ReportObject *o = r->findObject(name);
        QVERIFY(o);
        // findObject finds any object kind, so this box comparison covers shapes, lines and the
        // picture as well as memos.
        QCOMPARE(QRectF(o->left, o->top, o->width, o->height), box);
        if (size > 0) {
            const ReportMemo *m = r->findMemo(name);
            QVERIFY(m);
            QCOMPARE(m->font.family, QStringLiteral("Arial"));
            QCOMPARE(m->font.size, size);
            QCOMPARE(m->font.bold, bold);
            QCOMPARE(int(m->align), align);
            // No text in the template wraps; long texts stay on one line.
            QVERIFY(!m->wordWrap);
        }
    }

    // Each rule of the fill, checked on the template's object and on the prepared page (the text
    // printed on one line).
    void fill_data()
    {
        QTest::addColumn<DocumentKind>("kind");
        // The input is handed to PageDataFrom; an empty string leaves every field of the page data
        // at its default, which several rows use to test empty fields.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("expected");
        for (DocumentKind kind : PageKinds) {
            const PageKindCase &k = PageKind(kind);
            const auto row = [&](const char *what, const QString &input, const char *memo, const QString &expected) {
                QTest::addRow("%s %s", k.name, what) << kind << input << QString::fromLatin1(memo) << expected;
            };
            // Outer blanks are trimmed and the value is appended to the kind's prefix; with
            // nothing saved only the prefix prints.
            row("number trimmed after its prefix", "numFatt=  27/2026 ", "txtNumFatt", k.numberPrefix + "27/2026");
            row("never saved: the prefix alone", "", "txtNumFatt", k.numberPrefix);
            row("date", "data=14/03/2026", "txtData", "Data emissione:  14/03/2026");
            row("date trimmed", "data=14/03/2026 ", "txtData", "Data emissione:  14/03/2026");
            // The caption and its two blanks stay even when the date is empty, so "Data emissione:
            // " keeps its trailing spaces.
            row("empty date keeps its caption and two blanks", "", "txtData", "Data emissione:  ");
            row("company name trimmed", "ditta=\t Rossi S.r.l. ", "txtDitta", "Rossi S.r.l.");
            row("company name, tab after", "ditta= Rossi S.r.l.\t", "txtDitta", "Rossi S.r.l.");
            row("company street", "viaDitta=Via Roma 1", "txtViaDitta", "Via Roma 1");
            // Postcode, town and province are each trimmed and joined by single blanks: " BO"
            // becomes "BO" in "40121 Bologna BO".
            row("company town, postcode and province", "capDitta=40121|cittaDitta=Bologna|provDitta= BO", "txtCittaDitta",
                "40121 Bologna BO");
            row("company town parts trimmed", "capDitta= 40121|cittaDitta=Bologna |provDitta=BO", "txtCittaDitta",
                "40121 Bologna BO");
            // With both values empty the fixed parts remain: "P.IVA: " + "" + "  C.F. " gives
            // "P.IVA:   C.F. ".
            row("company VAT and fiscal code empty: three blanks between", "", "txtIvaDitta", "P.IVA:   C.F. ");
            row("company VAT and fiscal code", "ivaDitta=01234567890|codFiscDitta=RSSMRA80", "txtIvaDitta",
                "P.IVA: 01234567890  C.F. RSSMRA80");
            row("free line", "libero01= Tel. 051 1 ", "txtLibero01", "Tel. 051 1");
            row("customer", "cliente= Bianchi Giovanna", "txtCliente", "Bianchi Giovanna");
            row("customer street", "viaCliente=Corso Garibaldi 7 ", "txtViaCliente", "Corso Garibaldi 7");
            // Customer town follows the same join as the company's: empty postcode, town and
            // province leave their two separating blanks, and a missing postcode keeps the leading
            // one.
            row("empty town: two blanks", "", "txtCittaCliente", "  ");
            row("town without postcode keeps its blank", "cittaCliente=Milano|provCliente=MI", "txtCittaCliente",
                " Milano MI");
            row("customer VAT prefixed", "ivaCliente= 123 ", "txtIvaCliente", "P.IVA: 123");
            // Unlike the company line, the customer's VAT and fiscal code get their prefix only
            // when the trimmed value is non-empty, so blanks alone print nothing.
            row("customer VAT empty: no prefix", "ivaCliente=", "txtIvaCliente", "");
            row("customer VAT of blanks: no prefix", "ivaCliente=   ", "txtIvaCliente", "");
            row("customer fiscal code prefixed", "codFiscCliente=BNCGNN80", "txtCodFiscCliente", "C.F. BNCGNN80");
            row("customer fiscal code empty: no prefix", "", "txtCodFiscCliente", "");
            row("references", "riferimenti= ordine 5 ", "txtRiferimenti", "ordine 5");
            row("references naming a document", "riferimenti= Preventivo n. 5 del 01/03/2026 ", "txtRiferimenti",
                "Preventivo n. 5 del 01/03/2026");
            row("payment", "pagamento=Bonifico", "txtPagamento", "Pagamento: Bonifico");
            row("payment empty", "", "txtPagamento", "Pagamento: ");
            row("bank empty", "", "txtBanca", "Banca d'appoggio: ");
            row("IBAN", "iban=IT60X054", "txtIban", "IBAN: IT60X054");
            row("IBAN trimmed", "iban=IT60X054 ", "txtIban", "IBAN: IT60X054");
            row("notes empty", "", "txtNote", "Note: ");
            // The note is put in as plain text: brackets, tags and entities are neither expanded
            // nor interpreted.
            row("notes with markup print literally", "note=[DATE] <b>x</b> &amp;", "txtNote",
                "Note: [DATE] <b>x</b> &amp;");
            row("total never computed stays empty", "", "txtTotFattura", "");
            row("blanked grand total prints blank", "totFattura=", "txtTotFattura", "");
            row("total as the editor shows it", "totFattura= 317,97", "txtTotFattura", "317,97");
            // Amounts are only trimmed; the editor's decimal comma and digit count pass through
            // unchanged ("255,7100" stays).
            row("grand total trimmed, not reformatted", "totFattura= 1234,5 ", "txtTotFattura", "1234,5");
            row("taxable total", "totImponibile=255,71", "txtTotImponibile", "255,71");
            row("taxable total as shown", "totImponibile=255,7100", "txtTotImponibile", "255,7100");
            // Setting only the VAT rate leaves the taxable total empty; a value from another field
            // does not spill over.
            row("blanked taxable total prints blank", "percIva=22", "txtTotImponibile", "");
            row("VAT rate", "percIva=22", "txtPercIva", "22");
            row("VAT amount", "totImposta=56,26", "txtTotImposta", "56,26");
            row("total with VAT", "totIva=311,97", "txtTotIva", "311,97");
            row("exempt total", "totEsente=6,00", "txtTotEsente", "6,00");
            row("destination", "veicolo= Sede del cliente", "txtVeicolo", "Destinazione merce:  Sede del cliente");
            row("destination empty keeps its caption", "", "txtVeicolo", "Destinazione merce:  ");
            row("carrier", "marca=Mittente", "txtMarca", "Vettore:  Mittente");
            row("aspect", "colore=Scatole", "txtColore", "Aspetto esteriore dei beni:  Scatole");
            row("aspect empty", "", "txtColore", "Aspetto esteriore dei beni:  ");
            row("port", "immatricolazione= Franco", "txtImmatricolazione", "Porto:  Franco");
            row("port trimmed", "immatricolazione= Franco ", "txtImmatricolazione", "Porto:  Franco");
            row("reason empty", "", "txtAlimentazione", "Causale del trasporto:  ");
            row("packages", "targa=3", "txtTarga", "Numero colli:  3");
            // Fixed captions: the input is empty and the expected text comes from the template or
            // the kind's case.
            row("grand total caption", "", "titTotFattura", k.totalCaption);
            row("column title", "", "titPercSconto", "% Sc.");
            row("column heading", "", "titImporto", "Imp. tot.");
            row("Spettabile", "", "titSpettabile", "Spettabile");
            row("references caption", "", "titRiferimenti", "Riferimenti:");
            row("privacy note", "", "titPrivacy", k.privacyNote);
            row("closing note", "", "titConai", k.closingNote);
        }
    }
    void fill()
    {
        QFETCH(DocumentKind, kind);
        QFETCH(QString, input);
        QFETCH(QString, memo);
        QFETCH(QString, expected);
        auto r = PageKind(kind).build();
        // FilledPage fills r with the data and the kind's fill function and returns the prepared
        // page, so both the template memo and the printed result can be checked.
        const PreparedPage &page = FilledPage(*r, PageDataFrom(input), PageKind(kind).fill);
        QCOMPARE(r->memo(memo).text, expected);
        // An empty text must produce no printed line at all, not one empty line.
        QCOMPARE(page.linesOf(memo), expected.isEmpty() ? QStringList() : QStringList{expected});
    }

    // Rows stay on their own lines and empty rows are blank lines; values are trimmed, never
    // reformatted; the price is right-aligned at its column's edge, the quantity centred; a later
    // fill leaves nothing of an earlier one.
    void rowsInTheirPlaces_data() { AddKindRows(); }
    void rowsInTheirPlaces()
    {
        QFETCH(DocumentKind, kind);
        const PageKindCase &k = PageKind(kind);
        DocumentPageData d;
        // Row 1's quantity has blanks around it to check trimming; rows 2 to 4 stay empty on
        // purpose.
        d.rows[0] = {" 2 ", "PN-205", "Pneumatico", "78,5000", "10", "141,30"};
        d.rows[4] = {"1", "SP-ECO", "Smaltimento", "6,0000", "", "6,00"};
        d.rows[29] = {"3", "Z", "Ultima riga", "1,0000", "", "3,00"};
        auto r = k.build();
        const PreparedPage &pg = FilledPage(*r, d, k.fill);
        QCOMPARE(pg.linesOf(QStringLiteral("txtQuant01")), QStringList{"2"});
        QCOMPARE(pg.linesOf(QStringLiteral("txtImporto01")), QStringList{"141,30"});
        QCOMPARE(pg.linesOf(QStringLiteral("txtDesc05")), QStringList{"Smaltimento"});
        // Row 5 prints at its template top plus the 10 mm margin: 10 + 88 + 4 × 5 = 118.
        QCOMPARE(pg.itemsOf(QStringLiteral("txtDesc05")).first().rect.top(), 10 + 88 + 4 * 5.0);
        QCOMPARE(pg.itemsOf(QStringLiteral("txtDesc30")).first().rect.top(), 10 + 233.0);
        for (const char *stem : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"})
            for (int i : {2, 3, 4})
                QVERIFY(pg.linesOf(QLatin1String(stem) + QStringLiteral("0%1").arg(i)).isEmpty());
        // An empty discount in an otherwise filled row prints nothing either.
        QCOMPARE(pg.linesOf(QStringLiteral("txtPercSconto05")), QStringList());
        const DrawItem price = pg.itemsOf(QStringLiteral("txtPrezzo01")).first();
        // Right edge of the price text: 10 + 137 + 17 − 0.53 = 163.47 mm, i.e. the column's right
        // edge less a 0.53 mm inset.
        QVERIFY(qAbs(price.origin.x() + price.width - (10 + 137 + 17 - 0.53)) < 1e-9);
        const DrawItem quant = pg.itemsOf(QStringLiteral("txtQuant01")).first();
        // Centre of the quantity text: 10 + 4 + 6.5 = 20.5 mm, the middle of its 13 mm column.
        QVERIFY(qAbs(quant.origin.x() + quant.width / 2 - (10 + 4 + 13 / 2.0)) < 1e-9);

        // Refilling the same report with empty data must clear all row texts from the first fill.
        const PreparedPage &empty = FilledPage(*r, DocumentPageData(), k.fill);
        for (const DrawItem &it : empty.items)
            QVERIFY2(!(it.kind == DrawItem::Text && it.objectName.contains(QRegularExpression(QStringLiteral("\\d\\d$")))
                       && !it.objectName.startsWith(QStringLiteral("txtLibero"))),
                     qPrintable(it.objectName));
    }

    // A document whose only rows are 26 to 30 prints 25 blank lines first; a blanked amount
    // prints blank; a second fill with an empty document leaves nothing of the first.
    void onlyTheLastRows_data() { AddKindRows(); }
    void onlyTheLastRows()
    {
        QFETCH(DocumentKind, kind);
        const PageKindCase &k = PageKind(kind);
        DocumentPageData d;
        for (int i = 26; i <= 30; ++i)
            d.rows[size_t(i - 1)] = {QStringLiteral(" %1 ").arg(i - 24), QStringLiteral("ART-%1").arg(i),
                                     QStringLiteral("Articolo %1").arg(i), QStringLiteral("12,5"), QStringLiteral("10"),
                                     i == 28 ? QString() : QStringLiteral("22,5000")};
        // 200 'W's far exceed the 75 mm description column.
        d.rows[29].desc = QString(200, QLatin1Char('W')); // far wider than its column
        auto r = k.build();
        const PreparedPage &page = FilledPage(*r, d, k.fill);
        const QStringList stems = {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"};
        // Two-digit names ("%1" padded with '0' to width 2) match the template's 01–25.
        for (const QString &stem : stems)
            for (int i = 1; i <= 25; ++i)
                QVERIFY2(page.itemsOf(stem + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'))).isEmpty(),
                         qPrintable(stem));
        QCOMPARE(page.linesOf(QStringLiteral("txtQuant26")), QStringList{"2"});
        QCOMPARE(page.linesOf(QStringLiteral("txtPrezzo26")), QStringList{"12,5"});
        QCOMPARE(page.linesOf(QStringLiteral("txtImporto26")), QStringList{"22,5000"});
        // Row 26 stays at its own place, 10 + 213 = 223, even though the 25 rows above it are
        // empty.
        QCOMPARE(page.itemsOf(QStringLiteral("txtCodice26")).first().rect.top(), 10 + 213.0);
        QCOMPARE(page.linesOf(QStringLiteral("txtImporto28")), QStringList());
        QCOMPARE(page.linesOf(QStringLiteral("txtDesc28")), QStringList{"Articolo 28"});
        // The long description stays one line inside its column.
        const QList<DrawItem> desc = page.itemsOf(QStringLiteral("txtDesc30"));
        QCOMPARE(desc.size(), 1);
        // One draw item whose rect is exactly the column box (10 + 60, 10 + 233, 75 × 4.5): the
        // text is cut at the column, not wrapped or widened.
        QCOMPARE(desc.first().rect, QRectF(10 + 60, 10 + 233, 75, 4.5));
        // The overlong text does not spill onto a second page.
        QCOMPARE(r->prepared().pages.size(), 1);

        const PreparedPage &empty = FilledPage(*r, DocumentPageData(), k.fill);
        for (const DrawItem &it : empty.items)
            if (it.kind == DrawItem::Text)
                QVERIFY2(!it.text.contains(QStringLiteral("ART")) && !it.text.contains(QStringLiteral("12,5")),
                         qPrintable(it.objectName));
    }

    // One A4 sheet, portrait, whatever was set before and however long the texts; a long
    // description stays one line, cut at its column; the logo goes into its box whole.
    void alwaysOnePortraitSheet_data() { AddKindRows(); }
    void alwaysOnePortraitSheet()
    {
        QFETCH(DocumentKind, kind);
        const PageKindCase &k = PageKind(kind);
        auto r = k.build();
        // Sets landscape before the fill; the checks below need the prepared page back in
        // portrait.
        r->findPage(QStringLiteral("Page1"))->orientation = ReportOrientation::Landscape;
        DocumentPageData d;
        for (auto &row : d.rows)
            row.desc = QString(300, QLatin1Char('W'));
        d.note = QString(500, QLatin1Char('x'));
        // Called directly with a 770 × 190 picture instead of through FilledPage, so the logo can
        // be checked after prepare().
        k.fill(*r, d, PlainPicture(770, 190, Qt::darkGreen));
        r->prepare();
        QCOMPARE(r->prepared().pages.size(), 1);
        const PreparedPage &page = r->prepared().pages[0];
        QCOMPARE(page.orientation, ReportOrientation::Portrait);
        QCOMPARE(page.size, QSizeF(210, 297));
        const QList<DrawItem> desc = page.itemsOf(QStringLiteral("txtDesc07"));
        QCOMPARE(desc.size(), 1);
        // Row 7 at 10 + 88 + 6 × 5 = 128 keeps the column's 75 × 4.5 box in spite of 300
        // characters.
        QCOMPARE(desc.first().rect, QRectF(10 + 60, 10 + 88 + 30, 75, 4.5));
        const QList<DrawItem> logo = page.itemsOf(QStringLiteral("imgLogo"));
        QCOMPARE(logo.size(), 1);
        // The 770 × 190 logo keeps its aspect in the 77 × 38 box: width-bound, 77 wide and 77 ×
        // 190 / 770 = 19 high, placed at the box's top-left (3 + 10, 4 + 10).
        QCOMPARE(logo.first().rect, QRectF(13, 14, 77, 19));
        // The drawn image keeps its full pixel size; only its placement is scaled.
        QCOMPARE(logo.first().image.size(), QSize(770, 190));
    }

    void logoInItsBox_data()
    {
        QTest::addColumn<DocumentKind>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("drawn");
        for (DocumentKind kind : PageKinds) {
            const char *name = PageKind(kind).name;
            // The drawn rect is the picture scaled to the box's limiting side, anchored at (13,
            // 14).
            QTest::addRow("%s wide logo fills the width", name) << kind << QSize(770, 190) << QRectF(13, 14, 77, 19);
            // 100 × 200 is height-bound: 38 high and 38 × 100 / 200 = 19 wide.
            QTest::addRow("%s tall logo fills the height", name) << kind << QSize(100, 200) << QRectF(13, 14, 19, 38);
            // 77 × 38 pixels have exactly the box's aspect, so the picture fills the whole 77 × 38
            // mm box.
            QTest::addRow("%s small logo is enlarged", name) << kind << QSize(77, 38) << QRectF(13, 14, 77, 38);
        }
    }
    void logoInItsBox()
    {
        QFETCH(DocumentKind, kind);
        QFETCH(QSize, size);
        QFETCH(QRectF, drawn);
        const PageKindCase &k = PageKind(kind);
        auto r = k.build();
        // Empty data, so only the logo differs between rows.
        k.fill(*r, DocumentPageData(), PlainPicture(size.width(), size.height()));
        r->prepare();
        const QList<DrawItem> logo = r->prepared().pages[0].itemsOf(QStringLiteral("imgLogo"));
        QCOMPARE(logo.size(), 1);
        QCOMPARE(logo.first().rect, drawn);
    }

    // The logo both pages print: "Logo.bmp" from the program folder, or the default picture.
    void logoFile_data()
    {
        // The file is created only for non-empty content; the size is that of the expected loaded
        // image.
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QSize>("size");
        // 297 × 184 is the default picture's size (see defaultLogo), so a missing file and an
        // unreadable one both fall back to it.
        QTest::newRow("missing") << QByteArray() << QSize(297, 184);
        QTest::newRow("not a picture") << QByteArray("BM not really a bitmap") << QSize(297, 184);
        QImage valid(40, 30, QImage::Format_RGB32);
        valid.fill(Qt::green);
        QByteArray bmp;
        QBuffer buf(&bmp);
        buf.open(QIODevice::WriteOnly);
        // Writes the 40 × 30 image as BMP bytes in memory so the row can carry a real bitmap
        // file's content.
        valid.save(&buf, "BMP");
        QTest::newRow("valid bitmap") << bmp << QSize(40, 30);
    }
    void logoFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QSize, size);
        // The folder and the Logo.bmp written into it are used by LoadLogoOrDefault below, and
        // exist only while this test runs.
        TempProgramFolder folder;
        if (!content.isEmpty()) {
            QFile f(folder.path(QStringLiteral("Logo.bmp")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const QImage logo = LoadLogoOrDefault();
        QCOMPARE(logo.size(), size);
        if (content.isEmpty())
            QCOMPARE(logo, DefaultLogoImage());
    }

    // The default picture is a blue sign on white.
    void defaultLogo()
    {
        const QImage img = DefaultLogoImage();
        QCOMPARE(img.size(), QSize(297, 184));
        // Pixel (2, 2) is taken as background and must be white.
        QCOMPARE(QColor(img.pixel(2, 2)), QColor(Qt::white));
        int blue = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c(img.pixel(x, y));
                // A pixel counts as blue when its blue component is above 150 and its red below
                // 80; bool adds 0 or 1.
                blue += c.blue() > 150 && c.red() < 80;
            }
        // More than 2000 such pixels out of 297 × 184 = 54,648.
        QVERIFY(blue > 2000);
    }

    // The page reads a window by the record's field names: each name it asks for is a field of
    // the document layout, asked once, so a misspelt name cannot print an empty field unnoticed.
    void readsByTheLayoutsFieldNames()
    {
        QStringList asked;
        // The reader records each field name asked for and answers "<name>", so each resulting
        // value shows which field it came from.
        const DocumentPageData d = DocumentPageDataFrom([&asked](const QString &field) {
            asked << field;
            return QLatin1Char('<') + field + QLatin1Char('>');
        });
        for (const QString &field : std::as_const(asked))
            QVERIFY2(DocumentLayout().indexOf(field) >= 0, qPrintable(field));
        // 35 header and total fields plus six per item row.
        QCOMPARE(asked.size(), 35 + 6 * DocumentRowCount);
        asked.removeDuplicates();
        // The count is unchanged after removing duplicates, so no field was asked for twice.
        QCOMPARE(asked.size(), 35 + 6 * DocumentRowCount);
        QCOMPARE(d.numFatt, QStringLiteral("<NumFatt>"));
        QCOMPARE(d.provCliente, QStringLiteral("<ProvCliente>"));
        // rows[6] is row 7, read from a field with a two-digit suffix, "PercSconto07".
        QCOMPARE(d.rows[6].percSconto, QStringLiteral("<PercSconto07>"));
        QCOMPARE(d.rows[29].importo, QStringLiteral("<Importo30>"));
        QCOMPARE(d.totFattura, QStringLiteral("<TotFattura>"));
        QCOMPARE(d.immatricolazione, QStringLiteral("<Immatricolazione>"));
    }
};

// Generates main() and runs every private slot of TestDocumentPage; the .moc include provides the
// Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(TestDocumentPage)
#include "tst_documentpage.moc"
