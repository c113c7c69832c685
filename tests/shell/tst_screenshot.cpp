// The whole program from its start: the login shown with the installed password store, the
// initial password typed, the main menu shown. The main menu is saved as a PNG picture, to
// the path in VELMORA_SCREENSHOT when it is set (tools/screenshot-main-menu.sh); with
// VELMORA_SCREENSHOT_AREA set to "preventivi" or "fatture" the year 2026 of that editor is
// opened from its year menu and the editor is saved instead; with "clienti", "fornitori" or
// "magazzino" the card's archive is written from the small fixture in tests/fixtures/cards, the
// card is opened from the main menu on its first record and saved instead.
#include "common/data/CardRecords.h"
#include "invoice_editor/Fatture.h"
#include "registries/Clienti.h"
#include "registries/Fornitori.h"
#include "warehouse/Magazzino.h"
#include "quote_editor/Preventivi.h"
#include "shell/Avvio.h"
#include "shell/MenuFatture.h"
#include "shell/MenuPreventivi.h"
#include "shell/Password.h"
#include "shell/Startup.h"
#include "support/CardFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

namespace {

struct Outcome
{
    bool loginShown = false;
    bool menuShown = false;
    bool loginHidden = false;
    QString picture;
    QSize size;
};
Outcome g_outcome;
QString g_picturePath;

// The cards a picture can show: the area's name, its fixture, its archive, and how the main
// menu opens it.
struct CardArea
{
    const char *area;
    const char *fixture;
    const RecordLayout &(*layout)();
    const QString &fileName;
    void (TfrmAvvio::*open)();
    TCardWindow *(*card)();
};
const std::vector<CardArea> &CardAreas()
{
    static const std::vector<CardArea> areas{
        {"clienti", "../fixtures/cards/Clienti.txt", CustomerLayout, CustomerFileName, &TfrmAvvio::imgClientiClick,
         [] { return static_cast<TCardWindow *>(frmClienti); }},
        {"fornitori", "../fixtures/cards/Fornitori.txt", SupplierLayout, SupplierFileName, &TfrmAvvio::imgFornitoriClick,
         [] { return static_cast<TCardWindow *>(frmFornitori); }},
        {"magazzino", "../fixtures/cards/Magazzino.txt", ProductLayout, ProductFileName, &TfrmAvvio::imgMagazzinoClick,
         [] { return static_cast<TCardWindow *>(frmMagazzino); }},
    };
    return areas;
}
const CardArea *CardAreaNamed(const QString &name)
{
    for (const CardArea &a : CardAreas())
        if (name == QLatin1String(a.area))
            return &a;
    return nullptr;
}

// Runs inside the program's event loop, as a user at the keyboard would.
void LogInAndTakePicture()
{
    g_outcome.loginShown = frmPassword && QTest::qWaitForWindowExposed(frmPassword);
    if (g_outcome.loginShown) {
        QTest::keyClicks(frmPassword->txtPassword, QStringLiteral("vetrinaolmosud"));
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
        g_outcome.menuShown = QTest::qWaitForWindowExposed(frmAvvio);
        g_outcome.loginHidden = !frmPassword->isVisible();
        QWidget *shown = frmAvvio;
        const QString area = qEnvironmentVariable("VELMORA_SCREENSHOT_AREA");
        if (g_outcome.menuShown && area == QStringLiteral("preventivi")) {
            frmAvvio->imgPreventiviClick();
            frmMenuPreventivi->txtAnnoPreventivi->setText(QStringLiteral("2026"));
            frmMenuPreventivi->btnApriPreventiviClick();
            shown = frmPreventivi;
        } else if (g_outcome.menuShown && area == QStringLiteral("fatture")) {
            frmAvvio->imgProformaClick();
            frmMenuFatture->txtAnnoFatture->setText(QStringLiteral("2026"));
            frmMenuFatture->btnApriFattureClick();
            shown = frmFatture;
        } else if (const CardArea *card = CardAreaNamed(area); g_outcome.menuShown && card) {
            (frmAvvio->*card->open)();
            card->card()->cmdPrimoClick();
            shown = card->card();
        }
        if (g_outcome.menuShown && QTest::qWaitForWindowExposed(shown)) {
            if (shown != frmAvvio)
                shown->resize(1366, 768); // the size of a maximised window on a common screen
            QTest::qWait(200);
            QCoreApplication::processEvents();
            const QImage shot = shown->grab().toImage();
            g_outcome.size = shot.size();
            if (shot.save(g_picturePath, "PNG"))
                g_outcome.picture = g_picturePath;
        }
        ShowInstead(frmAvvio, shown); // back to the main menu, whose exit ends the program
    }
    frmAvvio->imgEsciClick(); // ends the program
}

void ScheduleUser() { QTimer::singleShot(0, [] { LogInAndTakePicture(); }); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ScheduleUser)

class TestScreenshot : public QObject
{
    Q_OBJECT
private slots:
    void programStartsAndLogsIn();
};

void TestScreenshot::programStartsAndLogsIn()
{
    // A program folder of its own holding the installed store, unless the caller gives one.
    QTemporaryDir temp;
    QString folder = qEnvironmentVariable("VELMORA_PROGRAM_DIR");
    if (folder.isEmpty()) {
        folder = temp.path();
        qputenv("VELMORA_PROGRAM_DIR", folder.toLocal8Bit());
    }
    const QString store = QDir(folder).filePath(QStringLiteral("unins000.dll"));
    if (!QFile::exists(store))
        QVERIFY(QFile::copy(QFINDTESTDATA("../../data/unins000.dll"), store));
    // The cards are shown filled from the fixture.
    const QString area = qEnvironmentVariable("VELMORA_SCREENSHOT_AREA");
    if (const CardArea *card = CardAreaNamed(area))
        QVERIFY(WriteCardFixture(QFINDTESTDATA(card->fixture), card->layout(), QDir(folder).filePath(card->fileName)) > 0);
    g_picturePath = qEnvironmentVariable("VELMORA_SCREENSHOT");
    if (g_picturePath.isEmpty())
        g_picturePath = temp.filePath(QStringLiteral("menu.png"));

    static char name[] = "velmora";
    static char *argv[] = {name, nullptr};
    int argc = 1;
    QCOMPARE(RunProgram(argc, argv), 0);

    QVERIFY(g_outcome.loginShown);
    QVERIFY(g_outcome.menuShown);
    QVERIFY(g_outcome.loginHidden);
    QCOMPARE(g_outcome.picture, g_picturePath);
    QVERIFY(!g_outcome.size.isEmpty());
}

QTEST_APPLESS_MAIN(TestScreenshot)
#include "tst_screenshot.moc"
