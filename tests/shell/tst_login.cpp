// The login and the password change, with their messages and their Enter rules.
#include "support/ShellFixture.h"

#include "shared_dialogs/data/Ini.h"
#include "common/data/WholeFile.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"
#include "shell/Startup.h"
#include "support/FileSizeLimit.h"
#include "support/ReadOnlyFiles.h"
#include "support/TextRoutes.h"
#include "support/WindowSetFixture.h"

#include <QApplication>
#include <QTest>
#include <memory>

// Tests of the login window and the password-change window. Each test gets a fresh fixture and a
// store in its initial state, in which "vetrinaolmosud" opens. The windows themselves are shared
// by every test, so a test cannot assume a box starts empty unless the window clears it on show.
class TestLogin : public QObject
{
    Q_OBJECT
private slots:
    // Each test starts from the initial store, so a change made by one test never reaches the
    // next.
    void init();
    void cleanup();
    void cleanupTestCase();

    void correctPasswordOpensMainMenu_data();
    void correctPasswordOpensMainMenu();
    void refusedPassword_data();
    void refusedPassword();
    void unreadableStoreReportsReadError();
    void storeThatCannotBeReadIsNeverOverwritten_data();
    void storeThatCannotBeReadIsNeverOverwritten();
    void okFollowsTheTrimmedText();
    void enterRunsOkOnlyWithText();

    void changeWindowShowsEmpty();
    void changeSucceeds();
    void changeOldPasswordWrong();
    void changeNotConfirmed();
    void changeRefusesUnstorablePassword_data();
    void changeRefusesUnstorablePassword();
    void changeWithUnreadableStore();
    void changeWithUnwritableStore();
    void changeOnFullDiskKeepsTheOldPassword();
    void newPasswordBroughtWithAControlCharacter_data();
    void newPasswordBroughtWithAControlCharacter();
    void storedControlCharacterStillOpens_data();
    void storedControlCharacterStillOpens();
    void changeEnterMovesAlongTheRing();
    void closingChangeWindowReturnsToLogin();

private:
    void showLogin();
    void openChangeWindow();
    void typeChange(const QString &oldPw, const QString &newPw, const QString &confirm);
    void bringInto(TEdit *box, const QString &route, const QString &text);
    std::unique_ptr<WindowSetFixture> m_set;
    ScriptedDialogs *m_dialogs = nullptr;
};

void TestLogin::init()
{
    // A null date leaves the fixture on the real clock rather than a fixed day.
    m_set = std::make_unique<WindowSetFixture>(QDate()); // today is the clock's
    // Points into the fixture, so it is valid only between init and cleanup; every message check
    // below reads the calls recorded there.
    m_dialogs = &m_set->dialogs;
    QVERIFY(InstallInitialStore());
}

// Dropping the fixture after each test also drops the dialog recorder that m_dialogs points into.
void TestLogin::cleanup() { m_set.reset(); }

// The windows outlive each fixture and are destroyed only once, after the last test.
void TestLogin::cleanupTestCase() { DestroyWindowSet(); }

// A failed QVERIFY in a void helper returns only from the helper; the failure is still recorded,
// but the calling test runs on.
void TestLogin::showLogin()
{
    ShowForm(frmPassword);
    frmPassword->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frmPassword));
}

// Returns with the change window active and the login hidden; every change test goes through here,
// so it always starts from a shown login.
void TestLogin::openChangeWindow()
{
    showLogin();
    QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
    QVERIFY(frmCambiaPassword->isVisible());
    QVERIFY(!frmPassword->isVisible());
    frmCambiaPassword->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frmCambiaPassword));
}

// Sets the three boxes directly, with no key events, so the text reaches the boxes as given,
// blanks included.
void TestLogin::typeChange(const QString &oldPw, const QString &newPw, const QString &confirm)
{
    frmCambiaPassword->txtPasswordOld->setText(oldPw);
    frmCambiaPassword->txtPasswordNew->setText(newPw);
    frmCambiaPassword->txtConferma->setText(confirm);
}

