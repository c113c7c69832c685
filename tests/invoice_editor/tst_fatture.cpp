// The pro-forma invoice editor's own cases: its captions and commands, its hints, the cut of
// row 10's discount, the windows its commands open, a filled invoice printed and exported, and
// the road of one invoice from the menu. What it shares with the quote editor is tested for both
// kinds in tst_document_editor.
#include "common/data/DocumentRecord.h"
#include "shared_dialogs/data/Ini.h"
#include "common/data/Messages.h"
#include "common/data/RecordFile.h"
#include "invoice_editor/DatiFattura.h"
#include "invoice_editor/Fatture.h"
#include "shared_dialogs/CodFisc.h"
#include "shared_dialogs/Guida.h"
#include "shared_dialogs/Logo.h"
#include "shared_dialogs/Numerazione.h"
#include "shared_dialogs/PartitaIVA.h"
#include "shell/Avvio.h"
#include "shell/MenuFatture.h"
#include "support/DocumentRecords.h"
#include "support/DocumentTestTools.h"
#include "support/EditorFixture.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <memory>

// Drives the pro-forma invoice window frmFatture and, in the last case, the menu window
// frmMenuFatture; m_f is made anew for each test function and dropped after it, so every case
// starts from the state the fixture sets up, and its folder, dialog log and settings paths are
// read back by the later cases.
class TestFatture : public QObject
{
    Q_OBJECT

    std::unique_ptr<EditorFixture> m_f;

private slots:
    // Qt Test calls init before every test function; a failing QVERIFY here fails that test
    // instead of letting it run on a fixture that did not set up.
    void init()
    {
        m_f = std::make_unique<EditorFixture>(DocumentKind::Invoice);
        QVERIFY(m_f->ok);
    }
    // cleanup runs after each test function, cleanupTestCase once after the last one, so
    // DestroyWindowSet runs only when no test needs the windows any more.
    void cleanup() { m_f.reset(); }
    void cleanupTestCase() { DestroyWindowSet(); }

    // Checks the texts that tell the invoice kind apart, and that the four invoice-only commands
    // exist as QLabel children: a lookup as any other class would make the check fail.
    void invoiceCaptionsAndCommands()
    {
        QCOMPARE(frmFatture->lblNumFatt->text(), QStringLiteral("Proforma n."));
        QCOMPARE(frmFatture->lblCliente->text(), QStringLiteral("Cognome e nome o ragione sociale Cliente:"));
        QCOMPARE(frmFatture->lblTotFattura->text(), QStringLiteral("TOTALE:"));
        QCOMPARE(frmFatture->chkSaldata->text(), QStringLiteral("Saldata"));
        for (const char *name : {"cmdImpPreventivo", "cmdRiepMensile", "cmdRiepTrimestrale", "cmdRiepAnnuale"})
            QVERIFY2(frmFatture->findChild<QLabel *>(QString::fromLatin1(name)), name);
    }

