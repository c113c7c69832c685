// The quote's print, preview and PDF windows, driven over a stand-in editor with the real
// control names, and the reading of the editor's controls.
#include "quote_services/AnteprimaPrev.h"
#include "quote_services/Crea_PDF_Prev.h"
#include "quote_services/data/QuotePage.h"
#include "quote_services/StampaPrev.h"
#include "shell/data/Pictures.h"
#include "support/DocumentWindowTools.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The controls of the quote editor that the page reads.
class FakeEditor : public EditorStandIn
{
public:
    // As readFromEditor shows, a control that isn't there reads as empty, so every other field of
    // the page comes out empty; the total and memTarga are labels, not edits.
    FakeEditor()
    {
        edit("txtNumFatt", QStringLiteral("12/2026"));
        edit("txtData", QStringLiteral("14/03/2026"));
        edit("txtCliente", QStringLiteral("Bianchi Giovanna"));
        // Brackets and tags in the description must reach the print as typed.
        edit("txtDesc01", QStringLiteral("Pneumatico [estivo] <b>205</b>"));
        label("txtTotFattura", QStringLiteral("317,97"));
        label("memTarga", QStringLiteral("3"));
    }
};

} // namespace

class TestQuoteOutput : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls cleanup after each test function; clearing the hook here keeps a lambda that
    // captured a finished test's locals by reference from being called later.
    void cleanup() { SetModalHook(nullptr); }

    // kind picks the window: 0 print, 1 preview, 2 PDF; all three share TQuoteOutputForm, with
    // btnStampa as the action button.
    void windows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("actionWidth");
        // Each caption starts with a blank.
        QTest::newRow("print") << 0 << " Stampa preventivo" << QSize(364, 289) << "Stampa" << 137;
        QTest::newRow("preview") << 1 << " Anteprima di stampa" << QSize(364, 283) << "Mostra anteprima" << 145;
        QTest::newRow("pdf") << 2 << " Esporta in PDF" << QSize(372, 296) << "Crea PDF" << 137;
    }
    // Captions, sizes and buttons; "Annulla" closes leaving no trace.
    void windows()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(QString, action);
        QFETCH(int, actionWidth);
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        FakeEditor editor;
        // The form is held through its shared base, so the checks below run the same on all three
        // windows.
        std::unique_ptr<TQuoteOutputForm> w;
        if (kind == 0)
            w = std::make_unique<TfrmStampaPrev>(&editor);
        else if (kind == 1)
            w = std::make_unique<TfrmAnteprimaPrev>(&editor);
        else
            w = std::make_unique<TfrmCrea_PDF_Prev>(&editor);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->size(), size);
        QCOMPARE(w->btnStampa->text(), action);
        QCOMPARE(w->btnStampa->width(), actionWidth);
        QCOMPARE(w->btnAnnulla->text(), QStringLiteral("Annulla"));
        QVERIFY(w->btnAnnulla->x() < w->btnStampa->x());
        QVERIFY(!w->imgLogo->isVisible());
        bool previewShown = false;
        // The hook flags any modal dialog opened, so a preview shown by mistake fails the test.
        SetModalHook([&](QDialog *) { previewShown = true; });
        w->show();
        w->btnAnnulla->click();
        QVERIFY(!w->isVisible());
        QVERIFY(dialogs.calls.isEmpty());
        QVERIFY(!previewShown);
        // Cancelling must write nothing into the program folder.
        QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }

    void print_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("printed") << true;
        QTest::newRow("print dialog cancelled") << false;
    }
    // The page printed is the editor's screen; the window closes either way.
    void print()
    {
        QFETCH(bool, confirm);
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        // The print dialog is scripted to print into a PDF inside the folder, so the printed page
        // can be read back as text.
        dialogs.printToFile = folder.path(QStringLiteral("stampa.pdf"));
        // One answer for the single print dialog: true prints, false cancels it.
        dialogs.printAnswers = {confirm};
        FakeEditor editor;
        TfrmStampaPrev w(&editor);
        w.show();
        w.btnStampa->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(dialogs.count(DialogCall::Print), 1);
        QCOMPARE(dialogs.count(DialogCall::Notice), 0);
        // The file exists only when the dialog was confirmed; a cancel writes nothing, shows no
        // notice and still closes the window.
        QCOMPARE(QFile::exists(dialogs.printToFile), confirm);
        if (confirm) {
            const QString text = PdfText(dialogs.printToFile);
            QVERIFY2(text.contains(QStringLiteral("Preventivo n. 12/2026")), qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("Pneumatico [estivo] <b>205</b>")));
            QVERIFY(text.contains(QStringLiteral("317,97")));
        }
    }

    // A printer that cannot start is reported in Italian; the window stays open and the
    // program goes on.
    void printFailure()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        // The "manca" subfolder doesn't exist, so the output file can't be opened and the print
        // cannot start.
        dialogs.printToFile = folder.path(QStringLiteral("manca/stampa.pdf"));
        FakeEditor editor;
        TfrmStampaPrev w(&editor);
        w.show();
        w.btnStampa->click();
        // Unlike a cancel, a failure leaves the window open after the error notice.
        QVERIFY(w.isVisible());
        QCOMPARE(dialogs.lastNotice().kind, NoticeKind::Error);
        QVERIFY(dialogs.lastNotice().text.startsWith(QStringLiteral("Attenzione: la stampa del preventivo non è riuscita.")));
    }

    void preview()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        FakeEditor editor;
        TfrmAnteprimaPrev w(&editor);
        w.show();
        // PressPreview clicks the button and reports what the preview showed: one page titled
        // "Preventivo".
        const PreviewSeen seen = PressPreview(w.btnStampa);
        QCOMPARE(seen.pages, 1);
        QCOMPARE(seen.title, QStringLiteral("Preventivo"));
        QVERIFY(!w.isVisible());
        // The preview raises no notice, question or shell call.
        QVERIFY(dialogs.calls.isEmpty());
    }

    // Yes: the file holds the quote and is opened, quoted; the window closes.
    void pdfOpened()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        // One yes, for the question that follows the export.
        dialogs.questionAnswers = {true};
        FakeEditor editor;
        TfrmCrea_PDF_Prev w(&editor);
        w.show();
        w.btnStampa->click();
        // The PDF goes to the program folder under the fixed name Preventivo.pdf.
        const QString path = folder.path(QStringLiteral("Preventivo.pdf"));
        QVERIFY(QFile::exists(path));
        // The question uses "\r\n" line breaks, two in a row for the blank line.
        QCOMPARE(dialogs.texts(DialogCall::Question),
                 QStringList{"L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?"});
        // The path is handed to the shell wrapped in double quotes.
        QCOMPARE(dialogs.texts(DialogCall::Shell), QStringList{QLatin1Char('"') + path + QLatin1Char('"')});
        QVERIFY(!w.isVisible());
        const QString text = PdfText(path);
        QVERIFY(text.contains(QStringLiteral("Preventivo n. 12/2026")));
        QVERIFY(text.contains(QStringLiteral("Bianchi Giovanna")));
        QVERIFY(text.contains(QStringLiteral("Pneumatico [estivo] <b>205</b>")));
        // The blanks between caption and value can differ in the extracted text, hence \s+.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Numero colli:\\s+3"))));
        const QString info = PdfInfo(path);
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Preventivo\\n"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Subject:\\s+Preventivo\\n"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        // 210 by 297 millimetres is about 595.28 by 841.89 points, so the pattern takes any
        // decimals after 595 and 841.
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595\\.\\d+ x 841\\.\\d+ pts \\(A4\\)"))));
    }

    // No: the window stays; a second export writes the editor's current texts over the file.
    void pdfNotOpenedThenAgain()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        // Two noes, one for each export.
        dialogs.questionAnswers = {false, false};
        FakeEditor editor;
        TfrmCrea_PDF_Prev w(&editor);
        w.show();
        w.btnStampa->click();
        QVERIFY(w.isVisible());
        const QString path = folder.path(QStringLiteral("Preventivo.pdf"));
        QVERIFY(PdfText(path).contains(QStringLiteral("Preventivo n. 12/2026")));
        // The page is read from the editor on each export, so a number changed between clicks
        // reaches the file.
        editor.set("txtNumFatt", QStringLiteral("13/2026"));
        w.btnStampa->click();
        const QString text = PdfText(path);
        QVERIFY(text.contains(QStringLiteral("Preventivo n. 13/2026")));
        QVERIFY(!text.contains(QStringLiteral("12/2026")));
        QCOMPARE(dialogs.count(DialogCall::Question), 2);
        QCOMPARE(dialogs.count(DialogCall::Shell), 0);
        // The second export replaces the file instead of adding another.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"Preventivo.pdf"});
    }

    // A file that cannot be written: an Italian error, no question, nothing opened, the window
    // stays, and no half-written file is left.
    void pdfFailure()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        // A folder named Preventivo.pdf keeps the file from being created.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Preventivo.pdf"))); // a folder stands in the way
        FakeEditor editor;
        TfrmCrea_PDF_Prev w(&editor);
        w.show();
        w.btnStampa->click();
        QVERIFY(w.isVisible());
        QCOMPARE(dialogs.count(DialogCall::Question), 0);
        QCOMPARE(dialogs.count(DialogCall::Shell), 0);
        QCOMPARE(dialogs.lastNotice().kind, NoticeKind::Error);
        QVERIFY(dialogs.lastNotice().text.startsWith(
            QStringLiteral("Attenzione: non è stato possibile creare il file PDF del preventivo.")));
        // Hidden entries are listed too, so a temporary or partial file left behind would show up;
        // only the blocking folder may remain.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"Preventivo.pdf"});
        QVERIFY(QFileInfo(folder.path(QStringLiteral("Preventivo.pdf"))).isDir());
    }

    // The logo is read when the window is shown: "Logo.bmp" when readable, else the built-in one;
    // a logo replaced later is used by the next window.
    void logo()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        // The first window lives in its own block, so it is gone before the logo file is written.
        FakeEditor editor;
        {
            TfrmCrea_PDF_Prev w(&editor);
            w.show();
            QCOMPARE(w.logo(), DefaultLogoImage());
        }
        QImage mine(50, 20, QImage::Format_RGB32);
        mine.fill(Qt::darkGreen);
        QVERIFY(mine.save(folder.path(QStringLiteral("Logo.bmp")), "BMP"));
        TfrmCrea_PDF_Prev w(&editor);
        // Before show the window holds the built-in logo even though Logo.bmp now exists.
        QCOMPARE(w.logo(), DefaultLogoImage()); // before it is shown
        w.show();
        QCOMPARE(w.logo().size(), QSize(50, 20));
        // Deleting the file after show proves the export uses the logo read when the window was
        // shown.
        QFile::remove(folder.path(QStringLiteral("Logo.bmp")));
        // No to the question, so nothing is opened and the window stays for the check below.
        dialogs.questionAnswers = {false};
        w.btnStampa->click();
        // The prepared page of repDocumento shows the 50 by 20 picture was the one drawn.
        const QList<DrawItem> logo = w.repDocumento().prepared().pages[0].itemsOf(QStringLiteral("imgLogo"));
        QCOMPARE(logo.size(), 1);
        QCOMPARE(logo.first().image.size(), QSize(50, 20));
    }

    // The editor's controls are read through its field table: edits, combo edits and (hidden) labels.
    void readFromEditor()
    {
        EditorStandIn editor;
        // rowPage puts a control one level down, showing the reader finds controls inside child
        // widgets too.
        QWidget *rowPage = new QWidget(&editor); // rows sit on pages inside the window
        editor.edit("txtNumFatt", QStringLiteral(" 12/2026 "));
        editor.edit("txtCittaCliente", QStringLiteral("Milano"));
        // For a combo the current text is read, "TO", not its first item.
        editor.combo("txtProvCliente", {QStringLiteral("MI"), QStringLiteral("TO")}, QStringLiteral("TO"));
        editor.edit("txtQuant30", QStringLiteral("7"), rowPage);
        // Labels are read by their text, the same as edits.
        editor.label("txtImporto30", QStringLiteral("21,00"));
        editor.label("txtTotFattura", QStringLiteral("317,97"));
        editor.label("memVeicolo", QStringLiteral("Sede"));
        editor.label("memTarga", QStringLiteral("3"));

        const QuotePageData d = ReadQuotePageData(&editor);
        QCOMPARE(d.numFatt, QStringLiteral(" 12/2026 ")); // untrimmed: the fill trims
        QCOMPARE(d.cittaCliente, QStringLiteral("Milano"));
        QCOMPARE(d.provCliente, QStringLiteral("TO"));
        QCOMPARE(d.rows[29].quant, QStringLiteral("7"));
        QCOMPARE(d.rows[29].importo, QStringLiteral("21,00"));
        QCOMPARE(d.totFattura, QStringLiteral("317,97"));
        QCOMPARE(d.veicolo, QStringLiteral("Sede"));
        QCOMPARE(d.targa, QStringLiteral("3"));
        QCOMPARE(d.cliente, QString()); // no such control
        // A null editor gives empty data instead of failing.
        QCOMPARE(ReadQuotePageData(nullptr).numFatt, QString());
    }
};

QTEST_MAIN(TestQuoteOutput)
#include "tst_quoteoutput.moc"