// Brings text into a password box by a route: "typed" one key per character (a control
// character by a key that types it), or one of BroughtRoutes.
void TestLogin::bringInto(TEdit *box, const QString &route, const QString &text)
{
    box->setFocus();
    QVERIFY(box->hasFocus());
    if (route != QLatin1String("typed")) {
        BringText(route, box, box, text);
        return;
    }
    // One click per character, so any filter on typed input sees each character alone.
    for (const QChar c : text) {
        // Only ASCII letters get a key code. For 'b', toUpper gives 'B', 'B' - 'A' = 1 and Key_A +
        // 1 = Key_B. A control character such as U+0001, or a non-ASCII letter, goes as
        // Key_unknown with the character carried only as the event's text.
        const bool letter = c.isLetter() && c.unicode() < 128;
        const auto key = letter ? Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A')) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, box, key, QString(c), Qt::NoModifier);
    }
}

void TestLogin::correctPasswordOpensMainMenu_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("lower case") << "vetrinaolmosud";
    QTest::newRow("capitals") << "VETRINAOLMOSUD";
    QTest::newRow("mixed case") << "VetrinaOlmoSud";
    QTest::newRow("blanks around") << "  vetrinaolmosud \t";
}

void TestLogin::correctPasswordOpensMainMenu()
{
    QFETCH(QString, typed);
    showLogin();
    // Keys are typed one by one, so the OK button follows each change of text.
    QTest::keyClicks(frmPassword->txtPassword, typed);
    QVERIFY(frmPassword->cmdOK->isEnabled());
    QTest::mouseClick(frmPassword->cmdOK, Qt::LeftButton);
    // No dialog of any kind may appear on a correct login. Together with the rows above, this
    // shows the check ignores case and the blanks around the text.
    QVERIFY(m_dialogs->calls.isEmpty());
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmPassword->isVisible());
    // The deciphered password is never left in a label.
    for (const QLabel *label : frmPassword->findChildren<QLabel *>())
        QVERIFY(!label->text().contains(QStringLiteral("olmosud"), Qt::CaseInsensitive));
}

void TestLogin::refusedPassword_data()
{
    QTest::addColumn<QByteArray>("store"); // null: no store at all
    QTest::addColumn<QString>("typed");
    // A well-formed store that holds some other password, against which a prefix of the right one
    // is typed.
    QTest::newRow("wrong password") << QByteArray("[Accesso]\r\nValore=C07E1D008BE73140D460087508B8\r\n") << "vetrina";
    QTest::newRow("no store") << QByteArray() << "vetrinaolmosud";
    QTest::newRow("store without the key") << QByteArray("[Accesso]\r\n") << "vetrinaolmosud";
    // An empty value counts as a wrong password, as do the missing store and the missing key:
    // never as a read error.
    QTest::newRow("empty value") << QByteArray("[Accesso]\r\nValore=\r\n") << "vetrinaolmosud";
}

void TestLogin::refusedPassword()
{
    QFETCH(QByteArray, store);
    QFETCH(QString, typed);
    QFile::remove(PasswordStorePath());
    // The null check, not the empty check, tells "no store" apart from a written store, since
    // every other row writes real text.
    if (!store.isNull())
        WriteFile(PasswordStorePath(), store);
    showLogin();
    QTest::keyClicks(frmPassword->txtPassword, typed);
    QTest::mouseClick(frmPassword->cmdOK, Qt::LeftButton);
    // A refusal clears the field and gives it the focus again for a new try.
    QCOMPARE(m_dialogs->texts(DialogCall::Plain), QStringList{QStringLiteral("Attenzione: password errata.")});
    QCOMPARE(frmPassword->txtPassword->text(), QString());
    QVERIFY(frmPassword->txtPassword->hasFocus());
    QVERIFY(frmPassword->isVisible());
    QVERIFY(!frmAvvio->isVisible());
}

