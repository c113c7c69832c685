// The shared card operations over a small card: navigation, save, duplicate and failures, each
// with the outcome whose notice the window shows.
#include "common/data/CardArchive.h"
#include "common/data/RecordFile.h"
#include "common/data/Text.h"
#include "support/FailingRecordDevice.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

Q_DECLARE_METATYPE(CardOutcome)

namespace {
const RecordLayout &CardLayout()
{
    static const RecordLayout layout{{"Nome", 10}, {"Flag", 2}};
    return layout;
}

// A card whose "controls" are plain values: the name as typed and the flag's box.
class TestCard : public CardSite
{
public:
    explicit TestCard(const QString &path) : CardSite(CardLayout()), path(path) {}
    QString archivePath() const override { return path; }
    void loadCard(const Record &r) override
    {
        nome = Trim(r.text("Nome"));
        ApplySiNo(r.text("Flag"), flag);
    }
    void storeCard(Record &r) override
    {
        r.setText("Nome", nome);
        r.setText("Flag", SiNoText(flag));
    }
    QString recordNumber() const override { return number; }
    void setRecordNumber(const QString &n) override { number = n; }

    QString path;
    QString nome;
    bool flag = false;
    QString number;
};
} // namespace

class TestCardArchive : public QObject
{
    Q_OBJECT

    void fill(TestCard &card, int n)
    {
        for (int i = 1; i <= n; ++i) {
            card.setRecordNumber(QString());
            card.nome = QStringLiteral("Scheda %1").arg(i);
            card.flag = i % 2;
            QCOMPARE(CardSave(card), CardOutcome::Added);
        }
    }

private slots:
    void missingArchive()
    {
        TempProgramFolder folder;
        TestCard card(folder.path("Prova.pro"));
        QCOMPARE(CardFirst(card), CardOutcome::EmptyArchive);
        QVERIFY(QFile::exists(card.path));
        QCOMPARE(QFileInfo(card.path).size(), 0);
        // Previous on a card numbered 1 shows nothing, even on an empty archive.
        card.setRecordNumber(QStringLiteral("1"));
        QCOMPARE(CardPrevious(card), CardOutcome::Unmoved);
        // Next on a stored card of an empty archive makes it a new card.
        QCOMPARE(CardNext(card), CardOutcome::EmptyArchive);
        QCOMPARE(card.recordNumber(), QString());
        // Last leaves the number alone.
        card.setRecordNumber(QStringLiteral("5"));
        QCOMPARE(CardLast(card), CardOutcome::EmptyArchive);
        QCOMPARE(card.recordNumber(), QStringLiteral("5"));
    }

