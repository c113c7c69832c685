// The user guide "Guida.pdf": every topic of the guide window whole on the pages, and the file
// installed beside the program holding those texts.
#include "report/data/TextMetrics.h"
#include "shell/data/GuideBook.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The texts of the pages in drawing order, one blank between lines.
QString PrintedText(const PreparedReport &report)
{
    // Gathers every Text draw item from all pages in drawing order. Joining with a space and
    // simplifying turns line breaks and runs of blanks into single spaces, so a topic that wraps
    // across lines or pages can still be found as one flat string.
    QStringList lines;
    for (const PreparedPage &page : report.pages)
        for (const DrawItem &item : page.items)
            if (item.kind == DrawItem::Text)
                lines << item.text;
    return lines.join(QLatin1Char(' ')).simplified();
}

// Gives an expected title or text the same flattened form as PrintedText, so that "\r\n\r\n"
// paragraph breaks and wrapped lines compare equal to single spaces.
QString Flat(const QString &text) { return PrintableText(text).simplified(); }

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    // An unopenable file reads as an empty array, so a missing file fails the later startsWith or
    // QCOMPARE check instead of stopping the test some other way.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // True only when the file opened and every byte was written; Truncate drops any longer old
    // contents first.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

class TestGuideBook : public QObject
{
    Q_OBJECT

private slots:
    // Each title once, every topic of the guide window among them.
    void topicsCoverTheGuideWindow()
    {
        const QList<GuideTopic> topics = GuideBookTopics();
        QSet<QString> titles;
        for (const GuideTopic &t : topics) {
            QVERIFY(!t.text.isEmpty());
            // Checked before the insert, so a title that appears twice fails with that title in
            // the message.
            QVERIFY2(!titles.contains(t.title), qPrintable(t.title));
            titles.insert(t.title);
        }
        // Each title from these fourteen guide-window topics must be among the book's titles; the
        // book may hold further topics besides them.
        for (const GuideTopic &t : {GuideAvvio(), GuidePreventivi(), GuideFatture(), GuideInventario(), GuideClienti(),
                                    GuideFornitori(), GuideMagazzino(), GuideExpClienti(), GuideExpFornitori(),
                                    GuideExpMagazzino(), GuideExpPreventivi(), GuideExpFatture(), GuideRiepiloghi(),
                                    GuideStatistiche()})
            QVERIFY2(titles.contains(t.title), qPrintable(t.title));
    }

    // Every title and every word of every text is printed, in order, and nothing is drawn
    // below the bottom margin of a sheet (a long topic goes on onto the next one).
    void pagesHoldEveryTopicWhole()
    {
        const PreparedReport book = PrepareGuideBook();
        // The book must run onto more than one sheet.
        QVERIFY(book.pages.size() > 1);
        const QString printed = PrintedText(book);
        // from enforces the book's order: each title is searched from the previous topic's text
        // start, and each text from its own title. Because from is set to where the text begins
        // rather than where it ends, the next title only has to start at or after that point.
        qsizetype from = 0;
        for (const GuideTopic &t : GuideBookTopics()) {
            const qsizetype title = printed.indexOf(Flat(t.title), from);
            QVERIFY2(title >= 0, qPrintable(t.title));
            const qsizetype text = printed.indexOf(Flat(t.text), title);
            QVERIFY2(text >= 0, qPrintable(t.title));
            from = text;
        }
        for (const PreparedPage &page : book.pages)
            for (const DrawItem &item : page.items)
                if (item.kind == DrawItem::Text)
                    QVERIFY2(item.origin.y() < page.size.height() - 10, qPrintable(item.text));
    }

