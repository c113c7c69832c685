// The print, preview and PDF windows of both kinds (the global "kind" column), driven over a
// stand-in editor with the real control names, and the reading of each kind's editor controls.
#include "common/data/DocumentRecord.h"
#include "invoice_services/AnteprimaFat.h"
#include "invoice_services/Crea_PDF_Fat.h"
#include "invoice_services/StampaFat.h"
#include "invoice_services/data/InvoicePage.h"
#include "quote_services/AnteprimaPrev.h"
#include "quote_services/Crea_PDF_Prev.h"
#include "quote_services/StampaPrev.h"
#include "quote_services/data/QuotePage.h"
#include "shared_dialogs/data/Pictures.h"
#include "support/DocumentWindowTools.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QBuffer>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

Q_DECLARE_METATYPE(DocumentKind)

namespace {

enum Output { Print, Preview, Pdf };

// One output window of a kind as it stands.
struct OutputWindowCase
{
    const char *name;
    QString caption;
    QSize size;
    QRect panel, annulla;
    QString action;
    QRect actionBox;
};

// What the tests of one kind expect of its windows and its page.
struct OutputKindCase
{
    DocumentKind kind;
    QString number, nextNumber; // the stand-in editor's number, and the one typed later
    QString pageName;           // the page's name: the preview's title
    QString heading;            // "<page name> n. " + number
    QString pdfName, pdfTitle;  // the file in the program folder and its title and subject
    QString printFailure, pdfFailure;
    QStringList printTexts, pdfTexts; // on the printed page, in the PDF
    OutputWindowCase windows[3];
};

const OutputKindCase &KindCase(DocumentKind kind)
{
    static const OutputKindCase quote{
        DocumentKind::Quote,
        QStringLiteral("12/2026"),
        QStringLiteral("13/2026"),
        QStringLiteral("Preventivo"),
        QStringLiteral("Preventivo n. "),
        QStringLiteral("Preventivo.pdf"),
        QStringLiteral("Preventivo"),
        QStringLiteral("Attenzione: la stampa del preventivo non è riuscita.\n\n"),
        QStringLiteral("Attenzione: non è stato possibile creare il file PDF del preventivo.\n\n"),
        {"Pneumatico [estivo] <b>205</b>", "317,97"},
        {"Bianchi Giovanna", "Pneumatico [estivo] <b>205</b>"},
        {{"frmStampaPrev", " Stampa preventivo", QSize(364, 289), QRect(18, 18, 328, 215), QRect(18, 243, 137, 28), "Stampa",
          QRect(209, 243, 137, 28)},
         {"frmAnteprimaPrev", " Anteprima di stampa", QSize(364, 283), QRect(18, 18, 328, 209), QRect(18, 237, 145, 28),
          "Mostra anteprima", QRect(201, 237, 145, 28)},
         {"frmCrea_PDF_Prev", " Esporta in PDF", QSize(372, 296), QRect(18, 18, 336, 222), QRect(18, 250, 137, 28),
          "Crea PDF", QRect(217, 250, 137, 28)}},
    };
    static const OutputKindCase invoice{
        DocumentKind::Invoice,
        QStringLiteral("7/2026"),
        QStringLiteral("8/2026"),
        QStringLiteral("Fattura Proforma"),
        QStringLiteral("Fattura Proforma n. "),
        QStringLiteral("Fattura.pdf"),
        QStringLiteral("Fattura"),
        QStringLiteral("Attenzione: la stampa della fattura proforma non è riuscita.\n\n"),
        QStringLiteral("Attenzione: non è stato possibile creare il file PDF della fattura proforma.\n\n"),
        {"Pneumatico [estivo] <b>205</b>", "TOT. DOCUMENTO", "317,97"},
        {"14/03/2026", "Bianchi Giovanna", "Pagamento: Bonifico a 30 giorni", "Pneumatico [estivo] <b>205</b>", "141,30",
         "TOT. DOCUMENTO", "317,97", "La presente fattura proforma non ha valore fiscale."},
        {{"frmStampaFat", " Stampa fattura proforma", QSize(364, 287), QRect(18, 18, 328, 215), QRect(18, 243, 145, 28),
          "Stampa", QRect(200, 243, 145, 28)},
         {"frmAnteprimaFat", " Anteprima di stampa", QSize(364, 287), QRect(18, 18, 328, 215), QRect(18, 243, 145, 28),
          "Mostra anteprima", QRect(200, 243, 145, 28)},
         {"frmCrea_PDF_Fat", " Esporta in PDF", QSize(363, 299), QRect(18, 18, 327, 223), QRect(18, 254, 137, 28), "Crea PDF",
          QRect(208, 254, 137, 28)}},
    };
    return kind == DocumentKind::Quote ? quote : invoice;
}

// The controls of the kind's editor that the page reads; the invoice's also the flags it does not.
class FakeEditor : public EditorStandIn
{
public:
    explicit FakeEditor(const OutputKindCase &k)
    {
        edit("txtNumFatt", k.number);
        edit("txtData", QStringLiteral("14/03/2026"));
        edit("txtCliente", QStringLiteral("Bianchi Giovanna"));
        edit("txtDesc01", QStringLiteral("Pneumatico [estivo] <b>205</b>"));
        label("txtTotFattura", QStringLiteral("317,97"));
        label("memTarga", QStringLiteral("3"));
        if (k.kind == DocumentKind::Invoice) {
            edit("txtPagamento", QStringLiteral("Bonifico a 30 giorni"));
            label("txtImporto01", QStringLiteral("141,30"));
            label("lblAnno", QStringLiteral("2026"));
            check("chkSaldata", true);
        }
    }
};

// A window of the kind opened over the stand-in editor, handed the editor's document as the
// editor's buttons hand it.
std::unique_ptr<TDocumentOutputForm> MakeWindow(DocumentKind kind, int output, EditorStandIn *editor)
{
    const DocumentPageData document = ReadDocumentPageData(editor->fieldTable());
    if (kind == DocumentKind::Quote) {
        if (output == Print)
            return std::make_unique<TfrmStampaPrev>(editor, document);
        if (output == Preview)
            return std::make_unique<TfrmAnteprimaPrev>(editor, document);
        return std::make_unique<TfrmCrea_PDF_Prev>(editor, document);
    }
    if (output == Print)
        return std::make_unique<TfrmStampaFat>(editor, document);
    if (output == Preview)
        return std::make_unique<TfrmAnteprimaFat>(editor, document);
    return std::make_unique<TfrmCrea_PDF_Fat>(editor, document);
}

void OpenWindow(DocumentKind kind, int output, EditorStandIn *editor)
{
    using Opener = void (*)(QWidget *, const DocumentPageData &);
    static const Opener quote[] = {OpenStampaPrev, OpenAnteprimaPrev, OpenCrea_PDF_Prev};
    static const Opener invoice[] = {OpenStampaFat, OpenAnteprimaFat, OpenCrea_PDF_Fat};
    (kind == DocumentKind::Quote ? quote : invoice)[output](editor, ReadDocumentPageData(editor->fieldTable()));
}

QStringList FolderEntries(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

const QString kDone = QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");

void AddOutputRows()
{
    QTest::addColumn<int>("output");
    QTest::newRow("print") << int(Print);
    QTest::newRow("preview") << int(Preview);
    QTest::newRow("pdf") << int(Pdf);
}

} // namespace

class TestDocumentOutput : public QObject
{
    Q_OBJECT

