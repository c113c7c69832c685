// Writes past the process's file-size limit (ulimit -f). The signal such a write raises ends a
// process by default, before the write can fail; the program and its tools ignore it from
// start-up, so the write fails, its usual failure path runs (the earlier file kept, a record put
// back, the message told with its cause) and the process goes on. Each case runs in a child process whose signal is left as the
// system gives it: only the program's own start-up may ignore it.
#include "common/CardNotices.h"
#include "common/data/CardArchive.h"
#include "common/data/CardRecords.h"
#include "common/data/DocumentRecord.h"
#include "shell/data/FileSizeSignal.h"
#include "archive_windows/data/ListScan.h"
#include "shared_dialogs/data/Ini.h"
#include "common/data/Messages.h"
#include "common/data/ProgramFolder.h"
#include "archive_windows/data/SpreadsheetExport.h"
#include "common/data/WholeFile.h"
#include "report/ReportOutput.h"
#include "archive_windows/data/PdfWriter.h"
#include "report/data/Report.h"
#include "shared_dialogs/data/LogoFile.h"
#include "shell/CambiaPassword.h"
#include "shell/data/Crypt.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The files of the program folder the writes go to, each with a file there before (outside the
// anonymous namespace: a lambda of the test class captures it).
struct LimitFolder
{
    QString customers, quotes, suppliers, exportFile, pdfFile, printFile, logo, store;
};

