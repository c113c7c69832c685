// The quote editor's own cases: its buttons open their windows, a filled quote goes out on paper
// and as PDF, and the road of one quote from the menu. What it shares with the invoice editor is
// tested for both kinds in tst_document_editor.
#include "common/data/DocumentRecord.h"
#include "common/Forms.h"
#include "shared_dialogs/data/Ini.h"
#include "common/data/RecordFile.h"
#include "common/data/Text.h"
#include "quote_editor/DatiVeicolo.h"
#include "quote_editor/Preventivi.h"
#include "shell/Avvio.h"
#include "shell/MenuPreventivi.h"
#include "shell/Startup.h"
#include "support/DocumentTestTools.h"
#include "support/EditorFixture.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// Every case reaches the quote editor through the global frmPreventivi, so the helper and each
// test work on the one editor window of the window set.
TfrmPreventivi *F() { return frmPreventivi; }


// Fills one whole quote and runs the totals: row 1 is 2 × 78,50 = 157,00, the VAT at 22 on it is
// 34,54, and the total comes to 191,54. The export case looks for these figures in the PDF.
void FillQuote()
{
    F()->txtNumFatt->setText(QStringLiteral("27/2026"));
    F()->txtData->setText(QStringLiteral("14/03/2026"));
    F()->txtDitta->setText(QStringLiteral("Officine Rinaldi"));
    F()->txtCliente->setText(QStringLiteral("Bianchi Giovanna"));
    F()->txtPercIva->setText(QStringLiteral("22"));
    F()->txtQuant[0]->setText(QStringLiteral("2"));
    F()->txtCodice[0]->setText(QStringLiteral("PN-205"));
    F()->txtDesc[0]->setText(QStringLiteral("Pneumatico estivo"));
    F()->txtPrezzo[0]->setText(QStringLiteral("78,50"));
    F()->memMarca->setText(QStringLiteral("Corriere Celere"));
    F()->cmdCalcolaClick();
}

} // namespace