    const OutputKindCase &K() const
    {
        QFETCH_GLOBAL(DocumentKind, kind);
        return KindCase(kind);
    }

private slots:
    void initTestCase_data()
    {
        QTest::addColumn<DocumentKind>("kind");
        QTest::newRow("quote") << DocumentKind::Quote;
        QTest::newRow("invoice") << DocumentKind::Invoice;
    }
    void cleanup() { SetModalHook(nullptr); }

    // Captions, sizes, the panel and the buttons; "Annulla" closes leaving no trace.
    void windows_data() { AddOutputRows(); }
    void windows()
    {
        QFETCH(int, output);
        const OutputKindCase &k = K();
        const OutputWindowCase &c = k.windows[output];
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        FakeEditor editor(k);
        auto w = MakeWindow(k.kind, output, &editor);
        QCOMPARE(w->windowTitle(), c.caption);
        QCOMPARE(w->size(), c.size);
        QCOMPARE(w->shpSfondo->geometry(), c.panel);
        QCOMPARE(w->btnAnnulla->text(), QStringLiteral("Annulla"));
        QCOMPARE(w->btnAnnulla->geometry(), c.annulla);
        QCOMPARE(w->btnStampa->text(), c.action);
        QCOMPARE(w->btnStampa->geometry(), c.actionBox);
        QVERIFY(w->btnAnnulla->x() < w->btnStampa->x());
        QCOMPARE(w->btnAnnulla->nextInFocusChain(), w->btnStampa);
        QCOMPARE(w->repDocumento().name(), k.pageName);
        QVERIFY(!w->imgLogo->isVisible());
        bool previewShown = false;
        SetModalHook([&](QDialog *) { previewShown = true; });
        w->show();
        QVERIFY(!w->imgLogo->isVisible());
        QVERIFY(!w->imgTemp->isVisible());
        w->btnAnnulla->click();
        QVERIFY(!w->isVisible());
        QVERIFY(dialogs.calls.isEmpty());
        QVERIFY(!previewShown);
        QVERIFY(FolderEntries(folder.path()).isEmpty());
    }

