// The document editor, run for both kinds (the global "kind" column): the company block in the
// settings file, "Nuovo" and its numbering, the totals, saving and browsing the year archive,
// the field rules and key chains, the row pages, the transport dialog, what the dialogs write
// and the hints. The cases only one kind has are in tst_quote_commands and tst_fatture.
#include "common/data/DocumentRecord.h"
#include "common/FieldTable.h"
#include "shared_dialogs/data/Ini.h"
#include "common/data/Messages.h"
#include "common/data/WholeFile.h"
#include "common/data/RecordFile.h"
#include "documents/TransportDialog.h"
#include "documents/data/DocumentRules.h"
#include "shell/Avvio.h"
#include "shared_dialogs/data/NumberingSettings.h"
#include "support/DocumentRecords.h"
#include "support/DocumentTestTools.h"
#include "support/EditorFixture.h"
#include "support/FileSizeLimit.h"
#include "support/ListWindowTools.h"
#include "support/ReadOnlyFiles.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>
#include <memory>
#include <unistd.h>

// NoticeKind is a column type in refusedSavesWriteNothing_data and is read back with QFETCH; a
// custom type must be declared as a metatype for that, so this line is what lets the column exist.
Q_DECLARE_METATYPE(NoticeKind)

class TestDocumentEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<EditorFixture> m_f;

    // Short accessors into the fixture that init() rebuilds for every test row. They are valid
    // only between init() and cleanup(), because cleanup() resets m_f and the editor pointer goes
    // with it.
    TDocumentEditor *E() const { return m_f->editor; }
    // K() holds the kind's own expectations: today's text, the year, hints, warnings and numbering
    // sections. One test body can therefore check either document kind without branching on it.
    const EditorKindCase &K() const { return m_f->k; }
    // Closing by the exit picture or by the title bar.
    static void closeTriggers()
    {
        // Shared data helper for the close tests. Any test that calls closeEditor() needs a
        // "titleBar" column, and this gives one row for each way of closing.
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("exit picture") << false;
        QTest::newRow("title bar") << true;
    }
    // Reads the current row's "titleBar" value, so only a test whose data function defines that
    // column may call it. True closes through the window's own close(); false clicks the exit
    // picture.
    void closeEditor()
    {
        // QFETCH fails at run time when the column is absent.
        // closeReportsSettingsWriteFailure_data therefore adds "titleBar" itself instead of
        // calling closeTriggers().
        QFETCH(bool, titleBar);
        if (titleBar)
            E()->close();
        else
            QTest::mouseClick(E()->cmdEsci, Qt::LeftButton);
    }

private slots:
    // Global data: every test and every data row runs twice, once as a quote and once as an
    // invoice. init() reads the kind with QFETCH_GLOBAL.
    void initTestCase_data()
    {
        QTest::addColumn<DocumentKind>("kind");
        QTest::newRow("quote") << DocumentKind::Quote;
        QTest::newRow("invoice") << DocumentKind::Invoice;
    }
    // Builds a fresh fixture for each row, so the settings file, the archive, the editor's fields
    // and the recorded dialogs never carry over from one row to the next. A fixture that fails to
    // set up stops the row before its body runs.
    void init()
    {
        QFETCH_GLOBAL(DocumentKind, kind);
        m_f = std::make_unique<EditorFixture>(kind);
        QVERIFY(m_f->ok);
    }
    // Dropping the fixture after each row is what lets the next init() start from a clean state.
    void cleanup() { m_f.reset(); }
    void cleanupTestCase() { DestroyWindowSet(); }

    // QTest runs private slots in the order they are declared. A slot with a "_data" twin gets its
    // rows from that function, and each row runs again for both global kinds.
    void showLoadsCompanyBlockAndClearsDocument();
    void closeWritesCompanyBlockAndShowsMenu_data();
    void closeWritesCompanyBlockAndShowsMenu();
    void closeReportsSettingsWriteFailure_data();
    void closeReportsSettingsWriteFailure();
    void browsingNeverChangesTheSettings_data();
    void browsingNeverChangesTheSettings();
    void unreadableSettingsAreNeverOverwritten_data();
    void unreadableSettingsAreNeverOverwritten();
    void typingLimits();
    void saveAppendsThenRewrites();
    void saveChecks_data();
    void saveChecks();
    void saveKeepsShortDateAsTenCharacters();
    void saveRefusedWhenTotalsFail();
    void saveRefusedWhenAmountLosesDigits();
    void saveKeepsAmountThatLosesOnlyDecimals();
    void saveRefusedWhenNumberLosesDigits_data();
    void saveRefusedWhenNumberLosesDigits();
    void importedPriceShownFromItsStartAndStoredCut();
    void rewritePastTheEndIsRefused();
    void recordRoundTripThroughControls();
    void fieldTableCoversTheLayout();
    void navigation();
    void navigationOnEmptyArchive();
    void nuovoProposesNumberAndDate();
    void nuovoWithBadStartFails_data();
    void nuovoWithBadStartFails();
    void calcolaShowsTotals();
    void rowNumericKeysAndExitRules();
    void priceOfRowTwoCutOnKeyRelease();
    void headerKeyFilters();
    void keypadDecimalKeyTypesComma();
    void headerEnterRing();
    void rowEnterChain();
    void upperCasingWhileTyping();
    void provinceBoxes();
    void rowPages();
    void clearCompanyBlock();
    void transportDialog();
    void dialogsFillTheirBlocks();
    void dateLinkWritesToday();
    void statusHints();
    void totals_data();
    void totals();
    void totalsDefaultsAndFailure();
    void newDocumentNumber_data();
    void newDocumentNumber();
    void browse_data();
    void browse();
    void unreachableArchiveNoticeKinds();
    void archivedDocumentShownFieldByField();
    void refusedSavesWriteNothing_data();
    void refusedSavesWriteNothing();
    void keysThatChangeNoTextKeepTotals_data();
    void keysThatChangeNoTextKeepTotals();
    void tabThroughNumberBoxesThenPdfHoldsTotals();
    void refusedSaveKeepsWhatWasTyped_data();
    void refusedSaveKeepsWhatWasTyped();
    void companyBlockWrittenOnlyWhenTypedAfterItsLoad_data();
    void companyBlockWrittenOnlyWhenTypedAfterItsLoad();
    void unstorableTextNamesTheFieldAsShown_data();
    void unstorableTextNamesTheFieldAsShown();
};

void TestDocumentEditor::showLoadsCompanyBlockAndClearsDocument()
{
    // Shown without a settings file: empty company block, empty document, focus in the customer.
    QCOMPARE(E()->txtDitta->text(), QString());
    QCOMPARE(E()->txtCliente->hasFocus(), true);
    QCOMPARE(E()->visibleRowPage(), 1);

    const QString ini = m_f->settings;
    IniFile settings(ini);
    // Thirteen values in CompanyKeys() order. Position 11 is read back from the IBAN box and
    // position 12 from the VAT rate box, so the list's order matters.
    const QStringList values{"Rossi Srl", "Via Roma 1", "00100", "Roma", "mi", "01234567890", "RSSMRA80A01H501U",
                             "libero uno", "libero due", "Bonifico 30 gg", "Banca Uno", "IT60X0542811101000000123456", "22"};
    // Writes only the first thirteen keys, pairing each with the value at the same position above.
    for (int i = 0; i < 13; ++i)
        settings.writeString(QStringLiteral("Ditta Emittente"), CompanyKeys().at(i), values.at(i));
    // Overwrites "Nome" after the loop with 60 characters, which is more than txtDitta's typing
    // limit of 50 checked in typingLimits. This shows that loading skips the typing limit.
    settings.writeString(QStringLiteral("Ditta Emittente"), QStringLiteral("Nome"), QString(60, QLatin1Char('N')));
    settings.save();

    // Document fields, a row flag, the position and row page 4 are all set before showing again.
    // The checks below then prove that showing clears the document part while it reloads the
    // company part.
    E()->txtNumFatt->setText(QStringLiteral("9"));
    E()->txtImporto[4]->setText(QStringLiteral("5,00"));
    E()->chkEs[4]->setChecked(true);
    E()->lblPosizione->setText(QStringLiteral("3"));
    E()->showRowPage(4);
    // Hidden first, so ShowForm makes the editor go through its showing again rather than finding
    // it already visible.
    E()->hide();
    ShowForm(E());

    QCOMPARE(E()->txtDitta->text(), QString(60, QLatin1Char('N'))); // longer than its limit, shown whole
    QCOMPARE(E()->txtProvDitta->currentText(), QStringLiteral("mi"));
    // The province text is shown but the current index is -1. The stored code went in as free text
    // and no list entry is selected.
    QCOMPARE(E()->txtProvDitta->currentIndex(), -1);
    QCOMPARE(E()->txtIban->text(), values.at(11));
    QCOMPARE(E()->txtPercIva->text(), QStringLiteral("22"));
    QCOMPARE(E()->txtNumFatt->text(), QString());
    QCOMPARE(E()->txtImporto[4]->text(), QString());
    QCOMPARE(E()->txtTotFattura->text(), QString());
    QCOMPARE(E()->chkEs[4]->isChecked(), false);
    QCOMPARE(E()->lblPosizione->text(), QString());
    // Showing also returns the row pages to page 1, from the page 4 chosen above.
    QCOMPARE(E()->visibleRowPage(), 1);
}

void TestDocumentEditor::closeWritesCompanyBlockAndShowsMenu_data() { closeTriggers(); }

void TestDocumentEditor::closeWritesCompanyBlockAndShowsMenu()
{
    // Typed by the user: the whole block is written back.
    E()->txtDitta->setFocus();
    // The leading and trailing blanks are typed on purpose: the value stored under "Nome" is
    // expected trimmed.
    QTest::keyClicks(E()->txtDitta, QStringLiteral("  Bianchi Spa  "));
    E()->txtProvDitta->setFocus();
    // selectAll makes the typed "to" replace whatever the box held. It is expected back as "TO",
    // upper-cased before storing.
    E()->txtProvDitta->lineEdit()->selectAll();
    QTest::keyClicks(E()->txtProvDitta->lineEdit(), QStringLiteral("to"));
    E()->txtPercIva->setFocus();
    E()->txtPercIva->selectAll();
    QTest::keyClicks(E()->txtPercIva, QStringLiteral("10"));
    QVERIFY(E()->isVisible());
    closeEditor();
    const QString ini = m_f->settings;
    QCOMPARE(ReadProfileString(ini, QStringLiteral("Ditta Emittente"), QStringLiteral("Nome")), QStringLiteral("Bianchi Spa"));
    QCOMPARE(ReadProfileString(ini, QStringLiteral("Ditta Emittente"), QStringLiteral("Provincia")), QStringLiteral("TO"));
    QCOMPARE(ReadProfileString(ini, QStringLiteral("Ditta Emittente"), QStringLiteral("Aliquota Iva")), QStringLiteral("10"));
    // Keys of empty fields are written too, so the whole block goes back to the file and not only
    // the fields that were changed.
    QVERIFY(IniFile(ini).text().contains(QStringLiteral("Campo Libero 2=")));
    QVERIFY(!E()->isVisible());
    // Closing hides the editor and brings back the start window.
    QVERIFY(frmAvvio->isVisible());
    // A successful write shows no notice at all.
    QCOMPARE(m_f->dialogs.count(DialogCall::Notice), 0);

    // The next showing brings the same block back.
    ShowForm(E());
    // Showing again re-reads the file, and the trimmed name comes back.
    QCOMPARE(E()->txtDitta->text(), QStringLiteral("Bianchi Spa"));
}

void TestDocumentEditor::closeReportsSettingsWriteFailure_data()
{
    QTest::addColumn<bool>("titleBar");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("why");
    // Three faults for each of the two close triggers, six rows in all. "why" is the cause text
    // expected at the end of the message.
    for (const auto &[trigger, titleBar] : {std::pair{"exit picture", false}, std::pair{"title bar", true}}) {
        QTest::addRow("%s, file-size limit", trigger) << titleBar << "limit" << "file troppo grande";
        QTest::addRow("%s, full disk", trigger) << titleBar << "full disk" << "spazio esaurito sul disco";
        QTest::addRow("%s, read-only folder", trigger) << titleBar << "read-only" << "disco protetto da scrittura";
    }
}

