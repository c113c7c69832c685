// The caller keys that name the long-lived windows: the window (and editor row) each
// names, and the key written for an editor or one of its rows.
#include "common/data/CallerKey.h"

#include <QTest>

// This registers CallerWindow with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(CallerWindow)

class TestCallerKey : public QObject
{
    Q_OBJECT
private slots:
    // Row keys accept exactly two digits from 01 to 30 after a prefix for quotes or invoices.
    // Letters must be lower case and blanks at the ends are trimmed. Anything else gives None with
    // row 0.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<CallerWindow>("window");
        QTest::addColumn<int>("row");
        QTest::newRow("quote editor") << "preventivi" << CallerWindow::QuoteEditor << 0;
        QTest::newRow("invoice editor, blanks around") << " fatture\t" << CallerWindow::InvoiceEditor << 0;
        QTest::newRow("customers") << "clienti" << CallerWindow::Customers << 0;
        QTest::newRow("suppliers") << "fornitori" << CallerWindow::Suppliers << 0;
        QTest::newRow("products") << "magazzino" << CallerWindow::Products << 0;
        QTest::newRow("quote row 1") << "pre_art_01" << CallerWindow::QuoteEditor << 1;
        QTest::newRow("quote row 30") << "pre_art_30" << CallerWindow::QuoteEditor << 30;
        QTest::newRow("invoice row 7") << " fat_art_07 " << CallerWindow::InvoiceEditor << 7;
        QTest::newRow("row 0") << "pre_art_00" << CallerWindow::None << 0;
        QTest::newRow("row 31") << "fat_art_31" << CallerWindow::None << 0;
        QTest::newRow("one digit") << "pre_art_7" << CallerWindow::None << 0;
        QTest::newRow("three digits") << "pre_art_007" << CallerWindow::None << 0;
        QTest::newRow("sign in the digits") << "pre_art_+7" << CallerWindow::None << 0;
        QTest::newRow("capitals") << "FATTURE" << CallerWindow::None << 0;
        // The card windows have no row form of their key.
        QTest::newRow("no row prefix for the cards") << "cli_art_01" << CallerWindow::None << 0;
        QTest::newRow("year menu key") << "statistiche_fat" << CallerWindow::None << 0;
        QTest::newRow("empty") << "" << CallerWindow::None << 0;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(CallerWindow, window);
        QFETCH(int, row);
        const CallerKey key = CallerKey::Parse(text);
        QCOMPARE(key.window, window);
        QCOMPARE(key.row, row);
        // A recognised key written back equals the trimmed input, so "pre_art_07" keeps its
        // leading zero. An unrecognised key writes back empty.
        if (window != CallerWindow::None)
            QCOMPARE(key.text(), text.trimmed()); // written back as it is read
        else
            QCOMPARE(key.text(), QString());
    }

    // Editor keys are built from a document kind, with an optional row number.
    void editorKeys()
    {
        QCOMPARE(CallerKey::Editor(DocumentKind::Quote).text(), QStringLiteral("preventivi"));
        QCOMPARE(CallerKey::Editor(DocumentKind::Invoice).text(), QStringLiteral("fatture"));
        // The row is padded to two digits, so 9 becomes "09".
        QCOMPARE(CallerKey::Editor(DocumentKind::Quote, 9).text(), QStringLiteral("pre_art_09"));
        QCOMPARE(CallerKey::Editor(DocumentKind::Invoice, 30).text(), QStringLiteral("fat_art_30"));
        QCOMPARE(CallerKey::Parse(QStringLiteral("fat_art_12")), CallerKey::Editor(DocumentKind::Invoice, 12));
        // A row key and the editor key of the same kind are different keys.
        QVERIFY(CallerKey::Parse(QStringLiteral("pre_art_12")) != CallerKey::Editor(DocumentKind::Quote));
        // documentKind answers for both editor keys and row keys, and is empty for the card
        // windows.
        QCOMPARE(CallerKey::Parse(QStringLiteral("pre_art_12")).documentKind(), std::optional(DocumentKind::Quote));
        QCOMPARE(CallerKey::Parse(QStringLiteral("fatture")).documentKind(), std::optional(DocumentKind::Invoice));
        QCOMPARE(CallerKey::Parse(QStringLiteral("clienti")).documentKind(), std::nullopt);
    }
};

QTEST_MAIN(TestCallerKey)
#include "tst_callerkey.moc"