    // The editor's buttons: a fresh window owned by the editor, modal, destroyed on return.
    void callers_data() { AddOutputRows(); }
    void callers()
    {
        QFETCH(int, output);
        const OutputKindCase &k = K();
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        FakeEditor editor(k);
        QPointer<QDialog> shown;
        QString name;
        SetModalHook([&](QDialog *d) {
            shown = d;
            name = d->objectName();
            QCOMPARE(d->parentWidget(), &editor);
            d->show();
            d->findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->click();
        });
        OpenWindow(k.kind, output, &editor);
        QCOMPARE(name, QString::fromLatin1(k.windows[output].name));
        QVERIFY(shown.isNull()); // destroyed when it returned
        QVERIFY(editor.findChildren<QDialog *>().isEmpty());
    }

    void print_data()
    {
        QTest::addColumn<QString>("target"); // where the confirmed print goes
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("fails");
        QTest::newRow("printed") << "stampa.pdf" << true << false;
        QTest::newRow("print dialog cancelled") << "stampa.pdf" << false << false;
        QTest::newRow("printer cannot start") << "manca/stampa.pdf" << true << true;
    }
    // The page printed is the editor's screen; the window closes whether printed or cancelled,
    // with no message. A printer that cannot start is reported in Italian, with the reason, and
    // the window stays open.
    void print()
    {
        QFETCH(QString, target);
        QFETCH(bool, confirm);
        QFETCH(bool, fails);
        const OutputKindCase &k = K();
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        dialogs.printToFile = folder.path(target);
        dialogs.printAnswers = {confirm};
        FakeEditor editor(k);
        auto w = MakeWindow(k.kind, Print, &editor);
        w->show();
        w->btnStampa->click();
        QCOMPARE(dialogs.count(DialogCall::Print), 1);
        if (fails) {
            QVERIFY(w->isVisible());
            QCOMPARE(dialogs.lastNotice().kind, NoticeKind::Error);
            QVERIFY2(dialogs.lastNotice().text.startsWith(k.printFailure), qPrintable(dialogs.lastNotice().text));
            QVERIFY(dialogs.lastNotice().text.size() > k.printFailure.size()); // the reason follows
            return;
        }
        QVERIFY(!w->isVisible());
        QCOMPARE(dialogs.calls.size(), 1);
        QCOMPARE(QFile::exists(dialogs.printToFile), confirm);
        if (confirm) {
            const QString text = PdfText(dialogs.printToFile);
            QVERIFY2(text.contains(k.heading + k.number), qPrintable(text));
            for (const QString &expected : k.printTexts)
                QVERIFY2(text.contains(expected), qPrintable(expected));
        }
    }

    // The modal preview titled with the page's name, one page; closing it closes the window.
    void preview()
    {
        const OutputKindCase &k = K();
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        FakeEditor editor(k);
        auto w = MakeWindow(k.kind, Preview, &editor);
        w->show();
        const PreviewSeen seen = PressPreview(w->btnStampa);
        QCOMPARE(seen.pages, 1);
        QCOMPARE(seen.title, k.pageName);
        QCOMPARE(w->repDocumento().prepared().pages[0].linesOf(QStringLiteral("txtNumFatt")), QStringList{k.heading + k.number});
        QVERIFY(!w->isVisible());
        QVERIFY(dialogs.calls.isEmpty());
    }

