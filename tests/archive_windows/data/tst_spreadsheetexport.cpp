// The spreadsheet export writer and the five exports' columns.
#include "common/data/CardRecords.h"
#include "common/data/Cp1252.h"
#include "common/data/DocumentRecord.h"
#include "archive_windows/data/SpreadsheetExport.h"
#include "support/RecordFixtures.h"
#include "support/FixtureFiles.h"
#include "support/SpreadsheetFrame.h"

#include <QTest>

using namespace spreadsheet_frame;

// Each private slot is one test, and each slot ending in _data feeds rows to the slot of the same
// name. Records go into an ExportGrid, SpreadsheetExport turns the grid into one byte array, and
// that array is checked against a fixture file or against cell fragments built with HeaderCell,
// Left and Right.
class TestSpreadsheetExport : public QObject
{
    Q_OBJECT
private slots:
    // The whole file of a two-supplier archive, byte for byte.
    void supplierFileBytes()
    {
        const ExportDesign &d = SupplierExport();
        // The company name has a blank on each side and carries &, < and >. The grid cell on the
        // next lines holds it without the blanks, so the escaping is checked only in the file.
        const Record a = MakeRecord(SupplierLayout(), "Ditta= Gomme & Cerchi <Srl> |Titolare=Neri|ComuneRes=Forlì|ProvRes=FC"
                                                      "|Offerte=sconto 5 €|Note=a>b");
        const Record b = MakeRecord(SupplierLayout(), "Ditta=Beta");
        ExportGrid grid(d);
        // The number given to addRecord becomes the text of grid column 0.
        grid.addRecord(a, 1);
        grid.addRecord(b, 2);
        QCOMPARE(grid.rowCount(), 2);
        // There are 23 grid columns: the 22 file columns of the supplier export (see emptyArchive)
        // plus the record number column.
        QCOMPARE(grid.columnCount(), 23);
        QCOMPARE(grid.cell(0, 0), QString("1"));
        QCOMPARE(grid.cell(0, 1), QString("Gomme & Cerchi <Srl>"));
        // Column 5 joins town and province with one blank between them, so "Forlì" and "FC" give
        // "Forlì FC".
        QCOMPARE(grid.cell(0, 5), QString::fromUtf8("Forlì FC"));
        QCOMPARE(grid.cell(1, 5), QString(" ")); // empty town and province: one blank, trimmed on export
        QCOMPARE(grid.cell(1, 0), QString("2"));

        const QByteArray file = SpreadsheetExport(grid);
        QCOMPARE(file, FixtureBytes("exports/Fornitori.xls"));
        // Cells are trimmed and nothing is written between tags, so the whole file has no line
        // break.
        QVERIFY(!file.contains('\n') && !file.contains('\r'));
        // The file is written as single code page bytes, not UTF-8, so ì takes one byte here where
        // UTF-8 would need two.
        QVERIFY(file.contains("Forl\xEC FC"));
        // The euro sign also goes out as a single byte.
        QVERIFY(file.contains("5 \x80"));
    }

    // The product file of a two-product archive, byte for byte: 23 columns in their order, the
    // threshold and the attachment fields left out, every cell left-aligned.
    void productFileBytes()
    {
        // Every field is filled, including the threshold, attachment and folder fields. They carry
        // marker texts that must not show up in the file.
        const Record a = MakeRecord(ProductLayout(), "Codice= G-205 |Tipologia=Gomme|Marca=Pirelli|Modello=P7"
                                                     "|Descrizione=Gomma <205> & cerchio|Accessori=Valvola|Fornitore=Neri"
                                                     "|Recapiti=0543 1|Data=01/02/2026|Costo=3,2|Valore=32,00|Documento=Fatt. 7"
                                                     "|Ordine=Telefono|Prezzo=80,5|PercIva=22|Prezzo_con_Iva=98,21"
                                                     "|Collocazione=Scaffale B|Giacenza=10|Sottoscorta=SOGLIA|Consumo=1|Aderenza=2"
                                                     "|Rumore=3|Onde=2027|Note=più di 5 €|File01=FILE.pdf|Desc01=ALLEGATO"
                                                     "|Cartella=CARTELLA|CartellaDesc=DESCCARTELLA");
        const Record b = MakeRecord(ProductLayout(), "Codice=C-01");
        ExportGrid grid(ProductExport());
        grid.addRecord(a, 1);
        grid.addRecord(b, 2);
        // 24 grid columns against 23 file columns: the extra one is the record number column.
        QCOMPARE(grid.columnCount(), 24);
        QCOMPARE(grid.cell(1, 0), QString("2"));

        const QByteArray file = SpreadsheetExport(grid);
        QCOMPARE(file, FixtureBytes("exports/Magazzino.xls"));
        // "DESCCARTELLA" contains "CARTELLA", so that one check covers both folder fields.
        // QVERIFY2 names the marker that leaked.
        for (const char *absent : {"SOGLIA", "FILE.pdf", "ALLEGATO", "CARTELLA"})
            QVERIFY2(!file.contains(absent), absent);
    }

