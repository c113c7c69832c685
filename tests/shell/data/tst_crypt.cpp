// The password cipher and the password store.
#include "support/ShellFiles.h"

#include "shared_dialogs/data/Ini.h"
#include "common/data/Numbers.h"
#include "shell/data/Crypt.h"
#include "support/TempProgramFolder.h"

#include <QTest>

class TestCrypt : public QObject
{
    Q_OBJECT
private slots:
    void knownValues_data();
    void knownValues();
    void decryptReadsLooseForms_data();
    void decryptReadsLooseForms();
    void decryptRefusesNonHex();
    void roundTrip_data();
    void roundTrip();
    void lengthIsCountedInEightBits();
    void storableLimits_data();
    void storableLimits();
    void installedStoreHoldsInitialPassword();
    void storeWrittenByTheCipherRule();
    void writeKeepsTheRestOfTheStore();
    void accentedLetterKeepsItsCase();
};

void TestCrypt::knownValues_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("hex");
    QTest::newRow("initial password") << "VETRINAOLMOSUD" << "C07E1D008BE73140D460087508B8";
    QTest::newRow("empty") << "" << "";
    // First byte: 'A' (0x41) xor the key's high byte (38561 >> 8 = 0x96).
    QTest::newRow("one letter") << "A" << "D7";
    // Each character enciphers by the low 8 bits of its own code: U+0080 is 0x80 xor 0x96,
    // and 0x0C deciphers to U+009A (not to their Windows-1252 letters).
    QTest::newRow("U+0080") << QStringLiteral("\u0080") << "16";
    QTest::newRow("U+009A") << QStringLiteral("\u009A") << "0C";
    QTest::newRow("C1 characters") << QStringLiteral("\u0080\u0084\u0093\u009F") << "16C75862";
    QTest::newRow("accented capital") << QStringLiteral("\u00C8") << "5E";
    QTest::newRow("a grave and U+0092") << QStringLiteral("CITT\u00E0\u0092") << "D5058EA9603E";
}

void TestCrypt::knownValues()
{
    QFETCH(QString, plain);
    QFETCH(QString, hex);
    QCOMPARE(Encrypt(plain), hex);
    QCOMPARE(Decrypt(hex), plain);
}

void TestCrypt::decryptReadsLooseForms_data()
{
    QTest::addColumn<QString>("hex");
    QTest::newRow("odd trailing digit ignored") << "C07E1D008BE73140D460087508B87";
    QTest::newRow("lower-case digits") << "c07e1d008be73140d460087508b8";
    QTest::newRow("mixed case digits") << "C07e1D008bE73140d460087508B8";
}

void TestCrypt::decryptReadsLooseForms()
{
    QFETCH(QString, hex);
    QCOMPARE(Decrypt(hex), QStringLiteral("VETRINAOLMOSUD"));
}

void TestCrypt::decryptRefusesNonHex()
{
    QVERIFY_THROWS_EXCEPTION(ConvertError, Decrypt(QStringLiteral("C07G")));
    QVERIFY_THROWS_EXCEPTION(ConvertError, Decrypt(QStringLiteral("C0 E")));
    // A bad pair anywhere refuses the whole value.
    QVERIFY_THROWS_EXCEPTION(ConvertError, Decrypt(QStringLiteral("C07E1D00XX")));
}

void TestCrypt::roundTrip_data()
{
    QTest::addColumn<QString>("plain");
    QTest::newRow("digits and symbols") << "12345!\"$%&/()=?";
    QTest::newRow("accented") << QStringLiteral("CAFFÈ PERCHÉ àòù");
    QTest::newRow("C1 controls") << QStringLiteral("\u0080\u0081\u008D\u0090\u009F");
    QTest::newRow("every code from 1 to 255") << [] {
        QString all;
        for (char16_t c = 1; c <= 255; ++c)
            all += QChar(c);
        return all;
    }();
    QTest::newRow("255 characters") << QString(255, QLatin1Char('Z'));
}

void TestCrypt::roundTrip()
{
    QFETCH(QString, plain);
    QCOMPARE(Decrypt(Encrypt(plain)), plain);
}

void TestCrypt::lengthIsCountedInEightBits()
{
    QCOMPARE(Encrypt(QString(256, QLatin1Char('A'))), QString());
    QCOMPARE(Encrypt(QString(257, QLatin1Char('A'))), QStringLiteral("D7"));
}

