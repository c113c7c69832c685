// The quote editor window: company block in the settings file, saving and browsing the year
// archive, "Nuovo", the field rules, the row pages, the transport dialog and the hints.
#include "common/DocumentRecord.h"
#include "common/Ini.h"
#include "common/Messages.h"
#include "common/RecordFile.h"
#include "common/Text.h"
#include "quote_editor/DatiVeicolo.h"
#include "quote_editor/Preventivi.h"
#include "shell/Avvio.h"
#include "shell/NumberingSettings.h"
#include "shell/Startup.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <memory>

namespace {

// Yes value of a flag as the records and the settings file hold it, spelled with the accented
// letter.
const QString Si = QStringLiteral("S\u00EC");

TfrmPreventivi *F() { return frmPreventivi; }

// Record k of an archive.
Record ReadRecord(const QString &path, int k)
{
    // Opens the archive, creating it when it is missing, and reads record k into a record of the
    // document layout. Records count from 1, the same way the editor's position label counts them.
    Record r(DocumentLayout());
    RecordFile f = RecordFile::OpenOrCreate(path, DocumentRecordSize);
    f.read(k, r);
    return r;
}

void AppendRecord(const QString &path, const Record &r)
{
    // Appends one record at the end of the archive and creates the file first when it is missing.
    RecordFile f = RecordFile::OpenOrCreate(path, DocumentRecordSize);
    f.append(r);
}

// Builds stored quote n with fields that tell the records apart. For n = 1 that is number "A1",
// date "01/01/2026" and VAT rate 21. Row 12's quantity is n, row 12 is exempt only for odd n, and
// the paid flag is always set.
Record MakeQuote(int n)
{
    Record r(DocumentLayout());
    r.setText(QStringLiteral("NumFatt"), QStringLiteral("A%1").arg(n));
    r.setText(QStringLiteral("Data"), QStringLiteral("0%1/01/2026").arg(n));
    r.setText(QStringLiteral("Ditta"), QStringLiteral("Ditta %1").arg(n));
    r.setText(QStringLiteral("Cliente"), QStringLiteral("Cliente %1").arg(n));
    r.setText(QStringLiteral("PercIva"), QStringLiteral("2%1").arg(n));
    r.setText(QStringLiteral("Quant12"), QString::number(n));
    r.setSiNo(QStringLiteral("Es12"), n % 2 == 1);
    r.setSiNo(QStringLiteral("Saldata"), true);
    return r;
}

// Returns the name of the widget holding the keyboard focus, or empty when no widget has it.
QString FocusName()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// Sends a mouse move at point (2, 2) directly to w. That is enough for the editor to show the
// control's hint without moving a real cursor.
void SendMouseMove(QWidget *w)
{
    QMouseEvent ev(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

} // namespace

// Each case starts from a new program folder, new scripted dialogs and a new window set, with the
// editor shown and active on the 2026 archive.
class TestQuoteEditor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showLoadsCompanyBlockAndClearsDocument();
    void closeWritesCompanyBlockAndShowsMenu();
    void closeReportsSettingsWriteFailure();
    void typingLimits();

    void saveAppendsThenRewrites();
    void saveChecks_data();
    void saveChecks();
    void saveKeepsShortDateAsTenCharacters();
    void saveRefusedWhenTotalsFail();
    void saveRefusedWhenAmountLosesDigits();
    void saveKeepsAmountThatLosesOnlyDecimals();
    void rewritePastTheEndIsRefused();
    void recordRoundTripThroughControls();
    void fieldTableCoversTheLayout();

    void navigation();
    void navigationOnEmptyArchive();

    void nuovoProposesNumberAndDate();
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
    void statusHints();

private:
    // Temporary program folder that holds the settings file and the archive.
    std::unique_ptr<TempProgramFolder> m_folder;
    // Records each notice the editor shows, so the cases can count the notices and read their kind
    // and text.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    // Path of 2026.pre in the program folder, the editor's archive in every case.
    QString m_archive;
};

void TestQuoteEditor::init()
{
    m_folder = std::make_unique<TempProgramFolder>();
    m_dialogs = std::make_unique<ScriptedDialogs>();
    // Today is pinned to 5 March 2027, a year after the archive's year, so the proposed date and
    // the year suffix of the number can be checked.
    SetTodayForTesting(QDate(2027, 3, 5));
    CreateWindowSet();
    m_archive = m_folder->path(QStringLiteral("2026.pre"));
    // The editor takes the path of its archive from lblFile.
    F()->lblFile->setText(m_archive);
    ShowForm(F());
    F()->activateWindow();
    // The cases that check focus and key handling need the editor to be the active window.
    QVERIFY(QTest::qWaitForWindowActive(F()));
}

void TestQuoteEditor::cleanup()
{
    // The hook is cleared before the windows are destroyed, and the pinned date is released after
    // them.
    SetModalHook({});
    DestroyWindowSet();
    SetTodayForTesting(QDate());
    m_dialogs.reset();
    m_folder.reset();
}

void TestQuoteEditor::showLoadsCompanyBlockAndClearsDocument()
{
    // Shown without a settings file: empty company block, empty document, focus in the customer.
    QCOMPARE(F()->txtDitta->text(), QString());
    // The editor also opens with the focus in the customer field and row page 1 visible.
    QCOMPARE(F()->txtCliente->hasFocus(), true);
    QCOMPARE(F()->visibleRowPage(), 1);

    const QString ini = m_folder->path(QStringLiteral("Numerazione.ini"));
    IniFile settings(ini);
    // Thirteen company values are written under the keys CompanyKeys gives, in its order. The name
    // is then overwritten with 60 letters, past the name field's typing limit of 50.
    const QStringList values{"Rossi Srl", "Via Roma 1", "00100", "Roma", "mi", "01234567890", "RSSMRA80A01H501U",
                             "libero uno", "libero due", "Bonifico 30 gg", "Banca Uno", "IT60X0542811101000000123456", "22"};
    for (int i = 0; i < 13; ++i)
        settings.writeString(QStringLiteral("Ditta Emittente"), CompanyKeys().at(i), values.at(i));
    settings.writeString(QStringLiteral("Ditta Emittente"), QStringLiteral("Nome"), QString(60, QLatin1Char('N')));
    settings.save();

    // The document fields, a row flag, the position and the row page are set beforehand, so the
    // next showing can be seen to clear them.
    F()->txtNumFatt->setText(QStringLiteral("9"));
    F()->txtImporto[4]->setText(QStringLiteral("5,00"));
    F()->chkEs[4]->setChecked(true);
    F()->lblPosizione->setText(QStringLiteral("3"));
    F()->showRowPage(4);
    F()->hide();
    ShowForm(F());

    // Text loaded from the settings file is not cut to the typing limit.
    QCOMPARE(F()->txtDitta->text(), QString(60, QLatin1Char('N'))); // longer than its limit, shown whole
    // A lower-case province that is not in the list shows as text, with no item selected.
    QCOMPARE(F()->txtProvDitta->currentText(), QStringLiteral("mi"));
    QCOMPARE(F()->txtProvDitta->currentIndex(), -1);
    QCOMPARE(F()->txtIban->text(), values.at(11));
    QCOMPARE(F()->txtPercIva->text(), QStringLiteral("22"));
    QCOMPARE(F()->txtNumFatt->text(), QString());
    QCOMPARE(F()->txtImporto[4]->text(), QString());
    QCOMPARE(F()->txtTotFattura->text(), QString());
    QCOMPARE(F()->chkEs[4]->isChecked(), false);
    QCOMPARE(F()->lblPosizione->text(), QString());
    QCOMPARE(F()->visibleRowPage(), 1);
}

void TestQuoteEditor::closeWritesCompanyBlockAndShowsMenu()
{
    // Padded values are written trimmed. The second free field's key is written even when it is
    // empty.
    F()->txtDitta->setText(QStringLiteral("  Bianchi Spa  "));
    F()->txtProvDitta->setEditText(QStringLiteral("TO"));
    F()->txtPercIva->setText(QStringLiteral("10 "));
    QVERIFY(F()->isVisible());
    // A real mouse click on Esci, so the button's connection is tested as well as the handler.
    QTest::mouseClick(F()->cmdEsci, Qt::LeftButton);
    const QString ini = m_folder->path(QStringLiteral("Numerazione.ini"));
    QCOMPARE(ReadProfileString(ini, QStringLiteral("Ditta Emittente"), QStringLiteral("Nome")), QStringLiteral("Bianchi Spa"));
    QCOMPARE(ReadProfileString(ini, QStringLiteral("Ditta Emittente"), QStringLiteral("Provincia")), QStringLiteral("TO"));
    QCOMPARE(ReadProfileString(ini, QStringLiteral("Ditta Emittente"), QStringLiteral("Aliquota Iva")), QStringLiteral("10"));
    QVERIFY(IniFile(ini).text().contains(QStringLiteral("Campo Libero 2=")));
    QVERIFY(!F()->isVisible());
    QVERIFY(frmAvvio->isVisible());
    QCOMPARE(m_dialogs->count(DialogCall::Notice), 0);

    // The next showing brings the same block back.
    ShowForm(F());
    QCOMPARE(F()->txtDitta->text(), QStringLiteral("Bianchi Spa"));
}

void TestQuoteEditor::closeReportsSettingsWriteFailure()
{
    // A folder in the place of the settings file: it can be neither read nor written.
    const QString ini = m_folder->path(QStringLiteral("Numerazione.ini"));
    // A directory at the settings path makes both reading and writing of the file fail.
    QVERIFY(QDir().mkpath(ini));
    F()->txtDitta->setText(QStringLiteral("Verdi"));
    F()->cmdEsciClick();
    // The case expects one error notice that names the settings path. The editor closes and the
    // start window shows even so.
    QCOMPARE(m_dialogs->count(DialogCall::Notice), 1);
    QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Error);
    QCOMPARE(m_dialogs->lastNotice().text, SettingsWriteError(ini));
    QVERIFY(!F()->isVisible()); // the editor still closes
    QVERIFY(frmAvvio->isVisible());
}

