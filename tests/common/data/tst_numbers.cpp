// Number texts with the decimal comma and the one rounding routine.
#include "common/data/Numbers.h"

#include <QTest>
#include <cmath>

// Each slot ending in _data fills a table, and QTest runs the slot of the same name once for each
// row, fetching the row's columns with QFETCH.
class TestNumbers : public QObject
{
    Q_OBJECT
private slots:
    void roundDecimals_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("expected");
        QTest::newRow("half up") << 2.5 << 0 << 3.0;
        QTest::newRow("1.125") << 1.125 << 2 << 1.13;
        QTest::newRow("0.375") << 0.375 << 2 << 0.38;
        // Rounding -0.4 to a whole number must give plain 0; the sign check in roundDecimals
        // rejects a -0.0 result.
        QTest::newRow("-0.4 is zero") << -0.4 << 0 << 0.0;
        // Rounding 7 to the nearest thousand would give 0, so the expected 7 shows that a negative
        // count is taken as no decimals.
        QTest::newRow("negative decimals act as zero") << 7.0 << -3 << 7.0;
        // The double nearest 0.015 lies just below it, so two decimals give 0.01: the routine
        // rounds the stored binary value, not the decimal text.
        QTest::newRow("0.015 stays below the half") << 0.015 << 2 << 0.01;
        // 2.675 is stored just below the half, so it rounds down to 2.67, while 2.345 is stored
        // just above it and rounds up to 2.35.
        QTest::newRow("2.675") << 2.675 << 2 << 2.67;
        QTest::newRow("2.345") << 2.345 << 2 << 2.35;
        QTest::newRow("four decimals") << 12.34567 << 4 << 12.3457;
        QTest::newRow("whole stays") << 100.0 << 2 << 100.0;
        // Negative values round as minus the rounding of their magnitude.
        QTest::newRow("-5 whole") << -5.0 << 0 << -5.0;
        QTest::newRow("-10 at four") << -10.0 << 4 << -10.0;
        QTest::newRow("-2.7") << -2.7 << 0 << -3.0;
        // A tie goes away from zero: -2.5 is minus the rounding of 2.5, so it gives -3.
        QTest::newRow("-2.5") << -2.5 << 0 << -3.0;
        QTest::newRow("-1.125") << -1.125 << 2 << -1.13;
        QTest::newRow("-2.2") << -2.2 << 0 << -2.0;
    }
    void roundDecimals()
    {
        QFETCH(double, x);
        QFETCH(int, n);
        QFETCH(double, expected);
        const double got = RoundDecimals(x, n);
        // QCOMPARE on doubles is a fuzzy comparison, and -0.0 equals 0.0, so only the signbit
        // check that follows can catch a negative zero.
        QCOMPARE(got, expected);
        QVERIFY(!std::signbit(got) || got != 0.0); // never a negative zero
    }

    void strToFloat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("expected");
        QTest::newRow("whole") << "12" << true << 12.0;
        QTest::newRow("comma") << "12,5" << true << 12.5;
        // A comma counts as a number even with no digits on one side, so ",5", "5," and a lone ","
        // all parse.
        QTest::newRow("leading comma") << ",5" << true << 0.5;
        QTest::newRow("trailing comma") << "5," << true << 5.0;
        QTest::newRow("lone comma") << "," << true << 0.0;
        QTest::newRow("blanks around") << "  12,5  " << true << 12.5;
        QTest::newRow("signs") << "-3,25" << true << -3.25;
        QTest::newRow("plus") << "+2" << true << 2.0;
        QTest::newRow("exponent") << "1,5E3" << true << 1500.0;
        QTest::newRow("negative exponent") << "15e-1" << true << 1.5;
        QTest::newRow("leading zeros") << "0012,30" << true << 12.3;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blanks only") << "   " << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        // Only the comma separates decimals; a point makes the text unreadable.
        QTest::newRow("point") << "1.5" << false << 0.0;
        QTest::newRow("sign alone") << "-" << false << 0.0;
        QTest::newRow("exponent alone") << "E5" << false << 0.0;
        // An exponent without digits counts as 0.
        QTest::newRow("exponent without digits") << "1E" << true << 1.0;
        QTest::newRow("rate with a bare e") << "22e" << true << 22.0;
        QTest::newRow("bare e after the comma") << "5,e" << true << 5.0;
        QTest::newRow("bare e with sign") << "5e+" << true << 5.0;
        QTest::newRow("bare e with minus and blanks") << " 5E- " << true << 5.0;
        QTest::newRow("comma and bare e") << ",e" << true << 0.0;
        // A bare e needs a mantissa before it: "e" and "-E" fail, while ",e" parses as 0 because a
        // lone comma is already a number.
        QTest::newRow("bare e alone") << "e" << false << 0.0;
        QTest::newRow("sign and bare e") << "-E" << false << 0.0;
        QTest::newRow("two exponents") << "1e2e3" << false << 0.0;
        QTest::newRow("blank inside the exponent") << "1e 2" << false << 0.0;
        // Read at 80 bits, then stored as a double: the double-rounding cases follow.
        QTest::newRow("through the extended value") << "76,4481465" << true << 76.44814650000001;
        QTest::newRow("many digits") << "0,1000000000000000000000000001" << true << 0.1;
        QTest::newRow("many leading zeros") << "0000000000000000000000012,5" << true << 12.5;
        QTest::newRow("twenty-five digits") << "1234567890123456789012345" << true << 1.2345678901234568e24;
        QTest::newRow("large exponent digits") << "1e0000000000000000000002" << true << 100.0;
        // Too small for a double gives 0; beyond the double range fails.
        QTest::newRow("underflow") << "1e-324" << true << 0.0;
        QTest::newRow("deep underflow") << "1e-99999" << true << 0.0;
        QTest::newRow("smallest denormal") << "5e-324" << true << 4.9406564584124654e-324;
        QTest::newRow("top of the range") << "1,7976931348623157E308" << true << 1.7976931348623157e308;
        // This text lies past the largest double by more than half a step, so it fails instead of
        // being clamped to the top of the range.
        QTest::newRow("past the top") << "1,797693134862316E308" << false << 0.0;
        QTest::newRow("overflow") << "1e309" << false << 0.0;
        QTest::newRow("beyond the extended range") << "1e99999" << false << 0.0;
        QTest::newRow("letter after") << "12a" << false << 0.0;
        QTest::newRow("thousands point") << "1.000,00" << false << 0.0;
        // Only ASCII digits and plain blanks are accepted; a superscript digit or a no-break space
        // rejects the text, though plain blanks around a number are trimmed.
        QTest::newRow("superscript digit") << QStringLiteral("1\u00B2") << false << 0.0;
        QTest::newRow("no-break space") << QStringLiteral("\u00A012") << false << 0.0;
    }
    void strToFloat()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, expected);
        double v = -1;
        // The same text is tried as a QString and as Latin-1 bytes, and both reads must agree in
        // success and in value. Both characters outside ASCII used in the rows fit in Latin-1, so
        // the byte path sees them too.
        QCOMPARE(TryStrToFloat(text, v), ok);
        // The bytes of a stored field read the same.
        const QByteArray bytes = text.toLatin1();
        double fromBytes = -1;
        QCOMPARE(TryStrToFloat(QLatin1String(bytes), fromBytes), ok);
        if (ok)
            QVERIFY(fromBytes == v);
        if (ok) {
            QCOMPARE(v, expected);
            // QCOMPARE alone would pass near misses; this check demands bit-for-bit equality and
            // prints 17 significant digits when it fails.
            QVERIFY2(v == expected, qPrintable(QString::number(v, 'g', 17))); // exactly, not fuzzily
        }
    }

    void floatToStr_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // 2 * 1.5 is exactly 3, so no comma is shown.
        QTest::newRow("product") << 2 * 1.5 << "3";
        // 0.1 + 0.2 is 0.30000000000000004; at 15 significant digits it shows as 0,3.
        QTest::newRow("tenths") << 0.1 + 0.2 << "0,3";
        QTest::newRow("half") << 12.5 << "12,5";
        QTest::newRow("negative") << -2.5 << "-2,5";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
        // Fixed form holds at most 15 whole digits; 1e15 has 16, so it switches to exponent form,
        // as 0.00001 does at the small end while 0.0001 stays fixed.
        QTest::newRow("10^15 in exponent form") << 1e15 << "1E15";
        QTest::newRow("small in exponent form") << 0.00001 << "1E-5";
        QTest::newRow("smallest fixed") << 0.0001 << "0,0001";
        QTest::newRow("third") << 1.0 / 3.0 << "0,333333333333333";
        // 2.675 is stored slightly below 2.675, but 15 significant digits round it back to the
        // written text.
        QTest::newRow("2.675 shows as written") << 2.675 << "2,675";
        // A tie at the 15th significant digit rounds away from zero.
        QTest::newRow("tie of a whole number") << 123456789012344.5 << "123456789012345";
        QTest::newRow("tie in the decimals") << 12345678901234.25 << "12345678901234,3";
        QTest::newRow("negative tie") << -12345678901234.25 << "-12345678901234,3";
        // 999999999999999.5 ties upward to 10^15, which needs 16 digits, so the carried result is
        // printed as 1E15.
        QTest::newRow("tie carried to 10^15") << 999999999999999.5 << "1E15";
        // Seventeen digits end in 50 but the exact value lies below or above the tie.
        QTest::newRow("just below a tie") << 980.9955964990545 << "980,995596499054";
        QTest::newRow("just above a tie") << 908.0325561294685 << "908,032556129469";
        // 0.1 + 0.7 is 0.7999999999999999; at 15 digits the run of nines carries to 0,8.
        QTest::newRow("sixteen digits round up") << 0.1 + 0.7 << "0,8";
        QTest::newRow("top of the range") << 1.7976931348623157e308 << "1,79769313486232E308";
        QTest::newRow("denormal") << 1e-310 << "1E-310";
        QTest::newRow("negative exponent form") << -1.5e20 << "-1,5E20";
    }
    void floatToStr()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(FloatToStr(value), expected);
    }

    void strToInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("expected");
        QTest::newRow("decimal") << "12" << true << 12;
        QTest::newRow("negative") << "-5" << true << -5;
        QTest::newRow("plus") << "+7" << true << 7;
        // A leading $ marks hex digits, read as a 32-bit pattern: $FFFFFFFF wraps to -1, while the
        // decimal 2147483648 overflows and fails.
        QTest::newRow("hex") << "$FF" << true << 255;
        QTest::newRow("hex lower") << "$c0" << true << 192;
        QTest::newRow("hex 32-bit wrap") << "$FFFFFFFF" << true << -1;
        QTest::newRow("max") << "2147483647" << true << 2147483647;
        // The literal is written as a long long and cast, because -2147483648 would be unary minus
        // applied to a value too big for int.
        QTest::newRow("min") << "-2147483648" << true << int(-2147483648LL);
        QTest::newRow("overflow") << "2147483648" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("decimal comma") << "12,5" << false << 0;
        QTest::newRow("dollar alone") << "$" << false << 0;
        QTest::newRow("bad hex digit") << "$G1" << false << 0;
        // Nine hex digits exceed 32 bits, so this fails rather than wrapping.
        QTest::newRow("hex too long") << "$100000000" << false << 0;
    }
    void strToInt()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, expected);
        // The starting value -99 is checked only when the call reports success.
        int v = -99;
        QCOMPARE(TryStrToInt(text, v), ok);
        if (ok)
            QCOMPARE(v, expected);
    }

    void normalizeAmountText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        // Empty or blank input becomes 0,00: the result always shows at least two decimals and at
        // most the given count, so "12" gives 12,00 and "12,34567" at four gives 12,3457.
        QTest::newRow("empty") << "" << 4 << "0,00";
        QTest::newRow("blanks") << "   " << 4 << "0,00";
        QTest::newRow("whole") << "12" << 4 << "12,00";
        QTest::newRow("one decimal") << "12,5" << 4 << "12,50";
        QTest::newRow("leading comma") << ",5" << 4 << "0,50";
        QTest::newRow("trailing comma") << "5," << 4 << "5,00";
        QTest::newRow("lone comma") << "," << 4 << "0,00";
        QTest::newRow("leading zeros") << "0012,30" << 4 << "12,30";
        QTest::newRow("rounded to four") << "12,34567" << 4 << "12,3457";
        QTest::newRow("three decimals kept") << "12,345" << 4 << "12,345";
        QTest::newRow("pasted garbage") << "1,2,3" << 4 << "0,00";
        // 2,675 at two decimals gives 2,67, the same as rounding the double 2.675 in the rounding
        // table.
        QTest::newRow("shown text rounds from its digits") << "2,675" << 2 << "2,67";
        QTest::newRow("two decimals") << "14,8849" << 2 << "14,88";
        // The two decimals are appended to the formatted text, so 1E15 comes out as 1E15,00.
        QTest::newRow("exponent form") << "1E15" << 2 << "1E15,00";
        QTest::newRow("exponent without digits") << "5,e" << 4 << "5,00";
        QTest::newRow("rate with a bare e") << "22e" << 2 << "22,00";
        // Underflow parses to 0, and text beyond the double range fails to parse; both end as
        // 0,00.
        QTest::newRow("underflow") << "1e-324" << 4 << "0,00";
        QTest::newRow("beyond the double range") << "1e309" << 4 << "0,00";
    }
    void normalizeAmountText()
    {
        QFETCH(QString, typed);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(NormalizeAmountText(typed, decimals), expected);
    }

    void normalizeComputedAmount()
    {
        // The double overload pads and rounds the same way: 14.8849 at two decimals gives 14,88.
        QCOMPARE(NormalizeAmountText(12.2, 2), QStringLiteral("12,20"));
        QCOMPARE(NormalizeAmountText(100.0, 2), QStringLiteral("100,00"));
        QCOMPARE(NormalizeAmountText(14.8849, 2), QStringLiteral("14,88"));
        QCOMPARE(NormalizeAmountText(-3.5, 2), QStringLiteral("-3,50"));
    }

    void normalizeIntegerText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("whole") << "12" << "12";
        QTest::newRow("leading zeros") << "007" << "7";
        // Whole-number text rounds half up, so ",5" gives 1 and "12,5" gives 13.
        QTest::newRow("half rounds up") << ",5" << "1";
        QTest::newRow("12,5") << "12,5" << "13";
        QTest::newRow("trailing comma") << "5," << "5";
        QTest::newRow("lone comma") << "," << "0";
        // Text that does not parse becomes 0.
        QTest::newRow("letters") << "abc" << "0";
        QTest::newRow("negative stock keeps its value") << "-5" << "-5";
        QTest::newRow("exponent without digits") << "22e" << "22";
        QTest::newRow("underflow") << "1e-324" << "0";
    }
    void normalizeIntegerText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(NormalizeIntegerText(typed), expected);
    }

    void normalizeNumberText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // Unlike the amount and integer forms, empty and blank text are kept exactly as typed, not
        // trimmed, and unreadable text becomes empty.
        QTest::newRow("empty stays") << "" << "";
        QTest::newRow("blanks stay") << "  " << "  ";
        // Four decimals at most: 1,23456 rounds to 1,2346.
        QTest::newRow("four decimals") << "1,23456" << "1,2346";
        QTest::newRow("whole") << "3" << "3";
        QTest::newRow("leading comma") << ",5" << "0,5";
        QTest::newRow("lone comma becomes zero") << "," << "0";
        QTest::newRow("not a number empties") << "abc" << "";
        QTest::newRow("exponent without digits") << "1E" << "1";
        QTest::newRow("bare exponent with sign") << "2,5e-" << "2,5";
    }
    void normalizeNumberText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(NormalizeNumberText(typed), expected);
    }

    // What a field of the given room keeps of a number text: the decimals may go, never a digit
    // of the whole part, the sign or the exponent.
    void storedNumberKeepsWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<bool>("keeps");
        QTest::newRow("empty") << "" << 10 << true;
        // Trimming comes first, so "  12  " needs only two places.
        QTest::newRow("blanks around, trimmed first") << "  12  " << 2 << true;
        QTest::newRow("fits") << "1234567,89" << 10 << true;
        QTest::newRow("decimals dropped") << "12345,12345" << 10 << true;
        QTest::newRow("comma kept, decimals dropped") << "123456789,12" << 10 << true;
        // "1234567,8901" in ten places keeps "1234567,89": only decimals are lost, so it counts as
        // kept.
        QTest::newRow("price cut to two decimals") << "1234567,8901" << 10 << true;
        QTest::newRow("whole ten digits") << "1234567890,00" << 10 << true;
        QTest::newRow("whole digits lost") << "12345678901,00" << 10 << false;
        // The sign takes a place too: "-1234567890" is eleven characters in ten.
        QTest::newRow("negative whole digits lost") << "-1234567890,00" << 10 << false;
        QTest::newRow("quantity of seven digits in six") << "1000000" << 6 << false;
        QTest::newRow("quantity of six digits") << "100000" << 6 << true;
        QTest::newRow("rate 100 in two") << "100" << 2 << false;
        QTest::newRow("rate 4,5 in two") << "4,5" << 2 << true;
        QTest::newRow("sign alone left") << "-5" << 1 << false;
        QTest::newRow("exponent lost") << "1,23456789E20" << 10 << false;
        QTest::newRow("small exponent lost") << "1,5E-5" << 4 << false;
        QTest::newRow("exponent form that fits") << "1E308" << 15 << true;
        // This is the form NormalizeAmountText gives for 1E15, and it does not read back as a
        // number.
        QTest::newRow("an exponent before the decimals reads as no number") << "1E15,00" << 15 << false;
        QTest::newRow("not a number") << "abc" << 10 << false;
    }
    void storedNumberKeepsWhole()
    {
        QFETCH(QString, text);
        QFETCH(int, capacity);
        QFETCH(bool, keeps);
        QCOMPARE(StoredNumberKeepsWhole(text, capacity), keeps);
    }
};

// The tests need no GUI, so QTEST_GUILESS_MAIN runs them under a core application only.
QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