void TestLogin::unreadableStoreReportsReadError()
{
    // The key is there, but its value cannot be deciphered. This must give the read-error message,
    // unlike the refused cases.
    WriteFile(PasswordStorePath(), "[Accesso]\r\nValore=C07E1D008BE7ZZ\r\n");
    showLogin();
    QTest::keyClicks(frmPassword->txtPassword, QStringLiteral("vetrinaolmosud"));
    QTest::mouseClick(frmPassword->cmdOK, Qt::LeftButton);
    QCOMPARE(m_dialogs->texts(DialogCall::Plain),
             QStringList{QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della password. "
                                        "Si consiglia di reinstallare il software.")});
    // Unlike a wrong password, a read error leaves the typed text in place.
    QCOMPARE(frmPassword->txtPassword->text(), QStringLiteral("vetrinaolmosud")); // the field keeps its text
    QVERIFY(!frmAvvio->isVisible());
}

void TestLogin::storeThatCannotBeReadIsNeverOverwritten_data()
{
    QTest::addColumn<bool>("folder"); // a folder in its place; otherwise a file failing when read
    QTest::addColumn<QString>("why");
    QTest::newRow("a folder in its place") << true << "non è un file ordinario";
    QTest::newRow("a disk that fails when read") << false << "errore di lettura dal disco";
}

// A store that exists but cannot be read (a folder in its place or a disk failing when read, which
// bind the superuser too): the read-error message for the right password, never "password
// errata", with its cause; the change fails with its cause and writes nothing.
void TestLogin::storeThatCannotBeReadIsNeverOverwritten()
{
    QFETCH(bool, folder);
    QFETCH(QString, why);
    QFile::remove(PasswordStorePath());
    if (folder) {
        QVERIFY(QDir().mkpath(PasswordStorePath()));
    } else {
        // Returns a reason when the failing link cannot be made here, and the test is then skipped
        // instead of failed.
        const QString refused = LinkToFileFailingWhenRead(PasswordStorePath());
        if (!refused.isEmpty())
            QSKIP(qPrintable(refused));
    }
    // The cause follows the message after a blank line. It is the same for the login and for the
    // change, because both read the same store.
    const QString cause = QStringLiteral("\r\n\r\n") + FileReadError(PasswordStorePath(), why);
    showLogin();
    QTest::keyClicks(frmPassword->txtPassword, QStringLiteral("vetrinaolmosud"));
    QTest::mouseClick(frmPassword->cmdOK, Qt::LeftButton);
    // The right password gets the read error with its cause; "password errata" would hide a broken
    // store.
    QCOMPARE(m_dialogs->texts(DialogCall::Plain), QStringList{PasswordReadErrorMessage + cause});
    QVERIFY(!frmAvvio->isVisible());

    m_dialogs->clear();
    openChangeWindow();
    typeChange(QStringLiteral("vetrinaolmosud"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
    QCOMPARE(m_dialogs->texts(DialogCall::Plain), QStringList{PasswordChangeErrorMessage + cause});
    // The folder is still a folder and the link still a link: the failed change never replaced the
    // store with a new file.
    QCOMPARE(QFileInfo(PasswordStorePath()).isDir(), folder);
    QCOMPARE(QFileInfo(PasswordStorePath()).isSymLink(), !folder);
}

void TestLogin::okFollowsTheTrimmedText()
{
    showLogin();
    // OK is disabled on an empty field at show time.
    QVERIFY(!frmPassword->cmdOK->isEnabled());
    QTest::keyClicks(frmPassword->txtPassword, QStringLiteral("   "));
    // Blanks alone keep OK disabled: it follows the text after trimming.
    QVERIFY(!frmPassword->cmdOK->isEnabled());
    QTest::keyClicks(frmPassword->txtPassword, QStringLiteral("x"));
    QVERIFY(frmPassword->cmdOK->isEnabled());
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Backspace);
    // Backspace removes the 'x' and leaves only the three blanks, so OK is disabled again.
    QVERIFY(!frmPassword->cmdOK->isEnabled());
}

void TestLogin::enterRunsOkOnlyWithText()
{
    showLogin();
    QTest::keyClicks(frmPassword->txtPassword, QStringLiteral("  "));
    // Return with only blanks must do nothing: no dialog and no login.
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    QVERIFY(m_dialogs->calls.isEmpty());
    QVERIFY(frmPassword->isVisible());
    frmPassword->txtPassword->clear();
    QTest::keyClicks(frmPassword->txtPassword, QStringLiteral("VETRINAolmosud"));
    // The keypad Enter key counts like Return, and the mixed case still opens.
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Enter);
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmPassword->isVisible());
}