    void navigation_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("expected"); // record number afterwards
        QTest::addColumn<bool>("loaded");
        QTest::newRow("first") << "first" << "2" << "1" << true;
        QTest::newRow("last") << "last" << "" << "3" << true;
        QTest::newRow("next from new card") << "next" << "" << "1" << true;
        QTest::newRow("next") << "next" << "1" << "2" << true;
        QTest::newRow("next at the end") << "next" << "3" << "3" << false;
        QTest::newRow("previous from new card") << "previous" << "" << "1" << true;
        QTest::newRow("previous") << "previous" << "3" << "2" << true;
        QTest::newRow("previous at one") << "previous" << "1" << "1" << false;
    }
    void navigation()
    {
        QFETCH(QString, action);
        QFETCH(QString, start);
        QFETCH(QString, expected);
        QFETCH(bool, loaded);
        TempProgramFolder folder;
        TestCard card(folder.path("Prova.pro"));
        fill(card, 3);
        card.nome = QStringLiteral("sullo schermo");
        card.setRecordNumber(start);
        const CardOutcome got = action == "first"  ? CardFirst(card)
                                : action == "last" ? CardLast(card)
                                : action == "next" ? CardNext(card)
                                                   : CardPrevious(card);
        // Moving shows no notice: a record loaded, or nowhere to move.
        QCOMPARE(got, loaded ? CardOutcome::Loaded : CardOutcome::Unmoved);
        QCOMPARE(CardDone(got), loaded);
        QCOMPARE(card.recordNumber(), expected);
        QCOMPARE(card.nome, loaded ? QStringLiteral("Scheda %1").arg(expected) : QStringLiteral("sullo schermo"));
    }

    void saveAppendsThenRewrites()
    {
        TempProgramFolder folder;
        TestCard card(folder.path("Prova.pro"));
        fill(card, 3);
        card.setRecordNumber(QString());
        card.nome = QStringLiteral("  Quarta  ");
        QCOMPARE(CardSave(card), CardOutcome::Added);
        QCOMPARE(card.recordNumber(), QStringLiteral("4"));
        QCOMPARE(card.nome, QStringLiteral("  Quarta  ")); // the screen keeps the blanks
        card.nome = QStringLiteral("Cambiata");
        QCOMPARE(CardSave(card), CardOutcome::Updated);
        QCOMPARE(card.recordNumber(), QStringLiteral("4"));
        QCOMPARE(QFileInfo(card.path).size(), 4 * CardLayout().size());
        RecordFile f = RecordFile::OpenOrCreate(card.path, CardLayout().size());
        Record r(CardLayout());
        f.read(4, r);
        QCOMPARE(r.text("Nome"), QStringLiteral("Cambiata"));
    }

    void failuresAreAccessFailed()
    {
        TempProgramFolder folder;
        TestCard card(folder.path("Prova.pro"));
        fill(card, 2);
        // A record number past the end (the archive was shortened elsewhere): nothing is written.
        card.setRecordNumber(QStringLiteral("7"));
        QCOMPARE(CardSave(card), CardOutcome::AccessFailed);
        QCOMPARE(QFileInfo(card.path).size(), 2 * CardLayout().size());
        QCOMPARE(card.recordNumber(), QStringLiteral("7"));
        // A record number that is not one: no move, no write.
        card.setRecordNumber(QStringLiteral("x"));
        QCOMPARE(CardNext(card), CardOutcome::AccessFailed);
        QCOMPARE(CardSave(card), CardOutcome::AccessFailed);
        QCOMPARE(QFileInfo(card.path).size(), 2 * CardLayout().size());
        // An archive that cannot be opened: navigation leaves the card as it was.
        TestCard broken(folder.path("manca/Prova.pro"));
        broken.nome = QStringLiteral("resta");
        QCOMPARE(CardFirst(broken), CardOutcome::AccessFailed);
        QCOMPARE(broken.nome, QStringLiteral("resta"));
        broken.setRecordNumber(QStringLiteral("1"));
        bool cleared = false;
        QCOMPARE(CardDuplicate(broken, [&] { cleared = true; }), CardOutcome::AccessFailed);
        QVERIFY(cleared); // the attachments go before the archive is tried, as the number does
        QCOMPARE(broken.recordNumber(), QString());
    }

    // A save that fails part way: the access failure, the archive byte for byte as before, the
    // card still new (or at its place); the save again puts the card there once.
    void failedSaveThenRetry_data()
    {
        QTest::addColumn<bool>("newCard");
        QTest::addColumn<qint64>("allow");
        QTest::newRow("new card, nothing through") << true << qint64(0);
        QTest::newRow("new card, half through") << true << qint64(CardLayout().size() / 2);
        QTest::newRow("stored card, half through") << false << qint64(CardLayout().size() / 2);
    }
    void failedSaveThenRetry()
    {
        QFETCH(bool, newCard);
        QFETCH(qint64, allow);
        TempProgramFolder folder;
        TestCard card(folder.path("Prova.pro"));
        fill(card, 2);
        QFile file(card.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        card.setRecordNumber(newCard ? QString() : QStringLiteral("2"));
        card.nome = QStringLiteral("Salvata");
        {
            FailingRecordDevice device(allow, 1);
            QCOMPARE(CardSave(card), CardOutcome::AccessFailed);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
            file.close();
            QCOMPARE(card.recordNumber(), newCard ? QString() : QStringLiteral("2"));
            QCOMPARE(CardSave(card), newCard ? CardOutcome::Added : CardOutcome::Updated);
        }
        QCOMPARE(card.recordNumber(), newCard ? QStringLiteral("3") : QStringLiteral("2"));
        RecordFile f = RecordFile::OpenOrCreate(card.path, CardLayout().size());
        QCOMPARE(f.count(), newCard ? 3 : 2);
        Record r(CardLayout());
        f.read(newCard ? 3 : 2, r);
        QCOMPARE(r.text("Nome"), QStringLiteral("Salvata"));
        f.read(1, r);
        QCOMPARE(r.text("Nome"), QStringLiteral("Scheda 1"));
    }

    // A rewrite that fails and cannot be undone: the outcome says the archive may be damaged.
    void failedUndoIsTold()
    {
        TempProgramFolder folder;
        TestCard card(folder.path("Prova.pro"));
        fill(card, 1);
        card.nome = QStringLiteral("Altra");
        FailingRecordDevice device(3, -1);
        QCOMPARE(CardSave(card), CardOutcome::ArchiveDamaged);
    }

    // A card whose texts cannot be stored as they are: nothing is written.
    void notStorableWritesNothing()
    {
        TempProgramFolder folder;
        struct Refusing : TestCard {
            using TestCard::TestCard;
            bool canStoreCard() override { return false; }
        } card(folder.path("Prova.pro"));
        card.nome = QStringLiteral("Nuova");
        QCOMPARE(CardSave(card), CardOutcome::NotStorable);
        QCOMPARE(QFile::exists(card.path), false);
    }

    void flagsLoadByTheSiNoRule()
    {
        TempProgramFolder folder;
        TestCard card(folder.path("Prova.pro"));
        fill(card, 2); // record 1 checked, record 2 not
        QCOMPARE(CardFirst(card), CardOutcome::Loaded);
        QVERIFY(card.flag);
        QCOMPARE(CardNext(card), CardOutcome::Loaded);
        QVERIFY(!card.flag);
    }

    void duplicate()
    {
        TempProgramFolder folder;
        TestCard card(folder.path("Prova.pro"));
        bool cleared = false;
        QCOMPARE(CardDuplicate(card, [&] { cleared = true; }), CardOutcome::DuplicateRefused);
        QVERIFY(!cleared);
        fill(card, 1);
        QCOMPARE(CardDuplicate(card, [&] { cleared = true; }), CardOutcome::DuplicateReady);
        QVERIFY(cleared);
        QCOMPARE(card.recordNumber(), QString());
        QCOMPARE(card.nome, QStringLiteral("Scheda 1"));
        QCOMPARE(CardSave(card), CardOutcome::Added);
        QCOMPARE(card.recordNumber(), QStringLiteral("2"));
    }
};

QTEST_MAIN(TestCardArchive)
#include "tst_cardarchive.moc"
