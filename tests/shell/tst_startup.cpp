// Start-up and the long-lived windows: only the login shows at start, moving between windows
// keeps one visible, and only the main menu and the login end the program.
#include "common/Forms.h"
#include "invoice_editor/Fatture.h"
#include "quote_editor/Preventivi.h"
#include "registries/Clienti.h"
#include "shell/Avvio.h"
#include "shell/Password.h"
#include "shell/Startup.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QApplication>
#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT

    QList<QWidget *> visibleTopLevels() const
    {
        QList<QWidget *> out;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                out << w;
        return out;
    }

private slots:
    void init()
    {
        ResetApplicationTerminated();
        CreateWindowSet();
        ShowForm(frmPassword);
    }
    void cleanup() { DestroyWindowSet(); }

    void onlyTheLoginShowsAtStart()
    {
        QCOMPARE(visibleTopLevels(), QList<QWidget *>{frmPassword});
    }

    void movingBetweenWindowsKeepsOneVisible()
    {
        ShowInstead(frmAvvio, frmPassword);
        QCOMPARE(visibleTopLevels(), QList<QWidget *>{frmAvvio});
        ShowInstead(frmClienti, frmAvvio);
        QCOMPARE(visibleTopLevels(), QList<QWidget *>{frmClienti});
        // Closing an area window from the title bar returns to the main menu; nothing is destroyed.
        frmClienti->close();
        QCOMPARE(visibleTopLevels(), QList<QWidget *>{frmAvvio});
        QVERIFY(frmClienti);
        QVERIFY(!ApplicationTerminated());
    }

    void closingTheMainMenuEndsTheProgram()
    {
        ShowInstead(frmAvvio, frmPassword);
        frmAvvio->close();
        QVERIFY(ApplicationTerminated());
    }

    void editorsCarryTheirArchiveLabels()
    {
        QVERIFY(frmPreventivi->findChild<QLabel *>("lblFile"));
        QVERIFY(frmPreventivi->findChild<QLabel *>("lblPosizione"));
        QVERIFY(frmFatture->findChild<QLabel *>("lblFile"));
        QVERIFY(frmFatture->findChild<QLabel *>("lblAnno"));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
