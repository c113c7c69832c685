// The pro-forma invoice's print, preview and PDF windows, driven over a stand-in editor with
// the real control names, and the reading of the invoice editor's controls.
#include "invoice_services/AnteprimaFat.h"
#include "invoice_services/Crea_PDF_Fat.h"
#include "invoice_services/data/InvoicePage.h"
#include "invoice_services/StampaFat.h"
#include "shell/data/Pictures.h"
#include "support/DocumentWindowTools.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

// The controls of the invoice editor that the page reads, and the flags it does not.
class FakeEditor : public EditorStandIn
{
public:
    // Each value set here is checked later. The number comes back as "Fattura Proforma n. 7/2026",
    // and memTarga's "3" appears after "Numero colli:". The year and the paid flag are set so the
    // tests can show they are not printed.
    FakeEditor()
    {
        edit("txtNumFatt", QStringLiteral("7/2026"));
        edit("txtData", QStringLiteral("14/03/2026"));
        edit("txtCliente", QStringLiteral("Bianchi Giovanna"));
        edit("txtPagamento", QStringLiteral("Bonifico a 30 giorni"));
        // Brackets and tag-like text let the print and PDF tests check that the description comes
        // out as literal characters rather than being read as markup.
        edit("txtDesc01", QStringLiteral("Pneumatico [estivo] <b>205</b>"));
        label("txtImporto01", QStringLiteral("141,30"));
        label("txtTotFattura", QStringLiteral("317,97"));
        label("memTarga", QStringLiteral("3"));
        label("lblAnno", QStringLiteral("2026"));
        // The paid flag is set to checked, so the absence of "Sì" in the PDF shows that a checked
        // flag still prints nothing.
        check("chkSaldata", true);
    }
};

// Maps the data-row kind to a window: 0 gives the print window, 1 the preview, and any other value
// the PDF window. It returns an owning pointer to the shared base so that one test can check the
// same members on all three.
std::unique_ptr<TInvoiceOutputForm> MakeWindow(int kind, QWidget *editor)
{
    if (kind == 0)
        return std::make_unique<TfrmStampaFat>(editor);
    if (kind == 1)
        return std::make_unique<TfrmAnteprimaFat>(editor);
    return std::make_unique<TfrmCrea_PDF_Fat>(editor);
}

// Lists every entry, hidden ones included, but not "." and "..". The tests can then assert that a
// folder holds exactly the expected files, and a stray temporary or hidden file makes the
// comparison fail.
QStringList FolderEntries(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Fills report r from d with InvoicePageFill and returns the prepared page by reference.
// readFromEditor fills the same report twice and compares the texts of the two pages.
const PreparedPage &Filled(Report &r, const InvoicePageData &d) { return FilledPage(r, d, InvoicePageFill); }

// The exact question shown after a successful export, with Windows line breaks. The PDF tests
// compare the list of question texts against it, so any change of wording breaks them.
const QString kDone = QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");

} // namespace