void TestLogin::changeWindowShowsEmpty()
{
    // Text left in a box before opening must be gone once the window shows.
    frmCambiaPassword->txtPasswordOld->setText(QStringLiteral("resto"));
    openChangeWindow();
    QCOMPARE(frmCambiaPassword->txtPasswordOld->text(), QString());
    QVERIFY(frmCambiaPassword->txtPasswordOld->hasFocus());
    QVERIFY(!frmCambiaPassword->cmdOK->isEnabled());
    // A blank confirmation keeps OK disabled, so each of the three boxes needs text after
    // trimming.
    typeChange(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral(" "));
    QVERIFY(!frmCambiaPassword->cmdOK->isEnabled());
    frmCambiaPassword->txtConferma->setText(QStringLiteral("b"));
    QVERIFY(frmCambiaPassword->cmdOK->isEnabled());
}

void TestLogin::changeSucceeds()
{
    openChangeWindow();
    // The old password is matched trimmed and in any case. The new one is trimmed before it is
    // compared with the confirmation, so " Nuova Chiave " matches "Nuova Chiave".
    typeChange(QStringLiteral(" VetrinaOlmoSud "), QStringLiteral(" Nuova Chiave "), QStringLiteral("Nuova Chiave"));
    QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
    QCOMPARE(m_dialogs->texts(DialogCall::Plain), QStringList{QStringLiteral("Modifica della password completata con successo.")});
    // It is stored upper-cased after trimming, which is why "nuova chiave" opens below.
    QCOMPARE(ReadProfileString(PasswordStorePath(), QStringLiteral("Accesso"), QStringLiteral("Valore")),
             Encrypt(QStringLiteral("NUOVA CHIAVE")));
    // Back to the login, with an empty field.
    QVERIFY(frmPassword->isVisible());
    QVERIFY(!frmCambiaPassword->isVisible());
    QCOMPARE(frmPassword->txtPassword->text(), QString());

    m_dialogs->clear();
    // After the change, the old password no longer opens.
    QCOMPARE(CheckLogin(QStringLiteral("vetrinaolmosud")), LoginResult::Wrong);
    frmPassword->txtPassword->setText(QStringLiteral("nuova chiave"));
    // Calls the click handler directly; the window is still visible from the change.
    frmPassword->cmdOKClick();
    QVERIFY(m_dialogs->calls.isEmpty());
    QVERIFY(frmAvvio->isVisible());
}