// The company block cannot be written when the editor closes (a disk that fills up, the file-size
// limit, a read-only folder): the message with its cause, the settings stay byte for byte with no
// file left beside them, and the editor still closes.
void TestDocumentEditor::closeReportsSettingsWriteFailure()
{
    QFETCH(QString, fault);
    QFETCH(QString, why);
    // The original settings, 31 bytes. Every fault must leave exactly these bytes on disk.
    const QByteArray before = "[Ditta Emittente]\r\nNome=Rossi\r\n";
    const QString home = ProgramFolder();
    // One owner for the small disk and the protected folder, declared before either fault is set
    // up so it spans the whole test.
    ReadOnlyFiles mounts;
    if (fault == QLatin1String("full disk")) {
        // The settings on a disk of one page, which they fill.
        const QString disk = home + QStringLiteral("disco");
        QVERIFY(QDir().mkdir(disk));
        // A non-empty reason means the environment cannot provide the small disk, and the row is
        // skipped instead of failing.
        const QString reason = mounts.smallDisk(disk, 4096);
        if (!reason.isEmpty())
            QSKIP(qPrintable(QStringLiteral("a full disk cannot be tried: %1").arg(reason)));
        // The program folder is switched before SettingsFilePath() is read, so the settings path
        // lands on the small disk.
        SetProgramFolder(disk);
    }
    const QString ini = SettingsFilePath();
    QVERIFY(WriteFile(ini, before));
    if (fault == QLatin1String("read-only")) {
        // ProgramFolder() ends with a separator, as home + "disco" shows. chopped(1) turns it into
        // the folder's own path for the protection.
        const QString reason = mounts.protect(ProgramFolder().chopped(1), ReadOnlyWay::Mount);
        if (!reason.isEmpty())
            QSKIP(qPrintable(QStringLiteral("a read-only folder cannot be tried: %1").arg(reason)));
    }
    // Listing taken once the settings file is in place. The same listing after the close proves
    // that no temporary or side file was left beside the settings.
    const QStringList entries = QDir(ProgramFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    E()->txtDitta->setFocus();
    // Typing marks the company block as edited. Without that mark closing writes nothing (see
    // browsingNeverChangesTheSettings), and no write failure could happen.
    QTest::keyClicks(E()->txtDitta, QStringLiteral("Verdi"));
    {
        // The size limit exists only inside this block. It covers the close and is gone before the
        // file is read back. Its 16 bytes are below the 31 already on disk.
        std::unique_ptr<FileSizeLimit> limit;
        if (fault == QLatin1String("limit")) {
            limit = std::make_unique<FileSizeLimit>(16);
            QVERIFY(limit->ok());
        }
        closeEditor();
    }
    QCOMPARE(FileBytes(ini), before);
    QCOMPARE(QDir(ProgramFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries);
    // Points the program folder back to the saved home, undoing the switch made in the full-disk
    // row.
    SetProgramFolder(home);
    QCOMPARE(m_f->dialogs.count(DialogCall::Notice), 1);
    QCOMPARE(m_f->dialogs.lastNotice().kind, NoticeKind::Error);
    // The expected message has two parts joined by a blank line: the settings write error, then
    // the whole-file write error carrying the row's cause.
    QCOMPARE(m_f->dialogs.lastNotice().text, SettingsWriteError(ini) + QStringLiteral("\r\n\r\n") + WholeFileWriteError(ini, why));
    // A failed write does not keep the editor open; the start window is still shown.
    QVERIFY(!E()->isVisible()); // the editor still closes
    QVERIFY(frmAvvio->isVisible());
}

void TestDocumentEditor::browsingNeverChangesTheSettings_data() { closeTriggers(); }

// A stored document with an empty company block brought on screen, then closing: the settings
// file stays byte for byte; typing into a company field and closing writes the block.
void TestDocumentEditor::browsingNeverChangesTheSettings()
{
    // Settings with a company name, so the first showing has a block that differs from the stored
    // record's empty one.
    const QByteArray settings = "[Ditta Emittente]\r\nNome=Rossi Srl\r\nIBAN=IT60X0542811101000000123456\r\n";
    QVERIFY(WriteFile(m_f->settings, settings));
    // Record 1 with every company field blanked. Loading it visibly replaces the shown block with
    // empty texts.
    Record empty = NumberedRecord(1);
    for (const char *field : {"Ditta", "ViaDitta", "CapDitta", "CittaDitta", "ProvDitta", "IvaDitta", "CodFiscDitta"})
        empty.setText(QLatin1String(field), QString());
    AppendRecord(m_f->archive, empty);
    E()->hide();
    ShowForm(E());
    QCOMPARE(E()->txtDitta->text(), QStringLiteral("Rossi Srl"));
    // Loading a record does not count as editing. The close that follows therefore writes nothing,
    // even though the screen now differs from the file.
    E()->cmdUltimoClick();
    QCOMPARE(E()->lblPosizione->text(), QStringLiteral("1"));
    QCOMPARE(E()->txtDitta->text(), QString());
    closeEditor();
    QCOMPARE(FileBytes(m_f->settings), settings);
    QCOMPARE(m_f->dialogs.count(DialogCall::Notice), 0);

    // Second round: the same record is loaded, then a city is typed. The close writes the whole
    // block as shown, which is why "Nome" comes back empty and not with the file's earlier value.
    ShowForm(E());
    E()->cmdUltimoClick();
    E()->txtCittaDitta->setFocus();
    QTest::keyClicks(E()->txtCittaDitta, QStringLiteral("Pisa"));
    closeEditor();
    QCOMPARE(ReadProfileString(m_f->settings, CompanySection, QStringLiteral("Comune")), QStringLiteral("Pisa"));
    QCOMPARE(ReadProfileString(m_f->settings, CompanySection, QStringLiteral("Nome")), QString()); // what was shown
}

void TestDocumentEditor::unreadableSettingsAreNeverOverwritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    // Three ways the settings file can exist yet fail to be read. "why" is the cause text expected
    // in the message.
    QTest::newRow("a folder in its place") << "folder" << "non è un file ordinario";
    QTest::newRow("no read permission") << "permission" << "accesso negato";
    QTest::newRow("a disk that fails when read") << "failing disk" << "errore di lettura dal disco";
}

// "Numerazione.ini" that exists but cannot be read: the read error, with its cause, when the
// editor shows and when it closes after an edit, "Nuovo" proposes nothing, and the file is left
// as it was.
void TestDocumentEditor::unreadableSettingsAreNeverOverwritten()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    const QString ini = m_f->settings;
    if (kind == QLatin1String("folder")) {
        // A directory made at the settings file's path.
        QVERIFY(QDir().mkpath(ini));
    } else if (kind == QLatin1String("permission")) {
        // The superuser ignores permission bits, so the read would succeed; the row is skipped.
        if (geteuid() == 0)
            QSKIP("a file's read permission does not bind the superuser");
        QVERIFY(WriteFile(ini, "[Ditta Emittente]\r\nNome=Rossi\r\n"));
        // Owner write permission only: the file exists, but opening it for reading fails.
        QVERIFY(QFile::setPermissions(ini, QFileDevice::WriteOwner));
    } else {
        // A non-empty result is the reason the link that fails on reading could not be made, and
        // the row is skipped.
        const QString refused = LinkToFileFailingWhenRead(ini);
        if (!refused.isEmpty())
            QSKIP(qPrintable(refused));
    }
    // Expected text: the settings read error, a blank line, then the file read error with the
    // row's cause.
    const QString told = SettingsReadError(ini) + QStringLiteral("\r\n\r\n") + FileReadError(ini, why);
    E()->hide();
    ShowForm(E());
    QCOMPARE(m_f->dialogs.lastNotice().kind, NoticeKind::Error);
    QCOMPARE(m_f->dialogs.lastNotice().text, told);
    m_f->dialogs.clear();
    // "Nuovo" reads the numbering from the same file. It reports the same error and proposes no
    // number.
    E()->cmdNuovoClick();
    QCOMPARE(m_f->dialogs.lastNotice().text, told);
    QCOMPARE(E()->txtNumFatt->text(), QString());
    E()->txtDitta->setFocus();
    // The typing marks the block as edited, so closing tries to write. The test expects only the
    // read error, shown once, and the file left untouched.
    QTest::keyClicks(E()->txtDitta, QStringLiteral("Verdi"));
    m_f->dialogs.clear();
    E()->close();
    QCOMPARE(m_f->dialogs.count(DialogCall::Notice), 1);
    QCOMPARE(m_f->dialogs.lastNotice().text, told);
    QVERIFY(frmAvvio->isVisible());
    if (kind == QLatin1String("folder")) {
        QVERIFY(QFileInfo(ini).isDir());
    } else if (kind == QLatin1String("permission")) {
        // Read permission is given back first; otherwise FileBytes could not read the file to
        // compare it.
        QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(FileBytes(ini), QByteArray("[Ditta Emittente]\r\nNome=Rossi\r\n"));
    } else {
        QVERIFY(QFileInfo(ini).isSymLink());
    }
}

void TestDocumentEditor::typingLimits()
{
    // Boxes of row 18 (index 17) and header boxes, each with its expected typing limit.
    struct { TEdit *edit; int limit; } cases[] = {
        {E()->txtQuant[17], 6},  {E()->txtCodice[17], 20}, {E()->txtDesc[17], 55}, {E()->txtPrezzo[17], 10},
        {E()->txtPercSconto[17], 6}, {E()->txtDitta, 50}, {E()->txtNumFatt, 30},   {E()->txtData, 20},
        {E()->txtCapCliente, 12}, {E()->txtPercIva, 10},  {E()->txtNote, 250},     {E()->txtIvaDitta, 30},
    };
    for (const auto &c : cases) {
        QCOMPARE(c.edit->userMaxLength(), c.limit);
        c.edit->clear();
        // Types one character more than the limit. The text must stop at the limit; for example,
        // seven keys in the discount box leave "111111".
        QTest::keyClicks(c.edit, QString(c.limit + 1, QLatin1Char('1')));
        QCOMPARE(c.edit->text().size(), c.limit);
    }
}

void TestDocumentEditor::saveAppendsThenRewrites()
{
    // Appended after the records there, rewritten in place; the fields are stored as the
    // layout gives them (trimmed texts, amounts computed, flags as "Sì" or "No").
    WriteArchive(m_f->archive, QList<Record>(7, SampleRecord(QStringLiteral("old"))));
    E()->txtCliente->setText(QStringLiteral("  Neri Luca "));
    E()->txtNumFatt->setText(QStringLiteral("2"));
    E()->txtData->setText(K().todayText);
    E()->txtPercIva->setText(QStringLiteral("22"));
    // Row 1 gives 2 × 10,50 = 21,00, less a 10% discount = 18,90, which is the stored Importo01.
    E()->txtQuant[0]->setText(QStringLiteral("2"));
    E()->txtPrezzo[0]->setText(QStringLiteral("10,50"));
    E()->txtPercSconto[0]->setText(QStringLiteral("10"));
    // Row 5 has no price, but its unticked box is still stored, as "No".
    E()->chkEs[4]->setChecked(false);
    // Row 30 has a price only. Its quantity is stored as "1" and its amount as 5,00, which counts
    // as exempt because its box is ticked.
    E()->txtPrezzo[29]->setText(QStringLiteral("5,00"));
    E()->chkEs[29]->setChecked(true);
    E()->memTarga->setText(QStringLiteral(" 3 colli "));
    E()->chkSaldata->setChecked(true);

    // cmdSalvaClick returns whether the record was written.
    QVERIFY(E()->cmdSalvaClick());
    QCOMPARE(m_f->dialogs.lastNotice().text, RecordAddedNotice);
    QCOMPARE(m_f->dialogs.lastNotice().kind, NoticeKind::Information);
    // The position becomes the record's one-based place in the archive: 8, after the seven that
    // were already there.
    QCOMPARE(E()->lblPosizione->text(), QStringLiteral("8"));
    QList<Record> stored = ReadArchive(m_f->archive);
    QCOMPARE(stored.size(), 8);
    const Record &r = stored[7];
    // Reads the first three raw bytes of a field at its layout offset, so the stored form of the
    // flags is checked apart from Record::text.
    const auto storedBytes = [&r](const char *field) {
        return r.bytes().mid(DocumentLayout().field(QString::fromLatin1(field)).offset, 3);
    };
    QCOMPARE(r.text(QStringLiteral("Cliente")), QStringLiteral("Neri Luca"));
    QCOMPARE(r.text(QStringLiteral("Importo01")), QStringLiteral("18,90"));
    QCOMPARE(r.text(QStringLiteral("Quant30")), QStringLiteral("1"));
    QCOMPARE(r.text(QStringLiteral("Importo30")), QStringLiteral("5,00"));
    QCOMPARE(storedBytes("Es30"), QByteArray("\x02\x53\xEC")); // exempt: "Sì"
    QCOMPARE(storedBytes("Es05"), QByteArray("\x02No", 3));
    // Grand total: taxable 18,90 plus 22% VAT (4,158, rounded to 4,16) gives 23,06; adding the
    // exempt 5,00 gives 28,06.
    QCOMPARE(r.text(QStringLiteral("TotFattura")), QStringLiteral("28,06"));
    QCOMPARE(r.text(QStringLiteral("Targa")), QStringLiteral("3 colli"));
    QCOMPARE(r.text(QStringLiteral("Saldata")), Si);
    QCOMPARE(storedBytes("Saldata"), QByteArray("\x02S\xEC", 3));

    // With a position now shown, the second save rewrites record 8 in place instead of appending.
    E()->txtNote->setText(QStringLiteral("rivisto"));
    E()->txtRiferimenti->setText(QStringLiteral("Ordine 12"));
    QVERIFY(E()->cmdSalvaClick());
    QCOMPARE(E()->lblPosizione->text(), QStringLiteral("8"));
    QCOMPARE(m_f->dialogs.lastNotice().text, RecordUpdatedNotice);
    stored = ReadArchive(m_f->archive);
    QCOMPARE(stored.size(), 8);
    QCOMPARE(stored[7].text(QStringLiteral("Note")), QStringLiteral("rivisto"));
    QCOMPARE(stored[7].text(QStringLiteral("Riferimenti")), QStringLiteral("Ordine 12"));
    // The record before it keeps its old customer, so only the shown record was rewritten.
    QCOMPARE(stored[6].text(QStringLiteral("Cliente")), QStringLiteral("old"));
    // The file is exactly eight records long: the rewrite added nothing.
    QCOMPARE(QFileInfo(m_f->archive).size(), qint64(8) * DocumentRecordSize);
}

void TestDocumentEditor::saveChecks_data()
{
    // The warning column names a fixed text, or the kind's own warning ("number", "date").
    QTest::addColumn<QString>("cliente");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("row"); // quantity, price and VAT rate filled first
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("total"); // the totals ran all the same
    const QString missingCustomer =
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.");
    const QString invalidDate = QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                                               "indicare una data valida nel formato gg/mm/anno.");
    // A row is given as quantity, price and VAT rate. price3 leaves the quantity and rate blank,
    // so 1 × 3 = 3,00 with no VAT. two10at22 gives 2 × 10 = 20,00 plus 4,40 VAT = 24,40.
    const QStringList price3{"", "3", ""};
    const QStringList two10at22{"2", "10", "22"};
    // Blanks made of spaces count as missing, just like empty texts.
    QTest::newRow("customer and number blank") << " " << "" << "01/01/2026" << price3 << missingCustomer << "txtCliente" << "3,00";
    QTest::newRow("number blank") << "Rossi" << "  " << "01/01/2026" << price3 << "number" << "txtNumFatt" << "3,00";
    QTest::newRow("date blank") << "Rossi" << "1" << " " << price3 << "date" << "txtData" << "3,00";
    QTest::newRow("date 31/02") << "Rossi" << "1" << "31/02/2026" << price3 << invalidDate << "txtData" << "3,00";
    QTest::newRow("all blank") << "" << "" << "" << two10at22 << missingCustomer << "txtCliente" << "24,40";
    QTest::newRow("no number") << "Rossi" << " " << "14/03/2025" << two10at22 << "number" << "txtNumFatt" << "24,40";
    QTest::newRow("no date") << "Rossi" << "1" << "" << two10at22 << "date" << "txtData" << "24,40";
    QTest::newRow("31 February") << "Rossi" << "1" << "31/02/2025" << two10at22 << invalidDate << "txtData" << "24,40";
}

