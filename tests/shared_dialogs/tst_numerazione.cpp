// The numbering dialogs and the numbering keys of "Numerazione.ini".
#include "support/ShellFixture.h"

#include "shared_dialogs/data/Ini.h"
#include "common/data/Messages.h"
#include "shared_dialogs/data/NumberingSettings.h"
#include "shared_dialogs/Numerazione.h"
#include "common/data/WholeFile.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFiles.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QTest>
#include <memory>

namespace {
// A settings file written by hand: both numbering sections and the company block.
const QByteArray kSettings = "[Numerazione Preventivi]\r\nInizio=00040\r\nIndicazione Anno Solare=S\xEC\r\n"
                             "[Numerazione Fatture]\r\nInizio=25\r\nIndicazione Anno Solare=S\xEC\r\n"
                             "[Ditta Emittente]\r\nNome=Vetreria Rossi\r\nPartita IVA=01234567890\r\n";
}

class TestNumerazione : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void normalizeStartText_data();
    void normalizeStartText();
    void startTextToWrite_data();
    void startTextToWrite();
    void applyWritesOnlyDigits_data();
    void applyWritesOnlyDigits();
    void showReadsItsOwnSection_data();
    void showReadsItsOwnSection();
    void yearFlag_data();
    void yearFlag();
    void applyWritesOnlyTheNumberingKeys();
    void applyCreatesAMissingFile();
    void cancelWritesNothing();
    void typingAndLeavingTheBox();
    void unreadableSettingsAreReported_data();
    void unreadableSettingsAreReported();
    void failedWriteKeepsTheSettings_data();
    void failedWriteKeepsTheSettings();
    void editorsOpenWithTheirCaption();

private:
    // Shows a fresh dialog and lets work() act on it.
    template <typename Dialog>
    void run(const std::function<void(Dialog *)> &work);
    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

void TestNumerazione::init()
{
    m_folder = std::make_unique<TempProgramFolder>();
    m_dialogs = std::make_unique<ScriptedDialogs>();
}

void TestNumerazione::cleanup()
{
    m_dialogs.reset();
    m_folder.reset();
}

template <typename Dialog>
void TestNumerazione::run(const std::function<void(Dialog *)> &work)
{
    auto dlg = std::make_unique<Dialog>(nullptr);
    ModalRecorder modal([&](QDialog *) {
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        work(dlg.get());
    });
    ShowModal(dlg.get());
}

void TestNumerazione::normalizeStartText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normal");
    QTest::newRow("empty") << "" << "1";
    QTest::newRow("blanks") << "   " << "1";
    QTest::newRow("leading zeros") << "007" << "7";
    QTest::newRow("five digits") << "00012" << "12";
    QTest::newRow("plain") << "12345" << "12345";
    QTest::newRow("not a number") << "abc" << "1";
    QTest::newRow("decimal") << "12,6" << "13";
}

void TestNumerazione::normalizeStartText()
{
    QFETCH(QString, text);
    QFETCH(QString, normal);
    QCOMPARE(NormalizeStartText(text), normal);
}

void TestNumerazione::startTextToWrite_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written"); // "<nothing>": not written
    QTest::newRow("leading zeros") << "00012" << "12";
    QTest::newRow("blank") << "  " << "1";
    QTest::newRow("not a number") << "abc" << "1";
    QTest::newRow("decimal") << "12,6" << "13";
    QTest::newRow("written short") << "1e3" << "1000";
    QTest::newRow("exponent form") << "1E99" << "<nothing>";
    QTest::newRow("negative") << "-5" << "<nothing>";
    QTest::newRow("negative, rounded") << "-2,6" << "<nothing>";
}

void TestNumerazione::startTextToWrite()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QCOMPARE(StartTextToWrite(text).value_or(QStringLiteral("<nothing>")), written);
}

// A start edited by hand into the file shows unchanged; "Applica e chiudi" writes it only as
// digits. Otherwise it says so, naming the box, and the file stays byte for byte.
void TestNumerazione::applyWritesOnlyDigits_data()
{
    QTest::addColumn<bool>("invoices");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("written"); // "<nothing>": refused
    QTest::newRow("quotes, exponent form") << false << "1E99" << "<nothing>";
    QTest::newRow("invoices, exponent form") << true << "1E99" << "<nothing>";
    QTest::newRow("invoices, negative") << true << "-5" << "<nothing>";
    QTest::newRow("quotes, decimal") << false << "2,5" << "3";
    QTest::newRow("invoices, written short") << true << "1e3" << "1000";
}