    // Yes: the kind's file holds the document, with the export settings, and is opened with its
    // path in double quotes, also from a folder with blanks in its name; the window closes.
    void pdfOpened()
    {
        const OutputKindCase &k = K();
        TempProgramFolder temp;
        QVERIFY(QDir(temp.path()).mkdir(QStringLiteral("Cartella con spazi")));
        SetProgramFolder(temp.path(QStringLiteral("Cartella con spazi")));
        ScriptedDialogs dialogs;
        dialogs.questionAnswers = {true};
        FakeEditor editor(k);
        auto w = MakeWindow(k.kind, Pdf, &editor);
        w->show();
        w->btnStampa->click();
        const QString path = ProgramFolder() + k.pdfName;
        QVERIFY(path.contains(QStringLiteral("Cartella con spazi/") + k.pdfName));
        QVERIFY(QFile::exists(path));
        QCOMPARE(dialogs.texts(DialogCall::Question), QStringList{kDone});
        QCOMPARE(dialogs.texts(DialogCall::Shell), QStringList{QLatin1Char('"') + path + QLatin1Char('"')});
        QCOMPARE(dialogs.count(DialogCall::Notice), 0);
        QVERIFY(!w->isVisible());
        QCOMPARE(FolderEntries(ProgramFolder()), QStringList{k.pdfName});

        const QString text = PdfText(path);
        QVERIFY2(text.contains(k.heading + k.number), qPrintable(text));
        for (const QString &expected : k.pdfTexts)
            QVERIFY2(text.contains(expected), qPrintable(expected));
        if (k.kind == DocumentKind::Invoice) {
            QVERIFY(text.contains(QRegularExpression(QStringLiteral("Data emissione:\\s+14/03/2026"))));
            QVERIFY(!text.contains(QStringLiteral("Sì")));
        }
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Numero colli:\\s+3"))));
        const QString info = PdfInfo(path);
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+") + k.pdfTitle + QStringLiteral("\\n"))),
                 qPrintable(info));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Subject:\\s+") + k.pdfTitle + QStringLiteral("\\n"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Encrypted:\\s+no"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595\\.\\d+ x 841\\.\\d+ pts \\(A4\\)"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("PDF version:\\s+1\\.5"))));
        const QByteArray bytes = FileBytes(path);
        QVERIFY(bytes.startsWith("%PDF-1.5"));
        QVERIFY(bytes.contains("(Bianchi Giovanna) Tj")); // the page content is not compressed
        QVERIFY(!bytes.contains("/Filter"));
        QVERIFY(!bytes.contains("/FontFile"));
        QVERIFY(bytes.contains("/BaseFont /Helvetica"));
    }

    // No: the window stays; a second export writes the file again, over what took its place
    // meanwhile, with the document the window was handed (the editor behind the modal window
    // cannot change; a text set there later is not the window's); "Annulla" then closes it and
    // leaves the file.
    void pdfNotOpenedThenAgain()
    {
        const OutputKindCase &k = K();
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        dialogs.questionAnswers = {false, false};
        FakeEditor editor(k);
        auto w = MakeWindow(k.kind, Pdf, &editor);
        w->show();
        w->btnStampa->click();
        QVERIFY(w->isVisible());
        const QString path = folder.path(k.pdfName);
        QVERIFY(PdfText(path).contains(k.heading + k.number));
        QVERIFY(WriteFile(path, "%PDF-1.4 another document"));
        editor.set("txtNumFatt", k.nextNumber);
        w->btnStampa->click();
        QVERIFY(w->isVisible());
        const QString text = PdfText(path);
        QVERIFY(text.contains(k.heading + k.number));
        QVERIFY(!text.contains(k.nextNumber));
        QCOMPARE(dialogs.texts(DialogCall::Question), QStringList({kDone, kDone}));
        QCOMPARE(dialogs.count(DialogCall::Shell), 0);
        QCOMPARE(FolderEntries(folder.path()), QStringList{k.pdfName});
        w->btnAnnulla->click();
        QVERIFY(!w->isVisible());
        QVERIFY(PdfText(path).contains(k.heading + k.number));
    }

