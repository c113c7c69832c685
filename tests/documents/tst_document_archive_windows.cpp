// The archive windows of both kinds, opened from their editor's buttons: the search, the pending
// quotes and unpaid invoices, and the spreadsheet export. Each case runs for quotes and for
// invoices (the kind column), since both kinds are one implementation.
#include "archive_windows/ExportWindow.h"
#include "archive_windows/ListWindow.h"
#include "common/data/Messages.h"
#include "common/data/WholeFile.h"
#include "common/data/RecordFile.h"
#include "archive_windows/data/SpreadsheetExport.h"
#include "invoice_services/ExpFatture.h"
#include "invoice_services/Sospese.h"
#include "invoice_services/TrovaFatture.h"
#include "quote_services/ExpPreventivi.h"
#include "quote_services/Sospesi.h"
#include "quote_services/TrovaPreventivi.h"
#include "archive_windows/data/ListReport.h"
#include "support/DocumentRecords.h"
#include "support/DocumentTestTools.h"
#include "support/EditorFixture.h"
#include "support/FileSizeLimit.h"
#include "support/ListWindowTools.h"
#include "support/RecordFixtures.h"
#include "support/FixtureFiles.h"

#include <QDir>
#include <QPlainTextEdit>
#include <functional>
#include <memory>


namespace {

// What tells the kinds' windows apart.
struct WindowKind
{
    // Object names of the kind's search, flagged list and export windows, compared with the name
    // Open returns.
    const char *search, *list, *exporter;
    // Text each list line starts with before the document number, e.g. "Prev. n. " followed by "41
    // del".
    QString prefix;
    QString listed, notListed; // the flag of a listed and of an unlisted document
    // Titles the printed search and flagged lists must contain.
    QString searchTitle, listTitle;
};

// Returns one of two function-local statics, so the reference stays valid for the whole run. The
// listing flag is reversed between kinds: a quote is listed by Si and not by "No", an invoice by
// "No" and not by Si.
const WindowKind &Kind(DocumentKind kind)
{
    static const WindowKind quote{"frmTrovaPreventivi", "frmSospesi", "frmExpPreventivi", QStringLiteral("Prev. n. "),
                                  Si, QStringLiteral("No"), QStringLiteral("Riepilogo preventivi emessi"),
                                  QStringLiteral("Riepilogo preventivi in sospeso")};
    static const WindowKind invoice{"frmTrovaFatture", "frmSospese", "frmExpFatture", QStringLiteral("Fatt. n. "),
                                    QStringLiteral("No"), Si, QStringLiteral("Riepilogo fatture emesse"),
                                    QStringLiteral("Riepilogo fatture non saldate")};
    return kind == DocumentKind::Quote ? quote : invoice;
}

// Data function shared by every slot that varies only by kind: one kind column and one row each
// for quotes and invoices.
void AddKindRows()
{
    QTest::addColumn<DocumentKind>("kind");
    QTest::newRow("quotes") << DocumentKind::Quote;
    QTest::newRow("invoices") << DocumentKind::Invoice;
}

} // namespace

