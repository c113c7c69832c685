// The import of a quote into the invoice editor: the year step, the search of the year's quote
// archive, and the picked quote copied into the invoice on screen, which then saves it.
#include "archive_windows/ListWindow.h"
#include "shared_dialogs/data/Ini.h"
#include "common/data/Messages.h"
#include "common/data/WholeFile.h"
#include "invoice_services/ImportaPrev.h"
#include "shared_dialogs/data/NumberingSettings.h"
#include "support/DocumentRecords.h"
#include "support/DocumentTestTools.h"
#include "support/EditorFixture.h"
#include "support/RecordFixtures.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMap>
#include <functional>

namespace {

// Opens the import from the editor's button (or, not handed where a pick goes, over the editor
// alone); act works the window (shown, not modal).
void RunImport(TDocumentEditor *editor, const std::function<void(TfrmImportaPrev *)> &act, bool handed = true)
{
    SetModalHook([&](QDialog *d) {
        d->show();
        d->activateWindow();
        QTRY_VERIFY(d->isActiveWindow());
        auto *w = qobject_cast<TfrmImportaPrev *>(d);
        QVERIFY(w);
        act(w);
    });
    if (handed)
        QTest::mouseClick(editor->findChild<QWidget *>(QStringLiteral("cmdImpPreventivo")), Qt::LeftButton);
    else
        RunArchiveWindow<TfrmImportaPrev>(editor);
    SetModalHook({});
}

// The keys of a section of a settings file, in file order.
QStringList SectionKeys(const QString &path, const QString &section)
{
    QStringList keys;
    bool inside = false;
    for (const QString &line : QString::fromLatin1(FileBytes(path)).split("\r\n")) {
        if (line.startsWith('['))
            inside = line == '[' + section + ']';
        else if (inside && line.contains('='))
            keys << line.left(line.indexOf('='));
    }
    return keys;
}

// The year step with a year, then a search with the customer criterion.
void OpenYearAndSearch(TfrmImportaPrev *w, const QString &year, const QString &customer)
{
    w->txtAnno->setText(year);
    QTest::mouseClick(w->btnApri, Qt::LeftButton);
    w->findChild<TEdit *>(QStringLiteral("txtCliente"))->setText(customer);
    QTest::mouseClick(w->btnCerca, Qt::LeftButton);
}

void DoubleClickRow(TRecordList *list, int row)
{
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->rowRect(row).center());
}

// A quote whose stored totals are those of its rows: 2 x 10,50 taxable, 1 x 5,00 exempt, VAT 22.
Record SampleQuote()
{
    return MakeRecord(DocumentLayout(),
                      "NumFatt= 12 |Data=10/02/2026 |Ditta=Ditta del preventivo|Libero01=libero|Cliente=Rossi Mario"
                      "|ViaCliente=Via Roma 1|CapCliente=47121|CittaCliente=Forl\u00EC|ProvCliente=FC|IvaCliente=01234567890"
                      "|CodFiscCliente=RSSMRA80A01D704X|Riferimenti=Ordine 4|Pagamento=Bonifico|Banca=Banca Uno"
                      "|Iban=IT60X0542811101000000123456|Veicolo=Sede|Marca=Vettore|Colore=Scatole|Immatricolazione=Franco"
                      "|Alimentazione=Vendita|Targa=3 colli|Quant01=2|Codice01=PN-1|Desc01=Pneumatico|Prezzo01=10,50"
                      "|Importo01=21,00|Es01=No|Es02=x|Quant03=1|Codice03=SV-3|Desc03=Servizio esente|Prezzo03=5,00"
                      "|Importo03=5,00|Es03=S\u00EC|TotImponibile=21,00|PercIva=22|TotImposta=4,62|TotIva=25,62"
                      "|TotEsente=5,00|TotFattura=30,62|Note=Consegna in sede|Saldata=S\u00EC");
}

} // namespace