void TestLogin::changeOldPasswordWrong()
{
    const QByteArray before = ReadFile(PasswordStorePath());
    openChangeWindow();
    typeChange(QStringLiteral("sbagliata"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
    QCOMPARE(m_dialogs->texts(DialogCall::Plain), QStringList{QStringLiteral("Attenzione: vecchia password errata.")});
    // Only the wrong box is cleared and focused; the new password and its confirmation are kept.
    QCOMPARE(frmCambiaPassword->txtPasswordOld->text(), QString());
    QCOMPARE(frmCambiaPassword->txtPasswordNew->text(), QStringLiteral("nuova"));
    QCOMPARE(frmCambiaPassword->txtConferma->text(), QStringLiteral("nuova"));
    QVERIFY(frmCambiaPassword->txtPasswordOld->hasFocus());
    QVERIFY(frmCambiaPassword->isVisible());
    // A refused change must leave the store byte for byte.
    QCOMPARE(ReadFile(PasswordStorePath()), before);
}

void TestLogin::changeNotConfirmed()
{
    const QByteArray before = ReadFile(PasswordStorePath());
    openChangeWindow();
    // Differing only in case is a different confirmation.
    typeChange(QStringLiteral("vetrinaolmosud"), QStringLiteral("Nuova"), QStringLiteral("nuova"));
    QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
    QCOMPARE(m_dialogs->texts(DialogCall::Plain),
             QStringList{QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
                                        "reinserire entrambi i valori.")});
    // A failed confirmation keeps the old password and clears both new boxes, so both must be
    // typed again.
    QCOMPARE(frmCambiaPassword->txtPasswordOld->text(), QStringLiteral("vetrinaolmosud"));
    QCOMPARE(frmCambiaPassword->txtPasswordNew->text(), QString());
    QCOMPARE(frmCambiaPassword->txtConferma->text(), QString());
    QVERIFY(frmCambiaPassword->txtPasswordNew->hasFocus());
    QCOMPARE(ReadFile(PasswordStorePath()), before);
}

void TestLogin::changeRefusesUnstorablePassword_data()
{
    QTest::addColumn<QString>("newPassword");
    // 256 characters is already too long to store; 1000 checks the same refusal further out.
    QTest::newRow("256 characters") << QString(256, QLatin1Char('k'));
    QTest::newRow("1000 characters") << QString(1000, QLatin1Char('k'));
    // One character the stored form cannot encode is enough to refuse the whole password.
    QTest::newRow("character outside the code page") << QStringLiteral("chiave中");
    QTest::newRow("emoji") << QStringLiteral("chiave😀");
}

void TestLogin::changeRefusesUnstorablePassword()
{
    QFETCH(QString, newPassword);
    const QByteArray before = ReadFile(PasswordStorePath());
    openChangeWindow();
    typeChange(QStringLiteral("vetrinaolmosud"), newPassword, newPassword);
    QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
    QCOMPARE(m_dialogs->texts(DialogCall::Plain), QStringList{PasswordUnstorableMessage});
    QVERIFY(PasswordUnstorableMessage.startsWith(QStringLiteral("Attenzione: ")));
    QCOMPARE(ReadFile(PasswordStorePath()), before);
    QVERIFY(frmCambiaPassword->isVisible());
    // The focus goes back to the new password, with both new boxes cleared.
    QVERIFY(frmCambiaPassword->txtPasswordNew->hasFocus());
    QCOMPARE(frmCambiaPassword->txtPasswordNew->text(), QString());
    QCOMPARE(frmCambiaPassword->txtConferma->text(), QString());
    // The refusal happens before any write, so the old password still opens.
    QCOMPARE(CheckLogin(QStringLiteral("vetrinaolmosud")), LoginResult::Correct);
}

void TestLogin::changeWithUnreadableStore()
{
    // The store exists, but its value cannot be deciphered.
    WriteFile(PasswordStorePath(), "[Accesso]\r\nValore=QQ\r\n");
    openChangeWindow();
    typeChange(QStringLiteral("vetrinaolmosud"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
    // Here the message has no cause appended: the file itself was read, only its value failed.
    QCOMPARE(m_dialogs->texts(DialogCall::Plain), QStringList{PasswordChangeErrorMessage});
    QCOMPARE(frmCambiaPassword->txtPasswordOld->text(), QStringLiteral("vetrinaolmosud"));
    QCOMPARE(frmCambiaPassword->txtPasswordNew->text(), QStringLiteral("nuova"));
    QVERIFY(frmCambiaPassword->isVisible());
}

void TestLogin::changeWithUnwritableStore()
{
    const QByteArray before = ReadFile(PasswordStorePath());
    // Protects the folder that holds the store, so the rewrite is refused with "accesso negato".
    // The test is skipped where protection cannot take effect.
    WriteProtect protect(ProgramFolder().chopped(1));
    if (!protect.ok())
        QSKIP("the program folder cannot be write-protected here");
    openChangeWindow();
    typeChange(QStringLiteral("vetrinaolmosud"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
    QCOMPARE(m_dialogs->texts(DialogCall::Plain),
             QStringList{QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della password. "
                                        "Si consiglia di reinstallare il software.\r\n\r\n")
                         + WholeFileWriteError(PasswordStorePath(), QStringLiteral("accesso negato"))});
    // The refused write leaves the old store whole, and it still opens below.
    QCOMPARE(ReadFile(PasswordStorePath()), before);
    QVERIFY(frmCambiaPassword->isVisible());
    QCOMPARE(CheckLogin(QStringLiteral("vetrinaolmosud")), LoginResult::Correct);
}

// A disk that fills up while the new password is stored: reported with its cause, the store stays
// byte for byte and the old password still logs in.
void TestLogin::changeOnFullDiskKeepsTheOldPassword()
{
    const QByteArray before = ReadFile(PasswordStorePath());
    openChangeWindow();
    typeChange(QStringLiteral("vetrinaolmosud"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    {
        // The limit of 16 bytes is below the size of the rewritten store, so the write fails part
        // way. The block ends the limit before the checks below read the store.
        FileSizeLimit full(16);
        QVERIFY(full.ok());
        QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
    }
    QCOMPARE(m_dialogs->texts(DialogCall::Plain),
             QStringList{PasswordChangeErrorMessage + QStringLiteral("\r\n\r\n")
                         + WholeFileWriteError(PasswordStorePath(), QStringLiteral("file troppo grande"))});
    QCOMPARE(ReadFile(PasswordStorePath()), before);
    QVERIFY(frmCambiaPassword->isVisible());
    QCOMPARE(CheckLogin(QStringLiteral("vetrinaolmosud")), LoginResult::Correct);
    // The new password does not open either: nothing of it reached the store.
    QCOMPARE(CheckLogin(QStringLiteral("nuova")), LoginResult::Wrong);
}

void TestLogin::newPasswordBroughtWithAControlCharacter_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("typed") << "typed";
    // One row per way of bringing text in: typed keys, plus each route in BroughtRoutes.
    for (const char *route : BroughtRoutes)
        QTest::newRow(route) << QString::fromLatin1(route);
}

// A new password brought into the change window with a control character ("ab", U+0001, "c"):
// the boxes take it without the character, as every box of the program does, by every route;
// the password stored is "ABC", which the same text, typed or brought the same way, opens.
void TestLogin::newPasswordBroughtWithAControlCharacter()
{
    QFETCH(QString, route);
    const QString brought = QStringLiteral("ab\u0001c");
    openChangeWindow();
    QTest::keyClicks(frmCambiaPassword->txtPasswordOld, QStringLiteral("vetrinaolmosud"));
    // The same route is used for both new boxes, so they agree after filtering.
    bringInto(frmCambiaPassword->txtPasswordNew, route, brought);
    bringInto(frmCambiaPassword->txtConferma, route, brought);
    // Each box drops U+0001 by this route too.
    QCOMPARE(frmCambiaPassword->txtPasswordNew->text(), QStringLiteral("abc"));
    QCOMPARE(frmCambiaPassword->txtConferma->text(), QStringLiteral("abc"));
    QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
    QCOMPARE(m_dialogs->texts(DialogCall::Plain), QStringList{PasswordChangedMessage});
    // Upper-cased like every stored password, with no control character.
    QCOMPARE(ReadProfileString(PasswordStorePath(), QStringLiteral("Accesso"), QStringLiteral("Valore")),
             Encrypt(QStringLiteral("ABC")));
    QCOMPARE(CheckLogin(QStringLiteral("abc")), LoginResult::Correct);

    // The login takes the same text the same way, and it opens the main menu.
    m_dialogs->clear();
    // A completed change returns to the login, which must be made active again before text can be
    // brought in.
    QVERIFY(frmPassword->isVisible());
    frmPassword->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frmPassword));
    bringInto(frmPassword->txtPassword, route, brought);
    QCOMPARE(frmPassword->txtPassword->text(), QStringLiteral("abc"));
    QTest::mouseClick(frmPassword->cmdOK, Qt::LeftButton);
    QVERIFY(m_dialogs->calls.isEmpty());
    QVERIFY(frmAvvio->isVisible());
}

void TestLogin::storedControlCharacterStillOpens_data()
{
    QTest::addColumn<QString>("stored"); // the password in the store, as written there
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("text"); // what the user brings into the boxes
    // Written with the control character, as the boxes never would.
    const QString c0 = QStringLiteral("AB\u0001C");
    QTest::newRow("C0 character, pasted again") << c0 << "Ctrl+V" << QStringLiteral("ab\u0001c");
    QTest::newRow("C0 character, dropped again") << c0 << "drop" << QStringLiteral("ab\u0001c");
    QTest::newRow("C0 character, typed without it") << c0 << "typed" << "abc";
    // A Tab and a C1 character are checked as well as a C0 one.
    QTest::newRow("Tab, pasted again") << QStringLiteral("A\tB") << "Ctrl+V" << QStringLiteral("a\tb");
    QTest::newRow("C1 character, pasted again") << QStringLiteral("CITT\u00E0\u0092") << "Ctrl+V"
                                                << QStringLiteral("citt\u00E0\u0092");
}

// A store written with a control character in the password (by hand, or by a version whose
// boxes kept it) is never a lock: the same text brought again, which the boxes take without the
// character, logs in and is taken as the old password of a change.
void TestLogin::storedControlCharacterStillOpens()
{
    QFETCH(QString, stored);
    QFETCH(QString, route);
    QFETCH(QString, text);
    // Writes the store directly, so that the control character reaches the file; Encrypt gives the
    // text kept under "Valore".
    WriteFile(PasswordStorePath(), "[Accesso]\r\nValore=" + Encrypt(stored).toLatin1() + "\r\n");
    // The character survives the read, so the match must come from how the typed text is compared
    // with the stored one, not from the read.
    QCOMPARE(ReadStoredPassword(), stored);
    showLogin();
    bringInto(frmPassword->txtPassword, route, text);
    QTest::mouseClick(frmPassword->cmdOK, Qt::LeftButton);
    QVERIFY(m_dialogs->calls.isEmpty());
    QVERIFY(frmAvvio->isVisible());

    openChangeWindow();
    // The same text must also be accepted as the old password of a change.
    bringInto(frmCambiaPassword->txtPasswordOld, route, text);
    frmCambiaPassword->txtPasswordNew->setText(QStringLiteral("nuova"));
    frmCambiaPassword->txtConferma->setText(QStringLiteral("nuova"));
    QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
    QCOMPARE(m_dialogs->texts(DialogCall::Plain), QStringList{PasswordChangedMessage});
    // The new password replaces the old one, character included.
    QCOMPARE(ReadStoredPassword(), QStringLiteral("NUOVA"));
}

void TestLogin::changeEnterMovesAlongTheRing()
{
    openChangeWindow();
    typeChange(QStringLiteral("vetrinaolmosud"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    frmCambiaPassword->txtPasswordOld->setFocus();
    // Return moves the focus from the old password to the new one, and the visible marker moves
    // with the focus.
    QTest::keyClick(frmCambiaPassword->txtPasswordOld, Qt::Key_Return);
    QVERIFY(frmCambiaPassword->txtPasswordNew->hasFocus());
    QVERIFY(frmCambiaPassword->effPasswordNew->isVisible());
    QVERIFY(!frmCambiaPassword->effPasswordOld->isVisible());
    QTest::keyClick(frmCambiaPassword->txtPasswordNew, Qt::Key_Return);
    QVERIFY(frmCambiaPassword->txtConferma->hasFocus());
    QTest::keyClick(frmCambiaPassword->txtConferma, Qt::Key_Enter);
    // From the confirmation, Return wraps to the first box, so the three boxes form a ring.
    QVERIFY(frmCambiaPassword->txtPasswordOld->hasFocus());
    // Enter never presses OK.
    QVERIFY(m_dialogs->calls.isEmpty());
    // The store is untouched after a full turn of the ring.
    QCOMPARE(CheckLogin(QStringLiteral("vetrinaolmosud")), LoginResult::Correct);
}

void TestLogin::closingChangeWindowReturnsToLogin()
{
    showLogin();
    QTest::keyClicks(frmPassword->txtPassword, QStringLiteral("qualcosa"));
    // Text typed in the login before switching windows must not survive the return.
    QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
    QTest::mouseClick(frmCambiaPassword->cmdEsci, Qt::LeftButton);
    QVERIFY(frmPassword->isVisible());
    QVERIFY(!frmCambiaPassword->isVisible());
    // Coming back from the change window clears the login field.
    QCOMPARE(frmPassword->txtPassword->text(), QString());
    QVERIFY(m_dialogs->calls.isEmpty());
    // "Esci" of the login ends the program.
    QTest::mouseClick(frmPassword->cmdEsci, Qt::LeftButton);
    // The exit of the login is the only one tested to end the program; the fixture records the end
    // rather than quitting.
    QVERIFY(ApplicationTerminated());
    QVERIFY(!frmPassword->isVisible());
}

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
