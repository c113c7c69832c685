// The shared card operations over a small card: navigation, save, duplicate and failures.
#include "common/CardArchive.h"
#include "common/FieldTable.h"
#include "common/data/Messages.h"
#include "common/data/RecordFile.h"
#include "support/FailingRecordDevice.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {
// The layout is static, so every TestCard and every RecordFile opened in the tests use one layout:
// Nome ten wide and Flag two wide. CardLayout().size() is the size of one record in the archive
// file.
const RecordLayout &CardLayout()
{
    static const RecordLayout layout{{"Nome", 10}, {"Flag", 2}};
    return layout;
}

// A minimal CardSite over plain widgets. The record number lives as text in lblPosizione, and an
// empty number means a new card not yet in the archive.
class TestCard : public CardSite
{
public:
    explicit TestCard(const QString &path) : CardSite(CardLayout()), path(path) {}
    QString archivePath() const override { return path; }
    void loadCard(const Record &r) override { LoadControls(r, table()); }
    void storeCard(Record &r) override { StoreControls(r, table()); }
    QString recordNumber() const override { return lblPosizione.text(); }
    void setRecordNumber(const QString &n) override { lblPosizione.setText(n); }
    // Load and store both go through this one name-to-control table, so the fields read back into
    // the same controls they were saved from.
    FieldControls table() { return {{"Nome", &txtNome}, {"Flag", &chkFlag}}; }

    QString path;
    QLineEdit txtNome;
    QCheckBox chkFlag;
    QLabel lblPosizione;
    QLabel lblFile01;
};
} // namespace

class TestCardArchive : public QObject
{
    Q_OBJECT

    void fill(TestCard &card, int n)
    {
        // Clearing the number before each save makes every save an append. Record i gets "Scheda
        // i", and odd records have the flag checked.
        for (int i = 1; i <= n; ++i) {
            card.setRecordNumber(QString());
            card.txtNome.setText(QStringLiteral("Scheda %1").arg(i));
            card.chkFlag.setChecked(i % 2);
            QVERIFY(CardSave(card));
        }
    }

private slots:
    void missingArchive()
    {
        TempProgramFolder folder;
        ScriptedDialogs dlg;
        TestCard card(folder.path("Prova.pro"));
        // A missing archive is created empty (size 0) rather than reported as an access error.
        // First then finds nothing and shows the empty-archive notice.
        QVERIFY(!CardFirst(card));
        QVERIFY(QFile::exists(card.path));
        QCOMPARE(QFileInfo(card.path).size(), 0);
        QCOMPARE(dlg.lastNotice().text, EmptyArchiveNotice);
        // Previous on a card numbered 1 shows nothing, even on an empty archive.
        dlg.clear();
        card.setRecordNumber(QStringLiteral("1"));
        // At record 1 Previous returns false without asking the archive, so no dialog is shown.
        QVERIFY(!CardPrevious(card));
        QCOMPARE(dlg.calls.size(), 0);
        // Next on a stored card of an empty archive makes it a new card.
        QVERIFY(!CardNext(card));
        QCOMPARE(card.recordNumber(), QString());
        QCOMPARE(dlg.lastNotice().text, EmptyArchiveNotice);
        // Last leaves the number alone.
        card.setRecordNumber(QStringLiteral("5"));
        QVERIFY(!CardLast(card));
        QCOMPARE(card.recordNumber(), QStringLiteral("5"));
    }

