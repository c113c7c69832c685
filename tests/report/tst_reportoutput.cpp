// The report's outputs: the PDF file (read back with the poppler tools), printing after the
// print dialog, the modal preview, and the painter and the PDF drawing the same page.
#include "report/data/PainterRenderer.h"
#include "archive_windows/data/PdfWriter.h"
#include "report/data/Report.h"
#include "report/ReportOutput.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFiles.h"
#include "support/ScriptedDialogs.h"

#include "common/Forms.h"

#include <QDir>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>
#include <climits>
#include <optional>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// Runs a command-line tool and returns its standard output. On a failed start, a timeout after 120
// s or a non-zero exit it returns a "<program failed: ...>" text with the tool's standard error
// instead; that text matches none of the following checks, and QVERIFY2 prints it, so a missing
// poppler tool shows as a failure with its reason.
QString Run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Returns an empty array when the file cannot be opened, which makes any byte comparison against
// real content fail.
QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two sheets: a portrait page of placed objects and a landscape list.
std::unique_ptr<Report> SampleReport(const QString &firstText)
{
    // Page 1 holds a bold 9 pt memo with the caller's text, a memo of literal markup, a filled
    // shape and a half-transparent ARGB picture; page 2 is landscape with one Courier memo. The
    // PDF tests read these texts back, and the orientations show in the page sizes.
    auto r = std::make_unique<Report>(QStringLiteral("Preventivo"));
    ReportPage *p1 = r->addPage(QStringLiteral("Page1"));
    p1->addShape(QStringLiteral("shpGabbia"), 1, 1, 188, 275);
    ReportFont bold;
    bold.size = 9;
    bold.bold = true;
    p1->addMemo(QStringLiteral("txtNumFatt"), 87, 4.5, 97, 4, firstText, bold);
    p1->addMemo(QStringLiteral("txtNote"), 3, 76, 184, 4, QStringLiteral("Note: [DATE] <b>non grassetto</b> &amp;"));
    p1->addShape(QStringLiteral("shpNumFatt"), 84, 3, 103, 12, QColor(0xE6, 0xE6, 0xFA));
    QImage logo(60, 30, QImage::Format_ARGB32);
    logo.fill(QColor(0, 0, 255, 128));
    p1->addPicture(QStringLiteral("imgLogo"), 3, 4, 77, 38)->setPicture(logo);
    ReportPage *p2 = r->addPage(QStringLiteral("Page2"));
    p2->orientation = ReportOrientation::Landscape;
    ReportFont courier;
    courier.family = QStringLiteral("Courier New");
    p2->addMemo(QStringLiteral("txtRiepilogo"), 3, 0, 273, 10, QStringLiteral("Riga in orizzontale"), courier);
    return r;
}

// The title and subject are what pdfinfo must report.
PdfExportSettings QuoteSettings()
{
    PdfExportSettings s;
    s.title = QStringLiteral("Preventivo");
    s.subject = QStringLiteral("Preventivo");
    return s;
}

