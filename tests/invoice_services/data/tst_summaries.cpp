// The invoice summaries and the revenue chart's month values.
#include "common/data/DocumentRecord.h"
#include "invoice_services/data/Summaries.h"
#include "support/InvoiceFixture.h"
#include "support/RecordFixtures.h"
#include "support/TempProgramFolder.h"

#include <QSet>
#include <QTest>
#include <cmath>

namespace {
// The euro sign and a blank, which come before every total text.
const QString Euro = QString::fromUtf8("€ ");

// Invoices as "date;taxable;vat;exempt;total" in file order.
template <class Builder> void Feed(Builder &b, const QStringList &invoices)
{
    int n = 0;
    for (const QString &inv : invoices) {
        const QStringList f = inv.split(';');
        // The paid flag alternates, "Sì" at even positions and "No" at odd ones, so each list
        // mixes paid and unpaid invoices; record numbers start at 1.
        const Record r = MakeRecord(DocumentLayout(), "NumFatt=" + QString::number(n + 1) + "|Data=" + f.value(0) + "|TotImponibile="
                                                          + f.value(1) + "|TotImposta=" + f.value(2) + "|TotEsente=" + f.value(3)
                                                          + "|TotFattura=" + f.value(4) + "|Saldata=" + (n % 2 ? "No" : "S\u00EC"));
        // RevenueChartBuilder::add takes only the record; SummaryBuilder::add also takes the
        // 1-based number that Records reports.
        if constexpr (std::is_same_v<Builder, RevenueChartBuilder>)
            b.add(r);
        else
            b.add(r, n + 1);
        ++n;
    }
}

// Gives the numbers of the listed entries joined by blanks, for example "1 2 3 6", or an empty
// string when nothing is listed.
QString Records(const SummaryResult &r)
{
    QStringList out;
    for (const ListEntry &e : r.entries)
        out << QString::number(e.record);
    return out.join(' ');
}
}

