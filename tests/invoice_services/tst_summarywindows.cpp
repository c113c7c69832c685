// The yearly, monthly and quarterly invoice summary windows opened from the invoice editor:
// which invoices they list, their four totals and count, the choice of the month or quarter,
// find-next, the print with the totals, failures, help, closing, and the road of one invoice
// from the main menu into the summaries and the chart.
#include "common/data/Messages.h"
#include "common/data/WholeFile.h"
#include "common/data/Text.h"
#include "invoice_editor/Fatture.h"
#include "invoice_services/RevenueChart.h"
#include "invoice_services/RiepAnnuale.h"
#include "invoice_services/RiepMensile.h"
#include "invoice_services/RiepTrimestrale.h"
#include "invoice_services/Statistiche.h"
#include "shell/Avvio.h"
#include "shared_dialogs/Guida.h"
#include "shell/MenuFatture.h"
#include "support/DocumentTestTools.h"
#include "support/InvoiceFixture.h"
#include "support/WindowSetFixture.h"

#include <QDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// The record numbers behind the lines, in list order.
QString Listed(const TSummaryWindow &w)
{
    QStringList out;
    for (const ListEntry &e : w.entries())
        out << QString::number(e.record);
    return out.join(QLatin1Char(' '));
}

QStringList Totals(const TSummaryWindow &w)
{
    return {w.lblTotImponibile->text(), w.lblTotImposta->text(), w.lblTotEsente->text(), w.lblTotale->text()};
}

QStringList Euros(const QStringList &amounts)
{
    QStringList out;
    for (const QString &a : amounts)
        out << QString::fromUtf8("€ ") + a;
    return out;
}

std::unique_ptr<TSummaryWindow> MakeSummary(SummaryPeriod period)
{
    switch (period) {
    case SummaryPeriod::Year: return std::make_unique<TfrmRiepAnnuale>(frmFatture, frmFatture->yearArchive());
    case SummaryPeriod::Month: return std::make_unique<TfrmRiepMensile>(frmFatture, frmFatture->yearArchive());
    case SummaryPeriod::Quarter: return std::make_unique<TfrmRiepTrimestrale>(frmFatture, frmFatture->yearArchive());
    }
    return nullptr;
}

} // namespace

class TestSummaryWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowSetFixture> m_set;
    TempProgramFolder *m_folder = nullptr;
    ScriptedDialogs *m_dialogs = nullptr;

    QString archive() const { return m_folder->path(QStringLiteral("2026.fat")); }

    // A summary window over the editor's year 2026, shown; the month's and the quarter's are
    // shown the summary of entry (or left on the choice when entry is -1).
    std::unique_ptr<TSummaryWindow> open(SummaryPeriod period, int entry = 0)
    {
        std::unique_ptr<TSummaryWindow> w = MakeSummary(period);
        if (w->lblAnno)
            w->lblAnno->setText(QStringLiteral("2026"));
        w->show();
        if (period != SummaryPeriod::Year && entry >= 0) {
            w->cboSelezione->setCurrentIndex(entry);
            QTest::mouseClick(w->btnVisualizza, Qt::LeftButton);
        }
        return w;
    }