void TestQuoteEditor::typingLimits()
{
    // Each edit is paired with its typing limit. The row edits come from row 18, which sits on a
    // hidden page.
    struct { TEdit *edit; int limit; } cases[] = {
        {F()->txtQuant[17], 6},  {F()->txtCodice[17], 20}, {F()->txtDesc[17], 55}, {F()->txtPrezzo[17], 10},
        {F()->txtPercSconto[17], 6}, {F()->txtDitta, 50}, {F()->txtNumFatt, 30},   {F()->txtData, 20},
        {F()->txtCapCliente, 12}, {F()->txtPercIva, 10},  {F()->txtNote, 250},     {F()->txtIvaDitta, 30},
    };
    for (const auto &c : cases) {
        QCOMPARE(c.edit->userMaxLength(), c.limit);
        c.edit->clear();
        // One character more than the limit is typed, and the last one is refused.
        QTest::keyClicks(c.edit, QString(c.limit + 1, QLatin1Char('1')));
        QCOMPARE(c.edit->text().size(), c.limit);
    }
}

void TestQuoteEditor::saveAppendsThenRewrites()
{
    // Record 1 is stored first, so the editor's save must append its quote as record 2.
    AppendRecord(m_archive, MakeQuote(1));
    F()->txtCliente->setText(QStringLiteral("  Neri Luca "));
    F()->txtNumFatt->setText(QStringLiteral("2"));
    F()->txtData->setText(QStringLiteral("05/03/2027"));
    F()->txtPercIva->setText(QStringLiteral("22"));
    F()->txtQuant[0]->setText(QStringLiteral("2"));
    // Row 1 is 2 × 10,50 = 21,00, less 10%, which gives 18,90. Row 30 has a price of 5,00, is
    // ticked exempt and has no quantity; the save fills in a quantity of 1.
    F()->txtPrezzo[0]->setText(QStringLiteral("10,50"));
    F()->txtPercSconto[0]->setText(QStringLiteral("10"));
    F()->txtPrezzo[29]->setText(QStringLiteral("5,00"));
    F()->chkEs[29]->setChecked(true);
    F()->memTarga->setText(QStringLiteral("3 colli"));
    F()->chkSaldata->setChecked(true);

    // With no position shown, the save appends the record, reports that it was added and shows
    // position 2.
    QVERIFY(F()->cmdSalvaClick());
    QCOMPARE(m_dialogs->lastNotice().text, RecordAddedNotice);
    QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Information);
    QCOMPARE(F()->lblPosizione->text(), QStringLiteral("2"));
    QCOMPARE(YearArchiveCount(m_archive), 2);
    Record r = ReadRecord(m_archive, 2);
    QCOMPARE(r.text(QStringLiteral("Cliente")), QStringLiteral("Neri Luca"));
    QCOMPARE(r.text(QStringLiteral("Importo01")), QStringLiteral("18,90"));
    QCOMPARE(r.text(QStringLiteral("Quant30")), QStringLiteral("1"));
    QCOMPARE(r.text(QStringLiteral("Importo30")), QStringLiteral("5,00"));
    // The exempt flag of row 30 is compared as raw bytes at its offset in the record.
    QCOMPARE(r.bytes().mid(DocumentLayout().field(QStringLiteral("Es30")).offset, 3), QByteArray("\x02\x53\xEC"));
    // The taxable 18,90 plus 22% VAT (4,158, shown as 4,16) gives 23,06. Adding the 5,00 exempt
    // gives a total of 28,06.
    QCOMPARE(r.text(QStringLiteral("TotFattura")), QStringLiteral("28,06"));
    QCOMPARE(r.text(QStringLiteral("Targa")), QStringLiteral("3 colli"));
    QCOMPARE(r.text(QStringLiteral("Saldata")), Si);

    F()->txtNote->setText(QStringLiteral("rivisto"));
    // With position 2 shown, the next save rewrites that record in place: the count stays 2 and
    // record 1 is left untouched.
    QVERIFY(F()->cmdSalvaClick());
    QCOMPARE(m_dialogs->lastNotice().text, RecordUpdatedNotice);
    QCOMPARE(YearArchiveCount(m_archive), 2);
    QCOMPARE(ReadRecord(m_archive, 2).text(QStringLiteral("Note")), QStringLiteral("rivisto"));
    QCOMPARE(ReadRecord(m_archive, 1).text(QStringLiteral("NumFatt")), QStringLiteral("A1"));
}

