// Attaching a file to a card slot, without the window: the copy into the attachments folder,
// the overwrite question, the folder's own file chosen again, names the record cannot keep,
// copies that fail (the slot then keeps what it had, and no file is lost), a file larger than
// the free space, and a copy watched block by block and stopped.
#include "common/data/WholeFile.h"
#include "shared_dialogs/data/Attachments.h"
#include "support/DocumentTestTools.h"
#include "support/SparseFile.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// What AttachFile asked and answered.
struct Asker
{
    bool answer = true;
    int asked = 0;
    std::function<bool()> fn()
    {
        return [this] {
            ++asked;
            return answer;
        };
    }
};

} // namespace

class TestAttachments : public QObject
{
    Q_OBJECT

private slots:
    void paths()
    {
        TempProgramFolder folder;
        QCOMPARE(AttachmentsFolder(), folder.path(QStringLiteral("Documenti_Allegati/")));
        QCOMPARE(AttachmentPath(QStringLiteral("  a b.pdf ")), folder.path(QStringLiteral("Documenti_Allegati/a b.pdf")));
        QCOMPARE(AttachmentOpenCommand(QStringLiteral("a.pdf")),
                 QLatin1Char('"') + folder.path(QStringLiteral("Documenti_Allegati/a.pdf")) + QLatin1Char('"'));
        QCOMPARE(AttachmentFileField(2), QStringLiteral("File02"));
        QCOMPARE(AttachmentDescField(3), QStringLiteral("Desc03"));
    }