class TestDocumentArchiveWindows : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, after the last test slot.
    void cleanupTestCase() { DestroyWindowSet(); }
    // The editors' buttons open the windows, owned by the editor; each is handed the editor's
    // year archive (the import opens its own year), and the lists where a pick goes.
    void buttonsOpenTheirWindows_data()
    {
        QTest::addColumn<DocumentKind>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("editorArchive");
        QTest::addColumn<bool>("picks");
        QTest::newRow("quote search") << DocumentKind::Quote << "cmdTrova" << "frmTrovaPreventivi" << true << true;
        QTest::newRow("pending quotes") << DocumentKind::Quote << "cmdSospese" << "frmSospesi" << true << true;
        QTest::newRow("quote export") << DocumentKind::Quote << "cmdEsporta" << "frmExpPreventivi" << true << false;
        QTest::newRow("invoice search") << DocumentKind::Invoice << "cmdTrova" << "frmTrovaFatture" << true << true;
        QTest::newRow("unpaid invoices") << DocumentKind::Invoice << "cmdSospese" << "frmSospese" << true << true;
        QTest::newRow("invoice export") << DocumentKind::Invoice << "cmdEsporta" << "frmExpFatture" << true << false;
        QTest::newRow("quote import") << DocumentKind::Invoice << "cmdImpPreventivo" << "frmImportaPrev" << false << true;
    }
    // Clicks the named button and, inside the opened dialog, records its parent and, by window
    // type, its archive path and whether it picks. The import row expects picking true, which is
    // set only in the TListWindow branch, so that window must be a list window whose archivePath
    // is empty.
    void buttonsOpenTheirWindows()
    {
        QFETCH(DocumentKind, kind);
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(bool, editorArchive);
        QFETCH(bool, picks);
        EditorFixture f(kind);
        QWidget *owner = nullptr;
        QString archive;
        bool picking = false;
        const QString opened = Open<QDialog>(f.editor->findChild<QWidget *>(button), [&](QDialog *d) {
            owner = d->parentWidget();
            if (auto *list = qobject_cast<TListWindow *>(d)) {
                archive = list->archivePath();
                picking = list->picks();
            } else if (auto *exporter = qobject_cast<TExportWindow *>(d)) {
                archive = exporter->archivePath();
            }
        });
        QCOMPARE(opened, window);
        QCOMPARE(owner, static_cast<QWidget *>(f.editor));
        // A window handed the editor's year archive reads the fixture's archive path; any other
        // reads no path.
        QCOMPARE(archive, editorArchive ? f.archive : QString());
        QCOMPARE(picking, picks);
        QCOMPARE(f.dialogs.count(DialogCall::Notice), 0);
    }

    // A mix of criteria (a blank one neither counts nor scores) finds the documents; the picked
    // one comes onto the editor with its record number, and the editor then saves it in place.
    void searchFindsAndBringsOntoEditor_data() { AddKindRows(); }
    // Searches, picks record 3 from the results, then edits and saves it. The record count shows
    // the editor writes back at the picked record number rather than adding a record.
    void searchFindsAndBringsOntoEditor()
    {
        QFETCH(DocumentKind, kind);
        EditorFixture f(kind);
        WriteArchive(f.archive, {MakeRecord(DocumentLayout(), "NumFatt=1|Data=02/01/2026|Cliente=Rossi Mario|CittaCliente=Roma"),
                                 MakeRecord(DocumentLayout(), "NumFatt=2|Cliente=Verdi Anna|CittaCliente=Roma|Note= "),
                                 MakeRecord(DocumentLayout(), "NumFatt=3|Data=03/01/2026|Cliente=De Rossi Luca|CittaCliente=Roma"
                                                              "|Ditta=Officina Tre|Note=terzo|Quant05=4|Es05=" + Si),
                                 MakeRecord(DocumentLayout(), "NumFatt=4|Cliente=Rossi Piero|CittaCliente=Milano")});
        QStringList lines;
        const QString opened = Open<TSearchWindow>(f.editor->cmdTrova, [&](TSearchWindow *w) {
            // Before a search the criteria panel shows and the results panel is hidden; a search
            // that finds documents swaps them.
            QVERIFY(w->panAvvio->isVisible());
            QVERIFY(!w->panContainer->isVisible());
            QCOMPARE(FocusName(), QString("txtNumFatt"));
            // Records 1 and 3 match "rossi" whatever the case and wherever it falls in the name,
            // and both are in Roma; 4 is in Milano and 2 is Verdi. Record 3's note "terzo" would
            // fail a counted note criterion, so a count of 2 shows the blank one is ignored.
            Criterion(w, "txtCliente")->setText("rossi");
            Criterion(w, "txtCittaCliente")->setText("ROMA");
            Criterion(w, "txtNote")->setText(" ");
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            QCOMPARE(w->lblConta->text(), QString("2"));
            QVERIFY(w->panContainer->isVisible());
            QVERIFY(!w->panAvvio->isVisible());
            QCOMPARE(w->lblTrovate->text(), QString("Il presente elenco contiene 2 schede."));
            // Lines are laid out in fixed columns (number and date padded to 25 characters below),
            // which needs this monospaced font.
            QCOMPARE(w->lstRecords->font().family(), QString("Courier New"));
            for (int i = 0; i < w->lstRecords->count(); ++i)
                lines << w->lstRecords->lineText(i);
            // Picks by record number rather than row index, so the check does not rely on list
            // order; the double-click also hides the window.
            DoubleClickRow(w->lstRecords, RowOfRecord(w->lstRecords, 3));
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(opened, QString(Kind(kind).search));
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0).startsWith(Kind(kind).prefix + PadText("1 del 02/01/2026", 25)));
        QVERIFY(lines.at(1).startsWith(Kind(kind).prefix + PadText("3 del 03/01/2026", 25)));
        QCOMPARE(f.editor->lblPosizione->text(), QString("3"));
        QCOMPARE(f.editor->txtCliente->text(), QString("De Rossi Luca"));
        QCOMPARE(f.editor->txtDitta->text(), QString("Officina Tre"));
        // Quant05 and Es05 land in the fifth row's controls, index 4, because the editor's arrays
        // count from 0.
        QCOMPARE(f.editor->txtQuant[4]->text(), QString("4"));
        QVERIFY(f.editor->chkEs[4]->isChecked());

        f.editor->txtNote->setText("modificato");
        QVERIFY(f.editor->cmdSalvaClick());
        // Still four records: the save replaced record 3 in place, and record 1's note stays
        // empty.
        QCOMPARE(ReadArchive(f.archive).size(), 4);
        QCOMPARE(ReadRecord(f.archive, 3).text("Note"), QString("modificato"));
        QCOMPARE(ReadRecord(f.archive, 1).text("Note"), QString());
    }

    // The flagged list: exactly the documents whose flag lists them, in archive order.
    void flaggedListShowsExactlyTheFlagged_data() { AddKindRows(); }
    // Five records are flagged listed, not listed, empty, listed, and the listed value in lower
    // case. Only records 1 and 4 appear, so neither an empty flag nor a change of case lists a
    // document.
    void flaggedListShowsExactlyTheFlagged()
    {
        QFETCH(DocumentKind, kind);
        EditorFixture f(kind);
        const WindowKind &k = Kind(kind);
        WriteArchive(f.archive, {MakeRecord(DocumentLayout(), "NumFatt=10|Saldata=" + k.listed),
                                 MakeRecord(DocumentLayout(), "NumFatt=11|Saldata=" + k.notListed),
                                 MakeRecord(DocumentLayout(), "NumFatt=12|Saldata="),
                                 MakeRecord(DocumentLayout(), "NumFatt=2|Saldata=" + k.listed),
                                 MakeRecord(DocumentLayout(), "NumFatt=13|Saldata=" + LowerCase(k.listed))});
        QList<int> records;
        Open<TListWindow>(f.editor->cmdSospese, [&](TListWindow *w) {
            QCOMPARE(FocusName(), QString("txtTrova"));
            for (int i = 0; i < w->lstRecords->count(); ++i)
                records << w->lstRecords->recordAt(i);
            // The second line is record 4, number 2, after number 10: the list keeps archive order
            // and does not sort by number.
            QVERIFY(w->lstRecords->lineText(1).startsWith(k.prefix + "2 del"));
            QCOMPARE(w->lstRecords->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        });
        QCOMPARE(records, (QList<int>{1, 4}));
        // Neither opening nor filling the list may show any dialog.
        QCOMPARE(f.dialogs.calls.size(), 0);
    }

    // Identical lines: the pick brings exactly the picked record, never a later twin; from the
    // flagged list never a document that is not listed.
    void pickOfIdenticalLines_data() { AddKindRows(); }
    // Two records differ only in note and flag, so their list lines are identical; which note
    // loads shows whether the pick goes by record number.
    void pickOfIdenticalLines()
    {
        QFETCH(DocumentKind, kind);
        EditorFixture f(kind);
        const QString same = "NumFatt=5|Data=05/01/2026|Cliente=Bianchi|TotFattura=12,20|Note=";
        WriteArchive(f.archive, {MakeRecord(DocumentLayout(), same + "primo|Saldata=" + Kind(kind).listed),
                                 MakeRecord(DocumentLayout(), same + "secondo|Saldata=" + Kind(kind).notListed)});
        Open<TSearchWindow>(f.editor->cmdTrova, [&](TSearchWindow *w) {
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            QCOMPARE(w->lstRecords->count(), 2);
            QCOMPARE(w->lstRecords->lineText(0), w->lstRecords->lineText(1));
            DoubleClickRow(w->lstRecords, RowOfRecord(w->lstRecords, 1));
        });
        QCOMPARE(f.editor->txtNote->text(), QString("primo"));
        QCOMPARE(f.editor->lblPosizione->text(), QString("1"));

        // Moves the editor to the last record, so the flagged-list pick below has something to
        // change back.
        f.editor->cmdUltimoClick();
        QCOMPARE(f.editor->txtNote->text(), QString("secondo"));
        // Only record 1 is listed, so row 0 of the flagged list must bring record 1, never the
        // identical record 2.
        Open<TListWindow>(f.editor->cmdSospese, [&](TListWindow *w) {
            QCOMPARE(w->lstRecords->count(), 1);
            DoubleClickRow(w->lstRecords, 0);
        });
        QCOMPARE(f.editor->txtNote->text(), QString("primo"));
        QCOMPARE(f.editor->lblPosizione->text(), QString("1"));
    }

    // A key other than the editor's, or no line selected: the double-click loads nothing and
    // closes the window.
    // A search opened with nowhere to hand a pick offers none; a double-click off the lines
    // picks nothing either. Each closes the window and leaves the editor as it was.
    void pickThatLoadsNothing_data()
    {
        QTest::addColumn<DocumentKind>("kind");
        QTest::addColumn<bool>("handed"); // the opener handed where a pick goes
        QTest::addColumn<bool>("select");
        QTest::newRow("quotes, no pick handed") << DocumentKind::Quote << false << true;
        QTest::newRow("quotes, no line") << DocumentKind::Quote << true << false;
        QTest::newRow("invoices, no pick handed") << DocumentKind::Invoice << false << true;
        QTest::newRow("invoices, no line") << DocumentKind::Invoice << true << false;
    }
    // Opens the search either by the editor's button or directly with an empty second argument.
    // Either way, the double-click must close the window and leave the editor blank.
    void pickThatLoadsNothing()
    {
        QFETCH(DocumentKind, kind);
        QFETCH(bool, handed);
        QFETCH(bool, select);
        EditorFixture f(kind);
        WriteArchive(f.archive, {MakeRecord(DocumentLayout(), "NumFatt=1|Cliente=Rossi")});
        bool closed = false;
        const auto open = [&] {
            if (handed)
                QTest::mouseClick(f.editor->cmdTrova, Qt::LeftButton);
            else if (kind == DocumentKind::Quote)
                RunArchiveWindow<TfrmTrovaPreventivi>(f.editor, {}, f.editor->yearArchive());
            else
                RunArchiveWindow<TfrmTrovaFatture>(f.editor, {}, f.editor->yearArchive());
        };
        OpenBy<TSearchWindow>(open, [&](TSearchWindow *w) {
            // Whether the window offers a pick matches how it was opened.
            QCOMPARE(w->picks(), handed);
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            if (select)
                DoubleClickRow(w->lstRecords, 0);
            else
                DoubleClickNowhere(w->lstRecords);
            // Read inside the callback, while the window still exists.
            closed = !w->isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(f.editor->txtCliente->text(), QString());
        QCOMPARE(f.editor->lblPosizione->text(), QString());
        QCOMPARE(f.dialogs.calls.size(), 0);
    }

    // Find next in the list; on an empty list the notice.
    void findNextAndEmptyList_data() { AddKindRows(); }
    // Three listed records, two of them Rossi in different case, then the same flagged list with
    // no listed record at all.
    void findNextAndEmptyList()
    {
        QFETCH(DocumentKind, kind);
        EditorFixture f(kind);
        WriteArchive(f.archive, {MakeRecord(DocumentLayout(), "NumFatt=1|Cliente=Rossi|Saldata=" + Kind(kind).listed),
                                 MakeRecord(DocumentLayout(), "NumFatt=2|Cliente=Verdi|Saldata=" + Kind(kind).listed),
                                 MakeRecord(DocumentLayout(), "NumFatt=3|Cliente=ROSSI|Saldata=" + Kind(kind).listed)});
        QList<int> rows;
        Open<TListWindow>(f.editor->cmdSospese, [&](TListWindow *w) {
            QTest::keyClicks(w->txtTrova, "rossi");
            QTest::keyClick(w->txtTrova, Qt::Key_Return);
            // Return leaves focus on the find button.
            QCOMPARE(FocusName(), QString("btnTrova"));
            // Each click selects the next match after the current row. The rows 0, 2, 0 show that
            // Verdi is skipped, ROSSI matches regardless of case, and after the last match the
            // search starts again from the top.
            for (int i = 0; i < 3; ++i) {
                QTest::mouseClick(w->btnTrova, Qt::LeftButton);
                rows << w->lstRecords->currentRow();
            }
            // Closed explicitly, since these clicks pick nothing that would close it.
            w->closeForm();
        });
        QCOMPARE(rows, (QList<int>{0, 2, 0}));
        QCOMPARE(f.dialogs.calls.size(), 0);

        // Rewrites the archive with one unlisted record, so the flagged list opens empty.
        WriteArchive(f.archive, {MakeRecord(DocumentLayout(), "NumFatt=1|Saldata=" + Kind(kind).notListed)});
        Open<TListWindow>(f.editor->cmdSospese, [&](TListWindow *w) {
            QCOMPARE(w->lstRecords->count(), 0);
            QTest::mouseClick(w->btnTrova, Qt::LeftButton);
            DoubleClickNowhere(w->lstRecords);
        });
        // Across opening the empty list, clicking find and double-clicking off the lines, exactly
        // one plain dialog appears, the empty-list notice, and nothing loads into the editor.
        QCOMPARE(f.dialogs.texts(DialogCall::Plain), QStringList{ListEmptyNotice});
        QCOMPARE(f.editor->lblPosizione->text(), QString());
    }

    // An archive that cannot be read: the search says so and stays on its criteria, the list
    // and the grid say so, each with the cause, and such a grid is not exported.
    void unreadableArchive_data() { AddKindRows(); }
    // A directory at the archive path makes every read fail with the cause that it is not a
    // regular file.
    void unreadableArchive()
    {
        QFETCH(DocumentKind, kind);
        EditorFixture f(kind);
        QVERIFY(QDir().mkpath(f.archive)); // a folder where the archive should be
        Open<TSearchWindow>(f.editor->cmdTrova, [&](TSearchWindow *w) {
            Criterion(w, "txtCliente")->setText("rossi");
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            // After the failed search the criteria panel stays, with the typed criterion kept, and
            // the results panel stays hidden.
            QVERIFY(w->panAvvio->isVisible());
            QVERIFY(!w->panContainer->isVisible());
            QCOMPARE(Criterion(w, "txtCliente")->text(), QString("rossi"));
            w->closeForm();
        });
        Open<TListWindow>(f.editor->cmdSospese, [&](TListWindow *w) { w->closeForm(); });
        Open<TExportWindow>(f.editor->cmdEsporta, [&](TExportWindow *w) {
            // The grid falls back to its empty rows, and clicking export on it must not reach the
            // export question.
            QCOMPARE(w->gridModel()->rowCount(), EmptyGridRows);
            w->cmdEsportaClick();
            w->closeForm();
        });
        // Four identical plain messages in all, each the access error, the separator and the read
        // cause naming the archive path.
        QCOMPARE(f.dialogs.texts(DialogCall::Plain),
                 QStringList(4, ArchiveAccessError + QStringLiteral("\n\r\n\r") + FileReadError(f.archive, QStringLiteral("non è un file ordinario"))));
        QCOMPARE(f.dialogs.count(DialogCall::Question), 0);
        // No .xls file may appear in the fixture folder.
        QVERIFY(!QDir(f.folder.path()).entryList(QDir::Files).join(' ').contains(".xls"));
    }

    // The printed list: the kind's title and every line, after the print dialog.
    void printedList_data() { AddKindRows(); }
    // Both prints go to PDF files through the fixture's dialogs: first the flagged list to
    // lista.pdf, then the search, after its own search, to ricerca.pdf.
    void printedList()
    {
        QFETCH(DocumentKind, kind);
        EditorFixture f(kind);
        WriteArchive(f.archive, {MakeRecord(DocumentLayout(), "NumFatt=41|Cliente=Gialli|Saldata=" + Kind(kind).listed)});
        const QString pdf = f.folder.path("lista.pdf");
        f.dialogs.printToFile = pdf;
        Open<TListWindow>(f.editor->cmdSospese, [&](TListWindow *w) { QTest::mouseClick(w->btnStampa, Qt::LeftButton); });
        Open<TSearchWindow>(f.editor->cmdTrova, [&](TSearchWindow *w) {
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            // Set inside the callback, after the list's print, so the second print does not
            // overwrite lista.pdf.
            f.dialogs.printToFile = f.folder.path("ricerca.pdf");
            QTest::mouseClick(w->btnStampa, Qt::LeftButton);
        });
        QCOMPARE(f.dialogs.count(DialogCall::Print), 2);
        const QString list = PdfText(pdf), search = PdfText(f.folder.path("ricerca.pdf"));
        QVERIFY2(list.contains(Kind(kind).listTitle), qPrintable(list));
        QVERIFY2(search.contains(Kind(kind).searchTitle), qPrintable(search));
        // Each printed text also holds the document's line: the prefix, then "41 del".
        for (const QString &text : {list, search})
            QVERIFY(text.contains(Kind(kind).prefix + "41 del"));
    }

    // The export of a small archive, byte for byte: the header, the right-aligned amounts, an
    // escaped cell, the euro sign in Windows-1252; the grid numbers its rows, and a cell edited
    // in the grid is what the file holds.
    void exportBytes_data() { AddKindRows(); }
    // The first record mixes a padded number, &, < and > in text fields, a euro sign and accented
    // letters. The second has a field outside the export and a note that the grid edit replaces.
    void exportBytes()
    {
        QFETCH(DocumentKind, kind);
        EditorFixture f(kind);
        const bool invoice = kind == DocumentKind::Invoice;
        WriteArchive(f.archive, {MakeRecord(DocumentLayout(), QString::fromUtf8(
                                     "NumFatt= 7 |Data=05/03/2026|Ditta=Officine|CittaDitta=Forlì|Cliente=Rossi & Figli <srl>"
                                     "|CapCliente=47121|Riferimenti=Sconto 5 €|TotImponibile=100,00|PercIva=22"
                                     "|TotImposta=22,00|TotIva=122,00|TotEsente=0,00|TotFattura=122,00|Note=a>b|Saldata=Sì")),
                                 MakeRecord(DocumentLayout(), "NumFatt=8|ViaDitta=non esportata|Note=vecchia")});
        QByteArray file;
        QStringList questions;
        Open<TExportWindow>(f.editor->cmdEsporta, [&](TExportWindow *w) {
            ExportGridModel *m = w->gridModel();
            QCOMPARE(m->rowCount(), 2);
            // Column 0 numbers the rows from 1, so the second row shows "2".
            QCOMPARE(m->data(m->index(1, 0)).toString(), QString("2"));
            QCOMPARE(m->headerData(7, Qt::Horizontal).toString(), QString("Cognome e nome o ragione sociale Cliente"));
            // Columns up to the VAT rate refuse edits; column 24 accepts one, and the exported
            // bytes must carry the edited note.
            QVERIFY(!m->setData(m->index(1, 1), "99")); // read-only up to the VAT rate
            QVERIFY(m->setData(m->index(1, 24), "nuova nota"));
            QTest::mouseClick(w->cmdEsporta, Qt::LeftButton);
            // Read inside the callback, from the window's own export path.
            file = FileBytes(w->exportPath());
            questions = f.dialogs.texts(DialogCall::Question);
        });
        // Two questions, in order: whether to export, then, once written, whether to open the
        // file. The single shell call carries the quoted path, named by the kind.
        QCOMPARE(questions, (QStringList{ExportQuestion, ExportDoneQuestion}));
        const QString path = f.folder.path(invoice ? "Fatture.xls" : "Preventivi.xls");
        QCOMPARE(f.dialogs.texts(DialogCall::Shell), QStringList{'"' + path + '"'});

        // The header row and the two documents, the note typed into the grid, in windows-1252.
        QCOMPARE(file, FixtureBytes(invoice ? "exports/Fatture.xls" : "exports/Preventivi.xls"));
    }

    // An empty archive: ten empty grid rows, and a file of the header and ten rows of 25 empty
    // cells. No to the first question writes nothing; No to the second opens nothing.
    void emptyArchiveAndAnswers_data() { AddKindRows(); }
    // With ten empty grid rows, as the comment above says, the file must hold 11 <tr> (the header
    // plus ten rows) and 250 empty cells.
    void emptyArchiveAndAnswers()
    {
        QFETCH(DocumentKind, kind);
        EditorFixture f(kind);
        QByteArray file;
        QString path;
        Open<TExportWindow>(f.editor->cmdEsporta, [&](TExportWindow *w) {
            path = w->exportPath();
            QCOMPARE(w->gridModel()->rowCount(), EmptyGridRows);
            // Answers are used one per question; a single false declines the export, so no file is
            // written.
            f.dialogs.questionAnswers = {false};
            w->cmdEsportaClick();
            QVERIFY(!QFile::exists(path));
            // The first answer writes the file and the second declines opening it, so the shell is
            // never called.
            f.dialogs.questionAnswers = {true, false};
            w->cmdEsportaClick();
            file = FileBytes(path);
        });
        QCOMPARE(f.dialogs.count(DialogCall::Shell), 0);
        QCOMPARE(int(file.count("<tr>")), 1 + EmptyGridRows);
        QCOMPARE(int(file.count("\"></td>")), 25 * EmptyGridRows);
        QVERIFY(file.endsWith("</tr></table></body></html>"));
    }

    // The export window's guide page: the kind's title and the three paragraphs.
    void exportGuide_data() { AddKindRows(); }
    // The guide opens as a modal dialog; the hook, installed before the click, reads its title and
    // text while it shows.
    void exportGuide()
    {
        QFETCH(DocumentKind, kind);
        EditorFixture f(kind);
        QString title, text;
        Open<TExportWindow>(f.editor->cmdEsporta, [&](TExportWindow *w) {
            SetModalHook([&](QDialog *d) {
                title = d->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text();
                text = d->findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"))->toPlainText();
            });
            QTest::mouseClick(w->cmdGuida, Qt::LeftButton);
        });
        const bool invoice = kind == DocumentKind::Invoice;
        QCOMPARE(title, QString(invoice ? "Esportazione archivio fatture proforma in Microsoft Excel."
                                        : "Esportazione archivio preventivi in Microsoft Excel."));
        // Paragraphs are separated by a blank line, so splitting on two newlines must give exactly
        // three parts.
        const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
        QCOMPARE(paragraphs.size(), 3);
        QVERIFY(paragraphs[0].startsWith(invoice ? "Il pulsante Esporta archivio consente di esportare tutte le fatture "
                                                   "proforma emesse in un anno solare"
                                                 : "Il pulsante Esporta archivio consente di esportare tutti i preventivi "
                                                   "emessi in un anno solare"));
        QVERIFY(paragraphs[1].contains("crea in tempo reale un file in formato .XLS contenente le schede in archivio"));
        QCOMPARE(paragraphs[2], QString::fromUtf8("A questo punto è sufficiente salvare il file sul proprio disco fisso "
                                                  "assegnandogli un nome qualsiasi."));
    }

    // A file that cannot be written: ExportErrorMessage with the cause, no success question, the
    // earlier file whole.
    void failedWriteKeepsTheEarlierFile_data() { AddKindRows(); }
    // Forty sample records make the export larger than the 4096-byte limit set just before the
    // click.
    void failedWriteKeepsTheEarlierFile()
    {
        QFETCH(DocumentKind, kind);
        EditorFixture f(kind);
        QList<Record> records;
        for (int i = 1; i <= 40; ++i)
            records << SampleRecord(QStringLiteral("R%1").arg(i));
        WriteArchive(f.archive, records);
        const QByteArray earlier("un'esportazione precedente");
        QString path;
        Open<TExportWindow>(f.editor->cmdEsporta, [&](TExportWindow *w) {
            path = w->exportPath();
            // An earlier export is written at the export path first, so the test can see whether
            // the failed write disturbed it.
            QVERIFY(WriteFile(path, earlier));
            // The limit lasts only for this callback; it ends when full goes out of scope.
            FileSizeLimit full(4096);
            QVERIFY(full.ok());
            w->cmdEsportaClick();
        });
        // One plain message: the export error, the separator and the write cause for the path.
        QCOMPARE(f.dialogs.texts(DialogCall::Plain),
                 QStringList{ExportErrorMessage + QStringLiteral("\n\r\n\r") + WholeFileWriteError(path, QStringLiteral("file troppo grande"))});
        // Only the first question was asked; the success question never came.
        QCOMPARE(f.dialogs.texts(DialogCall::Question), QStringList{ExportQuestion});
        // The earlier bytes are unchanged, so the failed write neither replaced nor truncated the
        // file.
        QCOMPARE(FileBytes(path), earlier);
    }
    // Each window reads the year archive its opener hands it (here an editor's other than the
    // kind's editor of the window set, whatever window owns it); handed an archive of the other
    // kind, or none, it reads none.
    void windowsReadTheirOpenersArchive_data()
    {
        QTest::addColumn<DocumentKind>("kind");
        QTest::addColumn<QString>("opener");
        for (DocumentKind kind : {DocumentKind::Quote, DocumentKind::Invoice})
            for (const char *opener : {"editor of the kind", "editor of the other kind", "no editor"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(kind == DocumentKind::Quote ? "quotes" : "invoices", opener)))
                    << kind << QString(opener);
    }
    // Builds each kind's three windows directly on a plain owner widget, with the YearArchive
    // taken from an editor or left unset, then checks which archive they read.
    void windowsReadTheirOpenersArchive()
    {
        QFETCH(DocumentKind, kind);
        QFETCH(QString, opener);
        EditorFixture f(kind);
        const WindowKind &k = Kind(kind);
        WriteArchive(f.archive, {MakeRecord(DocumentLayout(), "NumFatt=10|Saldata=" + k.listed)});
        // A second archive in the fixture folder, with the fixture archive's suffix and two listed
        // records, so reading it is told apart from the fixture archive's single record.
        const QString otherArchive = f.folder.path(QStringLiteral("1999.") + QFileInfo(f.archive).suffix());
        WriteArchive(otherArchive, {MakeRecord(DocumentLayout(), "NumFatt=20|Saldata=" + k.listed),
                                    MakeRecord(DocumentLayout(), "NumFatt=21|Saldata=" + k.listed)});
        // Declared before the windows, so it is destroyed after them.
        std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();
        YearArchive archive;
        if (opener != "no editor") {
            // True for quotes with the kind's editor, or for invoices with the other kind's
            // editor.
            const bool quoteEditor = (kind == DocumentKind::Quote) == (opener == "editor of the kind");
            std::unique_ptr<TDocumentEditor> editor(quoteEditor ? static_cast<TDocumentEditor *>(new TfrmPreventivi)
                                                                : new TfrmFatture);
            // The editor's file label holds the path padded by spaces; the expected path below is
            // the bare one.
            editor->lblFile->setText(QLatin1Char(' ') + otherArchive + QLatin1Char(' '));
            // The editor goes out of scope at the end of this block, so the windows below are
            // built from archive alone.
            archive = editor->yearArchive();
        }
        // Only an archive from an editor of the window's own kind is read; an editor of the other
        // kind, or none, gives an empty path.
        const QString expected = opener == "editor of the kind" ? otherArchive : QString();
        const bool quote = kind == DocumentKind::Quote;
        std::unique_ptr<TSearchWindow> search(quote ? static_cast<TSearchWindow *>(new TfrmTrovaPreventivi(owner.get(), archive))
                                                    : new TfrmTrovaFatture(owner.get(), archive));
        std::unique_ptr<TListWindow> list(quote ? static_cast<TListWindow *>(new TfrmSospesi(owner.get(), archive))
                                                : new TfrmSospese(owner.get(), archive));
        std::unique_ptr<TExportWindow> exporter(quote ? static_cast<TExportWindow *>(new TfrmExpPreventivi(owner.get(), archive))
                                                      : new TfrmExpFatture(owner.get(), archive));
        QCOMPARE(search->archivePath(), expected);
        QCOMPARE(list->archivePath(), expected);
        QCOMPARE(exporter->archivePath(), expected);
        // With no archive there is nothing to list, so the slot stops after the path checks.
        if (expected.isEmpty())
            return;
        ShowForm(list.get());
        // Records 1 and 2 of the other archive, not the fixture archive's single record.
        QCOMPARE(ListedRecords(list->lstRecords), (QList<int>{1, 2}));
        list->hide();
        QCOMPARE(f.dialogs.calls.size(), 0);
    }
};

QTEST_MAIN(TestDocumentArchiveWindows)
#include "tst_document_archive_windows.moc"
