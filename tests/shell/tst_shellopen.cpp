// The shell-open routine, the guide window and the links of the about and splash boxes.
#include "support/ShellFixture.h"

#include "common/Dialogs.h"
#include "shared_dialogs/Guida.h"
#include "shell/Info.h"
#include "shared_dialogs/OpenURL.h"
#include "shell/Splash.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QTest>
#include <memory>

// Each case installs ScriptedDialogs, which records every text handed to the shell under
// DialogCall::Shell. The cases then compare those records rather than watching what opens.
class TestShellOpen : public QObject
{
    Q_OBJECT
private slots:
    void openHandsTheCommandOn_data();
    void openHandsTheCommandOn();
    void guidePdfLink();
    void guideShowsEachCallersText();
    void guideTopics();
    void aboutAndSplashLinks();
};

void TestShellOpen::openHandsTheCommandOn_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("scheme");
    // For a file row, the target is compared exactly with the URL's local path. For other rows,
    // the URL string need only start with it, so text after the link is allowed.
    QTest::addColumn<QString>("target"); // local path, or the whole link
    // The path holds a blank, so it is passed quoted through QuotedPath. It must still come back
    // as one local path with the blank intact.
    QTest::newRow("file with blanks") << QuotedPath(QStringLiteral("/home/ditta/Velmora dati/Fatture.xls")) << "file"
                                      << "/home/ditta/Velmora dati/Fatture.xls";
    QTest::newRow("web page") << MakerWebPage << "https" << "https://www.velmora.example";
    QTest::newRow("mailto link") << QStringLiteral("\"mailto:anna.rossi@esempio.it\"") << "mailto" << "mailto:anna.rossi@esempio.it";
    QTest::newRow("about mail link") << AboutMailCommand() << "mailto" << "mailto:info@velmora.example";
}

void TestShellOpen::openHandsTheCommandOn()
{
    QFETCH(QString, command);
    QFETCH(QString, scheme);
    QFETCH(QString, target);
    ScriptedDialogs dialogs;
    TMisc::Open(command);
    // The command must reach the shell exactly once and unchanged, quotes included. The scheme and
    // target checks below run on ShellTargetUrl's reading of that same command.
    QCOMPARE(dialogs.texts(DialogCall::Shell), QStringList{command}); // handed on as it stands
    const QUrl url = ShellTargetUrl(command);
    QCOMPARE(url.scheme(), scheme);
    if (scheme == QStringLiteral("file"))
        QCOMPARE(url.toLocalFile(), target);
    else
        QVERIFY2(url.toString().startsWith(target), qPrintable(url.toString()));
}

void TestShellOpen::guidePdfLink()
{
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    TfrmGuida guide(nullptr);
    guide.show();
    // The link and the PDF image open the same file, so two identical records are expected. Each
    // record is the quoted path of Guida.pdf inside the temporary program folder.
    QTest::mouseClick(guide.lnkWeb, Qt::LeftButton);
    QTest::mouseClick(guide.imgPDF, Qt::LeftButton);
    const QString expected = QLatin1Char('"') + folder.path(QStringLiteral("Guida.pdf")) + QLatin1Char('"');
    QCOMPARE(dialogs.texts(DialogCall::Shell), (QStringList{expected, expected}));
    QCOMPARE(guide.lnkWeb->styleSheet(), QStringLiteral("color: #00008B;"));
    QVERIFY(guide.isVisible()); // the guide stays open
    QTest::mouseClick(guide.btnChiudi, Qt::LeftButton);
    QVERIFY(!guide.isVisible());
}

void TestShellOpen::guideShowsEachCallersText()
{
    QStringList seen;
    // The recorder receives each dialog ShowGuide opens while the dialog still exists. Its title
    // and text are read there, before the dialog is destroyed.
    ModalRecorder modal([&](QDialog *d) {
        auto *g = qobject_cast<TfrmGuida *>(d);
        QVERIFY(g);
        QVERIFY(g->txtGuida->isReadOnly());
        // Only the first 20 characters of the body are kept. "Testo del primo argomento" becomes
        // "Testo del primo argo", while "Altro testo" is shorter and stays whole.
        seen << g->lblTitolo->text() + QLatin1Char('|') + g->txtGuida->toPlainText().left(20);
    });
    QWidget owner;
    ShowGuide(&owner, {QStringLiteral("Primo."), QStringLiteral("Testo del primo argomento")});
    ShowGuide(&owner, {QStringLiteral("Secondo."), QStringLiteral("Altro testo")});
    QCOMPARE(seen, (QStringList{"Primo.|Testo del primo argo", "Secondo.|Altro testo"}));
    QVERIFY(owner.findChildren<TfrmGuida *>().isEmpty()); // destroyed after each use
}