    // An earlier file of another document is replaced without a question.
    void pdfReplacesEarlierFile()
    {
        const OutputKindCase &k = K();
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        dialogs.questionAnswers = {false};
        QVERIFY(WriteFile(folder.path(k.pdfName), "%PDF-1.4 an older document"));
        FakeEditor editor(k);
        auto w = MakeWindow(k.kind, Pdf, &editor);
        w->show();
        w->btnStampa->click();
        QCOMPARE(dialogs.texts(DialogCall::Question), QStringList{kDone});
        QVERIFY(PdfText(folder.path(k.pdfName)).contains(k.heading + k.number));
    }

    // A file that cannot be written: an Italian error naming the cause, no question, nothing
    // opened, the window stays, and no partial file is left beside what was there.
    void pdfFailure()
    {
        const OutputKindCase &k = K();
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        QVERIFY(QDir(folder.path()).mkdir(k.pdfName)); // something stands in the way
        QVERIFY(WriteFile(folder.path(k.pdfName + QStringLiteral("/dentro.txt")), "keep"));
        FakeEditor editor(k);
        auto w = MakeWindow(k.kind, Pdf, &editor);
        w->show();
        w->btnStampa->click();
        QVERIFY(w->isVisible());
        QCOMPARE(dialogs.count(DialogCall::Question), 0);
        QCOMPARE(dialogs.count(DialogCall::Shell), 0);
        QCOMPARE(dialogs.lastNotice().kind, NoticeKind::Error);
        const QString message = dialogs.lastNotice().text;
        QVERIFY2(message.startsWith(k.pdfFailure), qPrintable(message));
        QVERIFY(message.endsWith(QStringLiteral("Se il file è aperto in un altro programma, chiuderlo e riprovare.")));
        QCOMPARE(FolderEntries(folder.path()), QStringList{k.pdfName});
        QCOMPARE(FolderEntries(folder.path(k.pdfName)), QStringList{"dentro.txt"});
        QVERIFY(QFileInfo(folder.path(k.pdfName)).isDir());
        // Once the way is clear, the same window exports.
        QVERIFY(QDir(folder.path(k.pdfName)).removeRecursively());
        dialogs.questionAnswers = {false};
        w->btnStampa->click();
        QCOMPARE(dialogs.texts(DialogCall::Question), QStringList{kDone});
        QVERIFY(QFileInfo(folder.path(k.pdfName)).isFile());
    }

    // The logo is read when a window is shown: "Logo.bmp" when it is a picture, else the
    // built-in one; a logo replaced later is used by the next window, not by the open one.
    void logo_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QSize>("size");
        QTest::newRow("missing") << QByteArray() << QSize(297, 184);
        QTest::newRow("not a picture") << QByteArray("BM not really a bitmap") << QSize(297, 184);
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
        const OutputKindCase &k = K();
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        dialogs.questionAnswers = {false, false};
        const QString logoPath = folder.path(QStringLiteral("Logo.bmp"));
        if (!content.isEmpty())
            QVERIFY(WriteFile(logoPath, content));
        FakeEditor editor(k);
        auto w = MakeWindow(k.kind, Pdf, &editor);
        QCOMPARE(w->logo(), DefaultLogoImage()); // before it is shown
        w->show();
        QCOMPARE(w->logo().size(), size);
        if (content.isEmpty())
            QCOMPARE(w->logo(), DefaultLogoImage());

        QFile::remove(logoPath);
        QVERIFY(PlainPicture(60, 20, Qt::blue).save(logoPath, "BMP"));
        w->btnStampa->click();
        const QList<DrawItem> drawn = w->repDocumento().prepared().pages[0].itemsOf(QStringLiteral("imgLogo"));
        QCOMPARE(drawn.size(), 1);
        QCOMPARE(drawn.first().image.size(), size); // the open window keeps its picture