// Each row leaves one required field blank or invalid, and names the warning expected and the
// field that must then hold the focus. In the first row both the customer and the number are
// blank, and the customer check wins.
void TestQuoteEditor::saveChecks_data()
{
    QTest::addColumn<QString>("cliente");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focus");
    const QString missingCustomer =
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.");
    QTest::newRow("customer and number blank") << " " << "" << "01/01/2026" << missingCustomer << "txtCliente";
    QTest::newRow("number blank") << "Rossi" << "  " << "01/01/2026"
                                  << "Attenzione: per salvare la scheda è necessario indicare il numero del preventivo."
                                  << "txtNumFatt";
    QTest::newRow("date blank") << "Rossi" << "1" << " "
                                << "Attenzione: per salvare la scheda è necessario indicare la data del preventivo."
                                << "txtData";
    QTest::newRow("date 31/02") << "Rossi" << "1" << "31/02/2026"
                                << "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                                   "indicare una data valida nel formato gg/mm/anno."
                                << "txtData";
}

void TestQuoteEditor::saveChecks()
{
    QFETCH(QString, cliente);
    QFETCH(QString, numero);
    QFETCH(QString, data);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    F()->txtCliente->setText(cliente);
    F()->txtNumFatt->setText(numero);
    F()->txtData->setText(data);
    // A price is set so the case can see that the totals run before the checks refuse the save.
    F()->txtPrezzo[0]->setText(QStringLiteral("3"));
    F()->txtNote->setFocus();
    // The save fails with one warning and moves the focus to the field at fault. It writes neither
    // the archive nor a position.
    QVERIFY(!F()->cmdSalvaClick());
    QCOMPARE(m_dialogs->count(DialogCall::Notice), 1);
    QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Warning);
    QCOMPARE(m_dialogs->lastNotice().text, warning);
    QCOMPARE(FocusName(), focus);
    QCOMPARE(F()->txtTotFattura->text(), QStringLiteral("3,00")); // the totals ran all the same
    QVERIFY(!QFile::exists(m_archive));
    QCOMPARE(F()->lblPosizione->text(), QString());
}

void TestQuoteEditor::saveKeepsShortDateAsTenCharacters()
{
    F()->txtCliente->setText(QStringLiteral("Rossi"));
    F()->txtNumFatt->setText(QStringLiteral("1"));
    // "1/3/21" becomes "01/03/2021", both in the stored record and on screen.
    F()->txtData->setText(QStringLiteral("1/3/21"));
    QVERIFY(F()->cmdSalvaClick());
    QCOMPARE(ReadRecord(m_archive, 1).text(QStringLiteral("Data")), QStringLiteral("01/03/2021"));
    QCOMPARE(F()->txtData->text(), QStringLiteral("01/03/2021"));
}

void TestQuoteEditor::saveRefusedWhenTotalsFail()
{
    F()->txtCliente->setText(QStringLiteral("Rossi"));
    F()->txtNumFatt->setText(QStringLiteral("1"));
    F()->txtData->setText(QStringLiteral("01/03/2026"));
    F()->txtQuant[0]->setText(QStringLiteral("1"));
    F()->txtPrezzo[0]->setText(QStringLiteral("5"));
    // "1,2,3" cannot be read as a number, so the totals cannot be computed.
    F()->txtPrezzo[6]->setText(QStringLiteral("1,2,3")); // row 7, on page 2

    // "Calcola" alone: totals at 0,00, no message.
    QTest::mouseClick(F()->cmdCalcola, Qt::LeftButton);
    QCOMPARE(F()->txtTotFattura->text(), QStringLiteral("0,00"));
    QCOMPARE(F()->txtImporto[0]->text(), QStringLiteral("5,00"));
    QCOMPARE(m_dialogs->count(DialogCall::Notice), 0);

    // The save names row 7's price, switches to page 2 and puts the focus in txtPrezzo07. Nothing
    // is stored.
    QVERIFY(!F()->cmdSalvaClick());
    QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Warning);
    QVERIFY(m_dialogs->lastNotice().text.contains(QStringLiteral("il prezzo della riga 7")));
    QVERIFY(!QFile::exists(m_archive) || YearArchiveCount(m_archive) == 0);
    QCOMPARE(FocusName(), QStringLiteral("txtPrezzo07"));
    QCOMPARE(F()->visibleRowPage(), 2);

    // The VAT rate is named too.
    F()->txtPrezzo[6]->setText(QStringLiteral("1"));
    // Once the prices are valid, a bad VAT rate is reported the same way and gets the focus.
    F()->txtPercIva->setText(QStringLiteral("2,,5"));
    QVERIFY(!F()->cmdSalvaClick());
    QVERIFY(m_dialogs->lastNotice().text.contains(QStringLiteral("l'aliquota IVA")));
    QCOMPARE(FocusName(), QStringLiteral("txtPercIva"));
}

void TestQuoteEditor::saveRefusedWhenAmountLosesDigits()
{
    F()->txtCliente->setText(QStringLiteral("Rossi"));
    F()->txtNumFatt->setText(QStringLiteral("1"));
    F()->txtData->setText(QStringLiteral("01/03/2026"));
    F()->txtQuant[2]->setText(QStringLiteral("100"));
    // 100 × 123456789 = 12345678900,00. The row shows that amount whole, but the save refuses to
    // store it, names row 3's amount and puts the focus on its price.
    F()->txtPrezzo[2]->setText(QStringLiteral("123456789"));
    QVERIFY(!F()->cmdSalvaClick());
    QCOMPARE(F()->txtImporto[2]->text(), QStringLiteral("12345678900,00"));
    QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Warning);
    QVERIFY(m_dialogs->lastNotice().text.contains(QStringLiteral("l'importo della riga 3")));
    QCOMPARE(FocusName(), QStringLiteral("txtPrezzo03"));
    QVERIFY(!QFile::exists(m_archive) || YearArchiveCount(m_archive) == 0);

    // A total alone too large: eleven rows of 999999999 make a taxable total of eleven digits.
    F()->txtQuant[2]->setText(QString());
    F()->txtPrezzo[2]->setText(QString());
    // Eleven rows of 999999999 add up to 10999999989, an eleven-digit taxable total. The save
    // names the taxable total field.
    for (int i = 0; i < 11; ++i)
        F()->txtPrezzo[std::size_t(i)]->setText(QStringLiteral("999999999"));
    QVERIFY(!F()->cmdSalvaClick());
    QVERIFY(m_dialogs->lastNotice().text.contains(QStringLiteral("\"Tot. imponibile\"")));
    QVERIFY(!QFile::exists(m_archive) || YearArchiveCount(m_archive) == 0);
}

void TestQuoteEditor::saveKeepsAmountThatLosesOnlyDecimals()
{
    F()->txtCliente->setText(QStringLiteral("Rossi"));
    F()->txtNumFatt->setText(QStringLiteral("1"));
    F()->txtData->setText(QStringLiteral("01/03/2026"));
    F()->txtQuant[0]->setText(QStringLiteral("1"));
    // An amount that loses only decimals is saved: the record keeps "123456789," both for the row
    // amount and for the taxable total.
    F()->txtPrezzo[0]->setText(QStringLiteral("123456789,1234"));
    QVERIFY(F()->cmdSalvaClick());
    QCOMPARE(ReadRecord(m_archive, 1).text(QStringLiteral("Importo01")), QStringLiteral("123456789,"));
    QCOMPARE(ReadRecord(m_archive, 1).text(QStringLiteral("TotImponibile")), QStringLiteral("123456789,"));
}