    void namesTheRecordKeeps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fits");
        QTest::newRow("plain") << "contratto.pdf" << true;
        QTest::newRow("accents and euro sign") << "preventivo €, già firmato.pdf" << true;
        QTest::newRow("250 characters") << QString(246, QLatin1Char('x')) + ".pdf" << true;
        QTest::newRow("251 characters") << QString(247, QLatin1Char('x')) + ".pdf" << false;
        QTest::newRow("blanks around do not count") << "  " + QString(246, QLatin1Char('x')) + ".pdf  " << true;
        QTest::newRow("outside the code page") << "fattura \u0142\u00F3d\u017A.pdf" << false;
        QTest::newRow("Greek letters") << "\u03B1\u03B2.txt" << false;
    }
    void namesTheRecordKeeps()
    {
        QFETCH(QString, name);
        QFETCH(bool, fits);
        QCOMPARE(AttachmentNameFits(name), fits);
    }

    void attachFlows_data()
    {
        QTest::addColumn<bool>("present");  // a file of that name already in the folder
        QTest::addColumn<bool>("answer");   // the answer to the overwrite question
        QTest::addColumn<int>("asked");
        QTest::addColumn<QByteArray>("after"); // the folder's file afterwards
        QTest::newRow("new file: copied, folder made") << false << true << 0 << QByteArray("nuovo");
        QTest::newRow("same name, Yes: replaced") << true << true << 1 << QByteArray("nuovo");
        QTest::newRow("same name, No: old file named") << true << false << 1 << QByteArray("vecchio");
    }
    void attachFlows()
    {
        QFETCH(bool, present);
        QFETCH(bool, answer);
        QFETCH(int, asked);
        QFETCH(QByteArray, after);
        TempProgramFolder folder;
        QTemporaryDir elsewhere;
        const QString source = elsewhere.filePath(QStringLiteral("contratto.pdf"));
        QVERIFY(WriteFile(source, "nuovo"));
        if (present) {
            QVERIFY(QDir().mkpath(AttachmentsFolder()));
            QVERIFY(WriteFile(AttachmentPath(QStringLiteral("contratto.pdf")), "vecchio"));
        }
        Asker ask;
        ask.answer = answer;
        const AttachOutcome out = AttachFile(source, ask.fn());
        QVERIFY(out.attached);
        QCOMPARE(out.name, QStringLiteral("contratto.pdf"));
        QVERIFY(out.warning.isEmpty());
        QCOMPARE(ask.asked, asked);
        QCOMPARE(FileBytes(AttachmentPath(out.name)), after);
        QCOMPARE(FileBytes(source), QByteArray("nuovo"));
        QCOMPARE(QDir(AttachmentsFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"contratto.pdf"});
    }

    void theFoldersOwnFileNeedsNoCopy()
    {
        // Choosing the file that already is the folder's file of that name: no question, no copy,
        // the file is whole and the slot names it.
        TempProgramFolder folder;
        QVERIFY(QDir().mkpath(AttachmentsFolder()));
        const QString own = AttachmentPath(QStringLiteral("listino.xls"));
        QVERIFY(WriteFile(own, "listino"));
        Asker ask;
        const AttachOutcome out = AttachFile(own, ask.fn());
        QVERIFY(out.attached);
        QCOMPARE(out.name, QStringLiteral("listino.xls"));
        QCOMPARE(ask.asked, 0);
        QCOMPARE(FileBytes(own), QByteArray("listino"));
        // Reached through another path to the same folder, too.
        const AttachOutcome again = AttachFile(folder.path(QStringLiteral("Documenti_Allegati/../Documenti_Allegati/listino.xls")), ask.fn());
        QVERIFY(again.attached);
        QCOMPARE(ask.asked, 0);
        QCOMPARE(FileBytes(own), QByteArray("listino"));
    }

    void refusedAndFailedAttachments_data()
    {
        QTest::addColumn<QString>("sourceName");
        QTest::addColumn<QString>("obstacle"); // what stands in the way
        QTest::addColumn<QString>("warningStart");
        QTest::newRow("name too long") << QString(247, QLatin1Char('n')) + ".pdf" << ""
                                       << "Attenzione: il nome del file scelto non può essere memorizzato";
        QTest::newRow("name outside the code page") << "\u03B1.pdf" << ""
                                                    << "Attenzione: il nome del file scelto non può essere memorizzato";
        QTest::newRow("folder cannot be made") << "a.pdf" << "file named like the folder"
                                               << "Attenzione: non è stato possibile copiare il file";
        QTest::newRow("copy refused") << "a.pdf" << "folder named like the file"
                                      << "Attenzione: non è stato possibile copiare il file";
        QTest::newRow("source unreadable") << "a.pdf" << "source missing"
                                           << "Attenzione: non è stato possibile copiare il file";
        // "Apri" would refuse the name: refused when attaching, with the reason.
        QTest::newRow("backslash in the name") << "conto\\marzo.pdf" << ""
                                               << "Attenzione: il nome del file scelto non può essere usato per un file allegato.\r\n\r\n"
                                                  "Il nome di un file allegato non può contenere la barra rovesciata";
    }
    void refusedAndFailedAttachments()
    {
        QFETCH(QString, sourceName);
        QFETCH(QString, obstacle);
        QFETCH(QString, warningStart);
        TempProgramFolder folder;
        QTemporaryDir elsewhere;
        const QString source = elsewhere.filePath(sourceName);
        if (obstacle != QStringLiteral("source missing"))
            QVERIFY(WriteFile(source, "dati"));
        if (obstacle == QStringLiteral("file named like the folder"))
            QVERIFY(WriteFile(folder.path(QStringLiteral("Documenti_Allegati")), "non una cartella"));
        if (obstacle == QStringLiteral("folder named like the file"))
            QVERIFY(QDir().mkpath(AttachmentPath(sourceName)));
        Asker ask;
        const AttachOutcome out = AttachFile(source, ask.fn());
        QVERIFY(!out.attached);
        QVERIFY2(out.warning.startsWith(warningStart), qPrintable(out.warning));
        QVERIFY(out.name.isEmpty());
        // Nothing half-written is left behind in the folder.
        if (QFileInfo(AttachmentsFolder()).isDir())
            QCOMPARE(QDir(AttachmentsFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A source that is not a regular file is refused without being opened: a named pipe would
    // block the copy for good, a device would be copied until the disk is full.
    void sourceThatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("device") << "device";
        QTest::newRow("folder") << "folder";
    }
    void sourceThatIsNotARegularFile()
    {
        QFETCH(QString, kind);
        TempProgramFolder folder;
        QTemporaryDir elsewhere;
        QString source = elsewhere.filePath(QStringLiteral("tubo.pdf"));
        if (kind == QStringLiteral("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
        else if (kind == QStringLiteral("folder"))
            QVERIFY(QDir().mkpath(source));
        else
            source = QStringLiteral("/dev/zero");
        Asker ask;
        const AttachOutcome out = AttachFile(source, ask.fn());
        QVERIFY(!out.attached);
        QCOMPARE(out.warning, AttachmentNotRegularWarning);
        QCOMPARE(ask.asked, 0);
        QVERIFY(!QFileInfo::exists(AttachmentPath(QFileInfo(source).fileName())));
    }

    // A name that holds a regular file and a named pipe in turn, swapped while files are
    // attached: each attach either copies the whole file or refuses the pipe at once, never
    // waits in the pipe's open. (Should an attach open the pipe and wait, the swapper lets it go
    // with an empty read, and the empty copy is caught.)
    void aFileSwappedForAPipe()
    {
        TempProgramFolder folder;
        QTemporaryDir elsewhere;
        const QString source = elsewhere.filePath(QStringLiteral("scambio.pdf"));
        QVERIFY(WriteFile(source, "dati"));
        const QByteArray sourceName = QFile::encodeName(source);
        const QByteArray otherName = QFile::encodeName(elsewhere.filePath(QStringLiteral("altro")));
        QCOMPARE(::mkfifo(otherName.constData(), 0600), 0);
        // The file and the pipe trade names in one step, over and over.
        auto exchange = [&] { return ::renameat2(AT_FDCWD, sourceName.constData(), AT_FDCWD, otherName.constData(), RENAME_EXCHANGE); };
        if (exchange() != 0)
            QSKIP("the file system cannot exchange two names in one step");
        std::atomic<bool> stop{false};
        std::atomic<int> swaps{0};
        std::thread swapper([&] {
            while (!stop) {
                exchange();
                ++swaps;
                for (const QByteArray &name : {sourceName, otherName}) {
                    const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (writer >= 0)
                        ::close(writer);
                }
            }
        });
        struct Join
        {
            std::atomic<bool> &stop;
            std::thread &thread;
            ~Join()
            {
                stop = true;
                thread.join();
            }
        } join{stop, swapper};
        int attached = 0, refused = 0;
        for (int i = 0; i < 10000; ++i) {
            const AttachOutcome out = AttachFile(source, [] { return true; });
            if (out.attached) {
                ++attached;
                QCOMPARE(FileBytes(AttachmentPath(out.name)), QByteArray("dati"));
            } else {
                ++refused;
                QCOMPARE(out.warning, AttachmentNotRegularWarning);
            }
        }
        QCOMPARE(attached + refused, 10000);
        QVERIFY(swaps > 0);
    }

    // A file larger than the free space of the program folder's disk is refused before the copy
    // starts, with the warning a full disk gives; the old file of that name stays.
    void largerThanTheFreeSpace_data()
    {
        QTest::addColumn<bool>("present");
        QTest::newRow("new name") << false;
        QTest::newRow("same name, Yes") << true;
    }
    void largerThanTheFreeSpace()
    {
        QFETCH(bool, present);
        TempProgramFolder folder;
        QTemporaryDir elsewhere;
        const QString source = elsewhere.filePath(QStringLiteral("archivio.zip"));
        const QString why = MakeFileLargerThanFreeSpace(source, folder.path());
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        const QString target = AttachmentPath(QStringLiteral("archivio.zip"));
        if (present) {
            QVERIFY(QDir().mkpath(AttachmentsFolder()));
            QVERIFY(WriteFile(target, "vecchio"));
        }
        Asker ask;
        int runs = 0;
        const AttachOutcome out = AttachFile(source, ask.fn(), [&](const auto &) { ++runs; });
        QVERIFY(!out.attached);
        QVERIFY(!out.cancelled);
        QCOMPARE(out.warning,
                 QStringLiteral("Attenzione: non è stato possibile copiare il file nella cartella dei documenti allegati.\r\n\r\n"
                                "Impossibile scrivere il file \"%1\": spazio esaurito sul disco").arg(QDir::toNativeSeparators(target)));
        QCOMPARE(runs, 0);
        QCOMPARE(ask.asked, present ? 1 : 0);
        QCOMPARE(QDir(AttachmentsFolder()).entryList(QDir::Files | QDir::Hidden),
                 present ? QStringList{QStringLiteral("archivio.zip")} : QStringList());
        if (present)
            QCOMPARE(FileBytes(target), QByteArray("vecchio"));
    }

    // The copy runs through the caller's run, block by block; stopped at any block, or while the
    // whole copy is synced to disk, it names nothing, warns of nothing and leaves the folder as it
    // was.
    void copyRunAndStopped_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("stopAt"); // the report after which the run says stop; 0: never
        // The reports the run had: one a block, and one more once the copy is whole and synced,
        // right before it replaces the old file.
        QTest::addColumn<int>("blocks");
        QTest::newRow("run to the end") << false << 0 << 4;
        QTest::newRow("run to the end over the old file") << true << 0 << 4;
        QTest::newRow("stopped after the first block") << false << 1 << 1;
        QTest::newRow("stopped after the first block, old file") << true << 1 << 1;
        QTest::newRow("stopped at the last block, old file") << true << 3 << 3;
        QTest::newRow("stopped while the copy is synced, old file") << true << 4 << 4;
        QTest::newRow("stopped while the copy is synced, no old file") << false << 4 << 4;
    }
    void copyRunAndStopped()
    {
        QFETCH(bool, present);
        QFETCH(int, stopAt);
        QFETCH(int, blocks);
        TempProgramFolder folder;
        QTemporaryDir elsewhere;
        const QString source = elsewhere.filePath(QStringLiteral("foto.tif"));
        QByteArray bytes(int(2 * CopyBlockBytes + 5), '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7 % 251);
        QVERIFY(WriteFile(source, bytes));
        const QString target = AttachmentPath(QStringLiteral("foto.tif"));
        if (present) {
            QVERIFY(QDir().mkpath(AttachmentsFolder()));
            QVERIFY(WriteFile(target, "vecchio"));
        }
        QList<qint64> told;
        const AttachOutcome out = AttachFile(source, [] { return true; }, [&](const std::function<void(const CopyProgress &)> &copy) {
            copy([&](qint64 done, qint64 total) {
                told << done;
                return total == bytes.size() && told.size() != stopAt;
            });
        });
        QCOMPARE(told.size(), blocks);
        QCOMPARE(told.last(), qMin(qint64(blocks) * CopyBlockBytes, qint64(bytes.size())));
        QVERIFY(out.warning.isEmpty());
        QCOMPARE(out.attached, stopAt == 0);
        QCOMPARE(out.cancelled, stopAt != 0);
        QCOMPARE(out.name, stopAt ? QString() : QStringLiteral("foto.tif"));
        const QStringList left = QFileInfo(AttachmentsFolder()).isDir() ? QDir(AttachmentsFolder()).entryList(QDir::Files | QDir::Hidden) : QStringList();
        QCOMPARE(left, present || !stopAt ? QStringList{QStringLiteral("foto.tif")} : QStringList());
        if (!stopAt)
            QCOMPARE(FileBytes(target), bytes);
        else if (present)
            QCOMPARE(FileBytes(target), QByteArray("vecchio"));
    }

    void plainNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("plain") << "contratto firmato.pdf" << true;
        QTest::newRow("dots inside") << "a..b.pdf" << true;
        QTest::newRow("parent") << "../../Clienti.pro" << false;
        QTest::newRow("slash") << "sotto/a.pdf" << false;
        QTest::newRow("backslash") << "..\\a.pdf" << false;
        QTest::newRow("dot dot") << " .. " << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("empty") << "" << false;
    }
    void plainNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(IsPlainAttachmentName(name), plain);
    }

    void aFailedCopyKeepsTheOldFile()
    {
        // The copy never removes the target first: when it cannot be written, the old file stays.
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("t.txt"));
        QVERIFY(WriteFile(target, "vecchio"));
        QString why;
        QVERIFY(!CopyWholeFile(dir.filePath(QStringLiteral("manca.txt")), target, &why));
        QVERIFY2(why.startsWith(QStringLiteral("Impossibile leggere il file")), qPrintable(why));
        QCOMPARE(FileBytes(target), QByteArray("vecchio"));
        // A file copied onto itself stays whole.
        QVERIFY(CopyWholeFile(target, target, &why));
        QCOMPARE(FileBytes(target), QByteArray("vecchio"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"t.txt"});
    }
};

QTEST_MAIN(TestAttachments)
#include "tst_attachments.moc"