    // An empty archive: the grid's ten empty rows, each of empty left-aligned cells.
    void emptyArchive_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("cells");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("file");
        // The value of "which" indexes the designs array in emptyArchive, so the row order here
        // must match it. "cells" is the number of columns in the file.
        QTest::newRow("customers") << 0 << 25 << "Riepilogo Clienti" << "Clienti.xls";
        QTest::newRow("suppliers") << 1 << 22 << "Riepilogo Fornitori" << "Fornitori.xls";
        QTest::newRow("products") << 2 << 23 << "Magazzino" << "Magazzino.xls";
        QTest::newRow("quotes") << 3 << 25 << "Riepilogo annuale preventivi" << "Preventivi.xls";
        QTest::newRow("invoices") << 4 << 25 << "Riepilogo annuale fatture" << "Fatture.xls";
    }
    void emptyArchive()
    {
        QFETCH(int, which);
        QFETCH(int, cells);
        QFETCH(QString, sheet);
        QFETCH(QString, file);
        const ExportDesign *designs[] = {&CustomerExport(), &SupplierExport(), &ProductExport(), &QuoteExport(), &InvoiceExport()};
        const ExportDesign &d = *designs[which];
        QCOMPARE(d.fileName, file);
        QCOMPARE(d.sheetName, sheet);
        ExportGrid empty(d);
        // addEmptyRows gives EmptyGridRows rows with no record behind them.
        empty.addEmptyRows();
        QCOMPARE(empty.rowCount(), EmptyGridRows);
        const QByteArray bytes = SpreadsheetExport(empty);
        // The sheet name is encoded the same way as cell text before it is looked for inside the
        // workbook markup.
        QVERIFY(bytes.contains("<x:Name>" + ToCp1252(sheet) + "</x:Name>"));
        // Each header cell is bold once, so the bold count equals the file's columns. The grid's
        // number column gets no header cell.
        QCOMPARE(int(bytes.count("font-weight: bold;")), cells);
        // One table row for the header plus one for each empty grid row.
        QCOMPARE(int(bytes.count("<tr>")), 1 + EmptyGridRows);
        // An empty cell closes right after its style attribute. For suppliers that means 22 cells
        // in each empty row.
        QCOMPARE(int(bytes.count("\"></td>")), cells * EmptyGridRows);
        QVERIFY(!bytes.contains(">N.<"));
        // A record's grid row has one cell per grid column, the record number first.
        ExportGrid one(d);
        // A record built from the bare layout has every field empty. It is given number 7.
        one.addRecord(Record(*d.layout), 7);
        QCOMPARE(one.columnCount(), cells + 1);
        QCOMPARE(one.cell(0, 0), QString("7"));
        // Index cells is the last grid column, and for an empty record it holds the empty string.
        QCOMPARE(one.cell(0, cells), QString());
    }

    // Quotes and invoices: six right-aligned amount columns, the short customer header and a
    // postcode 70 wide in the file.
    void documentColumns()
    {
        const Record q = MakeRecord(DocumentLayout(), "NumFatt=12|Cliente=Rossi|CapCliente=00100|TotImponibile=100,00|PercIva=22"
                                                      "|TotImposta=22,00|TotIva=122,00|TotEsente=0,00|TotFattura=122,00|Note=x & y"
                                                      "|Saldata=Sì");
        ExportGrid grid(QuoteExport());
        grid.addRecord(q, 1);
        const QByteArray bytes = SpreadsheetExport(grid);
        // HeaderCell takes the header text and its width in the file.
        QVERIFY(bytes.contains(HeaderCell("Preventivo n.", 160) + HeaderCell("Data emissione", 120)));
        // The file uses the short customer header and a width of 70 for CAP, while the design's
        // grid header is the long one checked further down.
        QVERIFY(bytes.contains(HeaderCell("Cognome e nome Cliente", 250) + HeaderCell("Via e numero civico", 250)
                               + HeaderCell("CAP", 70)));
        // The quote and invoice exports have the same last columns but different headers: "In
        // sospeso" here, "Saldata" for invoices.
        QVERIFY(bytes.contains(HeaderCell("TOTALE PREVENTIVO", 150) + HeaderCell("Note", 350) + HeaderCell("In sospeso", 100)));
        // The six amount fields are right-aligned and everything else is left-aligned. The & in
        // the notes is escaped, "Sì" goes out as code page bytes, and the row ends right after it.
        QVERIFY(bytes.contains(Left("") + Right("100,00") + Right("22") + Right("22,00") + Right("122,00") + Right("0,00")
                               + Right("122,00") + Left("x &amp; y") + Left("S\xEC") + "</tr>"));
        // The row starts with the document number, not the record number 1. The date cell that
        // follows is empty.
        QVERIFY(bytes.contains("<tr>" + Left("12") + Left("")));
        // An invoice grid with no rows still writes its headers.
        const QByteArray inv = SpreadsheetExport(ExportGrid(InvoiceExport()));
        QVERIFY(inv.contains(HeaderCell("Fattura n.", 160)));
        QVERIFY(inv.contains(HeaderCell("TOTALE FATTURA", 150) + HeaderCell("Note", 350) + HeaderCell("Saldata", 100)));
        // Each column keeps separate grid and file headers and widths, and a readOnly flag that
        // controls editing in the grid.
        QCOMPARE(QuoteExport().columns[7].gridHeader, QString("Cognome e nome o ragione sociale Cliente"));
        QCOMPARE(QuoteExport().columns[9].gridWidth, 100);
        QVERIFY(QuoteExport().columns[19].readOnly);
        QVERIFY(!QuoteExport().columns[20].readOnly);
    }

    // The customer column: surname and first name; trimmed in the file when there is no first name.
    void customerNameCell()
    {
        const ExportDesign &d = CustomerExport();
        ExportGrid grid(d);
        grid.addRecord(MakeRecord(CustomerLayout(), "Cognome=Rossi|Nome=|ComuneRes=Roma|ProvRes=RM"), 1);
        // The grid joins surname, a blank and the first name, so an empty first name leaves "Rossi
        // " with its trailing blank.
        QCOMPARE(grid.cell(0, 1), QString("Rossi "));
        QCOMPARE(grid.cell(0, 6), QString("Roma RM"));
        // In the file the cell is trimmed to "Rossi".
        QVERIFY(SpreadsheetExport(grid).contains("<tr>" + Left("Rossi") + Left("")));
        // Index 25 exists even though the file has 25 columns, because the column list also holds
        // the number column.
        QCOMPARE(d.columns[24].exportHeader, QString("Note"));
        QCOMPARE(d.columns[25].exportWidth, 200);
        // The same column can carry a different header in the file and in the grid.
        QCOMPARE(ProductExport().columns[10].exportHeader, QString("Estremi documento acquisto"));
        QCOMPARE(ProductExport().columns[10].gridHeader, QString("Estremi documento di acquisto"));
    }

    // Cells: trimmed, the three markup characters escaped, characters outside the code page
    // as character references; a short row's missing cells are empty.
    void cells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << "Rossi" << QByteArray("Rossi");
        // Tabs, carriage returns and line feeds count as blanks when a cell is trimmed.
        QTest::newRow("trimmed") << " \tRossi \r\n" << QByteArray("Rossi");
        QTest::newRow("markup") << "<b>A & B</b>" << QByteArray("&lt;b&gt;A &amp; B&lt;/b&gt;");
        // Text that already looks like a reference is not kept: its & is escaped again.
        QTest::newRow("entity stays text") << "&amp;" << QByteArray("&amp;amp;");
        QTest::newRow("euro and accents") << QString::fromUtf8("€ città") << QByteArray("\x80 citt\xE0");
        // U+4E2D has no code page byte, so it is written as the decimal reference of 20013.
        QTest::newRow("outside the code page") << QString::fromUtf8("a\u4E2Db") << QByteArray("a&#20013;b");
        // A character outside the BMP spans two UTF-16 units but becomes one reference of its full
        // value, 128512.
        QTest::newRow("outside the BMP") << QString::fromUtf8("\U0001F600") << QByteArray("&#128512;");
        // Only &, < and > are escaped. Quotes and apostrophes pass through unchanged.
        QTest::newRow("quotes unchanged") << "d'Arco \"x\"" << QByteArray("d'Arco \"x\"");
    }
    void cells()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // SpreadsheetCellBytes gives the file bytes of a single cell's text.
        QCOMPARE(SpreadsheetCellBytes(text), bytes);
    }

    // Every character on its own: its code page byte where it has one, else its reference.
    void everyCharacter()
    {
        int wrong = 0;
        // The loop starts at 33 so that control characters and the blank are left out, since
        // trimming would turn them into an empty cell.
        for (int u = 33; u < 65536; ++u) {
            const QChar c{char16_t(u)};
            const int byte = Cp1252Byte(c);
            // Cp1252Byte returns a negative value when the character has no code page byte.
            QByteArray expected = byte >= 0 ? QByteArray(1, char(byte)) : "&#" + QByteArray::number(u) + ';';
            // The three markup characters do have code page bytes, but they are written as
            // entities.
            if (u == '&' || u == '<' || u == '>')
                expected = u == '&' ? "&amp;" : u == '<' ? "&lt;" : "&gt;";
            // Failures are counted instead of compared one by one, so a bad table gives one
            // failure, not thousands.
            wrong += SpreadsheetCellBytes(QString(c)) != expected;
        }
        QCOMPARE(wrong, 0);
    }

    // A row added as plain texts with fewer cells than the design has is padded with empty cells.
    void shortRows()
    {
        ExportGrid grid(ProductExport());
        // "1" goes to the number column, which the file drops, and "A1" becomes the first file
        // cell.
        grid.addRow({"1", "A1"});
        const QByteArray bytes = SpreadsheetExport(grid);
        QVERIFY(bytes.contains("<tr>" + Left("A1") + Left("") + Left("")));
        // One row of 23 product cells, all left-aligned. Header cells use a different style.
        QCOMPARE(int(bytes.count("<td style=\"text-align: left;\">")), 23);
    }

    // A cell the user changed in the grid is what the file holds; the other cells stay.
    void changedCells()
    {
        ExportGrid grid(InvoiceExport());
        grid.addRecord(MakeRecord(DocumentLayout(), "NumFatt=1|Note=vecchia|TotFattura=10,00"), 1);
        grid.addRecord(MakeRecord(DocumentLayout(), "NumFatt=2|Note=altra"), 2);
        // Column 24 is the notes column, and setCell replaces its text for row 0 only.
        grid.setCell(0, 24, "nuova <nota>");
        // Row 5 does not exist, so nothing is stored and the file never holds "fuori".
        grid.setCell(5, 24, "fuori"); // outside the grid: ignored
        QCOMPARE(grid.cell(0, 24), QString("nuova <nota>"));
        QCOMPARE(grid.cell(1, 24), QString("altra"));
        QCOMPARE(grid.cell(0, 23), QString("10,00"));
        // Reading a row past the end returns an empty string.
        QCOMPARE(grid.cell(9, 9), QString());
        const QByteArray bytes = SpreadsheetExport(grid);
        QVERIFY(bytes.contains(Left("nuova &lt;nota&gt;")));
        QVERIFY(!bytes.contains("vecchia") && !bytes.contains("fuori"));
        QVERIFY(bytes.contains(Left("altra")));
    }

    void messages()
    {
        // These checks fix the exact line break sequences inside the message texts.
        QVERIFY(ExportErrorMessage.contains("\n\r\n\r"));
        QVERIFY(ExportQuestion.endsWith("\r\n\r\nSi vuole esportare i dati adesso?"));
        QVERIFY(ExportDoneQuestion.startsWith("Le schede in archivio sono state esportate con successo."));
    }
};

// No application object is created; the tests only need the data code.
QTEST_APPLESS_MAIN(TestSpreadsheetExport)
#include "tst_spreadsheetexport.moc"
