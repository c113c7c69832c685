// The warehouse's list windows: the import of a product into a row of either editor (with and
// without lowering its stock, the refusals and a file failure), the product search, the
// low-stock list, the inventory opened from the inventory menu and the product export.
#include "archive_windows/CardWindow.h"
#include "common/data/ListLines.h"
#include "common/data/Messages.h"
#include "common/data/WholeFile.h"
#include "archive_windows/data/SpreadsheetExport.h"
#include "registries/Clienti.h"
#include "registries/TrovaClienti.h"
#include "shell/MenuRiepilogo.h"
#include "support/DocumentRecords.h"
#include "support/DocumentTestTools.h"
#include "support/EditorFixture.h"
#include "support/FileSizeLimit.h"
#include "support/ListWindowTools.h"
#include "support/ProductArchive.h"
#include "support/WindowSetFixture.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/ImportaMagazzino.h"
#include "warehouse/Magazzino.h"
#include "warehouse/ProductWindows.h"
#include "warehouse/Riepilogo.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"

#include <QDir>
#include <optional>

namespace {

// Records 1 and 3 give the same import line (they differ in brand, cost and notes).
QList<Record> ImportFixture()
{
    return Products({"Codice=G-205|Descrizione=Gomma 205/55 R16|Prezzo=80,5|Giacenza=10|Costo=3,2|Valore=32,00|Marca=Pirelli",
                     "Codice=C-01|Descrizione=Cerchio in lega|Prezzo=120|Giacenza=2|Costo=50|Valore=100,00",
                     "Codice=G-205|Descrizione=Gomma 205/55 R16|Prezzo=80,5|Giacenza=10|Costo=4|Valore=40,00|Marca=Michelin"});
}

QByteArray RecordBytes(const QByteArray &file, int k) { return file.mid((k - 1) * ProductLayout().size(), ProductLayout().size()); }

void ClickRow(TRecordList *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->rowRect(row).center());
}

// The row fields the editor shows for item row k (1-based).
QStringList RowTexts(const TDocumentEditor *e, int k)
{
    const std::size_t i = std::size_t(k - 1);
    return {e->txtQuant[i]->text(), e->txtCodice[i]->text(), e->txtDesc[i]->text(), e->txtPrezzo[i]->text(),
            e->txtPercSconto[i]->text(), e->txtImporto[i]->text()};
}

TCardWindow *ProductCard() { return frmMagazzino; }

// What a pick onto the product card did: the card shows the product and its record number, and
// nothing was asked or said.
void VerifyOnProductCard(const ScriptedDialogs &dialogs, const QString &code, int number)
{
    TCardWindow *card = ProductCard();
    QVERIFY(card);
    QCOMPARE(card->fieldText("Codice"), code);
    QCOMPARE(card->lblPosizione->text(), QString::number(number));
    QCOMPARE(dialogs.calls.size(), 0);
}

// Shows a dialog made here as its caller would, without a modal loop.
template <class Window> void ShowDialog(Window &w)
{
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

} // namespace