void TestQuoteEditor::rewritePastTheEndIsRefused()
{
    AppendRecord(m_archive, MakeQuote(1));
    F()->txtCliente->setText(QStringLiteral("Rossi"));
    F()->txtNumFatt->setText(QStringLiteral("1"));
    F()->txtData->setText(QStringLiteral("01/03/2026"));
    // Position 5 is shown while the archive holds one record. The save is refused with the access
    // error, the file stays one record long and the position stays 5.
    F()->lblPosizione->setText(QStringLiteral("5"));
    QVERIFY(!F()->cmdSalvaClick());
    QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Warning);
    QCOMPARE(m_dialogs->lastNotice().text, ArchiveAccessError);
    QCOMPARE(QFileInfo(m_archive).size(), qint64(DocumentRecordSize));
    QCOMPARE(F()->lblPosizione->text(), QStringLiteral("5"));
}

void TestQuoteEditor::recordRoundTripThroughControls()
{
    Record full(DocumentLayout());
    int n = 0;
    // Every field of the layout is filled. Flags get yes for every third one, and text fields get
    // one letter repeated to full capacity, the letter advancing through the alphabet field by
    // field. Loading this into the controls and storing it back must give the same bytes.
    for (const FieldDef &f : DocumentLayout().fields()) {
        if (f.name.startsWith(QStringLiteral("Es")) || f.name == QStringLiteral("Saldata"))
            full.setSiNo(f.name, (n++ % 3) == 0);
        else
            full.setText(f.name, QString(f.capacity, QChar(u'a' + (n++ % 26))));
    }
    F()->LoadDocumentForm(full);
    Record back(DocumentLayout());
    F()->StoreDocumentForm(back);
    QCOMPARE(back.bytes(), full.bytes());

    // A flag that is neither "Sì" nor "No" leaves its box as it was.
    F()->chkEs[0]->setChecked(true);
    F()->chkSaldata->setChecked(false);
    Record odd(DocumentLayout());
    // Row 1's flag holds "X" and the paid flag stays empty, so both boxes keep the state they had.
    odd.setText(QStringLiteral("Es01"), QStringLiteral("X"));
    F()->LoadDocumentForm(odd);
    QCOMPARE(F()->chkEs[0]->isChecked(), true);
    QCOMPARE(F()->chkSaldata->isChecked(), false);

    // A record picked from a list shows with its position.
    F()->ShowDocumentRecord(MakeQuote(2), 7);
    QCOMPARE(F()->txtNumFatt->text(), QStringLiteral("A2"));
    QCOMPARE(F()->lblPosizione->text(), QStringLiteral("7"));
}

void TestQuoteEditor::fieldTableCoversTheLayout()
{
    // One control per field of the layout, each a control of the editor, none shared.
    const FieldControls &table = F()->fieldTable();
    QCOMPARE(int(table.size()), DocumentFieldCount);
    QSet<QWidget *> controls;
    for (const FieldDef &f : DocumentLayout().fields()) {
        QWidget *control = FieldControl(table, f.name);
        QVERIFY2(control && F()->isAncestorOf(control), qPrintable(f.name));
        controls.insert(control);
    }
    QCOMPARE(controls.size(), DocumentFieldCount);
}

void TestQuoteEditor::navigation()
{
    // Three quotes are stored, and the editor is left on row page 4 to show that loading a record
    // keeps the page.
    for (int k = 1; k <= 3; ++k)
        AppendRecord(m_archive, MakeQuote(k));
    F()->showRowPage(4);

    // With no position shown, Avanti shows record 1. The stored company block and VAT rate replace
    // what the screen had, and row 12's exempt box follows the record.
    F()->cmdAvantiClick(); // a new quote: Next shows record 1
    QCOMPARE(F()->lblPosizione->text(), QStringLiteral("1"));
    QCOMPARE(F()->txtNumFatt->text(), QStringLiteral("A1"));
    QCOMPARE(F()->txtDitta->text(), QStringLiteral("Ditta 1")); // the stored company block replaces the screen's
    QCOMPARE(F()->txtPercIva->text(), QStringLiteral("21"));
    QCOMPARE(F()->chkEs[11]->isChecked(), true);
    QCOMPARE(F()->visibleRowPage(), 4); // loading keeps the page

    // At either end, Indietro on record 1 and Avanti on the last record change nothing and show no
    // notice.
    F()->cmdIndietroClick(); // record 1: nothing, no message
    QCOMPARE(F()->lblPosizione->text(), QStringLiteral("1"));
    F()->cmdUltimoClick();
    QCOMPARE(F()->lblPosizione->text(), QStringLiteral("3"));
    QCOMPARE(F()->txtNumFatt->text(), QStringLiteral("A3"));
    F()->cmdAvantiClick(); // last record: nothing, no message
    QCOMPARE(F()->lblPosizione->text(), QStringLiteral("3"));
    F()->cmdIndietroClick();
    QCOMPARE(F()->txtCliente->text(), QStringLiteral("Cliente 2"));
    QCOMPARE(F()->chkEs[11]->isChecked(), false);
    F()->cmdPrimoClick();
    QCOMPARE(F()->lblPosizione->text(), QStringLiteral("1"));
    QCOMPARE(m_dialogs->count(DialogCall::Notice), 0);

    // After the form is cleared, Indietro also shows record 1.
    F()->ClearDocumentForm(); // a new quote: Previous shows record 1
    F()->cmdIndietroClick();
    QCOMPARE(F()->lblPosizione->text(), QStringLiteral("1"));

    // A browse failure shows the access error with the action's kind.
    QFile::remove(m_archive);
    // A directory now stands where the archive was. Primo reports the access error as a warning
    // and Ultimo reports it as an error, while the screen keeps record 1.
    QVERIFY(QDir().mkpath(m_archive));
    F()->cmdPrimoClick();
    QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Warning);
    QCOMPARE(m_dialogs->lastNotice().text, ArchiveAccessError);
    F()->cmdUltimoClick();
    QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Error);
    QCOMPARE(F()->txtNumFatt->text(), QStringLiteral("A1"));
}

void TestQuoteEditor::navigationOnEmptyArchive()
{
    // A position is shown while the archive is empty.
    F()->lblPosizione->setText(QStringLiteral("4"));
    F()->cmdPrimoClick();
    // Browsing an archive that does not exist creates it, empty.
    QVERIFY(QFile::exists(m_archive)); // looking creates the empty archive
    QCOMPARE(QFileInfo(m_archive).size(), 0);
    F()->cmdUltimoClick();
    F()->cmdIndietroClick();
    // Primo, Ultimo and Indietro each give the empty-archive notice and leave the position as it
    // was. Avanti gives the same notice but clears the position.
    QCOMPARE(m_dialogs->texts(DialogCall::Notice), QStringList(3, EmptyArchiveNotice));
    QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Information);
    QCOMPARE(F()->lblPosizione->text(), QStringLiteral("4"));
    F()->cmdAvantiClick();
    QCOMPARE(m_dialogs->count(DialogCall::Notice), 4);
    QCOMPARE(F()->lblPosizione->text(), QString());
}

