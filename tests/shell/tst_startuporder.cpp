// The whole program from its start: the login window is created and shown alone, the rest of
// the window set follows once the login has been painted, and a user who acts on the login
// before that still finds every window there.
#include "invoice_editor/Fatture.h"
#include "quote_editor/Preventivi.h"
#include "shell/Avvio.h"
#include "shell/Password.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

namespace {

struct Outcome
{
    bool loginAloneAtFirstTurn = false;
    bool setAfterPaint = false;
    bool onlyLoginVisible = false;
    bool menuShown = false;
};
Outcome g_outcome;
std::function<void()> g_user; // what the user does once the event loop runs

void ScheduleUser()
{
    QTimer::singleShot(0, [] {
        g_outcome.loginAloneAtFirstTurn = frmPassword && frmPassword->isVisible() && !frmAvvio && !frmPreventivi;
        if (g_user)
            g_user();
        if (frmPassword)
            frmPassword->cmdEsciClick(); // ends the program
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ScheduleUser)

class TestStartupOrder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    int run(std::function<void()> user)
    {
        g_outcome = Outcome();
        g_user = std::move(user);
        static char name[] = "velmora";
        static char *argv[] = {name, nullptr};
        int argc = 1;
        return RunProgram(argc, argv);
    }

private slots:
    void initTestCase()
    {
        qputenv("VELMORA_PROGRAM_DIR", m_folder.path().toLocal8Bit());
        QVERIFY(QFile::copy(QFINDTESTDATA("../../data/unins000.dll"), QDir(m_folder.path()).filePath(QStringLiteral("unins000.dll"))));
    }

    void loginFirstThenTheRest()
    {
        QCOMPARE(run([] {
                     g_outcome.setAfterPaint = QTest::qWaitForWindowExposed(frmPassword) && QTest::qWaitFor([] { return frmPreventivi != nullptr; }, 500) && frmAvvio && frmFatture;
                     QList<QWidget *> visible;
                     for (QWidget *w : QApplication::topLevelWidgets())
                         if (w->isVisible())
                             visible << w;
                     g_outcome.onlyLoginVisible = visible == QList<QWidget *>{frmPassword};
                 }),
                 0);
        QVERIFY(g_outcome.loginAloneAtFirstTurn);
        QVERIFY(g_outcome.setAfterPaint);
        QVERIFY(g_outcome.onlyLoginVisible);
    }

    void actingBeforeTheRestIsCreatedFindsEveryWindow()
    {
        QCOMPARE(run([] {
                     QTest::keyClicks(frmPassword->txtPassword, QStringLiteral("vetrinaolmosud"));
                     QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
                     g_outcome.menuShown = frmAvvio && frmAvvio->isVisible() && !frmPassword->isVisible() && frmPreventivi;
                     ShowInstead(frmPassword, frmAvvio);
                 }),
                 0);
        QVERIFY(g_outcome.loginAloneAtFirstTurn);
        QVERIFY(g_outcome.menuShown);
    }
};

QTEST_APPLESS_MAIN(TestStartupOrder)
#include "tst_startuporder.moc"