void TestDocumentEditor::saveChecks()
{
    QFETCH(QString, cliente);
    QFETCH(QString, numero);
    QFETCH(QString, data);
    QFETCH(QStringList, row);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    QFETCH(QString, total);
    // "number" and "date" are placeholders, replaced by the kind's own warning text from K().
    if (warning == QStringLiteral("number"))
        warning = K().missingNumberWarning;
    else if (warning == QStringLiteral("date"))
        warning = K().missingDateWarning;
    E()->txtCliente->setText(cliente);
    E()->txtNumFatt->setText(numero);
    E()->txtData->setText(data);
    E()->txtQuant[0]->setText(row.at(0));
    E()->txtPrezzo[0]->setText(row.at(1));
    E()->txtPercIva->setText(row.at(2));
    // The focus is moved away first. The expected focus then proves that the refusal itself moves
    // it to the offending field.
    E()->txtNote->setFocus();
    QVERIFY(!E()->cmdSalvaClick());
    QCOMPARE(m_f->dialogs.count(DialogCall::Notice), 1);
    QCOMPARE(m_f->dialogs.lastNotice().kind, NoticeKind::Warning);
    QCOMPARE(m_f->dialogs.lastNotice().text, warning);
    QCOMPARE(FocusName(), focus);
    // The totals are still computed even though the save is refused.
    QCOMPARE(E()->txtTotFattura->text(), total);
    // No archive file exists at all: these checks refuse the save before the archive is opened or
    // created.
    QVERIFY(!QFile::exists(m_f->archive));
    QCOMPARE(E()->lblPosizione->text(), QString());
}

void TestDocumentEditor::saveKeepsShortDateAsTenCharacters()
{
    E()->txtCliente->setText(QStringLiteral("Rossi"));
    E()->txtNumFatt->setText(QStringLiteral("1"));
    // A short date is expanded to "01/03/2021" both in the stored record and on screen; the save
    // writes the normalized date back into the field.
    E()->txtData->setText(QStringLiteral("1/3/21"));
    QVERIFY(E()->cmdSalvaClick());
    QCOMPARE(ReadRecord(m_f->archive, 1).text(QStringLiteral("Data")), QStringLiteral("01/03/2021"));
    QCOMPARE(E()->txtData->text(), QStringLiteral("01/03/2021"));
}

void TestDocumentEditor::saveRefusedWhenTotalsFail()
{
    E()->txtCliente->setText(QStringLiteral("Rossi"));
    E()->txtNumFatt->setText(QStringLiteral("1"));
    E()->txtData->setText(QStringLiteral("01/03/2026"));
    E()->txtQuant[0]->setText(QStringLiteral("1"));
    E()->txtPrezzo[0]->setText(QStringLiteral("5"));
    // "1,2,3" does not convert to a number, so the totals fail at row 7.
    E()->txtPrezzo[6]->setText(QStringLiteral("1,2,3")); // row 7, on page 2

    // "Calcola" alone: totals at 0,00, no message.
    QTest::mouseClick(E()->cmdCalcola, Qt::LeftButton);
    QCOMPARE(E()->txtTotFattura->text(), QStringLiteral("0,00"));
    QCOMPARE(E()->txtImporto[0]->text(), QStringLiteral("5,00"));
    QCOMPARE(m_f->dialogs.count(DialogCall::Notice), 0);

    QVERIFY(!E()->cmdSalvaClick());
    QCOMPARE(m_f->dialogs.lastNotice().kind, NoticeKind::Warning);
    QVERIFY(m_f->dialogs.lastNotice().text.contains(QStringLiteral("il prezzo della riga 7")));
    // Either no archive exists or it holds no records: the refused save wrote nothing.
    QVERIFY(!QFile::exists(m_f->archive) || YearArchiveCount(m_f->archive) == 0);
    // The focus goes to row 7's price, and page 2 is shown because rows 6 to 8 are placed on page
    // 2 (see the unstorable-text data).
    QCOMPARE(FocusName(), QStringLiteral("txtPrezzo07"));
    QCOMPARE(E()->visibleRowPage(), 2);

    // The VAT rate is named too.
    E()->txtPrezzo[6]->setText(QStringLiteral("1"));
    E()->txtPercIva->setText(QStringLiteral("2,,5"));
    QVERIFY(!E()->cmdSalvaClick());
    QVERIFY(m_f->dialogs.lastNotice().text.contains(QStringLiteral("l'aliquota IVA")));
    QCOMPARE(FocusName(), QStringLiteral("txtPercIva"));
}

void TestDocumentEditor::saveRefusedWhenAmountLosesDigits()
{
    E()->txtCliente->setText(QStringLiteral("Rossi"));
    E()->txtNumFatt->setText(QStringLiteral("1"));
    E()->txtData->setText(QStringLiteral("01/03/2026"));
    // 100 × 123456789 = 12345678900,00, a whole part of eleven digits, which is more than the
    // stored amount can keep.
    E()->txtQuant[2]->setText(QStringLiteral("100"));
    E()->txtPrezzo[2]->setText(QStringLiteral("123456789"));
    QVERIFY(!E()->cmdSalvaClick());
    // The amount still appears in full on screen; only the save is refused.
    QCOMPARE(E()->txtImporto[2]->text(), QStringLiteral("12345678900,00"));
    QCOMPARE(m_f->dialogs.lastNotice().kind, NoticeKind::Warning);
    QVERIFY(m_f->dialogs.lastNotice().text.contains(QStringLiteral("l'importo della riga 3")));
    QCOMPARE(FocusName(), QStringLiteral("txtPrezzo03"));
    QVERIFY(!QFile::exists(m_f->archive) || YearArchiveCount(m_f->archive) == 0);

    // A total alone too large: eleven rows of 999999999 make a taxable total of eleven digits.
    E()->txtQuant[2]->setText(QString());
    E()->txtPrezzo[2]->setText(QString());
    // Eleven rows with a blank quantity, taken as 1, and price 999999999. Each amount fits, but
    // the taxable total of 10999999989 has eleven whole digits, and the message names the total by
    // its caption.
    for (int i = 0; i < 11; ++i)
        E()->txtPrezzo[std::size_t(i)]->setText(QStringLiteral("999999999"));
    QVERIFY(!E()->cmdSalvaClick());
    QVERIFY(m_f->dialogs.lastNotice().text.contains(QStringLiteral("\"Tot. imponibile\"")));
    QVERIFY(!QFile::exists(m_f->archive) || YearArchiveCount(m_f->archive) == 0);
}

void TestDocumentEditor::saveKeepsAmountThatLosesOnlyDecimals()
{
    E()->txtCliente->setText(QStringLiteral("Rossi"));
    E()->txtNumFatt->setText(QStringLiteral("1"));
    E()->txtData->setText(QStringLiteral("01/03/2026"));
    E()->txtQuant[0]->setText(QStringLiteral("1"));
    // Row 1's amount is 1 × 123456789,1234; only its decimals exceed the stored field.
    E()->txtPrezzo[0]->setText(QStringLiteral("123456789,1234"));
    QVERIFY(E()->cmdSalvaClick());
    // Stored as "123456789,": the field's ten characters keep all nine whole digits and the comma,
    // so only decimals are lost and the save goes through.
    QCOMPARE(ReadRecord(m_f->archive, 1).text(QStringLiteral("Importo01")), QStringLiteral("123456789,"));
    QCOMPARE(ReadRecord(m_f->archive, 1).text(QStringLiteral("TotImponibile")), QStringLiteral("123456789,"));
}

// A number given in a row or as the VAT rate whose stored text would lose a digit of its whole
// part or its sign: the save is refused naming the box as the user reads it, the row page with
// the box is shown and the box has the focus; nothing is written. The text is brought in whole
// (as a record, an import or a hand-edited file can), then the box is left as the user leaves it.
void TestDocumentEditor::saveRefusedWhenNumberLosesDigits_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left"); // the text after the box's leaving rule
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("page");
    // "1e6" is read as a number and rewritten on leaving as "1000000", seven characters for a
    // field stored in six.
    QTest::newRow("quantity 1e6, left as 1000000") << "txtQuant01" << "1e6" << "1000000" << 6 << 1;
    // Row 8 sits on page 2. The leaving rule appends ",00", giving fourteen characters for a field
    // of ten.
    QTest::newRow("price of row 8") << "txtPrezzo08" << "12345678901" << "12345678901,00" << 10 << 2;
    // Seven characters including the sign, for a field of six; losing the sign counts like losing
    // a digit.
    QTest::newRow("negative discount of row 30") << "txtPercSconto30" << "-100000" << "-100000" << 6 << 6;
    // An eleven-digit rate for a field of ten. The rate's leaving rule keeps it as typed.
    QTest::newRow("VAT rate") << "txtPercIva" << "12345678901" << "12345678901" << 10 << 1;
}

void TestDocumentEditor::saveRefusedWhenNumberLosesDigits()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, left);
    QFETCH(int, capacity);
    QFETCH(int, page);
    E()->txtCliente->setText(QStringLiteral("Rossi"));
    E()->txtNumFatt->setText(QStringLiteral("1"));
    E()->txtData->setText(QStringLiteral("01/03/2026"));
    E()->txtQuant[0]->setText(QStringLiteral("1"));
    E()->txtPrezzo[0]->setText(QStringLiteral("1"));
    // Boxes are found by object name, whose number is one-based: "txtPrezzo08" is txtPrezzo[7].
    auto *edit = E()->findChild<TEdit *>(box);
    QVERIFY(edit);
    // The box's page is shown so the box can take the focus. Moving the focus to txtNote then runs
    // its leaving rule.
    E()->showRowPage(page);
    edit->setFocus();
    // setText rather than typing, so the text goes in whole and past the typing limit, as a loaded
    // record or an import can.
    edit->setText(text);
    E()->txtNote->setFocus();
    QCOMPARE(edit->text(), left);
    // When the leaving rule rewrote the text, the cursor is put at 0 so the first digits are the
    // ones visible.
    if (left != text) // rewritten by the leaving rule: shown from its first digit
        QCOMPARE(edit->cursorPosition(), 0);
    // Back to page 1, so the check below proves that the refusal itself brings the box's page on
    // view.
    E()->showRowPage(1);

    QVERIFY(!E()->cmdSalvaClick());
    QCOMPARE(m_f->dialogs.count(DialogCall::Notice), 1);
    QCOMPARE(m_f->dialogs.lastNotice().kind, NoticeKind::Warning);
    // The expected message is built from the box's accessible name, the text as it now reads and
    // the stored capacity.
    QCOMPARE(m_f->dialogs.lastNotice().text, OversizeNumberWarning(edit->accessibleName(), left, capacity));
    QCOMPARE(FocusName(), box);
    QCOMPARE(E()->visibleRowPage(), page);
    QCOMPARE(edit->text(), left);
    QVERIFY(!QFile::exists(m_f->archive) || YearArchiveCount(m_f->archive) == 0);
}

// A product's price longer than the row's price box shows from its beginning, and the save keeps
// every digit of its whole part, cutting only the decimals beyond the field's room.
void TestDocumentEditor::importedPriceShownFromItsStartAndStoredCut()
{
    E()->txtCliente->setText(QStringLiteral("Rossi"));
    E()->txtNumFatt->setText(QStringLiteral("1"));
    E()->txtData->setText(QStringLiteral("01/03/2026"));
    E()->txtQuant[2]->setText(QStringLiteral("1"));
    // FillItemRow takes a one-based row, so 3 fills index 2. Both the 16-character code and the
    // price are longer than their boxes show.
    E()->FillItemRow(3, QStringLiteral("PN-205-ESTIVO-XL"), QStringLiteral("Pneumatico"), QStringLiteral("1234567,8901"));
    // Both long texts are shown from position 0, so their beginning is visible.
    for (TEdit *e : {E()->txtCodice[2], E()->txtPrezzo[2]})
        QCOMPARE(e->cursorPosition(), 0);
    QVERIFY(E()->cmdSalvaClick());
    const Record stored = ReadRecord(m_f->archive, 1);
    // "1234567,8901" is cut to the field's ten characters, "1234567,89": every whole digit stays
    // and only the decimals beyond the room go.
    QCOMPARE(stored.text(QStringLiteral("Prezzo03")), QStringLiteral("1234567,89"));
    QCOMPARE(stored.text(QStringLiteral("Importo03")), QStringLiteral("1234567,89"));
}

void TestDocumentEditor::rewritePastTheEndIsRefused()
{
    AppendRecord(m_f->archive, NumberedRecord(1));
    E()->txtCliente->setText(QStringLiteral("Rossi"));
    E()->txtNumFatt->setText(QStringLiteral("1"));
    E()->txtData->setText(QStringLiteral("01/03/2026"));
    // Position 5 with one record in the archive. Rewriting a record that does not exist is refused
    // with the access error; the file stays one record long and the position is kept.
    E()->lblPosizione->setText(QStringLiteral("5"));
    QVERIFY(!E()->cmdSalvaClick());
    QCOMPARE(m_f->dialogs.lastNotice().kind, NoticeKind::Warning);
    QCOMPARE(m_f->dialogs.lastNotice().text, ArchiveAccessError);
    QCOMPARE(QFileInfo(m_f->archive).size(), qint64(DocumentRecordSize));
    QCOMPARE(E()->lblPosizione->text(), QStringLiteral("5"));
}

void TestDocumentEditor::recordRoundTripThroughControls()
{
    Record full(DocumentLayout());
    int n = 0;
    // Every field is filled to its full capacity with a letter cycling through a to z. Flags are
    // set to "Sì" when the counter is a multiple of 3. n also advances for flags, so neighbouring
    // fields differ.
    for (const FieldDef &f : DocumentLayout().fields()) {
        if (f.name.startsWith(QStringLiteral("Es")) || f.name == QStringLiteral("Saldata"))
            full.setSiNo(f.name, (n++ % 3) == 0);
        else
            full.setText(f.name, QString(f.capacity, QChar(u'a' + (n++ % 26))));
    }
    // Loading and then storing must rebuild the record byte for byte: each field goes to a control
    // and comes back with nothing trimmed, cut or changed.
    E()->LoadDocumentForm(full);
    Record back(DocumentLayout());
    E()->StoreDocumentForm(back);
    QCOMPARE(back.bytes(), full.bytes());

    // A flag that is neither "Sì" nor "No" leaves its box as it was.
    E()->chkEs[0]->setChecked(true);
    E()->chkSaldata->setChecked(false);
    Record odd(DocumentLayout());
    // "X" is neither flag value. Saldata is left empty, which is also neither value.
    odd.setText(QStringLiteral("Es01"), QStringLiteral("X"));
    E()->LoadDocumentForm(odd);
    QCOMPARE(E()->chkEs[0]->isChecked(), true);
    QCOMPARE(E()->chkSaldata->isChecked(), false);

    // A record picked from a list shows with its position.
    E()->ShowDocumentRecord(NumberedRecord(2), 7);
    QCOMPARE(E()->txtNumFatt->text(), QStringLiteral("A2"));
    QCOMPARE(E()->lblPosizione->text(), QStringLiteral("7"));
}