void TestNumerazione::applyWritesOnlyDigits()
{
    QFETCH(bool, invoices);
    QFETCH(QString, stored);
    QFETCH(QString, written);
    const QString section = invoices ? InvoiceNumberingSection : QuoteNumberingSection;
    const QByteArray settings = "[" + section.toLatin1() + "]\r\nInizio=" + stored.toLatin1() + "\r\n";
    WriteFile(SettingsFilePath(), settings);
    bool stayedOpen = false;
    bool boxFocused = false;
    const auto apply = [&](TNumberingDialog *d) {
        QCOMPARE(d->txtInizio->text(), stored);
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
        stayedOpen = d->isVisible();
        boxFocused = d->txtInizio->hasFocus();
        if (stayedOpen)
            QTest::mouseClick(d->btnAnnulla, Qt::LeftButton);
    };
    if (invoices)
        run<TfrmNumerazioneFat>(apply);
    else
        run<TfrmNumerazione>(apply);
    if (written == QLatin1String("<nothing>")) {
        QVERIFY(stayedOpen);
        QVERIFY(boxFocused);
        QCOMPARE(m_dialogs->count(DialogCall::Notice), 1);
        QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Warning);
        QCOMPARE(m_dialogs->lastNotice().text, StartNotDigitsWarning);
        QVERIFY(StartNotDigitsWarning.contains(QStringLiteral("\"Inizia numerazione da:\"")));
        QCOMPARE(ReadFile(SettingsFilePath()), settings);
    } else {
        QVERIFY(!stayedOpen);
        QVERIFY(m_dialogs->calls.isEmpty());
        QCOMPARE(ReadProfileString(SettingsFilePath(), section, StartKey), written);
    }
}

void TestNumerazione::showReadsItsOwnSection_data()
{
    QTest::addColumn<bool>("invoices");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("shown");
    QTest::newRow("quotes") << false << kSettings << "00040"; // shown as stored until the box is left
    QTest::newRow("invoices") << true << kSettings << "25";
    QTest::newRow("quotes, no file") << false << QByteArray() << "1";
    QTest::newRow("invoices, no key") << true << QByteArray("[Numerazione Fatture]\r\n") << "1";
    QTest::newRow("invoices, blank value") << true << QByteArray("[Numerazione Fatture]\r\nInizio=  \r\n") << "1";
}

void TestNumerazione::showReadsItsOwnSection()
{
    QFETCH(bool, invoices);
    QFETCH(QByteArray, settings);
    QFETCH(QString, shown);
    if (!settings.isEmpty())
        WriteFile(SettingsFilePath(), settings);
    auto check = [&](TNumberingDialog *d) {
        QCOMPARE(d->txtInizio->text(), shown);
        QVERIFY(d->txtInizio->hasFocus());
        QVERIFY(d->effInizio->isVisible());
    };
    if (invoices)
        run<TfrmNumerazioneFat>(check);
    else
        run<TfrmNumerazione>(check);
}

void TestNumerazione::yearFlag_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("checked");
    QTest::newRow("Sì") << QByteArray("Indicazione Anno Solare=S\xEC\r\n") << true;
    QTest::newRow("No") << QByteArray("Indicazione Anno Solare=No\r\n") << false;
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("lower-case sì") << QByteArray("Indicazione Anno Solare=s\xEC\r\n") << false;
    QTest::newRow("Si without accent") << QByteArray("Indicazione Anno Solare=Si\r\n") << false;
}

void TestNumerazione::yearFlag()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, checked);
    WriteFile(SettingsFilePath(), "[Numerazione Fatture]\r\nInizio=3\r\n" + line);
    run<TfrmNumerazioneFat>([&](TfrmNumerazioneFat *d) {
        QCOMPARE(d->chkTipo->isChecked(), checked);
        // Applying writes the flag back as the two words, "Sì" as the Windows-1252 byte 0xEC.
        d->chkTipo->setChecked(!checked);
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
        QVERIFY(!d->isVisible());
    });
    const QByteArray bytes = ReadFile(SettingsFilePath());
    QVERIFY2(bytes.contains(checked ? "Indicazione Anno Solare=No\r\n" : "Indicazione Anno Solare=S\xEC\r\n"), bytes.constData());
    QCOMPARE(ReadProfileString(SettingsFilePath(), InvoiceNumberingSection, YearFlagKey),
             checked ? QStringLiteral("No") : QStringLiteral("Sì"));
}