void TestShellOpen::guideTopics()
{
    // Each topic function is paired with the exact title it must return.
    const std::pair<GuideTopic (*)(), const char *> topics[] = {
        {GuideAvvio, "Uno sguardo a Velmora."},
        {GuidePreventivi, "Applicazione Emissione Preventivi."},
        {GuideFatture, "Applicazione Emissione Fatture Proforma."},
        {GuideInventario, "Applicazione Inventario Merce."},
        {GuideClienti, "Applicazione Anagrafica Clienti."},
        {GuideFornitori, "Applicazione Archivio Fornitori."},
        {GuideMagazzino, "Applicazione Magazzino Prodotti."},
        {GuideExpClienti, "Esportazione archivio clienti in Microsoft Excel."},
        {GuideExpFornitori, "Esportazione archivio fornitori in Microsoft Excel."},
        {GuideExpMagazzino, "Esportazione archivio beni e servizi in Microsoft Excel."},
        {GuideExpPreventivi, "Esportazione archivio preventivi in Microsoft Excel."},
        {GuideExpFatture, "Esportazione archivio fatture proforma in Microsoft Excel."},
        {GuideRiepiloghi, "Riepiloghi fatture proforma emesse."},
        {GuideStatistiche, "Grafici statistici incassi mensili."},
    };
    for (const auto &[topic, title] : topics) {
        const GuideTopic t = topic();
        QCOMPARE(t.title, QString::fromUtf8(title));
        // Paragraphs are separated by a blank line written as CRLF CRLF. Each topic needs at least
        // three, each non-empty, without surrounding blanks, and with no stray CR or LF inside.
        const QStringList paragraphs = t.text.split(QStringLiteral("\r\n\r\n"));
        QVERIFY2(paragraphs.size() >= 3, title);
        for (const QString &p : paragraphs) {
            QVERIFY2(!p.trimmed().isEmpty() && p == p.trimmed(), title);
            QVERIFY2(!p.contains(QLatin1Char('\n')) && !p.contains(QLatin1Char('\r')), title);
        }
    }
}

void TestShellOpen::aboutAndSplashLinks()
{
    ScriptedDialogs dialogs;
    TfrmInfo info(nullptr);
    info.show();
    // The link shows the maker's mail address. Clicking it or the mail image instead hands the
    // shell a quoted mailto with subject and body.
    QCOMPARE(info.lnkWeb->text(), MakerEmail);
    QTest::mouseClick(info.lnkWeb, Qt::LeftButton);
    QTest::mouseClick(info.imgEmail, Qt::LeftButton);
    const QString mail = QStringLiteral("\"mailto:info@velmora.example?subject=Software Velmora&body=Salve, desidererei avere le "
                                        "seguenti informazioni sul software in oggetto:\"");
    QCOMPARE(dialogs.texts(DialogCall::Shell), (QStringList{mail, mail}));

    // The about box's records are cleared so the splash clicks below are counted alone.
    dialogs.clear();
    TfrmSplash splash(nullptr);
    splash.show();
    QVERIFY(splash.windowTitle().startsWith(QStringLiteral(" Velmora")));
    QTest::mouseClick(splash.lnkWeb, Qt::LeftButton);
    QTest::mouseClick(splash.imgWeb, Qt::LeftButton);
    // The splash link and image both hand the shell MakerWebPage as it stands, once per click.
    QCOMPARE(dialogs.texts(DialogCall::Shell), (QStringList{MakerWebPage, MakerWebPage}));
    QTest::mouseClick(splash.btnChiudi, Qt::LeftButton);
    QVERIFY(!splash.isVisible());
}

QTEST_MAIN(TestShellOpen)
#include "tst_shellopen.moc"