// Every slot builds its own temporary program folder, scripted dialogs and editor, so no state
// carries over from one test to the next except the modal hook, which cleanup clears.
class TestInvoiceOutput : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test function and each data row. It clears the hook so that a lambda
    // capturing the locals of a finished test is never called again.
    void cleanup() { SetModalHook(nullptr); }

    // The PDF window is one pixel narrower and 12 pixels taller than the other two. Its buttons
    // sit 11 pixels lower and are 8 pixels narrower, so its action button starts at x 208 instead
    // of 200.
    void windows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<QRect>("annulla");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QRect>("actionBox");
        QTest::newRow("print") << 0 << " Stampa fattura proforma" << QSize(364, 287) << QRect(18, 18, 328, 215)
                               << QRect(18, 243, 145, 28) << "Stampa" << QRect(200, 243, 145, 28);
        QTest::newRow("preview") << 1 << " Anteprima di stampa" << QSize(364, 287) << QRect(18, 18, 328, 215)
                                 << QRect(18, 243, 145, 28) << "Mostra anteprima" << QRect(200, 243, 145, 28);
        QTest::newRow("pdf") << 2 << " Esporta in PDF" << QSize(363, 299) << QRect(18, 18, 327, 223)
                             << QRect(18, 254, 137, 28) << "Crea PDF" << QRect(208, 254, 137, 28);
    }
    // Captions, sizes, the panel and the buttons; "Annulla" closes leaving no trace.
    void windows()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(QRect, panel);
        QFETCH(QRect, annulla);
        QFETCH(QString, action);
        QFETCH(QRect, actionBox);
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        FakeEditor editor;
        auto w = MakeWindow(kind, &editor);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->size(), size);
        QCOMPARE(w->shpSfondo->geometry(), panel);
        QCOMPARE(w->btnAnnulla->text(), QStringLiteral("Annulla"));
        QCOMPARE(w->btnAnnulla->geometry(), annulla);
        QCOMPARE(w->btnStampa->text(), action);
        QCOMPARE(w->btnStampa->geometry(), actionBox);
        // Tab order goes from Annulla to the action button.
        QCOMPARE(w->btnAnnulla->nextInFocusChain(), w->btnStampa);
        // The report carries its name from the moment the window is built, before anything is
        // printed.
        QCOMPARE(w->repDocumento().name(), QStringLiteral("Fattura Proforma"));
        bool previewShown = false;
        // Any modal dialog opened between here and the end of the test sets the flag, so the check
        // after Annulla proves that no preview appeared.
        SetModalHook([&](QDialog *) { previewShown = true; });
        w->show();
        // The logo and temporary picture controls are never visible on the window itself, even
        // after it is shown.
        QVERIFY(!w->imgLogo->isVisible());
        QVERIFY(!w->imgTemp->isVisible());
        w->btnAnnulla->click();
        QVERIFY(!w->isVisible());
        QVERIFY(dialogs.calls.isEmpty());
        QVERIFY(!previewShown);
        // An empty program folder means Annulla wrote no file, not even a temporary one.
        QVERIFY(FolderEntries(folder.path()).isEmpty());
    }

    // The editor's buttons: a fresh window owned by the editor, modal, destroyed on return.
    void callers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("print") << 0;
        QTest::newRow("preview") << 1;
        QTest::newRow("pdf") << 2;
    }
    void callers()
    {
        QFETCH(int, kind);
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        FakeEditor editor;
        QPointer<QDialog> shown;
        QString name;
        // The hook is called when an Open function shows its dialog modally. It keeps the dialog
        // in a QPointer, checks that its parent is the editor, shows it and clicks its Annulla, so
        // the modal call returns without a user. A failing QCOMPARE here only leaves the lambda,
        // but the failure is still recorded.
        SetModalHook([&](QDialog *d) {
            shown = d;
            name = d->objectName();
            QCOMPARE(d->parentWidget(), &editor);
            d->show();
            d->findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->click();
        });
        if (kind == 0)
            OpenStampaFat(&editor);
        else if (kind == 1)
            OpenAnteprimaFat(&editor);
        else
            OpenCrea_PDF_Fat(&editor);
        // Each kind must have produced the dialog with the matching object name, in the order
        // print, preview, PDF.
        QCOMPARE(name, QStringList({"frmStampaFat", "frmAnteprimaFat", "frmCrea_PDF_Fat"}).at(kind));
        // A QPointer becomes null when its QObject is deleted, so this proves the window was
        // destroyed and not merely hidden.
        QVERIFY(shown.isNull()); // destroyed when it returned
        QVERIFY(editor.findChildren<QDialog *>().isEmpty());
    }

    void print_data()
    {
        QTest::addColumn<QString>("target"); // where the confirmed print goes
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("message"); // empty: none
        // The rows are a confirmed print, a cancelled print dialog, and a print aimed into the
        // missing folder "manca". That path cannot be opened, which stands for a printer that
        // cannot start.
        QTest::newRow("printed") << "stampa.pdf" << true << "";
        QTest::newRow("print dialog cancelled") << "stampa.pdf" << false << "";
        QTest::newRow("printer cannot start")
            << "manca/stampa.pdf" << true << "Attenzione: la stampa della fattura proforma non è riuscita.\n\n";
    }
    // The page printed is the editor's screen; the window closes whether printed or cancelled,
    // with no message. A printer that cannot start is reported and the window stays open.
    void print()
    {
        QFETCH(QString, target);
        QFETCH(bool, confirm);
        QFETCH(QString, message);
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        // The scripted print dialog sends the printout to this file and gives the row's answer to
        // the confirmation.
        dialogs.printToFile = folder.path(target);
        dialogs.printAnswers = {confirm};
        FakeEditor editor;
        TfrmStampaFat w(&editor);
        w.show();
        w.btnStampa->click();
        // Exactly one print dialog is raised in every row, whatever happens after it.
        QCOMPARE(dialogs.count(DialogCall::Print), 1);
        if (!message.isEmpty()) {
            QVERIFY(w.isVisible());
            QCOMPARE(dialogs.lastNotice().kind, NoticeKind::Error);
            QVERIFY2(dialogs.lastNotice().text.startsWith(message), qPrintable(dialogs.lastNotice().text));
            // The fixed warning must be followed by more text, which is the cause reported by the
            // printer.
            QVERIFY(dialogs.lastNotice().text.size() > message.size()); // the reason follows
            return;
        }
        QVERIFY(!w.isVisible());
        QCOMPARE(dialogs.calls.size(), 1);
        // The file exists only when the print was confirmed, so cancelling writes nothing.
        QCOMPARE(QFile::exists(dialogs.printToFile), confirm);
        if (confirm) {
            // The extracted text must show the number with its caption, the description verbatim,
            // the total's label and its amount.
            const QString text = PdfText(dialogs.printToFile);
            QVERIFY2(text.contains(QStringLiteral("Fattura Proforma n. 7/2026")), qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("Pneumatico [estivo] <b>205</b>")));
            QVERIFY(text.contains(QStringLiteral("TOT. DOCUMENTO")));
            QVERIFY(text.contains(QStringLiteral("317,97")));
        }
    }

    // The modal preview titled "Fattura Proforma" with one page; closing it closes the window.
    void preview()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        FakeEditor editor;
        TfrmAnteprimaFat w(&editor);
        w.show();
        // PressPreview clicks the button and reports the page count and title of the modal preview
        // it meets.
        const PreviewSeen seen = PressPreview(w.btnStampa);
        QCOMPARE(seen.pages, 1);
        QCOMPARE(seen.title, QStringLiteral("Fattura Proforma"));
        // The number control on the first prepared page holds a single line, the caption followed
        // by the number.
        QCOMPARE(w.repDocumento().prepared().pages[0].linesOf(QStringLiteral("txtNumFatt")),
                 QStringList{"Fattura Proforma n. 7/2026"});
        QVERIFY(!w.isVisible());
        QVERIFY(dialogs.calls.isEmpty());
    }

    // Yes: "Fattura.pdf" holds the invoice, with the export settings, and is opened with its
    // path in double quotes, also from a folder with blanks in its name; the window closes.
    void pdfOpened()
    {
        TempProgramFolder temp;
        QVERIFY(QDir(temp.path()).mkdir(QStringLiteral("Cartella con spazi")));
        // The path below is built by plain concatenation, so ProgramFolder() must end with a
        // separator; the contains check proves it does.
        SetProgramFolder(temp.path(QStringLiteral("Cartella con spazi")));
        ScriptedDialogs dialogs;
        // Answers yes to the question that asks whether to open the file.
        dialogs.questionAnswers = {true};
        FakeEditor editor;
        TfrmCrea_PDF_Fat w(&editor);
        w.show();
        w.btnStampa->click();
        const QString path = ProgramFolder() + QStringLiteral("Fattura.pdf");
        QVERIFY(path.contains(QStringLiteral("Cartella con spazi/Fattura.pdf")));
        QVERIFY(QFile::exists(path));
        QCOMPARE(dialogs.texts(DialogCall::Question), QStringList{kDone});
        // The shell receives the path wrapped in double quotes, so the blanks in the folder name
        // do not split it into several arguments.
        QCOMPARE(dialogs.texts(DialogCall::Shell), QStringList{QLatin1Char('"') + path + QLatin1Char('"')});
        QCOMPARE(dialogs.count(DialogCall::Notice), 0);
        QVERIFY(!w.isVisible());
        // Only the finished file remains, with no temporary file beside it.
        QCOMPARE(FolderEntries(ProgramFolder()), QStringList{"Fattura.pdf"});

        const QString text = PdfText(path);
        for (const char *expected :
             {"Fattura Proforma n. 7/2026", "14/03/2026", "Bianchi Giovanna",
              "Pagamento: Bonifico a 30 giorni", "Pneumatico [estivo] <b>205</b>", "141,30", "TOT. DOCUMENTO",
              "317,97", "La presente fattura proforma non ha valore fiscale."})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // Any whitespace may separate a label from its value, since the layout decides the
        // spacing.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Data emissione:\\s+14/03/2026"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Numero colli:\\s+3"))));
        QVERIFY(!text.contains(QStringLiteral("Sì")));
        const QString info = PdfInfo(path);
        // The PDF's information must show title and subject "Fattura", one page, no encryption, A4
        // at 595 by 841 points and PDF version 1.5.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Fattura\\n"))), qPrintable(info));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Subject:\\s+Fattura\\n"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Encrypted:\\s+no"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595\\.\\d+ x 841\\.\\d+ pts \\(A4\\)"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("PDF version:\\s+1\\.5"))));
        const QByteArray bytes = FileBytes(path);
        QVERIFY(bytes.startsWith("%PDF-1.5"));
        // Because the stream is uncompressed, the raw bytes show the Tj operator with the client's
        // name. There is no /Filter, no embedded font file, and only the standard Helvetica base
        // font.
        QVERIFY(bytes.contains("(Bianchi Giovanna) Tj")); // the page content is not compressed
        QVERIFY(!bytes.contains("/Filter"));
        QVERIFY(!bytes.contains("/FontFile"));
        QVERIFY(bytes.contains("/BaseFont /Helvetica"));
    }

    // No: the window stays; a second export replaces the file with the editor's current texts.
    void pdfNotOpenedThenAgain()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        // There are two No answers, one for each of the two exports below.
        dialogs.questionAnswers = {false, false};
        FakeEditor editor;
        TfrmCrea_PDF_Fat w(&editor);
        w.show();
        w.btnStampa->click();
        QVERIFY(w.isVisible());
        const QString path = folder.path(QStringLiteral("Fattura.pdf"));
        QVERIFY(PdfText(path).contains(QStringLiteral("Fattura Proforma n. 7/2026")));
        // The editor changes after the window was built, so the second export must read the editor
        // again rather than reuse the data of the first.
        editor.set("txtNumFatt", QStringLiteral("8/2026"));
        w.btnStampa->click();
        QVERIFY(w.isVisible());
        const QString text = PdfText(path);
        QVERIFY(text.contains(QStringLiteral("Fattura Proforma n. 8/2026")));
        // The old number is gone entirely: the file is rewritten, not appended to.
        QVERIFY(!text.contains(QStringLiteral("7/2026")));
        QCOMPARE(dialogs.texts(DialogCall::Question), QStringList({kDone, kDone}));
        QCOMPARE(dialogs.count(DialogCall::Shell), 0);
        QCOMPARE(FolderEntries(folder.path()), QStringList{"Fattura.pdf"});
        w.btnAnnulla->click();
        QVERIFY(!w.isVisible());
        // Annulla after the exports leaves the last file in place.
        QVERIFY(PdfText(path).contains(QStringLiteral("Fattura Proforma n. 8/2026")));
    }

    // An earlier "Fattura.pdf" of another invoice is replaced without a question.
    void pdfReplacesEarlierFile()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        dialogs.questionAnswers = {false};
        // The older file has a PDF header but different content; the only question asked is the
        // completion one, so no overwrite confirmation appears.
        QVERIFY(WriteFile(folder.path(QStringLiteral("Fattura.pdf")), "%PDF-1.4 an older invoice"));
        FakeEditor editor;
        TfrmCrea_PDF_Fat w(&editor);
        w.show();
        w.btnStampa->click();
        QCOMPARE(dialogs.texts(DialogCall::Question), QStringList{kDone});
        QVERIFY(PdfText(folder.path(QStringLiteral("Fattura.pdf"))).contains(QStringLiteral("Fattura Proforma n. 7/2026")));
    }

    // A file that cannot be written: an Italian error naming the cause, no question, nothing
    // opened, the window stays, and no partial file is left beside what was there.
    void pdfFailure()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Fattura.pdf"))); // something stands in the way
        // A file inside the directory keeps it from being removed or replaced by the export.
        QVERIFY(WriteFile(folder.path(QStringLiteral("Fattura.pdf/dentro.txt")), "keep"));
        FakeEditor editor;
        TfrmCrea_PDF_Fat w(&editor);
        w.show();
        w.btnStampa->click();
        QVERIFY(w.isVisible());
        QCOMPARE(dialogs.count(DialogCall::Question), 0);
        QCOMPARE(dialogs.count(DialogCall::Shell), 0);
        QCOMPARE(dialogs.lastNotice().kind, NoticeKind::Error);
        const QString message = dialogs.lastNotice().text;
        QVERIFY2(message.startsWith(
                     QStringLiteral("Attenzione: non è stato possibile creare il file PDF della fattura proforma.\n\n")),
                 qPrintable(message));
        QVERIFY(message.endsWith(QStringLiteral("Se il file è aperto in un altro programma, chiuderlo e riprovare.")));
        // The folder still holds only the blocking directory with its contents unchanged, so a
        // failed export leaves nothing behind.
        QCOMPARE(FolderEntries(folder.path()), QStringList{"Fattura.pdf"});
        QCOMPARE(FolderEntries(folder.path(QStringLiteral("Fattura.pdf"))), QStringList{"dentro.txt"});
        // Once the way is clear, the same window exports.
        QVERIFY(QDir(folder.path(QStringLiteral("Fattura.pdf"))).removeRecursively());
        // Gives one No answer for the retry's completion question.
        dialogs.questionAnswers = {false};
        w.btnStampa->click();
        QCOMPARE(dialogs.texts(DialogCall::Question), QStringList{kDone});
        QVERIFY(QFileInfo(folder.path(QStringLiteral("Fattura.pdf"))).isFile());
    }

    // The logo is read when a window is shown: "Logo.bmp" when it is a picture, else the
    // built-in one; a logo replaced later is used by the next window, not by the open one.
    void logo_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QSize>("size");
        // A missing file and an undecodable one both fall back to the built-in logo, which is 297
        // by 184 pixels.
        QTest::newRow("missing") << QByteArray() << QSize(297, 184);
        // The data begins like a bitmap header but cannot be decoded as a picture.
        QTest::newRow("not a picture") << QByteArray("BM not really a bitmap") << QSize(297, 184);
        // Writes a real 40 by 30 bitmap into memory, to be saved as the logo file.
        QByteArray bmp;
        QBuffer buf(&bmp);
        buf.open(QIODevice::WriteOnly);
        PlainPicture(40, 30, Qt::darkGreen).save(&buf, "BMP");
        QTest::newRow("a bitmap") << bmp << QSize(40, 30);
    }
    void logo()
    {
        QFETCH(QByteArray, content);
        QFETCH(QSize, size);
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        dialogs.questionAnswers = {false, false};
        const QString logoPath = folder.path(QStringLiteral("Logo.bmp"));
        if (!content.isEmpty())
            QVERIFY(WriteFile(logoPath, content));
        FakeEditor editor;
        TfrmCrea_PDF_Fat w(&editor);
        // The logo is read only on show, so before that the built-in one is in place.
        QCOMPARE(w.logo(), DefaultLogoImage()); // before it is shown
        w.show();
        QCOMPARE(w.logo().size(), size);
        if (content.isEmpty())
            QCOMPARE(w.logo(), DefaultLogoImage());

        // Replaces the logo with a 60 by 20 picture after the window is shown and before it
        // exports.
        QFile::remove(logoPath);
        QVERIFY(PlainPicture(60, 20, Qt::blue).save(logoPath, "BMP"));
        w.btnStampa->click();
        // The export draws exactly one logo item, and it keeps the size read at show time.
        const QList<DrawItem> drawn = w.repDocumento().prepared().pages[0].itemsOf(QStringLiteral("imgLogo"));
        QCOMPARE(drawn.size(), 1);
        QCOMPARE(drawn.first().image.size(), size); // the open window keeps its picture

        // A window shown after the replacement reads the new file.
        TfrmCrea_PDF_Fat next(&editor);
        next.show();
        QCOMPARE(next.logo().size(), QSize(60, 20));
    }

    // The invoice editor's controls are read through its field table; the paid flag, the exempt
    // flags and the year are not printed: checking them changes nothing on the page.
    void readFromEditor()
    {
        EditorStandIn editor;
        // A control on a child page must still be found, so the reader looks through nested
        // widgets and not only direct children.
        QWidget *rowPage = new QWidget(&editor); // rows sit on pages inside the window
        editor.edit("txtNumFatt", QStringLiteral(" 7/2026 "));
        editor.edit("txtCliente", QStringLiteral("Bianchi Giovanna"));
        // A combo box is read by its current text, "TO", not by its first item.
        editor.combo("txtProvCliente", {QStringLiteral("MI"), QStringLiteral("TO")}, QStringLiteral("TO"));
        editor.edit("txtQuant30", QStringLiteral("7"), rowPage);
        editor.edit("txtPercIva", QStringLiteral("22"));
        editor.label("txtImporto30", QStringLiteral("21,00"));
        editor.label("txtTotEsente", QStringLiteral("21,00"));
        editor.label("txtTotFattura", QStringLiteral("21,00"));
        editor.label("memAlimentazione", QStringLiteral("Vendita"));
        editor.label("lblAnno", QStringLiteral("2031"));
        editor.label("lblPosizione", QStringLiteral("4"));
        QCheckBox *paid = editor.check("chkSaldata", false);
        QCheckBox *exempt = editor.check("chkEs30", false);

        const InvoicePageData d = ReadInvoicePageData(&editor);
        QCOMPARE(d.numFatt, QStringLiteral(" 7/2026 ")); // untrimmed: the fill trims
        QCOMPARE(d.provCliente, QStringLiteral("TO"));
        // Row suffixes start at 1, so control suffix 30 lands in rows[29].
        QCOMPARE(d.rows[29].quant, QStringLiteral("7"));
        QCOMPARE(d.rows[29].importo, QStringLiteral("21,00"));
        QCOMPARE(d.percIva, QStringLiteral("22"));
        QCOMPARE(d.totEsente, QStringLiteral("21,00"));
        QCOMPARE(d.alimentazione, QStringLiteral("Vendita"));
        // A control the editor lacks gives a null string rather than an error.
        QCOMPARE(d.viaCliente, QString()); // no such control

        auto r = BuildInvoicePage();
        const QStringList unpaid = PageTexts(Filled(*r, d));
        paid->setChecked(true);
        exempt->setChecked(true);
        // The same report is filled again after both flags are checked. Equal texts show that
        // neither flag reaches the page.
        const QStringList flagged = PageTexts(Filled(*r, ReadInvoicePageData(&editor)));
        QCOMPARE(flagged, unpaid);
        QVERIFY(unpaid.contains(QStringLiteral("txtNumFatt=Fattura Proforma n. 7/2026")));
        QVERIFY(unpaid.contains(QStringLiteral("txtImporto30=21,00")));
        // No text may contain the year 2031, "Sì", or "aldat", which matches both "Saldata" and
        // "saldata".
        for (const QString &t : unpaid)
            QVERIFY2(!t.contains(QStringLiteral("2031")) && !t.contains(QStringLiteral("Sì"))
                         && !t.contains(QStringLiteral("aldat")),
                     qPrintable(t));
        // A null editor yields empty data instead of failing.
        QCOMPARE(ReadInvoicePageData(nullptr).numFatt, QString());
    }
};

// QTEST_MAIN builds the application and runs each private slot. The moc include is needed because
// the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestInvoiceOutput)
#include "tst_invoiceoutput.moc"
