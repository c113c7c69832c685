// What the card fields let through and what they do to their texts: the key filters (the two
// character sets, digits, the decimal comma), the one rule for text brought in at once, and the
// text steps.
#include "common/data/KeyFilter.h"
#include "common/data/Text.h"

#include <QTest>

Q_DECLARE_METATYPE(KeyFilter)
Q_DECLARE_METATYPE(TextSteps)
Q_DECLARE_METATYPE(TextRoute)

class TestFieldInput : public QObject
{
    Q_OBJECT
private slots:
    void filterSets()
    {
        // The 51 characters of set A, exactly; set B is set A without &.
        const QString setA = QStringLiteral("&/<>\u0080£°ÀÁÂÄÇÈÉÊËÌÍÎÏÑÒÓÔÖÙÚÛÜàáâäçèéêëìíîïñòóôöùúûü");
        QCOMPARE(setA.size(), 51);
        int refusedA = 0, refusedB = 0;
        for (int u = 0x20; u <= 0xFF; ++u) {
            const QChar c(u);
            QCOMPARE(RefusedBySetA(c), setA.contains(c));
            QCOMPARE(RefusedBySetB(c), setA.contains(c) && c != QLatin1Char('&'));
            refusedA += RefusedBySetA(c);
            refusedB += RefusedBySetB(c);
        }
        QCOMPARE(refusedA, 51);
        QCOMPARE(refusedB, 50);
    }

