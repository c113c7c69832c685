// The quote page: its template, the fill from the editor's texts and the logo.
#include "common/data/DocumentRecord.h"
#include "quote_services/data/QuotePage.h"
#include "shell/data/LogoFile.h"
#include "shell/data/Pictures.h"
#include "support/DocumentTestTools.h"
#include "support/TempProgramFolder.h"

#include <QBuffer>
#include <QTest>

class TestQuotePage : public QObject
{
    Q_OBJECT
private slots:
    void templateObjects()
    {
        // Each slot builds its own page with BuildQuotePage, so no test sees what another one
        // filled in or prepared.
        auto r = BuildQuotePage();
        QCOMPARE(r->name(), QStringLiteral("Preventivo"));
        QCOMPARE(r->pages().size(), size_t(1));
        // The 226 memos include the six row columns for 30 rows each, so adding or removing a row
        // or column changes this count.
        QCOMPARE(MemoCount(*r), 226);
        const ReportPage *page = r->findPage(QStringLiteral("Page1"));
        QVERIFY(page && page->bands().empty());
        QCOMPARE(page->paperSize(), QSizeF(210, 297));
        // Only the sum of the four margins is pinned, so margin moved from one side to another
        // still passes as long as they add up to 40.
        QCOMPARE(page->marginLeft + page->marginTop + page->marginRight + page->marginBottom, 40.0);
        // Rows 01 and 30 of each column fix the grid: row 01 at 88 and row 30 at 233 give a pitch
        // of (233 - 88) / 29 = 5 per row, each row 4.5 high in an 8-point font.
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
        QCOMPARE(r->findShape(QStringLiteral("shpNumFatt"))->fill, QColor(0xE6, 0xE6, 0xFA));
        QCOMPARE(r->findMemo(QStringLiteral("titTotFattura"))->fill, QColor(0xFF, 0xA5, 0x00));
        QCOMPARE(r->findMemo(QStringLiteral("txtTotFattura"))->font.bold, true);
        QCOMPARE(r->findMemo(QStringLiteral("txtPercIva"))->top, 245.0);
        QCOMPARE(r->findMemo(QStringLiteral("txtNote"))->verticalAlign, VerticalAlign::Center);
    }