void TestQuoteEditor::nuovoProposesNumberAndDate()
{
    // No settings file, empty archive: number 1, today's date, nothing created but the archive.
    F()->txtPercIva->setText(QStringLiteral("22"));
    F()->txtPagamento->setText(QStringLiteral("Rimessa diretta"));
    F()->txtProvDitta->setCurrentIndex(3);
    F()->showRowPage(4);
    F()->chkEs[17]->setChecked(true);
    F()->chkSaldata->setChecked(true);
    // Nuovo on an empty archive with no settings proposes number 1 and today's date, and shows 1
    // as the start. The focus goes to the customer and no settings file is written. The VAT rate,
    // payment and province text survive; the row flags, the paid flag and the row page are reset.
    F()->cmdNuovoClick();
    QCOMPARE(F()->txtNumFatt->text(), QStringLiteral("1"));
    QCOMPARE(F()->lblInizio->text(), QStringLiteral("1"));
    QCOMPARE(F()->txtData->text(), QStringLiteral("05/03/2027"));
    QVERIFY(!QFile::exists(m_folder->path(QStringLiteral("Numerazione.ini"))));
    QCOMPARE(F()->visibleRowPage(), 1);
    QCOMPARE(F()->chkEs[17]->isChecked(), false);
    QCOMPARE(F()->chkSaldata->isChecked(), false);
    QCOMPARE(F()->txtPercIva->text(), QStringLiteral("22"));
    QCOMPARE(F()->txtPagamento->text(), QStringLiteral("Rimessa diretta"));
    QCOMPARE(F()->txtProvDitta->currentText(), QStringLiteral("AO"));
    // The chosen province keeps its text but no longer has an item selected.
    QCOMPARE(F()->txtProvDitta->currentIndex(), -1);
    QCOMPARE(FocusName(), QStringLiteral("txtCliente"));

    for (int k = 1; k <= 4; ++k)
        AppendRecord(m_archive, MakeQuote(k));
    const QString ini = m_folder->path(QStringLiteral("Numerazione.ini"));
    // A start of 100 with four stored records proposes 104.
    WriteProfileString(ini, QStringLiteral("Numerazione Preventivi"), QStringLiteral("Inizio"), QStringLiteral("100"));
    F()->cmdNuovoClick();
    QCOMPARE(F()->txtNumFatt->text(), QStringLiteral("104"));

    WriteProfileString(ini, QStringLiteral("Numerazione Preventivi"), QStringLiteral("Inizio"), QStringLiteral("1"));
    // With the quotes' solar-year flag set to yes, start 1 and four records give 5. The year added
    // after it is this year, not the year of the archive's name.
    WriteProfileString(ini, QStringLiteral("Numerazione Preventivi"), QStringLiteral("Indicazione Anno Solare"), Si);
    // The invoices' flag does not count for quotes.
    WriteProfileString(ini, QStringLiteral("Numerazione Fatture"), QStringLiteral("Indicazione Anno Solare"), QStringLiteral("No"));
    F()->cmdNuovoClick();
    QCOMPARE(F()->txtNumFatt->text(), QStringLiteral("5/2027"));
    QCOMPARE(F()->lblSolare->text(), Si);
    QCOMPARE(m_dialogs->count(DialogCall::Notice), 0);
}

void TestQuoteEditor::nuovoWithBadStartFails()
{
    const QString ini = m_folder->path(QStringLiteral("Numerazione.ini"));
    // A start that is not a number fails with the access error, by which point the document has
    // already been cleared.
    WriteProfileString(ini, QStringLiteral("Numerazione Preventivi"), QStringLiteral("Inizio"), QStringLiteral("dieci"));
    F()->txtCliente->setText(QStringLiteral("Rossi"));
    F()->cmdNuovoClick();
    QCOMPARE(m_dialogs->lastNotice().kind, NoticeKind::Error);
    QCOMPARE(m_dialogs->lastNotice().text, ArchiveAccessError);
    QCOMPARE(F()->txtCliente->text(), QString()); // cleared before the number failed
    QCOMPARE(F()->txtNumFatt->text(), QString());
    QCOMPARE(F()->txtData->text(), QString());

    // An archive that cannot be opened: the window stays as it was.
    WriteProfileString(ini, QStringLiteral("Numerazione Preventivi"), QStringLiteral("Inizio"), QStringLiteral("1"));
    QFile::remove(m_archive);
    // With the archive made a directory, Nuovo shows a second notice and leaves the customer as
    // typed.
    QVERIFY(QDir().mkpath(m_archive));
    F()->txtCliente->setText(QStringLiteral("Rossi"));
    F()->cmdNuovoClick();
    QCOMPARE(m_dialogs->count(DialogCall::Notice), 2);
    QCOMPARE(F()->txtCliente->text(), QStringLiteral("Rossi"));
}

void TestQuoteEditor::calcolaShowsTotals()
{
    F()->txtPercIva->setText(QStringLiteral("22"));
    F()->txtQuant[0]->setText(QStringLiteral("2"));
    F()->txtPrezzo[0]->setText(QStringLiteral("10,50"));
    F()->txtPercSconto[0]->setText(QStringLiteral("10"));
    // Row 7 sits on a hidden page. Its exempt price with no quantity gets a quantity of 1 and an
    // amount of 5,00. A leftover amount on an empty row is cleared.
    F()->txtPrezzo[6]->setText(QStringLiteral("5,00")); // row 7, on a hidden page
    F()->chkEs[6]->setChecked(true);
    F()->txtImporto[3]->setText(QStringLiteral("99,00")); // left over on an empty row
    QTest::mouseClick(F()->cmdCalcola, Qt::LeftButton);
    QCOMPARE(F()->txtImporto[0]->text(), QStringLiteral("18,90"));
    QCOMPARE(F()->txtQuant[6]->text(), QStringLiteral("1"));
    QCOMPARE(F()->txtImporto[6]->text(), QStringLiteral("5,00"));
    QCOMPARE(F()->txtImporto[3]->text(), QString());
    const QStringList totals{F()->txtTotImponibile->text(), F()->txtTotImposta->text(), F()->txtTotIva->text(),
                             F()->txtTotEsente->text(), F()->txtTotFattura->text()};
    // Taxable 18,90, tax 4,16, taxable plus tax 23,06, exempt 5,00, total 28,06. The page stays 1.
    QCOMPARE(totals, (QStringList{"18,90", "4,16", "23,06", "5,00", "28,06"}));
    QCOMPARE(F()->visibleRowPage(), 1);

    // Ticking an exempt box changes nothing until the next computation.
    F()->chkEs[0]->setChecked(true);
    // The totals follow the exempt boxes only when they are computed again.
    QCOMPARE(F()->txtTotEsente->text(), QStringLiteral("5,00"));
}

