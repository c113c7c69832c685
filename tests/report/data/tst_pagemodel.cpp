// The page model: wrapping, bands flowing over sheets, orientation, look-ups and heights.
#include "report/data/Report.h"
#include "report/data/TextMetrics.h"

#include <QTest>

namespace {

// Courier advances 0.6 em: at 10 pt one character is 6 pt wide.
constexpr double kCourierChar10 = 6.0 / kPointsPerMm;
// Inner padding of a memo in millimetres, taken once on each side: the layout checks below expect
// text to start kPad right of the box's left edge and to end kPad left of its right edge.
constexpr double kPad = 0.53;

// A 10 pt Courier New font, so that every character advances kCourierChar10 and line lengths in
// these tests can be counted in characters.
ReportFont Courier10()
{
    ReportFont f;
    f.family = QStringLiteral("Courier New");
    f.size = 10;
    return f;
}

// A memo exactly chars Courier characters wide inside its margins.
double WidthForChars(int chars) { return 2 * kPad + chars * kCourierChar10 + 0.001; }

} // namespace

// Tests of Report::prepare and the look-ups. Results are read back from the prepared pages by
// object name with linesOf and itemsOf; coordinates are in millimetres and each sheet has the 10
// mm margin seen in the expected positions.
class TestPageModel : public QObject
{
    Q_OBJECT
private slots:
    // Each text goes into a memo WidthForChars(10) wide, so ten Courier characters fit on a line;
    // the extra 0.001 mm keeps an exact fit such as "aaaa bbbbb" from being pushed over by
    // rounding. Example: "aaa bbb" is 7 characters, and adding " ccc" would need 11, so "ccc"
    // moves to a second line.
    void wrapping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wordWrap");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("words break at blanks") << "aaa bbb ccc" << true << QStringList{"aaa bbb", "ccc"};
        QTest::newRow("exact fit stays one line") << "aaaa bbbbb" << true << QStringList{"aaaa bbbbb"};
        QTest::newRow("long word broken between characters")
            << "abcdefghijklmnop" << true << QStringList{"abcdefghij", "klmnop"};
        // The 12-character word does not fit after "ab" (2 + 1 + 12 > 10), so it starts its own
        // line and is then cut after ten characters, leaving "kl".
        QTest::newRow("long word after a short one") << "ab abcdefghijkl" << true << QStringList{"ab", "abcdefghij", "kl"};
        QTest::newRow("hard breaks kept") << "uno\ndue" << false << QStringList{"uno", "due"};
        QTest::newRow("CR LF and CR are breaks") << "uno\r\ndue\rtre" << false << QStringList{"uno", "due", "tre"};
        QTest::newRow("no wrap keeps a long line whole")
            << "abcdefghijklmnopqrstuvwxyz" << false << QStringList{"abcdefghijklmnopqrstuvwxyz"};
        QTest::newRow("empty text draws nothing") << "" << true << QStringList{};
        // The empty line between the two hard breaks gives no line at all, not an empty string.
        QTest::newRow("blank lines draw nothing") << "uno\n\ndue" << false << QStringList{"uno", "due"};
        QTest::newRow("tabs become blanks") << "a\tb" << false << QStringList{"a b"};
        // The euro sign belongs to the code page and stays; the CJK character does not and is
        // replaced.
        QTest::newRow("characters outside the code page become ?") << QString::fromUtf8("€ ok 中") << false
                                                                    << QStringList{QString::fromUtf8("€ ok ?")};
    }
    void wrapping()
    {
        QFETCH(QString, text);
        QFETCH(bool, wordWrap);
        QFETCH(QStringList, lines);
        // The memo is 200 mm tall so every wrapped line fits in it and only wrapping decides the
        // lines.
        Report r(QStringLiteral("Prova"));
        ReportMemo *m = r.addPage(QStringLiteral("Page1"))->addMemo(QStringLiteral("txtProva"), 0, 0, WidthForChars(10), 200,
                                                                     text, Courier10());
        m->wordWrap = wordWrap;
        r.prepare();
        // One page shows that nothing overflowed onto a second sheet.
        QCOMPARE(r.prepared().pages.size(), 1);
        QCOMPARE(r.prepared().pages[0].linesOf(QStringLiteral("txtProva")), lines);
    }

    // Lines follow each other one line height apart and stay inside the box's margins.
    void wrappedLinesStackDown()
    {
        Report r(QStringLiteral("Prova"));
        // Fifteen characters at ten per line give "aaa bbb" and "ccc ddd": two items of 7
        // characters each, hence the expected width 7 * kCourierChar10.
        ReportMemo *m = r.addPage(QStringLiteral("Page1"))->addMemo(QStringLiteral("m"), 5, 7, WidthForChars(10), 50,
                                                                     QStringLiteral("aaa bbb ccc ddd"), Courier10());
        m->wordWrap = true;
        r.prepare();
        const QList<DrawItem> items = r.prepared().pages[0].itemsOf(QStringLiteral("m"));
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[1].origin.y() - items[0].origin.y(), LineHeightMm(10));
        QCOMPARE(items[0].origin.x(), 10 + 5 + kPad);               // margin + left + padding
        // The origin is the text baseline, so it lies within the first line's height below the box
        // top at 10 + 7 mm, not on the top itself.
        QVERIFY(items[0].origin.y() > 10 + 7 && items[0].origin.y() < 10 + 7 + LineHeightMm(10));
        QCOMPARE(items[0].width, 7 * kCourierChar10);
    }

    void alignment_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<double>("expectedLeft");
        // The memo is 40 mm wide at x 0 and "abc" is 3 Courier characters, so every expected left
        // edge starts from the 10 mm margin. Centring splits the free space evenly, where the two
        // paddings cancel; right alignment takes the padding off the right edge.
        const double w = 40, textW = 3 * kCourierChar10;
        QTest::newRow("left") << int(TextAlign::Left) << 10 + kPad;
        QTest::newRow("centre") << int(TextAlign::Center) << 10 + (w - textW) / 2;
        QTest::newRow("right") << int(TextAlign::Right) << 10 + w - kPad - textW;
    }
    void alignment()
    {
        QFETCH(int, align);
        QFETCH(double, expectedLeft);
        Report r(QStringLiteral("Prova"));
        ReportMemo *m = r.addPage(QStringLiteral("Page1"))->addMemo(QStringLiteral("m"), 0, 0, 40, 5, QStringLiteral("abc"), Courier10());
        m->align = TextAlign(align);
        r.prepare();
        // "abc" fits on one line in 40 mm, so there is a single item to read.
        QCOMPARE(r.prepared().pages[0].itemsOf(QStringLiteral("m")).first().origin.x(), expectedLeft);
    }

    // A changed memo height moves vertically centred text; a changed band height moves the next band.
    void heights()
    {
        // Worked numbers: growing the centred memo from 8 to 18 mm moves its line down by half the
        // growth, (18 - 8) / 2 = 5 mm; growing the title band from 8 to 20 mm pushes the
        // MasterData band after it down by 12 mm.
        Report r(QStringLiteral("Prova"));
        ReportPage *page = r.addPage(QStringLiteral("Page1"));
        ReportBand *title = page->addBand(QStringLiteral("ReportTitle"), BandKind::ReportTitle, 8);
        ReportMemo *m = title->addMemo(QStringLiteral("txtTitolo"), 0, 0, 100, 8, QStringLiteral("Titolo"));
        m->verticalAlign = VerticalAlign::Center;
        ReportBand *data = page->addBand(QStringLiteral("MasterData"), BandKind::MasterData, 5);
        data->addMemo(QStringLiteral("txtRiga"), 0, 0, 100, 5, QStringLiteral("Riga"));
        r.prepare();
        const double y1 = r.prepared().pages[0].itemsOf(QStringLiteral("txtTitolo")).first().origin.y();
        const double row1 = r.prepared().pages[0].itemsOf(QStringLiteral("txtRiga")).first().origin.y();

        // The objects are changed in place through the look-ups and prepared again; the positions
        // from the first preparation are the base of the comparison.
        r.findMemo(QStringLiteral("txtTitolo"))->height = 18;
        r.findBand(QStringLiteral("ReportTitle"))->height = 20;
        r.prepare();
        QCOMPARE(r.prepared().pages.size(), 1); // the last preparation is discarded, not added to
        QCOMPARE(r.prepared().pages[0].itemsOf(QStringLiteral("txtTitolo")).first().origin.y(), y1 + 5);
        QCOMPARE(r.prepared().pages[0].itemsOf(QStringLiteral("txtRiga")).first().origin.y(), row1 + 12);
    }

    void findByName()
    {
        // The find functions return null for a name that is missing or belongs to another kind of
        // object, while memo() and picture() throw ReportError in the same cases.
        Report r(QStringLiteral("Prova"));
        ReportPage *page = r.addPage(QStringLiteral("Page1"));
        page->addMemo(QStringLiteral("txtA"), 0, 0, 10, 5);
        page->addHLine(QStringLiteral("linA"), 0, 0, 10);
        page->addShape(QStringLiteral("shpA"), 0, 0, 10, 10);
        page->addPicture(QStringLiteral("imgA"), 0, 0, 10, 10);
        ReportBand *band = page->addBand(QStringLiteral("MasterData"), BandKind::MasterData, 5);
        band->addMemo(QStringLiteral("txtB"), 0, 0, 10, 5);

        QVERIFY(r.findMemo(QStringLiteral("txtA")));
        QVERIFY(r.findMemo(QStringLiteral("txtB"))); // objects inside bands too
        QVERIFY(r.findLine(QStringLiteral("linA")));
        QVERIFY(r.findShape(QStringLiteral("shpA")));
        QVERIFY(r.findPicture(QStringLiteral("imgA")));
        QVERIFY(r.findBand(QStringLiteral("MasterData")));
        QCOMPARE(r.findPage(QStringLiteral("Page1")), page);
        // The wrong kind or a missing name finds nothing.
        QVERIFY(!r.findMemo(QStringLiteral("linA")));
        QVERIFY(!r.findPicture(QStringLiteral("txtA")));
        QVERIFY(!r.findObject(QStringLiteral("txtC")));
        QVERIFY_THROWS_EXCEPTION(ReportError, r.memo(QStringLiteral("txtC")));
        QVERIFY_THROWS_EXCEPTION(ReportError, r.picture(QStringLiteral("txtA")));
    }

    // Worked numbers: portrait leaves 277 - 8 = 269 mm for 10 mm rows, so 26 whole rows fit on the
    // first sheet; landscape leaves 190 - 8 = 182 mm, so 18. The remaining 4 or 12 of the 30 rows
    // go onto the second sheet.
    void bandsFlowOverSheets_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("rowsOnFirstSheet");
        // A4 minus 10 mm margins: 277 or 190 mm; an 8 mm title, then 10 mm rows.
        QTest::newRow("portrait") << int(ReportOrientation::Portrait) << QSizeF(210, 297) << 26;
        QTest::newRow("landscape") << int(ReportOrientation::Landscape) << QSizeF(297, 210) << 18;
    }
    // Master data repeats once per row, breaks onto new sheets, and the footer follows the last row.
    void bandsFlowOverSheets()
    {
        QFETCH(int, orientation);
        QFETCH(QSizeF, size);
        QFETCH(int, rowsOnFirstSheet);
        Report r(QStringLiteral("Elenco"));
        ReportPage *page = r.addPage(QStringLiteral("Page"));
        page->orientation = ReportOrientation(orientation);
        page->addBand(QStringLiteral("ReportTitle"), BandKind::ReportTitle, 8)
            ->addMemo(QStringLiteral("txtTitolo"), 0, 0, 100, 8, QStringLiteral("Titolo"));
        ReportBand *data = page->addBand(QStringLiteral("MasterData"), BandKind::MasterData, 10);
        ReportMemo *row = data->addMemo(QStringLiteral("txtRiga"), 0, 0, 100, 10);
        data->rowCount = 30;
        // beforeRow runs before each row is laid out and rewrites the single memo's text, so the
        // prepared lines read "Riga 1" to "Riga 30".
        data->beforeRow = [row](int i) { row->setText(QStringLiteral("Riga %1").arg(i + 1)); };
        page->addBand(QStringLiteral("Footer"), BandKind::Footer, 8)
            ->addMemo(QStringLiteral("txtPagina"), 0, 0, 100, 8, QStringLiteral("Fine"));
        r.prepare();

        const PreparedReport &p = r.prepared();
        // Two sheets in both orientations, the second keeping the page's orientation.
        QCOMPARE(p.pages.size(), 2);
        QCOMPARE(p.pages[0].size, size);
        QCOMPARE(p.pages[1].orientation, ReportOrientation(orientation));
        QCOMPARE(p.pages[0].linesOf(QStringLiteral("txtTitolo")), QStringList{"Titolo"});
        // The report title is placed on the first sheet only.
        QVERIFY(p.pages[1].linesOf(QStringLiteral("txtTitolo")).isEmpty());
        QStringList all = p.pages[0].linesOf(QStringLiteral("txtRiga"));
        QCOMPARE(all.size(), rowsOnFirstSheet);
        all += p.pages[1].linesOf(QStringLiteral("txtRiga"));
        QCOMPARE(all.size(), 30);
        for (int i = 0; i < 30; ++i)
            QCOMPARE(all[i], QStringLiteral("Riga %1").arg(i + 1));
        // Second sheet: rows from the top margin, the footer right after the last row.
        const QList<DrawItem> rows2 = p.pages[1].itemsOf(QStringLiteral("txtRiga"));
        QCOMPARE(rows2.first().rect.top(), 10.0);
        QCOMPARE(p.pages[1].itemsOf(QStringLiteral("txtPagina")).first().rect.top(), rows2.last().rect.bottom());
        // No item on any sheet reaches below the bottom margin; the 1e-9 allows for floating-point
        // sums of band heights.
        for (const PreparedPage &pg : p.pages)
            for (const DrawItem &it : pg.items)
                QVERIFY(it.rect.bottom() <= pg.size.height() - 10 + 1e-9);
    }

    // A band that may split carries its remaining lines onto the next sheet, none cut or lost;
    // a band that may not starts a new sheet whole.
    void splittingBand()
    {
        Report r(QStringLiteral("Elenco"));
        ReportPage *page = r.addPage(QStringLiteral("Page"));
        page->orientation = ReportOrientation::Landscape;
        ReportBand *data = page->addBand(QStringLiteral("MasterData"), BandKind::MasterData, 10);
        data->allowSplit = true;
        ReportFont courier8;
        courier8.family = QStringLiteral("Courier New");
        // The memo's 120 lines are set through setLines and its height is made exactly 120 line
        // heights; the check for at least three sheets shows the band spans more than one sheet
        // and is placed by splitting.
        ReportMemo *memo = data->addMemo(QStringLiteral("txtRiepilogo"), 3, 0, 273, 10, QString(), courier8);
        QStringList lines;
        // Three-digit numbers, 001 to 120, make each line distinct, so a lost, repeated or
        // reordered line shows in the comparison with seen; the literal [DATE] must stay
        // unexpanded.
        for (int i = 1; i <= 120; ++i)
            lines << QStringLiteral("Linea %1 [DATE]").arg(i, 3, 10, QLatin1Char('0'));
        memo->setLines(lines);
        QCOMPARE(memo->lineCount(), 120);
        memo->height = memo->lineCount() * LineHeightMm(8);
        data->height = memo->height + 10 / 3.7795;
        // A landscape sheet has 190 mm inside its margins, so this footer could follow on the same
        // sheet only if the last lines took at most 20 mm; the checks expect it at the top margin
        // of a sheet of its own.
        ReportBand *footer = page->addBand(QStringLiteral("Footer"), BandKind::Footer, 170);
        footer->addMemo(QStringLiteral("txtPagina"), 0, 0, 100, 8, QStringLiteral("Fine"));
        r.prepare();

        const PreparedReport &p = r.prepared();
        QStringList seen;
        for (const PreparedPage &pg : p.pages) {
            for (const DrawItem &it : pg.itemsOf(QStringLiteral("txtRiepilogo"))) {
                seen << it.text;
                QVERIFY(it.rect.top() >= 10 - 1e-9);
                QVERIFY(it.origin.y() < pg.size.height() - 10);
                QVERIFY(it.origin.y() > it.rect.top()); // the clip box lies around the line
            }
        }
        QCOMPARE(seen, lines); // in order, each once
        QVERIFY(p.pages.size() >= 3);
        // The 170 mm footer does not fit under the last lines: it starts a sheet of its own.
        QCOMPARE(p.pages.last().linesOf(QStringLiteral("txtPagina")), QStringList{"Fine"});
        QVERIFY(p.pages.last().linesOf(QStringLiteral("txtRiepilogo")).isEmpty());
        QCOMPARE(p.pages.last().itemsOf(QStringLiteral("txtPagina")).first().rect.top(), 10.0);
    }

    // Objects placed on a page stand where they were put, on one sheet; no band, no flow.
    void absolutePage()
    {
        // Page-level objects are moved only by the 10 mm margin: the shape at (1, 1) lands at (11,
        // 11), and the vertical line from (18, 81.5) at (28, 91.5) with zero width and its length
        // as height.
        Report r(QStringLiteral("Documento"));
        ReportPage *page = r.addPage(QStringLiteral("Page1"));
        page->addShape(QStringLiteral("shpGabbia"), 1, 1, 188, 275);
        page->addVLine(QStringLiteral("linV"), 18, 81.5, 157);
        page->addMemo(QStringLiteral("txtUltima"), 4, 233, 13, 4.5, QStringLiteral("x"));
        // The logo is 200 x 100 pixels; the scale is the smaller of 77 / 200 and 38 / 100, that is
        // 0.38, giving 76 x 38 mm placed at (3, 4) plus the margin.
        QImage logo(200, 100, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        page->addPicture(QStringLiteral("imgLogo"), 3, 4, 77, 38)->setPicture(logo);
        r.prepare();
        QCOMPARE(r.prepared().pages.size(), 1);
        const PreparedPage &pg = r.prepared().pages[0];
        QCOMPARE(pg.itemsOf(QStringLiteral("shpGabbia")).first().rect, QRectF(11, 11, 188, 275));
        QCOMPARE(pg.itemsOf(QStringLiteral("linV")).first().rect, QRectF(28, 91.5, 0, 157));
        QCOMPARE(pg.itemsOf(QStringLiteral("txtUltima")).first().rect, QRectF(14, 243, 13, 4.5));
        // Scaled into the box keeping proportions, at its top-left corner: 2:1 in 77 x 38 -> 76 x 38.
        QCOMPARE(pg.itemsOf(QStringLiteral("imgLogo")).first().rect, QRectF(13, 14, 76, 38));
    }

    // Whatever a memo holds is printed as it is: brackets, tags and entities stay text.
    void markupStaysLiteral()
    {
        // Square brackets, tags and entities must all come back as one unchanged line.
        const QString text = QStringLiteral("[DATE] <b>grassetto</b> &amp; [Page#] {x}");
        Report r(QStringLiteral("Prova"));
        r.addPage(QStringLiteral("Page1"))->addMemo(QStringLiteral("m"), 0, 0, 180, 5, text);
        r.prepare();
        QCOMPARE(r.prepared().pages[0].linesOf(QStringLiteral("m")), QStringList{text});
    }

    void standardFaces_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("face");
        // Arial and Verdana both map to Helvetica, so different sans-serif families share the one
        // standard face.
        QTest::newRow("Arial") << "Arial" << int(StandardFace::Helvetica);
        QTest::newRow("Verdana") << "Verdana" << int(StandardFace::Helvetica);
        QTest::newRow("Courier New") << "Courier New" << int(StandardFace::Courier);
        QTest::newRow("Times New Roman") << "Times New Roman" << int(StandardFace::Times);
    }
    void standardFaces()
    {
        QFETCH(QString, family);
        QFETCH(int, face);
        QCOMPARE(int(FaceForFamily(family)), face);
    }

    // The widths come from the standard fonts' own metrics.
    void widths()
    {
        // Courier is monospaced, so four M's measure exactly four 6 pt advances at 10 pt.
        QCOMPARE(TextWidthMm(QStringLiteral("MMMM"), StandardFace::Courier, false, 10), 4 * kCourierChar10);
        // At 1000 pt a glyph's width in thousandths of an em equals its width in points, so the
        // metric value divided by kPointsPerMm gives millimetres directly.
        QCOMPARE(TextWidthMm(QStringLiteral("H"), StandardFace::Helvetica, false, 1000), 722 / kPointsPerMm);
        // Bold Helvetica against regular Times: the face and the bold flag both enter the width.
        QVERIFY(TextWidthMm(QStringLiteral("a"), StandardFace::Helvetica, true, 10)
                > TextWidthMm(QStringLiteral("a"), StandardFace::Times, false, 10));
        // The euro sign lies outside Latin-1 but still gets a width.
        QVERIFY(TextWidthMm(QString::fromUtf8("€"), StandardFace::Helvetica, false, 10) > 0);
    }
};

QTEST_MAIN(TestPageModel)
#include "tst_pagemodel.moc"