    void navigation_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("start");
        // An empty start is a new card. From a new card both Next and Previous go to record 1.
        QTest::addColumn<QString>("expected"); // record number afterwards
        QTest::addColumn<bool>("loaded");
        QTest::newRow("first") << "first" << "2" << "1" << true;
        QTest::newRow("last") << "last" << "" << "3" << true;
        QTest::newRow("next from new card") << "next" << "" << "1" << true;
        QTest::newRow("next") << "next" << "1" << "2" << true;
        QTest::newRow("next at the end") << "next" << "3" << "3" << false;
        QTest::newRow("previous from new card") << "previous" << "" << "1" << true;
        QTest::newRow("previous") << "previous" << "3" << "2" << true;
        // At either end the move returns false, keeps the number and leaves the screen untouched.
        QTest::newRow("previous at one") << "previous" << "1" << "1" << false;
    }
    void navigation()
    {
        QFETCH(QString, action);
        QFETCH(QString, start);
        QFETCH(QString, expected);
        QFETCH(bool, loaded);
        TempProgramFolder folder;
        ScriptedDialogs dlg;
        TestCard card(folder.path("Prova.pro"));
        fill(card, 3);
        dlg.clear();
        // This text is never saved, so finding it afterwards proves that no record was loaded.
        card.txtNome.setText(QStringLiteral("sullo schermo"));
        card.setRecordNumber(start);
        const bool got = action == "first" ? CardFirst(card) : action == "last" ? CardLast(card) : action == "next" ? CardNext(card) : CardPrevious(card);
        QCOMPARE(got, loaded);
        QCOMPARE(card.recordNumber(), expected);
        QCOMPARE(card.txtNome.text(), loaded ? QStringLiteral("Scheda %1").arg(expected) : QStringLiteral("sullo schermo"));
        // No row may show any dialog, including the end-of-archive rows.
        QCOMPARE(dlg.calls.size(), 0);
    }

    void saveAppendsThenRewrites()
    {
        TempProgramFolder folder;
        ScriptedDialogs dlg;
        TestCard card(folder.path("Prova.pro"));
        fill(card, 3);
        card.setRecordNumber(QString());
        card.txtNome.setText(QStringLiteral("  Quarta  "));
        QVERIFY(CardSave(card));
        // A new card is appended as the record after the last one, so the fourth save gets number
        // 4.
        QCOMPARE(card.recordNumber(), QStringLiteral("4"));
        QCOMPARE(dlg.lastNotice().text, RecordAddedNotice);
        QCOMPARE(card.txtNome.text(), QStringLiteral("  Quarta  ")); // the screen keeps the blanks
        card.txtNome.setText(QStringLiteral("Cambiata"));
        QVERIFY(CardSave(card));
        QCOMPARE(card.recordNumber(), QStringLiteral("4"));
        QCOMPARE(dlg.lastNotice().text, RecordUpdatedNotice);
        // The second save rewrote record 4 in place, so the file still holds exactly four records.
        QCOMPARE(QFileInfo(card.path).size(), 4 * CardLayout().size());
        RecordFile f = RecordFile::OpenOrCreate(card.path, CardLayout().size());
        Record r(CardLayout());
        // Record numbers in RecordFile start at one: record 4 is the last of four.
        f.read(4, r);
        QCOMPARE(r.text("Nome"), QStringLiteral("Cambiata"));
    }

    void failuresShowTheArchiveError()
    {
        TempProgramFolder folder;
        ScriptedDialogs dlg;
        TestCard card(folder.path("Prova.pro"));
        fill(card, 2);
        // A record number past the end (the archive was shortened elsewhere): nothing is written.
        card.setRecordNumber(QStringLiteral("7"));
        dlg.clear();
        QVERIFY(!CardSave(card));
        QCOMPARE(dlg.count(DialogCall::Notice), 1);
        QCOMPARE(dlg.lastNotice().text, ArchiveAccessError);
        QCOMPARE(dlg.lastNotice().kind, NoticeKind::Error);
        QCOMPARE(QFileInfo(card.path).size(), 2 * CardLayout().size());
        QCOMPARE(card.recordNumber(), QStringLiteral("7"));
        // An archive that cannot be opened: navigation leaves the card as it was.
        TestCard broken(folder.path("manca/Prova.pro"));
        broken.txtNome.setText(QStringLiteral("resta"));
        dlg.clear();
        QVERIFY(!CardFirst(broken));
        QCOMPARE(dlg.lastNotice().text, ArchiveAccessError);
        QCOMPARE(broken.txtNome.text(), QStringLiteral("resta"));
    }

    // A save that fails part way: the archive error, the archive byte for byte as before, the
    // card still new (or at its place); the save again puts the card there once.
    void failedSaveThenRetry_data()
    {
        QTest::addColumn<bool>("newCard");
        // Per the row names, allow is how much of the record's write gets through before the
        // device fails. Zero means none.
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
        ScriptedDialogs dlg;
        TestCard card(folder.path("Prova.pro"));
        fill(card, 2);
        QFile file(card.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        card.setRecordNumber(newCard ? QString() : QStringLiteral("2"));
        card.txtNome.setText(QStringLiteral("Salvata"));
        dlg.clear();
        {
            // The retry runs while the device is still in scope, and that second save succeeds.
            FailingRecordDevice device(allow, 1);
            QVERIFY(!CardSave(card));
            QCOMPARE(dlg.lastNotice().text, ArchiveAccessError);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
            file.close();
            // A failed save leaves a new card unnumbered, so the retry appends it once instead of
            // writing a second copy.
            QCOMPARE(card.recordNumber(), newCard ? QString() : QStringLiteral("2"));
            QVERIFY(CardSave(card));
            QCOMPARE(dlg.lastNotice().text, newCard ? RecordAddedNotice : RecordUpdatedNotice);
        }
        QCOMPARE(card.recordNumber(), newCard ? QStringLiteral("3") : QStringLiteral("2"));
        RecordFile f = RecordFile::OpenOrCreate(card.path, CardLayout().size());
        // After the retry, a new card is record 3, while a stored card is rewritten at 2 and the
        // count stays at 2. Record 1 is checked to be unaffected either way.
        QCOMPARE(f.count(), newCard ? 3 : 2);
        Record r(CardLayout());
        f.read(newCard ? 3 : 2, r);
        QCOMPARE(r.text("Nome"), QStringLiteral("Salvata"));
        f.read(1, r);
        QCOMPARE(r.text("Nome"), QStringLiteral("Scheda 1"));
    }

    // A rewrite that fails and cannot be undone: the notice says the card may be damaged.
    void failedUndoIsTold()
    {
        TempProgramFolder folder;
        ScriptedDialogs dlg;
        TestCard card(folder.path("Prova.pro"));
        // After fill, the card still holds number 1, so the save below is a rewrite of record 1,
        // not an append.
        fill(card, 1);
        card.txtNome.setText(QStringLiteral("Altra"));
        FailingRecordDevice device(3, -1);
        QVERIFY(!CardSave(card));
        // The two texts are joined by "\n\r\n\r" into one notice.
        QCOMPARE(dlg.lastNotice().text, ArchiveAccessError + QStringLiteral("\n\r\n\r") + ArchiveDamagedNotice);
    }

    void flagsLoadByTheSiNoRule()
    {
        TempProgramFolder folder;
        ScriptedDialogs dlg;
        TestCard card(folder.path("Prova.pro"));
        fill(card, 2); // record 1 checked, record 2 not
        QVERIFY(CardFirst(card));
        QVERIFY(card.chkFlag.isChecked());
        QVERIFY(CardNext(card));
        QVERIFY(!card.chkFlag.isChecked());
        // A damaged flag leaves the box as the previous card had it.
        {
            // The block ends this RecordFile before the card reads the archive. The appended
            // record becomes record 3.
            RecordFile f = RecordFile::OpenOrCreate(card.path, CardLayout().size());
            Record r(CardLayout());
            r.setText("Nome", QStringLiteral("Guasta"));
            r.setText("Flag", QStringLiteral("??"));
            f.append(r);
        }
        // The box is checked here so that "unchanged" can be told apart from "cleared" after Last
        // loads the damaged record.
        card.chkFlag.setChecked(true);
        QVERIFY(CardLast(card));
        QVERIFY(card.chkFlag.isChecked());
    }

    void duplicate()
    {
        TempProgramFolder folder;
        ScriptedDialogs dlg;
        TestCard card(folder.path("Prova.pro"));
        bool cleared = false, focused = false;
        // On a new card with an empty archive the duplicate is refused with a warning, and the
        // clear callback is not called.
        QVERIFY(!CardDuplicate(card, [&] { cleared = true; }, [&] { focused = true; }));
        QCOMPARE(dlg.lastNotice().text, DuplicateRefusedWarning);
        QCOMPARE(dlg.lastNotice().kind, NoticeKind::Warning);
        QVERIFY(!cleared);
        fill(card, 1);
        QVERIFY(CardDuplicate(card, [&] { cleared = true; }, [&] { focused = true; }));
        QVERIFY(cleared && focused);
        // The duplicate drops the number but keeps the loaded texts, so the next save appends a
        // copy as record 2.
        QCOMPARE(card.recordNumber(), QString());
        QCOMPARE(card.txtNome.text(), QStringLiteral("Scheda 1"));
        QCOMPARE(dlg.lastNotice().text, DuplicateReadyNotice);
        QVERIFY(CardSave(card));
        QCOMPARE(card.recordNumber(), QStringLiteral("2"));
    }
};

// The test builds widgets, so it needs the QApplication this macro creates.
QTEST_MAIN(TestCardArchive)
#include "tst_cardarchive.moc"
