// Record writes that fail part way: the file is put back byte for byte, the failure says when
// that was not possible and why, and a retry after a transient failure leaves one record.
#include "common/data/Messages.h"
#include "common/data/Record.h"
#include "common/data/RecordFile.h"
#include "common/data/WholeFile.h"
#include "support/FailingRecordDevice.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFiles.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
const RecordLayout &Layout()
{
    static const RecordLayout layout{{"Nome", 20}, {"Note", 30}};
    return layout;
}

QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("(unreadable)");
    return f.readAll();
}

Record Named(const QString &name)
{
    Record r(Layout());
    r.setText("Nome", name);
    r.setText("Note", name + QStringLiteral(" note"));
    return r;
}

// Two records, and optionally a partial tail of 7 bytes after them.
QString TwoRecords(const TempProgramFolder &folder, bool tail)
{
    const QString path = folder.path("Prova.pro");
    {
        RecordFile f = RecordFile::OpenOrCreate(path, Layout().size());
        f.append(Named("Uno"));
        f.append(Named("Due"));
    }
    if (tail) {
        QFile raw(path);
        raw.open(QIODevice::Append);
        raw.write("zzzzzzz");
    }
    return path;
}

enum class Action { Append, Rewrite };
} // namespace

class TestRecordFileFailures : public QObject
{
    Q_OBJECT
private slots:
    // A write that fails at its first byte, half way or one byte short: the file is as before,
    // and the failure is not a damaged archive.
    void failedWriteLeavesTheFileAsBefore_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<qint64>("allow");
        QTest::addColumn<bool>("tail");
        const qint64 size = Layout().size();
        for (const auto &[name, action] : {std::pair{"append", Action::Append}, std::pair{"rewrite", Action::Rewrite}}) {
            QTest::addRow("%s, nothing through", name) << int(action) << qint64(0) << false;
            QTest::addRow("%s, half through", name) << int(action) << size / 2 << false;
            QTest::addRow("%s, one byte short", name) << int(action) << size - 1 << false;
        }
        QTest::addRow("append over a partial tail, half through") << int(Action::Append) << size / 2 << true;
    }
    void failedWriteLeavesTheFileAsBefore()
    {
        QFETCH(int, action);
        QFETCH(qint64, allow);
        QFETCH(bool, tail);
        TempProgramFolder folder;
        const QString path = TwoRecords(folder, tail);
        const QByteArray before = FileBytes(path);
        bool threw = false;
        {
            RecordFile f = RecordFile::OpenOrCreate(path, Layout().size());
            FailingRecordDevice device(allow, 1); // the bytes put back go through
            try {
                if (Action(action) == Action::Append)
                    f.append(Named("Tre"));
                else
                    f.write(2, Named("Nuovo"));
            } catch (const ArchiveError &e) {
                threw = true;
                QVERIFY(!e.damaged());
            }
            QVERIFY(device.failed() > 0);
        }
        QVERIFY(threw);
        QCOMPARE(FileBytes(path), before);
    }

    // A transient failure, then the same write again: the record is there once, and nothing
    // written by the failed attempt turns up when the file is closed.
    void retryAfterTransientFailureLeavesOneRecord_data()
    {
        QTest::addColumn<qint64>("allow");
        QTest::newRow("nothing through") << qint64(0);
        QTest::newRow("half through") << qint64(Layout().size() / 2);
    }
    void retryAfterTransientFailureLeavesOneRecord()
    {
        QFETCH(qint64, allow);
        TempProgramFolder folder;
        const QString path = TwoRecords(folder, false);
        FailingRecordDevice device(allow, 1);
        {
            RecordFile f = RecordFile::OpenOrCreate(path, Layout().size());
            QVERIFY_THROWS_EXCEPTION(ArchiveError, f.append(Named("Tre")));
        } // closing writes nothing more
        QCOMPARE(FileBytes(path).size(), 2 * Layout().size());
        {
            RecordFile f = RecordFile::OpenOrCreate(path, Layout().size());
            QCOMPARE(f.append(Named("Tre")), 3);
        }
        RecordFile f = RecordFile::OpenOrCreate(path, Layout().size());
        QCOMPARE(f.count(), 3);
        Record r(Layout());
        f.read(3, r);
        QCOMPARE(r.text("Nome"), QStringLiteral("Tre"));
        f.read(2, r);
        QCOMPARE(r.text("Nome"), QStringLiteral("Due"));
    }

    // A rewrite whose failure also stops the bytes being put back: the error says the archive
    // was changed.
    void undoThatFailsIsTold()
    {
        TempProgramFolder folder;
        const QString path = TwoRecords(folder, false);
        RecordFile f = RecordFile::OpenOrCreate(path, Layout().size());
        FailingRecordDevice device(5, -1);
        try {
            f.write(1, Named("Nuovo"));
            QFAIL("the write went through");
        } catch (const ArchiveError &e) {
            QVERIFY(e.damaged());
        }
    }

    // The real disk: a file-size limit inside record 2 lets a rewrite of it through part way;
    // the part written is put back.
    void rewriteCutByAFullDiskIsPutBack()
    {
        TempProgramFolder folder;
        const QString path = TwoRecords(folder, false);
        const QByteArray before = FileBytes(path);
        {
            RecordFile f = RecordFile::OpenOrCreate(path, Layout().size());
            FileSizeLimit full(rlim_t(Layout().size() + Layout().size() / 2));
            QVERIFY(full.ok());
            try {
                f.write(2, Named("Nuovo"));
                QFAIL("the write went through");
            } catch (const ArchiveError &e) {
                QVERIFY(!e.damaged());
            }
            try {
                f.append(Named("Tre"));
                QFAIL("the append went through");
            } catch (const ArchiveError &e) {
                QVERIFY(!e.damaged());
            }
        }
        QCOMPARE(FileBytes(path), before);
    }

    // What a failure of a record file tells the user: the file and why, as the system gave it, after
    // the archive's own text; nothing of its own when the system gave no reason.
    void failureTellsItsCause_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("why"); // empty: no cause
        QTest::newRow("append past the file-size limit") << "limit append" << "file troppo grande";
        QTest::newRow("rewrite cut by the file-size limit") << "limit rewrite" << "file troppo grande";
        QTest::newRow("append on a full disk") << "full disk" << "spazio esaurito sul disco";
        QTest::newRow("save into a read-only archive") << "read-only" << "disco protetto da scrittura";
        QTest::newRow("a write refused without a reason") << "device" << "";
        QTest::newRow("a record past the end") << "past the end" << "";
    }
    void failureTellsItsCause()
    {
        QFETCH(QString, fault);
        QFETCH(QString, why);
        TempProgramFolder folder;
        ReadOnlyFiles mounts;
        QString path = TwoRecords(folder, false);
        if (fault == QLatin1String("full disk")) {
            const QString disk = folder.path("disco");
            QVERIFY(QDir().mkdir(disk));
            const QString reason = mounts.smallDisk(disk, 8192);
            if (!reason.isEmpty())
                QSKIP(qPrintable(QStringLiteral("a full disk cannot be tried: %1").arg(reason)));
            path = disk + QStringLiteral("/Prova.pro");
        }
        if (fault == QLatin1String("read-only")) {
            const QString reason = mounts.protect(path, ReadOnlyWay::Mount);
            if (!reason.isEmpty())
                QSKIP(qPrintable(QStringLiteral("a read-only archive cannot be tried: %1").arg(reason)));
        }
        const QByteArray before = FileBytes(path);
        QString cause = QStringLiteral("<no failure>");
        QString told;
        try {
            if (fault == QLatin1String("limit append") || fault == QLatin1String("limit rewrite")) {
                RecordFile f = RecordFile::OpenOrCreate(path, Layout().size());
                FileSizeLimit limit(rlim_t(Layout().size() + Layout().size() / 2));
                QVERIFY(limit.ok());
                if (fault == QLatin1String("limit append"))
                    f.append(Named("Tre"));
                else
                    f.write(2, Named("Nuovo"));
            } else if (fault == QLatin1String("full disk")) {
                RecordFile f = RecordFile::OpenOrCreate(path, Layout().size());
                for (int i = 0; i < 10000; ++i) // far more than the disk holds
                    f.append(Named(QStringLiteral("Scheda %1").arg(i)));
            } else if (fault == QLatin1String("read-only")) {
                RecordFile::OpenOrCreate(path, Layout().size()).append(Named("Tre"));
            } else if (fault == QLatin1String("device")) {
                RecordFile f = RecordFile::OpenOrCreate(path, Layout().size());
                FailingRecordDevice device(0, 1);
                f.append(Named("Tre"));
            } else {
                Record r(Layout());
                RecordFile::OpenForReading(path, Layout().size()).read(3, r);
            }
        } catch (const ArchiveError &e) {
            QVERIFY(!e.damaged());
            cause = e.cause();
            told = ArchiveFailureText(e);
        }
        if (why.isEmpty()) {
            QCOMPARE(cause, QString());
            QCOMPARE(told, ArchiveAccessError);
        } else {
            QCOMPARE(cause, WholeFileWriteError(path, why));
            QCOMPARE(told, ArchiveAccessError + QStringLiteral("\n\r\n\r") + cause);
        }
        if (fault != QLatin1String("full disk"))
            QCOMPARE(FileBytes(path), before);
        else
            QCOMPARE(FileBytes(path).size() % Layout().size(), 0); // whole records only
    }
};

QTEST_GUILESS_MAIN(TestRecordFileFailures)
#include "tst_recordfile_failures.moc"
