// The printed list: title, lines, trailing lines, sizes and the date at the foot.
#include "common/data/Text.h"
#include "archive_windows/data/ListReport.h"

#include <QTest>

class TestListReport : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test function, so the date fixed in filled() is undone before the next test.
    void cleanup() { SetTodayForTesting(QDate()); }

    // Each printed line takes 12.822 report units: ten lines give 128.22, four plus five trailing
    // give 9 x 12.822 = 115.398, three plus two give 5 x 12.822 = 64.11.
    void heights_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("trailing");
        QTest::addColumn<double>("memoUnits");
        QTest::newRow("empty list") << 0 << 0 << 0.0;
        QTest::newRow("ten lines") << 10 << 0 << 128.22;
        QTest::newRow("summary of four") << 4 << 5 << 115.398;
        QTest::newRow("inventory of three") << 3 << 2 << 64.11;
    }
    void heights()
    {
        QFETCH(int, lines);
        QFETCH(int, trailing);
        QFETCH(double, memoUnits);
        auto report = MakeListReport();
        FillListReport(*report, "Riepilogo clienti", QStringList(lines, "riga"), QStringList(trailing, "tot"));
        QCOMPARE(report->memo("txtRiepilogo").height, ReportUnitsToMm(memoUnits));
        // The MasterData band is the memo plus 10 report units.
        QCOMPARE(report->findBand("MasterData")->height, ReportUnitsToMm(memoUnits + 10));
    }

    void filled()
    {
        SetTodayForTesting(QDate(2026, 3, 5));
        auto report = MakeListReport();
        const QStringList lines{QString::fromUtf8("Fatt. n. 1 del 05/03/2026  Tot. € 10,00"), "Prev. n. 2"};
        FillListReport(*report, "Riepilogo fatture emesse", lines, {"--------------------------", "VALORE TOTALE: x"});
        report->prepare();
        const PreparedReport &p = report->prepared();
        QCOMPARE(p.pages.size(), 1);
        // A single landscape A4 sheet, 297 by 210 mm.
        QCOMPARE(p.pages[0].size, QSizeF(297, 210));
        QCOMPARE(p.pages[0].linesOf("txtTitolo"), QStringList{"Riepilogo fatture emesse"});
        // The trailing lines follow the list lines in the same memo.
        QCOMPARE(p.pages[0].linesOf("txtRiepilogo"), lines + (QStringList{"--------------------------", "VALORE TOTALE: x"}));
        QCOMPARE(p.pages[0].linesOf("txtPagina"), QStringList{"Stampa eseguita in data 05/03/2026"});
        // Filling again replaces everything.
        FillListReport(*report, "Riepilogo clienti", {});
        report->prepare();
        QCOMPARE(report->prepared().pages[0].linesOf("txtRiepilogo"), QStringList());
        QCOMPARE(report->prepared().pages[0].linesOf("txtTitolo"), QStringList{"Riepilogo clienti"});
    }

    // A long list flows over several sheets; every line is printed once, in order.
    void longListSplits()
    {
        QStringList lines;
        // Zero-padded numbers ("riga 000" to "riga 149") make each line distinct, so a lost,
        // doubled or reordered line shows in the comparison.
        for (int i = 0; i < 150; ++i)
            lines << QString("riga %1").arg(i, 3, 10, QLatin1Char('0'));
        auto report = MakeListReport();
        FillListReport(*report, "Riepilogo clienti", lines);
        report->prepare();
        const PreparedReport &p = report->prepared();
        QVERIFY(p.pages.size() >= 3);
        QStringList printed;
        for (const PreparedPage &page : p.pages)
            printed += page.linesOf("txtRiepilogo");
        QCOMPARE(printed, lines);
        // The print date sits at the foot of the last sheet and the title at the head of the
        // first.
        QCOMPARE(p.pages.last().linesOf("txtPagina").size(), 1);
        QCOMPARE(p.pages.first().linesOf("txtTitolo").size(), 1);
    }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestListReport)
#include "tst_listreport.moc"