    void keys_data()
    {
        QTest::addColumn<KeyFilter>("filter");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        const int none = Qt::Key_unknown;
        QTest::newRow("A refuses &") << KeyFilter::SetA << int(Qt::Key_Ampersand) << "&" << false;
        QTest::newRow("B lets & through") << KeyFilter::SetB << int(Qt::Key_Ampersand) << "&" << true;
        QTest::newRow("A refuses è") << KeyFilter::SetA << none << "\u00E8" << false;
        QTest::newRow("B refuses è") << KeyFilter::SetB << none << "\u00E8" << false;
        QTest::newRow("A lets ã through") << KeyFilter::SetA << none << "\u00E3" << true;
        QTest::newRow("A lets ß through") << KeyFilter::SetA << none << "\u00DF" << true;
        QTest::newRow("A lets the euro sign through") << KeyFilter::SetA << none << "\u20AC" << true;
        QTest::newRow("A lets letters through") << KeyFilter::SetA << int(Qt::Key_A) << "a" << true;
        QTest::newRow("A lets keys without a character through") << KeyFilter::SetA << int(Qt::Key_Home) << "" << true;
        QTest::newRow("digits take a digit") << KeyFilter::Digits << int(Qt::Key_5) << "5" << true;
        QTest::newRow("digits refuse a letter") << KeyFilter::Digits << int(Qt::Key_A) << "a" << false;
        QTest::newRow("digits refuse a blank") << KeyFilter::Digits << int(Qt::Key_Space) << " " << false;
        QTest::newRow("digits refuse the comma") << KeyFilter::Digits << int(Qt::Key_Comma) << "," << false;
        QTest::newRow("decimals take the comma") << KeyFilter::DecimalComma << int(Qt::Key_Comma) << "," << true;
        QTest::newRow("digits take Backspace") << KeyFilter::Digits << int(Qt::Key_Backspace) << "\b" << true;
        QTest::newRow("digits take Delete") << KeyFilter::Digits << int(Qt::Key_Delete) << "\u007F" << true;
        QTest::newRow("digits take the left arrow") << KeyFilter::Digits << int(Qt::Key_Left) << "" << true;
        QTest::newRow("digits take the right arrow") << KeyFilter::Digits << int(Qt::Key_Right) << "" << true;
        QTest::newRow("digits refuse Home") << KeyFilter::Digits << int(Qt::Key_Home) << "" << false;
        QTest::newRow("digits refuse End") << KeyFilter::Digits << int(Qt::Key_End) << "" << false;
        QTest::newRow("digits refuse the up arrow") << KeyFilter::Digits << int(Qt::Key_Up) << "" << false;
        QTest::newRow("digits refuse the down arrow") << KeyFilter::Digits << int(Qt::Key_Down) << "" << false;
        QTest::newRow("digits let Tab through") << KeyFilter::Digits << int(Qt::Key_Tab) << "\t" << true;
        QTest::newRow("decimals let Shift+Tab through") << KeyFilter::DecimalComma << int(Qt::Key_Backtab) << "" << true;
        QTest::newRow("digits let Ctrl+A through") << KeyFilter::Digits << int(Qt::Key_A) << "\u0001" << true;
        QTest::newRow("digits let Ctrl+V through") << KeyFilter::Digits << int(Qt::Key_V) << "\u0016" << true;
        QTest::newRow("decimals let Ctrl+Z through") << KeyFilter::DecimalComma << int(Qt::Key_Z) << "\u001A" << true;
        QTest::newRow("digits let Enter through") << KeyFilter::Digits << int(Qt::Key_Return) << "\r" << true;
        QTest::newRow("digits refuse the point") << KeyFilter::Digits << int(Qt::Key_Period) << "." << false;
        QTest::newRow("decimals refuse an AltGr character") << KeyFilter::DecimalComma << int(Qt::Key_At) << "@" << false;
        QTest::newRow("any takes all") << KeyFilter::Any << int(Qt::Key_Ampersand) << "&" << true;
    }
    void keys()
    {
        QFETCH(KeyFilter, filter);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, passes);
        QCOMPARE(KeyPassesFilter(filter, key, text), passes);
    }

    // A text put into a field at once, typed (an input method's commit) or brought (a paste, a
    // drop): line breaks first, then the room, then Windows-1252 for typed text, then the field's
    // characters, the whole text refused. Expected "<refused>" where the field stays as it was.
    void insertion_data()
    {
        QTest::addColumn<KeyFilter>("filter");
        QTest::addColumn<TextRoute>("route");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("expected");
        const auto typed = TextRoute::Typed, brought = TextRoute::Brought;
        const QString refused = QStringLiteral("<refused>");
        const int noLimit = -1;
        // Line breaks and the room.
        QTest::newRow("line breaks go before the room is counted")
            << KeyFilter::Any << brought << "MI\r\n" << 2 << "MI";
        QTest::newRow("a cell copied from a spreadsheet") << KeyFilter::Any << brought << "MILANO\r\nFINE" << noLimit << "MILANOFINE";
        QTest::newRow("cut to the room") << KeyFilter::Any << brought << "MILANO" << 2 << "MI";
        QTest::newRow("no room: nothing, not refused") << KeyFilter::Any << brought << "X" << 0 << "";
        QTest::newRow("a commit cut to the room before its code page is judged")
            << KeyFilter::Any << typed << "x\u00E0\u0105" << 1 << "x";
        QTest::newRow("half a character is not kept") << KeyFilter::Any << brought << "a\U0001F600" << 2 << "a";
        // Windows-1252.
        QTest::newRow("a commit outside the code page") << KeyFilter::Any << typed << "x\u00E0\u0105" << 3 << refused;
        QTest::newRow("a commit in the code page") << KeyFilter::Any << typed << "\u00E8\u20AC" << noLimit << "\u00E8\u20AC";
        QTest::newRow("a paste outside the code page goes in") << KeyFilter::Any << brought << "\u0141\u00F3d\u017A" << noLimit
                                                                << "\u0141\u00F3d\u017A";
        // Digits only.
        QTest::newRow("digits: leading zeros pasted") << KeyFilter::Digits << brought << "0012" << 11 << "0012";
        QTest::newRow("digits: letters, blank, point and comma pasted")
            << KeyFilter::Digits << brought << "ab 12.3,x" << 11 << refused;
        QTest::newRow("digits: a commit with a dead-key letter") << KeyFilter::Digits << typed << "1\u00E8\u0105" << 11 << refused;
        QTest::newRow("digits: a commit of digits") << KeyFilter::Digits << typed << "42" << 11 << "42";
        QTest::newRow("digits: the comma") << KeyFilter::Digits << brought << "12,5" << 11 << refused;
        QTest::newRow("digits: a line break around digits") << KeyFilter::Digits << brought << "\r\n0012\r\n" << 11 << "0012";
        QTest::newRow("digits: a blank after the digits") << KeyFilter::Digits << brought << "0012 " << 11 << refused;
        QTest::newRow("digits: the refused part cut away first") << KeyFilter::Digits << brought << "12abc" << 2 << "12";
        // Decimal comma.
        QTest::newRow("decimal: a price with the comma") << KeyFilter::DecimalComma << brought << "12,50" << 10 << "12,50";
        QTest::newRow("decimal: the point") << KeyFilter::DecimalComma << brought << "12.50" << 10 << refused;
        QTest::newRow("decimal: thousands separator") << KeyFilter::DecimalComma << brought << "1.234,50" << 10 << refused;
        QTest::newRow("decimal: a currency after it") << KeyFilter::DecimalComma << brought << "12,50 EUR" << 10 << refused;
        QTest::newRow("decimal: a minus sign") << KeyFilter::DecimalComma << brought << "-5" << 10 << refused;
        QTest::newRow("decimal: a commit with the comma") << KeyFilter::DecimalComma << typed << "2,5" << 10 << "2,5";
        // The character sets bind what is typed only.
        QTest::newRow("set A: a commit of an accented letter") << KeyFilter::SetA << typed << "\u00E8" << 50 << refused;
        QTest::newRow("set A: a commit of a letter it lets through") << KeyFilter::SetA << typed << "\u00E3" << 50 << "\u00E3";
        QTest::newRow("set A: a pasted accented name") << KeyFilter::SetA << brought << "Nicol\u00F2" << 50 << "Nicol\u00F2";
        QTest::newRow("set B: a commit of &") << KeyFilter::SetB << typed << "&" << 50 << "&";
    }
    void insertion()
    {
        QFETCH(KeyFilter, filter);
        QFETCH(TextRoute, route);
        QFETCH(QString, text);
        QFETCH(int, room);
        QFETCH(QString, expected);
        const std::optional<QString> got = GuardedInsertion(filter, text, room, route);
        QCOMPARE(got.value_or(QStringLiteral("<refused>")), expected);
    }

    // Which modifiers make a key a shortcut rather than a character.
    void shortcutModifiers()
    {
        QVERIFY(IsShortcutModifiers(Qt::ControlModifier));
        QVERIFY(IsShortcutModifiers(Qt::ControlModifier | Qt::ShiftModifier));
        QVERIFY(!IsShortcutModifiers(Qt::ControlModifier | Qt::AltModifier)); // AltGr on some systems
        QVERIFY(!IsShortcutModifiers(Qt::ControlModifier | Qt::MetaModifier));
        QVERIFY(!IsShortcutModifiers(Qt::AltModifier));
        QVERIFY(!IsShortcutModifiers(Qt::NoModifier));
    }

    void textSteps_data()
    {
        QTest::addColumn<TextSteps>("steps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << TextSteps::None << " ab " << " ab ";
        QTest::newRow("trim: blanks and control characters") << TextSteps::Trim << "\t ab c \r\n" << "ab c";
        QTest::newRow("trim keeps a no-break space") << TextSteps::Trim << "\u00A0ab" << "\u00A0ab";
        QTest::newRow("upper-case: ASCII only") << TextSteps::UpperCase << " àbc " << " àBC ";
        QTest::newRow("trim and upper-case") << TextSteps::TrimUpperCase << " rssmra " << "RSSMRA";
    }
    void textSteps()
    {
        QFETCH(TextSteps, steps);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ApplyTextSteps(text, steps), expected);
    }
};

QTEST_MAIN(TestFieldInput)
#include "tst_fieldinput.moc"