void TestDocumentEditor::fieldTableCoversTheLayout()
{
    // One control per field of the layout, each a control of the editor, none shared.
    const FieldControls &table = E()->fieldTable();
    // The table has one entry per field, and the set of controls is the same size, so no control
    // serves two fields.
    QCOMPARE(int(table.size()), DocumentFieldCount);
    QSet<QWidget *> controls;
    for (const FieldDef &f : DocumentLayout().fields()) {
        QWidget *control = FieldControl(table, f.name);
        // Each control must be a descendant of the editor, not a widget from elsewhere.
        QVERIFY2(control && E()->isAncestorOf(control), qPrintable(f.name));
        controls.insert(control);
    }
    QCOMPARE(controls.size(), DocumentFieldCount);
}

void TestDocumentEditor::navigation()
{
    // Three records, each told apart by its number, company block, rate and exempt box.
    for (int k = 1; k <= 3; ++k)
        AppendRecord(m_f->archive, NumberedRecord(k));
    E()->showRowPage(4);

    // With no position shown (a new document), "Next" goes to record 1.
    E()->cmdAvantiClick(); // a new quote: Next shows record 1
    QCOMPARE(E()->lblPosizione->text(), QStringLiteral("1"));
    QCOMPARE(E()->txtNumFatt->text(), QStringLiteral("A1"));
    // Browsing replaces the company block on screen with the one stored in the record.
    QCOMPARE(E()->txtDitta->text(), QStringLiteral("Ditta 1")); // the stored company block replaces the screen's
    QCOMPARE(E()->txtPercIva->text(), QStringLiteral("21"));
    QCOMPARE(E()->chkEs[11]->isChecked(), true);
    // Loading a record keeps the row page that was on view.
    QCOMPARE(E()->visibleRowPage(), 4); // loading keeps the page

    E()->cmdIndietroClick(); // record 1: nothing, no message
    QCOMPARE(E()->lblPosizione->text(), QStringLiteral("1"));
    E()->cmdUltimoClick();
    QCOMPARE(E()->lblPosizione->text(), QStringLiteral("3"));
    QCOMPARE(E()->txtNumFatt->text(), QStringLiteral("A3"));
    E()->cmdAvantiClick(); // last record: nothing, no message
    QCOMPARE(E()->lblPosizione->text(), QStringLiteral("3"));
    E()->cmdIndietroClick();
    QCOMPARE(E()->txtCliente->text(), QStringLiteral("Cliente 2"));
    QCOMPARE(E()->chkEs[11]->isChecked(), false);
    E()->cmdPrimoClick();
    QCOMPARE(E()->lblPosizione->text(), QStringLiteral("1"));
    QCOMPARE(m_f->dialogs.count(DialogCall::Notice), 0);

    // Clearing the form also empties the position, so "Previous" goes to record 1 as well.
    E()->ClearDocumentForm(); // a new quote: Previous shows record 1
    E()->cmdIndietroClick();
    QCOMPARE(E()->lblPosizione->text(), QStringLiteral("1"));

    // A browse failure shows the access error, with its cause, in the action's kind.
    QFile::remove(m_f->archive);
    QVERIFY(QDir().mkpath(m_f->archive));
    E()->cmdPrimoClick();
    // "First" reports a warning while "Last" reports an error: the notice kind depends on the
    // command. The text always carries the cause.
    QCOMPARE(m_f->dialogs.lastNotice().kind, NoticeKind::Warning);
    QCOMPARE(m_f->dialogs.lastNotice().text, ArchiveAccessError + QStringLiteral("\n\r\n\r") + FileReadError(m_f->archive, QStringLiteral("non è un file ordinario")));
    E()->cmdUltimoClick();
    QCOMPARE(m_f->dialogs.lastNotice().kind, NoticeKind::Error);
    // The failed browse leaves record 1's fields on screen.
    QCOMPARE(E()->txtNumFatt->text(), QStringLiteral("A1"));
}

void TestDocumentEditor::navigationOnEmptyArchive()
{
    // A position is shown while there is no archive file.
    E()->lblPosizione->setText(QStringLiteral("4"));
    E()->cmdPrimoClick();
    // Browsing creates the missing archive as an empty file.
    QVERIFY(QFile::exists(m_f->archive)); // looking creates the empty archive
    QCOMPARE(QFileInfo(m_f->archive).size(), 0);
    E()->cmdUltimoClick();
    E()->cmdIndietroClick();
    // "First", "Last" and "Previous" each say the archive is empty, with an information notice,
    // and keep position 4.
    QCOMPARE(m_f->dialogs.texts(DialogCall::Notice), QStringList(3, EmptyArchiveNotice));
    QCOMPARE(m_f->dialogs.lastNotice().kind, NoticeKind::Information);
    QCOMPARE(E()->lblPosizione->text(), QStringLiteral("4"));
    // "Next" on the empty archive says so as well, but it clears the position, unlike "Previous".
    E()->cmdAvantiClick();
    QCOMPARE(m_f->dialogs.count(DialogCall::Notice), 4);
    QCOMPARE(E()->lblPosizione->text(), QString());
}

void TestDocumentEditor::nuovoProposesNumberAndDate()
{
    // No settings file, empty archive: number 1, today's date, nothing created but the archive.
    E()->txtPercIva->setText(QStringLiteral("22"));
    E()->txtPagamento->setText(QStringLiteral("Rimessa diretta"));
    // Index 3 is "AO". After "Nuovo" the text stays while the index is -1, so the company province
    // survives as text only.
    E()->txtProvDitta->setCurrentIndex(3);
    E()->showRowPage(4);
    E()->chkEs[17]->setChecked(true);
    E()->chkSaldata->setChecked(true);
    // "Nuovo" clears the document part (row flags, paid flag, page) and keeps the company, payment
    // and rate fields.
    E()->cmdNuovoClick();
    QCOMPARE(E()->txtNumFatt->text(), QStringLiteral("1"));
    QCOMPARE(E()->lblInizio->text(), QStringLiteral("1"));
    QCOMPARE(E()->txtData->text(), K().todayText);
    // "Nuovo" creates the archive if needed, but never the settings file.
    QVERIFY(!QFile::exists(m_f->settings));
    QCOMPARE(E()->visibleRowPage(), 1);
    QCOMPARE(E()->chkEs[17]->isChecked(), false);
    QCOMPARE(E()->chkSaldata->isChecked(), false);
    QCOMPARE(E()->txtPercIva->text(), QStringLiteral("22"));
    QCOMPARE(E()->txtPagamento->text(), QStringLiteral("Rimessa diretta"));
    QCOMPARE(E()->txtProvDitta->currentText(), QStringLiteral("AO"));
    QCOMPARE(E()->txtProvDitta->currentIndex(), -1);
    // The focus goes to the customer field, ready for the new document.
    QCOMPARE(FocusName(), QStringLiteral("txtCliente"));

    // Four records and "Inizio" 100: the proposal is start plus record count, 100 + 4 = 104.
    for (int k = 1; k <= 4; ++k)
        AppendRecord(m_f->archive, NumberedRecord(k));
    const QString ini = m_f->settings;
    WriteProfileString(ini, K().numberingSection, QStringLiteral("Inizio"), QStringLiteral("100"));
    E()->cmdNuovoClick();
    QCOMPARE(E()->txtNumFatt->text(), QStringLiteral("104"));

    WriteProfileString(ini, K().numberingSection, QStringLiteral("Inizio"), QStringLiteral("1"));
    // Start 1 with the year flag set: 1 + 4 = 5, then "/" and the current year.
    WriteProfileString(ini, K().numberingSection, QStringLiteral("Indicazione Anno Solare"), Si);
    // The other kind's flag does not count.
    WriteProfileString(ini, K().otherNumberingSection, QStringLiteral("Indicazione Anno Solare"), QStringLiteral("No"));
    E()->cmdNuovoClick();
    QCOMPARE(E()->txtNumFatt->text(), QStringLiteral("5/") + K().year);
    QCOMPARE(E()->lblSolare->text(), Si);
    QCOMPARE(m_f->dialogs.count(DialogCall::Notice), 0);
}

// A start edited by hand into the settings file that is no whole number of zero or more: "Nuovo"
// says so, not that the archive cannot be reached, and the form stays as it was.
void TestDocumentEditor::nuovoWithBadStartFails_data()
{
    QTest::addColumn<QString>("inizio");
    // Each of these starts is refused, including one too large and one in exponent form, both of
    // which look numeric.
    QTest::newRow("a word") << "dieci";
    QTest::newRow("exponent form") << "1E99";
    QTest::newRow("beyond the whole numbers") << "9000000000";
    QTest::newRow("decimal") << "1,5";
    QTest::newRow("negative") << "-5";
}

void TestDocumentEditor::nuovoWithBadStartFails()
{
    QFETCH(QString, inizio);
    const QString ini = m_f->settings;
    WriteProfileString(ini, K().numberingSection, QStringLiteral("Inizio"), inizio);
    for (int k = 1; k <= 3; ++k)
        AppendRecord(m_f->archive, NumberedRecord(k));
    // A customer and number are typed first so the test can prove that a refused "Nuovo" leaves
    // them. The empty date shows that today was not proposed either.
    E()->txtCliente->setText(QStringLiteral("Rossi"));
    E()->txtNumFatt->setText(QStringLiteral("12"));
    E()->cmdNuovoClick();
    QCOMPARE(m_f->dialogs.count(DialogCall::Notice), 1);
    QCOMPARE(m_f->dialogs.lastNotice().kind, NoticeKind::Warning);
    QCOMPARE(m_f->dialogs.lastNotice().text, NumberingStartError);
    // The message names the "Numerazione" settings, pointing the user at the start value rather
    // than at the archive.
    QVERIFY(NumberingStartError.contains(QStringLiteral("\"Numerazione\"")));
    QCOMPARE(E()->txtCliente->text(), QStringLiteral("Rossi"));
    QCOMPARE(E()->txtNumFatt->text(), QStringLiteral("12"));
    QCOMPARE(E()->txtData->text(), QString());

    // An archive that cannot be opened: the window stays as it was.
    WriteProfileString(ini, K().numberingSection, QStringLiteral("Inizio"), QStringLiteral("1"));
    QFile::remove(m_f->archive);
    QVERIFY(QDir().mkpath(m_f->archive));
    E()->cmdNuovoClick();
    // The second notice is the archive access error with its cause, and the customer typed earlier
    // stays on screen.
    QCOMPARE(m_f->dialogs.count(DialogCall::Notice), 2);
    QCOMPARE(m_f->dialogs.lastNotice().text, ArchiveAccessError + QStringLiteral("\n\r\n\r") + FileReadError(m_f->archive, QStringLiteral("non è un file ordinario")));
    QCOMPARE(E()->txtCliente->text(), QStringLiteral("Rossi"));
}

void TestDocumentEditor::calcolaShowsTotals()
{
    E()->txtPercIva->setText(QStringLiteral("22"));
    E()->txtQuant[0]->setText(QStringLiteral("2"));
    E()->txtPrezzo[0]->setText(QStringLiteral("10,50"));
    E()->txtPercSconto[0]->setText(QStringLiteral("10"));
    // Row 7 sits on page 2, hidden while page 1 is shown. It is still computed.
    E()->txtPrezzo[6]->setText(QStringLiteral("5,00")); // row 7, on a hidden page
    E()->chkEs[6]->setChecked(true);
    // A leftover amount on an empty row is cleared by "Calcola".
    E()->txtImporto[3]->setText(QStringLiteral("99,00")); // left over on an empty row
    QTest::mouseClick(E()->cmdCalcola, Qt::LeftButton);
    QCOMPARE(E()->txtImporto[0]->text(), QStringLiteral("18,90"));
    // A priced row with a blank quantity gets quantity 1 written into its box.
    QCOMPARE(E()->txtQuant[6]->text(), QStringLiteral("1"));
    QCOMPARE(E()->txtImporto[6]->text(), QStringLiteral("5,00"));
    QCOMPARE(E()->txtImporto[3]->text(), QString());
    const QStringList totals{E()->txtTotImponibile->text(), E()->txtTotImposta->text(), E()->txtTotIva->text(),
                             E()->txtTotEsente->text(), E()->txtTotFattura->text()};
    // Taxable 18,90; VAT 22% of 18,90 = 4,158, rounded to 4,16; with VAT 23,06; exempt 5,00; grand
    // total 28,06.
    QCOMPARE(totals, (QStringList{"18,90", "4,16", "23,06", "5,00", "28,06"}));
    // Computing does not change the page on view.
    QCOMPARE(E()->visibleRowPage(), 1);

    // Ticking an exempt box changes nothing until the next computation.
    E()->chkEs[0]->setChecked(true);
    QCOMPARE(E()->txtTotEsente->text(), QStringLiteral("5,00"));
}

void TestDocumentEditor::rowNumericKeysAndExitRules()
{
    TEdit *quant = E()->txtQuant[1];
    // Puts known texts in the amounts of rows 2 and 3 and in the five totals, so any emptying can
    // be seen.
    auto fillLabels = [this] {
        E()->txtImporto[1]->setText(QStringLiteral("1,00"));
        E()->txtImporto[2]->setText(QStringLiteral("2,00"));
        for (QLabel *l : {E()->txtTotImponibile, E()->txtTotImposta, E()->txtTotIva, E()->txtTotEsente, E()->txtTotFattura})
            l->setText(QStringLiteral("1,00"));
    };
    quant->setFocus();
    fillLabels();
    QTest::keyClick(quant, Qt::Key_Left); // a key that changes no text empties nothing
    QCOMPARE(E()->txtImporto[1]->text(), QStringLiteral("1,00"));
    QTest::keyClick(quant, Qt::Key_X); // nor does a refused character
    QCOMPARE(E()->txtTotFattura->text(), QStringLiteral("1,00"));
    // The digit is a change. After it is erased, row 2's amount and the totals are empty while row
    // 3's amount is kept: only the edited row's amount goes.
    QTest::keyClick(quant, Qt::Key_5); // a change empties the row's amount and the totals
    QCOMPARE(quant->text(), QStringLiteral("5"));
    QTest::keyClick(quant, Qt::Key_Backspace);
    QCOMPARE(E()->txtImporto[1]->text(), QString());
    QCOMPARE(E()->txtTotFattura->text(), QString());
    QCOMPARE(E()->txtImporto[2]->text(), QStringLiteral("2,00"));
    // Of "a.-2 ,5x" only "2,5" remains: letters, the period, the minus and the space are refused
    // in a quantity box.
    QTest::keyClicks(quant, QStringLiteral("a.-2 ,5x"));
    QCOMPARE(quant->text(), QStringLiteral("2,5"));

    // Exit rules, through the focus leaving the field.
    struct { TEdit *edit; const char *typed; const char *after; } cases[] = {
        {E()->txtQuant[1], "2,50", "2,5"},        {E()->txtQuant[1], ",", "0"},
        {E()->txtQuant[1], "007", "7"},           {E()->txtQuant[1], ",12346", "0,1235"},
        {E()->txtQuant[1], "1,2,3", ""},          {E()->txtQuant[1], "   ", "   "},
        {E()->txtPercSconto[1], ",5", "0,5"},     {E()->txtPercSconto[1], "5,", "5"},
        {E()->txtPrezzo[1], "12,5", "12,50"},     {E()->txtPrezzo[1], "0,00001", "0,00"},
        {E()->txtPrezzo[1], "1,2,3", "0,00"},     {E()->txtPrezzo[1], "   ", ""},
        {E()->txtPrezzo[1], "1234567890", "1234567890,00"}, // thirteen characters, kept whole
        {E()->txtPercIva, "22,50", "22,5"},       {E()->txtPercIva, "1,2,3", ""},
        {E()->txtPercIva, "4,123456", "4,1235"},
    };
    for (const auto &c : cases) {
        c.edit->setFocus();
        c.edit->setText(QString::fromLatin1(c.typed));
        E()->txtCodice[1]->setFocus();
        QCOMPARE(c.edit->text(), QString::fromLatin1(c.after));
    }
    // The frame shows only while the field has the focus.
    QFrame *frame = E()->findChild<QFrame *>(QStringLiteral("effPrezzo02"));
    E()->txtPrezzo[1]->setFocus();
    QVERIFY(frame->isVisible());
    E()->txtCodice[1]->setFocus();
    QVERIFY(!frame->isVisible());
}

