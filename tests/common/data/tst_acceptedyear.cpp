// The year typed into a year menu's box: which texts name a year archive, and the year they name.
#include "common/data/DocumentRecord.h"

#include <QTest>
#include <optional>

// Each row gives the text typed into the box and the year expected back, or a null string when the
// text must be refused.
class TestAcceptedYear : public QObject
{
    Q_OBJECT
private slots:
    void acceptedYear_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("year"); // null: refused
        QTest::newRow("four digits") << "2022" << "2022";
        QTest::newRow("leading zero") << "0999" << "0999";
        // The four-character test is made on the text as typed, before trimming. So " 202" passes
        // and gives "202", while "202" alone is refused.
        QTest::newRow("leading blank") << " 202" << "202";
        QTest::newRow("trailing tab") << "202\t" << "202";
        QTest::newRow("three digits") << "202" << QString();
        QTest::newRow("five digits") << "20222" << QString();
        QTest::newRow("empty") << "" << QString();
        // Four blanks pass the length test, but nothing is left after trimming, so the text is
        // refused.
        QTest::newRow("four blanks") << "    " << QString();
        QTest::newRow("letter") << "20a2" << QString();
        QTest::newRow("inner blank") << "2 22" << QString();
        QTest::newRow("path separator") << "../x" << QString();
        // Only digits may remain after trimming, so dots and separators are refused.
        QTest::newRow("dot") << "20.2" << QString();
    }
    void acceptedYear()
    {
        QFETCH(QString, box);
        QFETCH(QString, year);
        // An empty optional means the text names no year archive.
        const std::optional<QString> got = AcceptedYear(box);
        QCOMPARE(got.has_value(), !year.isNull());
        if (got)
            QCOMPARE(*got, year);
    }
};

// Unlike the spreadsheet test, this one creates an application object.
QTEST_MAIN(TestAcceptedYear)
#include "tst_acceptedyear.moc"
