// Numbering of a new pro-forma invoice: start number plus the invoices already archived, with
// the year of today when the settings ask for it exactly.
#include "common/Ini.h"
#include "common/Numbers.h"
#include "invoice_editor/InvoiceNumbering.h"
#include "support/TempProgramFolder.h"

#include <QtTest>

// Data-driven checks of ProposedDocumentNumber and ReadNumberingKeys; each row of a _data slot
// runs once through the slot of the same name without the suffix.
class TestNumbering : public QObject
{
    Q_OBJECT

private slots:
    // The expected text is the start number plus the count of archived invoices, for example 1 + 3
    // = 4; "/year" is appended only when the flag, with its surrounding blanks trimmed, is exactly
    // "Sì", so every other spelling or case below gives the bare number.
    void proposedNumber_data()
    {
        QTest::addColumn<QString>("inizio");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("solare");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("expected");
        const QDate d2025(2025, 3, 14);
        QTest::newRow("empty archive") << "1" << 0 << "" << d2025 << "1";
        QTest::newRow("three archived, flag No") << "1" << 3 << "No" << d2025 << "4";
        QTest::newRow("three archived, flag Sì") << "1" << 3 << QStringLiteral("Sì") << d2025 << "4/2025";
        QTest::newRow("flag with blanks around") << "1" << 3 << QStringLiteral("  Sì ") << d2025 << "4/2025";
        QTest::newRow("flag si") << "1" << 3 << "si" << d2025 << "4";
        QTest::newRow("flag SI") << "1" << 3 << "SI" << d2025 << "4";
        QTest::newRow("flag Si") << "1" << 3 << "Si" << d2025 << "4";
        QTest::newRow("flag sì") << "1" << 3 << QStringLiteral("sì") << d2025 << "4";
        QTest::newRow("flag ANNO") << "1" << 3 << "ANNO" << d2025 << "4";
        // With no archived invoice the proposal is the start number itself, not start plus one.
        QTest::newRow("start 100, empty") << "100" << 0 << "" << d2025 << "100";
        QTest::newRow("start 100, one saved") << "100" << 1 << "" << d2025 << "101";
        // The start text is read as an integer, so "007" proposes 7 and its zeros are not kept.
        QTest::newRow("leading zeros are lost") << "007" << 0 << "" << d2025 << "7";
        // The year comes from the today argument, not from any archived invoice, so a date in
        // early January still yields "1/2025".
        QTest::newRow("year of today, not of the archive") << "1" << 0 << QStringLiteral("Sì") << QDate(2025, 1, 2) << "1/2025";
        // 2147483647 + 5 = 2147483652 lies past the 32-bit int range, so the sum must be taken in
        // a wider type or it would wrap to a negative number.
        QTest::newRow("start at the top of the range") << "2147483647" << 5 << "" << d2025 << "2147483652";
    }
    void proposedNumber()
    {
        QFETCH(QString, inizio);
        QFETCH(int, records);
        QFETCH(QString, solare);
        QFETCH(QDate, today);
        QFETCH(QString, expected);
        // The whole proposed string is compared, so a stray blank or a missing year fails the row.
        QCOMPARE(ProposedDocumentNumber(inizio, records, solare, today), expected);
    }

    // Any start that is not wholly an integer must fail: a decimal comma and a trailing letter are
    // rejected as well as plain letters.
    void startThatIsNoNumberFails_data()
    {
        QTest::addColumn<QString>("inizio");
        QTest::newRow("letters") << "abc";
        QTest::newRow("decimal") << "1,5";
        QTest::newRow("trailing letter") << "12a";
    }
    void startThatIsNoNumberFails()
    {
        QFETCH(QString, inizio);
        // The record count, flag and date are neutral here, so only the start text can raise
        // ConvertError.
        QVERIFY_THROWS_EXCEPTION(ConvertError, ProposedDocumentNumber(inizio, 0, QString(), QDate(2025, 1, 1)));
    }

    void keysComeFromTheInvoiceSection()
    {
        TempProgramFolder folder;
        const QString ini = folder.path(QStringLiteral("Numerazione.ini"));
        // The file does not exist yet, so both keys take their defaults: start "1" and an empty
        // year flag.
        NumberingKeys missing = ReadNumberingKeys(ini, InvoiceNumberingSection);
        QCOMPARE(missing.inizio, QStringLiteral("1"));
        QCOMPARE(missing.solare, QString());

        IniFile f(ini);
        // The quotes section gets different values, so reading the invoice section must ignore it
        // and not pick up 50 or No.
        f.writeString(QStringLiteral("Numerazione Preventivi"), QStringLiteral("Inizio"), QStringLiteral("50"));
        f.writeString(QStringLiteral("Numerazione Preventivi"), QStringLiteral("Indicazione Anno Solare"), QStringLiteral("No"));
        f.writeString(InvoiceNumberingSection, QStringLiteral("Inizio"), QStringLiteral("  "));
        f.writeString(InvoiceNumberingSection, QStringLiteral("Indicazione Anno Solare"), QStringLiteral("Sì"));
        f.save();
        const NumberingKeys keys = ReadNumberingKeys(ini, InvoiceNumberingSection);
        QCOMPARE(keys.inizio, QStringLiteral("1")); // blank start counts from 1
        QCOMPARE(keys.solare, QStringLiteral("Sì"));
    }
};

QTEST_MAIN(TestNumbering)
#include "tst_numbering.moc"
