// The yearly revenue chart window: the year panel, the month values of a year's invoices, bars
// and pie, printing one landscape page per copy, failures, help and closing.
#include "common/data/Messages.h"
#include "common/data/WholeFile.h"
#include "common/data/Text.h"
#include "invoice_services/RevenueChart.h"
#include "invoice_services/Statistiche.h"
#include "shell/Avvio.h"
#include "shared_dialogs/Guida.h"
#include "support/DocumentTestTools.h"
#include "support/InvoiceFixture.h"
#include "support/WindowSetFixture.h"

#include <QBarSet>
#include <QDir>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QTest>
#include <QValueAxis>
#include <memory>

namespace {

// The texts of the month labels in memMesi, in that list's order, so they can be compared with the
// expected month values written as strings.
QStringList MonthTexts()
{
    QStringList out;
    for (QLabel *l : frmStatistiche->memMesi)
        out << l->text();
    return out;
}

// The values held by the chart's points, one per RevenueMonth. They are read without regard to
// whether bars or a pie are drawn.
QList<double> PointValues()
{
    QList<double> out;
    for (const RevenueMonth &m : frmStatistiche->ChartStats->points())
        out << m.value;
    return out;
}

// The value the series shows for each month, whatever its kind.
QList<double> SeriesValues()
{
    QList<double> out;
    // A stacked bar series and a pie series are read in different ways. Any other kind of series
    // gives an empty list.
    QAbstractSeries *s = frmStatistiche->ChartStats->series();
    if (auto *bars = qobject_cast<QStackedBarSeries *>(s)) {
        const QList<QBarSet *> sets = bars->barSets();
        // Bar set i carries month i, so its value is read at category i. The other categories of
        // that set are expected to add nothing, as the sum check in monthValuesOfAYear shows.
        for (qsizetype i = 0; i < sets.size(); ++i)
            out << sets.at(i)->at(i);
    } else if (auto *pie = qobject_cast<QPieSeries *>(s)) {
        // A pie gives one slice per month, in slice order.
        for (QPieSlice *slice : pie->slices())
            out << slice->value();
    }
    return out;
}

// The page count from the "Pages:" field of PdfInfo, or -1 when no such field appears.
int PdfPages(const QString &path)
{
    const QString info = PdfInfo(path);
    const qsizetype at = info.indexOf(QStringLiteral("Pages:"));
    // The offset of 6 skips "Pages:" itself. The rest of that line is trimmed and parsed, so
    // "Pages:          3" gives 3, and text that is not a number gives 0.
    return at < 0 ? -1 : info.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

} // namespace

// Tests the chart window frmStatistiche. Each test function and each data row runs on a fresh
// WindowSetFixture, so files and scripted dialog answers never carry over between them.
class TestStatistiche : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowSetFixture> m_set;
    // Points into m_set. It is valid only between init and cleanup, because cleanup destroys the
    // fixture that owns it.
    TempProgramFolder *m_folder = nullptr;
    // The scripted dialogs of the same fixture. It records each call and supplies the queued
    // answers.
    ScriptedDialogs *m_dialogs = nullptr;

    // Shows the window on its year panel, types the year and presses Apri. Callers check the
    // outcome themselves.
    void openYear(const QString &year)
    {
        ShowForm(frmStatistiche);
        frmStatistiche->txtAnno->setText(year);
        QTest::mouseClick(frmStatistiche->btnApri, Qt::LeftButton);
    }

private slots:
    void init()
    {
        // The fixture date of 1 September 2026 is why the year field is expected to read 2026 when
        // the window is first shown.
        m_set = std::make_unique<WindowSetFixture>(QDate(2026, 9, 1));
        m_folder = &m_set->folder;
        m_dialogs = &m_set->dialogs;
    }
    // Runs after every test function and data row, destroying the fixture along with its folder
    // and dialogs.
    void cleanup() { m_set.reset(); }
    // The shared window set is destroyed once, after all tests.
    void cleanupTestCase() { DestroyWindowSet(); }