private slots:
    void init()
    {
        m_set = std::make_unique<WindowSetFixture>(QDate(2026, 9, 1));
        m_folder = &m_set->folder;
        m_dialogs = &m_set->dialogs;
        frmFatture->lblFile->setText(QLatin1Char(' ') + archive() + QLatin1Char(' '));
        frmFatture->lblAnno->setText(QStringLiteral(" 2026 "));
        WriteInvoiceFixture(archive(), InvoiceFixtureYear2026());
    }
    void cleanup() { m_set.reset(); }
    void cleanupTestCase() { DestroyWindowSet(); }

    // The editor's three buttons open their window with the editor as owner; the month's and
    // the quarter's are handed the editor's year.
    void editorButtonsOpenTheSummaries_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("year");
        QTest::newRow("M") << "cmdRiepMensile" << "TfrmRiepMensile" << " Velmora - Riepilogo mensile fatture proforma emesse" << "2026";
        QTest::newRow("T") << "cmdRiepTrimestrale" << "TfrmRiepTrimestrale"
                           << " Velmora - Riepilogo trimestrale fatture proforma emesse" << "2026";
        QTest::newRow("A") << "cmdRiepAnnuale" << "TfrmRiepAnnuale" << " Velmora - Riepilogo annuale fatture proforma emesse" << "";
    }
    void editorButtonsOpenTheSummaries()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, year);
        ShowForm(frmFatture);
        QStringList opened;
        SetModalHook([&](QDialog *d) {
            opened << QString::fromLatin1(d->metaObject()->className());
            QCOMPARE(d->parentWidget(), frmFatture);
            QCOMPARE(d->windowTitle(), caption);
            auto *w = qobject_cast<TSummaryWindow *>(d);
            QVERIFY(w);
            d->show();
            QCOMPARE(w->lblAnno ? w->lblAnno->text() : QString(), year);
            if (!w->lblAnno) // the year's summary is built as it is shown
                QCOMPARE(w->lstRecords->count(), 7); // the invoice with empty totals is left out
        });
        QWidget *b = frmFatture->findChild<QWidget *>(button);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(opened, QStringList{window});
        // Only the year's summary is built here, and it tells of the invoice it left out.
        for (const DialogCall &call : m_dialogs->calls)
            QCOMPARE(call.text, SummaryLeftOutNotice(1));
    }

    // Which invoices each period lists, with its four totals, count and title.
    void summaries_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<QString>("title");
        QTest::newRow("year") << int(SummaryPeriod::Year) << 0 << "1 2 3 4 8 9 10"
                              << QStringList{"1455,96", "320,33", "14,50", "1790,79"} << "Fatture proforma emesse nell'anno 2026";
        QTest::newRow("GENNAIO") << int(SummaryPeriod::Month) << 0 << "1 2" << QStringList{"82,37", "18,13", "0,00", "100,50"}
                                 << "Fatture proforma emesse nel mese di gennaio 2026";
        QTest::newRow("MARZO") << int(SummaryPeriod::Month) << 2 << "3 4" << QStringList{"82,36", "18,13", "0,00", "100,49"}
                               << "Fatture proforma emesse nel mese di marzo 2026";
        QTest::newRow("APRILE") << int(SummaryPeriod::Month) << 3 << "" << QStringList{"0,00", "0,00", "0,00", "0,00"}
                                << "Fatture proforma emesse nel mese di aprile 2026";
        QTest::newRow("MAGGIO") << int(SummaryPeriod::Month) << 4 << "8" << QStringList{"-8,77", "-1,93", "0,00", "-10,70"}
                                << "Fatture proforma emesse nel mese di maggio 2026";
        QTest::newRow("first quarter") << int(SummaryPeriod::Quarter) << 0 << "1 2 3 4"
                                       << QStringList{"164,73", "36,26", "0,00", "200,99"}
                                       << "Fatture proforma emesse nel trimestre di gennaio, febbraio, marzo 2026";
        QTest::newRow("third quarter") << int(SummaryPeriod::Quarter) << 2 << "9" << QStringList{"1000,00", "220,00", "14,50", "1234,50"}
                                       << "Fatture proforma emesse nel trimestre di luglio, agosto, settembre 2026";
    }
    void summaries()
    {
        QFETCH(int, period);
        QFETCH(int, entry);
        QFETCH(QString, records);
        QFETCH(QStringList, totals);
        QFETCH(QString, title);
        std::unique_ptr<TSummaryWindow> w = open(SummaryPeriod(period), entry);
        QVERIFY(w->panContainer->isVisible());
        QVERIFY(!w->panSelezione || !w->panSelezione->isVisible());
        QCOMPARE(Listed(*w), records);
        QCOMPARE(Totals(*w), Euros(totals));
        // Invoice 7 (May, empty totals) is left out, and its period's summary says so.
        const bool leavesOut = SummaryPeriod(period) == SummaryPeriod::Year || (SummaryPeriod(period) == SummaryPeriod::Month && entry == 4);
        QCOMPARE(m_dialogs->texts(DialogCall::Notice), leavesOut ? QStringList{SummaryLeftOutNotice(1)} : QStringList());
        QCOMPARE(w->titTipologia->text(), title);
        const int lines = records.isEmpty() ? 0 : int(records.count(QLatin1Char(' '))) + 1;
        QCOMPARE(w->panInfo->text(), QStringLiteral("Il presente riepilogo contiene %1 fatture proforma.").arg(lines));
        QCOMPARE(w->lstRecords->count(), lines);
        for (int i = 0; i < lines; ++i)
            QVERIFY(w->lstRecords->lineText(i).startsWith(QStringLiteral("Fatt. n. ")));
        QCOMPARE(w->lstRecords->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(w->lstRecords->font().pointSize(), 12);
        QCOMPARE(w->txtTrova->text(), QString());
        QCOMPARE(m_dialogs->calls.size(), leavesOut ? 1 : 0);
    }

    // The choice comes first, entry 0 chosen; "Visualizza" without touching it gives January
    // or the first quarter.
    void choiceComesFirst_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("entries");
        QTest::newRow("month") << int(SummaryPeriod::Month) << "Selezionare un mese dell'anno e premere Visualizza." << "GENNAIO" << 12;
        QTest::newRow("quarter") << int(SummaryPeriod::Quarter) << "Selezionare un trimestre dell'anno e premere Visualizza."
                                 << "GENNAIO, FEBBRAIO, MARZO" << 4;
    }
    void choiceComesFirst()
    {
        QFETCH(int, period);
        QFETCH(QString, hint);
        QFETCH(QString, first);
        QFETCH(int, entries);
        std::unique_ptr<TSummaryWindow> w = open(SummaryPeriod(period), -1);
        QVERIFY(w->panSelezione->isVisible());
        QVERIFY(!w->panContainer->isVisible());
        QCOMPARE(w->lblApri->text(), hint);
        QCOMPARE(w->cboSelezione->count(), entries);
        QCOMPARE(w->cboSelezione->currentText(), first);
        QVERIFY(!w->cboSelezione->isEditable());
        QCOMPARE(w->titTipologia->text(), SummaryDesignTitle(SummaryPeriod(period)));
        QTest::mouseClick(w->btnVisualizza, Qt::LeftButton);
        QVERIFY(w->panContainer->isVisible());
        QVERIFY(Listed(*w).startsWith(QStringLiteral("1 2")));
    }

    // An archive without invoices, or none at all: no line, "€ 0,00" four times, the count of
    // none and the design title; a missing archive is created empty.
    void emptyAndMissingArchives_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<bool>("missing");
        QTest::newRow("year, empty") << int(SummaryPeriod::Year) << false;
        QTest::newRow("year, missing") << int(SummaryPeriod::Year) << true;
        QTest::newRow("month, missing") << int(SummaryPeriod::Month) << true;
        QTest::newRow("quarter, empty") << int(SummaryPeriod::Quarter) << false;
    }
    void emptyAndMissingArchives()
    {
        QFETCH(int, period);
        QFETCH(bool, missing);
        QFile::remove(archive());
        if (!missing)
            WriteInvoiceFixture(archive(), {});
        std::unique_ptr<TSummaryWindow> w = open(SummaryPeriod(period));
        QVERIFY(w->panContainer->isVisible());
        QCOMPARE(w->lstRecords->count(), 0);
        QCOMPARE(Totals(*w), Euros({"0,00", "0,00", "0,00", "0,00"}));
        QCOMPARE(w->panInfo->text(), QStringLiteral("Il presente riepilogo contiene 0 fatture proforma."));
        QCOMPARE(w->titTipologia->text(), SummaryDesignTitle(SummaryPeriod(period)));
        QCOMPARE(QFileInfo(archive()).size(), 0);
        QVERIFY(QFileInfo::exists(archive()));
        // Find-next over the empty list tells so, as an information notice.
        QTest::mouseClick(w->btnTrova, Qt::LeftButton);
        QCOMPARE(m_dialogs->count(DialogCall::Notice), 1);
        QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Information);
        QCOMPARE(m_dialogs->lastNotice().text, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    }

    // An archive that cannot be read is told, with the cause; no sums are shown as if they were the result,
    // and the month's window stays on its choice.
    void unreadableArchiveIsTold_data()
    {
        QTest::addColumn<int>("period");
        QTest::newRow("year") << int(SummaryPeriod::Year);
        QTest::newRow("month") << int(SummaryPeriod::Month);
    }
    void unreadableArchiveIsTold()
    {
        QFETCH(int, period);
        QFile::remove(archive());
        QVERIFY(QDir().mkpath(archive()));
        std::unique_ptr<TSummaryWindow> w = open(SummaryPeriod(period));
        QCOMPARE(m_dialogs->texts(DialogCall::Plain),
                 QStringList{ArchiveAccessError + QStringLiteral("\n\r\n\r") + FileReadError(archive(), QStringLiteral("non è un file ordinario"))});
        if (!w->panSelezione) {
            // The year's summary has no choice to go back to: it closes once it is up.
            QCoreApplication::processEvents();
            QVERIFY(!w->isVisible());
            return;
        }
        QCOMPARE(w->lstRecords->count(), 0);
        QCOMPARE(Totals(*w), (QStringList{"0,00", "0,00", "0,00", "0,00"}));
        QCOMPARE(w->panInfo->text(), QStringLiteral("Il presente riepilogo contiene 0 fatture."));
        if (w->panSelezione) {
            QVERIFY(w->panSelezione->isVisible());
            QVERIFY(!w->panContainer->isVisible());
        }
    }

    // The summaries read the archive (and the year's, the year) that the invoice editor opening
    // them hands them, not those of the editor of the window set.
    void summariesReadTheirOpener_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("records");
        QTest::newRow("year") << int(SummaryPeriod::Year) << "1 2 3 4 8 9 10";
        QTest::newRow("GENNAIO") << int(SummaryPeriod::Month) << "1 2";
        QTest::newRow("first quarter") << int(SummaryPeriod::Quarter) << "1 2 3 4";
    }
    void summariesReadTheirOpener()
    {
        QFETCH(int, period);
        QFETCH(QString, records);
        TfrmFatture opener;
        opener.lblFile->setText(QLatin1Char(' ') + archive() + QLatin1Char(' '));
        opener.lblAnno->setText(QStringLiteral(" 2026 "));
        frmFatture->lblFile->setText(m_folder->path(QStringLiteral("2025.fat")));
        frmFatture->lblAnno->setText(QStringLiteral("2025"));
        std::unique_ptr<TSummaryWindow> w;
        if (SummaryPeriod(period) == SummaryPeriod::Year)
            w = std::make_unique<TfrmRiepAnnuale>(&opener, opener.yearArchive());
        else if (SummaryPeriod(period) == SummaryPeriod::Month)
            w = std::make_unique<TfrmRiepMensile>(&opener, opener.yearArchive());
        else
            w = std::make_unique<TfrmRiepTrimestrale>(&opener, opener.yearArchive());
        QCOMPARE(w->archivePath(), archive());
        if (w->lblAnno)
            w->lblAnno->setText(QStringLiteral("2026")); // as the editor hands it
        w->show();
        if (w->btnVisualizza)
            QTest::mouseClick(w->btnVisualizza, Qt::LeftButton);
        QVERIFY(w->panContainer->isVisible());
        QCOMPARE(Listed(*w), records);
        QCOMPARE(m_dialogs->texts(DialogCall::Plain), QStringList());
        w.reset();
    }

    // "Trova" goes from line to line holding the text, round to the first.
    void findNext()
    {
        std::unique_ptr<TSummaryWindow> w = open(SummaryPeriod::Year);
        w->txtTrova->setText(QStringLiteral("rossi"));
        QTest::mouseClick(w->btnTrova, Qt::LeftButton);
        QCOMPARE(w->lstRecords->currentRow(), 2); // invoice 3, Rossi Mario
        w->txtTrova->setText(QStringLiteral("srl"));
        QTest::mouseClick(w->btnTrova, Qt::LeftButton);
        QCOMPARE(w->lstRecords->currentRow(), 6); // invoice 10, Blu Srl
        w->txtTrova->setText(QStringLiteral("2026 del"));
        QTest::mouseClick(w->btnTrova, Qt::LeftButton);
        QCOMPARE(w->lstRecords->currentRow(), 0);
        QTest::mouseClick(w->btnTrova, Qt::LeftButton);
        QCOMPARE(w->lstRecords->currentRow(), 1);
        // A line opens nothing: a double-click leaves the window and the editor as they were.
        const QRect line = w->lstRecords->rowRect(1);
        QTest::mouseDClick(w->lstRecords->viewport(), Qt::LeftButton, Qt::NoModifier, line.center());
        QVERIFY(w->isVisible());
        QCOMPARE(w->lstRecords->count(), 7);
        QCOMPARE(frmFatture->lblPosizione->text(), QString());
        QCOMPARE(m_dialogs->texts(DialogCall::Notice), QStringList{SummaryLeftOutNotice(1)}); // told when it was built
    }

    // The list printed with its title and the four totals after it.
    void printing()
    {
        std::unique_ptr<TSummaryWindow> w = open(SummaryPeriod::Month, 2);
        const QString out = m_folder->path(QStringLiteral("riepilogo.pdf"));
        m_dialogs->printToFile = out;
        QTest::mouseClick(w->btnStampa, Qt::LeftButton);
        QCOMPARE(w->btnStampa->text(), QStringLiteral("Stampa riepilogo"));
        QCOMPARE(m_dialogs->count(DialogCall::Print), 1);
        QCOMPARE(m_dialogs->count(DialogCall::Notice), 0);
        const QString text = PdfText(out);
        for (const QString &expected : {QStringLiteral("Tipologia riepilogo: Fatture proforma emesse nel mese di marzo 2026"),
                                        QStringLiteral("Rossi Mario"), QStringLiteral("Neri Paola"),
                                        QStringLiteral("-------------------------"), QStringLiteral("TOTALE:"),
                                        QString::fromUtf8("€ 100,49"), QString::fromUtf8("€ 82,36")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
        QVERIFY(!text.contains(QStringLiteral("Bianchi Anna")));
    }

    void printingFailureIsReported()
    {
        std::unique_ptr<TSummaryWindow> w = open(SummaryPeriod::Year);
        m_dialogs->clear(); // the notice of the invoice left out
        m_dialogs->printToFile = m_folder->path(QStringLiteral("missing/folder/riepilogo.pdf"));
        QTest::mouseClick(w->btnStampa, Qt::LeftButton);
        QCOMPARE(m_dialogs->count(DialogCall::Notice), 1);
        QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Error);
        QVERIFY(m_dialogs->lastNotice().text.startsWith(QStringLiteral("Attenzione: la stampa dell'elenco non è riuscita.")));
    }

    void helpAndClosing()
    {
        QStringList titles;
        SetModalHook([&](QDialog *d) {
            auto *g = qobject_cast<TfrmGuida *>(d);
            QVERIFY(g);
            titles << g->lblTitolo->text();
        });
        std::unique_ptr<TSummaryWindow> w = open(SummaryPeriod::Quarter, -1);
        QTest::mouseClick(w->icoGuida, Qt::LeftButton);
        QTest::mouseClick(w->btnVisualizza, Qt::LeftButton);
        QTest::mouseClick(w->imgGuida, Qt::LeftButton);
        QCOMPARE(titles, QStringList(2, QStringLiteral("Riepiloghi fatture proforma emesse.")));
        QTest::mouseClick(w->btnEsci, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(w->lstRecords->count(), 0); // closing empties the list

        w = open(SummaryPeriod::Month, -1);
        QTest::mouseClick(w->icoEsci, Qt::LeftButton);
        QVERIFY(!w->isVisible());
    }

    // The road of one invoice: from the main menu to the editor of 2026, written, totalled,
    // saved and printed, then counted by the summaries and by the chart.
    void oneInvoiceFromTheMainMenu()
    {
        QFile::remove(archive());
        frmFatture->lblFile->clear();
        ShowForm(frmAvvio);
        QTest::mouseClick(frmAvvio->imgProforma, Qt::LeftButton);
        QVERIFY(frmMenuFatture->isVisible());
        frmMenuFatture->txtAnnoFatture->setText(QStringLiteral("2026"));
        QTest::mouseClick(frmMenuFatture->btnApriFatture, Qt::LeftButton);
        QVERIFY(frmFatture->isVisible());

        frmFatture->cmdNuovoClick();
        frmFatture->txtCliente->setText(QStringLiteral("Bianchi Anna"));
        frmFatture->txtData->setText(QStringLiteral("01/09/2026"));
        frmFatture->txtPercIva->setText(QStringLiteral("22"));
        frmFatture->txtQuant[0]->setText(QStringLiteral("2"));
        frmFatture->txtPrezzo[0]->setText(QStringLiteral("50,25"));
        frmFatture->cmdCalcola->click();
        QCOMPARE(frmFatture->txtTotFattura->text(), QStringLiteral("122,61"));
        QVERIFY(frmFatture->cmdSalvaClick());
        m_dialogs->printToFile = m_folder->path(QStringLiteral("fattura.pdf"));
        SetModalHook([](QDialog *d) {
            d->show();
            if (auto *print = d->findChild<QPushButton *>(QStringLiteral("btnStampa")))
                print->click();
        });
        QTest::mouseClick(frmFatture->cmdStampa, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(PdfText(m_folder->path(QStringLiteral("fattura.pdf"))).contains(QStringLiteral("Bianchi Anna")));

        QStringList seen;
        SetModalHook([&](QDialog *d) {
            auto *w = qobject_cast<TSummaryWindow *>(d);
            QVERIFY(w);
            d->show();
            if (w->btnVisualizza) {
                w->cboSelezione->setCurrentIndex(w->period() == SummaryPeriod::Month ? 8 : 2); // September
                w->btnVisualizzaClick();
            }
            seen << QString::number(w->lstRecords->count()) + QLatin1Char(' ') + w->lblTotale->text();
        });
        for (QWidget *b : {frmFatture->cmdRiepAnnuale, frmFatture->cmdRiepMensile, frmFatture->cmdRiepTrimestrale})
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(seen, QStringList(3, QString::fromUtf8("1 € 122,61")));

        frmFatture->close();
        QVERIFY(frmAvvio->isVisible());
        QTest::mouseClick(frmAvvio->imgProforma, Qt::LeftButton);
        QTest::mouseClick(frmMenuFatture->btnApriRiepStats, Qt::LeftButton);
        QVERIFY(frmStatistiche->isVisible());
        frmStatistiche->txtAnno->setText(QStringLiteral("2026"));
        QTest::mouseClick(frmStatistiche->btnApri, Qt::LeftButton);
        QCOMPARE(frmStatistiche->ChartStats->points().at(8).value, 123.0); // September
    }
};

QTEST_MAIN(TestSummaryWindows)
#include "tst_summarywindows.moc"