namespace {

constexpr rlim_t Limit = 8192;
// Between the lines a child sends back (the messages hold line breaks).
const QChar Separator(0x1E);

// In a process about to be started or forked: the signal at its default action and the
// file-size limit lowered to Limit.
void LimitTheFileSize()
{
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = Limit;
    setrlimit(RLIMIT_FSIZE, &limit);
}

QByteArray Bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QStringList Entries(const QString &folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

// An archive of n records of layout, each with its own text in its first field.
void WriteCards(const QString &path, const RecordLayout &layout, int n)
{
    RecordFile file = RecordFile::OpenOrCreate(path, layout.size());
    Record r(layout);
    for (int k = 1; k <= n; ++k) {
        r.setText(layout.fields().front().name, QStringLiteral("Scheda %1").arg(k));
        file.append(r);
    }
    file.close();
}

// As many whole records as the limit takes, so that the next one crosses it part way.
int RecordsBelowTheLimit(const RecordLayout &layout) { return int(Limit / rlim_t(layout.size())); }

// A card whose texts are the site's own; a save appends it.
class NewCard : public CardSite
{
public:
    NewCard(const RecordLayout &layout, const QString &path) : CardSite(layout), path(path) {}
    QString archivePath() const override { return path; }
    void loadCard(const Record &) override {}
    void storeCard(Record &r) override { r.setText(layout().fields().front().name, QStringLiteral("Nuova scheda")); }
    QString recordNumber() const override { return number; }
    void setRecordNumber(const QString &n) override { number = n; }

    QString path;
    QString number;
};

// A page bigger than the limit once written: a picture of noise does not compress.
std::unique_ptr<Report> LargePage()
{
    auto r = std::make_unique<Report>(QStringLiteral("Scheda"));
    ReportPage *page = r->addPage(QStringLiteral("Page1"));
    page->addMemo(QStringLiteral("txtTitolo"), 10, 10, 100, 5, QStringLiteral("Scheda cliente"));
    QImage noise(160, 160, QImage::Format_RGB32);
    QRandomGenerator random(39);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate() | 0xFF000000u);
    page->addPicture(QStringLiteral("imgRumore"), 10, 20, 120, 120)->setPicture(noise);
    return r;
}

// A picture whose bitmap is far past the limit.
QImage LargePicture()
{
    QImage picture(120, 90, QImage::Format_RGB32);
    picture.fill(QColor(0x20, 0x80, 0xC0));
    return picture;
}

// The writes, as the windows make them, each with what it says: a card save and a document save
// (the archive notice), the supplier export (the export message), the card's PDF, a print sent
// to a file, the logo and the password change; each message followed by its cause.
QStringList WritePastTheLimit(const LimitFolder &f)
{
    ScriptedDialogs dialogs;
    QStringList said;
    NewCard card(CustomerLayout(), f.customers);
    ShowCardOutcome(CardSave(card), card, NoticeKind::Error);
    NewCard document(DocumentLayout(), f.quotes);
    ShowCardOutcome(CardSave(document), document, NoticeKind::Warning);
    said << dialogs.texts(DialogCall::Notice);

    QString error;
    const ArchiveGrid grid = ReadExportGrid(SupplierExport(), f.suppliers);
    said << (grid.complete && !WriteSpreadsheetFile(f.exportFile, grid.grid, &error) ? ExportFailureText(error)
                                                                                      : QStringLiteral("<exported>"));

    auto page = LargePage();
    page->prepare();
    PdfExportSettings settings;
    settings.title = settings.subject = QStringLiteral("Scheda");
    said << (ExportPdf(page->prepared(), f.pdfFile, settings, &error) ? QStringLiteral("<pdf written>") : error);

    dialogs.clear();
    dialogs.printToFile = f.printFile;
    OutputOrReportFailure(QStringLiteral("la stampa non è riuscita."), [&] { PrintReport(*page); });
    said << dialogs.texts(DialogCall::Notice);

    said << (SaveLogoPicture(LargePicture(), f.logo, &error) ? QStringLiteral("<logo saved>") : LogoSaveFailure(error));
    QString cause;
    said << (ChangePassword(QStringLiteral("vetrinaolmosud"), QStringLiteral("nuova"), QStringLiteral("nuova"), &cause)
                     == PasswordChangeResult::Done
                 ? QStringLiteral("<password changed>")
                 : WithFailureCause(PasswordChangeErrorMessage, cause));
    return said;
}

struct ChildEnd
{
    bool exited = false;
    int status = -1; // the exit code, or the signal that ended it
    QByteArray output;
};

// Runs work in a forked child under the limit, its lines sent back through a pipe; started as
// the program starts when asked.
ChildEnd RunInChild(bool startedAsTheProgram, const std::function<QStringList()> &work)
{
    ChildEnd end;
    int fds[2];
    if (::pipe(fds) != 0)
        return end;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        LimitTheFileSize();
        if (startedAsTheProgram)
            IgnoreFileSizeSignal();
        const QByteArray out = work().join(Separator).toUtf8();
        qint64 done = 0;
        while (done < out.size()) {
            const ssize_t n = ::write(fds[1], out.constData() + done, size_t(out.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    QElapsedTimer timer;
    timer.start();
    char buffer[4096];
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        if (::poll(&p, 1, 1000) > 0) {
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            end.output.append(buffer, n);
        } else if (timer.elapsed() > 120000) {
            ::kill(pid, SIGKILL); // the child started here: ended by its own id
            break;
        }
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    end.exited = WIFEXITED(status);
    end.status = end.exited ? WEXITSTATUS(status) : WIFSIGNALED(status) ? WTERMSIG(status) : -1;
    return end;
}

QString ToolPath(const char *path) { return QString::fromLocal8Bit(path); }

} // namespace

class TestFileSizeLimit : public QObject
{
    Q_OBJECT

private slots:
    // Started as the program starts, every write past the limit fails with its message, the
    // process goes on to the end, and the earlier files stay byte for byte, with no half record
    // and no temporary file left. Without the start-up, the first such write ends the process.
    void writesPastTheLimitFail_data()
    {
        QTest::addColumn<bool>("startedAsTheProgram");
        QTest::newRow("started as the program") << true;
        QTest::newRow("without the program's start-up") << false;
    }
    void writesPastTheLimitFail()
    {
        QFETCH(bool, startedAsTheProgram);
        QTemporaryDir dir;
        const auto in = [&](const char *name) { return dir.filePath(QLatin1String(name)); };
        SetProgramFolder(dir.path());
        const LimitFolder f{in("Clienti.pro"), in("2026.pre"), in("Fornitori.pro"), in("Fornitori.xls"),
                            in("Scheda.pdf"),  in("stampa.pdf"), LogoPath(),     PasswordStorePath()};
        WriteCards(f.customers, CustomerLayout(), RecordsBelowTheLimit(CustomerLayout()));
        WriteCards(f.quotes, DocumentLayout(), RecordsBelowTheLimit(DocumentLayout()));
        WriteCards(f.suppliers, SupplierLayout(), 40); // only read: its export is far past the limit
        QVERIFY(WriteWholeFile(f.exportFile, "un'esportazione precedente"));
        QVERIFY(WriteWholeFile(f.pdfFile, "%PDF-1.4\n% la scheda precedente\n%%EOF\n"));
        QVERIFY(WriteWholeFile(f.printFile, "%PDF-1.4\n% la stampa precedente\n%%EOF\n"));
        QVERIFY(SaveLogoPicture(QImage(4, 3, QImage::Format_RGB32), f.logo));
        // A store with notes beside the password: the change rewrites it whole, past the limit.
        WriteProfileString(f.store, QStringLiteral("Accesso"), QStringLiteral("Valore"), Encrypt(QStringLiteral("VETRINAOLMOSUD")));
        WriteProfileString(f.store, QStringLiteral("Note"), QStringLiteral("Testo"), QString(int(Limit), QLatin1Char('n')));
        const QStringList files = Entries(dir.path());
        QList<QByteArray> before;
        for (const QString &name : files)
            before << Bytes(dir.filePath(name));
        // The appends cross the limit part way.
        QVERIFY(QFileInfo(f.customers).size() < qint64(Limit));
        QVERIFY(QFileInfo(f.customers).size() + CustomerLayout().size() > qint64(Limit));
        QVERIFY(QFileInfo(f.quotes).size() + DocumentLayout().size() > qint64(Limit));

        const ChildEnd end = RunInChild(startedAsTheProgram, [&] { return WritePastTheLimit(f); });
        SetProgramFolder(QString());
        if (!startedAsTheProgram) {
            QVERIFY(!end.exited);
            QCOMPARE(end.status, SIGXFSZ);
            return;
        }
        QVERIFY2(end.exited, qPrintable(QStringLiteral("ended by signal %1").arg(end.status)));
        QCOMPARE(end.status, 0);
        const QString tooLarge = QStringLiteral("file troppo grande");
        const QStringList expected{
            ArchiveAccessError + QStringLiteral("\n\r\n\r") + WholeFileWriteError(f.customers, tooLarge),
            ArchiveAccessError + QStringLiteral("\n\r\n\r") + WholeFileWriteError(f.quotes, tooLarge),
            ExportErrorMessage + QStringLiteral("\n\r\n\r") + WholeFileWriteError(f.exportFile, tooLarge),
            WholeFileWriteError(f.pdfFile, tooLarge),
            QStringLiteral("Attenzione: la stampa non è riuscita.\n\n") + WholeFileWriteError(f.printFile, tooLarge),
            QStringLiteral("Attenzione: non è stato possibile salvare il logo della Ditta; il logo in uso resta quello di prima.\r\n\r\n")
                + WholeFileWriteError(f.logo, tooLarge),
            PasswordChangeErrorMessage + QStringLiteral("\r\n\r\n") + WholeFileWriteError(f.store, tooLarge),
        };
        QCOMPARE(QString::fromUtf8(end.output).split(Separator), expected);
        QCOMPARE(Entries(dir.path()), files);
        for (int i = 0; i < files.size(); ++i)
            QVERIFY2(Bytes(dir.filePath(files.at(i))) == before.at(i), qPrintable(files.at(i)));
    }

    // The tools made with the program end with their message under the limit, not by the
    // signal, and leave no file cut short: the guide maker, the page renderer and the archive
    // runner (whose archives keep whole records only).
    void toolsGoOnPastTheLimit_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("message");
        QTest::newRow("guide maker") << ToolPath(VELMORA_MAKE_GUIDE) << QStringList{"Guida.pdf"} << QString()
                                     << "file troppo grande";
        QTest::newRow("page renderer") << ToolPath(VELMORA_RENDER_PAGE) << QStringList{"quote", "."} << QString()
                                       << "file troppo grande";
        QTest::newRow("archive runner") << ToolPath(VELMORA_ARCHIVE_RUN) << QStringList{} << "archivi" << QString();
    }
    void toolsGoOnPastTheLimit()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, task);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QProcess p;
        p.setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VELMORA_PROGRAM_DIR"), dir.path());
        env.insert(QStringLiteral("VELMORA_RUN"), task);
        env.insert(QStringLiteral("VELMORA_RECORDS"), QStringLiteral("20"));
        p.setProcessEnvironment(env);
        p.setChildProcessModifier(LimitTheFileSize);
        p.start(program, arguments);
        QVERIFY2(p.waitForFinished(120000), qPrintable(p.errorString()));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(said.contains(message), qPrintable(said));
        const QFileInfoList left = QDir(dir.path()).entryInfoList(QDir::Files | QDir::Hidden);
        for (const QFileInfo &file : left) {
            QVERIFY2(file.suffix() == QLatin1String("pro"), qPrintable(file.fileName())); // no PDF, picture or temporary file
            QCOMPARE(file.size() % CustomerLayout().size(), 0);
        }
        QCOMPARE(left.isEmpty(), task.isEmpty());
    }