// The box around the dark pixels of a picture.
QRect InkBox(const QImage &img)
{
    // QRect's |= takes the union, so starting from an empty rect the result is the bounding box of
    // every pixel darker than grey 128, or an empty rect when there is none.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The streams of a PDF, each with its dictionary, the Flate-compressed ones inflated.
struct PdfStream
{
    QByteArray dictionary;
    QByteArray data;
};
// Finds each "stream" keyword, takes the bytes up to the next "endstream" as data, and the text
// from the last "<<" before the keyword as the dictionary. The reading is purely textual: no
// objects or cross-reference table are parsed.
QList<PdfStream> PdfStreams(const QByteArray &pdf)
{
    QList<PdfStream> streams;
    qsizetype at = 0;
    for (;;) {
        const qsizetype start = pdf.indexOf("stream", at);
        if (start < 0)
            break;
        // "endstream" also contains "stream"; such a hit is skipped past its six letters.
        if (start >= 3 && pdf.mid(start - 3, 3) == "end") { // "endstream"
            at = start + 6;
            continue;
        }
        // After the keyword the PDF syntax puts CR LF or LF before the data, so at most one CR and
        // one LF are skipped.
        qsizetype data = start + 6;
        if (pdf.at(data) == '\r')
            ++data;
        if (pdf.at(data) == '\n')
            ++data;
        const qsizetype end = pdf.indexOf("endstream", data);
        if (end < 0)
            break;
        const qsizetype open = pdf.lastIndexOf("<<", start);
        PdfStream s{pdf.mid(open, start - open), pdf.mid(data, end - data)};
        if (s.dictionary.contains("/FlateDecode")) {
            QByteArray sized(4, '\0'); // qUncompress wants the inflated size first; it grows when it is wrong
            // Example: 1000 compressed bytes announce 4000; qUncompress reads these four
            // big-endian bytes as the size, followed by the zlib data that FlateDecode streams
            // hold.
            qToBigEndian<quint32>(quint32(s.data.size() * 4), sized.data());
            s.data = qUncompress(sized + s.data);
        }
        streams << s;
        // Nine is the length of "endstream", so the next search starts after it.
        at = end + 9;
    }
    return streams;
}

// The colours a page's content sets (the operands of rg, RG, sc, SC, scn, SCN, g, G, k, K), as
// their numbers; a grey one has one number or three equal ones. A pattern set by its name alone
// (a gradient) is left out: its colours are in its shading.
QList<QList<double>> ContentColours(const QByteArray &content)
{
    // The operators of every colour-setting family: RGB, colour space, grey and CMYK, each for
    // stroking and for filling.
    static const QSet<QByteArray> colourOperators{"rg", "RG", "sc", "SC", "scn", "SCN", "g", "G", "k", "K"};
    QList<QList<double>> colours;
    QList<double> operands;
    // simplified() turns each run of white space into one blank, so splitting at blanks gives the
    // tokens. Example: "0.2 0.2 0.2 rg /P0 scn 1 0 0 RG" gives [0.2, 0.2, 0.2] and [1, 0, 0]; the
    // scn with only a name adds nothing.
    for (const QByteArray &token : content.simplified().split(' ')) {
        bool number = false;
        const double value = token.toDouble(&number);
        if (number) {
            operands << value;
        } else if (token.startsWith('/')) {
            // a pattern or colour space name keeps the numbers before it
        } else {
            // Any other operator ends the operands, so the numbers of a path or text operator
            // never join the next colour.
            if (colourOperators.contains(token) && !operands.isEmpty())
                colours << operands;
            operands.clear();
        }
    }
    return colours;
}

bool IsGrey(const QList<double> &colour)
{
    // One operand comes from a grey operator or a one-component space; three equal ones are an RGB
    // grey; four with cyan, magenta and yellow at zero are a CMYK grey where only black is set.
    return colour.size() == 1 || (colour.size() == 3 && qFuzzyCompare(colour[0], colour[1]) && qFuzzyCompare(colour[1], colour[2]))
           || (colour.size() == 4 && colour[0] == 0 && colour[1] == 0 && colour[2] == 0);
}

// Whether every pixel of an image XObject is grey: grey samples, or RGB samples (raw or JPEG,
// whose grey comes back within a step) with red, green and blue alike.
bool ImageIsGrey(const PdfStream &image)
{
    // Grey samples need no look at the data; a colour space that is neither device grey nor device
    // RGB counts as colour.
    if (image.dictionary.contains("/DeviceGray"))
        return true;
    if (!image.dictionary.contains("/DeviceRGB"))
        return false;
    if (image.dictionary.contains("/DCTDecode")) {
        // The JPEG is decoded with Qt, and each pixel may differ by up to 2 between channels
        // because lossy compression does not give back exactly equal channels.
        const QImage decoded = QImage::fromData(image.data, "JPEG").convertToFormat(QImage::Format_RGB32);
        if (decoded.isNull())
            return false;
        for (int y = 0; y < decoded.height(); ++y)
            for (int x = 0; x < decoded.width(); ++x) {
                const QRgb p = decoded.pixel(x, y);
                if (qAbs(qRed(p) - qGreen(p)) > 2 || qAbs(qGreen(p) - qBlue(p)) > 2)
                    return false;
            }
        return true;
    }
    // Raw samples are compared in RGB byte triples, which holds only at 8 bits per component;
    // Flate-compressed data were already inflated by PdfStreams.
    if (!image.dictionary.contains("/BitsPerComponent 8"))
        return false;
    for (qsizetype i = 0; i + 2 < image.data.size(); i += 3)
        if (image.data[i] != image.data[i + 1] || image.data[i + 1] != image.data[i + 2])
            return false;
    return true;
}

// A printer whose next page or whose end fails, as a printer that goes away part way does.
class FailingPrintEngine : public QPaintEngine, public QPrintEngine
{
public:
    // Draws nothing. failPage makes newPage return false and failEnd makes end return false: the
    // two points where a print can fail after it has begun.
    FailingPrintEngine(bool failPage, bool failEnd) : QPaintEngine(AllFeatures), m_failPage(failPage), m_failEnd(failEnd) {}
    bool begin(QPaintDevice *) override { return m_active = true; }
    bool end() override
    {
        m_active = false;
        return !m_failEnd;
    }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    Type type() const override { return User; }
    void setProperty(PrintEnginePropertyKey, const QVariant &) override {}
    QVariant property(PrintEnginePropertyKey key) const override
    {
        // 300 dpi for the resolution key, no value for any other.
        return key == PPK_Resolution ? QVariant(300) : QVariant();
    }
    bool newPage() override { return !m_failPage; }
    bool abort() override { return true; }
    // A4 at 300 dpi: 210 mm / 25.4 × 300 ≈ 2480 pixels wide and 297 mm gives 3508 high; the
    // millimetre sizes agree with these, so a painter sees a consistent sheet.
    int metric(QPaintDevice::PaintDeviceMetric m) const override
    {
        switch (m) {
        case QPaintDevice::PdmWidth: return 2480;
        case QPaintDevice::PdmHeight: return 3508;
        case QPaintDevice::PdmWidthMM: return 210;
        case QPaintDevice::PdmHeightMM: return 297;
        case QPaintDevice::PdmDepth: return 32;
        case QPaintDevice::PdmNumColors: return INT_MAX;
        case QPaintDevice::PdmDevicePixelRatio: return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 300; // the resolutions
        }
    }
    // Active from begin until end, as a printer reports while a job runs.
    QPrinter::PrinterState printerState() const override { return m_active ? QPrinter::Active : QPrinter::Idle; }

private:
    bool m_failPage, m_failEnd;
    bool m_active = false;
};

class FailingPrinter : public QPrinter
{
public:
    // setEngines is protected in QPrinter, hence the subclass. The engine stays the caller's and
    // must outlive the printer; the test declares it outside the printer's scope.
    explicit FailingPrinter(FailingPrintEngine &engine) { setEngines(&engine, &engine); }
};

} // namespace