void TestCrypt::storableLimits_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("storable");
    QTest::newRow("plain") << "SEGRETO" << true;
    QTest::newRow("accented") << QStringLiteral("PERCHÉ à") << true;
    QTest::newRow("C1 character") << QStringLiteral("A\u0085B") << true;
    QTest::newRow("code 255") << QStringLiteral("\u00FF") << true;
    // Above 255 the cipher keeps only the low 8 bits: "€" (U+20AC) would come back as "¬".
    QTest::newRow("euro") << QStringLiteral("PERCHÉ€") << false;
    QTest::newRow("typographic quotes") << QStringLiteral("„“”…") << false;
    QTest::newRow("code 256") << QStringLiteral("\u0100") << false;
    QTest::newRow("255") << QString(255, QLatin1Char('X')) << true;
    QTest::newRow("256") << QString(256, QLatin1Char('X')) << false;
    QTest::newRow("300") << QString(300, QLatin1Char('X')) << false;
    QTest::newRow("outside the code page") << QStringLiteral("PASSWORD中") << false;
    QTest::newRow("greek letter") << QStringLiteral("ΩMEGA") << false;
    QTest::newRow("emoji") << QStringLiteral("A😀") << false;
}

void TestCrypt::storableLimits()
{
    QFETCH(QString, key);
    QFETCH(bool, storable);
    QCOMPARE(IsStorablePassword(key), storable);
    if (storable)
        QCOMPARE(Decrypt(Encrypt(key)), key);
    else
        QVERIFY(Decrypt(Encrypt(key)) != key); // what the cipher would lose
}

void TestCrypt::installedStoreHoldsInitialPassword()
{
    TempProgramFolder folder;
    QVERIFY(InstallInitialStore());
    QCOMPARE(ReadStoredPassword(), QStringLiteral("VETRINAOLMOSUD"));
    QCOMPARE(CheckLogin(QStringLiteral("vetrinaolmosud")), LoginResult::Correct);
}

void TestCrypt::storeWrittenByTheCipherRule()
{
    // A store written elsewhere by the same rule, for the password "città" followed by U+0092
    // (kept upper-cased as "CITTà" + U+0092): it logs in and deciphers to the same text.
    TempProgramFolder folder;
    WriteFile(PasswordStorePath(), "[Accesso]\r\nValore=D5058EA9603E\r\n");
    QCOMPARE(ReadStoredPassword(), QStringLiteral("CITT\u00E0\u0092"));
    QCOMPARE(CheckLogin(QStringLiteral("citt\u00E0\u0092")), LoginResult::Correct);
    QCOMPARE(CheckLogin(QStringLiteral("CITT\u00C0\u0092")), LoginResult::Wrong); // accented letters keep their case
    QCOMPARE(CheckLogin(QStringLiteral("citt\u00E0\u2019")), LoginResult::Wrong); // not its Windows-1252 letter
    // A change to the same password writes the same value.
    QCOMPARE(ChangePassword(QStringLiteral("citt\u00E0\u0092"), QStringLiteral("citt\u00E0\u0092"), QStringLiteral("citt\u00E0\u0092")),
             PasswordChangeResult::Done);
    QCOMPARE(ReadProfileString(PasswordStorePath(), QStringLiteral("Accesso"), QStringLiteral("Valore")), QStringLiteral("D5058EA9603E"));
    // A character above 255 is refused and the store keeps its value.
    QCOMPARE(ChangePassword(QStringLiteral("citt\u00E0\u0092"), QStringLiteral("euro\u20AC"), QStringLiteral("euro\u20AC")),
             PasswordChangeResult::Unstorable);
    QCOMPARE(CheckLogin(QStringLiteral("citt\u00E0\u0092")), LoginResult::Correct);
}

void TestCrypt::writeKeepsTheRestOfTheStore()
{
    TempProgramFolder folder;
    WriteFile(PasswordStorePath(), "[Accesso]\r\nValore=C07E1D008BE73140D460087508B8\r\n[Altro]\r\nChiave=1\r\n");
    WriteStoredPassword(QStringLiteral("NUOVA"));
    QCOMPARE(ReadStoredPassword(), QStringLiteral("NUOVA"));
    QCOMPARE(ReadProfileString(PasswordStorePath(), QStringLiteral("Altro"), QStringLiteral("Chiave")), QStringLiteral("1"));
    QCOMPARE(ReadProfileString(PasswordStorePath(), QStringLiteral("Accesso"), QStringLiteral("Valore")), Encrypt(QStringLiteral("NUOVA")));
}

// Only ASCII letters are upper-cased: a password typed with "é" logs in with "é", never "É".
void TestCrypt::accentedLetterKeepsItsCase()
{
    TempProgramFolder folder;
    WriteStoredPassword(PasswordKey(QStringLiteral("perché")));
    QCOMPARE(ReadStoredPassword(), QStringLiteral("PERCHé"));
    QCOMPARE(CheckLogin(QStringLiteral("PERCHé")), LoginResult::Correct);
    QCOMPARE(CheckLogin(QStringLiteral("perché")), LoginResult::Correct);
    QCOMPARE(CheckLogin(QStringLiteral("PERCHÉ")), LoginResult::Wrong);
}

QTEST_MAIN(TestCrypt)
#include "tst_crypt.moc"
