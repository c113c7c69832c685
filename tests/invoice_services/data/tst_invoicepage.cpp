// The invoice page: its template and the fill from the editor's texts.
#include "invoice_services/data/InvoicePage.h"
#include "support/DocumentTestTools.h"

#include <QTest>

namespace {

// Fills the report with InvoicePageFill and returns the prepared page that FilledPage yields.
const PreparedPage &Filled(Report &r, const InvoicePageData &d) { return FilledPage(r, d, InvoicePageFill); }

} // namespace

// Checks the built invoice template, the text each fill rule produces, and the layout of the
// prepared page.
class TestInvoicePage : public QObject
{
    Q_OBJECT
private slots:
    // The template is one A4 portrait page with 10 mm margins, no bands and 226 memos; shapes and
    // captions use lavender, and the grand total caption alone is orange.
    void templateFrame()
    {
        auto r = BuildInvoicePage();
        QCOMPARE(r->name(), QStringLiteral("Fattura Proforma"));
        QCOMPARE(r->pages().size(), size_t(1));
        QCOMPARE(MemoCount(*r), 226);
        const ReportPage *page = r->findPage(QStringLiteral("Page1"));
        QVERIFY(page && page->bands().empty());
        QCOMPARE(page->orientation, ReportOrientation::Portrait);
        QCOMPARE(page->paperSize(), QSizeF(210, 297));
        QCOMPARE(QList<double>({page->marginLeft, page->marginTop, page->marginRight, page->marginBottom}),
                 QList<double>({10, 10, 10, 10}));
        const QColor lavender(0xE6, 0xE6, 0xFA), orange(0xFF, 0xA5, 0x00);
        QCOMPARE(r->findShape(QStringLiteral("shpNumFatt"))->fill, lavender);
        QCOMPARE(r->findShape(QStringLiteral("shpBanca"))->fill, lavender);
        // The item box has no fill at all: its colour is invalid, not white.
        QVERIFY(!r->findShape(QStringLiteral("shpArticoli"))->fill.isValid());
        for (const char *caption : {"titTotImponibile", "titPercIva", "titTotImposta", "titTotIva", "titTotEsente"})
            QCOMPARE(r->findMemo(QLatin1String(caption))->fill, lavender);
        QCOMPARE(r->findMemo(QStringLiteral("titTotFattura"))->fill, orange);
        QCOMPARE(r->findMemo(QStringLiteral("txtNote"))->verticalAlign, VerticalAlign::Center);
    }