class TestSummaries : public QObject
{
    Q_OBJECT
private slots:
    // Which invoices a summary lists: the year and the month by position in the date.
    void selection_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("title");
        // Record 4 is of 2023, record 5's short date has no 2024 at the year position, and record
        // 7 has no date; record 6's month 13 still counts for the year.
        QTest::newRow("year") << int(SummaryPeriod::Year) << 0 << "1 2 3 6" << "Fatture proforma emesse nell'anno 2024";
        // The month entry is zero-based: 2 is March and 11 is December.
        QTest::newRow("march") << int(SummaryPeriod::Month) << 2 << "1" << "Fatture proforma emesse nel mese di marzo 2024";
        QTest::newRow("april") << int(SummaryPeriod::Month) << 3 << "2" << "Fatture proforma emesse nel mese di aprile 2024";
        // December lists nothing, because the only 31/12 invoice is of 2023.
        QTest::newRow("december") << int(SummaryPeriod::Month) << 11 << "" << "Fatture proforma emesse nel mese di dicembre 2024";
        QTest::newRow("first quarter") << int(SummaryPeriod::Quarter) << 0 << "1"
                                       << "Fatture proforma emesse nel trimestre di gennaio, febbraio, marzo 2024";
        // Quarter entry 1 covers April to June; 30/06 still falls inside it.
        QTest::newRow("second quarter") << int(SummaryPeriod::Quarter) << 1 << "2 3"
                                        << "Fatture proforma emesse nel trimestre di aprile, maggio, giugno 2024";
    }
    void selection()
    {
        QFETCH(int, period);
        QFETCH(int, entry);
        QFETCH(QString, records);
        QFETCH(QString, title);
        // The year is passed with blanks around it, yet the title shows "2024", so the builder
        // trims it.
        SummaryBuilder b(SummaryPeriod(period), " 2024 ", entry);
        Feed(b, {"15/03/2024;1;0;0;1", "01/04/2024;1;0;0;1", "30/06/2024;1;0;0;1", "31/12/2023;1;0;0;1", "5/3/2024;1;0;0;1",
                 "01/13/2024;1;0;0;1", ";1;0;0;1"});
        const SummaryResult r = b.take();
        QCOMPARE(Records(r), records);
        QCOMPARE(r.title, title);
        QCOMPARE(r.printTitle(), "Tipologia riepilogo: " + title);
        for (const ListEntry &e : r.entries)
            QVERIFY(e.line.startsWith("Fatt. n. "));
    }

    // No dated record keeps the design title; a dated record of another year sets it.
    void titles()
    {
        SummaryBuilder empty(SummaryPeriod::Month, "2024", 0);
        Feed(empty, {";1;1;1;1"});
        SummaryResult r = empty.take();
        // With no entries the Month design title is kept, and it differs from the period titles.
        QCOMPARE(r.title, QString("Fatture emesse nel mese."));
        QCOMPARE(r.countText, QString("Il presente riepilogo contiene 0 fatture proforma."));
        QCOMPARE(r.totalTexts[TotFattura], Euro + "0,00");
        QCOMPARE(SummaryDesignTitle(SummaryPeriod::Year), QString("Fatture proforma emesse nell'anno solare."));
        QCOMPARE(SummaryDesignTitle(SummaryPeriod::Quarter), QString("Fatture emesse nel trimestre."));
        SummaryBuilder other(SummaryPeriod::Year, "2024");
        Feed(other, {"31/12/2023;1;1;1;1"});
        r = other.take();
        // An invoice of another year changes the title to the requested year but is not listed.
        QCOMPARE(r.title, QString("Fatture proforma emesse nell'anno 2024"));
        QVERIFY(r.entries.empty());
    }

    // The four sums and their texts; an amount that is not a number adds nothing.
    void sums_data()
    {
        QTest::addColumn<QStringList>("invoices");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("leftOut");
        // Worked: 10,10 + 20,20 + 30,30 = 60,60 taxable, 3 × 1 = 3,00 VAT, and 63,60 total.
        QTest::newRow("three taxable totals") << QStringList{"01/01/2024;10,10;1;0;11,10", "02/01/2024;20,20;1;0;21,20",
                                                            "03/01/2024;30,30;1;0;31,30"}
                                              << QStringList{"60,60", "3,00", "0,00", "63,60"} << 3 << 0;
        // Up to four decimals are kept when present; whole amounts still show two.
        QTest::newRow("four decimals kept") << QStringList{"01/01/2024;12,3456;0;0;100"}
                                            << QStringList{"12,3456", "0,00", "0,00", "100,00"} << 1 << 0;
        QTest::newRow("negative") << QStringList{"01/01/2024;-4,99;0;0;-4,99"} << QStringList{"-4,99", "0,00", "0,00", "-4,99"} << 1 << 0;
        // An invoice with any amount that does not convert is left out whole: not listed, not
        // counted, adding nothing, so the four sums always belong to the same invoices.
        const QString good = "05/01/2024;100;22;10;132";
        // Only the good invoice is summed: 100 + 22 + 10 = 132 matches its stored total.
        QTest::newRow("taxable damaged") << QStringList{good, "06/01/2024;1x,20;22;0;122"}
                                         << QStringList{"100,00", "22,00", "10,00", "132,00"} << 1 << 1;
        QTest::newRow("vat damaged") << QStringList{good, "06/01/2024;100;2x;0;122"}
                                     << QStringList{"100,00", "22,00", "10,00", "132,00"} << 1 << 1;
        QTest::newRow("exempt damaged") << QStringList{good, "06/01/2024;100;22;x;122"}
                                        << QStringList{"100,00", "22,00", "10,00", "132,00"} << 1 << 1;
        // The damaged invoice comes first in file order and is still left out whole.
        QTest::newRow("grand total damaged") << QStringList{"06/01/2024;120;26,4;0;1x,20", good}
                                             << QStringList{"100,00", "22,00", "10,00", "132,00"} << 1 << 1;
        // Empty amounts count as unreadable, not as zero.
        QTest::newRow("empty totals") << QStringList{good, "06/01/2024;;;;"}
                                      << QStringList{"100,00", "22,00", "10,00", "132,00"} << 1 << 1;
        QTest::newRow("nan") << QStringList{good, "06/01/2024;nan;0;0;0", "07/01/2024;0;0;0;NaN"}
                             << QStringList{"100,00", "22,00", "10,00", "132,00"} << 1 << 2;
        // The second 1e308 would take the sum past the double range: that invoice is left out,
        // never a sum of "€ 0,00".
        QTest::newRow("1e308 twice") << QStringList{"01/01/2024;1e308;0;0;1e308", "02/01/2024;1e308;0;0;1e308", good}
                                     << QStringList{"1E308,00", "22,00", "10,00", "1E308,00"} << 2 << 1;
        // Record 1 has an empty exempt amount and record 2 has "x" and an empty total, so both are
        // left out and only record 3's 5 + 1 + 0 = 6 remains.
        QTest::newRow("bad amounts across the year") << QStringList{"01/01/2024;10;2;;12", "02/01/2024;x;1;0;", "03/01/2024;5;1;0;6"}
                                                     << QStringList{"5,00", "1,00", "0,00", "6,00"} << 1 << 2;
        QTest::newRow("paid and unpaid alike") << QStringList{"01/01/2024;1;0;0;1", "01/01/2024;1;0;0;1"}
                                               << QStringList{"2,00", "0,00", "0,00", "2,00"} << 2 << 0;
    }
    void sums()
    {
        QFETCH(QStringList, invoices);
        QFETCH(QStringList, texts);
        QFETCH(int, listed);
        QFETCH(int, leftOut);
        SummaryBuilder b(SummaryPeriod::Year, "2024");
        Feed(b, invoices);
        const SummaryResult r = b.take();
        QCOMPARE(int(r.entries.size()), listed);
        QCOMPARE(r.leftOut, leftOut);
        // The sums are indexed in print order: taxable, VAT, exempt and grand total.
        for (int i = 0; i < SummaryTotalCount; ++i)
            QCOMPARE(r.totalTexts[std::size_t(i)], Euro + texts[i]);
        // The count text uses the listed invoices, not the ones left out.
        QCOMPARE(r.countText, QString("Il presente riepilogo contiene %1 fatture proforma.").arg(listed));
        QCOMPARE(r.printTrailingLines(),
                 (QStringList{"--------------------------", "Imponibile:   " + Euro + texts[0], "Imposta:      " + Euro + texts[1],
                              "Esente:       " + Euro + texts[2], "TOTALE:       " + Euro + texts[3]}));
    }

    void totalTexts_data()
    {
        QTest::addColumn<double>("sum");
        QTest::addColumn<QString>("text");
        QTest::newRow("60.6") << 60.6 << "60,60";
        QTest::newRow("100") << 100.0 << "100,00";
        QTest::newRow("0") << 0.0 << "0,00";
        QTest::newRow("12.3456") << 12.3456 << "12,3456";
        // The text is rounded to four decimals: 12.34567 becomes 12,3457.
        QTest::newRow("12.34567") << 12.34567 << "12,3457";
        QTest::newRow("-4.99") << -4.99 << "-4,99";
    }
    void totalTexts()
    {
        QFETCH(double, sum);
        QFETCH(QString, text);
        QCOMPARE(SummaryTotalText(sum), Euro + text);
    }

    // The chart: grand totals of the year, month by month, rounded to whole euros.
    void chart_data()
    {
        QTest::addColumn<QStringList>("invoices");
        QTest::addColumn<int>("month");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("leftOut");
        // The month's sum is rounded once: 100,25 + 0,25 = 100,50 gives 101, while rounding each
        // invoice first would give 100 + 0 = 100.
        QTest::newRow("100,25 + 0,25") << QStringList{"15/03/2023;;;;100,25", "16/03/2023;;;;0,25"} << 3 << 101.0 << 0;
        // 100,24 + 0,25 = 100,49, which rounds down to 100.
        QTest::newRow("100,24 + 0,25") << QStringList{"15/03/2023;;;;100,24", "16/03/2023;;;;0,25"} << 3 << 100.0 << 0;
        QTest::newRow("100,50") << QStringList{"01/05/2023;;;;100,50"} << 5 << 101.0 << 0;
        QTest::newRow("100,49") << QStringList{"01/05/2023;;;;100,49"} << 5 << 100.0 << 0;
        QTest::newRow("negative -10,70") << QStringList{"01/05/2023;;;;-10,70"} << 5 << -11.0 << 0;
        QTest::newRow("another year") << QStringList{"15/03/2022;;;;50"} << 3 << 0.0 << 0;
        // An invoice of another year or with a short date adds nothing and is not counted as left
        // out.
        QTest::newRow("short date") << QStringList{"5/3/2023;;;;50"} << 3 << 0.0 << 0;
        QTest::newRow("bad totals left out") << QStringList{"01/02/2023;;;;", "02/02/2023;;;;x", "03/02/2023;;;;7"} << 2 << 7.0 << 2;
        // Only the grand total is read for the chart, so damaged taxable, VAT and exempt amounts
        // do not leave the invoice out.
        QTest::newRow("only the grand total counts") << QStringList{"01/02/2023;x;x;x;7"} << 2 << 7.0 << 0;
        QTest::newRow("nan") << QStringList{"01/02/2023;;;;nan", "03/02/2023;;;;7"} << 2 << 7.0 << 1;
        // The second 1e308 would push the sum out of the double range, so it is left out and the
        // month keeps 1e308.
        QTest::newRow("1e308 twice") << QStringList{"01/02/2023;;;;1e308", "02/02/2023;;;;1e308"} << 2 << 1e308 << 1;
        QTest::newRow("december") << QStringList{"31/12/2023;;;;1234,5"} << 12 << 1235.0 << 0;
    }
    void chart()
    {
        QFETCH(QStringList, invoices);
        QFETCH(int, month);
        QFETCH(double, value);
        QFETCH(int, leftOut);
        RevenueChartBuilder b("2023");
        Feed(b, invoices);
        // leftOut is read before take().
        QCOMPARE(b.leftOut(), leftOut);
        const auto months = b.take();
        // take() returns twelve months, index 0 for January; every month except the chosen one
        // must be zero.
        for (int m = 1; m <= 12; ++m)
            QCOMPARE(months[std::size_t(m - 1)].value, m == month ? value : 0.0);
    }

    void leftOutNotices()
    {
        // The notice is worded in the singular for one invoice and in the plural for more.
        QCOMPARE(SummaryLeftOutNotice(2),
                 QStringLiteral("Attenzione: 2 fatture non sono state incluse nel riepilogo perché i loro importi non sono leggibili."));
        QCOMPARE(SummaryLeftOutNotice(1),
                 QStringLiteral("Attenzione: 1 fattura non è stata inclusa nel riepilogo perché i suoi importi non sono leggibili."));
        QVERIFY(RevenueChartLeftOutNotice(3).startsWith(QStringLiteral("Attenzione: 3 fatture non sono state incluse nel grafico")));
    }

    void chartLabels()
    {
        // Even with nothing added, take() gives every month its label and colour.
        const auto months = RevenueChartBuilder("2023").take();
        QCOMPARE(months[0].label, QString("Gennaio"));
        QCOMPARE(months[0].argb, 0xFFFF0000u);
        QCOMPARE(months[2].argb, 0xFFFFE4C4u);
        QCOMPARE(months[11].label, QString("Dicembre"));
        QCOMPARE(months[11].argb, 0xFF008000u);
        // The year passed in is trimmed before it goes into the title.
        QCOMPARE(RevenueChartTitle(" 2023"), QString("Rappresentazione grafica delle fatture emesse nell'anno 2023."));
    }

    // The bars' value axis: every label a whole number of euros, no two alike, zero and every
    // month inside, at most six labels.
    void chartAxis_data()
    {
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("ticks");
        // An empty year still gets the range 0 to 1 with two labels.
        QTest::newRow("year without invoices") << 0.0 << 0.0 << 0.0 << 1.0 << 2;
        // Negative zero gives the same range as zero, so no "-0" label can appear.
        QTest::newRow("negative zero") << -0.0 << -0.0 << 0.0 << 1.0 << 2;
        QTest::newRow("one euro") << 0.0 << 1.0 << 0.0 << 1.0 << 2;
        QTest::newRow("three euros") << 0.0 << 3.0 << 0.0 << 3.0 << 4;
        // 0 to 7 widens to 0 to 8: five labels at (8 − 0) / (5 − 1) = 2 apart.
        QTest::newRow("seven euros") << 0.0 << 7.0 << 0.0 << 8.0 << 5;
        QTest::newRow("1235 euros") << 0.0 << 1235.0 << 0.0 << 1500.0 << 4;
        QTest::newRow("a credit month") << -10.0 << 0.0 << -10.0 << 0.0 << 6;
        // -3 to 12 widens to -5 to 15 with five labels, five euros apart.
        QTest::newRow("credit and revenue") << -3.0 << 12.0 << -5.0 << 15.0 << 5;
        QTest::newRow("large year") << 0.0 << 987654321.0 << 0.0 << 1e9 << 6;
    }
    void chartAxis()
    {
        QFETCH(double, lowest);
        QFETCH(double, highest);
        const RevenueAxisRange axis = RevenueAxis(lowest, highest);
        QTEST(axis.low, "low");
        QTEST(axis.high, "high");
        QTEST(axis.tickCount, "ticks");
        QVERIFY(axis.tickCount >= 2 && axis.tickCount <= 6);
        // The range must contain zero as well as both extremes.
        QVERIFY(axis.low <= std::min(lowest, 0.0) && axis.high >= std::max(highest, 0.0));
        QStringList labels;
        for (int i = 0; i < axis.tickCount; ++i) {
            const double value = axis.low + i * axis.step();
            // Each label value must already be a whole number, so printing it with no decimals
            // loses nothing.
            QCOMPARE(value, std::round(value));
            labels << QString::asprintf("%.0f", value);
            QVERIFY2(labels.last() != QLatin1String("-0"), qPrintable(labels.join(QLatin1Char(' '))));
        }
        // A set of the labels as large as the list shows that no two labels are alike.
        QCOMPARE(QSet<QString>(labels.cbegin(), labels.cend()).size(), labels.size());
    }

    // A year of invoices in several months, some paid and some not, one of another year, one
    // with a short date and one with empty totals (left out), read from its archive.
    void archiveSummaries_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QStringList>("texts");
        // Some invoice numbers are missing from the year list: those invoices are of another year,
        // have a short date, or have unreadable totals.
        QTest::newRow("year") << int(SummaryPeriod::Year) << 0 << "1 2 3 4 8 9 10"
                              << QStringList{"1455,96", "320,33", "14,50", "1790,79"};
        QTest::newRow("march") << int(SummaryPeriod::Month) << 2 << "3 4" << QStringList{"82,36", "18,13", "0,00", "100,49"};
        QTest::newRow("may, below zero") << int(SummaryPeriod::Month) << 4 << "8" << QStringList{"-8,77", "-1,93", "0,00", "-10,70"};
        QTest::newRow("december") << int(SummaryPeriod::Month) << 11 << "10" << QStringList{"300,00", "66,00", "0,00", "366,00"};
        QTest::newRow("first quarter") << int(SummaryPeriod::Quarter) << 0 << "1 2 3 4"
                                       << QStringList{"164,73", "36,26", "0,00", "200,99"};
        QTest::newRow("fourth quarter") << int(SummaryPeriod::Quarter) << 3 << "10" << QStringList{"300,00", "66,00", "0,00", "366,00"};
    }
    void archiveSummaries()
    {
        QFETCH(int, period);
        QFETCH(int, entry);
        QFETCH(QString, records);
        QFETCH(QStringList, texts);
        // The archive is written into a scratch folder, so each row starts from the same file.
        TempProgramFolder folder;
        WriteInvoiceFixture(folder.path("2026.fat"), InvoiceFixtureYear2026());
        const SummaryResult r = SummariseArchive(folder.path("2026.fat"), SummaryPeriod(period), "2026", entry);
        QCOMPARE(Records(r), records);
        for (int i = 0; i < SummaryTotalCount; ++i)
            QCOMPARE(r.totalTexts[std::size_t(i)], Euro + texts[i]);
        // Each line starts with the invoice number, then "/2026 del " and the date.
        QVERIFY(r.entries.front().line.startsWith("Fatt. n. " + records.section(' ', 0, 0) + "/2026 del "));
        const auto months = RevenueChartMonths(folder.path("2026.fat"), "2026");
        QList<double> values;
        for (const RevenueMonth &m : months)
            values << m.value;
        // The chart rounds the same months the summaries show: March 100,49 gives 100, May -10,70
        // gives -11, and December 366.
        QCOMPARE(values, (QList<double>{101, 0, 100, 0, -11, 0, 1235, 0, 0, 0, 0, 366}));
    }

    // Summarising a year with no archive creates an empty file and returns the Year design title
    // with zero totals.
    void missingArchiveIsCreatedEmpty()
    {
        TempProgramFolder folder;
        const SummaryResult r = SummariseArchive(folder.path("2030.fat"), SummaryPeriod::Year, "2030");
        QVERIFY(r.entries.empty());
        QCOMPARE(r.totalTexts[TotFattura], Euro + "0,00");
        QCOMPARE(r.title, QString("Fatture proforma emesse nell'anno solare."));
        QCOMPARE(QFileInfo(folder.path("2030.fat")).size(), 0);
        QVERIFY(QFileInfo::exists(folder.path("2030.fat")));
        QCOMPARE(RevenueChartMonths(folder.path("2030.fat"), "2030")[0].value, 0.0);
    }

    void copies_data()
    {
        QTest::addColumn<QString>("answer");
        // -1 marks no value (value_or), which is what an over-long number gives.
        QTest::addColumn<int>("copies");
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("blanks") << "  " << 1;
        QTest::newRow("letter") << "a" << 1;
        QTest::newRow("zero") << "0" << 0;
        // A blank before the digits makes the answer fall back to 1 rather than 3.
        QTest::newRow("blank around digits") << " 3" << 1;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("too large") << "99999999999" << -1;
    }
    void copies()
    {
        QFETCH(QString, answer);
        QFETCH(int, copies);
        // An empty, blank or non-numeric answer gives 1; "0" gives 0; leading zeros are accepted.
        QCOMPARE(ChartCopiesAnswer(answer).value_or(-1), copies);
    }
};

// No QApplication is created, because these tests use only data and files.
QTEST_APPLESS_MAIN(TestSummaries)
#include "tst_summaries.moc"
