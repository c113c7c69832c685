// Pictures of the customer search's result, the re-contact list and the customer export grid
// over a small fixture folder, each window opened from the customer card. The pictures are
// saved in the folder named by VELMORA_SCREENSHOT_DIR when it is set
// (tools/screenshot-registry.sh), otherwise in a temporary folder; either way each must show
// its lines or cells.
#include "archive_windows/ExportWindow.h"
#include "archive_windows/ListWindow.h"
#include "support/CardFixture.h"
#include "support/DocumentRecords.h"
#include "support/ListWindowTools.h"
#include "support/PictureFolder.h"
#include "support/RecordFixtures.h"

#include <QImage>
#include <QTest>

namespace {

// A small customer archive as an office keeps it.
QList<Record> FixtureCustomers()
{
    const char *cards[] = {
        "Cognome=Ferraresi|Nome=Giulia|Ditta=Ferraresi Autoricambi|Recapito=051 234567|CodFisc=FRRGLI82C45A944K"
        "|ComuneRes=Bologna|ProvRes=BO|CapRes=40121|IndirizzoRes=Via Marconi 14|Email=giulia@ferraresi.example"
        "|Note=Preferisce essere contattata al mattino|Questioni=Attende il preventivo per 4 gomme invernali|Ricontatta=S\u00EC",
        "Cognome=Bartoli|Nome=Enrico|Recapito=333 1234567|CodFisc=BRTNRC75L12H501Z|ComuneRes=Roma|ProvRes=RM|CapRes=00185"
        "|IndirizzoRes=Viale Manzoni 3|Note=Cliente dal 2019",
        "Cognome=Rossetti|Nome=Marta|Ditta=Trasporti Rossetti & C.|Recapito=0544 98765|CodFisc=RSSMRT80A41H199P"
        "|ComuneRes=Ravenna|ProvRes=RA|CapRes=48121|PartitaIva=01234567890|Note=Flotta di 12 furgoni"
        "|Questioni=Rinnovo contratto di manutenzione|Ricontatta=S\u00EC",
        "Cognome=De Rossi|Nome=Luca|Recapito=347 7654321|CodFisc=DRSLCU90B01F205Y|ComuneRes=Milano|ProvRes=MI|CapRes=20121"
        "|Note=Pagamento a 30 giorni",
        "Cognome=Vitali|Nome=Chiara|Recapito=049 112233|CodFisc=VTLCHR85D52G224X|ComuneRes=Padova|ProvRes=PD|CapRes=35121"
        "|Note=Sconto 5 \u20AC su ogni cambio gomme",
        "Cognome=Rossi|Nome=Paolo|Ditta=Officina Rossi|Recapito=0541 445566|CodFisc=RSSPLA70E10H294W|ComuneRes=Rimini"
        "|ProvRes=RN|CapRes=47921|Note=Ritira la merce il sabato",
    };
    QList<Record> out;
    for (const char *c : cards)
        out << MakeRecord(CustomerLayout(), QString::fromUtf8(c));
    return out;
}

// The share of pixels of a picture that are dark (text).
double DarkShare(const QImage &image)
{
    qint64 dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(line[x]) < 80;
    }
    return double(dark) / double(qint64(image.width()) * image.height());
}

} // namespace

class TestRegistryPictures : public QObject
{
    Q_OBJECT

    PictureFolder m_pictures;

private slots:
    void pictures()
    {
        CardFixture f(CardKind::Customer);
        QVERIFY(f.ok);
        WriteArchive(f.archive, FixtureCustomers());
        QImage search, recontact, grid; // the list's or grid's cells alone
        Open<TSearchWindow>(f.find("cmdTrova"), [&](TSearchWindow *w) {
            Criterion(w, "txtCognome")->setText("ross");
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            QCOMPARE(w->lstRecords->count(), 3);
            w->lstRecords->setCurrentRow(1);
            m_pictures.save(w, QStringLiteral("search-customers.png"));
            search = w->lstRecords->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            w->closeForm();
        });
        Open<TListWindow>(f.find("cmdRicontatta"), [&](TListWindow *w) {
            QCOMPARE(w->lstRecords->count(), 2);
            m_pictures.save(w, QStringLiteral("recontact-customers.png"));
            recontact = w->lstRecords->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            w->closeForm();
        });
        Open<TExportWindow>(f.find("cmdEsporta"), [&](TExportWindow *w) {
            QCOMPARE(w->gridModel()->rowCount(), 6);
            m_pictures.save(w, QStringLiteral("export-customers.png"));
            grid = w->grdRecords->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            w->closeForm();
        });
        for (const QImage &picture : {search, recontact, grid})
            QVERIFY2(DarkShare(picture) > 0.005, qPrintable(QString::number(DarkShare(picture)))); // lines and cells drawn
        QCOMPARE(f.dialogs.calls.size(), 0);
    }
};

QTEST_MAIN(TestRegistryPictures)
#include "tst_registrypictures.moc"