void TestDocumentEditor::priceOfRowTwoCutOnKeyRelease()
{
    // Rows 2 and 3 both hold a price with five decimals. A Return key release changes row 3's text
    // and totals in no way, while in row 2 it cuts the price to four decimals.
    E()->txtPrezzo[1]->setText(QStringLiteral("12345,12345"));
    E()->txtPrezzo[2]->setText(QStringLiteral("12345,12345"));
    E()->txtTotFattura->setText(QStringLiteral("1,00"));
    E()->txtImporto[1]->setText(QStringLiteral("1,00"));
    QTest::keyRelease(E()->txtPrezzo[2], Qt::Key_Return);
    QCOMPARE(E()->txtPrezzo[2]->text(), QStringLiteral("12345,12345"));
    QCOMPARE(E()->txtTotFattura->text(), QStringLiteral("1,00"));
    QTest::keyRelease(E()->txtPrezzo[1], Qt::Key_Return);
    QCOMPARE(E()->txtPrezzo[1]->text(), QStringLiteral("12345,1234"));
    // The cut changes the price: the row's amount and the totals no longer hold.
    QCOMPARE(E()->txtImporto[1]->text(), QString());
    QCOMPARE(E()->txtTotFattura->text(), QString());
}

void TestDocumentEditor::headerKeyFilters()
{
    // The customer's VAT number box takes digits only, so "a1 ,-2" leaves "12".
    QTest::keyClicks(E()->txtIvaCliente, QStringLiteral("a1 ,-2"));
    QCOMPARE(E()->txtIvaCliente->text(), QStringLiteral("12"));
    QTest::keyClick(E()->txtIvaCliente, Qt::Key_Backspace);
    QCOMPARE(E()->txtIvaCliente->text(), QStringLiteral("1"));
    // The postcode box takes letters as well as digits.
    QTest::keyClicks(E()->txtCapCliente, QStringLiteral("AB12"));
    QCOMPARE(E()->txtCapCliente->text(), QStringLiteral("AB12"));

    for (QLabel *l : {E()->txtTotImponibile, E()->txtTotImposta, E()->txtTotIva, E()->txtTotEsente, E()->txtTotFattura})
        l->setText(QStringLiteral("1,00"));
    E()->txtImporto[0]->setText(QStringLiteral("1,00"));
    E()->txtPercIva->setFocus();
    QTest::keyClick(E()->txtPercIva, Qt::Key_Left); // no change, nothing emptied
    QCOMPARE(E()->txtTotIva->text(), QStringLiteral("1,00"));
    // "2x2,5." leaves "22,5": the letter and the period are refused and the comma is kept.
    QTest::keyClicks(E()->txtPercIva, QStringLiteral("2x2,5."));
    // A rate change empties the totals but not the row amounts, which do not depend on the rate.
    QCOMPARE(E()->txtTotIva->text(), QString()); // a change empties the totals, not the row amounts
    QCOMPARE(E()->txtImporto[0]->text(), QStringLiteral("1,00"));
    QCOMPARE(E()->txtPercIva->text(), QStringLiteral("22,5"));
    // Return in the VAT rate moves the focus on to the notes.
    QTest::keyClick(E()->txtPercIva, Qt::Key_Return);
    QCOMPARE(FocusName(), QStringLiteral("txtNote"));
}

void TestDocumentEditor::keypadDecimalKeyTypesComma()
{
    // The numeric keypad's decimal key gives the decimal comma in the fields that take one, so
    // "12.5" typed on the keypad is 12,5; a field of digits alone still refuses it.
    for (TEdit *e : {E()->txtPrezzo[0], E()->txtQuant[0], E()->txtPercSconto[0], E()->txtPercIva}) {
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("12"));
        // The keypad's decimal key arrives as a period carrying KeypadModifier, and these boxes
        // turn it into a comma.
        QTest::keyClick(e, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClick(e, Qt::Key_5, Qt::KeypadModifier);
        QCOMPARE(e->text(), QStringLiteral("12,5"));
    }
    // The quantity box already reads "12,5" from the loop. One more keypad comma makes "12,5,",
    // which is a change like any other key and empties row 1's amount.
    E()->txtImporto[0]->setText(QStringLiteral("1,00"));
    E()->txtQuant[0]->setFocus();
    QTest::keyClick(E()->txtQuant[0], Qt::Key_Period, Qt::KeypadModifier);
    QCOMPARE(E()->txtImporto[0]->text(), QString()); // the comma is a key like any other
    QCOMPARE(E()->txtQuant[0]->text(), QStringLiteral("12,5,"));
    // A digits-only box refuses both the keypad's decimal key and the ordinary period.
    QTest::keyClicks(E()->txtIvaCliente, QStringLiteral("12"));
    QTest::keyClick(E()->txtIvaCliente, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(E()->txtIvaCliente, Qt::Key_Period);
    QCOMPARE(E()->txtIvaCliente->text(), QStringLiteral("12"));
    // The limit of the field holds for the comma too.
    E()->txtPercSconto[1]->setFocus();
    QTest::keyClicks(E()->txtPercSconto[1], QStringLiteral("123456"));
    QTest::keyClick(E()->txtPercSconto[1], Qt::Key_Period, Qt::KeypadModifier);
    QCOMPARE(E()->txtPercSconto[1]->text(), QStringLiteral("123456"));
}

void TestDocumentEditor::headerEnterRing()
{
    // Order of the header's Return ring. The list ends with txtDitta again, so the ring closes
    // from the notes back to the company name.
    const QStringList ring{"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta", "txtIvaDitta",
                           "txtCodFiscDitta", "txtLibero01", "txtLibero02", "txtCliente", "txtViaCliente", "txtCapCliente",
                           "txtCittaCliente", "txtProvCliente", "txtIvaCliente", "txtCodFiscCliente", "txtRiferimenti",
                           "txtNumFatt", "txtData", "txtPagamento", "txtBanca", "txtIban", "txtNote", "txtDitta"};
    E()->txtDitta->setFocus();
    for (int i = 1; i < ring.size(); ++i) {
        // Each Return goes to whichever widget holds the focus, so a broken link stops the chain
        // at the first wrong name.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(FocusName(), ring.at(i));
    }
}

void TestDocumentEditor::rowEnterChain()
{
    E()->showRowPage(6);
    E()->txtQuant[29]->setFocus();
    // Return walks row 30 from the quantity to its exempt box. On the box, Return keeps the focus
    // there, hence the repeated name.
    for (const char *next : {"txtCodice30", "txtDesc30", "txtPrezzo30", "txtPercSconto30", "chkEs30", "chkEs30"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(FocusName(), QString::fromLatin1(next));
    }
}

void TestDocumentEditor::upperCasingWhileTyping()
{
    TEdit *cf = E()->txtCodFiscCliente;
    cf->setFocus();
    // Letters are upper-cased as they are typed, and a space typed at the end is dropped at once.
    QTest::keyClicks(cf, QStringLiteral("abc1"));
    QCOMPARE(cf->text(), QStringLiteral("ABC1"));
    QTest::keyClick(cf, Qt::Key_Space);
    QCOMPARE(cf->text(), QStringLiteral("ABC1"));
    // A character delivered as text with no key code is kept as typed, in lower case.
    QTest::sendKeyEvent(QTest::KeyAction::Click, cf, Qt::Key_unknown, QStringLiteral("\u00E0"), Qt::NoModifier);
    QCOMPARE(cf->text(), QStringLiteral("ABC1\u00E0"));
    // A blank typed at the end goes at once; an inner one, typed between two characters, stays.
    E()->txtIban->setFocus();
    // "it60 x" becomes "IT60X": the space was typed at the end, so it went.
    QTest::keyClicks(E()->txtIban, QStringLiteral("it60 x"));
    QCOMPARE(E()->txtIban->text(), QStringLiteral("IT60X"));
    QTest::keyClick(E()->txtIban, Qt::Key_Left);
    // A space typed between two characters stays, and the cursor sits just after it, at position
    // 5.
    QTest::keyClick(E()->txtIban, Qt::Key_Space);
    QCOMPARE(E()->txtIban->text(), QStringLiteral("IT60 X"));
    QCOMPARE(E()->txtIban->cursorPosition(), 5);
}

void TestDocumentEditor::provinceBoxes()
{
    QComboBox *cliente = E()->txtProvCliente;
    // 112 province codes, from "AG" first to "VV" last.
    QCOMPARE(cliente->count(), 112);
    QCOMPARE(cliente->itemText(0), QStringLiteral("AG"));
    QCOMPARE(cliente->itemText(111), QStringLiteral("VV"));
    cliente->setFocus();
    // Typing "nap" brings up "NA". Return then moves on to the customer's VAT number.
    QTest::keyClicks(cliente, QStringLiteral("nap"));
    QCOMPARE(cliente->currentText(), QStringLiteral("NA"));
    QTest::keyClick(cliente, Qt::Key_Return);
    QCOMPARE(FocusName(), QStringLiteral("txtIvaCliente"));

    // A picked code keeps its text; entering the box again clears the selection.
    cliente->setCurrentIndex(cliente->findText(QStringLiteral("RM")));
    cliente->setFocus();
    QCOMPARE(cliente->currentIndex(), -1);
    QCOMPARE(cliente->currentText(), QStringLiteral("RM"));

    // A lower-case code that came from outside: the customer box fixes it on leaving, the company box does not.
    cliente->setEditText(QStringLiteral("to"));
    E()->txtProvDitta->setEditText(QStringLiteral("mi"));
    E()->txtProvDitta->setFocus();
    cliente->setFocus();
    E()->txtNote->setFocus();
    QCOMPARE(cliente->currentText(), QStringLiteral("TO"));
    QCOMPARE(E()->txtProvDitta->currentText(), QStringLiteral("mi"));
}

void TestDocumentEditor::rowPages()
{
    // Forward picture i moves from page i+1 to the next page and gives the focus to that page's
    // first quantity, row 6 on page 2.
    QTest::mouseClick(E()->imgAvanti[0], Qt::LeftButton);
    QCOMPARE(E()->visibleRowPage(), 2);
    QCOMPARE(FocusName(), QStringLiteral("txtQuant06"));
    QVERIFY(E()->findChild<QFrame *>(QStringLiteral("effQuant06"))->isVisible());
    E()->txtDesc[6]->setText(QStringLiteral("riga sette"));
    for (int i = 1; i < 5; ++i)
        QTest::mouseClick(E()->imgAvanti[std::size_t(i)], Qt::LeftButton);
    QCOMPARE(E()->visibleRowPage(), 6);
    // The forward picture of page 6, the last page, does nothing.
    QTest::mouseClick(E()->imgAvanti[5], Qt::LeftButton); // inert
    QCOMPARE(E()->visibleRowPage(), 6);
    for (int i = 5; i > 0; --i)
        QTest::mouseClick(E()->imgIndietro[std::size_t(i)], Qt::LeftButton);
    QCOMPARE(E()->visibleRowPage(), 1);
    QCOMPARE(FocusName(), QStringLiteral("txtQuant01"));
    // The back picture of page 1 does nothing. Row 7's text survives every page change.
    QTest::mouseClick(E()->imgIndietro[0], Qt::LeftButton); // inert
    QCOMPARE(E()->visibleRowPage(), 1);
    QCOMPARE(E()->txtDesc[6]->text(), QStringLiteral("riga sette"));
}

void TestDocumentEditor::clearCompanyBlock()
{
    // Every company and payment box gets "x", and the province gets "RM", so both the cleared and
    // the kept fields can be seen.
    for (TEdit *e : {E()->txtDitta, E()->txtViaDitta, E()->txtCapDitta, E()->txtCittaDitta, E()->txtIvaDitta,
                     E()->txtCodFiscDitta, E()->txtLibero01, E()->txtLibero02, E()->txtPagamento, E()->txtBanca,
                     E()->txtIban, E()->txtPercIva})
        e->setText(QStringLiteral("x"));
    E()->txtProvDitta->setEditText(QStringLiteral("RM"));
    E()->txtNote->setFocus();
    // The button clears the company's identity fields and province but keeps payment, bank, IBAN
    // and VAT rate, then gives the focus to the company name.
    QTest::mouseClick(E()->btnCancDitta, Qt::LeftButton);
    for (TEdit *e : {E()->txtDitta, E()->txtViaDitta, E()->txtCapDitta, E()->txtCittaDitta, E()->txtIvaDitta,
                     E()->txtCodFiscDitta, E()->txtLibero01, E()->txtLibero02})
        QCOMPARE(e->text(), QString());
    QCOMPARE(E()->txtProvDitta->currentText(), QString());
    for (TEdit *e : {E()->txtPagamento, E()->txtBanca, E()->txtIban, E()->txtPercIva})
        QCOMPARE(e->text(), QStringLiteral("x"));
    QCOMPARE(FocusName(), QStringLiteral("txtDitta"));
}

void TestDocumentEditor::transportDialog()
{
    const QList<QLabel *> labels{E()->memVeicolo, E()->memMarca, E()->memColore, E()->memImmatricolazione,
                                 E()->memAlimentazione, E()->memTarga};
    // The labels get "  v0 " to "  v5 " with blanks, so the test can see that the dialog receives
    // them trimmed.
    for (int i = 0; i < labels.size(); ++i)
        labels.at(i)->setText(QStringLiteral("  v%1 ").arg(i));

    QStringList seen;
    // Chooses which button the hook presses each time the dialog opens.
    enum { Cancel, Apply, ApplyHandedNowhere } action = Cancel;
    // SetModalHook runs this lambda in place of the dialog's modal loop. The lambda checks the
    // dialog and drives it.
    SetModalHook([&](QDialog *d) {
        auto *dlg = qobject_cast<TTransportDialog *>(d);
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), QStringLiteral(" Altre informazioni"));
        seen = {dlg->txtVeicolo->text(), dlg->txtMarca->text(), dlg->txtColore->text(),
                dlg->txtImmatricolazione->text(), dlg->txtAlimentazione->text(), dlg->txtTarga->text()};
        dlg->show();
        // The first field has the focus on opening, and Return in the last field brings it back
        // there.
        QCOMPARE(dlg->focusWidget(), dlg->txtVeicolo);
        dlg->txtTarga->setFocus();
        QTest::keyClick(dlg->txtTarga, Qt::Key_Return); // the ring closes on the first field
        QCOMPARE(dlg->focusWidget(), dlg->txtVeicolo);
        dlg->txtMarca->setText(QStringLiteral(" Corriere Espresso "));
        dlg->txtTarga->clear();
        // The dialog's registration box has a typing limit of 30.
        QCOMPARE(dlg->txtImmatricolazione->userMaxLength(), 30);
        // With no handler set, "Applica" has nowhere to hand its texts, and the editor keeps its
        // labels.
        if (action == ApplyHandedNowhere)
            dlg->onApply = nullptr; // a dialog told nowhere to hand its texts
        QTest::mouseClick(action == Cancel ? dlg->btnAnnulla : dlg->btnApplica, Qt::LeftButton);
    });

    E()->cmdDatiComputerClick();
    // The dialog received the labels' texts trimmed.
    QCOMPARE(seen, (QStringList{"v0", "v1", "v2", "v3", "v4", "v5"}));
    QCOMPARE(E()->memMarca->text(), QStringLiteral("  v1 ")); // "Annulla" writes nothing

    action = ApplyHandedNowhere;
    E()->cmdDatiComputerClick();
    QCOMPARE(E()->memMarca->text(), QStringLiteral("  v1 "));

    action = Apply;
    // The real button this time, not the click handler. "Applica" writes all six back trimmed,
    // including the cleared last field as empty.
    QTest::mouseClick(E()->cmdDatiComputer, Qt::LeftButton);
    QCOMPARE(E()->memVeicolo->text(), QStringLiteral("v0"));
    QCOMPARE(E()->memMarca->text(), QStringLiteral("Corriere Espresso"));
    QCOMPARE(E()->memTarga->text(), QString());
}