void TestQuoteEditor::rowNumericKeysAndExitRules()
{
    TEdit *quant = F()->txtQuant[1];
    // Sets row 2's and row 3's amounts and the five totals to known text, so the case can see
    // which of them a key empties.
    auto fillLabels = [] {
        F()->txtImporto[1]->setText(QStringLiteral("1,00"));
        F()->txtImporto[2]->setText(QStringLiteral("2,00"));
        for (QLabel *l : {F()->txtTotImponibile, F()->txtTotImposta, F()->txtTotIva, F()->txtTotEsente, F()->txtTotFattura})
            l->setText(QStringLiteral("1,00"));
    };
    quant->setFocus();
    fillLabels();
    // Any key in row 2's quantity, even a cursor key, empties that row's amount and every total,
    // but not row 3's amount.
    QTest::keyClick(quant, Qt::Key_Left); // any key empties the row's amount and the totals
    QCOMPARE(F()->txtImporto[1]->text(), QString());
    QCOMPARE(F()->txtTotFattura->text(), QString());
    QCOMPARE(F()->txtImporto[2]->text(), QStringLiteral("2,00"));
    // Only digits and the comma get through, so "a.-2 ,5x" leaves "2,5".
    QTest::keyClicks(quant, QStringLiteral("a.-2 ,5x"));
    QCOMPARE(quant->text(), QStringLiteral("2,5"));

    // Exit rules, through the focus leaving the field.
    struct { TEdit *edit; const char *typed; const char *after; } cases[] = {
        {F()->txtQuant[1], "2,50", "2,5"},        {F()->txtQuant[1], ",", "0"},
        {F()->txtQuant[1], "007", "7"},           {F()->txtQuant[1], ",12346", "0,1235"},
        {F()->txtQuant[1], "1,2,3", ""},          {F()->txtQuant[1], "   ", "   "},
        {F()->txtPercSconto[1], ",5", "0,5"},     {F()->txtPercSconto[1], "5,", "5"},
        {F()->txtPrezzo[1], "12,5", "12,50"},     {F()->txtPrezzo[1], "0,00001", "0,00"},
        {F()->txtPrezzo[1], "1,2,3", "0,00"},     {F()->txtPrezzo[1], "   ", ""},
        {F()->txtPrezzo[1], "1234567890", "1234567890,00"}, // thirteen characters, kept whole
        {F()->txtPercIva, "22,50", "22,5"},       {F()->txtPercIva, "1,2,3", ""},
        {F()->txtPercIva, "4,123456", "4,1235"},
    };
    // Each value is set with the focus in the field, and the rules run when the focus moves to row
    // 2's code. Quantities and the VAT rate keep up to four decimals and drop trailing zeros:
    // "2,50" becomes "2,5" and ",12346" becomes "0,1235". Prices get two decimals. A value that
    // cannot be read empties a quantity or a rate but becomes 0,00 in a price. Blanks stay in a
    // quantity but empty a price.
    for (const auto &c : cases) {
        c.edit->setFocus();
        c.edit->setText(QString::fromLatin1(c.typed));
        F()->txtCodice[1]->setFocus();
        QCOMPARE(c.edit->text(), QString::fromLatin1(c.after));
    }
    // The frame shows only while the field has the focus.
    QFrame *frame = F()->findChild<QFrame *>(QStringLiteral("effPrezzo02"));
    F()->txtPrezzo[1]->setFocus();
    QVERIFY(frame->isVisible());
    F()->txtCodice[1]->setFocus();
    QVERIFY(!frame->isVisible());
}

void TestQuoteEditor::priceOfRowTwoCutOnKeyRelease()
{
    // Both prices are eleven characters long. Releasing Return in row 2 cuts that price to ten
    // characters, "12345,1234", and leaves row 3's price whole.
    F()->txtPrezzo[1]->setText(QStringLiteral("12345,12345"));
    F()->txtPrezzo[2]->setText(QStringLiteral("12345,12345"));
    QTest::keyRelease(F()->txtPrezzo[1], Qt::Key_Return);
    QTest::keyRelease(F()->txtPrezzo[2], Qt::Key_Return);
    QCOMPARE(F()->txtPrezzo[1]->text(), QStringLiteral("12345,1234"));
    QCOMPARE(F()->txtPrezzo[2]->text(), QStringLiteral("12345,12345"));
}

void TestQuoteEditor::headerKeyFilters()
{
    // The customer VAT number takes digits only and Backspace still works. The postcode takes
    // letters.
    QTest::keyClicks(F()->txtIvaCliente, QStringLiteral("a1 ,-2"));
    QCOMPARE(F()->txtIvaCliente->text(), QStringLiteral("12"));
    QTest::keyClick(F()->txtIvaCliente, Qt::Key_Backspace);
    QCOMPARE(F()->txtIvaCliente->text(), QStringLiteral("1"));
    QTest::keyClicks(F()->txtCapCliente, QStringLiteral("AB12"));
    QCOMPARE(F()->txtCapCliente->text(), QStringLiteral("AB12"));

    for (QLabel *l : {F()->txtTotImponibile, F()->txtTotImposta, F()->txtTotIva, F()->txtTotEsente, F()->txtTotFattura})
        l->setText(QStringLiteral("1,00"));
    F()->txtImporto[0]->setText(QStringLiteral("1,00"));
    F()->txtPercIva->setFocus();
    // A key in the VAT rate empties the VAT total but not the row amounts. Its filter lets
    // "2x2,5." through as "22,5", and Return moves the focus to the notes.
    QTest::keyClick(F()->txtPercIva, Qt::Key_Left);
    QCOMPARE(F()->txtTotIva->text(), QString());
    QCOMPARE(F()->txtImporto[0]->text(), QStringLiteral("1,00"));
    QTest::keyClicks(F()->txtPercIva, QStringLiteral("2x2,5."));
    QCOMPARE(F()->txtPercIva->text(), QStringLiteral("22,5"));
    QTest::keyClick(F()->txtPercIva, Qt::Key_Return);
    QCOMPARE(FocusName(), QStringLiteral("txtNote"));
}

void TestQuoteEditor::keypadDecimalKeyTypesComma()
{
    // The numeric keypad's decimal key gives the decimal comma in the fields that take one, so
    // "12.5" typed on the keypad is 12,5; a field of digits alone still refuses it.
    for (TEdit *e : {F()->txtPrezzo[0], F()->txtQuant[0], F()->txtPercSconto[0], F()->txtPercIva}) {
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("12"));
        QTest::keyClick(e, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClick(e, Qt::Key_5, Qt::KeypadModifier);
        QCOMPARE(e->text(), QStringLiteral("12,5"));
    }
    F()->txtImporto[0]->setText(QStringLiteral("1,00"));
    F()->txtQuant[0]->setFocus();
    // A second comma is typed as well and, like any other key, empties the row's amount.
    QTest::keyClick(F()->txtQuant[0], Qt::Key_Period, Qt::KeypadModifier);
    QCOMPARE(F()->txtImporto[0]->text(), QString()); // the comma is a key like any other
    QCOMPARE(F()->txtQuant[0]->text(), QStringLiteral("12,5,"));
    QTest::keyClicks(F()->txtIvaCliente, QStringLiteral("12"));
    QTest::keyClick(F()->txtIvaCliente, Qt::Key_Period, Qt::KeypadModifier);
    // The digits-only field refuses both the keypad point and the main point.
    QTest::keyClick(F()->txtIvaCliente, Qt::Key_Period);
    QCOMPARE(F()->txtIvaCliente->text(), QStringLiteral("12"));
    // The limit of the field holds for the comma too.
    F()->txtPercSconto[1]->setFocus();
    QTest::keyClicks(F()->txtPercSconto[1], QStringLiteral("123456"));
    // txtPercSconto holds six characters, so a comma after six digits is refused.
    QTest::keyClick(F()->txtPercSconto[1], Qt::Key_Period, Qt::KeypadModifier);
    QCOMPARE(F()->txtPercSconto[1]->text(), QStringLiteral("123456"));
}

void TestQuoteEditor::headerEnterRing()
{
    // Enter moves through the header fields in this order, and from the notes back to the company
    // name.
    const QStringList ring{"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta", "txtIvaDitta",
                           "txtCodFiscDitta", "txtLibero01", "txtLibero02", "txtCliente", "txtViaCliente", "txtCapCliente",
                           "txtCittaCliente", "txtProvCliente", "txtIvaCliente", "txtCodFiscCliente", "txtRiferimenti",
                           "txtNumFatt", "txtData", "txtPagamento", "txtBanca", "txtIban", "txtNote", "txtDitta"};
    F()->txtDitta->setFocus();
    for (int i = 1; i < ring.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(FocusName(), ring.at(i));
    }
}