    // The program itself ignores the signal from its start, though it was started with it at
    // the default action.
    void programIgnoresTheSignalFromStart()
    {
        QTemporaryDir dir;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VELMORA_PROGRAM_DIR"), dir.path());
        p.setProcessEnvironment(env);
        p.setChildProcessModifier(LimitTheFileSize);
        p.start(ToolPath(VELMORA_PROGRAM), {});
        QVERIFY(p.waitForStarted());
        const QString status = QStringLiteral("/proc/%1/status").arg(p.processId());
        const quint64 bit = quint64(1) << (SIGXFSZ - 1);
        bool ignored = false;
        QElapsedTimer timer;
        timer.start();
        // The program's own start-up, not the one that started it: exec keeps only what was
        // ignored before, and the signal was at its default there.
        while (!ignored && timer.elapsed() < 20000 && p.state() == QProcess::Running) {
            const QByteArray text = Bytes(status);
            const qsizetype at = text.indexOf("\nSigIgn:");
            if (at >= 0)
                ignored = text.mid(at + 8, text.indexOf('\n', at + 1) - at - 8).trimmed().toULongLong(nullptr, 16) & bit;
            if (!ignored)
                QTest::qWait(20);
        }
        p.kill();
        p.waitForFinished();
        QVERIFY(ignored);
    }
};

QTEST_MAIN(TestFileSizeLimit)
#include "tst_filesizelimit.moc"