class TestQuoteCommands : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Each case gets a fresh fixture built for the quote kind, and the case stops at once if
        // that setup failed.
        m_f = std::make_unique<EditorFixture>(DocumentKind::Quote);
        QVERIFY(m_f->ok);
    }
    void cleanup() { m_f.reset(); }
    // The window set outlives the single cases and is destroyed once, after the last of them.
    void cleanupTestCase() { DestroyWindowSet(); }

    // Each row names the button clicked, an edit filled first with the given text (skipped when
    // empty), the one window expected to open, and the text that window must show in its first
    // direct line edit (checked only when not empty).
    void buttonsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field"); // edit filled first, when not empty
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("handed"); // text the window shows, when not empty
        QTest::newRow("print") << "cmdStampa" << "" << "" << "frmStampaPrev" << "";
        QTest::newRow("preview") << "cmdAnteprima" << "" << "" << "frmAnteprimaPrev" << "";
        QTest::newRow("pdf") << "cmdPDF" << "" << "" << "frmCrea_PDF_Prev" << "";
        QTest::newRow("numbering") << "cmdNumerazione" << "" << "" << "frmNumerazione" << "";
        QTest::newRow("guide") << "cmdGuida" << "" << "" << "frmGuida" << "";
        QTest::newRow("logo") << "btnLogo" << "" << "" << "frmLogo" << "";
        // The padded text reaches the VAT number window trimmed, and a lower-case fiscal code is
        // handed on as typed.
        QTest::newRow("company vat number") << "btnIvaDitta" << "txtIvaDitta" << " 01234567890 " << "frmPartitaIva" << "01234567890";
        QTest::newRow("fiscal code") << "btnCodFiscCliente" << "txtCodFiscCliente" << " rssmra80a01h501u " << "frmCodFisc" << "rssmra80a01h501u";
        // A fiscal code made only of digits, once trimmed, goes to the VAT number check instead.
        // With a blank between the digits it stays a fiscal code, and an empty one still opens the
        // fiscal code window.
        QTest::newRow("digits in the fiscal code go to the vat check") << "btnCodFiscCliente" << "txtCodFiscCliente" << "  0123  " << "frmPartitaIva" << "0123";
        QTest::newRow("blank between digits stays a fiscal code") << "btnCodFiscDitta" << "txtCodFiscDitta" << "01 23" << "frmCodFisc" << "01 23";
        QTest::newRow("empty fiscal code") << "btnCodFiscDitta" << "txtCodFiscDitta" << "" << "frmCodFisc" << "";
    }
    void buttonsOpenTheirWindows()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, window);
        QFETCH(QString, handed);
        if (!field.isEmpty())
            F()->findChild<QLineEdit *>(field)->setText(text);
        QStringList opened;
        QString shown;
        // The hook runs in place of each modal run. It records the window's name, checks that the
        // editor is its parent, and keeps the text of its first direct line edit when it has one.
        SetModalHook([&](QDialog *d) {
            opened << d->objectName();
            QCOMPARE(d->parentWidget(), F());
            if (auto *e = d->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
                shown = e->text();
        });
        QWidget *b = F()->findChild<QWidget *>(button);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
        // Each click must open exactly one window, the expected one.
        QCOMPARE(opened, QStringList{window});
        if (!handed.isEmpty())
            QCOMPARE(shown, handed);
    }

    void filledQuoteIsPrintedAndExported()
    {
        FillQuote();
        // Print, confirmed in the print dialog, to a PDF printer.
        const QString printed = m_f->folder.path(QStringLiteral("stampa.pdf"));
        // The fixture's print dialog sends its output to this file, so the printed quote can be
        // read back as text.
        m_f->dialogs.printToFile = printed;
        // Shows the print window and confirms it with its own print button.
        SetModalHook([](QDialog *d) {
            d->show();
            d->findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
        });
        QTest::mouseClick(F()->cmdStampa, Qt::LeftButton);
        // The case expects one print dialog call and the customer's name on the printed page.
        QCOMPARE(m_f->dialogs.count(DialogCall::Print), 1);
        QVERIFY(PdfText(printed).contains(QStringLiteral("Bianchi Giovanna")));

        // PDF export, then No to opening it.
        m_f->dialogs.questionAnswers = {false};
        // With the question answered No, the export writes Preventivo.pdf in the program folder.
        // It asks exactly once, and no shell call opens the file.
        QTest::mouseClick(F()->cmdPDF, Qt::LeftButton);
        const QString pdf = m_f->folder.path(QStringLiteral("Preventivo.pdf"));
        QVERIFY(QFile::exists(pdf));
        QCOMPARE(m_f->dialogs.count(DialogCall::Question), 1);
        QCOMPARE(m_f->dialogs.count(DialogCall::Shell), 0);
        const QString text = PdfText(pdf);
        // The exported text must hold the number, the date, the customer, the description, the row
        // amount, the total and the carrier.
        for (const QString &expected : {QStringLiteral("27/2026"), QStringLiteral("14/03/2026"), QStringLiteral("Bianchi Giovanna"),
                                        QStringLiteral("Pneumatico estivo"), QStringLiteral("157,00"), QStringLiteral("191,54"),
                                        QStringLiteral("Corriere Celere")})
            QVERIFY2(text.contains(expected), qPrintable(expected));
        // The editor is left as it was.
        QCOMPARE(F()->txtNumFatt->text(), QStringLiteral("27/2026"));
    }

    void filledQuoteIsPreviewed()
    {
        FillQuote();
        QStringList opened;
        QString title;
        // The preview chooser is confirmed with its print button, which opens a second window, the
        // report preview. That one is only read for its title and left at once.
        SetModalHook([&](QDialog *d) {
            opened << d->objectName();
            if (d->objectName() == QStringLiteral("frmAnteprimaPrev")) {
                d->show();
                d->findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
            } else {
                title = d->windowTitle(); // the report engine's preview, closed at once
            }
        });
        QTest::mouseClick(F()->cmdAnteprima, Qt::LeftButton);
        // Both windows open in this order, and no notice is shown.
        QCOMPARE(opened, (QStringList{QStringLiteral("frmAnteprimaPrev"), QStringLiteral("frmAnteprima")}));
        QVERIFY(!title.isEmpty());
        QCOMPARE(m_f->dialogs.count(DialogCall::Notice), 0);
    }

    void oneQuoteFromTheMenu()
    {
        // Today is pinned so that the new quote's proposed date is known. It is unpinned again at
        // the end of the case.
        SetTodayForTesting(QDate(2026, 3, 14));
        F()->hide();
        // The settings file supplies the company name and the VAT rate, which the editor loads
        // when the menu opens it.
        IniFile ini(m_f->folder.path(QStringLiteral("Numerazione.ini")));
        ini.writeString(QStringLiteral("Ditta Emittente"), QStringLiteral("Nome"), QStringLiteral("Officine Rinaldi"));
        ini.writeString(QStringLiteral("Ditta Emittente"), QStringLiteral("Aliquota Iva"), QStringLiteral("22"));
        ini.save();

        ShowForm(frmAvvio);
        // The path runs from the start window to the quotes menu, then to year 2026. The editor
        // opens on 2026.pre in the program folder, with the year in its title and the stored
        // company name in place.
        frmAvvio->imgPreventiviClick();
        QVERIFY(frmMenuPreventivi->isVisible());
        frmMenuPreventivi->txtAnnoPreventivi->setText(QStringLiteral("2026"));
        frmMenuPreventivi->btnApriPreventivi->click();
        QVERIFY(F()->isVisible());
        const QString archive = m_f->folder.path(QStringLiteral("2026.pre"));
        QCOMPARE(Trim(F()->lblFile->text()), archive);
        QCOMPARE(F()->windowTitle(), QStringLiteral(" Velmora - Emissione preventivi anno 2026"));
        QCOMPARE(F()->txtDitta->text(), QStringLiteral("Officine Rinaldi"));

        // A new quote: numbered, filled, with its transport data, totalled and saved.
        F()->cmdNuovoClick();
        // On an empty archive the first quote is numbered 1 and dated today.
        QCOMPARE(F()->txtNumFatt->text(), QStringLiteral("1"));
        QCOMPARE(F()->txtData->text(), QStringLiteral("14/03/2026"));
        F()->txtCliente->setText(QStringLiteral("Bianchi Giovanna"));
        F()->txtQuant[0]->setText(QStringLiteral("2"));
        F()->txtDesc[0]->setText(QStringLiteral("Pneumatico estivo"));
        F()->txtPrezzo[0]->setText(QStringLiteral("78,50"));
        // The hook fills the transport window opened by cmdDatiComputerClick and applies it, which
        // copies the carrier into memMarca.
        SetModalHook([](QDialog *d) {
            auto *t = qobject_cast<TfrmDatiVeicolo *>(d);
            QVERIFY(t);
            t->txtMarca->setText(QStringLiteral("Corriere Celere"));
            t->btnApplica->click();
        });
        F()->cmdDatiComputerClick();
        QCOMPARE(F()->memMarca->text(), QStringLiteral("Corriere Celere"));
        F()->cmdCalcolaClick();
        QCOMPARE(F()->txtTotFattura->text(), QStringLiteral("191,54"));
        // The first save appends record 1 and shows its position.
        QVERIFY(F()->cmdSalvaClick());
        QCOMPARE(F()->lblPosizione->text(), QStringLiteral("1"));

        // A second quote, then back to the first, field by field.
        F()->cmdNuovoClick();
        // A new quote takes the next number and clears the transport data.
        QCOMPARE(F()->txtNumFatt->text(), QStringLiteral("2"));
        QCOMPARE(F()->memMarca->text(), QString());
        F()->txtCliente->setText(QStringLiteral("Verdi Luca"));
        QVERIFY(F()->cmdSalvaClick());
        // cmdPrimoClick loads record 1 back field by field, including its row amount and total.
        F()->cmdPrimoClick();
        QCOMPARE(F()->lblPosizione->text(), QStringLiteral("1"));
        QCOMPARE(F()->txtNumFatt->text(), QStringLiteral("1"));
        QCOMPARE(F()->txtCliente->text(), QStringLiteral("Bianchi Giovanna"));
        QCOMPARE(F()->txtDesc[0]->text(), QStringLiteral("Pneumatico estivo"));
        QCOMPARE(F()->txtImporto[0]->text(), QStringLiteral("157,00"));
        QCOMPARE(F()->memMarca->text(), QStringLiteral("Corriere Celere"));
        QCOMPARE(F()->txtTotFattura->text(), QStringLiteral("191,54"));

        // Changed and saved in place.
        F()->txtQuant[0]->setText(QStringLiteral("4"));
        // Four pieces at 78,50 make 314,00. The save rewrites record 1 in place, so the archive
        // still holds two records.
        QVERIFY(F()->cmdSalvaClick());
        QCOMPARE(F()->lblPosizione->text(), QStringLiteral("1"));
        // The archive is opened directly with the document layout to check what was written. It is
        // closed before the editor uses it again.
        RecordFile file = RecordFile::OpenOrCreate(archive, DocumentRecordSize);
        QCOMPARE(file.count(), 2);
        Record r(DocumentLayout());
        file.read(1, r);
        QCOMPARE(r.text(QStringLiteral("Importo01")), QStringLiteral("314,00"));
        QCOMPARE(r.text(QStringLiteral("Marca")), QStringLiteral("Corriere Celere"));
        file.close();

        // Closing writes the company block the user typed into back and returns to the main menu.
        F()->txtDitta->setFocus();
        // Moving the cursor to the end appends the typed suffix to the loaded name, and closing
        // writes the whole name back to the settings file.
        F()->txtDitta->end(false);
        QTest::keyClicks(F()->txtDitta, QStringLiteral(" S.r.l."));
        F()->cmdEsciClick();
        QVERIFY(frmAvvio->isVisible());
        QCOMPARE(ReadProfileString(m_f->folder.path(QStringLiteral("Numerazione.ini")), QStringLiteral("Ditta Emittente"), QStringLiteral("Nome")),
                 QStringLiteral("Officine Rinaldi S.r.l."));
        SetTodayForTesting(QDate());
    }

private:
    std::unique_ptr<EditorFixture> m_f;
};

QTEST_MAIN(TestQuoteCommands)
#include "tst_quote_commands.moc"