void TestQuoteEditor::rowEnterChain()
{
    F()->showRowPage(6);
    F()->txtQuant[29]->setFocus();
    // Enter walks row 30 through its fields to the exempt box, and a further Enter keeps the focus
    // there.
    for (const char *next : {"txtCodice30", "txtDesc30", "txtPrezzo30", "txtPercSconto30", "chkEs30", "chkEs30"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(FocusName(), QString::fromLatin1(next));
    }
}

void TestQuoteEditor::upperCasingWhileTyping()
{
    TEdit *cf = F()->txtCodFiscCliente;
    cf->setFocus();
    // Letters are upper-cased as they are typed and a trailing blank is dropped. The accented
    // letter sent with Key_unknown stays lower case.
    QTest::keyClicks(cf, QStringLiteral("abc1"));
    QCOMPARE(cf->text(), QStringLiteral("ABC1"));
    QTest::keyClick(cf, Qt::Key_Space);
    QCOMPARE(cf->text(), QStringLiteral("ABC1"));
    QTest::sendKeyEvent(QTest::KeyAction::Click, cf, Qt::Key_unknown, QStringLiteral("\u00E0"), Qt::NoModifier);
    QCOMPARE(cf->text(), QStringLiteral("ABC1\u00E0"));
    // A blank typed at the end goes at once; an inner one, typed between two characters, stays.
    F()->txtIban->setFocus();
    // In the IBAN the blank before "x" is dropped, but a blank typed with the cursor inside the
    // text is kept, and the cursor stays after it.
    QTest::keyClicks(F()->txtIban, QStringLiteral("it60 x"));
    QCOMPARE(F()->txtIban->text(), QStringLiteral("IT60X"));
    QTest::keyClick(F()->txtIban, Qt::Key_Left);
    QTest::keyClick(F()->txtIban, Qt::Key_Space);
    QCOMPARE(F()->txtIban->text(), QStringLiteral("IT60 X"));
    QCOMPARE(F()->txtIban->cursorPosition(), 5);
}

void TestQuoteEditor::provinceBoxes()
{
    QComboBox *cliente = F()->txtProvCliente;
    // The box holds 112 codes, from AG to VV. Typing "nap" picks NA, and Enter moves to the
    // customer VAT number.
    QCOMPARE(cliente->count(), 112);
    QCOMPARE(cliente->itemText(0), QStringLiteral("AG"));
    QCOMPARE(cliente->itemText(111), QStringLiteral("VV"));
    cliente->setFocus();
    QTest::keyClicks(cliente, QStringLiteral("nap"));
    QCOMPARE(cliente->currentText(), QStringLiteral("NA"));
    QTest::keyClick(cliente, Qt::Key_Return);
    QCOMPARE(FocusName(), QStringLiteral("txtIvaCliente"));

    // A picked code keeps its text; entering the box again clears the selection.
    cliente->setCurrentIndex(cliente->findText(QStringLiteral("RM")));
    cliente->setFocus();
    // Entering the box keeps its text but leaves no item selected.
    QCOMPARE(cliente->currentIndex(), -1);
    QCOMPARE(cliente->currentText(), QStringLiteral("RM"));

    // A lower-case code that came from outside: the customer box fixes it on leaving, the company box does not.
    cliente->setEditText(QStringLiteral("to"));
    F()->txtProvDitta->setEditText(QStringLiteral("mi"));
    F()->txtProvDitta->setFocus();
    // The focus passes in and out of both boxes. On leaving, only the customer box upper-cases its
    // text.
    cliente->setFocus();
    F()->txtNote->setFocus();
    QCOMPARE(cliente->currentText(), QStringLiteral("TO"));
    QCOMPARE(F()->txtProvDitta->currentText(), QStringLiteral("mi"));
}

void TestQuoteEditor::rowPages()
{
    // Each page has its own next and previous images, with image i on page i + 1. Next from page 1
    // shows page 2, with the focus and its frame on row 6's quantity.
    QTest::mouseClick(F()->imgAvanti[0], Qt::LeftButton);
    QCOMPARE(F()->visibleRowPage(), 2);
    QCOMPARE(FocusName(), QStringLiteral("txtQuant06"));
    QVERIFY(F()->findChild<QFrame *>(QStringLiteral("effQuant06"))->isVisible());
    F()->txtDesc[6]->setText(QStringLiteral("riga sette"));
    for (int i = 1; i < 5; ++i)
        QTest::mouseClick(F()->imgAvanti[std::size_t(i)], Qt::LeftButton);
    QCOMPARE(F()->visibleRowPage(), 6);
    // The next image on the last page and the previous image on the first page change nothing.
    // Text typed on a page survives the trip through the pages.
    QTest::mouseClick(F()->imgAvanti[5], Qt::LeftButton); // inert
    QCOMPARE(F()->visibleRowPage(), 6);
    for (int i = 5; i > 0; --i)
        QTest::mouseClick(F()->imgIndietro[std::size_t(i)], Qt::LeftButton);
    QCOMPARE(F()->visibleRowPage(), 1);
    QCOMPARE(FocusName(), QStringLiteral("txtQuant01"));
    QTest::mouseClick(F()->imgIndietro[0], Qt::LeftButton); // inert
    QCOMPARE(F()->visibleRowPage(), 1);
    QCOMPARE(F()->txtDesc[6]->text(), QStringLiteral("riga sette"));
}

void TestQuoteEditor::clearCompanyBlock()
{
    // The company fields and the payment fields are all set, so the case can see that clearing
    // touches only the first group.
    for (TEdit *e : {F()->txtDitta, F()->txtViaDitta, F()->txtCapDitta, F()->txtCittaDitta, F()->txtIvaDitta,
                     F()->txtCodFiscDitta, F()->txtLibero01, F()->txtLibero02, F()->txtPagamento, F()->txtBanca,
                     F()->txtIban, F()->txtPercIva})
        e->setText(QStringLiteral("x"));
    F()->txtProvDitta->setEditText(QStringLiteral("RM"));
    F()->txtNote->setFocus();
    // btnCancDitta empties the company name, address, codes, free fields and province. It keeps
    // payment, bank, IBAN and VAT rate, and puts the focus in the company name.
    QTest::mouseClick(F()->btnCancDitta, Qt::LeftButton);
    for (TEdit *e : {F()->txtDitta, F()->txtViaDitta, F()->txtCapDitta, F()->txtCittaDitta, F()->txtIvaDitta,
                     F()->txtCodFiscDitta, F()->txtLibero01, F()->txtLibero02})
        QCOMPARE(e->text(), QString());
    QCOMPARE(F()->txtProvDitta->currentText(), QString());
    for (TEdit *e : {F()->txtPagamento, F()->txtBanca, F()->txtIban, F()->txtPercIva})
        QCOMPARE(e->text(), QStringLiteral("x"));
    QCOMPARE(FocusName(), QStringLiteral("txtDitta"));
}

void TestQuoteEditor::transportDialog()
{
    // The six transport labels hold padded text, which the dialog must show trimmed.
    const QList<QLabel *> labels{F()->memVeicolo, F()->memMarca, F()->memColore, F()->memImmatricolazione,
                                 F()->memAlimentazione, F()->memTarga};
    for (int i = 0; i < labels.size(); ++i)
        labels.at(i)->setText(QStringLiteral("  v%1 ").arg(i));

    QStringList seen;
    QString key;
    // The hook runs once for each opening, and action picks how that run leaves the dialog.
    enum { Cancel, Apply, ApplyOtherKey } action = Cancel;
    SetModalHook([&](QDialog *d) {
        auto *dlg = qobject_cast<TfrmDatiVeicolo *>(d);
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), QStringLiteral(" Altre informazioni"));
        // lblMemory carries the key the dialog was opened with, which is "preventivi" for the
        // quote editor.
        key = dlg->lblMemory->text();
        seen = {dlg->txtVeicolo->text(), dlg->txtMarca->text(), dlg->txtColore->text(),
                dlg->txtImmatricolazione->text(), dlg->txtAlimentazione->text(), dlg->txtTarga->text()};
        dlg->show();
        QCOMPARE(dlg->focusWidget(), dlg->txtVeicolo);
        dlg->txtTarga->setFocus();
        // Enter in the last field wraps to the first field, which also has the focus when the
        // dialog shows.
        QTest::keyClick(dlg->txtTarga, Qt::Key_Return); // the ring closes on the first field
        QCOMPARE(dlg->focusWidget(), dlg->txtVeicolo);
        dlg->txtMarca->setText(QStringLiteral(" Corriere Espresso "));
        dlg->txtTarga->clear();
        QCOMPARE(dlg->txtImmatricolazione->userMaxLength(), 30);
        // The key is changed before applying, to show that the editor takes nothing back from a
        // dialog whose key is not its own.
        if (action == ApplyOtherKey)
            dlg->lblMemory->setText(QStringLiteral("fatture"));
        QTest::mouseClick(action == Cancel ? dlg->btnAnnulla : dlg->btnApplica, Qt::LeftButton);
    });

    // Annulla leaves the labels as they were.
    F()->cmdDatiComputerClick();
    QCOMPARE(key, QStringLiteral("preventivi"));
    QCOMPARE(seen, (QStringList{"v0", "v1", "v2", "v3", "v4", "v5"}));
    QCOMPARE(F()->memMarca->text(), QStringLiteral("  v1 ")); // "Annulla" writes nothing

    action = ApplyOtherKey;
    F()->cmdDatiComputerClick();
    QCOMPARE(F()->memMarca->text(), QStringLiteral("  v1 "));

    action = Apply;
    // Apply writes back all six fields trimmed, and a field that was emptied empties its label.
    QTest::mouseClick(F()->cmdDatiComputer, Qt::LeftButton);
    QCOMPARE(F()->memVeicolo->text(), QStringLiteral("v0"));
    QCOMPARE(F()->memMarca->text(), QStringLiteral("Corriere Espresso"));
    QCOMPARE(F()->memTarga->text(), QString());
}