void TestDocumentEditor::dialogsFillTheirBlocks()
{
    // What a dialog writes goes in whole, past the typing limits, and no exit rule runs. The
    // customer and transport blocks change nothing else; a filled item row empties its own
    // amount and the totals, which no longer match it, and leaves its quantity and the other rows.
    E()->txtImporto[0]->setText(QStringLiteral("4,00"));
    E()->txtImporto[6]->setText(QStringLiteral("9,00"));
    E()->txtTotFattura->setText(QStringLiteral("9,00"));
    E()->txtQuant[6]->setText(QStringLiteral("2"));
    E()->txtNumFatt->setText(QStringLiteral("4"));
    const QString longName(60, QLatin1Char('R'));
    // Seven values, in the order the assertions below read them: name, street, postcode, city,
    // province, fiscal code, VAT number. The lower-case province and code stay as given because no
    // leaving rule runs.
    E()->FillCustomerBlock({longName, QStringLiteral("Via Po 3"), QStringLiteral("10100"), QStringLiteral("Torino"),
                            QStringLiteral("to"), QStringLiteral("rssmra80a01h501u"), QStringLiteral("01234567890")});
    QCOMPARE(E()->txtCliente->text(), longName);
    QCOMPARE(E()->txtViaCliente->text(), QStringLiteral("Via Po 3"));
    QCOMPARE(E()->txtCapCliente->text(), QStringLiteral("10100"));
    QCOMPARE(E()->txtCittaCliente->text(), QStringLiteral("Torino"));
    QCOMPARE(E()->txtProvCliente->currentText(), QStringLiteral("to"));
    QCOMPARE(E()->txtCodFiscCliente->text(), QStringLiteral("rssmra80a01h501u"));
    QCOMPARE(E()->txtIvaCliente->text(), QStringLiteral("01234567890"));
    QCOMPARE(E()->txtNumFatt->text(), QStringLiteral("4"));
    QCOMPARE(E()->txtImporto[6]->text(), QStringLiteral("9,00"));
    QCOMPARE(E()->txtTotFattura->text(), QStringLiteral("9,00"));

    // Row 7 is filled (index 6). Its price "78,5" stays as given, and its preset quantity 2 is
    // kept.
    E()->FillItemRow(7, QStringLiteral("PN-205"), QStringLiteral("Pneumatico"), QStringLiteral("78,5"));
    QCOMPARE(E()->txtCodice[6]->text(), QStringLiteral("PN-205"));
    QCOMPARE(E()->txtDesc[6]->text(), QStringLiteral("Pneumatico"));
    QCOMPARE(E()->txtPrezzo[6]->text(), QStringLiteral("78,5")); // no exit rule: not 78,50
    QCOMPARE(E()->txtQuant[6]->text(), QStringLiteral("2"));
    QCOMPARE(E()->txtImporto[6]->text(), QString());
    // The row's amount and all five totals are emptied, while row 1's amount stays.
    QCOMPARE(ShownTotals(E()), QStringList(5, QString()));
    QCOMPARE(E()->txtImporto[0]->text(), QStringLiteral("4,00"));
    // Rows 0 and 31 lie outside 1 to 30. Both calls are ignored and no box changes.
    E()->FillItemRow(31, QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")); // no such row
    E()->FillItemRow(0, QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"));
    QCOMPARE(E()->txtCodice[0]->text(), QString());
    QCOMPARE(E()->txtCodice[29]->text(), QString());

    // Transport data is stored as given, blanks included, and read back field by field through
    // TransportData().
    E()->FillTransportData({QStringLiteral(" Sede "), QStringLiteral("Vettore"), QString(), QStringLiteral("Franco"),
                            QStringLiteral("Vendita"), QStringLiteral("3")});
    QCOMPARE(E()->memVeicolo->text(), QStringLiteral(" Sede "));
    QCOMPARE(E()->TransportData().targa, QStringLiteral("3"));
    QCOMPARE(E()->TransportData().colore, QString());
}

// The date link writes today in the short date format over what the field held; the focus and
// every other field stay.
void TestDocumentEditor::dateLinkWritesToday()
{
    // The fixture leaves the focus on the customer, and clicking the date link does not take it
    // away.
    QVERIFY(E()->txtCliente->hasFocus());
    E()->txtData->setText(QStringLiteral("31/12/1999"));
    QTest::mouseClick(E()->impOggi, Qt::LeftButton);
    QCOMPARE(E()->txtData->text(), K().todayText);
    QVERIFY(E()->txtCliente->hasFocus());
    // No other field changes: the number stays empty.
    QCOMPARE(E()->txtNumFatt->text(), QString());
    E()->impOggiClick();
    QCOMPARE(E()->txtData->text(), K().todayText);

    // The system's date separator stands in place of the slashes.
    const QChar separator = DateSeparator();
    SetDateSeparator(QLatin1Char('-'));
    E()->impOggiClick();
    SetDateSeparator(separator);
    QCOMPARE(E()->txtData->text(), QString(K().todayText).replace(QLatin1Char('/'), QLatin1Char('-')));
}

void TestDocumentEditor::statusHints()
{
    // Text shown in the status panel before any hint.
    QCOMPARE(E()->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    const std::pair<QWidget *, QString> cases[] = {
        {E()->cmdNuovo, K().hintNuovo},
        {E()->cmdUltimo, K().hintUltimo},
        {E()->cmdCalcola, QStringLiteral("Effettua il calcolo dei totali.")},
        {E()->chkEs[22], QStringLiteral("Contrassegna come articolo esente da IVA.")},
        {E()->chkSaldata, K().hintSaldata},
        {E()->btnCodFiscCliente, QStringLiteral("Controlla il codice fiscale.")},
        {E()->imgAvanti[0], QStringLiteral("Visualizza i prossimi cinque articoli.")},
        {E()->impMag[4], QStringLiteral("Importa i dati dell'articolo dal magazzino.")},
    };
    for (const auto &[control, hint] : cases) {
        // Moving the mouse over each control puts its hint in the status panel. The hints for
        // "Nuovo", "Ultimo" and the paid flag depend on the kind.
        SendMouseMove(control);
        QCOMPARE(E()->panInfo->text(), hint);
    }
    // Over the container there is no hint, so the panel empties.
    SendMouseMove(E()->panContainer);
    QCOMPARE(E()->panInfo->text(), QString());
    SendMouseMove(E()->cmdSalva);
    // Moving from the save button to a row page also leaves the panel empty.
    SendMouseMove(E()->grpPage[0]);
    QCOMPARE(E()->panInfo->text(), QString());
}

void TestDocumentEditor::totals_data()
{
    // Rows as "quantity|price|discount|E" (E: exempt); expected amounts of the listed rows,
    // then taxable / VAT / with VAT / exempt / grand total. The arithmetic is proved by the plain
    // totals test; these rows prove the wiring: the rows, the exempt boxes and the VAT rate read,
    // the amounts and totals shown, a blank rate written back as "0".
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QStringList>("expected");
    // One taxable row of 100 at 22% gives 22,00 VAT and 122,00, plus 50,00 exempt for a grand
    // total of 172,00.
    QTest::newRow("taxable and exempt") << QStringList{"1|100||", "1|50||E"} << "22" << QStringList{"100,00", "50,00"}
                                        << QStringList{"100,00", "22,00", "122,00", "50,00", "172,00"};
    // A blank rate works as 0: 10,00 taxable, no VAT, 10,00 total.
    QTest::newRow("blank VAT rate") << QStringList{"1|10||"} << "" << QStringList{"10,00"}
                                    << QStringList{"10,00", "0,00", "10,00", "0,00", "10,00"};
}

void TestDocumentEditor::totals()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, vat);
    QFETCH(QStringList, amounts);
    QFETCH(QStringList, expected);
    E()->txtPercIva->setText(vat);
    for (int i = 0; i < rows.size(); ++i) {
        // split keeps empty parts, so "1|100||" gives four parts and p[3] is always there; "E"
        // marks the row exempt.
        const QStringList p = rows[i].split(QLatin1Char('|'));
        E()->txtQuant[i]->setText(p[0]);
        E()->txtPrezzo[i]->setText(p[1]);
        E()->txtPercSconto[i]->setText(p[2]);
        E()->chkEs[i]->setChecked(p[3] == QStringLiteral("E"));
    }
    E()->cmdCalcolaClick();
    for (int i = 0; i < amounts.size(); ++i)
        QCOMPARE(E()->txtImporto[i]->text(), amounts[i]);
    QCOMPARE(ShownTotals(E()), expected);
    // A blank rate is written back into its box as "0".
    if (Trim(vat).isEmpty())
        QCOMPARE(E()->txtPercIva->text(), QStringLiteral("0"));
    // Computing the totals opens no dialog of any kind.
    QCOMPARE(m_f->dialogs.calls.size(), 0);
}

void TestDocumentEditor::totalsDefaultsAndFailure()
{
    // Blank quantity becomes 1, blank price 0,00; a row that does not convert stops the
    // calculation: rows before it keep their amounts, the totals read 0,00, no message.
    E()->txtPrezzo[0]->setText(QStringLiteral("3"));
    // Row 2 has a quantity and no price, so its price becomes 0,00.
    E()->txtQuant[1]->setText(QStringLiteral("3"));
    // Row 3 does not convert. Its preset 7,00 is left in place, row 4 is never reached, and all
    // five totals read 0,00.
    E()->txtQuant[2]->setText(QStringLiteral("1,2,3"));
    E()->txtPrezzo[2]->setText(QStringLiteral("5"));
    E()->txtImporto[2]->setText(QStringLiteral("7,00"));
    E()->txtQuant[3]->setText(QStringLiteral("1"));
    E()->txtPrezzo[3]->setText(QStringLiteral("4"));
    E()->cmdCalcolaClick();
    QCOMPARE(E()->txtQuant[0]->text(), QStringLiteral("1"));
    QCOMPARE(E()->txtImporto[0]->text(), QStringLiteral("3,00"));
    QCOMPARE(E()->txtPrezzo[1]->text(), QStringLiteral("0,00"));
    QCOMPARE(E()->txtImporto[1]->text(), QStringLiteral("0,00"));
    QCOMPARE(E()->txtImporto[2]->text(), QStringLiteral("7,00"));
    QCOMPARE(E()->txtImporto[3]->text(), QString());
    QCOMPARE(ShownTotals(E()), QStringList(5, QStringLiteral("0,00")));
    QCOMPARE(m_f->dialogs.calls.size(), 0);
}

void TestDocumentEditor::newDocumentNumber_data()
{
    // A null start means no settings file is written; -1 records means no archive file.
    QTest::addColumn<QString>("inizio"); // null: no settings file
    QTest::addColumn<QString>("solare");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("expected"); // "<year>": the current year
    // The numbering rule is proved by the plain test; these rows prove the wiring: the kind's
    // own section read, the archive counted (and made when missing), today's year.
    QTest::newRow("no settings, no archive") << QString() << QString() << -1 << "1";
    // Start 1 plus three records gives 4, followed by "/" and the current year.
    QTest::newRow("three archived, year asked") << "1" << QStringLiteral("Sì") << 3 << "4/<year>";
}

void TestDocumentEditor::newDocumentNumber()
{
    QFETCH(QString, inizio);
    QFETCH(QString, solare);
    QFETCH(int, records);
    QFETCH(QString, expected);
    expected.replace(QStringLiteral("<year>"), K().year);
    if (!inizio.isNull()) {
        IniFile ini(m_f->settings);
        // The other kind's numbering must not be read.
        ini.writeString(K().otherNumberingSection, QStringLiteral("Inizio"), QStringLiteral("500"));
        ini.writeString(K().otherNumberingSection, QStringLiteral("Indicazione Anno Solare"), QStringLiteral("Sì"));
        ini.writeString(K().numberingSection, QStringLiteral("Inizio"), inizio);
        ini.writeString(K().numberingSection, QStringLiteral("Indicazione Anno Solare"), solare);
        ini.save();
    }
    if (records >= 0)
        WriteArchive(m_f->archive, QList<Record>(records, SampleRecord(QStringLiteral("x"))));
    // State that "Nuovo" must reset: position, customer province, grand total and row page. The
    // company province is expected to stay.
    E()->lblPosizione->setText(QStringLiteral("7"));
    E()->txtProvDitta->setEditText(QStringLiteral("MI"));
    E()->txtProvCliente->setEditText(QStringLiteral("RM"));
    E()->txtTotFattura->setText(QStringLiteral("5,00"));
    E()->showRowPage(3);

    E()->cmdNuovoClick();
    QCOMPARE(E()->txtNumFatt->text(), expected);
    QCOMPARE(E()->txtData->text(), K().todayText);
    QCOMPARE(E()->lblPosizione->text(), QString());
    QCOMPARE(E()->txtProvDitta->currentText(), QStringLiteral("MI"));
    QCOMPARE(E()->txtProvCliente->currentText(), QString());
    QCOMPARE(E()->txtTotFattura->text(), QString());
    QCOMPARE(E()->visibleRowPage(), 1);
    // "Nuovo" creates the archive when it is missing.
    QVERIFY(QFile::exists(m_f->archive));
    QCOMPARE(m_f->dialogs.calls.size(), 0);
}

void TestDocumentEditor::browse_data()
{
    // Archive records (-1: no file), record number before, command, record number after,
    // customer on screen after ("" unchanged), notice ("" none, "empty", "access").
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("notice");
    // Records are SampleRecords whose customers are "c1" to "c3". Position "" is a new document.
    QTest::newRow("next from new") << 3 << "" << "next" << "1" << "c1" << "";
    QTest::newRow("previous from new") << 3 << "" << "previous" << "1" << "c1" << "";
    QTest::newRow("previous from 1") << 3 << "1" << "previous" << "1" << "" << "";
    QTest::newRow("previous from 2") << 3 << "2" << "previous" << "1" << "c1" << "";
    QTest::newRow("previous from 3") << 3 << "3" << "previous" << "2" << "c2" << "";
    QTest::newRow("next from 2") << 3 << "2" << "next" << "3" << "c3" << "";
    QTest::newRow("next from last") << 3 << "3" << "next" << "3" << "" << "";
    // Position 5 with three records: "Next" does nothing and says nothing.
    QTest::newRow("next beyond the end") << 3 << "5" << "next" << "5" << "" << "";
    // "Previous" from 5 asks for record 4, which does not exist: an access error, and the position
    // is kept.
    QTest::newRow("previous two beyond") << 3 << "5" << "previous" << "5" << "" << "access";
    // "Previous" from 4 lands on record 3, the last one.
    QTest::newRow("previous one beyond") << 3 << "4" << "previous" << "3" << "c3" << "";
    QTest::newRow("first") << 3 << "2" << "first" << "1" << "c1" << "";
    QTest::newRow("last") << 3 << "" << "last" << "3" << "c3" << "";
    QTest::newRow("one record, last") << 1 << "" << "last" << "1" << "c1" << "";
    // On an empty archive "Next" clears the position, while "Previous" keeps it. From position 1,
    // "Previous" shows no notice at all.
    QTest::newRow("empty, next") << 0 << "2" << "next" << "" << "" << "empty";
    QTest::newRow("empty, previous") << 0 << "2" << "previous" << "2" << "" << "empty";
    QTest::newRow("empty, previous from 1") << 0 << "1" << "previous" << "1" << "" << "";
    QTest::newRow("empty, first") << 0 << "" << "first" << "" << "" << "empty";
    QTest::newRow("missing, last") << -1 << "" << "last" << "" << "" << "empty";
    QTest::newRow("missing, next") << -1 << "" << "next" << "" << "" << "empty";
    // A position that is not a number gives the access error and stays on screen.
    QTest::newRow("number not a number") << 3 << "abc" << "next" << "abc" << "" << "access";
}

void TestDocumentEditor::browse()
{
    QFETCH(int, records);
    QFETCH(QString, before);
    QFETCH(QString, command);
    QFETCH(QString, after);
    QFETCH(QString, shown);
    QFETCH(QString, notice);
    QList<Record> list;
    for (int i = 1; i <= records; ++i)
        list << SampleRecord(QStringLiteral("c%1").arg(i));
    if (records >= 0)
        WriteArchive(m_f->archive, list);
    E()->txtCliente->setText(QStringLiteral("on screen"));
    E()->lblPosizione->setText(before);
    E()->showRowPage(2);

    if (command == QStringLiteral("next"))
        E()->cmdAvantiClick();
    else if (command == QStringLiteral("previous"))
        E()->cmdIndietroClick();
    else if (command == QStringLiteral("first"))
        E()->cmdPrimoClick();
    else
        E()->cmdUltimoClick();

    QCOMPARE(E()->lblPosizione->text(), after);
    QCOMPARE(E()->txtCliente->text(), shown.isEmpty() ? QStringLiteral("on screen") : shown);
    // Browsing, even when it fails, keeps row page 2 on view.
    QCOMPARE(E()->visibleRowPage(), 2); // loading keeps the page on view
    if (notice.isEmpty()) {
        QCOMPARE(m_f->dialogs.count(DialogCall::Notice), 0);
    } else {
        QCOMPARE(m_f->dialogs.count(DialogCall::Notice), 1);
        const DialogCall n = m_f->dialogs.lastNotice();
        if (notice == QStringLiteral("empty")) {
            QCOMPARE(n.kind, NoticeKind::Information);
            QCOMPARE(n.text, EmptyArchiveNotice);
        } else {
            QCOMPARE(n.kind, NoticeKind::Error);
            QCOMPARE(n.text, ArchiveAccessError);
        }
    }
    // A missing archive is created empty by browsing.
    if (records < 0)
        QCOMPARE(QFileInfo(m_f->archive).size(), qint64(0)); // looking creates it empty
}

void TestDocumentEditor::unreachableArchiveNoticeKinds()
{
    // A folder where the archive should be: first warns, last reports an error, both with the
    // cause.
    QDir().mkpath(m_f->archive);
    // Same cause as in navigation(): a folder where the archive file should be.
    const QString told = ArchiveAccessError + QStringLiteral("\n\r\n\r") + FileReadError(m_f->archive, QStringLiteral("non è un file ordinario"));
    E()->cmdPrimoClick();
    QCOMPARE(m_f->dialogs.lastNotice().kind, NoticeKind::Warning);
    QCOMPARE(m_f->dialogs.lastNotice().text, told);
    E()->cmdUltimoClick();
    QCOMPARE(m_f->dialogs.lastNotice().kind, NoticeKind::Error);
    QCOMPARE(m_f->dialogs.lastNotice().text, told);
    // Neither command sets a position.
    QCOMPARE(E()->lblPosizione->text(), QString());
}

void TestDocumentEditor::archivedDocumentShownFieldByField()
{
    // The customer is stored with leading blanks and shown trimmed.
    Record stored = SampleRecord(QStringLiteral("  k"));
    stored.setText(QStringLiteral("Saldata"), QStringLiteral("Sì"));
    stored.setText(QStringLiteral("Es01"), QStringLiteral("Sì"));
    stored.setText(QStringLiteral("Es02"), QStringLiteral("No"));
    stored.setText(QStringLiteral("Es03"), QString());
    // "si" in lower case is not the exact flag value, so the box keeps its state, just as it does
    // for an empty value.
    stored.setText(QStringLiteral("Es04"), QStringLiteral("si"));
    stored.setText(QStringLiteral("TotFattura"), QStringLiteral("12,5")); // shown as stored
    WriteArchive(m_f->archive, {stored});
    E()->chkEs[1]->setChecked(true);
    E()->chkEs[2]->setChecked(true);
    E()->chkEs[3]->setChecked(false);
    // lblAnno is set beforehand to show that loading a record leaves it alone.
    E()->lblAnno->setText(QStringLiteral("2025"));

    E()->cmdPrimoClick();
    QCOMPARE(E()->lblPosizione->text(), QStringLiteral("1"));
    int texts = 0;
    for (const FieldDef &f : DocumentLayout().fields()) {
        // Skips Saldata and the four-character "Es" names, Es01 to Es30, which have checkboxes
        // instead of texts. That is 31 fields, hence the count below.
        if (f.name == QStringLiteral("Saldata") || (f.name.startsWith(QStringLiteral("Es")) && f.name.size() == 4))
            continue;
        // Maps a record field to the editor's control and compares the control's shown text with
        // the stored one.
        QWidget *control = ControlOf(E(), f.name);
        QVERIFY2(control, qPrintable(f.name));
        QCOMPARE(TextOf(control), stored.text(f.name));
        ++texts;
    }
    QCOMPARE(texts, DocumentFieldCount - 31);
    QCOMPARE(E()->txtCliente->text(), QStringLiteral("k")); // trimmed
    QCOMPARE(E()->txtTotFattura->text(), QStringLiteral("12,5"));
    QVERIFY(E()->chkSaldata->isChecked());
    QVERIFY(E()->chkEs[0]->isChecked());  // "Sì"
    QVERIFY(!E()->chkEs[1]->isChecked()); // "No"
    QVERIFY(E()->chkEs[2]->isChecked());  // empty: kept
    QVERIFY(!E()->chkEs[3]->isChecked()); // "si": kept
    QCOMPARE(E()->lblAnno->text(), QStringLiteral("2025"));
}

void TestDocumentEditor::refusedSavesWriteNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<NoticeKind>("kind");
    QTest::addColumn<QString>("text"); // empty: any warning text
    // The two rows with no fixed text accept any warning starting with "Attenzione: ".
    QTest::newRow("totals failed") << "totals" << NoticeKind::Warning << QString();
    QTest::newRow("total too long for its field") << "oversize" << NoticeKind::Warning << QString();
    QTest::newRow("rewrite past the end") << "pastEnd" << NoticeKind::Warning << ArchiveAccessError;
}