    // Where the objects stand and how they print, as the invoice form lays them out.
    void templateGeometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("box"); // left, top, width, height (mm)
        QTest::addColumn<double>("size"); // font size of a text, 0 for other objects
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("align"); // TextAlign of a text
        // The TextAlign values are stored as int so they fit a QTest column.
        const int L = int(TextAlign::Left), C = int(TextAlign::Center), R = int(TextAlign::Right);
        // Boxes are measured from the inside of the margins; the prepared page adds the 10 mm
        // margin, as the rows test shows for row 26.
        QTest::newRow("frame") << "shpGabbia" << QRectF(1, 1, 188, 275) << 0.0 << false << L;
        QTest::newRow("logo") << "imgLogo" << QRectF(3, 4, 77, 38) << 0.0 << false << L;
        QTest::newRow("number") << "txtNumFatt" << QRectF(87, 4.5, 97, 4) << 9.0 << true << L;
        QTest::newRow("date") << "txtData" << QRectF(87, 9.5, 97, 4) << 9.0 << false << L;
        QTest::newRow("company") << "txtDitta" << QRectF(3, 46, 77, 5) << 9.0 << true << L;
        QTest::newRow("company town") << "txtCittaDitta" << QRectF(3, 55, 77, 5) << 9.0 << true << L;
        QTest::newRow("company VAT") << "txtIvaDitta" << QRectF(3, 59.5, 77, 5) << 8.0 << false << L;
        QTest::newRow("free line 2") << "txtLibero02" << QRectF(3, 69.5, 77, 4) << 8.0 << false << L;
        QTest::newRow("Spettabile") << "titSpettabile" << QRectF(84, 17, 77, 5) << 8.0 << false << L;
        QTest::newRow("customer") << "txtCliente" << QRectF(84, 23, 103, 5) << 9.0 << true << L;
        QTest::newRow("customer VAT") << "txtIvaCliente" << QRectF(84, 38, 103, 5) << 8.0 << false << L;
        QTest::newRow("customer fiscal code") << "txtCodFiscCliente" << QRectF(84, 42.5, 103, 5) << 8.0 << false << L;
        QTest::newRow("references caption") << "titRiferimenti" << QRectF(84, 48, 100, 5) << 8.0 << false << L;
        QTest::newRow("payment box") << "shpBanca" << QRectF(84, 58, 103, 17) << 0.0 << false << L;
        QTest::newRow("IBAN") << "txtIban" << QRectF(86, 70, 98, 5) << 8.0 << false << L;
        // A rule of height 0 is horizontal; the column and divider lines of width 0 are vertical.
        QTest::newRow("notes rule") << "linNote" << QRectF(3, 75, 81, 0) << 0.0 << false << L;
        QTest::newRow("notes") << "txtNote" << QRectF(3, 76, 184, 4) << 8.0 << false << L;
        QTest::newRow("item box") << "shpArticoli" << QRectF(3, 81.5, 184, 157) << 0.0 << false << L;
        QTest::newRow("heading") << "titImporto" << QRectF(169, 82.5, 17.2, 4) << 8.0 << true << C;
        QTest::newRow("column line") << "linSepara07" << QRectF(136, 81.5, 0, 157) << 0.0 << false << L;
        // Item rows are 5 mm apart from row 1 at top 88: row 15 is at 88 + 14 × 5 = 158, row 26 at
        // 213, and row 30 at 233.
        QTest::newRow("first quantity") << "txtQuant01" << QRectF(4, 88, 13, 4.5) << 8.0 << false << C;
        QTest::newRow("row 26 code") << "txtCodice26" << QRectF(19, 213, 39, 4.5) << 8.0 << false << L;
        QTest::newRow("row 30 price") << "txtPrezzo30" << QRectF(137, 233, 17, 4.5) << 8.0 << false << R;
        QTest::newRow("row 15 discount") << "txtPercSconto15" << QRectF(156, 158, 11, 4.5) << 8.0 << false << C;
        QTest::newRow("totals box") << "shpRiepilogo" << QRectF(3, 240, 184, 9.5) << 0.0 << false << L;
        QTest::newRow("totals divider") << "linSepara12" << QRectF(89.6, 240, 0, 9.6) << 0.0 << false << L;
        QTest::newRow("totals rule") << "linSepara02" << QRectF(3, 244.5, 184, 0) << 0.0 << false << L;
        QTest::newRow("total caption") << "titTotFattura" << QRectF(155, 240.1, 32, 4.4) << 8.0 << true << C;
        QTest::newRow("VAT rate") << "txtPercIva" << QRectF(35.8, 245, 20.5, 3.8) << 8.0 << false << C;
        QTest::newRow("exempt total") << "txtTotEsente" << QRectF(123.8, 245.4, 29.6, 3.8) << 8.0 << false << R;
        QTest::newRow("grand total") << "txtTotFattura" << QRectF(156, 245.4, 29.6, 3.8) << 8.0 << true << R;
        QTest::newRow("transport box") << "shpDatiVeicolo" << QRectF(3, 251, 184, 17) << 0.0 << false << L;
        QTest::newRow("transport first divider") << "Line1" << QRectF(122.6, 251, 0, 6) << 0.0 << false << L;
        QTest::newRow("transport second divider") << "Line2" << QRectF(144, 257, 0, 11) << 0.0 << false << L;
        QTest::newRow("carrier") << "txtMarca" << QRectF(123.8, 252, 62.2, 4) << 8.0 << false << L;
        QTest::newRow("packages") << "txtTarga" << QRectF(145, 263.4, 41, 4) << 8.0 << false << L;
        QTest::newRow("privacy note") << "titPrivacy" << QRectF(3, 269, 184, 3.5) << 6.0 << false << L;
        QTest::newRow("closing note") << "titConai" << QRectF(3, 272.5, 184, 3.2) << 6.0 << false << L;
    }
    void templateGeometry()
    {
        QFETCH(QString, name);
        QFETCH(QRectF, box);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(int, align);
        auto r = BuildInvoicePage();
        const ReportObject *o = r->findObject(name);
        QVERIFY(o);
        QCOMPARE(QRectF(o->left, o->top, o->width, o->height), box);
        // Font, alignment and wrapping are checked only for text objects, whose size column is
        // above 0.
        if (size > 0) {
            const ReportMemo *m = r->findMemo(name);
            QVERIFY(m);
            QCOMPARE(m->font.family, QStringLiteral("Arial"));
            QCOMPARE(m->font.size, size);
            QCOMPARE(m->font.bold, bold);
            QCOMPARE(int(m->align), align);
            // No text wraps, so a long value stays on one line and the fill test can expect
            // exactly one printed line.
            QVERIFY(!m->wordWrap);
        }
    }

    // Each rule of the fill, checked on the prepared page (the text printed on one line).
    void fill_data()
    {
        // The input is a "key=value" list joined by "|", which PageDataFrom turns into page data;
        // an empty input gives empty data.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("expected");
        // Values are trimmed and then appended to a fixed caption; when a value is empty the
        // caption still prints.
        QTest::newRow("number trimmed after its caption")
            << "numFatt=  27/2026 " << "txtNumFatt" << "Fattura Proforma n. 27/2026";
        QTest::newRow("never saved: caption alone") << "" << "txtNumFatt" << "Fattura Proforma n. ";
        QTest::newRow("date") << "data=14/03/2026 " << "txtData" << "Data emissione:  14/03/2026";
        QTest::newRow("empty date keeps its caption") << "" << "txtData" << "Data emissione:  ";
        QTest::newRow("company name trimmed") << "ditta=\t Rossi S.r.l. " << "txtDitta" << "Rossi S.r.l.";
        QTest::newRow("company street") << "viaDitta=Via Roma 1" << "txtViaDitta" << "Via Roma 1";
        // Postcode, town and province are each trimmed and joined by single blanks.
        QTest::newRow("company town, postcode and province")
            << "capDitta= 40121|cittaDitta=Bologna |provDitta=BO" << "txtCittaDitta" << "40121 Bologna BO";
        // The company text is "P.IVA: " + VAT + "  C.F. " + fiscal code, so with both empty the
        // single and the double blank meet as three.
        QTest::newRow("company VAT and fiscal code empty: three blanks between")
            << "" << "txtIvaDitta" << "P.IVA:   C.F. ";
        QTest::newRow("company VAT and fiscal code")
            << "ivaDitta=01234567890|codFiscDitta=RSSMRA80" << "txtIvaDitta" << "P.IVA: 01234567890  C.F. RSSMRA80";
        QTest::newRow("free line") << "libero01= Tel. 051 1 " << "txtLibero01" << "Tel. 051 1";
        QTest::newRow("customer") << "cliente= Bianchi Giovanna" << "txtCliente" << "Bianchi Giovanna";
        QTest::newRow("customer street") << "viaCliente=Corso Garibaldi 7 " << "txtViaCliente" << "Corso Garibaldi 7";
        // The customer town line also joins with single blanks even when a part is empty, so all
        // empty gives two blanks and a missing postcode leaves a leading blank.
        QTest::newRow("empty town: two blanks") << "" << "txtCittaCliente" << "  ";
        QTest::newRow("town without postcode keeps its blank")
            << "cittaCliente=Milano|provCliente=MI" << "txtCittaCliente" << " Milano MI";
        QTest::newRow("customer VAT") << "ivaCliente= 123 " << "txtIvaCliente" << "P.IVA: 123";
        // The customer VAT and fiscal code get their caption only when the trimmed value is not
        // empty, and a value of blanks counts as empty.
        QTest::newRow("customer VAT empty: no caption") << "" << "txtIvaCliente" << "";
        QTest::newRow("customer VAT of blanks: no caption") << "ivaCliente=   " << "txtIvaCliente" << "";
        QTest::newRow("customer fiscal code") << "codFiscCliente=BNCGNN80" << "txtCodFiscCliente" << "C.F. BNCGNN80";
        QTest::newRow("customer fiscal code empty: no caption") << "" << "txtCodFiscCliente" << "";
        QTest::newRow("references") << "riferimenti= Preventivo n. 5 del 01/03/2026 " << "txtRiferimenti"
                                    << "Preventivo n. 5 del 01/03/2026";
        QTest::newRow("payment") << "pagamento=Bonifico" << "txtPagamento" << "Pagamento: Bonifico";
        QTest::newRow("payment empty") << "" << "txtPagamento" << "Pagamento: ";
        QTest::newRow("bank empty") << "" << "txtBanca" << "Banca d'appoggio: ";
        QTest::newRow("IBAN") << "iban=IT60X054 " << "txtIban" << "IBAN: IT60X054";
        QTest::newRow("notes empty") << "" << "txtNote" << "Note: ";
        // Notes are printed as plain text; brackets, tags and entities are neither expanded nor
        // stripped.
        QTest::newRow("notes print literally") << "note=[DATE] <b>x</b> &amp;" << "txtNote" << "Note: [DATE] <b>x</b> &amp;";
        // Totals are copied as given after trimming; the number of decimals is not normalised.
        QTest::newRow("taxable total as shown") << "totImponibile=255,7100" << "txtTotImponibile" << "255,7100";
        QTest::newRow("VAT rate as shown") << "percIva=22" << "txtPercIva" << "22";
        QTest::newRow("VAT amount") << "totImposta=56,26" << "txtTotImposta" << "56,26";
        QTest::newRow("total with VAT") << "totIva=311,97" << "txtTotIva" << "311,97";
        QTest::newRow("exempt total") << "totEsente=6,00" << "txtTotEsente" << "6,00";
        QTest::newRow("grand total trimmed, not reformatted") << "totFattura= 1234,5 " << "txtTotFattura" << "1234,5";
        QTest::newRow("blanked grand total prints blank") << "totFattura=" << "txtTotFattura" << "";
        // A total missing from the input prints blank even when other totals are set.
        QTest::newRow("blanked taxable total prints blank") << "percIva=22" << "txtTotImponibile" << "";
        // Each transport caption is followed by two blanks, even when its value is empty.
        QTest::newRow("destination") << "veicolo= Sede del cliente" << "txtVeicolo" << "Destinazione merce:  Sede del cliente";
        QTest::newRow("destination empty keeps its caption") << "" << "txtVeicolo" << "Destinazione merce:  ";
        QTest::newRow("carrier") << "marca=Mittente" << "txtMarca" << "Vettore:  Mittente";
        QTest::newRow("aspect") << "colore=Scatole" << "txtColore" << "Aspetto esteriore dei beni:  Scatole";
        QTest::newRow("port") << "immatricolazione= Franco " << "txtImmatricolazione" << "Porto:  Franco";
        QTest::newRow("reason empty") << "" << "txtAlimentazione" << "Causale del trasporto:  ";
        QTest::newRow("packages") << "targa=3" << "txtTarga" << "Numero colli:  3";
        // Fixed captions and notes print the same text whatever the input.
        QTest::newRow("grand total caption") << "" << "titTotFattura" << "TOT. DOCUMENTO";
        QTest::newRow("column heading") << "" << "titImporto" << "Imp. tot.";
        QTest::newRow("Spettabile") << "" << "titSpettabile" << "Spettabile";
        QTest::newRow("references caption") << "" << "titRiferimenti" << "Riferimenti:";
        QTest::newRow("privacy note")
            << "" << "titPrivacy"
            << "I dati personali del Cliente saranno trattati ai sensi della normativa vigente sulla privacy "
               "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi.";
        QTest::newRow("closing note")
            << "" << "titConai"
            << "La presente fattura proforma non ha valore fiscale. La fattura fiscale sarà emessa contestualmente "
               "al pagamento dei corrispettivi.";
    }
    void fill()
    {
        QFETCH(QString, input);
        QFETCH(QString, memo);
        QFETCH(QString, expected);
        auto r = BuildInvoicePage();
        const PreparedPage &page = Filled(*r, PageDataFrom(input));
        QCOMPARE(r->memo(memo).text, expected);
        // An empty memo produces no line on the prepared page; any other memo produces exactly
        // one.
        QCOMPARE(page.linesOf(memo), expected.isEmpty() ? QStringList() : QStringList{expected});
    }

    // Rows keep their own places: an invoice whose only rows are 26 to 30 prints 25 blank lines
    // first; values are trimmed but never reformatted; a blanked amount prints blank.
    void rows()
    {
        // rows is zero-based, so rows[i - 1] is printed row i; the quantity of row 26 is " 2 ",
        // which prints as 2, and row 28 gets no amount.
        InvoicePageData d;
        for (int i = 26; i <= 30; ++i)
            d.rows[size_t(i - 1)] = {QStringLiteral(" %1 ").arg(i - 24), QStringLiteral("ART-%1").arg(i),
                                     QStringLiteral("Articolo %1").arg(i), QStringLiteral("12,5"), QStringLiteral("10"),
                                     i == 28 ? QString() : QStringLiteral("22,5000")};
        // rows[29] is row 30; its description is far wider than the 75 mm column.
        d.rows[29].desc = QString(200, QLatin1Char('W')); // far wider than its column
        auto r = BuildInvoicePage();
        const PreparedPage &page = Filled(*r, d);
        const QStringList stems = {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"};
        for (const QString &stem : stems)
            for (int i = 1; i <= 25; ++i)
                QVERIFY2(page.itemsOf(stem + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'))).isEmpty(),
                         qPrintable(stem));
        QCOMPARE(page.linesOf(QStringLiteral("txtQuant26")), QStringList{"2"});
        QCOMPARE(page.linesOf(QStringLiteral("txtPrezzo26")), QStringList{"12,5"});
        QCOMPARE(page.linesOf(QStringLiteral("txtImporto26")), QStringList{"22,5000"});
        // Prepared positions add the 10 mm top margin: 10 + 213 = 223.
        QCOMPARE(page.itemsOf(QStringLiteral("txtCodice26")).first().rect.top(), 10 + 213.0);
        QCOMPARE(page.linesOf(QStringLiteral("txtImporto28")), QStringList());
        QCOMPARE(page.linesOf(QStringLiteral("txtDesc28")), QStringList{"Articolo 28"});
        // The long description stays one line inside its column.
        const QList<DrawItem> desc = page.itemsOf(QStringLiteral("txtDesc30"));
        QCOMPARE(desc.size(), 1);
        // One item, clipped to the column: left 10 + 60, top 10 + 233, width 75 mm, height 4.5 mm.
        QCOMPARE(desc.first().rect, QRectF(10 + 60, 10 + 233, 75, 4.5));
        // The long description must not spill onto a second page.
        QCOMPARE(r->prepared().pages.size(), 1);

        // A second fill with an empty invoice leaves nothing of the first.
        const PreparedPage &empty = Filled(*r, InvoicePageData());
        for (const DrawItem &it : empty.items)
            if (it.kind == DrawItem::Text)
                QVERIFY2(!it.text.contains(QStringLiteral("ART")) && !it.text.contains(QStringLiteral("12,5")),
                         qPrintable(it.objectName));
    }

    // The page is portrait however it was left, and the logo goes into its box.
    void orientationAndLogo()
    {
        auto r = BuildInvoicePage();
        // The page is set to landscape on purpose, to show that the fill restores portrait.
        r->findPage(QStringLiteral("Page1"))->orientation = ReportOrientation::Landscape;
        // The logo is a 770 × 190 pixel picture passed to the fill.
        InvoicePageFill(*r, InvoicePageData(), PlainPicture(770, 190, Qt::darkGreen));
        r->prepare();
        QCOMPARE(r->prepared().pages[0].orientation, ReportOrientation::Portrait);
        QCOMPARE(r->prepared().pages[0].size, QSizeF(210, 297));
        const QList<DrawItem> logo = r->prepared().pages[0].itemsOf(QStringLiteral("imgLogo"));
        QCOMPARE(logo.size(), 1);
        // The 77 × 38 box keeps the picture's proportions: its width gives 190 × 77 / 770 = 19 mm
        // of height, drawn at the box's corner (3, 4) plus the 10 mm margins.
        QCOMPARE(logo.first().rect, QRectF(13, 14, 77, 19));
        // Only the drawing rectangle is scaled; the image keeps its 770 × 190 pixels.
        QCOMPARE(logo.first().image.size(), QSize(770, 190));
    }
};

QTEST_MAIN(TestInvoicePage)
#include "tst_invoicepage.moc"