void TestQuoteEditor::dialogsFillTheirBlocks()
{
    // What a dialog writes goes in whole, past the typing limits, and nothing else changes: no
    // exit rule runs, the row's amount and the totals stay.
    F()->txtImporto[6]->setText(QStringLiteral("9,00"));
    F()->txtTotFattura->setText(QStringLiteral("9,00"));
    F()->txtQuant[6]->setText(QStringLiteral("2"));
    F()->txtNumFatt->setText(QStringLiteral("4"));
    const QString longName(60, QLatin1Char('R'));
    // FillCustomerBlock writes its seven values exactly as given: a 60-character name, a
    // lower-case province and a lower-case fiscal code all stay unchanged. The quote number is
    // untouched.
    F()->FillCustomerBlock({longName, QStringLiteral("Via Po 3"), QStringLiteral("10100"), QStringLiteral("Torino"),
                            QStringLiteral("to"), QStringLiteral("rssmra80a01h501u"), QStringLiteral("01234567890")});
    QCOMPARE(F()->txtCliente->text(), longName);
    QCOMPARE(F()->txtViaCliente->text(), QStringLiteral("Via Po 3"));
    QCOMPARE(F()->txtCapCliente->text(), QStringLiteral("10100"));
    QCOMPARE(F()->txtCittaCliente->text(), QStringLiteral("Torino"));
    QCOMPARE(F()->txtProvCliente->currentText(), QStringLiteral("to"));
    QCOMPARE(F()->txtCodFiscCliente->text(), QStringLiteral("rssmra80a01h501u"));
    QCOMPARE(F()->txtIvaCliente->text(), QStringLiteral("01234567890"));
    QCOMPARE(F()->txtNumFatt->text(), QStringLiteral("4"));

    // FillItemRow counts rows from 1, so row 7 is index 6. It writes only the code, description
    // and price, with no exit rule applied.
    F()->FillItemRow(7, QStringLiteral("PN-205"), QStringLiteral("Pneumatico"), QStringLiteral("78,5"));
    QCOMPARE(F()->txtCodice[6]->text(), QStringLiteral("PN-205"));
    QCOMPARE(F()->txtDesc[6]->text(), QStringLiteral("Pneumatico"));
    QCOMPARE(F()->txtPrezzo[6]->text(), QStringLiteral("78,5")); // no exit rule: not 78,50
    QCOMPARE(F()->txtQuant[6]->text(), QStringLiteral("2"));
    QCOMPARE(F()->txtImporto[6]->text(), QStringLiteral("9,00"));
    QCOMPARE(F()->txtTotFattura->text(), QStringLiteral("9,00"));
    // Rows 31 and 0 lie outside 1 to 30, and rows 1 and 30 stay empty.
    F()->FillItemRow(31, QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")); // no such row
    F()->FillItemRow(0, QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"));
    QCOMPARE(F()->txtCodice[0]->text(), QString());
    QCOMPARE(F()->txtCodice[29]->text(), QString());

    // FillTransportData writes its values untrimmed, and TransportData reads them back by name.
    F()->FillTransportData({QStringLiteral(" Sede "), QStringLiteral("Vettore"), QString(), QStringLiteral("Franco"),
                            QStringLiteral("Vendita"), QStringLiteral("3")});
    QCOMPARE(F()->memVeicolo->text(), QStringLiteral(" Sede "));
    QCOMPARE(F()->TransportData().targa, QStringLiteral("3"));
    QCOMPARE(F()->TransportData().colore, QString());
}

void TestQuoteEditor::statusHints()
{
    // The hint panel starts with the ready text.
    QCOMPARE(F()->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    const std::pair<QWidget *, const char *> cases[] = {
        {F()->cmdNuovo, "Predispone la schermata per l'emissione di un nuovo preventivo."},
        {F()->cmdUltimo, "Visualizza l'ultimo preventivo in archivio."},
        {F()->cmdCalcola, "Effettua il calcolo dei totali."},
        {F()->chkEs[22], "Contrassegna come articolo esente da IVA."},
        {F()->chkSaldata, "Contrassegna come preventivo in sospeso."},
        {F()->btnCodFiscCliente, "Controlla il codice fiscale."},
        {F()->imgAvanti[0], "Visualizza i prossimi cinque articoli."},
        {F()->impMag[4], "Importa i dati dell'articolo dal magazzino."},
    };
    // Moving over each control shows its hint. Over the container the panel empties, and moving
    // over a control and then a page group also leaves it empty.
    for (const auto &[control, hint] : cases) {
        SendMouseMove(control);
        QCOMPARE(F()->panInfo->text(), QString::fromUtf8(hint));
    }
    SendMouseMove(F()->panContainer);
    QCOMPARE(F()->panInfo->text(), QString());
    SendMouseMove(F()->cmdSalva);
    SendMouseMove(F()->grpPage[0]);
    QCOMPARE(F()->panInfo->text(), QString());
}

QTEST_MAIN(TestQuoteEditor)
#include "tst_quote_editor.moc"