void TestNumerazione::applyWritesOnlyTheNumberingKeys()
{
    WriteFile(SettingsFilePath(), kSettings);
    run<TfrmNumerazione>([](TfrmNumerazione *d) {
        QVERIFY(!d->chkTipo);
        d->txtInizio->clear();
        QTest::keyClicks(d->txtInizio, QStringLiteral("00012"));
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
    });
    const IniFile ini(SettingsFilePath());
    QCOMPARE(ini.readString(QuoteNumberingSection, StartKey), QStringLiteral("12"));
    // The quote dialog never writes the year flag; the rest of the file stays.
    QCOMPARE(ini.readString(QuoteNumberingSection, YearFlagKey), QStringLiteral("Sì"));
    QCOMPARE(ini.readString(InvoiceNumberingSection, StartKey), QStringLiteral("25"));
    QCOMPARE(ini.readString(CompanySection, QStringLiteral("Nome")), QStringLiteral("Vetreria Rossi"));
    QCOMPARE(ini.readString(CompanySection, QStringLiteral("Partita IVA")), QStringLiteral("01234567890"));
    QVERIFY(m_dialogs->calls.isEmpty());
}

void TestNumerazione::applyCreatesAMissingFile()
{
    run<TfrmNumerazioneFat>([](TfrmNumerazioneFat *d) {
        QCOMPARE(d->txtInizio->text(), QStringLiteral("1"));
        QVERIFY(!d->chkTipo->isChecked());
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
    });
    QCOMPARE(ReadFile(SettingsFilePath()), QByteArray("[Numerazione Fatture]\r\nInizio=1\r\nIndicazione Anno Solare=No\r\n"));
}

void TestNumerazione::cancelWritesNothing()
{
    WriteFile(SettingsFilePath(), kSettings);
    run<TfrmNumerazioneFat>([](TfrmNumerazioneFat *d) {
        d->txtInizio->setText(QStringLiteral("777"));
        d->chkTipo->setChecked(false);
        QTest::mouseClick(d->btnAnnulla, Qt::LeftButton);
        QVERIFY(!d->isVisible());
    });
    QCOMPARE(ReadFile(SettingsFilePath()), kSettings);
}

void TestNumerazione::typingAndLeavingTheBox()
{
    run<TfrmNumerazione>([](TfrmNumerazione *d) {
        TEdit *box = d->txtInizio;
        box->clear();
        QTest::keyClicks(box, QStringLiteral("0a0-7 ,"));
        QCOMPARE(box->text(), QStringLiteral("007")); // digits only
        QTest::keyClick(box, Qt::Key_Return);         // moves to the button without pressing it
        QVERIFY(d->btnApplica->hasFocus());
        QVERIFY(d->isVisible());
        QCOMPARE(box->text(), QStringLiteral("7")); // leaving the box drops the leading zeros
        QVERIFY(!d->effInizio->isVisible());

        box->setFocus();
        box->clear();
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->text(), QStringLiteral("1"));
        box->end(false); // a rewritten text shows from its start: typing goes on after the 1
        QTest::keyClicks(box, QStringLiteral("123456"));
        QCOMPARE(box->text(), QStringLiteral("11234")); // five characters at most
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
    });
    QCOMPARE(ReadProfileString(SettingsFilePath(), QuoteNumberingSection, StartKey), QStringLiteral("11234"));
}

void TestNumerazione::unreadableSettingsAreReported_data()
{
    QTest::addColumn<bool>("folder"); // a folder in its place; otherwise a file failing when read
    QTest::addColumn<QString>("why");
    QTest::newRow("a folder in its place") << true << "non è un file ordinario";
    QTest::newRow("a disk that fails when read") << false << "errore di lettura dal disco";
}