    // Each row fills the page from one input and reads one memo; the input is field=value pairs
    // joined by '|', and an empty input leaves every field empty, so the prefix-only rows show
    // what a memo prints with no data.
    void fill_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("expected");
        // Values are trimmed before the prefix is added: "  27/2026 " becomes "27/2026"; tabs go
        // too, as the company name row shows.
        QTest::newRow("number trimmed after its prefix") << "numFatt=  27/2026 " << "txtNumFatt" << "Preventivo n. 27/2026";
        QTest::newRow("empty number keeps the prefix") << "" << "txtNumFatt" << "Preventivo n. ";
        QTest::newRow("empty date keeps two blanks") << "" << "txtData" << "Data emissione:  ";
        QTest::newRow("date") << "data=14/03/2026" << "txtData" << "Data emissione:  14/03/2026";
        QTest::newRow("company name") << "ditta= Rossi S.r.l.\t" << "txtDitta" << "Rossi S.r.l.";
        // The words stay even when both parts are empty: "P.IVA: " plus "" plus "  C.F. " plus ""
        // leaves three blanks between them.
        QTest::newRow("company VAT and fiscal code empty") << "" << "txtIvaDitta" << "P.IVA:   C.F. ";
        QTest::newRow("company VAT and fiscal code")
            << "ivaDitta=01234567890|codFiscDitta=RSSMRA" << "txtIvaDitta" << "P.IVA: 01234567890  C.F. RSSMRA";
        // The town line joins postcode, town and province with single blanks, so empty parts still
        // leave their blanks: all empty gives "  ", and a missing postcode gives " Milano MI".
        QTest::newRow("company town") << "capDitta=40121|cittaDitta=Bologna|provDitta= BO" << "txtCittaDitta" << "40121 Bologna BO";
        QTest::newRow("empty town gives two blanks") << "" << "txtCittaCliente" << "  ";
        QTest::newRow("missing postcode leaves a leading blank")
            << "cittaCliente=Milano|provCliente=MI" << "txtCittaCliente" << " Milano MI";
        // The customer's VAT and fiscal code differ from the other memos: their prefix appears
        // only when the trimmed value is not empty, so a value of blanks prints nothing.
        QTest::newRow("customer VAT prefixed") << "ivaCliente= 123 " << "txtIvaCliente" << "P.IVA: 123";
        QTest::newRow("customer VAT empty has no prefix") << "ivaCliente=" << "txtIvaCliente" << "";
        QTest::newRow("customer VAT of blanks has no prefix") << "ivaCliente=   " << "txtIvaCliente" << "";
        QTest::newRow("customer fiscal code prefixed") << "codFiscCliente=BNCGNN80" << "txtCodFiscCliente" << "C.F. BNCGNN80";
        QTest::newRow("customer fiscal code empty has no prefix") << "" << "txtCodFiscCliente" << "";
        QTest::newRow("references") << "riferimenti= ordine 5 " << "txtRiferimenti" << "ordine 5";
        QTest::newRow("payment empty") << "" << "txtPagamento" << "Pagamento: ";
        QTest::newRow("bank empty") << "" << "txtBanca" << "Banca d'appoggio: ";
        QTest::newRow("IBAN") << "iban=IT60X054" << "txtIban" << "IBAN: IT60X054";
        QTest::newRow("notes empty") << "" << "txtNote" << "Note: ";
        // Square brackets, tags and entities print as typed, not read as fields or markup.
        QTest::newRow("notes with markup stay literal")
            << "note=[DATE] <b>x</b> &amp;" << "txtNote" << "Note: [DATE] <b>x</b> &amp;";
        QTest::newRow("total never computed stays empty") << "" << "txtTotFattura" << "";
        // The total is taken as text, comma and all, and not worked out from the rows.
        QTest::newRow("total as the editor shows it") << "totFattura= 317,97" << "txtTotFattura" << "317,97";
        QTest::newRow("taxable total") << "totImponibile=255,71" << "txtTotImponibile" << "255,71";
        QTest::newRow("VAT rate") << "percIva=22" << "txtPercIva" << "22";
        // The transport memos print their caption, two blanks, then the value; txtMarca prints the
        // carrier and txtTarga the number of packages, so go by the caption and not the memo name.
        QTest::newRow("destination") << "" << "txtVeicolo" << "Destinazione merce:  ";
        QTest::newRow("carrier") << "marca=Mittente" << "txtMarca" << "Vettore:  Mittente";
        QTest::newRow("aspect") << "" << "txtColore" << "Aspetto esteriore dei beni:  ";
        QTest::newRow("port") << "immatricolazione= Franco" << "txtImmatricolazione" << "Porto:  Franco";
        QTest::newRow("reason") << "" << "txtAlimentazione" << "Causale del trasporto:  ";
        QTest::newRow("packages") << "targa=3" << "txtTarga" << "Numero colli:  3";
        // Titles and fixed texts keep the template's words whatever the input.
        QTest::newRow("fixed caption") << "" << "titTotFattura" << "TOT. PREVENTIVO";
        QTest::newRow("column title") << "" << "titPercSconto" << "% Sc.";
        QTest::newRow("fixed text kept") << "" << "titSpettabile" << "Spettabile";
        QTest::newRow("footer kept") << "" << "titConai" << "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.";
    }
    // Checks the memo's text right after the fill, then that preparing prints it as exactly one
    // line; an empty text must give no line at all, not an empty one.
    void fill()
    {
        QFETCH(QString, input);
        QFETCH(QString, memo);
        QFETCH(QString, expected);
        auto r = BuildQuotePage();
        // PlainPicture(10, 10) is only a logo to fill with; these rows don't look at it.
        FillQuotePage(*r, PageDataFrom(input), PlainPicture(10, 10));
        QCOMPARE(r->memo(memo).text, expected);
        // The prepared page prints the same text, on one line.
        r->prepare();
        const QStringList lines = r->prepared().pages[0].linesOf(memo);
        QCOMPARE(lines, expected.isEmpty() ? QStringList() : QStringList{expected});
    }

    // Rows stay on their own lines; empty rows are blank lines; a later fill leaves nothing of an
    // earlier one.
    void rows()
    {
        // Row indices start at 0, so rows[0], rows[4] and rows[29] fill the memos numbered 01, 05
        // and 30.
        QuotePageData d;
        d.rows[0] = {" 2 ", "PN-205", "Pneumatico", "78,5000", "10", "141,30"};
        d.rows[4] = {"1", "SP-ECO", "Smaltimento", "6,0000", "", "6,00"};
        d.rows[29] = {"3", "Z", "Ultima riga", "1,0000", "", "3,00"};
        auto r = BuildQuotePage();
        FillQuotePage(*r, d, PlainPicture(10, 10));
        r->prepare();
        const PreparedPage &pg = r->prepared().pages[0];
        // The quantity " 2 " prints trimmed, as "2".
        QCOMPARE(pg.linesOf(QStringLiteral("txtQuant01")), QStringList{"2"});
        QCOMPARE(pg.linesOf(QStringLiteral("txtImporto01")), QStringList{"141,30"});
        QCOMPARE(pg.linesOf(QStringLiteral("txtDesc05")), QStringList{"Smaltimento"});
        // Prepared positions carry 10 more on each axis than the memo's own coordinates, as the
        // expected values assume; row 05 sits four pitches below row 01: 10 + 88 + 4 × 5 = 118.
        QCOMPARE(pg.itemsOf(QStringLiteral("txtDesc05")).first().rect.top(), 10 + 88 + 4 * 5.0);
        QCOMPARE(pg.itemsOf(QStringLiteral("txtDesc30")).first().rect.top(), 10 + 233.0);
        // Untouched rows 02 to 04 print no line in any column, and an empty field in a filled row,
        // like the discount of row 05, prints none either.
        for (const char *stem : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"})
            for (int i : {2, 3, 4})
                QVERIFY(pg.linesOf(QLatin1String(stem) + QStringLiteral("0%1").arg(i)).isEmpty());
        QCOMPARE(pg.linesOf(QStringLiteral("txtPercSconto05")), QStringList());
        // The price is right-aligned at the column's edge, the quantity centred.
        const DrawItem price = pg.itemsOf(QStringLiteral("txtPrezzo01")).first();
        // The text's right edge lands 0.53 inside the right edge of the price column, which starts
        // at 137 and is 17 wide: 10 + 137 + 17 - 0.53 = 163.47.
        QVERIFY(qAbs(price.origin.x() + price.width - (10 + 137 + 17 - 0.53)) < 1e-9);
        const DrawItem quant = pg.itemsOf(QStringLiteral("txtQuant01")).first();
        // The quantity's centre is the centre of its column, left 4 and width 13: 10 + 4 + 6.5 =
        // 20.5.
        QVERIFY(qAbs(quant.origin.x() + quant.width / 2 - (10 + 4 + 13 / 2.0)) < 1e-9);

        // Refilling the same page with empty data must clear every numbered text, so no row of the
        // first fill survives; names starting with txtLibero are left out of this check.
        FillQuotePage(*r, QuotePageData(), PlainPicture(10, 10));
        r->prepare();
        for (const DrawItem &it : r->prepared().pages[0].items)
            QVERIFY2(!(it.kind == DrawItem::Text && it.objectName.contains(QRegularExpression(QStringLiteral("\\d\\d$")))
                       && !it.objectName.startsWith(QStringLiteral("txtLibero"))),
                     qPrintable(it.objectName));
    }

    // One sheet, portrait, whatever was set before and however long the texts.
    void alwaysOnePortraitSheet()
    {
        auto r = BuildQuotePage();
        // The page is turned to landscape first, to show that the fill sets portrait again.
        r->findPage(QStringLiteral("Page1"))->orientation = ReportOrientation::Landscape;
        QuotePageData d;
        // 300 characters in every description and 500 in the note would spill onto a second sheet
        // if any memo grew or wrapped.
        for (auto &row : d.rows)
            row.desc = QString(300, QLatin1Char('W'));
        d.note = QString(500, QLatin1Char('x'));
        FillQuotePage(*r, d, PlainPicture(10, 10));
        r->prepare();
        QCOMPARE(r->prepared().pages.size(), 1);
        QCOMPARE(r->prepared().pages[0].orientation, ReportOrientation::Portrait);
        // A long description stays one line, cut at the column.
        const QList<DrawItem> desc = r->prepared().pages[0].itemsOf(QStringLiteral("txtDesc07"));
        QCOMPARE(desc.size(), 1);
        // Row 07 sits at 88 + 6 × 5 = 118, plus the offset of 10; the rectangle keeps the column's
        // width of 75 and the row height of 4.5.
        QCOMPARE(desc.first().rect, QRectF(10 + 60, 10 + 88 + 30, 75, 4.5));
    }

    // The logo is scaled into its box keeping its proportions; the box, as the expected rectangles
    // show, starts at 13, 14 and is 77 wide and 38 high.
    void logoInItsBox_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("drawn");
        // 770 by 190 shrinks by 77 / 770 = 0.1 to 77 by 19, which fits inside the height of 38.
        QTest::newRow("wide logo fills the width") << QSize(770, 190) << QRectF(13, 14, 77, 19);
        // 100 by 200 is limited by the height instead: 38 / 200 = 0.19 gives 19 by 38.
        QTest::newRow("tall logo fills the height") << QSize(100, 200) << QRectF(13, 14, 19, 38);
        QTest::newRow("small logo is enlarged") << QSize(77, 38) << QRectF(13, 14, 77, 38);
    }
    void logoInItsBox()
    {
        QFETCH(QSize, size);
        QFETCH(QRectF, drawn);
        auto r = BuildQuotePage();
        FillQuotePage(*r, QuotePageData(), PlainPicture(size.width(), size.height()));
        r->prepare();
        const QList<DrawItem> logo = r->prepared().pages[0].itemsOf(QStringLiteral("imgLogo"));
        QCOMPARE(logo.size(), 1);
        QCOMPARE(logo.first().rect, drawn);
    }

    // Each case writes Logo.bmp into a fresh program folder, or no file when the content is empty,
    // then loads the logo.
    void logoFile_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QSize>("size");
        QTest::newRow("missing") << QByteArray() << QSize(297, 184);
        // Bytes that start like a bitmap but don't decode fall back to a picture of the default
        // size.
        QTest::newRow("not a picture") << QByteArray("BM not really a bitmap") << QSize(297, 184);
        // A real 40 by 30 bitmap is made in memory, so the valid case needs no file shipped with
        // the tests.
        QImage valid(40, 30, QImage::Format_RGB32);
        valid.fill(Qt::green);
        QByteArray bmp;
        QBuffer buf(&bmp);
        buf.open(QIODevice::WriteOnly);
        valid.save(&buf, "BMP");
        QTest::newRow("valid bitmap") << bmp << QSize(40, 30);
    }
    void logoFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QSize, size);
        // TempProgramFolder gives each case a fresh folder, the one where LoadLogoOrDefault is
        // expected to find "Logo.bmp".
        TempProgramFolder folder;
        if (!content.isEmpty()) {
            QFile f(folder.path(QStringLiteral("Logo.bmp")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const QImage logo = LoadLogoOrDefault();
        QCOMPARE(logo.size(), size);
        // Only the missing file is compared pixel for pixel with the default; the unreadable file
        // is checked by size.
        if (content.isEmpty())
            QCOMPARE(logo, DefaultLogoImage());
    }

    // The default picture is a blue sign on white.
    void defaultLogo()
    {
        const QImage img = DefaultLogoImage();
        // The built-in picture is 297 by 184, and its corner pixel at 2, 2 is white.
        QCOMPARE(img.size(), QSize(297, 184));
        QCOMPARE(QColor(img.pixel(2, 2)), QColor(Qt::white));
        // Counts strongly blue pixels, blue above 150 with red below 80, and wants more than 2000
        // of the 297 × 184 = 54 648, so a blank or recoloured picture fails.
        int blue = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c(img.pixel(x, y));
                blue += c.blue() > 150 && c.red() < 80;
            }
        QVERIFY(blue > 2000);
    }

    // The page reads a window by the record's field names: each name it asks for is a field of
    // the document layout, asked once, so a misspelt name cannot print an empty field unnoticed.
    void readsByTheLayoutsFieldNames()
    {
        QStringList asked;
        // The reader gets a lookup that records each field name and returns it in angle brackets,
        // so each filled value shows which field it came from.
        const QuotePageData d = DocumentPageDataFrom([&asked](const QString &field) {
            asked << field;
            return QLatin1Char('<') + field + QLatin1Char('>');
        });
        for (const QString &field : std::as_const(asked))
            QVERIFY2(DocumentLayout().indexOf(field) >= 0, qPrintable(field));
        QCOMPARE(asked.size(), 35 + 6 * DocumentRowCount);
        asked.removeDuplicates();
        // The same count before and after removing duplicates means no name was asked twice.
        QCOMPARE(asked.size(), 35 + 6 * DocumentRowCount);
        QCOMPARE(d.numFatt, QStringLiteral("<NumFatt>"));
        QCOMPARE(d.provCliente, QStringLiteral("<ProvCliente>"));
        // rows[6] holds the fields numbered 07: indices start at 0, field numbers at 01.
        QCOMPARE(d.rows[6].percSconto, QStringLiteral("<PercSconto07>"));
        QCOMPARE(d.rows[29].importo, QStringLiteral("<Importo30>"));
        QCOMPARE(d.totFattura, QStringLiteral("<TotFattura>"));
        QCOMPARE(d.immatricolazione, QStringLiteral("<Immatricolazione>"));
    }
};

// QTEST_MAIN supplies main, which runs each private slot in turn.
QTEST_MAIN(TestQuotePage)
#include "tst_quotepage.moc"