        auto next = MakeWindow(k.kind, Pdf, &editor);
        next->show();
        QCOMPARE(next->logo().size(), QSize(60, 20));
    }

    // The editor's controls are read through its field table: edits, combo edits and (hidden)
    // labels. The invoice's paid flag, exempt flags and year are not printed: checking them
    // changes nothing on the page.
    void readFromEditor()
    {
        const OutputKindCase &k = K();
        EditorStandIn editor;
        QWidget *rowPage = new QWidget(&editor); // rows sit on pages inside the window
        editor.edit("txtNumFatt", QLatin1Char(' ') + k.number + QLatin1Char(' '));
        editor.combo("txtProvCliente", {QStringLiteral("MI"), QStringLiteral("TO")}, QStringLiteral("TO"));
        editor.edit("txtQuant30", QStringLiteral("7"), rowPage);
        editor.label("txtImporto30", QStringLiteral("21,00"));
        if (k.kind == DocumentKind::Quote) {
            editor.edit("txtCittaCliente", QStringLiteral("Milano"));
            editor.label("txtTotFattura", QStringLiteral("317,97"));
            editor.label("memVeicolo", QStringLiteral("Sede"));
            editor.label("memTarga", QStringLiteral("3"));
            const QuotePageData d = ReadDocumentPageData(editor.fieldTable());
            QCOMPARE(d.numFatt, QStringLiteral(" 12/2026 ")); // untrimmed: the fill trims
            QCOMPARE(d.cittaCliente, QStringLiteral("Milano"));
            QCOMPARE(d.provCliente, QStringLiteral("TO"));
            QCOMPARE(d.rows[29].quant, QStringLiteral("7"));
            QCOMPARE(d.rows[29].importo, QStringLiteral("21,00"));
            QCOMPARE(d.totFattura, QStringLiteral("317,97"));
            QCOMPARE(d.veicolo, QStringLiteral("Sede"));
            QCOMPARE(d.targa, QStringLiteral("3"));
            QCOMPARE(d.cliente, QString()); // no such control
            return;
        }
        editor.edit("txtCliente", QStringLiteral("Bianchi Giovanna"));
        editor.edit("txtPercIva", QStringLiteral("22"));
        editor.label("txtTotEsente", QStringLiteral("21,00"));
        editor.label("txtTotFattura", QStringLiteral("21,00"));
        editor.label("memAlimentazione", QStringLiteral("Vendita"));
        editor.label("lblAnno", QStringLiteral("2031"));
        editor.label("lblPosizione", QStringLiteral("4"));
        QCheckBox *paid = editor.check("chkSaldata", false);
        QCheckBox *exempt = editor.check("chkEs30", false);

        const InvoicePageData d = ReadDocumentPageData(editor.fieldTable());
        QCOMPARE(d.numFatt, QStringLiteral(" 7/2026 ")); // untrimmed: the fill trims
        QCOMPARE(d.provCliente, QStringLiteral("TO"));
        QCOMPARE(d.rows[29].quant, QStringLiteral("7"));
        QCOMPARE(d.rows[29].importo, QStringLiteral("21,00"));
        QCOMPARE(d.percIva, QStringLiteral("22"));
        QCOMPARE(d.totEsente, QStringLiteral("21,00"));
        QCOMPARE(d.alimentazione, QStringLiteral("Vendita"));
        QCOMPARE(d.viaCliente, QString()); // no such control

        auto r = BuildInvoicePage();
        const QStringList unpaid = PageTexts(FilledPage(*r, d, InvoicePageFill));
        paid->setChecked(true);
        exempt->setChecked(true);
        const QStringList flagged = PageTexts(FilledPage(*r, ReadDocumentPageData(editor.fieldTable()), InvoicePageFill));
        QCOMPARE(flagged, unpaid);
        QVERIFY(unpaid.contains(QStringLiteral("txtNumFatt=Fattura Proforma n. 7/2026")));
        QVERIFY(unpaid.contains(QStringLiteral("txtImporto30=21,00")));
        for (const QString &t : unpaid)
            QVERIFY2(!t.contains(QStringLiteral("2031")) && !t.contains(QStringLiteral("Sì")) && !t.contains(QStringLiteral("aldat")),
                     qPrintable(t));
    }
};

QTEST_MAIN(TestDocumentOutput)
#include "tst_documentoutput.moc"