    void showingStartsOnTheYearPanel()
    {
        ShowForm(frmStatistiche);
        QCOMPARE(frmStatistiche->windowTitle(), QStringLiteral(" Velmora - Statistiche fatturato"));
        QCOMPARE(frmStatistiche->txtAnno->text(), QStringLiteral("2026"));
        QVERIFY(frmStatistiche->panAvvio->isVisible());
        QVERIFY(!frmStatistiche->panContainer->isVisible());
        QCOMPARE(frmStatistiche->lblApri->text(), QStringLiteral("Indicare l'anno solare e premere Apri."));
        // Enter moves to "Apri"; letters are swallowed.
        QVERIFY(QTest::qWaitForWindowActive(frmStatistiche));
        QCOMPARE(QApplication::focusWidget(), frmStatistiche->txtAnno);
        frmStatistiche->txtAnno->clear();
        // Only the digits of "2a0x24" reach the field, which leaves "2024".
        QTest::keyClicks(frmStatistiche->txtAnno, QStringLiteral("2a0x24"));
        QCOMPARE(frmStatistiche->txtAnno->text(), QStringLiteral("2024"));
        QTest::keyClick(frmStatistiche->txtAnno, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), frmStatistiche->btnApri);
        // Filtering the keys and moving focus show no dialog at all.
        QVERIFY(m_dialogs->calls.isEmpty());
    }

    // Years of three, zero and five characters. Each one must be refused before any file is
    // touched.
    void yearOfOtherThanFourCharactersWarns_data()
    {
        QTest::addColumn<QString>("year");
        QTest::newRow("three digits") << "202";
        QTest::newRow("empty") << "";
        QTest::newRow("five digits") << "20261";
    }
    void yearOfOtherThanFourCharactersWarns()
    {
        QFETCH(QString, year);
        openYear(year);
        QCOMPARE(m_dialogs->count(DialogCall::Notice), 1);
        QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Warning);
        QCOMPARE(m_dialogs->lastNotice().text, YearDigitsWarning);
        QVERIFY(frmStatistiche->panAvvio->isVisible());
        QVERIFY(!frmStatistiche->panContainer->isVisible());
        // A refused year creates no archive. This contrasts with a valid year whose archive is
        // missing, which is created empty.
        QVERIFY(QDir(m_folder->path()).entryList(QDir::Files).isEmpty());
    }

    // Paid and unpaid alike, by month and year in the date, rounded to whole euros; another
    // year and a short date count nowhere; an empty total is left out and told, and stops nothing.
    void monthValuesOfAYear()
    {
        WriteInvoiceFixture(m_folder->path("2026.fat"), InvoiceFixtureYear2026());
        openYear(QStringLiteral("2026"));
        // Exactly one notice is shown, for the single invoice left out.
        QCOMPARE(m_dialogs->texts(DialogCall::Notice), QStringList{RevenueChartLeftOutNotice(1)});
        QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Warning);
        QVERIFY(!frmStatistiche->panAvvio->isVisible());
        QVERIFY(frmStatistiche->panContainer->isVisible());
        QCOMPARE(frmStatistiche->lblFile->text(), m_folder->path("2026.fat"));
        QCOMPARE(frmStatistiche->lblTitolo->text(), QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno 2026."));
        // January comes first. May's -11 shows that a negative month total is kept as it is rather
        // than clipped.
        const QList<double> expected{101, 0, 100, 0, -11, 0, 1235, 0, 0, 0, 0, 366};
        QCOMPARE(PointValues(), expected);
        QCOMPARE(SeriesValues(), expected);
        QCOMPARE(MonthTexts(), (QStringList{"101", "0", "100", "0", "-11", "0", "1235", "0", "0", "0", "0", "366"}));
        // Bars at the first showing, one colour and label per month.
        auto *bars = qobject_cast<QStackedBarSeries *>(frmStatistiche->ChartStats->series());
        QVERIFY(bars);
        QCOMPARE(bars->name(), QStringLiteral("Series1"));
        QCOMPARE(bars->barSets().size(), 12);
        QCOMPARE(bars->barSets().at(0)->label(), QStringLiteral("Gennaio"));
        QCOMPARE(bars->barSets().at(0)->color(), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(bars->barSets().at(9)->label(), QStringLiteral("Ottobre"));
        QCOMPARE(bars->barSets().at(9)->color(), QColor(0x87, 0xCE, 0xEB));
        // Every bar set adds up to its own month's value. A value leaking into another category
        // would change the sums.
        for (qsizetype i = 0; i < 12; ++i) // each month's bar stands in its own month only
            QCOMPARE(bars->barSets().at(i)->sum(), expected.at(i));
        QCOMPARE(frmStatistiche->ChartStats->chart()->title(), QStringLiteral("Statistiche incassi mensili"));
        QCOMPARE(frmStatistiche->ChartStats->footText()->text(), QStringLiteral("Tutti gli importi sono arrotondati all'euro"));
        QCOMPARE(frmStatistiche->ChartStats->legendTitle()->text(), QStringLiteral("Incassi:"));
    }

    void missingArchiveIsCreatedEmpty()
    {
        openYear(QStringLiteral("2019"));
        QVERIFY(frmStatistiche->panContainer->isVisible());
        // Twelve zeros, one per month, since the new archive holds no invoices.
        QCOMPARE(PointValues(), QList<double>(12, 0.0));
        QFileInfo archive(m_folder->path("2019.fat"));
        QVERIFY(archive.exists());
        // The missing archive is created with zero bytes.
        QCOMPARE(archive.size(), 0);
    }

    // An archive that cannot be read is told, with the cause, and the year panel stays.
    void unreadableArchiveIsReported()
    {
        // A directory is created at the archive's path, so reading it fails with the "non è un
        // file ordinario" cause.
        QVERIFY(QDir().mkpath(m_folder->path("2026.fat")));
        openYear(QStringLiteral("2026"));
        QCOMPARE(m_dialogs->count(DialogCall::Notice), 1);
        // The general error and the file error are joined by "\n\r\n\r".
        QCOMPARE(m_dialogs->lastNotice().text,
                 ArchiveAccessError + QStringLiteral("\n\r\n\r") + FileReadError(m_folder->path("2026.fat"), QStringLiteral("non è un file ordinario")));
        QVERIFY(frmStatistiche->panAvvio->isVisible());
        QVERIFY(!frmStatistiche->panContainer->isVisible());
    }

    // The kind chosen stays for the run, also after closing and showing the window again.
    void pieAndBarsKeepThePoints()
    {
        WriteInvoiceFixture(m_folder->path("2026.fat"), InvoiceFixtureYear2026());
        openYear(QStringLiteral("2026"));
        QTest::mouseClick(frmStatistiche->btnTorta, Qt::LeftButton);
        auto *pie = qobject_cast<QPieSeries *>(frmStatistiche->ChartStats->series());
        QVERIFY(pie);
        QCOMPARE(pie->name(), QStringLiteral("Series1"));
        QCOMPARE(pie->count(), 12);
        QCOMPARE(pie->slices().at(6)->value(), 1235.0);
        QCOMPARE(pie->slices().at(6)->color(), QColor(0x00, 0xFF, 0x00));
        // May's total of -11 reaches the pie as a slice of value 0.
        QCOMPARE(pie->slices().at(4)->value(), 0.0); // a month below zero draws no slice
        const QList<QLegendMarker *> markers = frmStatistiche->ChartStats->chart()->legend()->markers(pie);
        QCOMPARE(markers.size(), 12);
        QCOMPARE(markers.at(11)->label(), QStringLiteral("Dicembre"));
        // Pressing Torta while a pie is already shown must keep the same series object, not
        // rebuild it.
        QTest::mouseClick(frmStatistiche->btnTorta, Qt::LeftButton); // already a pie: unchanged
        QCOMPARE(frmStatistiche->ChartStats->series(), static_cast<QAbstractSeries *>(pie));

        QTest::mouseClick(frmStatistiche->btnEsci, Qt::LeftButton);
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmStatistiche->isVisible());
        ShowForm(frmStatistiche);
        // Showing the window again drops the points. The title label still shows the last year
        // opened.
        QVERIFY(frmStatistiche->ChartStats->points().isEmpty()); // the points go at every showing
        QCOMPARE(frmStatistiche->lblTitolo->text(), QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno 2026."));
        QVERIFY(frmStatistiche->panAvvio->isVisible());
        frmStatistiche->txtAnno->setText(QStringLiteral("2026"));
        // Reopening 2026 must bring back the pie chosen earlier, because the chart kind outlives
        // the window's closing.
        frmStatistiche->btnApriClick();
        QVERIFY(qobject_cast<QPieSeries *>(frmStatistiche->ChartStats->series()));
        QCOMPARE(SeriesValues().at(0), 101.0);
        QTest::mouseClick(frmStatistiche->btnBarre, Qt::LeftButton);
        QVERIFY(qobject_cast<QStackedBarSeries *>(frmStatistiche->ChartStats->series()));
        QCOMPARE(SeriesValues().at(6), 1235.0);
    }

    // Question, copies box, print dialog, then one landscape page per copy.
    void printing_data()
    {
        QTest::addColumn<bool>("yes");
        // A null QString, unlike an empty one, is the scripted answer that cancels the copies box.
        QTest::addColumn<QString>("copies"); // a null text cancels the copies box
        QTest::addColumn<bool>("printConfirmed");
        QTest::addColumn<int>("dialogs"); // print dialogs shown
        QTest::addColumn<int>("pages");   // -1: nothing printed
        QTest::newRow("3 copies") << true << "3" << true << 1 << 3;
        // An empty answer, a letter, or a leading blank each fall back to one copy.
        QTest::newRow("empty answer prints one") << true << "" << true << 1 << 1;
        QTest::newRow("a letter prints one") << true << "a" << true << 1 << 1;
        QTest::newRow("blank before the digits prints one") << true << " 2" << true << 1 << 1;
        // Zero copies prints nothing and opens no print dialog.
        QTest::newRow("0 prints nothing") << true << "0" << true << 0 << -1;
        QTest::newRow("No") << false << "3" << true << 0 << -1;
        QTest::newRow("copies box cancelled") << true << QString() << true << 0 << -1;
        QTest::newRow("print dialog cancelled") << true << "2" << false << 1 << -1;
    }
    void printing()
    {
        QFETCH(bool, yes);
        QFETCH(QString, copies);
        QFETCH(bool, printConfirmed);
        QFETCH(int, dialogs);
        QFETCH(int, pages);
        WriteInvoiceFixture(m_folder->path("2026.fat"), InvoiceFixtureYear2026());
        openYear(QStringLiteral("2026"));
        // Clearing the dialog log removes the left-out notice from opening, so the later notice
        // count of 0 concerns printing alone.
        m_dialogs->clear(); // the notice of the invoice left out
        const QString out = m_folder->path("grafico.pdf");
        // The print is redirected to this PDF so its pages and text can be inspected.
        m_dialogs->printToFile = out;
        // One scripted answer is queued for each dialog in the order question, copies, print.
        m_dialogs->questionAnswers = {yes};
        m_dialogs->inputAnswers = {copies};
        m_dialogs->printAnswers = {printConfirmed};
        // Printed straight after the pie, once drawn, was replaced by bars again, before the
        // window laid them out.
        frmStatistiche->btnTortaClick();
        // 20 ms lets the pie be drawn before bars replace it. The print then has to render the
        // bars without their having been laid out on screen.
        QTest::qWait(20);
        frmStatistiche->btnBarreClick();
        frmStatistiche->btnStampaClick();
        QCOMPARE(m_dialogs->texts(DialogCall::Question), QStringList{"Si vuole stampare il presente grafico statistico?"});
        QCOMPARE(m_dialogs->texts(DialogCall::Input), yes ? QStringList{"Copie:"} : QStringList());
        QCOMPARE(m_dialogs->count(DialogCall::Print), dialogs);
        QCOMPARE(m_dialogs->count(DialogCall::Notice), 0);
        // Rows expecting no print must leave no PDF behind.
        if (pages < 0) {
            QVERIFY(!QFile::exists(out));
            return;
        }
        QCOMPARE(PdfPages(out), pages);
        // 842 x 595 points is A4 in landscape. The whole PdfInfo output is shown if the check
        // fails.
        QVERIFY2(PdfInfo(out).contains(QStringLiteral("842 x 595")), qPrintable(PdfInfo(out))); // A4 landscape
        // The whole chart, also drawn at once after the points were put in: title, axis, legend.
        const QString text = PdfText(out);
        // Each text must appear at least once per printed page. With 3 copies, for example,
        // "Gennaio" must occur three or more times.
        for (const QString &expected : {QStringLiteral("Statistiche incassi mensili"), QStringLiteral("Gennaio"),
                                        QStringLiteral("Dicembre"), QStringLiteral("1235"), QStringLiteral("Incassi:"),
                                        QStringLiteral("Tutti gli importi sono arrotondati all'euro")})
            QVERIFY2(text.count(expected) >= pages, qPrintable(expected));
    }

    // A year without invoices: the value axis is labelled 0 and 1, whole and distinct.
    void emptyYearAxisLabelsDistinct()
    {
        openYear(QStringLiteral("2019"));
        QVERIFY(frmStatistiche->panContainer->isVisible());
        QCOMPARE(PointValues(), QList<double>(12, 0.0));
        // The last vertical axis is kept, and it must be a QValueAxis.
        QValueAxis *axis = nullptr;
        for (QAbstractAxis *a : frmStatistiche->ChartStats->chart()->axes(Qt::Vertical))
            axis = qobject_cast<QValueAxis *>(a);
        QVERIFY(axis);
        QStringList labels;
        // The tick labels are rebuilt the way the axis formats them, as min +
        // i·(max−min)/(tickCount−1). With min 0, max 1 and two ticks this gives 0 and 1.
        for (int i = 0; i < axis->tickCount(); ++i)
            labels << QString::asprintf(qPrintable(axis->labelFormat()),
                                        axis->min() + i * (axis->max() - axis->min()) / (axis->tickCount() - 1));
        QCOMPARE(labels, (QStringList{"0", "1"}));
    }

    void printingFailureIsReported()
    {
        // No fixture is written here, so the 2026 archive starts missing and is created empty.
        openYear(QStringLiteral("2026"));
        // The folder in this path does not exist, so writing the PDF fails and the error notice is
        // shown.
        m_dialogs->printToFile = m_folder->path("missing/folder/grafico.pdf");
        m_dialogs->inputAnswers = {QStringLiteral("1")};
        QTest::mouseClick(frmStatistiche->btnStampa, Qt::LeftButton);
        QCOMPARE(m_dialogs->count(DialogCall::Notice), 1);
        QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Error);
        QVERIFY(m_dialogs->lastNotice().text.startsWith(QStringLiteral("Attenzione: la stampa del grafico non è riuscita.")));
    }

    void copiesBeyondAnIntegerAreRefused()
    {
        openYear(QStringLiteral("2026"));
        // 99999999999 is larger than a 32-bit int can hold (2147483647). It brings a warning and
        // no print dialog.
        m_dialogs->inputAnswers = {QStringLiteral("99999999999")};
        QTest::mouseClick(frmStatistiche->btnStampa, Qt::LeftButton);
        QCOMPARE(m_dialogs->count(DialogCall::Print), 0);
        QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Warning);
    }

    void helpFromBothPanels()
    {
        QStringList titles;
        // Every modal dialog opened during this test must be the help window, owned by
        // frmStatistiche. Its title is recorded.
        SetModalHook([&](QDialog *d) {
            auto *g = qobject_cast<TfrmGuida *>(d);
            QVERIFY(g);
            QCOMPARE(d->parentWidget(), frmStatistiche);
            titles << g->lblTitolo->text();
        });
        ShowForm(frmStatistiche);
        // imgGuida is on the year panel, and cmdGuida is on the chart panel, reached after opening
        // a year.
        QTest::mouseClick(frmStatistiche->imgGuida, Qt::LeftButton);
        openYear(QStringLiteral("2026"));
        QTest::mouseClick(frmStatistiche->cmdGuida, Qt::LeftButton);
        QCOMPARE(titles, QStringList(2, QStringLiteral("Grafici statistici incassi mensili.")));
    }

    void closingShowsTheMainMenu()
    {
        ShowForm(frmStatistiche);
        QTest::mouseClick(frmStatistiche->imgEsci, Qt::LeftButton);
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmStatistiche->isVisible());
        ShowForm(frmStatistiche);
        // close() takes the same path as closing from the title bar and must also bring back the
        // main menu.
        frmStatistiche->close(); // the title bar
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmStatistiche->isVisible());
    }
};

QTEST_MAIN(TestStatistiche)
#include "tst_statistiche.moc"