    // Each row pairs a control's object name with the status text panInfo must show when the
    // pointer enters that control.
    void statusHints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("new") << "cmdNuovo" << "Prepara la schermata per l'emissione di una nuova fattura proforma.";
        QTest::newRow("save") << "cmdSalva" << "Salva o aggiorna la fattura proforma corrente.";
        QTest::newRow("unpaid") << "cmdSospese" << "Visualizza il riepilogo delle fatture proforma non saldate.";
        QTest::newRow("previous") << "cmdIndietro" << "Visualizza la fattura proforma precedente in archivio.";
        QTest::newRow("next") << "cmdAvanti" << "Visualizza la fattura proforma successiva in archivio.";
        QTest::newRow("last") << "cmdUltimo" << "Visualizza l'ultima fattura proforma in archivio.";
        QTest::newRow("numbering") << "cmdNumerazione" << "Imposta il numero iniziale per la numerazione delle fatture proforma.";
        QTest::newRow("paid") << "chkSaldata" << "Contrassegna come fattura saldata.";
        QTest::newRow("quote import") << "cmdImpPreventivo" << "Importa i dati da un preventivo.";
        QTest::newRow("monthly") << "cmdRiepMensile" << "Visualizza il riepilogo mensile delle fatture proforma emesse.";
        QTest::newRow("quarterly") << "cmdRiepTrimestrale" << "Visualizza il riepilogo trimestrale delle fatture proforma emesse.";
        QTest::newRow("yearly") << "cmdRiepAnnuale" << "Visualizza il riepilogo annuale delle fatture proforma emesse.";
    }

    // An Enter event is sent straight to the control, so the hint comes from its own enter
    // handling; the mouse move on its parent at (1, 1) then must empty panInfo, which shows the
    // hint is not left standing.
    void statusHints()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        QWidget *w = frmFatture->findChild<QWidget *>(control);
        QVERIFY(w);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w, &enter);
        QCOMPARE(frmFatture->panInfo->text(), hint);
        // Moving over the frame of the command bar empties the status text again.
        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w->parentWidget(), &move);
        QCOMPARE(frmFatture->panInfo->text(), QString());
    }

    // Row 10's discount is cut to "12,345" and the totals emptied; row 9 keeps the full ten
    // characters and the total "1,00" set before the key stays.
    void rowTenDiscountIsCutOnKeyRelease_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("total");
        QTest::newRow("row 10 cuts to six") << 10 << "12,345" << "";
        QTest::newRow("row 9 keeps the text") << 9 << "12,3456789" << "1,00";
    }

    void rowTenDiscountIsCutOnKeyRelease()
    {
        QFETCH(int, row);
        QFETCH(QString, after);
        QFETCH(QString, total);
        // Rows are shown five to a page: row 10 gives (10 - 1) / 5 + 1 = 2 and row 9 gives 8 / 5 +
        // 1 = 2, so both rows are on page 2 and their edits can take focus.
        frmFatture->showRowPage((row - 1) / 5 + 1);
        TEdit *edit = frmFatture->txtPercSconto[std::size_t(row - 1)];
        edit->setText(QStringLiteral("12,3456789"));
        edit->setFocus();
        frmFatture->txtTotFattura->setText(QStringLiteral("1,00"));
        // keyClick sends both press and release, so the release handling that cuts row 10 runs;
        // the right arrow itself changes no text.
        QTest::keyClick(edit, Qt::Key_Right);
        QCOMPARE(edit->text(), after);
        // The arrow changes no text: only the cut, which changes the discount, empties the totals.
        QCOMPARE(frmFatture->txtTotFattura->text(), total);
    }

    // Only the four fiscal-code and VAT buttons read a field; the other rows leave "field" empty
    // and check just the window class and what it was handed.
    void commandsOpenTheirWindows_data()
    {
        // Control clicked, text of the field it reads, then the window opened: class, and the
        // caption, title or edit text it was handed.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("handed");
        QTest::newRow("numbering") << "cmdNumerazione" << "" << "TfrmNumerazioneFat"
                                   << " Impostazione inizio numerazione fatture";
        QTest::newRow("guide") << "cmdGuida" << "" << "TfrmGuida" << "Applicazione Emissione Fatture Proforma.";
        QTest::newRow("logo") << "btnLogo" << "" << "TfrmLogo" << "";
        QTest::newRow("print") << "cmdStampa" << "" << "TfrmStampaFat" << "";
        QTest::newRow("preview") << "cmdAnteprima" << "" << "TfrmAnteprimaFat" << "";
        QTest::newRow("pdf") << "cmdPDF" << "" << "TfrmCrea_PDF_Fat" << "";
        // The handed text is the field trimmed: eleven digits open the VAT window, letters, blanks
        // only or an inner blank ("0123 4567") open the fiscal-code window instead.
        QTest::newRow("fiscal code of eleven digits") << "btnCodFiscCliente" << " 01234567890 " << "TfrmPartitaIva" << "01234567890";
        QTest::newRow("fiscal code with letters") << "btnCodFiscCliente" << " rssmra80a01h501u" << "TfrmCodFisc" << "rssmra80a01h501u";
        QTest::newRow("empty fiscal code") << "btnCodFiscDitta" << "   " << "TfrmCodFisc" << "";
        QTest::newRow("digits with a blank") << "btnCodFiscDitta" << "0123 4567" << "TfrmCodFisc" << "0123 4567";
        QTest::newRow("VAT number with letters") << "btnIvaCliente" << " IT123 " << "TfrmPartitaIva" << "IT123";
        QTest::newRow("company VAT number") << "btnIvaDitta" << "" << "TfrmPartitaIva" << "";
    }

    void commandsOpenTheirWindows()
    {
        QFETCH(QString, command);
        QFETCH(QString, field);
        QFETCH(QString, window);
        QFETCH(QString, handed);
        // The field is set only for the button that reads it; every other command runs with the
        // fields the fixture left.
        if (command == QStringLiteral("btnCodFiscCliente"))
            frmFatture->txtCodFiscCliente->setText(field);
        else if (command == QStringLiteral("btnCodFiscDitta"))
            frmFatture->txtCodFiscDitta->setText(field);
        else if (command == QStringLiteral("btnIvaCliente"))
            frmFatture->txtIvaCliente->setText(field);
        else if (command == QStringLiteral("btnIvaDitta"))
            frmFatture->txtIvaDitta->setText(field);
        QStringList opened;
        QString got;
        // The hook receives each modal dialog the click opens; it logs the class name, checks the
        // dialog's parent is the editor, and takes from it the one text each window class is
        // handed.
        SetModalHook([&](QDialog *d) {
            opened << QString::fromLatin1(d->metaObject()->className());
            QCOMPARE(d->parentWidget(), frmFatture);
            if (auto *n = qobject_cast<TfrmNumerazioneFat *>(d))
                got = n->windowTitle();
            else if (auto *g = qobject_cast<TfrmGuida *>(d))
                got = g->lblTitolo->text();
            else if (auto *c = qobject_cast<TfrmCodFisc *>(d))
                got = c->txtCodFisc->text();
            else if (auto *p = qobject_cast<TfrmPartitaIva *>(d))
                got = p->txtPartitaIva->text();
        });
        // Kept to prove that opening a window, the numbering one among them, leaves the shown
        // invoice number as it was.
        const QString numberBefore = frmFatture->txtNumFatt->text();
        QWidget *button = frmFatture->findChild<QWidget *>(command);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // Exactly one window must open: a second dialog or none makes the list differ.
        QCOMPARE(opened, QStringList{window});
        QCOMPARE(got, handed);
        QCOMPARE(frmFatture->txtNumFatt->text(), numberBefore);
        // "txt" plus the command name from its fourth character gives the field the button read,
        // e.g. "btnIvaCliente" gives "txtIvaCliente"; it must still hold the untrimmed text.
        if (!field.isEmpty()) // the editor's own field keeps its blanks
            QVERIFY(frmFatture->findChild<QLineEdit *>(QStringLiteral("txt") + command.mid(3))->text() == field);
    }

    // The fill is totalled by cmdCalcolaClick before printing, so the printed and exported pages
    // carry totals.
    void filledInvoiceIsPrintedAndExported()
    {
        FillValidDocument(frmFatture);
        frmFatture->txtDesc[0]->setText(QStringLiteral("Revisione impianto"));
        frmFatture->memColore->setText(QStringLiteral("Scatole"));
        frmFatture->chkSaldata->setChecked(true);
        frmFatture->cmdCalcolaClick();
        // Printed after the print dialog, to a PDF printer.
        const QString printed = m_f->folder.path(QStringLiteral("stampa.pdf"));
        // The print goes to this PDF file; the hook shows the print dialog and presses its
        // btnStampa, standing in for the user.
        m_f->dialogs.printToFile = printed;
        SetModalHook([](QDialog *d) {
            d->show();
            d->findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
        });
        QTest::mouseClick(frmFatture->cmdStampa, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(m_f->dialogs.count(DialogCall::Print), 1);
        QVERIFY(PdfText(printed).contains(QStringLiteral("Rossi Mario")));
        // Exported to "Fattura.pdf", then opened after Yes.
        m_f->dialogs.questionAnswers = {true};
        QTest::mouseClick(frmFatture->cmdPDF, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        const QString pdf = m_f->folder.path(QStringLiteral("Fattura.pdf"));
        QCOMPARE(m_f->dialogs.texts(DialogCall::Shell), QStringList{QLatin1Char('"') + pdf + QLatin1Char('"')});
        const QString text = PdfText(pdf);
        for (const QString &expected : {QStringLiteral("14/03/2025"), QStringLiteral("Rossi Mario"), QStringLiteral("Revisione impianto"),
                                        QStringLiteral("21,00"), QStringLiteral("25,62"), QStringLiteral("Scatole")})
            QVERIFY2(text.contains(expected), qPrintable(expected));
    }

    // Follows one year's invoices from the menu: open, number, fill, total, save, browse back,
    // change and save in place, then exit to the start window.
    void oneInvoiceFromTheMenu()
    {
        frmFatture->hide();
        // A quotes archive of the same year is written and its bytes kept, so the end of the test
        // can show invoice saving never touches it.
        const QString quotes = m_f->folder.path(QStringLiteral("2025.pre"));
        WriteArchive(quotes, {SampleRecord(QStringLiteral("quote"))});
        QFile q(quotes);
        QVERIFY(q.open(QIODevice::ReadOnly));
        const QByteArray quotesBefore = q.readAll();
        q.close();
        // The settings are written before the menu opens the editor; with "Indicazione Anno
        // Solare" set to "Sì" the numbers are expected in the form "n/2025".
        IniFile ini(m_f->settings);
        ini.writeString(QStringLiteral("Numerazione Fatture"), QStringLiteral("Indicazione Anno Solare"), QStringLiteral("Sì"));
        ini.writeString(QStringLiteral("Ditta Emittente"), QStringLiteral("Nome"), QStringLiteral("Velmora srl"));
        ini.writeString(QStringLiteral("Ditta Emittente"), QStringLiteral("Aliquota Iva"), QStringLiteral("22"));
        ini.save();
        // Cleared so that the check after opening shows the menu set the archive name itself.
        frmFatture->lblFile->setText(QString());

        ShowForm(frmMenuFatture);
        frmMenuFatture->txtAnnoFatture->setText(QStringLiteral("2025"));
        frmMenuFatture->btnApriFatture->click();
        QVERIFY(frmFatture->isVisible());
        QCOMPARE(Trim(frmFatture->lblFile->text()), m_f->archive);
        QCOMPARE(frmFatture->lblAnno->text(), QStringLiteral("2025"));
        QCOMPARE(frmFatture->windowTitle(), QStringLiteral(" Velmora - Emissione fatture proforma anno 2025"));
        QCOMPARE(frmFatture->txtDitta->text(), QStringLiteral("Velmora srl"));
        QCOMPARE(frmFatture->txtNumFatt->text(), QString()); // shown empty, no number yet

        // First invoice: numbered, filled, totalled, paid, saved.
        frmFatture->cmdNuovoClick();
        QCOMPARE(frmFatture->txtNumFatt->text(), QStringLiteral("1/2025"));
        frmFatture->txtCliente->setText(QStringLiteral("Bianchi Anna"));
        frmFatture->txtQuant[0]->setText(QStringLiteral("3"));
        frmFatture->txtPrezzo[0]->setText(QStringLiteral("9,99"));
        frmFatture->txtPercSconto[0]->setText(QStringLiteral("10"));
        frmFatture->txtPrezzo[5]->setText(QStringLiteral("50"));
        frmFatture->chkEs[5]->setChecked(true);
        frmFatture->cmdCalcola->click();
        // Row 1: 3 × 9,99 = 29,97 less 10% = 26,973, shown 26,97; VAT 22% of 26,973 = 5,934, shown
        // 5,93; 26,973 + 5,934 = 32,907, shown 32,91; row 6 is exempt at 50,00; 32,907 + 50 =
        // 82,907 gives the total 82,91.
        QCOMPARE(ShownTotals(frmFatture), (QStringList{"26,97", "5,93", "32,91", "50,00", "82,91"}));
        frmFatture->chkSaldata->setChecked(true);
        // A save of a new invoice appends it, so lblPosizione shows its place in the archive, here
        // the first.
        QVERIFY(frmFatture->cmdSalvaClick());
        QCOMPARE(frmFatture->lblPosizione->text(), QStringLiteral("1"));

        // Second invoice, not paid.
        frmFatture->cmdNuovoClick();
        QCOMPARE(frmFatture->txtNumFatt->text(), QStringLiteral("2/2025"));
        // The new invoice starts unpaid although the one before was saved paid.
        QVERIFY(!frmFatture->chkSaldata->isChecked());
        frmFatture->txtCliente->setText(QStringLiteral("Verdi Luca"));
        frmFatture->txtQuant[0]->setText(QStringLiteral("1"));
        frmFatture->txtPrezzo[0]->setText(QStringLiteral("100"));
        QVERIFY(frmFatture->cmdSalvaClick());
        QCOMPARE(frmFatture->lblPosizione->text(), QStringLiteral("2"));

        // Browsed back to the first: as saved, paid.
        frmFatture->cmdIndietroClick();
        QCOMPARE(frmFatture->lblPosizione->text(), QStringLiteral("1"));
        QCOMPARE(frmFatture->txtCliente->text(), QStringLiteral("Bianchi Anna"));
        QCOMPARE(frmFatture->txtNumFatt->text(), QStringLiteral("1/2025"));
        // The row amount is kept with three decimals, 26,973, while the totals show two.
        QCOMPARE(frmFatture->txtImporto[0]->text(), QStringLiteral("26,973"));
        QCOMPARE(frmFatture->txtTotFattura->text(), QStringLiteral("82,91"));
        QVERIFY(frmFatture->chkSaldata->isChecked());
        QVERIFY(frmFatture->chkEs[5]->isChecked());

        // Changed and saved in place.
        frmFatture->txtQuant[0]->setText(QStringLiteral("4"));
        frmFatture->chkSaldata->setChecked(false);
        QVERIFY(frmFatture->cmdSalvaClick());
        QCOMPARE(frmFatture->lblPosizione->text(), QStringLiteral("1"));
        // Still two records: saving a browsed invoice replaces record 1 instead of appending.
        const QList<Record> stored = ReadArchive(m_f->archive);
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored[0].text(QStringLiteral("Quant01")), QStringLiteral("4"));
        QCOMPARE(stored[0].text(QStringLiteral("Importo01")), QStringLiteral("35,964"));
        QCOMPARE(stored[0].text(QStringLiteral("Saldata")), QStringLiteral("No"));
        QCOMPARE(stored[0].text(QStringLiteral("Ditta")), QStringLiteral("Velmora srl"));
        QCOMPARE(stored[1].text(QStringLiteral("Cliente")), QStringLiteral("Verdi Luca"));
        QCOMPARE(stored[1].text(QStringLiteral("NumFatt")), QStringLiteral("2/2025"));

        // The quotes of the same year are untouched.
        QVERIFY(q.open(QIODevice::ReadOnly));
        QCOMPARE(q.readAll(), quotesBefore);
        q.close();

        // Leaving the editor hides it and shows the start window.
        frmFatture->cmdEsciClick();
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmFatture->isVisible());
    }
};

// Q_OBJECT is declared in this source file, so the moc output must be included here for the class
// to link.
QTEST_MAIN(TestFatture)
#include "tst_fatture.moc"
