// Handing a target to the desktop with a real opener: a stand-in "xdg-open" first on the PATH
// records what it is given and ends well or with a failure. The window goes on while the opener
// runs; a failure is told with the warning that names the target, a success shows nothing. The
// opener is the application object's until it answers, and goes with the program unheard.
#include "common/Dialogs.h"
#include "archive_windows/ExportWindow.h"
#include "common/data/Messages.h"
#include "shared_dialogs/AllegaCartella.h"
#include "support/CardFixture.h"
#include "support/ListWindowTools.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <signal.h>

namespace {

// A stand-in opener in a folder of its own put first on the PATH for the life of the object:
// it writes its arguments, one a line, into "argomenti", waits until "via" exists (so that the
// test sees the window go on while it runs), then ends with the given exit code.
class FakeOpener
{
public:
    explicit FakeOpener(int exitCode, bool present = true) : m_path(qgetenv("PATH"))
    {
        if (present) {
            QFile script(m_bin.filePath(QStringLiteral("xdg-open")));
            const QByteArray text = "#!/bin/sh\n"
                                    "printf '%s\\n' \"$@\" > '"
                                    + argsPath().toLocal8Bit() + ".tmp' && mv '" + argsPath().toLocal8Bit() + ".tmp' '"
                                    + argsPath().toLocal8Bit() + "'\n"
                                    "i=0\n"
                                    "while [ ! -e '" + goPath().toLocal8Bit() + "' ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done\n"
                                    "exit " + QByteArray::number(exitCode) + "\n";
            if (script.open(QIODevice::WriteOnly) && script.write(text) == text.size())
                ready = script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
            ready = true;
        }
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
    }
    ~FakeOpener()
    {
        release();
        qputenv("PATH", m_path);
    }
    // Lets the opener end.
    void release() const
    {
        QFile go(goPath());
        if (go.open(QIODevice::WriteOnly))
            go.close();
    }
    QString argsPath() const { return m_bin.filePath(QStringLiteral("argomenti")); }
    QString goPath() const { return m_bin.filePath(QStringLiteral("via")); }
    // The arguments the opener received; empty until it has started.
    QStringList received() const
    {
        QFile f(argsPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    bool ready = false;

private:
    QTemporaryDir m_bin;
    QByteArray m_path;
};

// The desktop openers started and not yet answered: the application object's processes.
QList<QProcess *> OpenerProcesses()
{
    return QCoreApplication::instance()->findChildren<QProcess *>(QString(), Qt::FindDirectChildrenOnly);
}

struct Route
{
    CardKind card;
    QString expectedTarget; // the one argument the opener gets
    QString warning;        // the warning when it fails
    std::function<void(CardFixture &)> act;
};

QString FileWarning(const QString &path)
{
    return QString::fromUtf8("Attenzione: non è stato possibile aprire il file %1.\r\n\r\nVerificare che il file esista e che "
                             "sul computer sia installato un programma in grado di aprirlo.")
        .arg(QDir::toNativeSeparators(path));
}

CardKind CardOf(const QString &route)
{
    return route == QLatin1String("web search") ? CardKind::Product
           : route == QLatin1String("attachment") ? CardKind::Supplier
                                                  : CardKind::Customer;
}

// What a route hands the desktop and how it does it, over the card CardOf names.
Route RouteOf(const QString &name, const TempProgramFolder &folder)
{
    if (name == QLatin1String("e-mail")) {
        return {CardKind::Customer, QStringLiteral("mailto:anna.rossi@esempio.it"),
                QString::fromUtf8("Attenzione: non è stato possibile aprire un nuovo messaggio di posta elettronica per "
                                  "l'indirizzo anna.rossi@esempio.it.\r\n\r\nVerificare che sul computer sia installato e "
                                  "configurato un programma di posta elettronica."),
                [](CardFixture &f) {
                    f.find<QLineEdit>(QStringLiteral("txtEmail"))->setText(QStringLiteral("anna.rossi@esempio.it"));
                    QTest::mouseClick(f.find(QStringLiteral("btnEmail")), Qt::LeftButton);
                }};
    }
    if (name == QLatin1String("web search")) {
        return {CardKind::Product, QStringLiteral("https://www.google.com/search?q=Pirelli%20P7"),
                QString::fromUtf8("Attenzione: non è stato possibile aprire la pagina web "
                                  "https://www.google.com/search?q=Pirelli P7.\r\n\r\nVerificare che sul computer sia "
                                  "installato un browser per la navigazione in Internet."),
                [](CardFixture &f) {
                    f.set(QStringLiteral("Marca=Pirelli|Modello=P7"));
                    QTest::mouseClick(f.find(QStringLiteral("cmdWeb")), Qt::LeftButton);
                }};
    }
    if (name == QLatin1String("attachment")) {
        const QString path = folder.path(QStringLiteral("Documenti_Allegati/contratto firmato.pdf"));
        return {CardKind::Supplier, QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded()), FileWarning(path),
                [](CardFixture &f) {
                    f.card->lblFile[1]->setText(QStringLiteral("contratto firmato.pdf"));
                    SetModalHook([](QDialog *d) {
                        auto *w = qobject_cast<TfrmAllegaCartella *>(d);
                        QVERIFY(w);
                        w->show();
                        w->btnApri[1]->click();
                        QVERIFY(w->isVisible());
                        w->btnAnnulla->click();
                    });
                    QTest::mouseClick(f.find(QStringLiteral("cmdFile")), Qt::LeftButton);
                    SetModalHook({});
                }};
    }
    const QString path = folder.path(QStringLiteral("Clienti.xls"));
    return {CardKind::Customer, QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded()), FileWarning(path),
            [](CardFixture &f) {
                Open<TExportWindow>(f.find(QStringLiteral("cmdEsporta")), [](TExportWindow *w) {
                    w->cmdEsportaClick(); // written, then "Sì" to opening it
                    w->closeForm();
                });
            }};
}

} // namespace

