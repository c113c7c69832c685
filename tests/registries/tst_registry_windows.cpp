// The customer and supplier searches, the re-contact lists and the registry exports, opened
// from their cards, and the editors' customer link. Cases that hold for both registries run
// once for each (the kind column), since both are one implementation.
#include "common/data/CardRecords.h"
#include "archive_windows/ExportWindow.h"
#include "common/data/ListLines.h"
#include "archive_windows/ListWindow.h"
#include "common/data/Messages.h"
#include "archive_windows/data/SpreadsheetExport.h"
#include "common/data/WholeFile.h"
#include "registries/ExpClienti.h"
#include "registries/ExpFornitori.h"
#include "registries/Ricontatta.h"
#include "registries/RicontattaFor.h"
#include "registries/TrovaClienti.h"
#include "registries/TrovaFornitori.h"
#include "support/CardFixture.h"
#include "support/DocumentRecords.h"
#include "support/DocumentTestTools.h"
#include "support/EditorFixture.h"
#include "support/FileSizeLimit.h"
#include "support/ListWindowTools.h"
#include "support/RecordFixtures.h"
#include "support/FixtureFiles.h"
#include "support/SpreadsheetFrame.h"
#include "support/WindowTools.h"

#include <QDir>
#include <QHeaderView>
#include <functional>

using namespace spreadsheet_frame;

namespace {

// What tells the registries' windows apart.
struct RegistryCase
{
    QString searchCaption, recontactCaption, exportCaption;
    QString searchTitle, recontactTitle;
    QString exportFile;
    int exportedColumns;
    QString nameField;    // the field the lines start with
    QStringList criteria; // the criterion edits in the Enter ring's order
};

const RegistryCase &Case(CardKind kind)
{
    static const RegistryCase customers{
        QStringLiteral(" Trova clienti in archivio"), QStringLiteral(" Riepilogo clienti da ricontattare"),
        QStringLiteral(" Esporta archivio clienti in Microsoft Excel"), QStringLiteral("Riepilogo clienti"),
        QStringLiteral("Riepilogo clienti da ricontattare"), QStringLiteral("Clienti.xls"), 25, QStringLiteral("Cognome"),
        QStringList{"txtCognome", "txtDitta", "txtPartitaIva", "txtCodFisc", "txtComuneRes", "txtTelCel", "txtConducente",
                    "txtCodiceDest", "txtQuestioni", "txtNote"}};
    static const RegistryCase suppliers{
        QStringLiteral(" Trova fornitori in archivio"), QStringLiteral(" Riepilogo fornitori da ricontattare"),
        QStringLiteral(" Esporta archivio fornitori in Microsoft Excel"), QStringLiteral("Riepilogo fornitori"),
        QStringLiteral("Riepilogo fornitori da ricontattare"), QStringLiteral("Fornitori.xls"), 22, QStringLiteral("Ditta"),
        QStringList{"txtDitta", "txtTitolare", "txtPartitaIva", "txtCodFisc", "txtIndirizzoRes", "txtComuneRes", "txtArticoli",
                    "txtOfferte", "txtQuestioni", "txtNote"}};
    return kind == CardKind::Customer ? customers : suppliers;
}

// The card's search, re-contact list and export, opened from its command column and worked
// while shown; act may close the window.
void RunSearch(CardFixture &f, const std::function<void(TSearchWindow *)> &act) { Open<TSearchWindow>(f.find("cmdTrova"), act); }
void RunRecontact(CardFixture &f, const std::function<void(TListWindow *)> &act)
{
    Open<TListWindow>(f.find("cmdRicontatta"), act);
}
void RunExport(CardFixture &f, const std::function<void(TExportWindow *)> &act)
{
    Open<TExportWindow>(f.find("cmdEsporta"), act);
}

// The cards of a registry, each from its "Field=value|..." text.
QList<Record> Cards(CardKind kind, const QStringList &texts)
{
    QList<Record> cards;
    for (const QString &t : texts)
        cards << MakeRecord(kind == CardKind::Customer ? CustomerLayout() : SupplierLayout(), t);
    return cards;
}

QString Line(CardKind kind, const Record &card)
{
    return kind == CardKind::Customer ? CustomerListLine(card) : SupplierListLine(card);
}
QString RecontactLine(CardKind kind, const Record &card)
{
    return kind == CardKind::Customer ? CustomerRecontactLine(card) : SupplierRecontactLine(card);
}

QStringList ItemTexts(const TRecordList *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->lineText(i);
    return texts;
}

void AddRegistryRows()
{
    QTest::addColumn<CardKind>("kind");
    QTest::newRow("customers") << CardKind::Customer;
    QTest::newRow("suppliers") << CardKind::Supplier;
}

} // namespace

