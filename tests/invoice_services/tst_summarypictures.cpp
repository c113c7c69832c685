// Pictures of the revenue chart (bars and pie) and of a summary window over a small fixture
// folder, drawn off screen at the size of a maximised window. The pictures are saved in the
// folder named by VELMORA_SCREENSHOT_DIR when it is set (tools/screenshot-summaries.sh),
// otherwise in a temporary folder; either way each must show the months' colours. The printed
// chart is saved beside them as a PDF.
#include "invoice_editor/Fatture.h"
#include "invoice_services/RiepAnnuale.h"
#include "invoice_services/RiepMensile.h"
#include "invoice_services/Statistiche.h"
#include "support/WholeLines.h"
#include "support/InvoiceFixture.h"
#include "support/PictureFolder.h"
#include "support/WindowSetFixture.h"

#include <QImage>
#include <QTest>
#include <memory>

namespace {

bool HasColour(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
    }
    return false;
}

} // namespace

class TestSummaryPictures : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowSetFixture> m_set;
    TempProgramFolder *m_folder = nullptr;
    ScriptedDialogs *m_dialogs = nullptr;
    PictureFolder m_pictures;

private slots:
    void init()
    {
        m_set = std::make_unique<WindowSetFixture>(QDate(2026, 9, 1));
        m_folder = &m_set->folder;
        m_dialogs = &m_set->dialogs;
        WriteInvoiceFixture(m_folder->path("2026.fat"), InvoiceFixtureYear2026());
    }
    void cleanup() { m_set.reset(); }
    void cleanupTestCase() { DestroyWindowSet(); }

    void chart()
    {
        ShowForm(frmStatistiche);
        frmStatistiche->txtAnno->setText(QStringLiteral("2026"));
        frmStatistiche->btnApriClick();
        QVERIFY(frmStatistiche->panContainer->isVisible());
        const QImage bars = m_pictures.save(frmStatistiche, QStringLiteral("chart-bars.png"));
        frmStatistiche->btnTortaClick();
        const QImage pie = m_pictures.save(frmStatistiche, QStringLiteral("chart-pie.png"));
        frmStatistiche->btnBarreClick();
        // The printed page, as a PDF beside the pictures.
        const QString printed = m_pictures.path(QStringLiteral("chart-print.pdf"));
        QFile::remove(printed);
        m_dialogs->printToFile = printed;
        m_dialogs->inputAnswers = {QStringLiteral("1")};
        frmStatistiche->btnStampaClick();
        QVERIFY(QFileInfo(printed).size() > 0);
        for (const QImage &picture : {bars, pie}) {
            QVERIFY(HasColour(picture, 0xFF0000)); // January
            QVERIFY(HasColour(picture, 0x00FF00)); // July
            QVERIFY(HasColour(picture, 0x008000)); // December
        }
    }

    void summaries()
    {
        frmFatture->lblFile->setText(m_folder->path("2026.fat"));
        frmFatture->lblAnno->setText(QStringLiteral("2026"));
        TfrmRiepAnnuale year(frmFatture, frmFatture->yearArchive());
        year.show();
        year.lstRecords->setCurrentRow(2);
        const QImage listed = m_pictures.save(&year, QStringLiteral("summary-year.png"));
        QCOMPARE(year.lstRecords->count(), 7); // the invoice with empty totals is left out
        QVERIFY(HasColour(listed, 0x000000)); // the lines
        QCOMPARE(listed.size(), QSize(1366, 768));
        const QStringList cut = LinesCutByTheList(year); // the maximised list shows its lines whole
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        TfrmRiepMensile month(frmFatture, frmFatture->yearArchive());
        month.lblAnno->setText(QStringLiteral("2026"));
        month.show();
        month.cboSelezione->setCurrentIndex(2);
        m_pictures.save(&month, QStringLiteral("summary-month-choice.png"));
        month.btnVisualizzaClick();
        m_pictures.save(&month, QStringLiteral("summary-month.png"));
        QCOMPARE(month.lstRecords->count(), 2);
    }
};

QTEST_MAIN(TestSummaryPictures)
#include "tst_summarypictures.moc"