class TestDesktopOpener : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase() { DestroyWindowSet(); }

    void openerOutcomeIsTold_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("exitCode");
        for (const char *route : {"e-mail", "web search", "attachment", "export"}) {
            QTest::newRow((QByteArray(route) + ", opened").constData()) << QString::fromLatin1(route) << 0;
            QTest::newRow((QByteArray(route) + ", nothing to open it with").constData()) << QString::fromLatin1(route) << 3;
        }
        QTest::newRow("attachment, file not found") << QStringLiteral("attachment") << 2;
    }
    void openerOutcomeIsTold()
    {
        QFETCH(QString, route);
        QFETCH(int, exitCode);
        FakeOpener opener(exitCode);
        QVERIFY(opener.ready);
        CardFixture f(CardOf(route));
        QVERIFY(f.ok);
        const Route r = RouteOf(route, f.folder);
        f.dialogs.desktopOpener = true;

        r.act(f);
        // The window went on: the opener has the target and is still running, nothing told yet.
        QTRY_VERIFY_WITH_TIMEOUT(!opener.received().isEmpty(), 20000);
        QCOMPARE(opener.received(), QStringList{r.expectedTarget});
        QCOMPARE(f.dialogs.count(DialogCall::Shell), 1);
        QCOMPARE(f.dialogs.count(DialogCall::Notice), 0);
        QVERIFY(f.dialogs.shellOutcomes.isEmpty());
        QCOMPARE(OpenerProcesses().size(), 1); // the application's while it runs

        opener.release();
        QTRY_COMPARE_WITH_TIMEOUT(f.dialogs.shellOutcomes.size(), 1, 20000);
        QTRY_VERIFY(OpenerProcesses().isEmpty()); // and gone once it has answered
        QCOMPARE(f.dialogs.shellOutcomes.first(), exitCode == 0);
        if (exitCode == 0) {
            QCOMPARE(f.dialogs.count(DialogCall::Notice), 0);
        } else {
            QCOMPARE(f.dialogs.count(DialogCall::Notice), 1);
            QCOMPARE(f.dialogs.lastNotice().kind, NoticeKind::Warning);
            QCOMPARE(f.dialogs.lastNotice().text, r.warning);
        }
    }

    // The program ending while the opener runs: the application object takes the opener with it
    // when it goes. Nothing is told then, and no opener is left running.
    void openerGoesWithTheProgram()
    {
        FakeOpener opener(3);
        QVERIFY(opener.ready);
        CardFixture f(CardOf(QStringLiteral("e-mail")));
        QVERIFY(f.ok);
        f.dialogs.desktopOpener = true;
        RouteOf(QStringLiteral("e-mail"), f.folder).act(f);
        QTRY_VERIFY_WITH_TIMEOUT(!opener.received().isEmpty(), 20000);
        const QList<QProcess *> running = OpenerProcesses();
        QCOMPARE(running.size(), 1);
        const qint64 pid = running.first()->processId();
        QVERIFY(pid > 0 && ::kill(pid_t(pid), 0) == 0);
        delete running.first(); // what the application object does with its children as it goes
        QCOMPARE(::kill(pid_t(pid), 0), -1); // stopped and reaped
        QTest::qWait(200);
        QVERIFY(f.dialogs.shellOutcomes.isEmpty());
        QCOMPARE(f.dialogs.count(DialogCall::Notice), 0);
    }

    // No opener on the PATH at all: the warning at once.
    void missingOpenerWarnsAtOnce()
    {
        FakeOpener opener(0, false);
        qputenv("PATH", QFile::encodeName(QDir::tempPath() + QStringLiteral("/velmora-senza-opener")));
        CardFixture f(CardOf(QStringLiteral("e-mail")));
        QVERIFY(f.ok);
        f.dialogs.desktopOpener = true;
        const Route r = RouteOf(QStringLiteral("e-mail"), f.folder);
        r.act(f);
        QCOMPARE(f.dialogs.shellOutcomes, QList<bool>{false});
        QCOMPARE(f.dialogs.count(DialogCall::Notice), 1);
        QCOMPARE(f.dialogs.lastNotice().text, r.warning);
    }
};

QTEST_MAIN(TestDesktopOpener)
#include "tst_desktopopener.moc"
