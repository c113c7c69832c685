// Something that is not a regular file where an archive should be (a named pipe, a folder, a
// device): every reader and every save says at once that the archive cannot be reached, as for
// any archive failure, with the cause (the file is not a regular one), and leaves the thing in
// the archive's place as it was. A named pipe with
// no writer is the case that used to make the window wait for good in the open; a reader that
// still waits is let go (RunWithoutWaiting), and the case fails.
#include "common/data/CardArchive.h"
#include "common/data/CardRecords.h"
#include "common/data/DocumentRecord.h"
#include "archive_windows/data/ListDesigns.h"
#include "archive_windows/data/ListScan.h"
#include "common/data/Messages.h"
#include "common/data/RecordFile.h"
#include "common/data/RecordScan.h"
#include "common/data/WholeFile.h"
#include "invoice_services/data/Summaries.h"
#include "support/NeverWaits.h"
#include "support/TempProgramFolder.h"
#include "warehouse/data/Inventory.h"
#include "warehouse/data/ProductImport.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/stat.h>
#include <vector>

namespace {


// A card whose texts stay blank; only where it writes and the record number matter here.
class BlankCard : public CardSite
{
public:
    BlankCard(const RecordLayout &layout, const QString &path, const QString &number)
        : CardSite(layout), path(path), number(number)
    {
    }
    QString archivePath() const override { return path; }
    void loadCard(const Record &) override {}
    void storeCard(Record &) override {}
    QString recordNumber() const override { return number; }
    void setRecordNumber(const QString &n) override { number = n; }

    QString path;
    QString number;
};

// The archive failure as the user is told it, with its cause.
QString Refused(const QString &cause) { return ArchiveFailureText(false, cause); }
QString CardResult(CardOutcome outcome, const CardSite &card)
{
    return outcome == CardOutcome::AccessFailed ? Refused(card.archiveFailure()) : QString::number(int(outcome));
}
template <typename Result>
QString Completed(const Result &r)
{
    return r.complete ? QStringLiteral("read as an archive") : Refused(r.failure);
}

// What one reader or save made of the archive at path: the archive failure, with its cause, when
// it said the archive could not be reached.
QString RunReader(const QString &reader, const QString &path)
{
    try {
        if (reader == QLatin1String("card first")) {
            BlankCard card(CustomerLayout(), path, QString());
            return CardResult(CardFirst(card), card);
        }
        if (reader == QLatin1String("card last")) {
            BlankCard card(SupplierLayout(), path, QString());
            return CardResult(CardLast(card), card);
        }
        if (reader == QLatin1String("new card saved")) {
            BlankCard card(CustomerLayout(), path, QString());
            return CardResult(CardSave(card), card);
        }
        if (reader == QLatin1String("card saved in place")) {
            BlankCard card(ProductLayout(), path, QStringLiteral("1"));
            return CardResult(CardSave(card), card);
        }
        if (reader == QLatin1String("document saved")) {
            BlankCard card(DocumentLayout(), path, QString());
            return CardResult(CardSave(card), card);
        }
        if (reader == QLatin1String("search list"))
            return Completed(ReadArchiveList(CustomerSearchList(), path, QStringList(10)));
        if (reader == QLatin1String("pending quotes"))
            return Completed(ReadArchiveList(PendingQuoteList(), path));
        if (reader == QLatin1String("export"))
            return Completed(ReadExportGrid(InvoiceExport(), path));
        if (reader == QLatin1String("inventory"))
            return Completed(ReadInventory(path, QString()));
        if (reader == QLatin1String("product import")) {
            const ImportResult r = ImportProduct(path, 1, QStringLiteral("x"), false, QStringLiteral("1"));
            return r.outcome == ImportOutcome::ArchiveFailure ? Refused(r.failure) : QString::number(int(r.outcome));
        }
        if (reader == QLatin1String("record picked")) {
            Record record(CustomerLayout());
            QString failure;
            return ReadArchiveRecord(path, 1, record, &failure) ? QStringLiteral("read") : Refused(failure);
        }
        if (reader == QLatin1String("scan"))
            return QString::number(ScanRecordFile(path, CustomerLayout().size(), [](const RecordView &) {}));
        if (reader == QLatin1String("yearly summary"))
            return SummariseArchive(path, SummaryPeriod::Year, QStringLiteral("2026")).countText;
        if (reader == QLatin1String("count"))
            return QString::number(YearArchiveCount(path));
        if (reader == QLatin1String("open for reading")) {
            RecordFile::OpenForReading(path, 10);
            return QStringLiteral("opened");
        }
        if (reader == QLatin1String("open for writing")) {
            RecordFile::OpenOrCreate(path, 10);
            return QStringLiteral("opened");
        }
    } catch (const ArchiveError &e) {
        return ArchiveFailureText(e);
    }
    qFatal("no reader %s", qPrintable(reader));
}

// What stands at a path, to see that it is left as it was.
QString Kind(const QString &path)
{
    struct stat st{};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link to ") + QFile::symLinkTarget(path);
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("named pipe");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("folder, %1 entries").arg(QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size());
    return QStringLiteral("file of %1 bytes").arg(st.st_size);
}

} // namespace

class TestNotRegularArchives : public QObject
{
    Q_OBJECT

private slots:
    void readersAndSavesRefuseAtOnce_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("writes"); // the cause names a write, not a read
        const std::vector<const char *> readers{"card first", "card last",     "search list", "pending quotes",
                                                "export",     "inventory",     "product import", "record picked",
                                                "scan",       "yearly summary", "count",       "open for reading"};
        const std::vector<const char *> writers{"new card saved", "card saved in place", "document saved", "open for writing"};
        for (const bool writes : {false, true})
            for (const char *reader : writes ? writers : readers)
                for (const char *kind : {"named pipe", "folder", "device"})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(reader), QLatin1String(kind))))
                        << QString::fromLatin1(reader) << QString::fromLatin1(kind) << writes;
    }
    void readersAndSavesRefuseAtOnce()
    {
        QFETCH(QString, reader);
        QFETCH(QString, kind);
        QFETCH(bool, writes);
        TempProgramFolder folder;
        const QString path = folder.path(QStringLiteral("Clienti.pro"));
        if (kind == QLatin1String("named pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path)); // a device: reads never end, writes vanish
        const QString before = Kind(path);

        bool waited = false;
        qint64 elapsed = 0;
        const QString got = RunWithoutWaiting(path, [&] { return RunReader(reader, path); }, &waited, &elapsed);
        QVERIFY2(!waited, "the reader waited on what stands in the archive's place");
        QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed)));
        const QString notRegular = QStringLiteral("non è un file ordinario");
        QCOMPARE(got, Refused(writes ? WholeFileWriteError(path, notRegular) : FileReadError(path, notRegular)));
        QCOMPARE(Kind(path), before);
    }
};

QTEST_GUILESS_MAIN(TestNotRegularArchives)
#include "tst_notregular_archives.moc"
