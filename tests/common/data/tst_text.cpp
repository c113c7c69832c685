// Text routines: cutting, testing, trimming, case and dates.
#include "common/data/Text.h"

#include <QTest>

class TestText : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function, so the fixed today that validDate and dateTexts
    // set, and the '.' separator that dateTexts sets, do not carry into later functions.
    void cleanup()
    {
        SetTodayForTesting(QDate());
        SetDateSeparator(QLatin1Char('/'));
    }

    // fn picks the routine: L and R take a as a count, M takes a as a one-based start and b as a
    // count. For example, "31/12/2021" from 7 for 4 gives "2021". A start of zero behaves as one,
    // a start past the end gives "", and a count running past the end stops there.
    void cutting_data()
    {
        QTest::addColumn<QString>("fn");
        QTest::addColumn<QString>("s");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("expected");
        QTest::newRow("left longer than text") << "L" << "abc" << 5 << 0 << "abc";
        QTest::newRow("left zero") << "L" << "abc" << 0 << 0 << "";
        QTest::newRow("right two") << "R" << "12,5" << 2 << 0 << ",5";
        QTest::newRow("right of empty") << "R" << "" << 2 << 0 << "";
        QTest::newRow("right capped") << "R" << "7" << 2 << 0 << "7";
        QTest::newRow("mid year of date") << "M" << "31/12/2021" << 7 << 4 << "2021";
        QTest::newRow("mid day") << "M" << "31/12/2021" << 1 << 2 << "31";
        QTest::newRow("mid from zero counts as one") << "M" << "abc" << 0 << 2 << "ab";
        QTest::newRow("mid past end") << "M" << "abc" << 4 << 2 << "";
        QTest::newRow("mid stops at end") << "M" << "12345678901" << 8 << 10 << "8901";
        QTest::newRow("mid zero count") << "M" << "abc" << 1 << 0 << "";
    }
    void cutting()
    {
        QFETCH(QString, fn);
        QFETCH(QString, s);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, expected);
        // The table values all fit in quint16, so the casts keep them as written.
        const QString got = fn == "L" ? LeftChars(s, quint16(a)) : fn == "R" ? RightChars(s, quint16(a)) : MidChars(s, quint16(a), quint16(b));
        QCOMPARE(got, expected);
    }

    void digitsOnly_data()
    {
        QTest::addColumn<QString>("s");
        QTest::addColumn<bool>("expected");
        // An empty text counts as digits only.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("digits") << "0123456789" << true;
        QTest::newRow("inner blank") << "12 34" << false;
        QTest::newRow("minus") << "-12" << false;
        QTest::newRow("comma") << "1,2" << false;
        // U+0661 is a Unicode digit but is refused, so only the ASCII 0 to 9 pass.
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("1\u0661") << false;
    }
    void digitsOnly()
    {
        QFETCH(QString, s);
        QFETCH(bool, expected);
        QCOMPARE(IsDigitsOnly(s), expected);
    }

    void trimAndCase()
    {
        // Every code unit up to 32 goes, control characters included; other spaces stay.
        QCOMPARE(Trim(QString::fromUtf8("\t\r\n  Rossi \x01")), QStringLiteral("Rossi"));
        // The no-break space and the em space are above 32, so both ends stay.
        QCOMPARE(Trim(QString::fromUtf8("\u00A0Rossi\u2003")), QString::fromUtf8("\u00A0Rossi\u2003"));
        QCOMPARE(Trim(QString()), QString());
        // Only ASCII letters change case.
        QCOMPARE(UpperCase(QString::fromUtf8("città è")), QString::fromUtf8("CITTà è"));
        QCOMPARE(LowerCase(QString::fromUtf8("ÀBC")), QString::fromUtf8("Àbc"));
        // The result is read only by its sign, as with strcmp. Case is ignored, and a prefix sorts
        // before the longer text.
        QVERIFY(CompareTextNoCase("rossi", "ROSSI") == 0);
        QVERIFY(CompareTextNoCase("Bianchi", "rossi") < 0);
        QVERIFY(CompareTextNoCase("Ros", "Rossi") < 0);
    }

    // What an edit takes of a brought text: line breaks and every control character go (C0, DEL
    // and C1, U+0080 to U+009F, five of which the code page would store as bytes of their own),
    // a Tab becomes a blank; the characters on either side of those ranges stay.
    void withoutControlCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The lambda builds a one-character string from a UTF-16 code unit. A NUL cannot be passed
        // inside a char literal because QString would stop there, and the C1 units are written as
        // code units rather than literal bytes.
        const auto u = [](char16_t c) { return QString(QChar(c)); };
        QTest::newRow("plain text") << "Via Roma 1" << "Via Roma 1";
        // CR LF, a lone CR and a lone LF are all removed outright, while a Tab becomes a blank.
        QTest::newRow("line breaks") << "a\r\nb\rc\nd" << "abcd";
        QTest::newRow("a Tab") << "a\tb" << "a b";
        QTest::newRow("NUL, vertical tab, form feed, escape, unit separator")
            << u(0) + "a\v\fb\x1B" + u(0x1F) << "ab";
        QTest::newRow("DEL") << "a" + u(0x7F) + "b" << "ab";
        QTest::newRow("the five C1 controls the code page keeps as bytes")
            << "N" + u(0x81) + "o" + u(0x8D) + "t" + u(0x8F) + "e" + u(0x90) + "!" + u(0x9D) << "Note!";
        QTest::newRow("the other C1 controls")
            << u(0x80) + "a" + u(0x85) + "b" + u(0x9F) << "ab";
        // 0x7E sits just below DEL and 0xA0 just above the C1 range, so these rows check that both
        // range edges are exclusive.
        QTest::newRow("the edges kept: tilde, no-break space, euro")
            << u(0x7E) + u(0xA0) + u(0x20AC) << u(0x7E) + u(0xA0) + u(0x20AC);
        QTest::newRow("letters of the code page") << QString::fromUtf8("Nicolò àèéìòù") << QString::fromUtf8("Nicolò àèéìòù");
        // A text made only of controls comes back empty, not null-checked.
        QTest::newRow("only controls") << u(0x90) + "\r\n" + u(0) << "";
    }
    void withoutControlCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(WithoutControlCharacters(text), expected);
    }

    void validDate_data()
    {
        QTest::addColumn<QString>("text");
        // An invalid QDate in this column means TryStrToDate must return false.
        QTest::addColumn<QDate>("expected"); // invalid: not a date
        QTest::newRow("31 april") << "31/04/2022" << QDate();
        QTest::newRow("30 april") << "30/04/2022" << QDate(2022, 4, 30);
        QTest::newRow("trailing letter") << "30/04/2022a" << QDate();
        QTest::newRow("29 feb 2021") << "29/02/2021" << QDate();
        QTest::newRow("29 feb 2024") << "29/02/2024" << QDate(2024, 2, 29);
        QTest::newRow("short form") << "1/3/21" << QDate(2021, 3, 1);
        // With today fixed in 2026, the two-digit year 21 becomes 2021 and 80 becomes 1980.
        QTest::newRow("two-digit year before window") << "1/3/80" << QDate(1980, 3, 1);
        // The missing year comes from the fixed today, 12/12/2026, not from the clock.
        QTest::newRow("day and month only") << "5/6" << QDate(2026, 6, 5);
        QTest::newRow("trailing separator") << "5/6/2023/" << QDate(2023, 6, 5);
        QTest::newRow("blanks between parts") << " 5 / 6 / 2023" << QDate(2023, 6, 5);
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("day alone") << "12" << QDate();
        // Only the current separator ('/' after cleanup) divides the parts.
        QTest::newRow("point separator") << "12.05.2023" << QDate();
        QTest::newRow("month 13") << "01/13/2023" << QDate();
        QTest::newRow("year zero") << "01/01/0000" << QDate();
        // Day and month have one or two digits; a year of three or more is taken as written.
        QTest::newRow("five-digit year") << "1/1/02024" << QDate(2024, 1, 1);
        QTest::newRow("year with many leading zeros") << "31/12/0000000002024" << QDate(2024, 12, 31);
        QTest::newRow("three-digit year as written") << "1/1/021" << QDate(21, 1, 1);
        QTest::newRow("year past 9999") << "1/1/10000" << QDate();
        QTest::newRow("three-digit day") << "001/01/2024" << QDate();
        QTest::newRow("four-digit day") << "0031/12/22" << QDate();
        QTest::newRow("four-digit month") << "1/0001/2024" << QDate();
        QTest::newRow("three-digit month without year") << "1/001" << QDate();
        QTest::newRow("two-digit day and month with zeros") << "01/01/22" << QDate(2022, 1, 1);
    }
    void validDate()
    {
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        // Today is fixed so that two-digit and missing years resolve the same on every run.
        SetTodayForTesting(QDate(2026, 12, 12));
        QDate got;
        // The return value must match validity. The output is compared only on success, since the
        // table says nothing about it after a failure.
        QCOMPARE(TryStrToDate(text, got), expected.isValid());
        if (expected.isValid())
            QCOMPARE(got, expected);
    }

    void dateTexts()
    {
        SetTodayForTesting(QDate(2021, 12, 31));
        QCOMPARE(DateToStr(Today()), QStringLiteral("31/12/2021"));
        // Day and month are padded to two digits, giving ten characters.
        QCOMPARE(DateToStr(QDate(2021, 3, 1)), QStringLiteral("01/03/2021"));
        QCOMPARE(CurrentYearText(), QStringLiteral("2021"));
        // Another system separator: still ten characters, and read back with it.
        SetDateSeparator(QLatin1Char('.'));
        QCOMPARE(DateToStr(QDate(2021, 12, 31)), QStringLiteral("31.12.2021"));
        QDate read;
        QVERIFY(TryStrToDate(QStringLiteral("31.12.2021"), read));
        QCOMPARE(read, QDate(2021, 12, 31));
        // Once the separator is '.', the slash form is refused, so reading follows the same
        // separator as writing.
        QVERIFY(!TryStrToDate(QStringLiteral("31/12/2021"), read));
    }
};

// This runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