class TestRegistryWindows : public QObject
{
    Q_OBJECT
private slots:
    // The window set is created by the first fixture and kept for the program's cases.
    void cleanupTestCase() { DestroyWindowSet(); }
    // The card's buttons open its windows, owned by the card, the search handed the card's key;
    // captions, the criteria in their Enter ring, and the design texts of the count labels.
    void windowsAsDesigned_data() { AddRegistryRows(); }
    void windowsAsDesigned()
    {
        QFETCH(CardKind, kind);
        const RegistryCase &c = Case(kind);
        CardFixture f(kind);
        QVERIFY(f.ok);
        QStringList opened;
        QList<QWidget *> owners;
        const auto seen = [&](QDialog *w) {
            opened << w->objectName();
            owners << w->parentWidget();
        };
        RunSearch(f, [&](TSearchWindow *w) {
            seen(w);
            QVERIFY(w->picks()); // the card handed where a pick goes
            QCOMPARE(w->windowTitle(), c.searchCaption);
            QVERIFY(w->panAvvio->isVisible());
            QVERIFY(!w->panContainer->isVisible());
            QStringList names;
            for (const TEdit *e : w->criteria)
                names << e->objectName();
            QCOMPARE(names, c.criteria);
            QCOMPARE(FocusName(), c.criteria.first());
            for (int i = 0; i < 10; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(FocusName(), c.criteria.first()); // round the ring
            QCOMPARE(w->lblTrovate->text(), QString("Il presente elenco contiene 0 schede."));
            QCOMPARE(w->lblConta->text(), QString("0"));
            w->closeForm();
        });
        RunRecontact(f, [&](TListWindow *w) {
            seen(w);
            QCOMPARE(w->windowTitle(), c.recontactCaption);
            QCOMPARE(FocusName(), QString("txtTrova"));
            QVERIFY(!w->findChild<QWidget *>("panAvvio"));
            w->closeForm();
        });
        RunExport(f, [&](TExportWindow *w) {
            seen(w);
            QCOMPARE(w->windowTitle(), c.exportCaption);
            QCOMPARE(w->exportPath(), f.folder.path(c.exportFile));
            w->closeForm();
        });
        const bool customers = kind == CardKind::Customer;
        QCOMPARE(opened, (QStringList{customers ? "frmTrovaClienti" : "frmTrovaFornitori",
                                      customers ? "frmRicontatta" : "frmRicontattaFor",
                                      customers ? "frmExpClienti" : "frmExpFornitori"}));
        QCOMPARE(owners, (QList<QWidget *>(3, f.card)));
        QCOMPARE(f.dialogs.calls.size(), 0);
        QVERIFY(QFileInfo(f.archive).isFile()); // looking at a missing archive creates it
    }

    // Any mix of criteria: a card is listed when every filled criterion occurs in its field; a
    // blank criterion neither counts nor scores. The lines stand sorted, each the card's line.
    void search_data()
    {
        QTest::addColumn<CardKind>("kind");
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<QStringList>("criteria"); // "txtName=text"
        QTest::addColumn<QList<int>>("listed");     // records, in list order
        QTest::addColumn<int>("counted");
        const QStringList customers{
            "Cognome=Rossi|Nome=Mario|ComuneRes=Roma|Note=uno",
            "Cognome=ROSSINI|ComuneRes=Roma Nord",
            "Cognome=De Rossi|ComuneRes=Milano",
            "Cognome=Verdi|ComuneRes=Roma|Note=da richiamare", // fails the surname; its note holds blanks
            "Cognome=bianchi rossi|ComuneRes=roma",
        };
        QTest::newRow("customers, two criteria and a blank one")
            << CardKind::Customer << customers << QStringList{"txtCognome=rossi", "txtComuneRes=ROMA", "txtNote= "}
            << QList<int>{5, 1, 2} << 2;
        QTest::newRow("customers, none filled lists every card")
            << CardKind::Customer << customers << QStringList{"txtNote=  "} << QList<int>{5, 3, 1, 2, 4} << 0;
        QTest::newRow("customers, a trailing blank must match")
            << CardKind::Customer << customers << QStringList{"txtCognome=rossi "} << QList<int>{} << 1;
        const QStringList suppliers{
            "Ditta=Gomme Nord|Articoli=cerchi in lega",
            "Ditta=gomme sud|Articoli=CERCHI",
            "Ditta=Gommista Est|Articoli=pneumatici",
            "Ditta=Cerchi & Co|Titolare=Gomme",
        };
        QTest::newRow("suppliers, two criteria")
            << CardKind::Supplier << suppliers << QStringList{"txtDitta=gomme", "txtArticoli=cerchi"} << QList<int>{1, 2} << 2;
        QTest::newRow("suppliers, one criterion")
            << CardKind::Supplier << suppliers << QStringList{"txtDitta=GOMM"} << QList<int>{1, 2, 3} << 1;
    }
    void search()
    {
        QFETCH(CardKind, kind);
        QFETCH(QStringList, cards);
        QFETCH(QStringList, criteria);
        QFETCH(QList<int>, listed);
        QFETCH(int, counted);
        CardFixture f(kind);
        QVERIFY(f.ok);
        const QList<Record> records = Cards(kind, cards);
        WriteArchive(f.archive, records);
        QStringList lines, expected;
        for (int k : listed)
            expected << Line(kind, records.at(k - 1));
        RunSearch(f, [&](TSearchWindow *w) {
            for (const QString &c : criteria)
                Criterion(w, c.section('=', 0, 0).toLatin1().constData())->setText(c.section('=', 1));
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            QCOMPARE(w->lblConta->text(), QString::number(counted));
            QVERIFY(w->panContainer->isVisible());
            QVERIFY(!w->panAvvio->isVisible());
            QCOMPARE(FocusName(), QString("txtTrova"));
            QCOMPARE(w->lblTrovate->text(), QString("Il presente riepilogo contiene %1 schede.").arg(listed.size()));
            QCOMPARE(w->lstRecords->font().family(), QString("Courier New"));
            QCOMPARE(w->lstRecords->font().pointSize(), 12);
            QCOMPARE(ListedRecords(w->lstRecords), listed);
            lines = ItemTexts(w->lstRecords);
            w->closeForm();
        });
        QCOMPARE(lines, expected);
        QCOMPARE(f.dialogs.calls.size(), 0);
    }

    // The editors' customer link opens the customer search with the editor's key; the picked
    // card, exactly the one picked among identical lines, fills the seven fields of the
    // customer block (empty fields too) and nothing else.
    void editorCustomerLink_data()
    {
        QTest::addColumn<DocumentKind>("kind");
        QTest::newRow("quotes") << DocumentKind::Quote;
        QTest::newRow("invoices") << DocumentKind::Invoice;
    }
    void editorCustomerLink()
    {
        QFETCH(DocumentKind, kind);
        EditorFixture f(kind);
        QVERIFY(f.ok);
        const QString same = "Cognome=Bianchi|Nome=Anna|Recapito=333|CodFisc=BNCNNA80A41F205X|ComuneRes=Milano|Note=n";
        WriteArchive(f.folder.path("Clienti.pro"),
                     Cards(CardKind::Customer,
                           {same + "|Ditta= Gomme Srl |IndirizzoRes=Via Po 3|CapRes=20121|ProvRes=MI",
                            "Cognome=Verdi",
                            same + "|IndirizzoRes=Corso Italia 1|CapRes=20122|PartitaIva=01234567890|ProvRes=mi"}));
        f.editor->txtIvaCliente->setText("99999999999");
        f.editor->txtRiferimenti->setText("ordine 7");
        f.editor->txtNumFatt->setText("12");
        f.editor->lblPosizione->setText("4");
        QWidget *owner = nullptr;
        const QString opened = Open<TSearchWindow>(f.editor->impCliente, [&](TSearchWindow *w) {
            owner = w->parentWidget();
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            QCOMPARE(w->lstRecords->count(), 3);
            DoubleClickOneOfTwins(w->lstRecords, 1, 3);
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(opened, QString("frmTrovaClienti"));
        QCOMPARE(owner, static_cast<QWidget *>(f.editor));
        QCOMPARE(f.editor->txtCliente->text(), QString("Gomme Srl Bianchi Anna"));
        QCOMPARE(f.editor->txtViaCliente->text(), QString("Via Po 3"));
        QCOMPARE(f.editor->txtCapCliente->text(), QString("20121"));
        QCOMPARE(f.editor->txtCittaCliente->text(), QString("Milano"));
        QCOMPARE(f.editor->txtProvCliente->currentText(), QString("MI"));
        QCOMPARE(f.editor->txtCodFiscCliente->text(), QString("BNCNNA80A41F205X"));
        QCOMPARE(f.editor->txtIvaCliente->text(), QString()); // the card has none
        QCOMPARE(f.editor->txtRiferimenti->text(), QString("ordine 7"));
        QCOMPARE(f.editor->txtNumFatt->text(), QString("12"));
        QCOMPARE(f.editor->lblPosizione->text(), QString("4"));
        QCOMPARE(f.dialogs.calls.size(), 0);

        // Closed without a pick: nothing changes.
        Open<TSearchWindow>(f.editor->impCliente, [&](TSearchWindow *w) { QTest::mouseClick(w->btnAnnulla, Qt::LeftButton); });
        QCOMPARE(f.editor->txtCliente->text(), QString("Gomme Srl Bianchi Anna"));
    }

    // A pick from the card's search or re-contact list brings exactly the picked card onto the
    // card (every field, the box, the attachments) with its record number, never a later card
    // with the same line, nor from the re-contact list a card that is not flagged; the card
    // then saves it in place.
    void pickShowsTheCard_data() { AddRegistryRows(); }
    void pickShowsTheCard()
    {
        QFETCH(CardKind, kind);
        CardFixture f(kind);
        QVERIFY(f.ok);
        const QString same = (kind == CardKind::Customer ? "Cognome=Bianchi|Nome=Anna" : "Ditta=Bianchi|Titolare=Anna")
                             + QString("|Recapito=333|Note=uguale|Questioni=richiamare");
        WriteArchive(f.archive, Cards(kind, {"Ditta=Altro|Recapito=1",
                                             same + "|Ricontatta=" + Si + "|Email=primo|TelCasa= 0612 |File01=a.pdf|Desc01=ordine",
                                             same + "|Ricontatta=No|Email=secondo|TelCasa=0699"}));
        RunSearch(f, [&](TSearchWindow *w) {
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            QCOMPARE(w->lstRecords->count(), 3);
            QCOMPARE(w->lstRecords->lineText(RowOfRecord(w->lstRecords, 2)),
                     w->lstRecords->lineText(RowOfRecord(w->lstRecords, 3)));
            DoubleClickRow(w->lstRecords, RowOfRecord(w->lstRecords, 2));
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(f.card->lblPosizione->text(), QString("2"));
        QCOMPARE(f.card->fieldText("Email"), QString("primo"));
        QCOMPARE(f.card->fieldText("TelCasa"), QString("0612"));
        QVERIFY(f.registry()->chkRicontatta->isChecked());
        QCOMPARE(f.card->lblFile[0]->text(), QString("a.pdf"));
        QCOMPARE(f.card->lblDesc[0]->text(), QString("ordine"));

        f.card->cmdUltimoClick();
        QCOMPARE(f.card->fieldText("Email"), QString("secondo"));
        RunRecontact(f, [&](TListWindow *w) {
            QCOMPARE(ListedRecords(w->lstRecords), QList<int>{2});
            DoubleClickRow(w->lstRecords, 0);
        });
        QCOMPARE(f.card->lblPosizione->text(), QString("2"));
        QCOMPARE(f.card->fieldText("Email"), QString("primo"));
        QVERIFY(f.registry()->chkRicontatta->isChecked());

        f.set("Note=cambiata");
        QVERIFY(f.card->cmdSalvaClick());
        QCOMPARE(f.count(), 3);
        QCOMPARE(f.record(2).text("Note"), QString("cambiata"));
        QCOMPARE(f.record(3).text("Note"), QString("uguale"));
        QCOMPARE(f.dialogs.texts(DialogCall::Plain), QStringList());
    }

    // A search opened with nowhere to hand a pick, or no line selected: the double-click writes
    // nothing (into no editor, no card) and closes the window.
    void pickThatWritesNothing_data()
    {
        QTest::addColumn<CardKind>("kind");
        QTest::addColumn<bool>("handed"); // the opener handed where a pick goes
        QTest::addColumn<bool>("select");
        QTest::newRow("customers, no pick handed") << CardKind::Customer << false << true;
        QTest::newRow("customers, no line") << CardKind::Customer << true << false;
        QTest::newRow("suppliers, no pick handed") << CardKind::Supplier << false << true;
        QTest::newRow("suppliers, no line") << CardKind::Supplier << true << false;
    }
    void pickThatWritesNothing()
    {
        QFETCH(CardKind, kind);
        QFETCH(bool, handed);
        QFETCH(bool, select);
        CardFixture f(kind);
        QVERIFY(f.ok);
        WriteArchive(f.archive, Cards(kind, {Case(kind).nameField + "=Rossi|IndirizzoRes=Via Roma 1|ComuneRes=Roma"}));
        // The window set lives across the rows: a card or an editor keeps what an earlier row
        // showed on it, so "writes nothing" is "is as it was before the pick".
        const std::array<TCardWindow *, 2> cards{frmClienti, frmFornitori};
        std::array<QString, 2> names, positions;
        for (size_t i = 0; i < cards.size(); ++i) {
            names[i] = cards[i]->fieldText("Ditta");
            positions[i] = cards[i]->lblPosizione->text();
        }
        const QString editorCustomer = frmPreventivi->txtCliente->text();
        bool closed = false;
        const auto open = [&] {
            if (handed)
                QTest::mouseClick(f.find("cmdTrova"), Qt::LeftButton);
            else if (kind == CardKind::Customer)
                RunArchiveWindow<TfrmTrovaClienti>(frmClienti);
            else
                RunArchiveWindow<TfrmTrovaFornitori>(frmFornitori);
        };
        OpenBy<TSearchWindow>(open, [&](TSearchWindow *w) {
            QCOMPARE(w->picks(), handed);
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            QCOMPARE(w->lstRecords->count(), 1);
            if (select)
                DoubleClickRow(w->lstRecords, 0);
            else
                DoubleClickNowhere(w->lstRecords);
            closed = !w->isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(frmPreventivi->txtCliente->text(), editorCustomer);
        for (size_t i = 0; i < cards.size(); ++i) {
            QCOMPARE(cards[i]->fieldText("Ditta"), names[i]);
            QCOMPARE(cards[i]->lblPosizione->text(), positions[i]);
        }
        QCOMPARE(f.dialogs.calls.size(), 0);
    }

    // The re-contact lists: exactly the cards whose flag is "Sì" (not "sì", not "No", not
    // empty), with their open questions, sorted; find-next over them.
    void recontactList_data() { AddRegistryRows(); }
    void recontactList()
    {
        QFETCH(CardKind, kind);
        CardFixture f(kind);
        QVERIFY(f.ok);
        const QString name = Case(kind).nameField;
        const QList<Record> cards = Cards(kind, {name + "=Rossi|Questioni=richiamare|Ricontatta=" + Si,
                                                     name + "=Bianchi|Questioni=preventivo|Ricontatta=" + Si,
                                                     name + "=Verdi|Ricontatta=No",
                                                     name + "=Neri|Ricontatta=s\u00EC",
                                                     name + "=Gialli",
                                                     name + "=rossini|Ricontatta=" + Si});
        WriteArchive(f.archive, cards);
        QStringList lines;
        QList<int> found;
        RunRecontact(f, [&](TListWindow *w) {
            QCOMPARE(FocusName(), QString("txtTrova"));
            QCOMPARE(ListedRecords(w->lstRecords), (QList<int>{2, 1, 6}));
            QCOMPARE(w->lstRecords->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            lines = ItemTexts(w->lstRecords);
            QTest::keyClicks(w->txtTrova, "ROSS");
            QTest::keyClick(w->txtTrova, Qt::Key_Return);
            QCOMPARE(FocusName(), QString("btnTrova"));
            for (int i = 0; i < 3; ++i) {
                QTest::mouseClick(w->btnTrova, Qt::LeftButton);
                found << w->lstRecords->currentRow();
            }
            w->txtTrova->setText("prev");
            QTest::mouseClick(w->btnTrova, Qt::LeftButton);
            found << w->lstRecords->currentRow();
            w->closeForm();
        });
        QCOMPARE(lines, (QStringList{RecontactLine(kind, cards[1]), RecontactLine(kind, cards[0]),
                                     RecontactLine(kind, cards[5])}));
        QVERIFY(lines[1].endsWith("  richiamare"));
        QCOMPARE(found, (QList<int>{1, 2, 1, 0})); // same text goes on and wraps; a new text starts over
        QCOMPARE(f.dialogs.calls.size(), 0);

        // No flagged card: an empty list, and "Trova" says there is nothing to look in.
        WriteArchive(f.archive, Cards(kind, {name + "=Verdi|Ricontatta=No"}));
        RunRecontact(f, [&](TListWindow *w) {
            QCOMPARE(w->lstRecords->count(), 0);
            QTest::mouseClick(w->btnTrova, Qt::LeftButton);
            DoubleClickNowhere(w->lstRecords);
        });
        QCOMPARE(f.dialogs.texts(DialogCall::Plain), QStringList{ListEmptyNotice});
    }

    // An archive that cannot be read: the search says so and stays on its criteria, the list
    // and the grid say so, each with the cause, and such a grid is not exported.
    void unreadableArchive_data() { AddRegistryRows(); }
    void unreadableArchive()
    {
        QFETCH(CardKind, kind);
        CardFixture f(kind);
        QVERIFY(f.ok);
        QVERIFY(QDir().mkpath(f.archive)); // a folder where the archive should be
        RunSearch(f, [&](TSearchWindow *w) {
            w->criteria[0]->setText("rossi");
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            QVERIFY(w->panAvvio->isVisible());
            QVERIFY(!w->panContainer->isVisible());
            QCOMPARE(w->criteria[0]->text(), QString("rossi"));
            w->closeForm();
        });
        RunRecontact(f, [&](TListWindow *w) { w->closeForm(); });
        RunExport(f, [&](TExportWindow *w) {
            QCOMPARE(w->gridModel()->rowCount(), EmptyGridRows);
            QTest::mouseClick(w->cmdEsporta, Qt::LeftButton);
            w->closeForm();
        });
        const QString told = ArchiveAccessError + QStringLiteral("\n\r\n\r")
                             + FileReadError(f.archive, QStringLiteral("non è un file ordinario"));
        QCOMPARE(f.dialogs.texts(DialogCall::Plain), QStringList(4, told));
        QCOMPARE(f.dialogs.count(DialogCall::Question), 0);
        QVERIFY(!QFile::exists(f.folder.path(Case(kind).exportFile)));
    }

    // An archive cut short while its export grid is shown: the rows it no longer holds show
    // empty, the window says so once, and such a grid is not exported.
    void archiveCutWhileGridShown_data() { AddRegistryRows(); }
    void archiveCutWhileGridShown()
    {
        QFETCH(CardKind, kind);
        CardFixture f(kind);
        QVERIFY(f.ok);
        QStringList cards;
        for (int k = 1; k <= 300; ++k)
            cards << Case(kind).nameField + QStringLiteral("=Scheda %1").arg(k);
        const QList<Record> records = Cards(kind, cards);
        WriteArchive(f.archive, records);
        RunExport(f, [&](TExportWindow *w) {
            ExportGridModel *m = w->gridModel();
            QCOMPARE(m->rowCount(), 300);
            QCOMPARE(m->data(m->index(0, 1)).toString().trimmed(), QString("Scheda 1"));
            QVERIFY(QFile::resize(f.archive, 10 * records.first().bytes().size()));
            const QModelIndex far = m->index(250, 1);
            w->grdRecords->scrollTo(far);
            w->grdRecords->viewport()->repaint();
            QCOMPARE(m->data(far).toString().trimmed(), QString());
            QCoreApplication::processEvents();
            QCOMPARE(f.dialogs.texts(DialogCall::Plain), QStringList{ArchiveAccessError});
            m->data(m->index(290, 1)); // asked again: not told again
            QCoreApplication::processEvents();
            QCOMPARE(f.dialogs.texts(DialogCall::Plain), QStringList{ArchiveAccessError});
            QTest::mouseClick(w->cmdEsporta, Qt::LeftButton);
            w->closeForm();
        });
        QCOMPARE(f.dialogs.texts(DialogCall::Plain), QStringList(2, ArchiveAccessError));
        QCOMPARE(f.dialogs.count(DialogCall::Question), 0);
        QVERIFY(!QFile::exists(f.folder.path(Case(kind).exportFile)));
    }

    // The printed lists: the window's title and every line, after the print dialog.
    void printedLists_data() { AddRegistryRows(); }
    void printedLists()
    {
        QFETCH(CardKind, kind);
        CardFixture f(kind);
        QVERIFY(f.ok);
        const QString name = Case(kind).nameField;
        WriteArchive(f.archive, Cards(kind, {name + "=Gialli Stampati|Ricontatta=" + Si}));
        f.dialogs.printToFile = f.folder.path("ricerca.pdf");
        RunSearch(f, [&](TSearchWindow *w) {
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            QTest::mouseClick(w->btnStampa, Qt::LeftButton);
            w->closeForm();
        });
        f.dialogs.printToFile = f.folder.path("ricontatti.pdf");
        RunRecontact(f, [&](TListWindow *w) {
            QTest::mouseClick(w->btnStampa, Qt::LeftButton);
            w->closeForm();
        });
        QCOMPARE(f.dialogs.count(DialogCall::Print), 2);
        const QString search = PdfText(f.folder.path("ricerca.pdf")), recontact = PdfText(f.folder.path("ricontatti.pdf"));
        QVERIFY2(search.contains(Case(kind).searchTitle + "\n"), qPrintable(search));
        QVERIFY2(recontact.contains(Case(kind).recontactTitle), qPrintable(recontact));
        for (const QString &text : {search, recontact})
            QVERIFY(text.contains("Gialli Stampati"));
    }

    // The customer export of a small archive, byte for byte: the header, the name and town
    // columns joined and trimmed, escaped cells, "€" and "ì" in Windows-1252; the grid numbers
    // its rows, and a cell edited in the grid is what the file holds.
    void customerExportBytes()
    {
        CardFixture f(CardKind::Customer);
        QVERIFY(f.ok);
        WriteArchive(f.archive,
                     Cards(CardKind::Customer,
                           {QString::fromUtf8("Cognome= Rossi |Ditta=Gomme & Cerchi <Srl>|Sesso=M|ComuneRes=Forlì|ProvRes=FC"
                                              "|Note=sconto 5 €|DataNasc=01/01/1980|Ricontatta=Sì|File01=a.pdf"),
                            "Cognome=Verdi|Nome=Anna|Questioni=vecchia"}));
        QByteArray file;
        QString path;
        RunExport(f, [&](TExportWindow *w) {
            ExportGridModel *m = w->gridModel();
            QCOMPARE(m->rowCount(), 2);
            QCOMPARE(m->columnCount(), 26);
            QCOMPARE(m->data(m->index(1, 0)).toString(), QString("2"));
            QCOMPARE(m->data(m->index(1, 1)).toString(), QString("Verdi Anna"));
            QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QString("Cliente"));
            QVERIFY(!m->setData(m->index(1, 1), "x")); // read-only
            QVERIFY(m->setData(m->index(1, 23), "nuova"));
            QTest::mouseClick(w->cmdEsporta, Qt::LeftButton);
            path = w->exportPath();
            file = FileBytes(path);
            w->closeForm();
        });
        QCOMPARE(f.dialogs.texts(DialogCall::Question), (QStringList{ExportQuestion, ExportDoneQuestion}));
        QCOMPARE(f.dialogs.texts(DialogCall::Shell), QStringList{'"' + f.folder.path("Clienti.xls") + '"'});
        QCOMPARE(path, f.folder.path("Clienti.xls"));

        // The header row and the two customers, the note typed into the grid, in windows-1252.
        QCOMPARE(file, FixtureBytes("exports/Clienti.xls"));
    }

    // The export window's status line: each command picture puts its hint there, and the pointer
    // over the window, its panel, the grid or the background rectangles clears it.
    void exportStatusHints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        QTest::newRow("export picture") << "cmdEsporta" << ExportHint;
        QTest::newRow("guide picture") << "cmdGuida" << ExportGuideHint;
        QTest::newRow("exit picture") << "cmdEsci" << ExportExitHint;
        QTest::newRow("grid cells") << "grdRecords" << QString();
        QTest::newRow("grid header") << "grdRecords header" << QString();
        QTest::newRow("panel") << "panContainer" << QString();
        QTest::newRow("commands' background") << "shpSfondo" << QString();
        QTest::newRow("status background") << "shpInfo" << QString();
    }
    void exportStatusHints()
    {
        QFETCH(QString, control);
        QFETCH(QString, expected);
        CardFixture f(CardKind::Customer);
        QVERIFY(f.ok);
        QString shown;
        RunExport(f, [&](TExportWindow *w) {
            QWidget *target = control == "grdRecords"          ? w->grdRecords->viewport()
                              : control == "grdRecords header" ? w->grdRecords->horizontalHeader()->viewport()
                                                               : w->findChild<QWidget *>(control);
            QVERIFY(target);
            w->panInfo->setText("un suggerimento precedente");
            SendMouseMove(target);
            shown = w->panInfo->text();
            w->closeForm();
        });
        QCOMPARE(shown, expected);
    }

    // An empty archive: ten empty grid rows, and a file of the header and ten rows of empty
    // cells. No to the first question writes nothing; No to the second opens nothing.
    // The file written, the desktop cannot open it: a warning names the file, which stays written.
    void exportedFileNotOpened_data() { AddRegistryRows(); }
    void exportedFileNotOpened()
    {
        QFETCH(CardKind, kind);
        CardFixture f(kind);
        QVERIFY(f.ok);
        const QString path = f.folder.path(Case(kind).exportFile);
        f.dialogs.shellAnswers = {false};
        RunExport(f, [&](TExportWindow *w) {
            w->cmdEsportaClick();
            QVERIFY(w->isVisible()); // the window stays
            w->closeForm();
        });
        QCOMPARE(f.dialogs.texts(DialogCall::Shell), QStringList{'"' + path + '"'});
        QCOMPARE(f.dialogs.count(DialogCall::Notice), 1);
        QCOMPARE(f.dialogs.lastNotice().kind, NoticeKind::Warning);
        QCOMPARE(f.dialogs.lastNotice().text,
                 QString::fromUtf8("Attenzione: non è stato possibile aprire il file %1.\r\n\r\nVerificare che il file esista e che "
                                   "sul computer sia installato un programma in grado di aprirlo.")
                     .arg(QDir::toNativeSeparators(path)));
        QVERIFY(FileBytes(path).startsWith(Head));
    }

    void emptyArchiveAndAnswers_data() { AddRegistryRows(); }
    void emptyArchiveAndAnswers()
    {
        QFETCH(CardKind, kind);
        CardFixture f(kind);
        QVERIFY(f.ok);
        const QString path = f.folder.path(Case(kind).exportFile);
        QVERIFY(WriteFile(path, "precedente"));
        QByteArray file;
        RunExport(f, [&](TExportWindow *w) {
            QCOMPARE(w->gridModel()->rowCount(), EmptyGridRows);
            f.dialogs.questionAnswers = {false};
            w->cmdEsportaClick();
            QCOMPARE(FileBytes(path), QByteArray("precedente"));
            f.dialogs.questionAnswers = {true, false};
            w->cmdEsportaClick();
            file = FileBytes(path);
            w->closeForm();
        });
        QCOMPARE(f.dialogs.count(DialogCall::Shell), 0);
        QCOMPARE(f.dialogs.count(DialogCall::Notice), 0);
        QCOMPARE(int(file.count("font-weight: bold;")), Case(kind).exportedColumns);
        QCOMPARE(int(file.count("<tr>")), 1 + EmptyGridRows);
        QCOMPARE(int(file.count("\"></td>")), Case(kind).exportedColumns * EmptyGridRows);
        QVERIFY(file.startsWith(Head));
        QVERIFY(file.endsWith("</tr></table></body></html>"));
    }

    // A file that cannot be written: ExportErrorMessage with the cause, no success question, the
    // earlier file whole.
    void failedWriteKeepsTheEarlierFile_data() { AddRegistryRows(); }
    void failedWriteKeepsTheEarlierFile()
    {
        QFETCH(CardKind, kind);
        CardFixture f(kind);
        QVERIFY(f.ok);
        QStringList cards;
        for (int i = 1; i <= 40; ++i)
            cards << QStringLiteral("Ditta=Ditta numero %1|Note=%2").arg(i).arg(QString(200, QLatin1Char('n')));
        WriteArchive(f.archive, Cards(kind, cards));
        const QByteArray earlier("un'esportazione precedente");
        const QString path = f.folder.path(Case(kind).exportFile);
        QVERIFY(WriteFile(path, earlier));
        RunExport(f, [&](TExportWindow *w) {
            FileSizeLimit full(4096);
            QVERIFY(full.ok());
            w->cmdEsportaClick();
            w->closeForm();
        });
        QCOMPARE(f.dialogs.texts(DialogCall::Plain),
                 QStringList{ExportErrorMessage + QStringLiteral("\n\r\n\r") + WholeFileWriteError(path, QStringLiteral("file troppo grande"))});
        QCOMPARE(f.dialogs.texts(DialogCall::Question), QStringList{ExportQuestion});
        QCOMPARE(FileBytes(path), earlier);
    }
};

QTEST_MAIN(TestRegistryWindows)
#include "tst_registry_windows.moc"
