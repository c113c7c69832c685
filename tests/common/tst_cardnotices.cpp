// What a card shows of its operations: the notice of each outcome, and a card over real
// controls loading its flags by the "Sì" rule.
#include "common/CardNotices.h"
#include "common/FieldTable.h"
#include "common/data/Messages.h"
#include "common/data/RecordFile.h"
#include "common/data/WholeFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Registering both enums as metatypes lets QTest::addColumn and QFETCH carry CardOutcome and
// NoticeKind values as data columns of notices_data.
Q_DECLARE_METATYPE(CardOutcome)
Q_DECLARE_METATYPE(NoticeKind)

namespace {
// Every call returns the same function-local static layout, so the card's CardSite and the
// RecordFile that flagsLoadByTheSiNoRule opens directly describe records with one and the same
// RecordLayout object.
const RecordLayout &CardLayout()
{
    static const RecordLayout layout{{"Nome", 10}, {"Flag", 2}};
    return layout;
}

// A CardSite over real Qt widgets: the archive path is fixed at construction, and the record
// number is just the label's text, so the tests steer CardSave and CardNext by setting that label
// to empty or to a non-number.
class ControlCard : public CardSite
{
public:
    explicit ControlCard(const QString &path) : CardSite(CardLayout()), path(path) {}
    QString archivePath() const override { return path; }
    // Loading and storing both go through the same name-to-control table, so the "Flag" field is
    // read into and written from the check box by LoadControls and StoreControls.
    void loadCard(const Record &r) override { LoadControls(r, table()); }
    void storeCard(Record &r) override { StoreControls(r, table()); }
    // No check is made here that the label holds a number; operationTellsItsOwnCause relies on a
    // label reading "x" reaching the card operations unchanged.
    QString recordNumber() const override { return lblPosizione.text(); }
    void setRecordNumber(const QString &n) override { lblPosizione.setText(n); }
    // The table is built anew on every call and holds pointers to this card's own members, so it
    // is valid only while the card lives.
    FieldControls table() { return {{"Nome", &txtNome}, {"Flag", &chkFlag}}; }

    QString path;
    QLineEdit txtNome;
    QCheckBox chkFlag;
    QLabel lblPosizione;
};
} // namespace