class TestWarehouseWindows : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase() { DestroyWindowSet(); }
    // From each editor's product link: the row and its quantity handed over, the click's
    // details, and the import of exactly the picked product of two with the same line; with the
    // stock update only that product's stock and value change, without it the file stays as it
    // was; either way code, description and price of the row are written, the row's quantity and
    // discount stay, and its amount and the totals, which no longer hold, are emptied.
    void importFromEditors_data()
    {
        QTest::addColumn<DocumentKind>("kind");
        QTest::addColumn<bool>("takeFromStock");
        QTest::addColumn<int>("picked");
        QTest::newRow("quote, lowering the stock of the later one") << DocumentKind::Quote << true << 3;
        QTest::newRow("quote, without the stock") << DocumentKind::Quote << false << 3;
        QTest::newRow("invoice, lowering the stock of the earlier one") << DocumentKind::Invoice << true << 1;
        QTest::newRow("invoice, without the stock") << DocumentKind::Invoice << false << 1;
    }
    void importFromEditors()
    {
        QFETCH(DocumentKind, kind);
        QFETCH(bool, takeFromStock);
        QFETCH(int, picked);
        EditorFixture f(kind);
        QVERIFY(f.ok);
        const QString path = f.folder.path("Magazzino.pro");
        WriteProducts(path, ImportFixture());
        const QByteArray before = FileBytes(path);
        TDocumentEditor *e = f.editor;
        e->txtQuant[4]->setText(" 2 ");
        e->txtPercSconto[4]->setText("5");
        e->txtImporto[4]->setText("1,00");
        e->txtTotFattura->setText("9,99");
        const QStringList row4 = RowTexts(e, 4), row6 = RowTexts(e, 6);

        QString quantity, details;
        QWidget *owner = nullptr;
        const QString opened = Open<TfrmImportaMagazzino>(e->impMag[4], [&](TfrmImportaMagazzino *w) {
            owner = w->parentWidget();
            quantity = w->txtQuant->text();
            QCOMPARE(FocusName(), QString("txtCodice"));
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            QCOMPARE(w->lstRecords->count(), 3);
            QCOMPARE(w->lblTrovate->text(), QString("Il presente elenco contiene 3 schede."));
            QCOMPARE(w->lstRecords->lineText(RowOfRecord(w->lstRecords, picked)),
                     w->lstRecords->lineText(RowOfRecord(w->lstRecords, 4 - picked)));
            ClickRow(w->lstRecords, RowOfRecord(w->lstRecords, picked));
            details = QStringList{w->lblCodice->text(), w->lblDescrizione->text(), w->lblGiacenza->text(), w->lblCosto->text(),
                                  w->lblPosizione->text()}.join('|');
            QTest::mouseClick(takeFromStock ? w->btnAggiorna : w->btnNonAggiornare, Qt::LeftButton);
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(opened, QString("frmImportaMagazzino"));
        QCOMPARE(owner, static_cast<QWidget *>(e));
        QCOMPARE(quantity, QString("2"));
        QCOMPARE(details, QString("G-205|Gomma 205/55 R16|10|%1|%2").arg(picked == 1 ? "3,2" : "4").arg(picked));
        QCOMPARE(f.dialogs.calls.size(), 0);

        QCOMPARE(RowTexts(e, 5), (QStringList{" 2 ", "G-205", "Gomma 205/55 R16", "80,5", "5", ""}));
        QCOMPARE(ShownTotals(e), QStringList(5, QString()));
        QCOMPARE(RowTexts(e, 4), row4);
        QCOMPARE(RowTexts(e, 6), row6);

        const QByteArray after = FileBytes(path);
        if (!takeFromStock) {
            QCOMPARE(after, before);
            return;
        }
        for (int k = 1; k <= 3; ++k)
            if (k != picked)
                QCOMPARE(RecordBytes(after, k), RecordBytes(before, k));
        const Record product = ReadProduct(path, picked);
        QCOMPARE(product.text("Giacenza"), QString("8"));
        QCOMPARE(product.text("Valore"), QString(picked == 1 ? "25,60" : "32,00"));
    }

    // "Calcola", then a product imported into row 2: the row's amount and the five totals are
    // emptied, row 1 keeps its own; the PDF made then lists the new row and none of the totals
    // computed before the import.
    void importedRowLeavesNoStaleTotals_data()
    {
        QTest::addColumn<DocumentKind>("kind");
        QTest::newRow("quote") << DocumentKind::Quote;
        QTest::newRow("invoice") << DocumentKind::Invoice;
    }
    void importedRowLeavesNoStaleTotals()
    {
        QFETCH(DocumentKind, kind);
        EditorFixture f(kind);
        QVERIFY(f.ok);
        WriteProducts(f.folder.path("Magazzino.pro"),
                      Products({"Codice=PN-99|Descrizione=Pneumatico estivo|Prezzo=99,90|Giacenza=5|Costo=40"}));
        TDocumentEditor *e = f.editor;
        e->cmdNuovoClick();
        e->txtCliente->setText("Rossi Mario");
        e->txtQuant[0]->setText("1");
        e->txtPrezzo[0]->setText("10");
        e->txtPercIva->setText("22");
        QTest::mouseClick(e->cmdCalcola, Qt::LeftButton);
        QCOMPARE(e->txtTotFattura->text(), QString("12,20"));

        Open<TfrmImportaMagazzino>(e->impMag[1], [&](TfrmImportaMagazzino *w) {
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            QCOMPARE(w->lstRecords->count(), 1);
            ClickRow(w->lstRecords, 0);
            QTest::mouseClick(w->btnAggiorna, Qt::LeftButton);
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(RowTexts(e, 2), (QStringList{"", "PN-99", "Pneumatico estivo", "99,90", "", ""}));
        QCOMPARE(ShownTotals(e), QStringList(5, QString()));
        QCOMPARE(e->txtImporto[0]->text(), QString("10,00"));

        f.dialogs.questionAnswers = {false};
        SetModalHook([](QDialog *d) {
            d->show();
            d->findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
        });
        QTest::mouseClick(e->cmdPDF, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        SetModalHook({});
        const QString text = PdfText(f.folder.path(kind == DocumentKind::Quote ? "Preventivo.pdf" : "Fattura.pdf"));
        QVERIFY2(text.contains("Pneumatico estivo") && text.contains("99,90"), qPrintable(text));
        for (const char *stale : {"12,20", "2,20"})
            QVERIFY2(!text.contains(stale), qPrintable(text));
    }

    // A dialog that was given no row to fill imports nothing: the stock is not taken.
    void importWithoutARowTakesNoStock()
    {
        WindowSetFixture f(QDate(2026, 3, 5));
        const QString path = f.folder.path("Magazzino.pro");
        WriteProducts(path, ImportFixture());
        const QByteArray before = FileBytes(path);
        TfrmImportaMagazzino w(nullptr);
        ShowDialog(w);
        QTest::mouseClick(w.btnCerca, Qt::LeftButton);
        ClickRow(w.lstRecords, RowOfRecord(w.lstRecords, 2));
        w.txtQuant->setText("1");
        w.btnAggiorna->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(FileBytes(path), before);
        QCOMPARE(f.dialogs.calls.size(), 0);
    }

    // A double-click on a line does what a click does: the line's details show and the dialog
    // stays open with its list and quantity; nothing is imported until a button says so.
    void importDoubleClickShowsDetails()
    {
        EditorFixture f(DocumentKind::Quote);
        QVERIFY(f.ok);
        const QString path = f.folder.path("Magazzino.pro");
        WriteProducts(path, ImportFixture());
        const QByteArray before = FileBytes(path);
        TDocumentEditor *e = f.editor;
        e->txtQuant[0]->setText("1");
        const QStringList row1 = RowTexts(e, 1);
        bool stayed = false, closedByChiudi = false;
        QString details;
        Open<TfrmImportaMagazzino>(e->impMag[0], [&](TfrmImportaMagazzino *w) {
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            QCOMPARE(w->lstRecords->count(), 3);
            TRecordList *list = w->lstRecords;
            const int row = RowOfRecord(list, 2);
            list->doItemsLayout();
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->rowRect(row).center());
            stayed = w->isVisible() && list->count() == 3 && w->txtQuant->text() == "1";
            details = QStringList{w->lblCodice->text(), w->lblDescrizione->text(), w->lblGiacenza->text(),
                                  w->lblPosizione->text()}.join('|');
            QTest::mouseClick(w->btnChiudi, Qt::LeftButton);
            closedByChiudi = !w->isVisible();
        });
        QVERIFY(stayed);
        QCOMPARE(details, QString("C-01|Cerchio in lega|2|2"));
        QVERIFY(closedByChiudi);
        QCOMPARE(RowTexts(e, 1), row1);
        QCOMPARE(FileBytes(path), before);
        QCOMPARE(f.dialogs.calls.size(), 0);
    }

    // What the import buttons refuse, and a file that cannot be rewritten: the warnings keep the
    // dialog open with its selection and quantity; a blank quantity closes it with nothing done;
    // a failed rewrite says so, with its cause, and fills no row. Neither the file nor the row
    // changes.
    void importRefusals_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<int>("picked"); // 0: no line selected
        QTest::addColumn<bool>("takeFromStock");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<int>("messageType");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("staysOpen");
        QTest::addColumn<QString>("second"); // fields of product 2 (C-01, stock 2, cost 50) set otherwise
        const int warning = int(DialogCall::Notice), plain = int(DialogCall::Plain);
        QTest::newRow("no selection, with the stock") << "1" << 0 << true << false << warning << ImportNoSelectionWarning << true
                                                      << "";
        QTest::newRow("no selection, without") << "1" << 0 << false << false << warning << ImportNoSelectionWarning << true
                                               << "";
        QTest::newRow("10,5 above a stock of 10") << "10,5" << 1 << true << false << warning << ImportAboveStockWarning << true
                                                  << "";
        QTest::newRow("blank quantity") << "" << 1 << true << false << -1 << QString() << false << "";
        QTest::newRow("the rewrite fails") << "1" << 3 << true << true << plain << ArchiveAccessError << false << "";
        const QString valueLost = ImportNotStorableWarning(QStringLiteral("Valore (costo x giacenza)"));
        QTest::newRow("a value of 10^15 the record cannot keep") << "0" << 2 << true << false << warning << valueLost << true
                                                                 << "Costo=500000000000000";
        // Written with an exponent, as 10^15 is.
        QTest::newRow("a value of 1,5E15") << "1" << 2 << true << false << warning << valueLost << true
                                           << "Costo=150000000000000|Giacenza=11";
        QTest::newRow("a stock of 1E16 lowered by 1") << "1" << 2 << true << false << warning
                                                      << ImportNotStorableWarning(QStringLiteral("Giacenza")) << true
                                                      << "Costo=0|Giacenza=1E16";
    }
    void importRefusals()
    {
        QFETCH(QString, quantity);
        QFETCH(int, picked);
        QFETCH(bool, takeFromStock);
        QFETCH(bool, fullDisk);
        QFETCH(int, messageType);
        QFETCH(QString, message);
        QFETCH(bool, staysOpen);
        QFETCH(QString, second);
        EditorFixture f(DocumentKind::Quote);
        const QString path = f.folder.path("Magazzino.pro");
        QList<Record> products = ImportFixture();
        for (const QString &assignment : second.split('|', Qt::SkipEmptyParts))
            products[1].setText(assignment.section('=', 0, 0), assignment.section('=', 1));
        WriteProducts(path, products);
        const QByteArray before = FileBytes(path);
        const QStringList row = RowTexts(f.editor, 1);
        Open<TfrmImportaMagazzino>(f.editor->impMag[0], [&](TfrmImportaMagazzino *w) {
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            if (picked)
                ClickRow(w->lstRecords, RowOfRecord(w->lstRecords, picked));
            w->txtQuant->setText(quantity);
            f.dialogs.clear();
            {
                std::optional<FileSizeLimit> full;
                if (fullDisk)
                    full.emplace(ProductLayout().size()); // the picked record lies past the limit
                (takeFromStock ? w->btnAggiorna : w->btnNonAggiornare)->click();
            }
            QCOMPARE(w->isVisible(), staysOpen);
            if (staysOpen) {
                QCOMPARE(w->txtQuant->text(), quantity);
                QCOMPARE(ListLineLookup(w->entries(), w->lstRecords->currentRow()), picked);
                w->btnChiudi->click();
            }
        });
        if (messageType < 0) {
            QCOMPARE(f.dialogs.calls.size(), 0);
        } else {
            QCOMPARE(f.dialogs.calls.size(), 1);
            QCOMPARE(int(f.dialogs.calls[0].type), messageType);
            const QString cause = QStringLiteral("\n\r\n\r") + WholeFileWriteError(path, QStringLiteral("file troppo grande"));
            QCOMPARE(f.dialogs.calls[0].text, fullDisk ? message + cause : message);
            if (messageType == DialogCall::Notice)
                QCOMPARE(int(f.dialogs.calls[0].kind), int(NoticeKind::Warning));
        }
        QCOMPARE(FileBytes(path), before);
        QCOMPARE(RowTexts(f.editor, 1), row);
    }

    // The quantity box: digits and the comma only, Enter moves to the import with the stock
    // update without pressing it, and leaving it rounds to four decimals.
    void quantityBox()
    {
        WindowSetFixture f(QDate(2026, 3, 5));
        TfrmImportaMagazzino w(nullptr);
        ShowDialog(w);
        QTest::mouseClick(w.btnCerca, Qt::LeftButton);
        w.txtQuant->clear();
        w.txtQuant->setFocus();
        QTest::keyClicks(w.txtQuant, "1a,23-456");
        QCOMPARE(w.txtQuant->text(), QString("1,2345"));
        QTest::keyClick(w.txtQuant, Qt::Key_Return);
        QCOMPARE(FocusName(), QString("btnAggiorna"));
        QCOMPARE(w.txtQuant->text(), QString("1,2345"));
        w.txtQuant->setText("2,50");
        w.txtQuant->setFocus();
        w.btnNonAggiornare->setFocus();
        QCOMPARE(w.txtQuant->text(), QString("2,5"));
        QCOMPARE(f.dialogs.calls.size(), 0); // Enter did not import
        w.closeForm();
    }

    // The search: a mix of criteria (a criterion of blanks neither counts nor scores); the pick
    // brings the product onto the product card where the opener handed it there; opened with no
    // pick handed, the double-click closes quietly.
    void productSearch_data()
    {
        QTest::addColumn<bool>("picks"); // the opener handed where a pick goes
        QTest::newRow("pick handed") << true;
        QTest::newRow("no pick handed") << false;
    }
    void productSearch()
    {
        QFETCH(bool, picks);
        WindowSetFixture f(QDate(2026, 3, 5));
        WriteProducts(f.folder.path("Magazzino.pro"),
                      Products({"Codice=A1|Marca=Rossi Gomme|Note=xl", "Codice=A2|Marca=ROSSI|Note=nota", "Codice=A3|Marca=Verdi|Note=x",
                                "Codice=a0|Marca=Grossi|Note=X"}));
        TfrmTrovaMagazzino w(nullptr);
        if (picks)
            w.handPicksTo(ProductCard()->showPickedCard());
        ShowDialog(w);
        QCOMPARE(w.windowTitle(), QString(" Trova articoli in magazzino"));
        Criterion(&w, "txtMarca")->setText("ross");
        Criterion(&w, "txtNote")->setText("x");
        Criterion(&w, "txtCodice")->setText("   ");
        QTest::mouseClick(w.btnCerca, Qt::LeftButton);
        QCOMPARE(w.lblConta->text(), QString("2"));
        QCOMPARE(ListedRecords(w.lstRecords), (QList<int>{4, 1}));
        QCOMPARE(w.lstRecords->lineText(1), ProductListLine(ReadProduct(f.folder.path("Magazzino.pro"), 1)));
        QCOMPARE(w.lblTrovate->text(), QString("Il presente elenco contiene 2 schede."));
        f.dialogs.clear();
        DoubleClickRow(w.lstRecords, 1);
        QVERIFY(!w.isVisible());
        if (picks) {
            VerifyOnProductCard(f.dialogs, "A1", 1);
        } else {
            QCOMPARE(f.dialogs.calls.size(), 0);
            QCOMPARE(ProductCard()->lblPosizione->text(), QString());
        }
    }

    // A record picked from the search a card opens lands on that card: every field and its record
    // number, nothing asked or said. A search opened over the card with nowhere to hand a pick
    // writes nothing and says nothing.
    void pickOntoCard_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<bool>("shown"); // opened by the card's "Trova", which hands its pick
        QTest::newRow("customer card") << "clienti" << true;
        QTest::newRow("product card") << "magazzino" << true;
        QTest::newRow("no pick handed") << "clienti" << false;
    }
    void pickOntoCard()
    {
        QFETCH(QString, card);
        QFETCH(bool, shown);
        WindowSetFixture f(QDate(2026, 3, 5));
        const bool customers = card == "clienti";
        TCardWindow *target = customers ? static_cast<TCardWindow *>(frmClienti) : ProductCard();
        QVERIFY(target);
        const RecordLayout &layout = customers ? CustomerLayout() : ProductLayout();
        WriteArchive(f.folder.path(customers ? CustomerFileName : ProductFileName),
                     {MakeRecord(layout, customers ? "Cognome=Bianchi" : "Codice=A0"),
                      MakeRecord(layout, customers ? "Cognome= Rossi |Nome=Mario|Note=prima" : "Codice= A1 |Note=prima")});
        const auto open = [&] {
            if (shown)
                QTest::mouseClick(target->findChild<QWidget *>("cmdTrova"), Qt::LeftButton);
            else
                RunArchiveWindow<TfrmTrovaClienti>(target);
        };
        OpenBy<TSearchWindow>(open, [&](TSearchWindow *w) {
            QCOMPARE(w->picks(), shown);
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            QCOMPARE(w->lstRecords->count(), 2);
            f.dialogs.clear();
            DoubleClickRow(w->lstRecords, RowOfRecord(w->lstRecords, 2));
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(f.dialogs.calls.size(), 0);
        if (!shown) {
            QCOMPARE(target->lblPosizione->text(), QString());
            QCOMPARE(target->fieldText("Cognome"), QString());
            return;
        }
        QCOMPARE(target->fieldText(customers ? "Cognome" : "Codice"), QString(customers ? "Rossi" : "A1"));
        QCOMPARE(target->fieldText("Note"), QString("prima"));
        QCOMPARE(target->lblPosizione->text(), QString("2"));
        if (customers)
            QCOMPARE(target->fieldText("Nome"), QString("Mario"));
    }

    // The low-stock list, built when shown: stock at or below the threshold, a product whose
    // numbers do not convert left out and the rest listed, sorted; the pick goes to the card.
    void lowStockList()
    {
        WindowSetFixture f(QDate(2026, 3, 5));
        WriteProducts(f.folder.path("Magazzino.pro"),
                      Products({"Codice=B|Giacenza=3|Sottoscorta=3", "Codice=N|Giacenza=3,5|Sottoscorta=3",
                                "Codice=X|Giacenza=|Sottoscorta=3", "Codice=a|Giacenza=-1|Sottoscorta=0",
                                "Codice=Y|Giacenza=2|Sottoscorta=tre", "Codice=C|Giacenza=0|Sottoscorta=0"}));
        TfrmSottoscorta w(nullptr);
        w.handPicksTo(ProductCard()->showPickedCard());
        ShowDialog(w);
        QCOMPARE(w.windowTitle(), QString(" Materiali in esaurimento"));
        QCOMPARE(ListedRecords(w.lstRecords), (QList<int>{4, 1, 6}));
        QCOMPARE(FocusName(), QString("txtTrova"));
        // X and Y cannot be judged: left out, and told.
        QCOMPARE(f.dialogs.texts(DialogCall::Notice), QStringList{LowStockLeftOutNotice(2)});
        QCOMPARE(f.dialogs.lastNotice().kind, NoticeKind::Warning);
        f.dialogs.clear();
        w.txtTrova->setText("Giacenza: 0 ");
        QTest::mouseClick(w.btnTrova, Qt::LeftButton);
        QCOMPARE(w.lstRecords->currentRow(), 2);
        f.dialogs.clear();
        DoubleClickRow(w.lstRecords, 1);
        QVERIFY(!w.isVisible());
        VerifyOnProductCard(f.dialogs, "B", 1);
    }

    // An empty product file: an empty list, and find-next says so.
    void lowStockListEmpty()
    {
        WindowSetFixture f(QDate(2026, 3, 5));
        TfrmSottoscorta w(nullptr);
        ShowDialog(w);
        QCOMPARE(w.lstRecords->count(), 0);
        QVERIFY(QFile::exists(f.folder.path("Magazzino.pro")));
        QTest::mouseClick(w.btnTrova, Qt::LeftButton);
        QCOMPARE(f.dialogs.texts(DialogCall::Plain), QStringList{ListEmptyNotice});
        w.closeForm();
    }

    // "Visualizza" of the inventory menu: the inventory of the category typed there, its title,
    // total and count; closing it ("Esci" or the title bar's close box) hides the menu's wait
    // notice.
    void inventoryFromMenu_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<int>>("records");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<int>("leftOut"); // product D's value is not a number
        QTest::newRow("all") << "  " << QList<int>{1, 2, 3, 5} << "Tutti gli articoli in magazzino." << QString::fromUtf8("€ 1245,25")
                             << false << 1;
        QTest::newRow("one category") << "gomme" << QList<int>{1, 3} << "gomme" << QString::fromUtf8("€ 10,75") << false << 1;
        QTest::newRow("no such category") << " Ruote " << QList<int>{} << "Ruote" << QString::fromUtf8("€ 0,00") << false << 0;
        QTest::newRow("closed by the close box") << "gomme" << QList<int>{1, 3} << "gomme" << QString::fromUtf8("€ 10,75") << true << 1;
    }
    void inventoryFromMenu()
    {
        QFETCH(QString, filter);
        QFETCH(QList<int>, records);
        QFETCH(QString, title);
        QFETCH(QString, total);
        QFETCH(bool, closeBox);
        QFETCH(int, leftOut);
        WindowSetFixture f(QDate(2026, 3, 5));
        WriteProducts(f.folder.path("Magazzino.pro"),
                      Products({"Codice=A|Tipologia=Gomme invernali|Valore=10,50", "Codice=B|Tipologia=Cerchi|Valore=1234,5",
                                "Codice=C|Tipologia=GOMME|Valore=0,25", "Codice=D|Tipologia=Gomme|Valore=n.d.",
                                "Codice=E|Valore=0"}));
        ShowForm(frmMenuRiepilogo);
        frmMenuRiepilogo->txtTipologia->setText(filter);
        frmMenuRiepilogo->lblAttendere->show();
        QStringList shown;
        const QString opened = Open<TfrmRiepilogo>(frmMenuRiepilogo->btnVisualizza, [&](TfrmRiepilogo *w) {
            QCOMPARE(w->parentWidget(), static_cast<QWidget *>(frmMenuRiepilogo));
            QCOMPARE(ListedRecords(w->lstRecords), records);
            shown << w->titTipologia->text() << w->lblTotale->text() << w->panInfo->text();
            QCOMPARE(FocusName(), QString("txtTrova"));
            QVERIFY(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
            if (closeBox)
                QVERIFY(!w->close()); // the close event is taken over: the window closes itself
            else
                QTest::mouseClick(w->btnEsci, Qt::LeftButton);
            QVERIFY(!w->isVisible());
            QCOMPARE(w->lstRecords->count(), 0);
        });
        QCOMPARE(opened, QString("frmRiepilogo"));
        QCOMPARE(shown, (QStringList{title, total, QString("Il presente inventario contiene %1 articoli.").arg(records.size())}));
        QVERIFY(!frmMenuRiepilogo->lblAttendere->isVisible());
        QCOMPARE(f.dialogs.texts(DialogCall::Notice), leftOut ? QStringList{InventoryLeftOutNotice(leftOut)} : QStringList());
        QCOMPARE(f.dialogs.calls.size(), leftOut);
    }

    // A product file that cannot be read: the error is told with its cause and the inventory
    // closes, showing nothing of what it read.
    void inventoryUnreadableArchiveCloses()
    {
        WindowSetFixture f(QDate(2026, 3, 5));
        QVERIFY(QDir().mkpath(f.folder.path("Magazzino.pro")));
        TfrmRiepilogo w(nullptr);
        w.show(); // it closes itself at once: nothing to wait for
        QCOMPARE(f.dialogs.texts(DialogCall::Plain),
                 QStringList{ArchiveAccessError + QStringLiteral("\n\r\n\r")
                             + FileReadError(f.folder.path("Magazzino.pro"), QStringLiteral("non è un file ordinario"))});
        QCOMPARE(w.lstRecords->count(), 0);
        QCOMPARE(w.lblTotale->text(), QStringLiteral("0,00"));
        QTRY_VERIFY(!w.isVisible());
    }

    // The inventory's find box and print: an empty inventory tells so as an information notice;
    // the print goes through the print dialog; a double-click opens nothing.
    void inventoryFindAndPrint()
    {
        WindowSetFixture f(QDate(2026, 3, 5));
        TfrmRiepilogo empty(nullptr);
        ShowDialog(empty);
        QTest::mouseClick(empty.btnTrova, Qt::LeftButton);
        QCOMPARE(f.dialogs.lastNotice().text, ListEmptyNotice);
        QCOMPARE(int(f.dialogs.lastNotice().kind), int(NoticeKind::Information));
        empty.closeForm();

        WriteProducts(f.folder.path("Magazzino.pro"), Products({"Codice=A|Valore=1", "Codice=B|Valore=2"}));
        TfrmRiepilogo w(nullptr);
        ShowDialog(w);
        // Enter in the find box does nothing of its own: the focus stays, nothing is looked for.
        QTest::keyClicks(w.txtTrova, "B");
        QTest::keyClick(w.txtTrova, Qt::Key_Return);
        QCOMPARE(FocusName(), QString("txtTrova"));
        QCOMPARE(w.lstRecords->currentRow(), -1);
        QCOMPARE(w.txtTrova->text(), QString("B"));
        f.dialogs.clear();
        f.dialogs.printAnswers = {false};
        QTest::mouseClick(w.btnStampa, Qt::LeftButton);
        QCOMPARE(f.dialogs.count(DialogCall::Print), 1);
        QCOMPARE(f.dialogs.calls.size(), 1);
        DoubleClickRow(w.lstRecords, 0);
        QVERIFY(w.isVisible());
        QCOMPARE(w.lstRecords->currentRow(), 0);
        w.closeForm();
    }

    // The export: one grid row per product, numbered in file order; the file written whole from
    // the grid, then opened.
    void productExport()
    {
        WindowSetFixture f(QDate(2026, 3, 5));
        WriteProducts(f.folder.path("Magazzino.pro"),
                      Products({"Codice=A|Descrizione=<prima> & sola|Sottoscorta=SOGLIA", "Codice=B", "Codice=C"}));
        TfrmExpMagazzino w(nullptr);
        ShowDialog(w);
        QCOMPARE(w.windowTitle(), QString(" Esporta archivio prodotti e servizi in Microsoft Excel"));
        const ExportGrid &grid = w.gridModel()->grid();
        QCOMPARE(grid.rowCount(), 3);
        QCOMPARE(grid.cell(2, 0), QString("3"));
        QCOMPARE(grid.cell(0, 5), QString("<prima> & sola"));
        w.cmdEsportaClick();
        const QString file = f.folder.path("Magazzino.xls");
        QCOMPARE(FileBytes(file), SpreadsheetExport(grid));
        QVERIFY(FileBytes(file).contains("&lt;prima&gt; &amp; sola"));
        QVERIFY(!FileBytes(file).contains("SOGLIA"));
        QCOMPARE(f.dialogs.texts(DialogCall::Question), (QStringList{ExportQuestion, ExportDoneQuestion}));
        QCOMPARE(f.dialogs.texts(DialogCall::Shell), QStringList{'"' + file + '"'});
        w.closeForm();
    }
};

QTEST_MAIN(TestWarehouseWindows)
#include "tst_warehouse_windows.moc"
