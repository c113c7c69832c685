// The program's windows at their sizes: the maximised summaries laid out at any size, the
// revenue chart's month names whole, and every VAT and number box wide enough for its longest
// text without overlapping a control beside it.
#include "common/Controls.h"
#include "common/QtTranslations.h"
#include "invoice_editor/Fatture.h"
#include "invoice_services/RevenueChart.h"
#include "invoice_services/RiepAnnuale.h"
#include "invoice_services/RiepMensile.h"
#include "invoice_services/RiepTrimestrale.h"
#include "invoice_services/Statistiche.h"
#include "quote_editor/Preventivi.h"
#include "shared_dialogs/Numerazione.h"
#include "shared_dialogs/data/NumberingSettings.h"
#include "shell/Startup.h"
#include "support/ShownWhole.h"
#include "support/WindowSetFixture.h"
#include "warehouse/Giacenza.h"
#include "warehouse/ImportaMagazzino.h"
#include "warehouse/Magazzino.h"
#include "warehouse/Riepilogo.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <map>

class TestDeskSizes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(InstallQtTranslations()); }
    void cleanupTestCase() { DestroyWindowSet(); }

    // The inventory and the invoice summaries: opened maximised with the ordinary title bar
    // (close, minimise, maximise), their pages centred in the window at any size.
    void maximisedSummaries_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *w : {"frmRiepilogo", "frmRiepAnnuale", "frmRiepMensile", "frmRiepTrimestrale"})
            QTest::newRow(w) << w;
    }
    void maximisedSummaries()
    {
        QFETCH(QString, window);
        WindowSetFixture f(QDate::currentDate());
        frmFatture->lblFile->setText(f.folder.path(QStringLiteral("2026.fat")));
        QWidget owner;
        const std::map<QString, std::function<TListWindow *()>> make{
            {"frmRiepilogo", [&] { return new TfrmRiepilogo(&owner); }},
            {"frmRiepAnnuale", [&] { return new TfrmRiepAnnuale(frmFatture, frmFatture->yearArchive()); }},
            {"frmRiepMensile", [&] { return new TfrmRiepMensile(frmFatture, frmFatture->yearArchive()); }},
            {"frmRiepTrimestrale", [&] { return new TfrmRiepTrimestrale(frmFatture, frmFatture->yearArchive()); }},
        };
        std::unique_ptr<TListWindow> w(make.at(window)());
        QVERIFY(w->windowState().testFlag(Qt::WindowMaximized));
        const Qt::WindowFlags flags = w->windowFlags();
        for (Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                    Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint})
            QVERIFY2(flags & hint, qPrintable(QString::number(int(hint), 16)));
        QVERIFY(!(flags & Qt::MSWindowsFixedSizeDialogHint));
        QCOMPARE(w->minimumSize(), QSize(1016, 713));
        QVERIFY(w->maximumSize() != w->minimumSize());
        w->show();
        w->setWindowState(Qt::WindowNoState);
        w->resize(1366, 768);
        QTRY_COMPARE(w->size(), QSize(1366, 768));
        // The results page takes the window's width: its list, find box and instructions grow,
        // the buttons on the right keep their distance from the edge; other pages stay centred.
        QCOMPARE(w->panContainer->geometry(), QRect(0, (768 - 713) / 2, 1366, 713));
        QCOMPARE(w->lstRecords->geometry(), QRect(30, 142, 1366 - 60, 400));
        QCOMPARE(w->txtTrova->geometry(), QRect(30, 100, 840 + 350, 30));
        QCOMPARE(w->btnTrova->geometry(), QRect(886 + 350, 100, 100, 30));
        QCOMPARE(w->btnStampa->geometry(), QRect(700 + 350, 648, 160, 34));
        int pages = 0;
        for (QWidget *page : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (page == w->panContainer || page->size() != QSize(1016, 713))
                continue;
            ++pages;
            QCOMPARE(page->pos(), QPoint((1366 - 1016) / 2, (768 - 713) / 2));
        }
        QCOMPARE(pages, window == "frmRiepMensile" || window == "frmRiepTrimestrale" ? 1 : 0);
        // At the design size the page is the design's.
        w->resize(1016, 713);
        QTRY_COMPARE(w->size(), QSize(1016, 713));
        QCOMPARE(w->panContainer->geometry(), QRect(0, 0, 1016, 713));
        QCOMPARE(w->lstRecords->geometry(), QRect(30, 142, 956, 400));
        w->closeForm();
        w.reset();
    }

    // The revenue chart shows every month's name whole under its bar and in the legend, bars or
    // pie; the names are never cut with dots.
    void chartTextsShownWhole_data()
    {
        QTest::addColumn<bool>("pie");
        QTest::newRow("bars") << false;
        QTest::newRow("pie") << true;
    }
    void chartTextsShownWhole()
    {
        QFETCH(bool, pie);
        WindowSetFixture f(QDate::currentDate());
        ShowForm(frmStatistiche);
        frmStatistiche->txtAnno->setText(QStringLiteral("2026"));
        frmStatistiche->btnApriClick();
        TRevenueChart *chart = frmStatistiche->ChartStats;
        QCOMPARE(chart->points().size(), 12);
        chart->setKind(pie ? RevenueChartKind::Pie : RevenueChartKind::Bars);
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        QStringList shown;
        for (QGraphicsItem *item : chart->scene()->items())
            if (auto *text = dynamic_cast<QGraphicsTextItem *>(item); text && text->isVisible())
                shown << text->toPlainText();
        for (const QString &text : shown)
            QVERIFY2(!text.endsWith(QStringLiteral("...")) && !text.endsWith(QChar(0x2026)), qPrintable(text));
        for (const RevenueMonth &m : chart->points()) {
            // The legend names every month in full.
            QVERIFY2(shown.contains(m.label), qPrintable(m.label + QStringLiteral(" in ") + shown.join(QLatin1Char('|'))));
        }
        QCOMPARE(bool(chart->monthAxis()), !pie);
        const QStringList cut = CutTexts(frmStatistiche);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        frmStatistiche->hide();
    }

    // The editors' company and customer VAT number boxes show the eleven digits whole.
    void vatBoxesShowElevenDigits_data()
    {
        QTest::addColumn<bool>("invoices");
        QTest::addColumn<bool>("customer");
        QTest::newRow("frmPreventivi txtIvaDitta") << false << false;
        QTest::newRow("frmPreventivi txtIvaCliente") << false << true;
        QTest::newRow("frmFatture txtIvaDitta") << true << false;
        QTest::newRow("frmFatture txtIvaCliente") << true << true;
    }
    void vatBoxesShowElevenDigits()
    {
        QFETCH(bool, invoices);
        QFETCH(bool, customer);
        WindowSetFixture f(QDate::currentDate());
        TDocumentEditor *editor = invoices ? static_cast<TDocumentEditor *>(frmFatture) : frmPreventivi;
        ShowForm(editor);
        TEdit *box = customer ? editor->txtIvaCliente : editor->txtIvaDitta;
        for (const char *digits : {"12345678901", "00000000000", "88888888888"})
            QVERIFY2(EditShowsWhole(box, QLatin1String(digits)), digits);
        const QStringList cut = CutTexts(editor);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        editor->hide();
    }

    // Every number box shows its longest text whole in its own font: its character limit of the
    // widest digits (with the decimal comma where the box takes one), in every row of the
    // editors, and no box overlaps a control beside it.
    void numberBoxesShowTheirLongestText_data()
    {
        QTest::addColumn<QString>("window");
        // Each box as "name length" with "," after it where the box takes the decimal comma; a
        // row box stands for its 30 rows. One row a window: the window set is made once for all
        // of its boxes.
        QTest::addColumn<QStringList>("boxes");
        const QStringList editorBoxes{"txtQuant 6 ,", "txtPrezzo 10 ,", "txtPercSconto 6 ,", "txtPercIva 10 ,"};
        QTest::newRow("frmPreventivi") << "frmPreventivi" << editorBoxes;
        QTest::newRow("frmFatture") << "frmFatture" << editorBoxes;
        QTest::newRow("frmMagazzino") << "frmMagazzino"
                                      << QStringList{"txtGiacenza 15", "txtSottoscorta 15", "txtCosto 15 ,", "txtValore 15 ,",
                                                     "txtPrezzo 15 ,", "txtPercIva 2", "txtPrezzo_con_Iva 15 ,"};
        const QString stock = QString::number(StockBoxLength);
        QTest::newRow("frmGiacenza") << "frmGiacenza"
                                     << QStringList{"txtGiacenza " + stock, "txtAggiunta " + stock, "txtTotale " + stock};
        QTest::newRow("frmNumerazione") << "frmNumerazione" << QStringList{"txtInizio 5"};
        QTest::newRow("frmImportaMagazzino") << "frmImportaMagazzino" << QStringList{"txtQuant 6 ,"};
    }
    void numberBoxesShowTheirLongestText()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, boxes);
        WindowSetFixture f(QDate::currentDate());
        std::unique_ptr<QWidget> dialog;
        QWidget *shown = nullptr;
        if (window == QLatin1String("frmPreventivi"))
            shown = frmPreventivi;
        else if (window == QLatin1String("frmFatture"))
            shown = frmFatture;
        else if (window == QLatin1String("frmMagazzino"))
            shown = frmMagazzino;
        if (shown) {
            ShowForm(shown);
        } else {
            if (window == QLatin1String("frmGiacenza"))
                dialog = std::make_unique<TfrmGiacenza>(frmMagazzino);
            else if (window == QLatin1String("frmImportaMagazzino"))
                dialog = std::make_unique<TfrmImportaMagazzino>(frmPreventivi);
            else
                dialog = std::make_unique<TNumberingDialog>(frmPreventivi, QuoteNumberingSection, true);
            dialog->show();
            shown = dialog.get();
        }
        for (const QString &spec : boxes) {
            const QStringList parts = spec.split(QLatin1Char(' '));
            const QString box = parts.at(0);
            const int length = parts.at(1).toInt();
            const bool comma = parts.size() > 2;
            QList<TEdit *> edits;
            const QRegularExpression name(QStringLiteral("^%1(\\d\\d)?$").arg(box));
            for (TEdit *e : shown->findChildren<TEdit *>(name))
                edits << e;
            const bool rowBox = (shown == frmPreventivi || shown == frmFatture) && box != QLatin1String("txtPercIva");
            QVERIFY2(edits.size() == (rowBox ? DocumentRowCount : 1), qPrintable(box));
            QStringList texts;
            for (QChar digit = u'0'; digit <= u'9'; digit = QChar(digit.unicode() + 1)) {
                texts << QString(length, digit);
                if (comma)
                    texts << QString(length - 3, digit) + QLatin1Char(',') + QString(2, digit);
            }
            for (TEdit *e : edits) {
                if (e->userMaxLength() > 0)
                    QCOMPARE(e->userMaxLength(), length);
                e->ensurePolished();
                const QFontMetrics metrics(e->font());
                const int room = TextRoom(e);
                for (const QString &text : texts)
                    QVERIFY2(metrics.horizontalAdvance(text) <= room,
                             qPrintable(QStringLiteral("%1 \"%2\": %3 px in %4").arg(e->objectName(), text).arg(metrics.horizontalAdvance(text)).arg(room)));
                if (e->isVisible())
                    QVERIFY2(EditShowsWhole(e, texts.last()), qPrintable(e->objectName()));
                const QStringList overlaps = Overlaps(e);
                QVERIFY2(overlaps.isEmpty(), qPrintable(e->objectName() + QStringLiteral(" overlaps ") + overlaps.join(QStringLiteral(", "))));
            }
        }
        if (dialog)
            dialog.reset();
        else
            shown->hide();
    }
};

QTEST_MAIN(TestDeskSizes)
#include "tst_desk_sizes.moc"