void TestDocumentEditor::refusedSavesWriteNothing()
{
    QFETCH(QString, fault);
    QFETCH(NoticeKind, kind);
    QFETCH(QString, text);
    // Two records whose bytes are captured to be compared after the refusal.
    WriteArchive(m_f->archive, QList<Record>(2, SampleRecord(QStringLiteral("old"))));
    QFile f(m_f->archive);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    FillValidDocument(E());
    if (fault == QStringLiteral("totals"))
        E()->txtQuant[1]->setText(QStringLiteral("1,2,3"));
    else if (fault == QStringLiteral("oversize")) { // an amount of eleven digits before the comma
        E()->txtQuant[0]->setText(QStringLiteral("1000"));
        E()->txtPrezzo[0]->setText(QStringLiteral("99999999"));
    }
    else
        E()->lblPosizione->setText(QStringLiteral("5"));

    QVERIFY(!E()->cmdSalvaClick());
    QCOMPARE(m_f->dialogs.count(DialogCall::Notice), 1);
    QCOMPARE(m_f->dialogs.lastNotice().kind, kind);
    if (!text.isEmpty())
        QCOMPARE(m_f->dialogs.lastNotice().text, text);
    else
        QVERIFY(m_f->dialogs.lastNotice().text.startsWith(QStringLiteral("Attenzione: ")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    f.close();
}

// The number boxes whose changes empty totals: the VAT rate and the three of a row.
static QList<TEdit *> TotalsBoxes(TDocumentEditor *e, int row)
{
    // The row is one-based. The list holds the row's quantity, price and discount plus the shared
    // VAT rate, so the rate is tried once for each row.
    const std::size_t k = std::size_t(row - 1);
    return {e->txtQuant[k], e->txtPrezzo[k], e->txtPercSconto[k], e->txtPercIva};
}

// A document with its totals computed: rows 1 and 2 filled, the second exempt.
static void ComputedDocument(TDocumentEditor *e)
{
    // The row 1 contents come from FillValidDocument. Row 2 gives 3 × 4 = 12,00 less 10% = 10,80,
    // counted as exempt.
    FillValidDocument(e);
    e->txtQuant[1]->setText(QStringLiteral("3"));
    e->txtPrezzo[1]->setText(QStringLiteral("4"));
    e->txtPercSconto[1]->setText(QStringLiteral("10"));
    e->chkEs[1]->setChecked(true);
    e->cmdCalcolaClick();
}

void TestDocumentEditor::keysThatChangeNoTextKeepTotals_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
    QTest::newRow("Left") << int(Qt::Key_Left) << int(Qt::NoModifier);
    QTest::newRow("Right") << int(Qt::Key_Right) << int(Qt::NoModifier);
    QTest::newRow("Home") << int(Qt::Key_Home) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
    QTest::newRow("Delete at the end") << int(Qt::Key_Delete) << int(Qt::NoModifier);
}

// A key that changes no text in a number box leaves the row amounts and the totals as the last
// "Calcola" left them.
void TestDocumentEditor::keysThatChangeNoTextKeepTotals()
{
    // Keys and modifiers are kept as int columns and cast back when used.
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ComputedDocument(E());
    const QStringList totals = ShownTotals(E());
    // 36,42 = row 1's 21,00 + exempt 10,80 + 4,62 of VAT, going by the amounts checked below.
    QCOMPARE(totals.at(4), QStringLiteral("36,42"));
    for (int row : {1, 2})
        for (TEdit *box : TotalsBoxes(E(), row)) {
            // Mouse focus does not select the text the way Tab focus does. end(false) puts the
            // cursor at the end, so Delete has nothing after it to remove.
            box->setFocus(Qt::MouseFocusReason);
            box->end(false);
            // Tab, Shift+Tab and Enter move the focus, which runs the box's leaving rule. That
            // rule must not disturb the totals either.
            QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(ShownTotals(E()), totals);
            QCOMPARE(E()->txtImporto[0]->text(), QStringLiteral("21,00"));
            QCOMPARE(E()->txtImporto[1]->text(), QStringLiteral("10,80"));
        }
}

// "Calcola", then Tab and Shift+Tab through every number box of the header and of a row: the
// totals stay, and the PDF made afterwards holds them. A typed digit still empties them.
void TestDocumentEditor::tabThroughNumberBoxesThenPdfHoldsTotals()
{
    ComputedDocument(E());
    const QStringList totals = ShownTotals(E());
    E()->txtPercIva->setFocus(Qt::MouseFocusReason);
    // Tab then Shift+Tab brings the focus back to the VAT rate.
    QTest::keyClick(E()->txtPercIva, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), E()->txtPercIva);
    // Row 1 from its quantity to its discount and back, by Tab alone.
    E()->txtQuant[0]->setFocus(Qt::MouseFocusReason);
    QStringList passed{FocusName()};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        passed << FocusName();
    }
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        passed << FocusName();
    }
    // Tab order of row 1: quantity, code, description, price, discount, then the same boxes
    // backwards.
    QCOMPARE(passed, (QStringList{"txtQuant01", "txtCodice01", "txtDesc01", "txtPrezzo01", "txtPercSconto01", "txtPrezzo01",
                                  "txtDesc01", "txtCodice01", "txtQuant01"}));
    QCOMPARE(ShownTotals(E()), totals);
    QCOMPARE(E()->txtImporto[0]->text(), QStringLiteral("21,00"));

    // The PDF of the document on screen holds the totals.
    m_f->dialogs.questionAnswers = {false};
    // Whatever modal dialog opens is shown and its "btnStampa" is clicked, so the PDF is written
    // without any interaction.
    SetModalHook([](QDialog *d) {
        d->show();
        d->findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
    });
    QTest::mouseClick(E()->cmdPDF, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The hook is cleared so later dialogs are not pressed automatically.
    SetModalHook({});
    // The PDF file name depends on the kind, inside the fixture's folder.
    const QString pdf = m_f->folder.path(K().kind == DocumentKind::Quote ? QStringLiteral("Preventivo.pdf") : QStringLiteral("Fattura.pdf"));
    const QString text = PdfText(pdf);
    for (const QString &total : totals)
        QVERIFY2(text.contains(total), qPrintable(total));
    QVERIFY(text.contains(QStringLiteral("21,00")));

    // A digit typed into the discount empties its row and the totals; in the VAT rate, the totals.
    E()->txtPercSconto[0]->setFocus(Qt::MouseFocusReason);
    // A digit in row 1's discount empties row 1's amount and all totals, and leaves row 2's
    // amount.
    QTest::keyClick(E()->txtPercSconto[0], Qt::Key_5);
    QCOMPARE(E()->txtImporto[0]->text(), QString());
    QCOMPARE(E()->txtImporto[1]->text(), QStringLiteral("10,80"));
    QCOMPARE(ShownTotals(E()), QStringList(5, QString()));
    E()->cmdCalcolaClick();
    E()->txtPercIva->setFocus(Qt::MouseFocusReason);
    // After a new computation, erasing a character of the rate empties only the totals; row 1's
    // amount stays.
    QTest::keyClick(E()->txtPercIva, Qt::Key_Backspace);
    QCOMPARE(E()->txtTotFattura->text(), QString());
    QVERIFY(!E()->txtImporto[0]->text().isEmpty());
}