// Tests of the report's outputs: PDF files checked with the poppler tools and by their raw bytes,
// printing through the scripted dialogs, the preview dialog, and the agreement of the two
// renderers.
class TestReportOutput : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function, so the modal hook set by preview does not act on the dialogs
    // of later tests.
    void cleanup() { SetModalHook(nullptr); }

    void pdfFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Preventivo.pdf"));
        // Accented letters and the euro sign check the text encoding through pdftotext.
        auto r = SampleReport(QString::fromUtf8("Preventivo n. 12/2026 - Perché città € 10,50"));
        r->prepare();
        QString error;
        QVERIFY2(ExportPdf(r->prepared(), path, QuoteSettings(), &error), qPrintable(error));

        // -f 1 -l 2 makes pdfinfo list both pages' sizes; 595 x 841 points is A4 portrait, and the
        // swapped size is the landscape page 2.
        const QString info = Run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                             QStringLiteral("2"), path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Preventivo\\n"))), qPrintable(info));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Subject:\\s+Preventivo\\n"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Encrypted:\\s+no"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("PDF version:\\s+1\\.5"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Page +1 size:\\s+595\\.\\d+ x 841\\.\\d+ pts \\(A4\\)"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Page +2 size:\\s+841\\.\\d+ x 595\\.\\d+ pts \\(A4\\)"))));

        const QString text = Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY2(text.contains(QString::fromUtf8("Preventivo n. 12/2026 - Perché città € 10,50")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Note: [DATE] <b>non grassetto</b> &amp;")));
        QVERIFY(text.contains(QStringLiteral("Riga in orizzontale")));

        // The raw bytes show the writer's form: an uncompressed PDF 1.5 using only standard
        // Helvetica and Courier, no font embedded, WinAnsi encoding and no encryption. The bold
        // memo, whose font names no family, must come out as Helvetica-Bold.
        const QByteArray bytes = ReadAll(path);
        QVERIFY(bytes.startsWith("%PDF-1.5"));
        QVERIFY(!bytes.contains("/FlateDecode"));
        QVERIFY(!bytes.contains("/FontFile"));
        QVERIFY(!bytes.contains("/Encrypt"));
        QVERIFY(bytes.contains("/DisplayDocTitle true"));
        QVERIFY(bytes.contains("/PrintScaling /None"));
        QVERIFY(bytes.contains("/BaseFont /Helvetica-Bold"));
        QVERIFY(bytes.contains("/BaseFont /Courier"));
        QVERIFY(bytes.contains("/WinAnsiEncoding"));
        // Only the PDF stands in the folder, so no temporary file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Preventivo.pdf"});
    }

    // A second export replaces the file.
    void pdfOverwrites()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Preventivo.pdf"));
        auto r = SampleReport(QStringLiteral("Primo"));
        r->prepare();
        QVERIFY(ExportPdf(r->prepared(), path, QuoteSettings()));
        // memo() gives the object itself, so the changed text takes effect at the next prepare.
        r->memo(QStringLiteral("txtNumFatt")).setText(QStringLiteral("Secondo"));
        r->prepare();
        QVERIFY(ExportPdf(r->prepared(), path, QuoteSettings()));
        const QString text = Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY(text.contains(QStringLiteral("Secondo")));
        QVERIFY(!text.contains(QStringLiteral("Primo")));
    }

    void pdfFailure_data()
    {
        QTest::addColumn<QString>("target");  // relative to a fresh folder
        QTest::addColumn<QString>("prepare"); // what stands in the folder first
        QTest::newRow("missing folder") << "manca/Preventivo.pdf" << "";
        QTest::newRow("folder is a file") << "file.txt/Preventivo.pdf" << "file.txt";
        QTest::newRow("target is a folder") << "Preventivo.pdf" << "Preventivo.pdf/";
    }
    // A failed export reports failure with a reason and leaves no file behind.
    void pdfFailure()
    {
        QFETCH(QString, target);
        QFETCH(QString, prepare);
        QTemporaryDir dir;
        // A trailing '/' in prepare makes a folder of that name, any other non-empty name an empty
        // file; with "" nothing is created.
        if (prepare.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(dir.path()).mkdir(prepare.chopped(1)));
        } else if (!prepare.isEmpty()) {
            QFile f(dir.filePath(prepare));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // Hidden entries are listed too, so a temporary file left by the failed export would show
        // in the comparison.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        auto r = SampleReport(QStringLiteral("Prova"));
        r->prepare();
        QString error;
        QVERIFY(!ExportPdf(r->prepared(), dir.filePath(target), QuoteSettings(), &error));
        QVERIFY(error.startsWith(QStringLiteral("Impossibile scrivere il file")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        QVERIFY(!QFileInfo(dir.filePath(target)).isFile());
    }

    // A disk that fills up during a second export: the reason is given and the first PDF stays
    // byte for byte.
    void pdfOnFullDiskKeepsTheEarlierFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Preventivo.pdf"));
        auto r = SampleReport(QStringLiteral("Primo"));
        r->prepare();
        QVERIFY(ExportPdf(r->prepared(), path, QuoteSettings()));
        const QByteArray before = ReadAll(path);
        r->memo(QStringLiteral("txtNumFatt")).setText(QStringLiteral("Secondo"));
        r->prepare();
        QString error;
        bool exported = true;
        {
            // The limit holds only inside this block, so reading the earlier file back afterwards
            // is not affected by it.
            FileSizeLimit full(1024);
            QVERIFY(full.ok());
            exported = ExportPdf(r->prepared(), path, QuoteSettings(), &error);
        }
        QVERIFY(!exported);
        // The message names the path with native separators and ends with the cause, "file troppo
        // grande".
        QCOMPARE(error, QStringLiteral("Impossibile scrivere il file \"%1\": file troppo grande").arg(QDir::toNativeSeparators(path)));
        QCOMPARE(ReadAll(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Preventivo.pdf")});
    }

    // A page or the end of the print that fails, and a print to a file that a full disk cut:
    // the output failure, never a silent success.
    void failedPrintIsReported_data()
    {
        QTest::addColumn<bool>("failPage");
        QTest::addColumn<bool>("failEnd");
        QTest::addColumn<QString>("why");
        QTest::newRow("page") << true << false << QStringLiteral("La stampante non accetta altre pagine.");
        QTest::newRow("end") << false << true << QStringLiteral("La stampa non è stata completata.");
    }
    void failedPrintIsReported()
    {
        QFETCH(bool, failPage);
        QFETCH(bool, failEnd);
        QFETCH(QString, why);
        ScriptedDialogs dialogs;
        auto r = SampleReport(QStringLiteral("Pagina"));
        r->prepare();
        // Created before the printer, so the engine outlives it.
        FailingPrintEngine engine(failPage, failEnd);
        {
            FailingPrinter printer(engine);
            // OutputOrReportFailure must return false and show one error notice whose text joins
            // "Attenzione: ", the given message, a blank line and the printer's reason.
            QVERIFY(!OutputOrReportFailure(QStringLiteral("la stampa non è riuscita."),
                                           [&] { PaintReportOnPrinter(r->prepared(), printer); }));
        }
        QCOMPARE(dialogs.count(DialogCall::Notice), 1);
        QCOMPARE(dialogs.lastNotice().kind, NoticeKind::Error);
        QCOMPARE(dialogs.lastNotice().text, QStringLiteral("Attenzione: la stampa non è riuscita.\n\n") + why);
    }
    // A print to a file that cannot be written whole (the file-size limit reached, the disk
    // full) names the cause, and the earlier PDF of that name stays byte for byte: the print goes
    // to a temporary file beside it, which is removed again.
    void printToFileThatFailsKeepsTheEarlierFile_data()
    {
        QTest::addColumn<bool>("smallDisk");
        QTest::addColumn<QString>("why");
        QTest::newRow("file-size limit") << false << QStringLiteral("file troppo grande");
        QTest::newRow("full disk") << true << QStringLiteral("spazio esaurito sul disco");
    }
    void printToFileThatFailsKeepsTheEarlierFile()
    {
        QFETCH(bool, smallDisk);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("stampe"));
        QVERIFY(QDir().mkpath(folder));
        ReadOnlyFiles mounts;
        if (smallDisk) {
            // smallDisk mounts a 12 KiB file system over the folder and returns a reason when it
            // cannot; the test is then skipped rather than failed.
            const QString refused = mounts.smallDisk(folder, 12 * 1024);
            if (!refused.isEmpty())
                QSKIP(qPrintable(QStringLiteral("a small disk cannot be mounted: ") + refused));
        }
        ScriptedDialogs dialogs;
        dialogs.printToFile = folder + QStringLiteral("/stampa.pdf");
        auto r = SampleReport(QStringLiteral("Stampato su carta"));
        // The whole print is bigger than the limit or the disk.
        const QString whole = dir.filePath(QStringLiteral("intera.pdf"));
        dialogs.printToFile = whole;
        // A full print outside the folder measures the report: its size above 12 KiB shows that
        // both the 2048-byte limit and the small disk are too small for it.
        QVERIFY(PrintReport(*r));
        QVERIFY(QFileInfo(whole).size() > 12 * 1024);
        dialogs.printToFile = folder + QStringLiteral("/stampa.pdf");
        // A short earlier file of the same name; after the failed print its bytes must be
        // unchanged.
        const QByteArray earlier = "%PDF-1.4\n% la stampa precedente\n%%EOF\n";
        QFile f(dialogs.printToFile);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(earlier) == earlier.size());
        f.close();
        bool printed = true;
        {
            // std::optional lets the limit exist only in the file-size case and end with the
            // block, before the file is read back.
            std::optional<FileSizeLimit> limit;
            if (!smallDisk) {
                limit.emplace(2048);
                QVERIFY(limit->ok());
            }
            printed = OutputOrReportFailure(QStringLiteral("la stampa non è riuscita."), [&] { PrintReport(*r); });
        }
        QVERIFY(!printed);
        QCOMPARE(dialogs.count(DialogCall::Notice), 1);
        QCOMPARE(dialogs.lastNotice().text, QStringLiteral("Attenzione: la stampa non è riuscita.\n\n")
                                                + QStringLiteral("Impossibile scrivere il file \"%1\": %2")
                                                      .arg(QDir::toNativeSeparators(dialogs.printToFile), why));
        // The earlier bytes are intact and the folder holds only stampa.pdf, hidden files
        // included, so the temporary print file was removed.
        QCOMPARE(ReadAll(dialogs.printToFile), earlier);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("stampa.pdf")});
    }

    void printAfterDialog_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    void printAfterDialog()
    {
        QFETCH(bool, confirm);
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        dialogs.printToFile = dir.filePath(QStringLiteral("stampa.pdf"));
        // printAnswers scripts the print dialog's answer; PrintReport returns whether the report
        // was printed, and a cancelled dialog writes no file.
        dialogs.printAnswers = {confirm};
        auto r = SampleReport(QStringLiteral("Stampato su carta"));
        QCOMPARE(PrintReport(*r), confirm);
        QCOMPARE(dialogs.count(DialogCall::Print), 1);
        QCOMPARE(QFile::exists(dialogs.printToFile), confirm);
        if (confirm) {
            const QString info = Run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                                QStringLiteral("2"), dialogs.printToFile});
            QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
            // Each page in its own orientation; the document named by the report.
            QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page +1 size:\\s+595(\\.\\d+)? x 84\\d(\\.\\d+)? pts"))), qPrintable(info));
            QVERIFY(info.contains(QRegularExpression(QStringLiteral("Page +2 size:\\s+84\\d(\\.\\d+)? x 595(\\.\\d+)? pts"))));
            QVERIFY(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Preventivo\\n"))));
            const QString text = Run(QStringLiteral("pdftotext"), {dialogs.printToFile, QStringLiteral("-")});
            QVERIFY2(text.contains(QStringLiteral("Stampato su carta")), qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("[DATE] <b>non grassetto</b>")));
        }
    }

    // A print sent to a file keeps the print dialog's colour mode: in greyscale every colour the
    // page sets, every picture and every gradient is grey, as on a printer in greyscale; in
    // colour the page keeps its colours. Both ways a report is printed (its pages, a painted
    // page per copy) go through the PDF writer.
    void printToFileKeepsColourMode_data()
    {
        QTest::addColumn<bool>("copies");
        QTest::addColumn<int>("mode");
        QTest::newRow("report pages, greyscale") << false << int(QPrinter::GrayScale);
        QTest::newRow("report pages, colour") << false << int(QPrinter::Color);
        QTest::newRow("copies, greyscale") << true << int(QPrinter::GrayScale);
        QTest::newRow("copies, colour") << true << int(QPrinter::Color);
    }
    void printToFileKeepsColourMode()
    {
        QFETCH(bool, copies);
        QFETCH(int, mode);
        const bool grey = mode == QPrinter::GrayScale;
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        dialogs.printToFile = dir.filePath(QStringLiteral("stampa.pdf"));
        // printChoices acts as the user's choice in the dialog and sets the colour mode on the
        // printer.
        dialogs.printChoices = [mode](QPrinter &printer) { printer.setColorMode(QPrinter::ColorMode(mode)); };
        QImage picture(40, 20, QImage::Format_RGB32);
        // A strong red, so the picture cannot pass as grey in colour mode.
        picture.fill(QColor(200, 40, 10));
        if (!copies) {
            Report r(QStringLiteral("Prova colori"));
            ReportPage *page = r.addPage(QStringLiteral("Page1"));
            ReportFont red;
            red.color = QColor(220, 20, 60);
            page->addMemo(QStringLiteral("txtRosso"), 10, 10, 100, 6, QStringLiteral("Testo rosso"), red);
            page->addShape(QStringLiteral("shpLavanda"), 10, 20, 80, 10, QColor(0xE6, 0xE6, 0xFA))->outline = QColor(0, 128, 0);
            page->addHLine(QStringLiteral("linBlu"), 10, 40, 100)->color = QColor(0, 0, 255);
            page->addPicture(QStringLiteral("imgLogo"), 10, 50, 40, 20)->setPicture(picture);
            QVERIFY(PrintReport(r));
        } else {
            QPrinter printer(QPrinter::HighResolution);
            QVERIFY(PrintDialog(&printer));
            // Two copies, each painted by the callback into its area: a green pen, a blue fill, a
            // red-to-yellow gradient, text and the picture, each of which must turn grey in
            // greyscale.
            PaintCopiesOnPrinter(printer, 2, [&](QPainter &p, const QRectF &area) {
                p.setPen(QPen(QColor(0, 150, 0), 8));
                p.setBrush(QColor(30, 60, 200));
                p.drawRect(QRectF(area.topLeft() + QPointF(100, 100), QSizeF(800, 400)));
                QLinearGradient gradient(0, 0, 800, 0);
                gradient.setColorAt(0, Qt::red);
                gradient.setColorAt(1, Qt::yellow);
                p.fillRect(QRectF(100, 600, 800, 400), gradient);
                p.drawText(QPointF(100, 1200), QStringLiteral("Incassi"));
                p.drawImage(QRectF(100, 1400, 400, 200), picture);
            });
        }
        const QList<PdfStream> streams = PdfStreams(ReadAll(dialogs.printToFile));
        QVERIFY(!streams.isEmpty());
        int contents = 0, greyImages = 0, colourImages = 0;
        QList<QList<double>> colours;
        for (const PdfStream &s : streams) {
            // Image XObjects are counted as grey or colour; a page content stream is told apart
            // from font files (/Length1) and other typed or subtyped objects by having none of
            // these keys.
            if (s.dictionary.contains("/Subtype /Image")) {
                ++(ImageIsGrey(s) ? greyImages : colourImages);
            } else if (!s.dictionary.contains("/Length1") && !s.dictionary.contains("/Subtype") && !s.dictionary.contains("/Type")) {
                ++contents; // a page's content
                colours << ContentColours(s.data);
            }
        }
        // At least one content stream per page; the copies path paints two pages.
        QVERIFY(contents >= (copies ? 2 : 1));
        // In colour at least one picture keeps its colour; in greyscale none does.
        QCOMPARE(colourImages > 0, !grey);
        QVERIFY(greyImages + colourImages >= 1);
        // At least three colour settings must be found, so an empty list cannot pass the grey
        // check below.
        QVERIFY(colours.size() >= 3);
        const auto notGrey = std::count_if(colours.cbegin(), colours.cend(), [](const QList<double> &c) { return !IsGrey(c); });
        if (grey)
QCOMPARE(notGrey, 0);
        else
            QVERIFY(notGrey > 0);
        // The gradient's colours are in its shading's function.
        if (copies) {
            // Matches the C0 and C1 arrays of a shading function, the colours at the gradient's
            // two ends; a stop counts as colour when its three numbers, compared as text, are not
            // all the same.
            const QRegularExpression stop(QStringLiteral("/C[01] \\[([-.\\d]+) ([-.\\d]+) ([-.\\d]+) ?\\]"));
            int stops = 0, colourStops = 0;
            for (const QRegularExpressionMatch &m : stop.globalMatch(QString::fromLatin1(ReadAll(dialogs.printToFile)))) {
                ++stops;
                colourStops += m.captured(1) != m.captured(2) || m.captured(2) != m.captured(3);
            }
            QVERIFY2(stops >= 2, "no gradient in the page");
            QCOMPARE(colourStops > 0, !grey);
        }
    }

    void preview()
    {
        ScriptedDialogs dialogs;
        bool shown = false;
        // SetModalHook runs this function in place of the dialog's modal loop, so the test drives
        // the preview while it is open. A failed check returns from the hook only; shown is then
        // never set, and the final check fails the test.
        SetModalHook([&](QDialog *d) {
            auto *preview = qobject_cast<ReportPreviewDialog *>(d);
            QVERIFY(preview);
            d->show();
            // updatePreview lays out the pages so that pageCount can be read.
            preview->previewWidget()->updatePreview();
            QCOMPARE(preview->previewWidget()->pageCount(), 2);
            QCOMPARE(preview->previewWidget()->zoomFactor(), 1.0);
            QCOMPARE(d->windowTitle(), QStringLiteral("Preventivo"));
            preview->btnZoomPiu->click();
            QVERIFY(preview->previewWidget()->zoomFactor() > 1.0);
            preview->btnZoom100->click();
            QCOMPARE(preview->previewWidget()->zoomFactor(), 1.0);
            // Printing from the preview goes through the print dialog.
            dialogs.printAnswers = {false};
            preview->btnStampa->click();
            QCOMPARE(dialogs.count(DialogCall::Print), 1);
            preview->btnChiudi->click();
            QVERIFY(!d->isVisible());
            shown = true;
        });
        auto r = SampleReport(QStringLiteral("Anteprima"));
        ShowReportPreview(*r, nullptr);
        QVERIFY(shown);
    }

    // The painter and the PDF put the same lines at the same places.
    void renderersAgree()
    {
        Report r(QStringLiteral("Prova"));
        ReportPage *page = r.addPage(QStringLiteral("Page1"));
        ReportFont f;
        f.size = 12;
        page->addMemo(QStringLiteral("a"), 20, 20, 120, 6, QStringLiteral("Velmora preventivo 12345 WAVE"), f);
        ReportMemo *right = page->addMemo(QStringLiteral("b"), 20, 40, 170, 6, QStringLiteral("Totale 1.234,56"), f);
        right->align = TextAlign::Right;
        ReportMemo *wrapped = page->addMemo(QStringLiteral("c"), 20, 60, 60, 30,
                                            QStringLiteral("Una descrizione lunga che va a capo in tre righe circa"), f);
        wrapped->wordWrap = true;
        r.prepare();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
        QVERIFY(ExportPdf(r.prepared(), pdf, PdfExportSettings()));
        // pdftoppm rasterises the PDF at 100 dpi into p.png; -singlefile leaves the page number
        // out of the name.
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                                       QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("p"))});
        const QImage fromPdf(dir.filePath(QStringLiteral("p.png")));
        QVERIFY(!fromPdf.isNull());
        // The painter renders the same prepared page at the same resolution; both pictures must
        // agree in size within one pixel.
        const QImage painted = RenderPageImage(r.prepared().pages[0], 100);
        QVERIFY(qAbs(painted.height() - fromPdf.height()) <= 1 && qAbs(painted.width() - fromPdf.width()) <= 1);
        // Pixels per millimetre at 100 dpi, about 3.94.
        const double k = 100 / 25.4;
        for (const char *name : {"a", "b", "c"}) {
            const QRectF box = r.prepared().pages[0].itemsOf(QLatin1String(name)).first().rect;
            // Each item's box, already in page millimetres, is grown by 2 pixels on every side so
            // that ink at its edge is not cut off in either picture.
            QRect area(int(box.left() * k) - 2, int(box.top() * k) - 2, int(box.width() * k) + 4, int(box.height() * k) + 4);
            const QRect inkPdf = InkBox(fromPdf.copy(area));
            const QRect inkPainted = InkBox(painted.copy(area));
            QVERIFY2(!inkPdf.isEmpty() && !inkPainted.isEmpty(), name);
            const int tol = 3; // pixels at 100 dpi
            QVERIFY2(qAbs(inkPdf.left() - inkPainted.left()) <= tol, name);
            QVERIFY2(qAbs(inkPdf.right() - inkPainted.right()) <= tol, name);
            QVERIFY2(qAbs(inkPdf.top() - inkPainted.top()) <= tol, name);
            QVERIFY2(qAbs(inkPdf.bottom() - inkPainted.bottom()) <= tol, name);
        }
    }

    // A text wider than its box is cut at the box's edge on paper and on screen.
    void textCutAtBox()
    {
        Report r(QStringLiteral("Prova"));
        ReportFont f;
        f.size = 12;
        // 26 W's at 12 pt are wider than the 30 mm box.
        r.addPage(QStringLiteral("Page1"))->addMemo(QStringLiteral("a"), 20, 20, 30, 6, QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWW"), f);
        r.prepare();
        const QImage painted = RenderPageImage(r.prepared().pages[0], 100);
        const double k = 100 / 25.4;
        // With the 10 mm margin the box spans 30 to 60 mm across and 30 to 36 mm down; the strip
        // from 28 mm, 8 mm tall, holds its line.
        const QRect ink = InkBox(painted.copy(0, int(28 * k), painted.width(), int(8 * k)));
        QVERIFY(!ink.isEmpty());
        // The ink must end at the box's right edge at 60 mm, pixel int(60 × 3.937) = 236, with one
        // pixel of tolerance.
        QVERIFY(ink.right() <= int((10 + 20 + 30) * k) + 1);
    }
};

QTEST_MAIN(TestReportOutput)
#include "tst_reportoutput.moc"
