// The four identifier checks (fiscal code, VAT number, card number, IBAN), tested directly on
// known-valid public examples: the plain tests and the verdicts the check windows show.
#include "support/CheckTexts.h"
#include "shared_dialogs/data/Checks.h"

#include <QTest>

// Tests the four identifier checks used by the check windows, table by table: each test slot takes
// its rows from the matching _data slot, and QTest runs it once per row. For each identifier there
// is a plain validity function and a Check…Text function. The Check…Text function turns the edit
// text into a CheckOutcome: whether a notice is shown, its kind and text, and whether the window
// closes. The VAT and card tests also pin down helper lookups: the issuing office for a
// three-digit code, and a card's type number and brand. The metatype declaration lets NoticeKind
// be used as a data column.
Q_DECLARE_METATYPE(NoticeKind)

class TestCheckRules : public QObject
{
    Q_OBJECT

private slots:
    // ---- Fiscal code ----

    void isValidCodFisc_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid") << kCodFisc << true;
        QTest::newRow("valid, other person") << QStringLiteral("MRTMTT91D08F205J") << true;
        // Letters where digits usually stand (codes given to namesakes) use the same tables.
        QTest::newRow("letters for digits") << QStringLiteral("RSSMRAURTMLARSNL") << true;
        // Replacing the '2' with 'N' moves the check letter from 'S' to 'H', so a letter does not
        // count the same as the digit it replaces.
        QTest::newRow("letter for last digit") << QStringLiteral("RSSMRA85T10A56NH") << true;
        // 'T' is the letter right after the correct 'S', which is the smallest possible change of
        // the check letter.
        QTest::newRow("check letter off by one") << QStringLiteral("RSSMRA85T10A562T") << false;
        QTest::newRow("one character changed") << QStringLiteral("RSSMRA85T10A563S") << false;
        // IsValidCodFisc itself takes only upper case. The verdict rows below show that the window
        // still accepts this same code typed in lower case.
        QTest::newRow("lower case") << QStringLiteral("rssmra85t10a562s") << false;
        // The length must be exactly 16: one character short or one extra is refused before any
        // sum is compared.
        QTest::newRow("15 characters") << QStringLiteral("RSSMRA85T10A562") << false;
        QTest::newRow("17 characters") << QStringLiteral("RSSMRA85T10A562SX") << false;
        QTest::newRow("empty") << QString() << false;
        // Characters outside 0-9 and A-Z are never valid, even where their sum would match.
        QTest::newRow("colon worth A") << QStringLiteral("RSSMRA85T10:562S") << false;
        QTest::newRow("at sign") << QStringLiteral("RSSMR@85T10A562S") << false;
        QTest::newRow("blank inside") << QStringLiteral("RSSMRA85 10A562S") << false;
        QTest::newRow("dash") << QStringLiteral("RSSMRA-5T10A562S") << false;
        // These three rows cover a Latin-1 letter, the ASCII character right after 'Z', and a
        // non-Latin letter. Each lies outside A-Z and must fail.
        QTest::newRow("accented letter") << QStringLiteral("RSSMRÀ85T10A562S") << false;
        QTest::newRow("beyond Z") << QStringLiteral("RSSMRA85T10A562[") << false;
        QTest::newRow("non-Latin") << QStringLiteral("RSSMRA85T10A562Ж") << false;
    }
    void isValidCodFisc()
    {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        QCOMPARE(IsValidCodFisc(code), valid);
    }

    void codFiscVerdict_data()
    {
        QTest::addColumn<QString>("editText");
        QTest::addColumn<NoticeKind>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closes");
        // Both valid rows give an Information notice that closes the window; the lower-case row is
        // accepted here, unlike in IsValidCodFisc.
        QTest::newRow("valid") << kCodFisc << NoticeKind::Information << kCodFiscValid << true;
        QTest::newRow("valid in lower case") << QStringLiteral("rssmra85t10a562s") << NoticeKind::Information << kCodFiscValid << true;
        // A 16-character code with a wrong check letter or a forbidden character gives
        // kCodFiscWrong and still closes the window.
        QTest::newRow("wrong check letter") << QStringLiteral("RSSMRA85T10A562T") << NoticeKind::Warning << kCodFiscWrong << true;
        QTest::newRow("blank inside") << QStringLiteral("RSSMRA85 10A562S") << NoticeKind::Warning << kCodFiscWrong << true;
        QTest::newRow("dash inside") << QStringLiteral("RSSMRA-5T10A562S") << NoticeKind::Warning << kCodFiscWrong << true;
        QTest::newRow("accented letter") << QStringLiteral("RSSMRÀ85T10A562S") << NoticeKind::Warning << kCodFiscWrong << true;
        // A wrong length is reported as kCodFiscLength, and this is the only verdict that keeps
        // the window open (closes is false). Empty text falls in this case.
        QTest::newRow("15 characters") << QStringLiteral("RSSMRA85T10A562") << NoticeKind::Warning << kCodFiscLength << false;
        QTest::newRow("17 characters") << QStringLiteral("RSSMRA85T10A562SS") << NoticeKind::Warning << kCodFiscLength << false;
        QTest::newRow("empty") << QString() << NoticeKind::Warning << kCodFiscLength << false;
    }
    void codFiscVerdict()
    {
        QFETCH(QString, editText);
        QFETCH(NoticeKind, kind);
        QFETCH(QString, message);
        QFETCH(bool, closes);
        const CheckOutcome o = CheckCodFiscText(editText);
        // Every fiscal-code row expects some notice, so hasNotice is verified rather than read
        // from a column.
        QVERIFY(o.hasNotice);
        QCOMPARE(o.kind, kind);
        QCOMPARE(o.text, message);
        QCOMPARE(o.closes, closes);
    }

    // ---- VAT number ----

    void partitaIva_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("office"); // office of digits 8-10
        // The office column is what IssuingOffice gives for MidCode(number). It is looked up even
        // when the number itself is invalid.
        QTest::newRow("Milano 1") << QStringLiteral("00743110157") << true << QStringLiteral("Milano 1");
        QTest::newRow("Torino") << QStringLiteral("12345670017") << true << QStringLiteral("Torino");
        QTest::newRow("Forlì") << QStringLiteral("01234560405") << true << QStringLiteral("Forlì");
        // Worked example: in "12345671023", mid(7,3) takes indexes 7-9, giving "102", which names
        // Napoli 2.
        QTest::newRow("Napoli 2 (102)") << QStringLiteral("12345671023") << true << QStringLiteral("Napoli 2");
        QTest::newRow("Bologna 2 (120)") << QStringLiteral("12345671205") << true << QStringLiteral("Bologna 2");
        QTest::newRow("Napoli 2 (121)") << QStringLiteral("12345671213") << true << QStringLiteral("Napoli 2");
        // A valid number whose three-digit code names no office gives an empty office, not a
        // failure.
        QTest::newRow("no office 000") << QStringLiteral("12345670009") << true << QString();
        QTest::newRow("no office 103") << QStringLiteral("12345671031") << true << QString();
        // The invalid rows keep "015" at indexes 7-9, so they still show the office that the first
        // row shows.
        QTest::newRow("last digit changed") << QStringLiteral("00743110158") << false << QStringLiteral("Milano 1");
        // Swapping the first two digits keeps the digit sum the same but fails the check digit.
        QTest::newRow("two digits swapped") << QStringLiteral("07043110157") << false << QStringLiteral("Milano 1");
        QTest::newRow("10 digits") << QStringLiteral("0074311015") << false << QStringLiteral("Milano 1");
        QTest::newRow("12 digits") << QStringLiteral("007431101570") << false << QStringLiteral("Milano 1");
        QTest::newRow("letter") << QStringLiteral("0074311015A") << false << QStringLiteral("Milano 1");
        // With a leading blank the text is still eleven characters long. Indexes 7-9 still read
        // "015", so the office lookup succeeds while validity fails.
        QTest::newRow("blank") << QStringLiteral(" 0743110157") << false << QStringLiteral("Milano 1");
        // An empty number gives an empty code, and so an empty office.
        QTest::newRow("empty") << QString() << false << QString();
    }
    void partitaIva()
    {
        QFETCH(QString, number);
        QFETCH(bool, valid);
        QFETCH(QString, office);
        QCOMPARE(IsValidPartitaIva(number), valid);
        QCOMPARE(IssuingOffice(MidCode(number)), office);
    }

    void issuingOffice_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("office");
        // The rows cover the first code, the end of the continuous range (099-102), the two
        // isolated codes 120 and 121, and the gaps around them, including 000 and 999.
        QTest::newRow("first") << QStringLiteral("001") << QStringLiteral("Torino");
        QTest::newRow("099") << QStringLiteral("099") << QStringLiteral("Chiavari (Genova 2)");
        QTest::newRow("100") << QStringLiteral("100") << QStringLiteral("Roma 2");
        QTest::newRow("101") << QStringLiteral("101") << QStringLiteral("Bologna 2");
        QTest::newRow("102") << QStringLiteral("102") << QStringLiteral("Napoli 2");
        QTest::newRow("120") << QStringLiteral("120") << QStringLiteral("Bologna 2");
        QTest::newRow("121") << QStringLiteral("121") << QStringLiteral("Napoli 2");
        QTest::newRow("000") << QStringLiteral("000") << QString();
        QTest::newRow("103") << QStringLiteral("103") << QString();
        QTest::newRow("119") << QStringLiteral("119") << QString();
        QTest::newRow("122") << QStringLiteral("122") << QString();
        QTest::newRow("999") << QStringLiteral("999") << QString();
        // A two-character code names no office.
        QTest::newRow("short") << QStringLiteral("01") << QString();
    }
    void issuingOffice()
    {
        QFETCH(QString, code);
        QFETCH(QString, office);
        QCOMPARE(IssuingOffice(code), office);
    }

    void issuingOfficeTableIsComplete()
    {
        // Every code from 001 to 102 has an office, and then only 120 and 121.
        int named = 0;
        // Each code is padded to three digits: arg(7, 3, 10, '0') gives "007". The variable named
        // counts the codes that get a non-empty office.
        for (int c = 0; c <= 999; ++c)
            named += !IssuingOffice(QStringLiteral("%1").arg(c, 3, 10, QLatin1Char('0'))).isEmpty();
        // 104 is the 102 codes from 001 to 102 plus 120 and 121. The next loop proves the first
        // 102, which leaves room for exactly two more.
        QCOMPARE(named, 104);
        for (int c = 1; c <= 102; ++c)
            QVERIFY2(!IssuingOffice(QStringLiteral("%1").arg(c, 3, 10, QLatin1Char('0'))).isEmpty(), qPrintable(QString::number(c)));
    }

    void partitaIvaVerdict_data()
    {
        QTest::addColumn<QString>("editText");
        QTest::addColumn<NoticeKind>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closes");
        // IvaValid builds the expected text from the office name; with an empty name it gives the
        // text for a number without an office.
        QTest::newRow("valid, Milano 1") << QStringLiteral("00743110157") << NoticeKind::Information << IvaValid(QStringLiteral("Milano 1")) << true;
        QTest::newRow("valid, Bologna 2") << QStringLiteral("12345671205") << NoticeKind::Information << IvaValid(QStringLiteral("Bologna 2")) << true;
        QTest::newRow("valid, no office") << QStringLiteral("12345671031") << NoticeKind::Information << IvaValid(QString()) << true;
        // Eleven characters with a wrong check digit, a letter or a blank all give kIvaWrong and
        // still close the window.
        QTest::newRow("wrong check digit") << QStringLiteral("00743110158") << NoticeKind::Warning << kIvaWrong << true;
        QTest::newRow("11 with a letter") << QStringLiteral("0074311015A") << NoticeKind::Warning << kIvaWrong << true;
        QTest::newRow("11 with a blank") << QStringLiteral("0074311 157") << NoticeKind::Warning << kIvaWrong << true;
        // Any length other than eleven, including empty text, gives kIvaLength and keeps the
        // window open.
        QTest::newRow("10 digits") << QStringLiteral("0074311015") << NoticeKind::Warning << kIvaLength << false;
        QTest::newRow("empty") << QString() << NoticeKind::Warning << kIvaLength << false;
    }
    void partitaIvaVerdict()
    {
        QFETCH(QString, editText);
        QFETCH(NoticeKind, kind);
        QFETCH(QString, message);
        QFETCH(bool, closes);
        const CheckOutcome o = CheckPartitaIvaText(editText);
        QVERIFY(o.hasNotice);
        QCOMPARE(o.kind, kind);
        QCOMPARE(o.text, message);
        QCOMPARE(o.closes, closes);
    }

    // ---- Card number ----

    void cardType_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("brand");
        // Published test numbers of each brand.
        QTest::newRow("Visa") << QStringLiteral("4111111111111111") << 2 << QStringLiteral("Visa");
        QTest::newRow("MasterCard") << QStringLiteral("5555555555554444") << 3 << QStringLiteral("MasterCard");
        QTest::newRow("Discover") << QStringLiteral("6011111111111117") << 4 << QStringLiteral("Discover");
        // In these rows a number starting with 3 has type 1, 4 has type 2, 5 has type 3 and 6 has
        // type 4. For first digit 3, the brand depends on the second digit.
        QTest::newRow("Amex 34") << QStringLiteral("343434343434343") << 1 << QStringLiteral("American Express");
        QTest::newRow("Amex 37") << QStringLiteral("378282246310005") << 1 << QStringLiteral("American Express");
        QTest::newRow("Diners 30") << QStringLiteral("30569309025904") << 1 << QStringLiteral("Diner's Club / Carte Blanche");
        QTest::newRow("Diners 36") << QStringLiteral("36227206271667") << 1 << QStringLiteral("Diner's Club / Carte Blanche");
        QTest::newRow("Diners 38") << QStringLiteral("38520000023237") << 1 << QStringLiteral("Diner's Club / Carte Blanche");
        QTest::newRow("JCB 35") << QStringLiteral("3530111333300000") << 1 << QStringLiteral("JCB");
        QTest::newRow("JCB 31") << QStringLiteral("3111111111111113") << 1 << QStringLiteral("JCB");
        QTest::newRow("JCB 33") << QStringLiteral("3311111111111111") << 1 << QStringLiteral("JCB");
        // The prefixes 32 and 39 still give type 1, but CardBrandOf names no brand for them.
        QTest::newRow("3, no brand 32") << QStringLiteral("3211111111111112") << 1 << QString();
        QTest::newRow("3, no brand 39") << QStringLiteral("3911111111111115") << 1 << QString();
        // Luhn-valid, but first digits that name no card.
        QTest::newRow("first digit 2") << QStringLiteral("2223003122003222") << 0 << QString();
        // Across all Luhn-valid rows the type is the first digit minus two: 0 gives -2, 1 gives
        // -1, 2 gives 0, 7 gives 5 and 9 gives 7.
        QTest::newRow("first digit 0") << QStringLiteral("0111111111111119") << -2 << QString();
        QTest::newRow("first digit 1") << QStringLiteral("1111111111111117") << -1 << QString();
        QTest::newRow("first digit 7") << QStringLiteral("7111111111111114") << 5 << QString();
        QTest::newRow("first digit 8") << QStringLiteral("8111111111111112") << 6 << QString();
        QTest::newRow("first digit 9") << QStringLiteral("9111111111111110") << 7 << QString();
        // A failed Luhn test gives 0, the same type as a valid number starting with 2. The type
        // alone cannot tell these two cases apart.
        QTest::newRow("Luhn fails") << QStringLiteral("4111111111111112") << 0 << QString();
        QTest::newRow("digits swapped") << QStringLiteral("4111111111111121") << 0 << QString();
        // Blanks between groups are skipped, so this row matches the plain Visa row.
        QTest::newRow("blanks between groups") << QStringLiteral("4111 1111 1111 1111") << 2 << QStringLiteral("Visa");
        // Only the first 20 characters count: the 21st digit would spoil the test.
        QTest::newRow("21st digit ignored") << QStringLiteral("411111111111111111157") << 2 << QStringLiteral("Visa");
        // This text is 21 characters long. The three blanks count toward the 20-character limit,
        // so the cut falls before the final '7' and leaves the sixteen Visa digits.
        QTest::newRow("blanks count toward 20") << QStringLiteral("4111 1111 1111 1111 7") << 2 << QStringLiteral("Visa");
        // A lone "0" has Luhn sum 0, which passes, so its type is 0 - 2 = -2. A lone "5" has sum
        // 5, which fails, so its type is 0.
        QTest::newRow("one digit 0") << QStringLiteral("0") << -2 << QString();
        QTest::newRow("one digit 5") << QStringLiteral("5") << 0 << QString();
        // Text with no digits gets type 0 and no brand, the same as empty text.
        QTest::newRow("no digits") << QStringLiteral("abc") << 0 << QString();
        QTest::newRow("empty") << QString() << 0 << QString();
    }
    void cardType()
    {
        QFETCH(QString, number);
        QFETCH(int, type);
        QFETCH(QString, brand);
        QCOMPARE(CardTypeOf(number), type);
        // CardBrandOf takes both the type and the text, and it gives a brand only for the rows
        // that name one.
        QCOMPARE(CardBrandOf(type, number), brand);
    }

    void cartaVerdict_data()
    {
        QTest::addColumn<QString>("editText");
        QTest::addColumn<bool>("hasNotice");
        QTest::addColumn<NoticeKind>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closes");
        // CartaValid is given the whole typed text, not the digits that were checked.
        QTest::newRow("Visa") << QStringLiteral("4111111111111111") << true << NoticeKind::Information
                              << CartaValid(QStringLiteral("4111111111111111"), QStringLiteral("Visa")) << true;
        QTest::newRow("Amex") << QStringLiteral("378282246310005") << true << NoticeKind::Information
                              << CartaValid(QStringLiteral("378282246310005"), QStringLiteral("American Express")) << true;
        // Even past the 20 characters that are checked, the message repeats the whole 21-character
        // text.
        QTest::newRow("whole text shown") << QStringLiteral("411111111111111111157") << true << NoticeKind::Information
                                          << CartaValid(QStringLiteral("411111111111111111157"), QStringLiteral("Visa")) << true;
        // A valid type-1 number whose prefix names no brand shows no notice, yet still closes the
        // window.
        QTest::newRow("valid 32 says nothing") << QStringLiteral("3211111111111112") << false << NoticeKind::Information << QString() << true;
        QTest::newRow("valid 39 says nothing") << QStringLiteral("3911111111111115") << false << NoticeKind::Information << QString() << true;
        QTest::newRow("Luhn fails") << QStringLiteral("4111111111111112") << true << NoticeKind::Warning << kCartaWrong << true;
        // Luhn-valid numbers whose first digit names no card family still get kCartaWrong.
        QTest::newRow("valid, begins 2") << QStringLiteral("2223003122003222") << true << NoticeKind::Warning << kCartaWrong << true;
        QTest::newRow("valid, begins 0") << QStringLiteral("0111111111111119") << true << NoticeKind::Warning << kCartaWrong << true;
        QTest::newRow("valid, begins 9") << QStringLiteral("9111111111111110") << true << NoticeKind::Warning << kCartaWrong << true;
        // A single "0" is not treated as empty: it gets kCartaWrong and closes the window.
        QTest::newRow("one digit") << QStringLiteral("0") << true << NoticeKind::Warning << kCartaWrong << true;
        // Only empty text or text made only of blanks gives kCartaEmpty, and only that verdict
        // keeps the window open.
        QTest::newRow("empty") << QString() << true << NoticeKind::Warning << kCartaEmpty << false;
        QTest::newRow("blanks only") << QStringLiteral("   ") << true << NoticeKind::Warning << kCartaEmpty << false;
    }
    void cartaVerdict()
    {
        QFETCH(QString, editText);
        QFETCH(bool, hasNotice);
        QFETCH(NoticeKind, kind);
        QFETCH(QString, message);
        QFETCH(bool, closes);
        const CheckOutcome o = CheckCartaText(editText);
        QCOMPARE(o.hasNotice, hasNotice);
        // Kind and text are compared only when a notice is expected, because rows without a notice
        // give no meaningful values.
        if (hasNotice) {
            QCOMPARE(o.kind, kind);
            QCOMPARE(o.text, message);
        }
        QCOMPARE(o.closes, closes);
    }

    // ---- IBAN ----

    void ibanLettersToDigits()
    {
        // Each letter becomes a two-digit number and digits stay as they are: I→18, T→29, 6, 0,
        // X→33.
        QCOMPARE(IbanLettersToDigits(QStringLiteral("IT60X")), QStringLiteral("18296033"));
        // A→10 and Z→35 mark the two ends of the letter range.
        QCOMPARE(IbanLettersToDigits(QStringLiteral("AZ09")), QStringLiteral("103509"));
        // Lower-case letters and other characters pass through unchanged.
        QCOMPARE(IbanLettersToDigits(QStringLiteral("a-b")), QStringLiteral("a-b"));
    }

    void iban_data()
    {
        QTest::addColumn<QString>("iban");
        QTest::addColumn<bool>("valid");
        QTest::newRow("Italian") << kIban << true;
        QTest::newRow("lower case") << QStringLiteral("it60x0542811101000000123456") << true;
        // IsValidIban ignores blanks inside the IBAN.
        QTest::newRow("with blanks") << QStringLiteral("IT60 X054 2811 1010 0000 0123 456") << true;
        QTest::newRow("German") << QStringLiteral("DE89370400440532013000") << true;
        QTest::newRow("British") << QStringLiteral("GB82WEST12345698765432") << true;
        // Changing any single part of the IBAN makes it fail: the last digit, an account digit,
        // the check digits or the letter after them.
        QTest::newRow("last digit changed") << QStringLiteral("IT60X0542811101000000123457") << false;
        QTest::newRow("account digit changed") << QStringLiteral("IT60X0542811101000000223456") << false;
        QTest::newRow("check digits changed") << QStringLiteral("IT61X0542811101000000123456") << false;
        QTest::newRow("CIN changed") << QStringLiteral("IT60Y0542811101000000123456") << false;
        // A leading "IBAN" label is dropped; the same letters inside the account are kept.
        QTest::newRow("IBAN label") << QStringLiteral("IBAN IT60X0542811101000000123456") << true;
        // The label is dropped in any case, even without a blank after it.
        QTest::newRow("iban label") << QStringLiteral("ibanIT60X0542811101000000123456") << true;
        QTest::newRow("IBAN inside account") << kIbanWithLettersIban << true;
        QTest::newRow("IBAN inside account, digit changed") << QStringLiteral("IT12X05428111010000IBAN3457") << false;
        // Unlike a blank, a dash is not removed, so the IBAN fails.
        QTest::newRow("dash") << QStringLiteral("IT60-X0542811101000000123456") << false;
        QTest::newRow("accented letter") << QStringLiteral("IT60X054281110100000012345À") << false;
        QTest::newRow("empty") << QString() << false;
        // Once the label is removed nothing is left, which counts as invalid.
        QTest::newRow("label only") << QStringLiteral("IBAN") << false;
    }
    void iban()
    {
        QFETCH(QString, iban);
        QFETCH(bool, valid);
        QCOMPARE(IsValidIban(iban), valid);
    }

    void ibanMod97()
    {
        // A remainder of 1 is what makes an IBAN valid.
        QCOMPARE(IbanMod97(kIban), 1);
        // Worked example: with the check digits set to 00, the remainder is 38, and 98 - 38 = 60,
        // the check digits of the valid IBAN.
        QCOMPARE(IbanMod97(QStringLiteral("IT00X0542811101000000123456")), 38); // 98 - 60
        // Both empty text and text holding a blank give 0, which can never be the valid remainder
        // 1.
        QCOMPARE(IbanMod97(QString()), 0);
        QCOMPARE(IbanMod97(QStringLiteral("IT60 X054")), 0); // a blank does not convert
    }

    void ibanVerdict_data()
    {
        QTest::addColumn<QString>("editText");
        QTest::addColumn<NoticeKind>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closes");
        QTest::newRow("valid") << kIban << NoticeKind::Information << kIbanValid << true;
        QTest::newRow("valid, lower case") << QStringLiteral("it60x0542811101000000123456") << NoticeKind::Information << kIbanValid << true;
        // Blanks and a tab around the text are ignored: the 27 characters inside them pass the
        // length check.
        QTest::newRow("valid, blanks around") << QStringLiteral("  IT60X0542811101000000123456\t") << NoticeKind::Information << kIbanValid << true;
        QTest::newRow("IBAN inside account") << kIbanWithLettersIban << NoticeKind::Information << kIbanValid << true;
        // As typed, this text is 27 characters (4 + 1 + 22), so it passes the length check, and it
        // validates once the label is dropped. The same German IBAN without the label is refused
        // below for its length.
        QTest::newRow("IBAN label and German") << QStringLiteral("IBAN DE89370400440532013000") << NoticeKind::Information << kIbanValid << true;
        QTest::newRow("one digit changed") << QStringLiteral("IT60X0542811101000000123457") << NoticeKind::Warning << kIbanWrong << true;
        // A blank inside counts toward the 27 characters, so this row fails as wrong rather than
        // for its length.
        QTest::newRow("27 with a blank inside") << QStringLiteral("IT60 X054281110100000012345") << NoticeKind::Warning << kIbanWrong << true;
        QTest::newRow("27 with punctuation") << QStringLiteral("IT60X0542811101000000123.56") << NoticeKind::Warning << kIbanWrong << true;
        // A valid IBAN that is not 27 characters long gives kIbanLength and keeps the window open.
        QTest::newRow("German, valid but 22") << QStringLiteral("DE89370400440532013000") << NoticeKind::Warning << kIbanLength << false;
        QTest::newRow("28 characters") << QStringLiteral("IT60X05428111010000001234560") << NoticeKind::Warning << kIbanLength << false;
        QTest::newRow("empty") << QString() << NoticeKind::Warning << kIbanLength << false;
    }
    void ibanVerdict()
    {
        QFETCH(QString, editText);
        QFETCH(NoticeKind, kind);
        QFETCH(QString, message);
        QFETCH(bool, closes);
        const CheckOutcome o = CheckIbanText(editText);
        QVERIFY(o.hasNotice);
        QCOMPARE(o.kind, kind);
        QCOMPARE(o.text, message);
        QCOMPARE(o.closes, closes);
    }

private:
    // Takes the characters at indexes 7-9, the 8th to 10th digits. QString::mid returns fewer
    // characters, or none, on shorter text.
    static QString MidCode(const QString &number) { return number.mid(7, 3); }
};

// Generates main(), which runs every private slot; each _data slot feeds the test slot of the same
// name.
QTEST_MAIN(TestCheckRules)
#include "tst_check_rules.moc"