void TestDocumentEditor::refusedSaveKeepsWhatWasTyped_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");
    QTest::newRow("price") << "txtPrezzo01" << "1,2,3" << "il prezzo della riga 1";
    QTest::newRow("VAT rate") << "txtPercIva" << "abc" << "l'aliquota IVA";
    // A quantity on row 7, which lives on page 2.
    QTest::newRow("quantity on page 2") << "txtQuant07" << ",,5" << "la quantità della riga 7";
}

// A save refused for a number the totals cannot read: the warning box takes the focus as a real
// one does, yet the box keeps what the user typed, its page is shown and the focus is in it; a
// second "Salva" is refused the same way and the archive keeps every byte.
void TestDocumentEditor::refusedSaveKeepsWhatWasTyped()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    AppendRecord(m_f->archive, NumberedRecord(1));
    const QByteArray before = FileBytes(m_f->archive);
    // "Nuovo" first fills the number and date, so the only thing left to refuse is the bad box.
    E()->cmdNuovoClick();
    E()->txtCliente->setText(QStringLiteral("Rossi Mario"));
    E()->txtQuant[0]->setText(QStringLiteral("1"));
    E()->txtPrezzo[0]->setText(QStringLiteral("10"));
    E()->txtPercIva->setText(QStringLiteral("22"));
    auto *edit = E()->findChild<TEdit *>(box);
    QVERIFY(edit);
    // Row 7's page must be on view before its box can take the focus.
    if (edit == E()->txtQuant[6])
        E()->showRowPage(2);
    edit->setFocus(Qt::MouseFocusReason);
    edit->setText(typed); // what the user put there, whichever way
    // While the notice is shown the focus is taken away, as a real message box does. The checks
    // below prove that it comes back to the box and that this loss of focus did not run the
    // leaving rule on the typed text.
    m_f->dialogs.whileNoticeShown = [this] { TakeFocusAsMessageBox(E()); };
    // A second "Salva" must be refused in exactly the same way, with one more notice and the
    // archive still unchanged.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        QTest::mouseClick(E()->cmdSalva, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(m_f->dialogs.count(DialogCall::Notice), attempt);
        QCOMPARE(m_f->dialogs.lastNotice().kind, NoticeKind::Warning);
        QVERIFY2(m_f->dialogs.lastNotice().text.contains(named), qPrintable(m_f->dialogs.lastNotice().text));
        QCOMPARE(edit->text(), typed);
        QCOMPARE(QApplication::focusWidget(), edit);
        QVERIFY(edit->isVisible());
        QCOMPARE(E()->lblPosizione->text(), QString());
        QCOMPARE(FileBytes(m_f->archive), before);
    }
    m_f->dialogs.whileNoticeShown = {};
    // Leaving the box within the window still runs its rule.
    E()->txtNote->setFocus(Qt::TabFocusReason);
    QVERIFY(edit->text() != typed);
}

void TestDocumentEditor::companyBlockWrittenOnlyWhenTypedAfterItsLoad_data()
{
    // Letters: t typed into the company block, f "|<", n "Nuovo", s a search pick, u "Banca Łódź"
    // pasted over "Banca d'appoggio" ("Ł" cannot be stored), r "Esci" refused on that box, which
    // shows the pasted text, m the box mended by typing "Banca Lodz" over it.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("written");
    // Typing followed by a record load: the load clears the edited mark, and nothing is written.
    QTest::newRow("typed, first") << "tf" << false;
    QTest::newRow("typed, first, new") << "tfn" << false;
    QTest::newRow("typed, search pick") << "ts" << false;
    QTest::newRow("typed, first, new, search pick") << "tfns" << false;
    QTest::newRow("first, typed") << "ft" << true;
    QTest::newRow("search pick, new, typed") << "snt" << true;
    // "Nuovo" leaves the typed block on screen and keeps its mark, so the close writes it.
    QTest::newRow("typed, new: the typed block stays on screen") << "tn" << true;
    // The pasted text is replaced by the record load, the mark is cleared, and closing happens at
    // once with nothing written.
    QTest::newRow("refused character pasted, first: closes at once") << "uf" << false;
    // Closing is refused while the pasted text is in the box. After the box is mended by typing,
    // the final close writes the block.
    QTest::newRow("refused character pasted, typed: refused, mended") << "utrm" << true;
}

// The company block's edited mark belongs to the block on screen: a record loaded clears it, so
// the settings file is written on closing only with a block typed into after its last load. A
// typed text the file cannot hold keeps the editor open on its box until the user mends it there.
void TestDocumentEditor::companyBlockWrittenOnlyWhenTypedAfterItsLoad()
{
    QFETCH(QString, steps);
    QFETCH(bool, written);
    // Both numbering sections have a start, so "Nuovo" succeeds for either kind.
    const QByteArray settings = "[Ditta Emittente]\r\nNome=Rossi Srl\r\nCampo Libero 1=uno\r\n"
                                "[Numerazione Preventivi]\r\nInizio=1\r\n[Numerazione Fatture]\r\nInizio=1\r\n";
    QVERIFY(WriteFile(m_f->settings, settings));
    // Record 1 with the company fields blank, so a load visibly replaces the block; the name is
    // checked empty after "f".
    Record empty = NumberedRecord(1);
    for (const char *field : {"Ditta", "ViaDitta", "CapDitta", "CittaDitta", "ProvDitta", "IvaDitta", "CodFiscDitta",
                              "Libero01", "Libero02"})
        empty.setText(QLatin1String(field), QString());
    AppendRecord(m_f->archive, empty);
    E()->hide();
    ShowForm(E());
    QCOMPARE(E()->txtLibero01->text(), QStringLiteral("uno"));
    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 't':
            E()->txtLibero01->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(E()->txtLibero01, QStringLiteral("due"));
            break;
        case 'f':
            QTest::mouseClick(E()->cmdPrimo, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            QCOMPARE(E()->txtDitta->text(), QString());
            break;
        case 'n':
            QTest::mouseClick(E()->cmdNuovo, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            break;
        case 's':
            // Opens the search window from cmdTrova, runs a search, then double-clicks record 1's
            // row to load it.
            Open<TSearchWindow>(E()->cmdTrova, [](TSearchWindow *w) {
                QTest::mouseClick(w->btnCerca, Qt::LeftButton);
                DoubleClickRow(w->lstRecords, RowOfRecord(w->lstRecords, 1));
            });
            QCOMPARE(E()->lblPosizione->text(), QStringLiteral("1"));
            // The editor is made active again after the search window.
            QApplication::setActiveWindow(E());
            break;
        case 'u':
            E()->txtBanca->setFocus(Qt::MouseFocusReason);
            E()->txtBanca->selectAll();
            QApplication::clipboard()->setText(QString::fromUtf8("Banca Łódź"));
            QTest::keyClick(E()->txtBanca, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(E()->txtBanca->text(), QString::fromUtf8("Banca Łódź"));
            break;
        case 'r':
            QApplication::setActiveWindow(E());
            // Waits until the editor is active so the click on "Esci" reaches it.
            QVERIFY(QTest::qWaitForWindowActive(E()));
            m_f->dialogs.clear();
            QTest::mouseClick(E()->cmdEsci, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            // The editor stays open with one warning naming the field by its caption and the
            // character it cannot store. The focus is on the bank box, and the settings file is
            // untouched.
            QVERIFY(E()->isVisible());
            QCOMPARE(m_f->dialogs.texts(DialogCall::Notice),
                     QStringList{UnstorableCharacterWarning(QStringLiteral("Banca d'appoggio"), QString::fromUtf8("Ł"))});
            QCOMPARE(FocusName(), QStringLiteral("txtBanca"));
            QCOMPARE(E()->txtBanca->text(), QString::fromUtf8("Banca Łódź"));
            QCOMPARE(FileBytes(m_f->settings), settings);
            break;
        case 'm':
            E()->txtBanca->setFocus(Qt::MouseFocusReason);
            E()->txtBanca->selectAll();
            QTest::keyClicks(E()->txtBanca, QStringLiteral("Banca Lodz"));
            QCOMPARE(E()->txtBanca->text(), QStringLiteral("Banca Lodz"));
            break;
        }
    }
    // The shown texts are read before closing, since the written case expects their trimmed forms
    // in the file.
    const QString shown = E()->txtLibero01->text();
    const QString bank = E()->txtBanca->text();
    m_f->dialogs.clear();
    QTest::mouseClick(E()->cmdEsci, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!E()->isVisible());
    // In every row the final close shows no notice.
    QCOMPARE(m_f->dialogs.texts(DialogCall::Notice), QStringList());
    if (written) {
        QCOMPARE(ReadProfileString(m_f->settings, CompanySection, QStringLiteral("Campo Libero 1")), Trim(shown));
        QVERIFY(shown.contains(QStringLiteral("due")));
        QCOMPARE(ReadProfileString(m_f->settings, CompanySection, QStringLiteral("Banca Appoggio")), Trim(bank));
    } else {
        QCOMPARE(FileBytes(m_f->settings), settings);
    }
}

void TestDocumentEditor::unstorableTextNamesTheFieldAsShown_data()
{
    QTest::addColumn<QString>("field");
    // For transport fields, "named" is the dialog's caption path, and the focus goes to the button
    // that opens the dialog.
    QTest::addColumn<QString>("named"); // "#" stands for the kind's number caption
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("page");
    QTest::newRow("number") << "NumFatt" << "#" << "txtNumFatt" << 1;
    QTest::newRow("transport") << "Immatricolazione" << QString::fromUtf8("Altre informazioni \u203A Porto") << "cmdDatiComputer" << 1;
    QTest::newRow("other transport") << "Veicolo" << QString::fromUtf8("Altre informazioni \u203A Destinazione merce")
                                     << "cmdDatiComputer" << 1;
    QTest::newRow("company province") << "ProvDitta" << "Prov. (ditta emittente)" << "txtProvDitta" << 1;
    QTest::newRow("customer province") << "ProvCliente" << "Prov. (cliente)" << "txtProvCliente" << 1;
    QTest::newRow("customer street") << "ViaCliente" << "Via e numero civico (cliente)" << "txtViaCliente" << 1;
    QTest::newRow("company street") << "ViaDitta" << "Via e numero civico (ditta emittente)" << "txtViaDitta" << 1;
    QTest::newRow("row 6 on page 2") << "Desc06" << "Descrizione (riga 6)" << "txtDesc06" << 2;
    QTest::newRow("row 30") << "Codice30" << "Codice articolo (riga 30)" << "txtCodice30" << 6;
    QTest::newRow("notes") << "Note" << "NOTE" << "txtNote" << 1;
}

// A text the archive cannot hold: the message names the field as the user sees it, the user is
// shown where it is, and nothing is written.
void TestDocumentEditor::unstorableTextNamesTheFieldAsShown()
{
    QFETCH(QString, field);
    QFETCH(QString, named);
    QFETCH(QString, focus);
    QFETCH(int, page);
    // The number's caption differs between kinds and is taken from the editor's own texts.
    if (named == QStringLiteral("#"))
        named = E()->texts().numberCaption;
    FillValidDocument(E());
    // The text ends in a character the archive cannot hold, and the warning quotes that character.
    SetControlText(ControlOf(E(), field), QString::fromUtf8("12 \u0105"));
    E()->txtCliente->setFocus(Qt::MouseFocusReason);
    QVERIFY(!E()->cmdSalvaClick());
    QCOMPARE(m_f->dialogs.lastNotice().text, UnstorableCharacterWarning(named, QString::fromUtf8("\u0105")));
    // The focus goes to the field, or for transport fields to the button opening their dialog, and
    // the field's row page is brought on view.
    QCOMPARE(FocusName(), focus);
    QCOMPARE(E()->visibleRowPage(), page);
    // Nothing was written: either no archive exists or it is empty.
    QVERIFY(!QFile::exists(m_f->archive) || QFileInfo(m_f->archive).size() == 0);
    // No field of the editor is named by its record name.
    for (const auto &[name, control] : E()->fieldTable())
        QVERIFY2(!control->accessibleName().isEmpty() || qobject_cast<QCheckBox *>(control), qPrintable(name));
}

// Creates the application and runs this class. The moc include is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TestDocumentEditor)
#include "tst_document_editor.moc"