// A settings file that cannot be read: nothing is written over it; the read error, with its
// cause, shows when the dialog opens and again on "Applica e chiudi", and the dialog stays open.
void TestNumerazione::unreadableSettingsAreReported()
{
    QFETCH(bool, folder);
    QFETCH(QString, why);
    const QString path = SettingsFilePath();
    if (folder) {
        QVERIFY(QDir().mkpath(path));
    } else {
        const QString refused = LinkToFileFailingWhenRead(path);
        if (!refused.isEmpty())
            QSKIP(qPrintable(refused));
    }
    bool stayedOpen = false;
    run<TfrmNumerazioneFat>([&](TfrmNumerazioneFat *d) {
        d->txtInizio->setText(QStringLiteral("5"));
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
        stayedOpen = d->isVisible();
    });
    QVERIFY(stayedOpen);
    QCOMPARE(m_dialogs->count(DialogCall::Notice), 2);
    QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Error);
    const QString told = SettingsReadError(path) + QStringLiteral("\r\n\r\n") + FileReadError(path, why);
    QCOMPARE(m_dialogs->texts(DialogCall::Notice), QStringList(2, told));
    QCOMPARE(QFileInfo(path).isDir(), folder);
    QCOMPARE(QFileInfo(path).isSymLink(), !folder);
    QCOMPARE(QDir(ProgramFolder()).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks), QStringList());
}

void TestNumerazione::failedWriteKeepsTheSettings_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("why");
    QTest::newRow("file-size limit") << "limit" << "file troppo grande";
    QTest::newRow("full disk") << "full disk" << "spazio esaurito sul disco";
    QTest::newRow("read-only folder") << "read-only" << "disco protetto da scrittura";
}

// A save that fails ("Applica e chiudi" on a disk that fills up, past the file-size limit, in a
// read-only folder): the message with its cause, the dialog stays open, and the settings stay byte
// for byte with no file left beside them.
void TestNumerazione::failedWriteKeepsTheSettings()
{
    QFETCH(QString, fault);
    QFETCH(QString, why);
    ReadOnlyFiles mounts;
    if (fault == QLatin1String("full disk")) {
        // A program folder on a disk of one page, which the settings file fills.
        const QString disk = ProgramFolder() + QStringLiteral("disco");
        QVERIFY(QDir().mkdir(disk));
        const QString reason = mounts.smallDisk(disk, 4096);
        if (!reason.isEmpty())
            QSKIP(qPrintable(QStringLiteral("a full disk cannot be tried: %1").arg(reason)));
        SetProgramFolder(disk);
    }
    WriteFile(SettingsFilePath(), kSettings);
    if (fault == QLatin1String("read-only")) {
        const QString reason = mounts.protect(ProgramFolder().chopped(1), ReadOnlyWay::Mount);
        if (!reason.isEmpty())
            QSKIP(qPrintable(QStringLiteral("a read-only folder cannot be tried: %1").arg(reason)));
    }
    bool stayedOpen = false;
    run<TfrmNumerazioneFat>([&](TfrmNumerazioneFat *d) {
        d->txtInizio->setText(QStringLiteral("5"));
        std::unique_ptr<FileSizeLimit> limit;
        if (fault == QLatin1String("limit")) {
            limit = std::make_unique<FileSizeLimit>(64);
            QVERIFY(limit->ok());
        }
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
        stayedOpen = d->isVisible();
    });
    QVERIFY(stayedOpen);
    QCOMPARE(m_dialogs->count(DialogCall::Notice), 1);
    QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Error);
    const QString path = SettingsFilePath();
    QCOMPARE(m_dialogs->lastNotice().text,
             SettingsWriteError(path) + QStringLiteral("\r\n\r\n") + WholeFileWriteError(path, why));
    QCOMPARE(ReadFile(path), kSettings);
    QCOMPARE(QDir(ProgramFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Numerazione.ini")});
}

void TestNumerazione::editorsOpenWithTheirCaption()
{
    WriteFile(SettingsFilePath(), kSettings);
    QStringList seen;
    ModalRecorder modal([&](QDialog *d) {
        auto *n = static_cast<TNumberingDialog *>(d);
        seen << d->windowTitle() + QLatin1Char('|') + n->txtInizio->text();
    });
    QWidget editor;
    ShowQuoteNumbering(&editor);
    ShowInvoiceNumbering(&editor);
    QCOMPARE(modal.classes, (QStringList{"TfrmNumerazione", "TfrmNumerazioneFat"}));
    QCOMPARE(seen, (QStringList{" Impostazione inizio numerazione preventivi|00040",
                                " Impostazione inizio numerazione fatture|25"}));
    QVERIFY(editor.findChildren<QDialog *>().isEmpty());
}

QTEST_MAIN(TestNumerazione)
#include "tst_numerazione.moc"
