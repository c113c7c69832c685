// Record writes that fail part way: the file is put back byte for byte, the failure says when
// that was not possible, and a retry after a transient failure leaves one record.
#include "common/data/Record.h"
#include "common/data/RecordFile.h"
#include "support/FailingRecordDevice.h"
#include "support/FileSizeLimit.h"
#include "support/TempProgramFolder.h"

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
};

QTEST_GUILESS_MAIN(TestRecordFileFailures)
#include "tst_recordfile_failures.moc"