class TestCardNotices : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives an outcome, the kind asked for access failures, whether one notice appears,
    // its text and kind, what ShowCardOutcome returns, and the cause handed to it.
    void notices_data()
    {
        QTest::addColumn<CardOutcome>("outcome");
        QTest::addColumn<NoticeKind>("accessKind");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<NoticeKind>("kind");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("cause"); // why the file work failed, as the card was told
        // In rows where no notice is shown, info only fills the kind column; notices() never
        // compares it there because shown is false.
        const auto info = NoticeKind::Information;
        // Loaded counts as done without any notice, while Unmoved also shows nothing but returns
        // false.
        QTest::newRow("loaded") << CardOutcome::Loaded << NoticeKind::Error << false << QString() << info << true << QString();
        QTest::newRow("unmoved") << CardOutcome::Unmoved << NoticeKind::Error << false << QString() << info << false << QString();
        QTest::newRow("empty") << CardOutcome::EmptyArchive << NoticeKind::Error << true << EmptyArchiveNotice << info << false << QString();
        QTest::newRow("updated") << CardOutcome::Updated << NoticeKind::Error << true << RecordUpdatedNotice << info << true << QString();
        QTest::newRow("added") << CardOutcome::Added << NoticeKind::Error << true << RecordAddedNotice << info << true << QString();
        QTest::newRow("duplicate refused") << CardOutcome::DuplicateRefused << NoticeKind::Error << true
                                           << DuplicateRefusedWarning << NoticeKind::Warning << false << QString();
        QTest::newRow("duplicate ready") << CardOutcome::DuplicateReady << NoticeKind::Error << true << DuplicateReadyNotice
                                         << info << true << QString();
        // For AccessFailed the notice takes the kind passed as accessKind, as this row (Error) and
        // the next (Warning) show with the same text.
        QTest::newRow("access error") << CardOutcome::AccessFailed << NoticeKind::Error << true << ArchiveAccessError
                                      << NoticeKind::Error << false << QString();
        QTest::newRow("access warning") << CardOutcome::AccessFailed << NoticeKind::Warning << true << ArchiveAccessError
                                        << NoticeKind::Warning << false << QString();
        // A damaged archive joins the access text and the damaged notice with the "\n\r\n\r"
        // separator and is shown as an Error.
        QTest::newRow("archive damaged") << CardOutcome::ArchiveDamaged << NoticeKind::Error << true
                                         << ArchiveAccessError + QStringLiteral("\n\r\n\r") + ArchiveDamagedNotice
                                         << NoticeKind::Error << false << QString();
        // NotStorable, like Unmoved, raises no notice and reports not done.
        QTest::newRow("not storable") << CardOutcome::NotStorable << NoticeKind::Error << false << QString() << info << false << QString();
        // A known cause follows the archive's own text after an empty line, before the notice of
        // a damaged archive.
        const QString cause = QStringLiteral("Impossibile scrivere il file \"/a/Clienti.pro\": file troppo grande");
        QTest::newRow("access error with its cause") << CardOutcome::AccessFailed << NoticeKind::Warning << true
                                                     << ArchiveAccessError + QStringLiteral("\n\r\n\r") + cause
                                                     << NoticeKind::Warning << false << cause;
        QTest::newRow("archive damaged with its cause")
            << CardOutcome::ArchiveDamaged << NoticeKind::Error << true
            << ArchiveAccessError + QStringLiteral("\n\r\n\r") + cause + QStringLiteral("\n\r\n\r") + ArchiveDamagedNotice
            << NoticeKind::Error << false << cause;
        // A cause passed with a success is dropped: the text is only RecordAddedNotice and the
        // kind stays Information.
        QTest::newRow("a cause never goes with a success") << CardOutcome::Added << NoticeKind::Error << true << RecordAddedNotice
                                                           << info << true << cause;
    }
    void notices()
    {
        QFETCH(CardOutcome, outcome);
        QFETCH(NoticeKind, accessKind);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        QFETCH(NoticeKind, kind);
        QFETCH(bool, done);
        QFETCH(QString, cause);
        // dlg is created before the call, so the notice that ShowCardOutcome raises is counted and
        // can be read back through lastNotice.
        ScriptedDialogs dlg;
        QCOMPARE(ShowCardOutcome(outcome, accessKind, cause), done);
        QCOMPARE(dlg.count(DialogCall::Notice), shown ? 1 : 0);
        if (shown) {
            QCOMPARE(dlg.lastNotice().text, text);
            QCOMPARE(dlg.lastNotice().kind, kind);
        }
    }

    // A card's operation tells the cause its own file work failed with, and only that one: a
    // later failure the system gave no reason for is told without the earlier cause.
    void operationTellsItsOwnCause()
    {
        TempProgramFolder folder;
        ControlCard card(folder.path("Prova.pro"));
        // A directory sitting at the archive path makes every file operation of the card fail,
        // with "non è un file ordinario" as the system's reason.
        QVERIFY(QDir().mkdir(card.path)); // a folder in the archive's place
        ScriptedDialogs dlg;
        // This ShowCardOutcome overload takes the card itself and reads the cause from it, so the
        // notice carries FileReadError's text for the failed first read.
        QVERIFY(!ShowCardOutcome(CardFirst(card), card, NoticeKind::Error));
        QCOMPARE(dlg.lastNotice().text, ArchiveAccessError + QStringLiteral("\n\r\n\r")
                                             + FileReadError(card.path, QStringLiteral("non è un file ordinario")));
        // Nome gets a value so that CardSave really tries to write the archive; it fails on the
        // same directory, now with WholeFileWriteError's text.
        card.txtNome.setText(QStringLiteral("Nuova"));
        QVERIFY(!ShowCardOutcome(CardSave(card), card, NoticeKind::Error));
        QCOMPARE(dlg.lastNotice().text, ArchiveAccessError + QStringLiteral("\n\r\n\r")
                                             + WholeFileWriteError(card.path, QStringLiteral("non è un file ordinario")));
        QVERIFY(QDir().rmdir(card.path));
        // With the directory gone, the label "x" makes CardNext fail for a reason the system never
        // reported, so the notice is the bare ArchiveAccessError and archiveFailure is empty,
        // without the earlier write cause.
        card.setRecordNumber(QStringLiteral("x")); // a label that is no record number
        QVERIFY(!ShowCardOutcome(CardNext(card), card, NoticeKind::Error));
        QCOMPARE(dlg.lastNotice().text, ArchiveAccessError);
        QCOMPARE(card.archiveFailure(), QString());
        // There are three notices, one for each failed operation.
        QCOMPARE(dlg.count(DialogCall::Notice), 3);
    }

    void flagsLoadByTheSiNoRule()
    {
        TempProgramFolder folder;
        ControlCard card(folder.path("Prova.pro"));
        // An empty record number makes CardSave add a new record; i % 2 gives true for record 1
        // and false for record 2.
        for (int i = 1; i <= 2; ++i) { // record 1 checked, record 2 not
            card.setRecordNumber(QString());
            card.txtNome.setText(QStringLiteral("Scheda %1").arg(i));
            card.chkFlag.setChecked(i % 2);
            QCOMPARE(CardSave(card), CardOutcome::Added);
        }
        // CardFirst loads record 1, and CardNext then moves to record 2, so the box state follows
        // each stored flag.
        QCOMPARE(CardFirst(card), CardOutcome::Loaded);
        QVERIFY(card.chkFlag.isChecked());
        QCOMPARE(card.txtNome.text(), QStringLiteral("Scheda 1"));
        QCOMPARE(CardNext(card), CardOutcome::Loaded);
        QVERIFY(!card.chkFlag.isChecked());
        // A damaged flag leaves the box as the previous card had it.
        {
            // The block ends f's lifetime before the card reads the file again; the third record
            // is appended through RecordFile with the card's own layout.
            RecordFile f = RecordFile::OpenOrCreate(card.path, CardLayout().size());
            Record r(CardLayout());
            r.setText("Nome", QStringLiteral("Guasta"));
            r.setText("Flag", QStringLiteral("??"));
            f.append(r);
        }
        // The box is checked first so that a load which wrongly cleared it would fail the check
        // after CardLast.
        card.chkFlag.setChecked(true);
        QCOMPARE(CardLast(card), CardOutcome::Loaded);
        QVERIFY(card.chkFlag.isChecked());
    }
};

// QTEST_MAIN creates the application object and runs every private slot of TestCardNotices.
QTEST_MAIN(TestCardNotices)
#include "tst_cardnotices.moc"