class TestImportaPrev : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase() { DestroyWindowSet(); }
    // The year must have four digits; a good year opens the criteria without touching a file.
    void yearStep_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("opens");
        QTest::newRow("two digits") << "23" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("five digits") << "20231" << false;
        QTest::newRow("a path") << "../x" << false;
        QTest::newRow("four digits") << "2023" << true;
    }
    void yearStep()
    {
        QFETCH(QString, year);
        QFETCH(bool, opens);
        EditorFixture f(DocumentKind::Invoice);
        RunImport(f.editor, [&](TfrmImportaPrev *w) {
            QCOMPARE(w->txtAnno->text(), f.k.year);
            QCOMPARE(FocusName(), QString("txtAnno"));
            w->txtAnno->setText(year);
            QTest::mouseClick(w->btnApri, Qt::LeftButton);
            QCOMPARE(w->panAvvio->isVisible(), opens);
            QCOMPARE(w->panAnno->isVisible(), !opens);
            QCOMPARE(FocusName(), QString(opens ? "txtNumFatt" : "txtAnno"));
            QCOMPARE(w->lblFile->text(), opens ? f.folder.path(year + ".pre") : QString());
            w->closeForm();
        });
        QCOMPARE(f.dialogs.texts(DialogCall::Notice), opens ? QStringList() : QStringList{YearDigitsWarning});
        QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files), QStringList());
    }

    // A quote imported into a new invoice, numbered and saved: the invoice file holds the quote's
    // customer, rows, flags, totals, transport data and the reference; the invoice keeps its own
    // number, date, company block, free fields and paid flag; the quote file is untouched.
    void importedQuoteIsSavedWithTheInvoice()
    {
        EditorFixture f(DocumentKind::Invoice);
        const QString quotes = f.folder.path("2026.pre");
        WriteArchive(quotes, {MakeRecord(DocumentLayout(), "NumFatt=11|Cliente=Verdi Anna"), SampleQuote()});
        const QByteArray quoteBytes = FileBytes(quotes);

        f.editor->cmdNuovoClick();
        const QString number = f.editor->txtNumFatt->text();
        QVERIFY(!number.isEmpty());
        f.editor->txtDitta->setText("Mia Ditta");
        f.editor->txtLibero02->setText("mio campo");
        f.editor->chkSaldata->setChecked(true);
        f.editor->chkEs[1]->setChecked(true); // row 2: the quote's flag "x" keeps it
        f.editor->txtDesc[9]->setText("riga vecchia");
        f.editor->txtRiferimenti->setText("da sostituire");

        QStringList lines;
        RunImport(f.editor, [&](TfrmImportaPrev *w) {
            OpenYearAndSearch(w, "2026", "rossi");
            QCOMPARE(w->lblTrovate->text(), QString("Il presente elenco contiene 1 schede."));
            for (int i = 0; i < w->lstRecords->count(); ++i)
                lines << w->lstRecords->lineText(i);
            DoubleClickRow(w->lstRecords, 0);
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.at(0).startsWith("Prev. n. " + PadText("12 del 10/02/2026", 25) + "  Rossi Mario"));
        QCOMPARE(f.dialogs.calls.size(), 0);

        TDocumentEditor *e = f.editor;
        QCOMPARE(e->txtRiferimenti->text(), QString("Preventivo n. 12 del 10/02/2026"));
        QCOMPARE(e->txtCittaCliente->text(), QString::fromUtf8("Forlì"));
        QCOMPARE(e->txtProvCliente->currentText(), QString("FC"));
        QCOMPARE(e->txtImporto[0]->text(), QString("21,00"));
        QCOMPARE(e->txtDesc[9]->text(), QString());
        QVERIFY(!e->chkEs[0]->isChecked());
        QVERIFY(e->chkEs[1]->isChecked());
        QVERIFY(e->chkEs[2]->isChecked());
        QCOMPARE(e->txtTotFattura->text(), QString("30,62"));
        QCOMPARE(e->memTarga->text(), QString("3 colli"));
        QCOMPARE(e->txtNumFatt->text(), number);
        QCOMPARE(e->txtData->text(), f.k.todayText);
        QCOMPARE(e->txtDitta->text(), QString("Mia Ditta"));
        QCOMPARE(e->txtLibero01->text(), QString());
        QCOMPARE(e->txtLibero02->text(), QString("mio campo"));
        QVERIFY(e->chkSaldata->isChecked());
        QCOMPARE(e->lblPosizione->text(), QString());

        QVERIFY(e->cmdSalvaClick());
        const QList<Record> invoices = ReadArchive(f.archive);
        QCOMPARE(invoices.size(), 1);
        const Record &saved = invoices.first();
        const Record quote = SampleQuote();
        for (const QString &field : QStringList{"Cliente", "ViaCliente", "CapCliente", "CittaCliente", "ProvCliente", "IvaCliente",
                                     "CodFiscCliente", "Pagamento", "Banca", "Iban", "Note", "TotImponibile", "PercIva",
                                     "TotImposta", "TotIva", "TotEsente", "TotFattura", "Veicolo", "Marca", "Colore",
                                     "Immatricolazione", "Alimentazione", "Targa"})
            QCOMPARE(saved.text(field), quote.text(field));
        for (int row = 1; row <= DocumentRowCount; ++row)
            for (const QString &stem : QStringList{"Quant", "Codice", "Desc", "Prezzo", "PercSconto", "Importo"})
                QCOMPARE(saved.text(RowFieldName(stem, row)), quote.text(RowFieldName(stem, row)));
        QCOMPARE(saved.text("Es01"), QString("No"));
        QCOMPARE(saved.text("Es02"), Si);
        QCOMPARE(saved.text("Es03"), Si);
        QCOMPARE(saved.text("Es04"), QString("No"));
        QCOMPARE(saved.text("Riferimenti"), QString("Preventivo n. 12 del 10/02/2026"));
        QCOMPARE(saved.text("NumFatt"), number);
        QCOMPARE(saved.text("Ditta"), QString("Mia Ditta"));
        QCOMPARE(saved.text("Libero01"), QString());
        QCOMPARE(saved.text("Saldata"), Si);
        QCOMPARE(FileBytes(quotes), quoteBytes);
    }

    // The import puts the quote's payment, bank, IBAN and VAT rate into the company block on
    // screen, and only there: what "Esci" writes is the block as the user left it after the last
    // change made to it (typed, pasted, and as the VAT rate's leaving rule wrote it), taken before
    // or after an import; a block nobody changed since the editor was shown or since a stored
    // record was shown leaves the settings file byte for byte.
    void importKeepsTheCompanyBlockMark_data()
    {
        // Steps: t " XYZ" typed at the end of "Campo libero 2"; v "10" typed over "IVA", then Tab;
        // w "10,50" typed over "IVA", then Tab; x "10,50" typed over "IVA", the focus left there;
        // k Tab out of "IVA"; l "it60x" typed into "IBAN" (upper case as it is typed); b "Banca
        // Due" pasted over "Banca d'appoggio" (Ctrl+V); n "Nuovo"; s a customer and "Salva" (the
        // invoice stores the payment and rate on screen); i the import of the quote of "Rossi"
        // (payment "Bonifico", rate 22); e the import of the quote of "Bianchi" (no payment, bank,
        // IBAN or rate); f "|<"; z "Banca Łódź" pasted over "Banca d'appoggio" ("Ł" cannot
        // be stored); r "Esci" refused naming that box, which shows the pasted text again; m the
        // box mended by typing "Banca Lodz" over it (a typed change: the block on screen is kept).
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("written"); // the whole company block, "Key=value|..."; empty: file unchanged
        const QByteArray block = "[Ditta Emittente]\r\nNome=Mia Ditta\r\nCampo Libero 2=nota\r\nPagamento=Contanti\r\n"
                                 "Aliquota Iva=21\r\n";
        const QByteArray payment = "[Ditta Emittente]\r\nPagamento=Bonifico\r\nAliquota Iva=22\r\n";
        const QByteArray noBlock = "[Numerazione Fatture]\r\nInizio=1\r\n";
        const QString ours = "Nome=Mia Ditta|Campo Libero 2=nota XYZ|Pagamento=Contanti|Aliquota Iva=21";
        QTest::newRow("typed, import") << block << "ti" << ours;
        QTest::newRow("typed, import, import") << block << "tie" << ours;
        QTest::newRow("import, typed") << block << "it"
                                       << "Nome=Mia Ditta|Campo Libero 2=nota XYZ|Pagamento=Bonifico|Banca Appoggio=Banca Uno"
                                          "|Iban=IT60X0542811101000000123456|Aliquota Iva=22";
        QTest::newRow("import alone") << block << "i" << QString();
        QTest::newRow("typed, import, a record shown") << block << "tif" << QString();
        QTest::newRow("typed, a record shown, import") << block << "tfi" << QString();
        QTest::newRow("new, rate typed, import of empty payment and rate")
            << payment << "nve" << "Pagamento=Bonifico|Aliquota Iva=10";
        QTest::newRow("no block: new, rate typed, saved, import of empty payment and rate")
            << noBlock << "nvse" << "Aliquota Iva=10";
        // The invoice is saved with the quote's "Bonifico" and 22; the settings keep the typed rate.
        QTest::newRow("no block: new, rate typed, import, saved") << noBlock << "nvis" << "Aliquota Iva=10";
        QTest::newRow("no block: new, rate typed, first") << noBlock << "nvf" << QString();
        QTest::newRow("new, rate typed, first") << payment << "nvf" << QString();
        QTest::newRow("rate typed and put in number form on leaving, import")
            << payment << "we" << "Pagamento=Bonifico|Aliquota Iva=10,5";
        QTest::newRow("rate typed, import, leaving the imported rate")
            << payment << "xek" << "Pagamento=Bonifico|Aliquota Iva=10,50";
        QTest::newRow("bank pasted, import") << payment << "be" << "Pagamento=Bonifico|Banca Appoggio=Banca Due|Aliquota Iva=22";
        QTest::newRow("import, bank pasted") << payment << "eb" << "Banca Appoggio=Banca Due";
        QTest::newRow("IBAN typed in lower case, import") << payment << "le" << "Pagamento=Bonifico|Iban=IT60X|Aliquota Iva=22";
        QTest::newRow("refused bank pasted, import: refused, mended")
            << block << "zirm"
            << "Nome=Mia Ditta|Campo Libero 2=nota|Pagamento=Bonifico|Banca Appoggio=Banca Lodz"
               "|Iban=IT60X0542811101000000123456|Aliquota Iva=22";
        QTest::newRow("refused bank pasted, import of an empty bank: refused, mended")
            << payment << "zerm" << "Banca Appoggio=Banca Lodz";
        QTest::newRow("refused bank pasted, import, refused, import again: refused again, mended")
            << payment << "zirerm" << "Banca Appoggio=Banca Lodz";
        QTest::newRow("refused bank pasted, import, a record shown") << block << "zif" << QString();
    }
    void importKeepsTheCompanyBlockMark()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, steps);
        QFETCH(QString, written);
        EditorFixture f(DocumentKind::Invoice);
        WriteArchive(f.folder.path("2026.pre"), {SampleQuote(), MakeRecord(DocumentLayout(), "NumFatt=7|Cliente=Bianchi|Note=vuoto")});
        WriteArchive(f.archive, {MakeRecord(DocumentLayout(), "NumFatt=1|Ditta=Ditta della fattura|Libero02=sua nota")});
        QVERIFY(WriteFile(f.settings, settings));
        f.editor->hide();
        ShowForm(f.editor);
        // Active, as the user sees it: leaving a field runs its leaving rule.
        QApplication::setActiveWindow(f.editor);
        QVERIFY(QTest::qWaitForWindowActive(f.editor));
        const auto typeOver = [&](TEdit *edit, const QString &text) {
            edit->setFocus(Qt::MouseFocusReason);
            edit->selectAll();
            QTest::keyClicks(edit, text);
            QCOMPARE(edit->text(), text);
        };
        const auto import = [&](const QString &customer, const QString &payment) {
            RunImport(f.editor, [&](TfrmImportaPrev *w) {
                OpenYearAndSearch(w, "2026", customer);
                QCOMPARE(w->lstRecords->count(), 1);
                DoubleClickRow(w->lstRecords, 0);
            });
            QCOMPARE(f.editor->txtPagamento->text(), payment);
            QApplication::setActiveWindow(f.editor);
            QVERIFY(QTest::qWaitForWindowActive(f.editor));
        };
        for (const QChar step : steps) {
            switch (step.toLatin1()) {
            case 't':
                f.editor->txtLibero02->setFocus(Qt::MouseFocusReason);
                f.editor->txtLibero02->end(false);
                QTest::keyClicks(f.editor->txtLibero02, " XYZ");
                break;
            case 'v':
                typeOver(f.editor->txtPercIva, "10");
                QTest::keyClick(f.editor->txtPercIva, Qt::Key_Tab);
                break;
            case 'w':
                typeOver(f.editor->txtPercIva, "10,50");
                QTest::keyClick(f.editor->txtPercIva, Qt::Key_Tab);
                QCOMPARE(f.editor->txtPercIva->text(), QString("10,5"));
                break;
            case 'x':
                typeOver(f.editor->txtPercIva, "10,50");
                break;
            case 'k':
                f.editor->txtPercIva->setFocus(Qt::MouseFocusReason);
                QTest::keyClick(f.editor->txtPercIva, Qt::Key_Tab);
                QVERIFY(!f.editor->txtPercIva->hasFocus());
                break;
            case 'l':
                f.editor->txtIban->setFocus(Qt::MouseFocusReason);
                QTest::keyClicks(f.editor->txtIban, "it60x");
                QCOMPARE(f.editor->txtIban->text(), QString("IT60X"));
                break;
            case 'b':
                f.editor->txtBanca->setFocus(Qt::MouseFocusReason);
                f.editor->txtBanca->selectAll();
                QApplication::clipboard()->setText("Banca Due");
                QTest::keyClick(f.editor->txtBanca, Qt::Key_V, Qt::ControlModifier);
                QCOMPARE(f.editor->txtBanca->text(), QString("Banca Due"));
                break;
            case 'n':
                QTest::mouseClick(f.editor->cmdNuovo, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
                QCOMPARE(f.editor->lblPosizione->text(), QString());
                break;
            case 's':
                f.editor->txtCliente->setFocus(Qt::MouseFocusReason);
                QTest::keyClicks(f.editor->txtCliente, "Neri");
                QTest::mouseClick(f.editor->cmdSalva, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
                QCOMPARE(f.dialogs.texts(DialogCall::Notice), QStringList{RecordAddedNotice});
                f.dialogs.clear();
                {
                    const Record saved = ReadArchive(f.archive).last();
                    QCOMPARE(saved.text("Pagamento"), f.editor->txtPagamento->text());
                    QCOMPARE(saved.text("PercIva"), f.editor->txtPercIva->text());
                }
                break;
            case 'i':
                import("rossi", "Bonifico");
                break;
            case 'e':
                import("bianchi", QString());
                QCOMPARE(f.editor->txtPercIva->text(), QString());
                break;
            case 'f':
                QTest::mouseClick(f.editor->cmdPrimo, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
                QCOMPARE(f.editor->txtDitta->text(), QString("Ditta della fattura"));
                break;
            case 'z':
                f.editor->txtBanca->setFocus(Qt::MouseFocusReason);
                f.editor->txtBanca->selectAll();
                QApplication::clipboard()->setText(QString::fromUtf8("Banca Łódź"));
                QTest::keyClick(f.editor->txtBanca, Qt::Key_V, Qt::ControlModifier);
                QCOMPARE(f.editor->txtBanca->text(), QString::fromUtf8("Banca Łódź"));
                break;
            case 'r':
                QTest::mouseClick(f.editor->cmdEsci, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
                QVERIFY(f.editor->isVisible());
                QCOMPARE(f.dialogs.texts(DialogCall::Notice),
                         QStringList{UnstorableCharacterWarning("Banca d'appoggio", QString::fromUtf8("Ł"))});
                f.dialogs.clear();
                QCOMPARE(FocusName(), QString("txtBanca"));
                QCOMPARE(f.editor->txtBanca->text(), QString::fromUtf8("Banca Łódź"));
                QCOMPARE(FileBytes(f.settings), settings);
                break;
            case 'm':
                typeOver(f.editor->txtBanca, "Banca Lodz");
                break;
            }
        }
        QTest::mouseClick(f.editor->cmdEsci, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!f.editor->isVisible());
        QCOMPARE(f.dialogs.calls.size(), 0);
        if (written.isEmpty()) {
            QCOMPARE(FileBytes(f.settings), settings);
            return;
        }
        // All thirteen keys, each once, those the row does not name empty (the keys the file held
        // stay where they were, the others follow them); any other section as it was.
        QMap<QString, QString> expected;
        for (const QString &pair : written.split('|')) {
            const qsizetype eq = pair.indexOf('=');
            expected.insert(pair.left(eq), pair.mid(eq + 1));
        }
        QStringList keys = SectionKeys(f.settings, "Ditta Emittente"), all = CompanyKeys();
        keys.sort();
        all.sort();
        QCOMPARE(keys, all);
        for (const QString &key : CompanyKeys())
            QCOMPARE(key + '=' + ReadProfileString(f.settings, "Ditta Emittente", key), key + '=' + expected.value(key));
        if (settings.startsWith("[Numerazione Fatture]"))
            QCOMPARE(ReadProfileString(f.settings, "Numerazione Fatture", "Inizio"), QString("1"));
    }

    // Quotes with identical lines: the picked one is imported, not the later twin.
    void identicalQuoteLines()
    {
        EditorFixture f(DocumentKind::Invoice);
        const QString same = "NumFatt=3|Data=01/02/2026|Cliente=Rossi|TotFattura=10,00|Note=";
        WriteArchive(f.folder.path("2026.pre"), {MakeRecord(DocumentLayout(), same + "prima"),
                                                 MakeRecord(DocumentLayout(), same + "seconda")});
        RunImport(f.editor, [&](TfrmImportaPrev *w) {
            OpenYearAndSearch(w, "2026", "");
            QCOMPARE(w->lstRecords->count(), 2);
            QCOMPARE(w->lstRecords->lineText(0), w->lstRecords->lineText(1));
            DoubleClickRow(w->lstRecords, 0);
        });
        QCOMPARE(f.editor->txtNote->text(), QString("prima"));
    }

    // Opened with nowhere to hand the quote, the import offers no pick and copies nothing.
    void noPickHandedImportsNothing()
    {
        EditorFixture f(DocumentKind::Invoice);
        WriteArchive(f.folder.path("2026.pre"), {SampleQuote()});
        RunImport(f.editor, [&](TfrmImportaPrev *w) {
            QVERIFY(!w->picks());
            OpenYearAndSearch(w, "2026", "");
            DoubleClickRow(w->lstRecords, 0);
            QVERIFY(!w->isVisible());
        }, false);
        QCOMPARE(f.editor->txtCliente->text(), QString());
        QCOMPARE(f.editor->txtRiferimenti->text(), QString());
    }

    // A quote archive that cannot be read: the search says so, with the cause, and stays on its
    // criteria; a failure at the pick says so, with the cause, closes the window and copies
    // nothing.
    void unreadableQuoteArchive()
    {
        EditorFixture f(DocumentKind::Invoice);
        const QString quotes = f.folder.path("2026.pre");
        QVERIFY(QDir().mkpath(quotes));
        RunImport(f.editor, [&](TfrmImportaPrev *w) {
            OpenYearAndSearch(w, "2026", "rossi");
            QVERIFY(w->panAvvio->isVisible());
            w->closeForm();
        });
        const QString told = ArchiveAccessError + QStringLiteral("\n\r\n\r") + FileReadError(quotes, QStringLiteral("non è un file ordinario"));
        QCOMPARE(f.dialogs.texts(DialogCall::Plain), QStringList{told});

        QVERIFY(QDir(quotes).removeRecursively());
        WriteArchive(quotes, {SampleQuote()});
        f.dialogs.clear();
        bool closed = false;
        RunImport(f.editor, [&](TfrmImportaPrev *w) {
            OpenYearAndSearch(w, "2026", "");
            QCOMPARE(w->lstRecords->count(), 1);
            QVERIFY(QFile::remove(quotes));
            QVERIFY(QDir().mkpath(quotes));
            DoubleClickRow(w->lstRecords, 0);
            closed = !w->isVisible();
        });
        QVERIFY(closed);
        QCOMPARE(f.dialogs.texts(DialogCall::Plain), QStringList{told});
        QCOMPARE(f.editor->txtCliente->text(), QString());
    }
};

QTEST_MAIN(TestImportaPrev)
#include "tst_importaprev.moc"
