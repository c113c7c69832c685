// What the card fields let through and what they do to their texts: the key filters (the two
// character sets, digits, the decimal comma) and the text steps.
#include "common/data/KeyFilter.h"
#include "common/data/Text.h"

#include <QTest>

Q_DECLARE_METATYPE(KeyFilter)
Q_DECLARE_METATYPE(TextSteps)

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
