// The password cipher and the password store.
#include "ShellFiles.h"

#include "common/Ini.h"
#include "common/Numbers.h"
#include "shell/Crypt.h"
#include "support/TempProgramFolder.h"

#include <QtTest>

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
    void writeKeepsTheRestOfTheStore();
};

void TestCrypt::knownValues_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("hex");
    // The known cipher value of the initial password. It is also the value the loose-form and
    // store tests read back.
    QTest::newRow("initial password") << "VETRINAOLMOSUD" << "C0DBB81DAB4FAB49B38552EE434B";
    QTest::newRow("empty") << "" << "";
    // First byte: 'A' (0x41) xor the key's high byte (38561 >> 8 = 0x96).
    QTest::newRow("one letter") << "A" << "D7";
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
    // 29 digits: the last, unpaired "7" is dropped and the 28 that remain decipher as usual.
    QTest::newRow("odd trailing digit ignored") << "C0DBB81DAB4FAB49B38552EE434B7";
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
    // "G" is not a hex digit, and neither is the space in the second value.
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
    // In this suite, characters above 255 such as the euro sign and typographic quotes are
    // expected to come back unchanged.
    QTest::newRow("euro and quotes") << QStringLiteral("€„“”…");
    QTest::newRow("255 characters") << QString(255, QLatin1Char('Z'));
}

void TestCrypt::roundTrip()
{
    QFETCH(QString, plain);
    QCOMPARE(Decrypt(Encrypt(plain)), plain);
}

void TestCrypt::lengthIsCountedInEightBits()
{
    // A length of 256 enciphers to nothing. A length of 257 gives only "D7", the same as the
    // one-letter row, so only the first 'A' is kept.
    QCOMPARE(Encrypt(QString(256, QLatin1Char('A'))), QString());
    QCOMPARE(Encrypt(QString(257, QLatin1Char('A'))), QStringLiteral("D7"));
}

void TestCrypt::storableLimits_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("storable");
    QTest::newRow("plain") << "SEGRETO" << true;
    // Unlike the other crypt suite, here a key holding the euro sign is expected to be storable.
    QTest::newRow("accented and euro") << QStringLiteral("PERCHÉ€") << true;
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
    // A storable key must survive the round trip. An unstorable one must come back changed, which
    // shows what the cipher would lose.
    if (storable)
        QCOMPARE(Decrypt(Encrypt(key)), key);
    else
        QVERIFY(Decrypt(Encrypt(key)) != key); // what the cipher would lose
}

void TestCrypt::installedStoreHoldsInitialPassword()
{
    TempProgramFolder folder;
    // Runs inside the temporary program folder. Lower-case input must match the upper-case stored
    // initial password.
    QVERIFY(InstallInitialStore());
    QCOMPARE(ReadStoredPassword(), QStringLiteral("VETRINAOLMOSUD"));
    QCOMPARE(CheckLogin(QStringLiteral("vetrinaolmosud")), LoginResult::Correct);
}

void TestCrypt::writeKeepsTheRestOfTheStore()
{
    TempProgramFolder folder;
    // The store also has a second section, and writing the new password must leave "Chiave=1"
    // there untouched. The new Valore must equal the cipher of "NUOVA".
    WriteFile(PasswordStorePath(), "[Accesso]\r\nValore=C0DBB81DAB4FAB49B38552EE434B\r\n[Altro]\r\nChiave=1\r\n");
    WriteStoredPassword(QStringLiteral("NUOVA"));
    QCOMPARE(ReadStoredPassword(), QStringLiteral("NUOVA"));
    QCOMPARE(ReadProfileString(PasswordStorePath(), QStringLiteral("Altro"), QStringLiteral("Chiave")), QStringLiteral("1"));
    QCOMPARE(ReadProfileString(PasswordStorePath(), QStringLiteral("Accesso"), QStringLiteral("Valore")), Encrypt(QStringLiteral("NUOVA")));
}

QTEST_MAIN(TestCrypt)
#include "tst_crypt.moc"