    void writingReplacesTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Guida.pdf"));
        // Old content is planted first, so the PDF header check proves the file was replaced
        // rather than created.
        QVERIFY(WriteAll(path, "vecchia guida"));
        QString error;
        QVERIFY2(WriteGuideBook(path, &error), qPrintable(error));
        QVERIFY(ReadAll(path).startsWith("%PDF-"));
        // The folder "manca" does not exist inside the temporary directory, so this write must
        // fail and fill in the error text.
        QVERIFY(!WriteGuideBook(dir.filePath(QStringLiteral("manca/Guida.pdf")), &error));
        QVERIFY(!error.isEmpty());
    }

    // Installing puts "Guida.pdf" with the guide's texts in the program folder, and leaves the
    // user's own files there as they were.
    void installedBesideTheProgram()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // pdftotext is needed to read the installed guide back, so without it the test is skipped
        // rather than failed.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        QTemporaryDir prefix;
        // User files are planted in the prefix before installing: a store named "unins000.dll", a
        // customers file of 3151 bytes and an old guide. The first two must come back byte for
        // byte, and the guide must be replaced.
        const QByteArray store = "[Accesso]\r\nValore=ABCDEF\r\n";
        const QByteArray customers(3151, 'C');
        QVERIFY(WriteAll(prefix.filePath(QStringLiteral("unins000.dll")), store));
        QVERIFY(WriteAll(prefix.filePath(QStringLiteral("Clienti.pro")), customers));
        QVERIFY(WriteAll(prefix.filePath(QStringLiteral("Guida.pdf")), "vecchia guida"));

        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        // Runs "cmake --install" on the build folder into the temporary prefix; both paths come
        // from macros defined at build time.
        install.start(QStringLiteral(VELMORA_CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(VELMORA_BUILD_DIR), QStringLiteral("--prefix"), prefix.path()});
        // The install may take up to 120 seconds. With merged channels, its whole output becomes
        // the failure message when the exit code is not zero.
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());

        QCOMPARE(ReadAll(prefix.filePath(QStringLiteral("unins000.dll"))), store);
        QCOMPARE(ReadAll(prefix.filePath(QStringLiteral("Clienti.pro"))), customers);
        const QString guide = prefix.filePath(QStringLiteral("Guida.pdf"));
        QVERIFY(ReadAll(guide).startsWith("%PDF-"));

        QProcess text;
        // "-" sends the extracted text to standard output, in UTF-8 so accented letters survive.
        text.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), guide, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        QCOMPARE(text.exitCode(), 0);
        const QString extracted = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        QVERIFY(extracted.contains(QStringLiteral("Guida all'utilizzo del software")));
        for (const GuideTopic &t : GuideBookTopics())
            QVERIFY2(extracted.contains(Flat(t.title)), qPrintable(t.title));
        // A paragraph with accented letters comes out whole.
        const QString firstParagraph = GuideAvvio().text.section(QStringLiteral("\r\n\r\n"), 0, 0);
        QVERIFY(firstParagraph.contains(QStringLiteral("è")));
        QVERIFY(extracted.contains(Flat(firstParagraph)));
    }

    // The supplier card's guide covers each subject of the card, and names only fields it has.
    void supplierGuideTopics_data()
    {
        QTest::addColumn<QString>("phrase");
        // Each row is a phrase the supplier guide text must contain word for word.
        QTest::newRow("what it is for: product cards") << "schede del magazzino, che importano dal fornitore";
        QTest::newRow("an address book with checks") << "rubrica con telefoni, e-mail e i pulsanti di controllo";
        QTest::newRow("payment terms") << "modalità di pagamento";
        QTest::newRow("articles supplied") << "articoli forniti";
        QTest::newRow("offers and discounts") << "offerte e gli sconti";
        QTest::newRow("how to order") << "modalità di ordine della merce";
        QTest::newRow("new and save") << "Nuovo prepara una scheda vuota; Salva";
        QTest::newRow("the required name") << "necessario indicare la denominazione";
        QTest::newRow("re-contact flag") << "Da ricontattare";
        QTest::newRow("re-contact list") << "pulsante Ricontatta elenca";
        QTest::newRow("duplicate per category") << "una scheda per ogni categoria di articoli dello stesso fornitore";
        QTest::newRow("search by article type") << "tipologia degli articoli forniti";
        QTest::newRow("search by pending issue") << "questione in sospeso";
        QTest::newRow("search by a word in the notes") << "parola annotata nelle note";
        QTest::newRow("attachments") << "contratto di fornitura";
        QTest::newRow("check buttons") << "verificano codice fiscale, partita IVA, numero di carta di credito e IBAN";
        QTest::newRow("e-mail button") << "nuovo messaggio per l'indirizzo e-mail del fornitore";
        QTest::newRow("print, preview, PDF") << "stampare, vedere in anteprima o salvare in PDF";
        QTest::newRow("spreadsheet export") << "foglio di calcolo";
    }
    void supplierGuideTopics()
    {
        QFETCH(QString, phrase);
        const GuideTopic guide = GuideFornitori();
        QCOMPARE(guide.title, QStringLiteral("Applicazione Archivio Fornitori."));
        QVERIFY2(guide.text.contains(phrase), qPrintable(phrase));
        // The guide must not mention these words in any letter case, whichever phrase row is
        // running.
        for (const char *absent : {"sito", "web", "domicilio", "ragione sociale"})
            QVERIFY2(!guide.text.contains(QLatin1String(absent), Qt::CaseInsensitive), absent);
    }
};

// The test only builds and reads reports and files, so no widget application is started.
QTEST_GUILESS_MAIN(TestGuideBook)
#include "tst_guidebook.moc"
