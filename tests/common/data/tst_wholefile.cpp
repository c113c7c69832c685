// Files written whole or not at all, also when the disk fills up half-way.
#include "common/data/WholeFile.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFiles.h"
#include "support/SparseFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {
QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
QByteArray Pattern(int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char('A' + i % 23);
    return b;
}
QStringList Entries(const QString &dir) { return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }
} // namespace

class TestWholeFile : public QObject
{
    Q_OBJECT
private slots:
    void writesAndReplaces_data()
    {
        QTest::addColumn<QByteArray>("earlier"); // empty: no earlier file
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("new file") << QByteArray() << QByteArray("[Accesso]\r\nValore=C07E\r\n");
        QTest::newRow("shorter over longer") << Pattern(5000) << QByteArray("corto");
        QTest::newRow("empty over a file") << Pattern(10) << QByteArray();
        QTest::newRow("larger than any buffer") << Pattern(10) << Pattern(1 << 20);
    }
    void writesAndReplaces()
    {
        QFETCH(QByteArray, earlier);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Numerazione.ini"));
        if (!earlier.isEmpty())
            QVERIFY(WriteWholeFile(path, earlier));
        QString error = QStringLiteral("untouched");
        QVERIFY(WriteWholeFile(path, bytes, &error));
        QCOMPARE(error, QStringLiteral("untouched"));
        QCOMPARE(FileBytes(path), bytes);
        QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("Numerazione.ini")}); // no temporary file left
    }

    void fullDiskKeepsTheEarlierFile_data()
    {
        QTest::addColumn<int>("limit"); // bytes a file may reach before writes fail
        QTest::addColumn<int>("size");  // bytes of the new content
        QTest::addColumn<bool>("earlier");
        // A small write used to stay in a buffer whose failed flush went unnoticed.
        QTest::newRow("small, nothing fits") << 0 << 493 << true;
        QTest::newRow("small, part fits") << 100 << 493 << true;
        QTest::newRow("mid-size, part fits") << 1024 << 7641 << true;
        QTest::newRow("large, part fits") << 65536 << (1 << 20) << true;
        QTest::newRow("small, no earlier file") << 100 << 493 << false;
    }
    void fullDiskKeepsTheEarlierFile()
    {
        QFETCH(int, limit);
        QFETCH(int, size);
        QFETCH(bool, earlier);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Numerazione.ini"));
        const QByteArray before = Pattern(700);
        if (earlier)
            QVERIFY(WriteWholeFile(path, before));
        const QStringList entries = Entries(dir.path());
        QString error;
        bool written = true;
        {
            FileSizeLimit full{rlim_t(limit)};
            QVERIFY(full.ok());
            written = WriteWholeFile(path, QByteArray(size, 'x'), &error);
        }
        QVERIFY(!written);
        QCOMPARE(error, QStringLiteral("Impossibile scrivere il file \"%1\": file troppo grande").arg(QDir::toNativeSeparators(path)));
        QCOMPARE(Entries(dir.path()), entries);
        if (earlier)
            QCOMPARE(FileBytes(path), before);
    }

    // A writer that stops, or that does not look at what its writes returned, writes nothing.
    void streamingFailures()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Logo.bmp"));
        QVERIFY(WriteWholeFile(path, QByteArray("BM earlier")));
        QString error;
        QVERIFY(!WriteWholeFile(path, [](QIODevice &d) { d.write("BM half"); return false; }, &error));
        QVERIFY(error.startsWith(QStringLiteral("Impossibile scrivere il file")));
        QCOMPARE(FileBytes(path), QByteArray("BM earlier"));

        bool made = false;
        {
            FileSizeLimit full(40);
            QVERIFY(full.ok());
            made = WriteWholeFile(path, [](QIODevice &d) {
                for (int i = 0; i < 10; ++i)
                    d.write("0123456789"); // results ignored
                return true;
            });
        }
        QVERIFY(!made);
        QCOMPARE(FileBytes(path), QByteArray("BM earlier"));
        QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("Logo.bmp")});
    }

    void unwritablePlaces_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("why");
        QTest::newRow("missing folder") << "manca/Numerazione.ini" << "percorso inesistente";
        QTest::newRow("target is a folder") << "cartella" << "esiste una cartella con lo stesso nome";
        QTest::newRow("target is a named pipe") << "tubo" << "non è un file ordinario";
    }
    // Nothing is written, and a named pipe in the target's place is neither waited on nor
    // replaced.
    void unwritablePlaces()
    {
        QFETCH(QString, target);
        QFETCH(QString, why);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("cartella")));
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("tubo"))).constData(), 0600), 0);
        QString error;
        QVERIFY(!WriteWholeFile(dir.filePath(target), QByteArray("x"), &error));
        QCOMPARE(error, WholeFileWriteError(dir.filePath(target), why));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{QStringLiteral("cartella"), QStringLiteral("tubo")}));
        QVERIFY(!QFileInfo(dir.filePath(QStringLiteral("tubo"))).isFile());
    }

    // A copy in blocks tells how far it came after each block, and once more when it is whole
    // and synced, right before it replaces the target; until then the target is the earlier file
    // (or none). Told to stop, the last time too, it leaves no temporary file and the earlier
    // target (or none) as it was.
    void copyInBlocks_data()
    {
        const int b = int(CopyBlockBytes);
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<int>("stopAt"); // the report answered with "stop"; 0: none
        QTest::addColumn<QList<qint64>>("reports");
        QTest::newRow("empty file") << 0 << false << 0 << QList<qint64>{0};
        QTest::newRow("less than a block") << 1000 << true << 0 << QList<qint64>{1000, 1000};
        QTest::newRow("two whole blocks") << 2 * b << false << 0 << QList<qint64>{b, 2 * b, 2 * b};
        QTest::newRow("three blocks and a bit") << 3 * b + 17 << true << 0
                                                << QList<qint64>{b, 2 * b, 3 * b, 3 * b + 17, 3 * b + 17};
        QTest::newRow("stopped after the first block") << 3 * b + 17 << true << 1 << QList<qint64>{b};
        QTest::newRow("stopped at the last block, no earlier file") << 2 * b << false << 2 << QList<qint64>{b, 2 * b};
        QTest::newRow("stopped once synced, earlier file") << 2 * b << true << 3 << QList<qint64>{b, 2 * b, 2 * b};
        QTest::newRow("stopped once synced, no earlier file") << 1000 << false << 2 << QList<qint64>{1000, 1000};
        QTest::newRow("empty file stopped once synced, earlier file") << 0 << true << 1 << QList<qint64>{0};
    }
    void copyInBlocks()
    {
        QFETCH(int, size);
        QFETCH(bool, earlier);
        QFETCH(int, stopAt);
        QFETCH(QList<qint64>, reports);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("sorgente"));
        const QString target = dir.filePath(QStringLiteral("copia"));
        QVERIFY(WriteWholeFile(source, Pattern(size)));
        if (earlier)
            QVERIFY(WriteWholeFile(target, QByteArray("prima")));
        const QStringList entries = Entries(dir.path());
        QFile in(source);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QList<qint64> told;
        QList<QByteArray> targetWhenTold;
        QString error = QStringLiteral("untouched");
        const WholeCopy copied = CopyWholeFileInBlocks(in, source, target, [&](qint64 done, qint64 total) {
            told << done;
            targetWhenTold << (QFileInfo::exists(target) ? FileBytes(target) : QByteArray("<none>"));
            return total == size && told.size() != stopAt;
        }, &error);
        QCOMPARE(told, reports);
        QCOMPARE(error, QStringLiteral("untouched"));
        // Every report came while the target was still the earlier file (or none).
        QCOMPARE(targetWhenTold, QList<QByteArray>(told.size(), earlier ? QByteArray("prima") : QByteArray("<none>")));
        if (stopAt) {
            QCOMPARE(copied, WholeCopy::Cancelled);
            QCOMPARE(Entries(dir.path()), entries);
            if (earlier)
                QCOMPARE(FileBytes(target), QByteArray("prima"));
        } else {
            QCOMPARE(copied, WholeCopy::Copied);
            QCOMPARE(FileBytes(target), Pattern(size));
            QCOMPARE(Entries(dir.path()), (QStringList{QStringLiteral("copia"), QStringLiteral("sorgente")}));
        }
    }

    // A file larger than the free space of the target's disk is refused before the first block:
    // the disk is never filled, the earlier file stays, and the reason is the full disk's.
    void copyLargerThanTheFreeSpace()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("enorme"));
        const QString why = MakeFileLargerThanFreeSpace(source, dir.path());
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        const QString target = dir.filePath(QStringLiteral("copia"));
        QVERIFY(WriteWholeFile(target, QByteArray("prima")));
        const QStringList entries = Entries(dir.path());
        const QString full = QStringLiteral("Impossibile scrivere il file \"%1\": spazio esaurito sul disco").arg(QDir::toNativeSeparators(target));
        QCOMPARE(DiskFullWriteError(target), full);
        QFile in(source);
        QVERIFY(in.open(QIODevice::ReadOnly));
        int told = 0;
        QString error;
        // Should a copy start, it stops after its first block rather than fill the disk.
        QCOMPARE(CopyWholeFileInBlocks(in, source, target, [&](qint64, qint64) { return ++told == 0; }, &error), WholeCopy::Failed);
        QCOMPARE(told, 0);
        QCOMPARE(error, full);
        QString plainError;
        QVERIFY(!CopyWholeFile(source, target, &plainError));
        QCOMPARE(plainError, full);
        QCOMPARE(Entries(dir.path()), entries);
        QCOMPARE(FileBytes(target), QByteArray("prima"));
        // The free space looked at is the disk's own (give or take what others write meanwhile).
        QVERIFY(FreeDiskSpace(dir.path()) > 0);
        QVERIFY(qAbs(FreeDiskSpace(dir.path()) - FreeBytesOfDisk(dir.path())) < (qint64(1) << 30));
    }

    // A picked file is opened without waiting and judged by what was opened: a regular file is
    // read whole; a named pipe (no writer), a device and a folder are refused at once; a missing
    // file says so. A copy from any of them writes nothing.
    void pickedFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("why"); // the end of the reason; empty: opened
        QTest::newRow("regular file") << "file" << int(PickedFileOpen::Opened) << "";
        QTest::newRow("named pipe") << "pipe" << int(PickedFileOpen::NotRegular) << "non è un file ordinario";
        QTest::newRow("device") << "device" << int(PickedFileOpen::NotRegular) << "non è un file ordinario";
        QTest::newRow("folder") << "folder" << int(PickedFileOpen::NotRegular) << "non è un file ordinario";
        QTest::newRow("missing") << "missing" << int(PickedFileOpen::Unreadable) << "percorso inesistente";
    }
    void pickedFiles()
    {
        QFETCH(QString, kind);
        QFETCH(int, outcome);
        QFETCH(QString, why);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("scelto"));
        if (kind == QStringLiteral("file"))
            QVERIFY(WriteWholeFile(path, Pattern(3000)));
        else if (kind == QStringLiteral("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QStringLiteral("folder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("scelto")));
        else if (kind == QStringLiteral("device"))
            path = QStringLiteral("/dev/zero");
        QFile file;
        QString error;
        QCOMPARE(int(OpenPickedFile(path, file, &error)), outcome);
        const QString copy = dir.filePath(QStringLiteral("copia"));
        if (why.isEmpty()) {
            QVERIFY(file.isOpen());
            QCOMPARE(file.readAll(), Pattern(3000));
            QVERIFY(CopyWholeFile(path, copy));
            QCOMPARE(FileBytes(copy), Pattern(3000));
        } else {
            QVERIFY(!file.isOpen());
            QCOMPARE(error, QStringLiteral("Impossibile leggere il file \"%1\": %2").arg(QDir::toNativeSeparators(path), why));
            QString copyError;
            QVERIFY(!CopyWholeFile(path, copy, &copyError));
            QCOMPARE(copyError, error);
            QVERIFY(!QFileInfo::exists(copy));
        }
    }

    // The reason of a failure names what failed: an input/output error is a read error when
    // reading and a write error when writing; the other reasons are the same both ways.
    void failureReasonNamesTheAccess_data()
    {
        QTest::addColumn<int>("err");
        QTest::addColumn<bool>("reading");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("why");
        QTest::newRow("input/output error, read") << EIO << true << "" << "errore di lettura dal disco";
        QTest::newRow("input/output error, write") << EIO << false << "" << "errore di scrittura sul disco";
        QTest::newRow("input/output error, read, with a fallback") << EIO << true << "lettura non riuscita"
                                                                   << "errore di lettura dal disco";
        QTest::newRow("full disk, read") << ENOSPC << true << "" << "spazio esaurito sul disco";
        QTest::newRow("access denied, write") << EACCES << false << "" << "accesso negato";
        QTest::newRow("no reason of its own, read") << 0 << true << "" << "lettura non riuscita";
        QTest::newRow("no reason of its own, write") << 0 << false << "" << "scrittura non riuscita";
        QTest::newRow("another errno, read, with a fallback") << EAGAIN << true << "apertura non riuscita"
                                                              << "apertura non riuscita";
    }
    void failureReasonNamesTheAccess()
    {
        QFETCH(int, err);
        QFETCH(bool, reading);
        QFETCH(QString, fallback);
        QFETCH(QString, why);
        QCOMPARE(FileFailureReason(err, reading ? FileAccess::Read : FileAccess::Write, fallback), why);
    }

    // A picked file that opens but fails when read (an input/output error, as on a failing disk):
    // the copy names a read error of that file, and nothing is written.
    void pickedFileFailingWhenReadIsToldAsARead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scelto"));
        const QString refused = LinkToFileFailingWhenRead(path);
        if (!refused.isEmpty())
            QSKIP(qPrintable(refused));
        QFile file;
        QString error;
        QCOMPARE(int(OpenPickedFile(path, file, &error)), int(PickedFileOpen::Opened));
        file.close();
        const QString copy = dir.filePath(QStringLiteral("copia"));
        QVERIFY(!CopyWholeFile(path, copy, &error));
        QCOMPARE(error, FileReadError(path, QStringLiteral("errore di lettura dal disco")));
        QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("scelto")});
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
