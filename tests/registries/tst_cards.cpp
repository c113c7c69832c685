// The customer and the supplier card, opened from the main menu: blank on showing, back to the
// menu on closing, the required fields, the stored bytes against the layouts, browsing, saving in
// place, duplicating, the field input rules (key filters, typing and key-release steps, leaving
// steps, typing limits, the Enter rings), the province boxes, the hints, the check windows and
// the e-mail link, the guide, and the card page printed,
// previewed and exported as PDF.
#include "common/data/Cp1252.h"
#include "common/FieldTable.h"
#include "common/data/Messages.h"
#include "common/data/WholeFile.h"
#include "report/ReportOutput.h"
#include "shared_dialogs/CheckWindow.h"
#include "shared_dialogs/Guida.h"
#include "support/CardFixture.h"
#include "support/DocumentTestTools.h"
#include "support/ReadOnlyFiles.h"
#include "support/TextRoutes.h"

#include <QClipboard>
#include <QDir>
#include <QPrintPreviewWidget>
#include <QTest>

// These metatypes let NoticeKind and ReadOnlyWay values go into data columns.
Q_DECLARE_METATYPE(NoticeKind)
Q_DECLARE_METATYPE(ReadOnlyWay)

namespace {

const CardKind Customer = CardKind::Customer;
const CardKind Supplier = CardKind::Supplier;

// The shared data function for tests that run once per card kind with no other parameter.
void BothCards()
{
    QTest::addColumn<CardKind>("kind");
    QTest::newRow("customer") << Customer;
    QTest::newRow("supplier") << Supplier;
}

// The required fields of each card filled, so that Save goes through.
QString Required(CardKind kind, const QString &name)
{
    // The name goes into the field later tests read back: txtCognome for the customer, txtDitta
    // for the supplier. The customer needs a first name too, as requiredFields shows.
    return kind == Customer ? QStringLiteral("Cognome=%1|Nome=Mario").arg(name) : QStringLiteral("Ditta=%1").arg(name);
}

// Types text into a control key by key, each key press with the character it types (accented
// letters included), then releases the last key.
void Type(QWidget *w, const QString &text, bool release = true)
{
    for (QChar c : text) {
        // For ASCII, the upper-cased character code is the matching Qt key code for letters and
        // digits. Any other character is sent as Key_unknown, with the event text carrying the
        // character.
        const int key = c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key(key), QString(c), Qt::NoModifier);
        // Without release, only key presses are sent; typingSteps then sends the release of the
        // last key itself.
        if (release)
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key(key), QString(c), Qt::NoModifier);
    }
}

QString TextOf(QWidget *w)
{
    // A combo box is read through its current (editable) text, since ControlText is used for every
    // other control.
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return ControlText(w);
}

} // namespace

class TestCards : public QObject
{
    Q_OBJECT

    std::unique_ptr<CardFixture> m_f;

    // Each call replaces the fixture and destroys the previous card. The result is checked with
    // QVERIFY so that a failed setup stops the test at once.
    bool open(CardKind kind)
    {
        m_f = std::make_unique<CardFixture>(kind);
        return m_f->ok;
    }
    CardFixture &F() { return *m_f; }
    TRegistryCard *C() { return m_f->registry(); }
    // Controls are found by object name and clicked with the left button, so the button's own
    // click handling runs.
    void click(const char *name) { QTest::mouseClick(F().find(QLatin1String(name)), Qt::LeftButton); }

private slots:
    // cleanup runs after every test function and every data row, so each row starts from a new
    // fixture.
    void cleanup() { m_f.reset(); }
    void cleanupTestCase() { DestroyWindowSet(); }

    void showAndClose_data();
    void showAndClose();
    void requiredFields_data();
    void requiredFields();
    void storedBytes_data();
    void storedBytes();
    void textOutsideCodePage();
    void controlCharactersNeverStored_data();
    void controlCharactersNeverStored();
    void invisibleCharacterNamedByItsCode();
    void unstorableProvinceNamedApart_data();
    void unstorableProvinceNamedApart();
    void browseChangeDuplicate_data() { BothCards(); }
    void browseChangeDuplicate();
    void showCardRecord_data() { BothCards(); }
    void showCardRecord();
    void savePastTheEndIsRefused_data() { BothCards(); }
    void savePastTheEndIsRefused();
    void readOnlyArchive_data();
    void readOnlyArchive();
    void keyFilters_data();
    void keyFilters();
    void editingKeysInDigitFields_data() { BothCards(); }
    void editingKeysInDigitFields();
    void typingSteps_data();
    void typingSteps();
    void leavingSteps_data();
    void leavingSteps();
    void enterRings_data();
    void enterRings();
    void typingLimits_data() { BothCards(); }
    void typingLimits();
    void provinceBoxes_data() { BothCards(); }
    void provinceBoxes();
    void hints_data();
    void hints();
    void checkWindows_data();
    void checkWindows();
    void emailLink_data();
    void emailLink();
    void guide_data();
    void guide();
    void pdf_data() { BothCards(); }
    void pdf();
    void pdfFailure_data() { BothCards(); }
    void pdfFailure();
    void printAndPreview_data() { BothCards(); }
    void printAndPreview();
};

// ---------------------------------------------------------------------------------------------

void TestCards::showAndClose_data()
{
    QTest::addColumn<CardKind>("kind");
    QTest::addColumn<bool>("titleBar");
    QTest::addColumn<QString>("first");
    QTest::newRow("customer, exit picture") << Customer << false << "txtCognome";
    QTest::newRow("customer, title bar") << Customer << true << "txtCognome";
    QTest::newRow("supplier, exit picture") << Supplier << false << "txtDitta";
    QTest::newRow("supplier, title bar") << Supplier << true << "txtDitta";
}

// Checks that a closed card, by either way out, comes back from the main menu blank, unselected
// and without attachments.
void TestCards::showAndClose()
{
    QFETCH(CardKind, kind);
    QFETCH(bool, titleBar);
    QFETCH(QString, first);
    QVERIFY(open(kind));
    // Both titles begin with a blank, and the comparison is exact.
    QCOMPARE(C()->windowTitle(), kind == Customer ? QStringLiteral(" Velmora - Anagrafica Clienti")
                                                  : QStringLiteral(" Velmora - Archivio Fornitori"));
    QCOMPARE(FocusedControl(), first);
    // The status line's design text, until a hint replaces it.
    const std::unique_ptr<TRegistryCard> fresh(kind == Customer ? static_cast<TRegistryCard *>(new TfrmClienti)
                                                                : new TfrmFornitori);
    QCOMPARE(fresh->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    // Whatever was on screen when the card was closed, it shows blank again.
    F().set(Required(kind, QStringLiteral("Rossi")) + QStringLiteral("|Ricontatta=Sì|Email=a@b.it"));
    auto *prov = F().find<QComboBox>(QStringLiteral("txtProvRes"));
    prov->setCurrentIndex(3);
    C()->lblPosizione->setText(QStringLiteral("3"));
    C()->SetAttachments({AttachmentSlot{QStringLiteral("a.pdf"), QStringLiteral("contratto")}});
    if (titleBar)
        C()->close();
    else
        click("cmdEsci");
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!C()->isVisible());
    // The card is reopened through the main menu's own click handlers, the same path the user
    // takes.
    if (kind == Customer)
        frmAvvio->imgClientiClick();
    else
        frmAvvio->imgFornitoriClick();
    QVERIFY(C()->isVisible());
    QVERIFY(!frmAvvio->isVisible());
    for (const auto &[field, control] : C()->fieldTable())
        QVERIFY2(TextOf(control).isEmpty() || TextOf(control) == QStringLiteral("No"), qPrintable(field));
    QCOMPARE(prov->currentIndex(), -1);
    QVERIFY(!C()->chkRicontatta->isChecked());
    QCOMPARE(C()->lblPosizione->text(), QString());
    QCOMPARE(C()->Attachments(), AttachmentSlots{});
    QVERIFY(C()->focusWidget());
    QCOMPARE(C()->focusWidget()->objectName(), first); // the focus the card takes once active
}

void TestCards::requiredFields_data()
{
    QTest::addColumn<CardKind>("kind");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("focus");
    const QString surname = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del cliente.");
    const QString name = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del cliente.");
    const QString company =
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la denominazione della Ditta fornitrice.");
    QTest::newRow("customer, nothing") << Customer << "" << surname << "txtCognome";
    // Blanks alone count as an empty surname.
    QTest::newRow("customer, surname of blanks before the name") << Customer << "Cognome=   " << surname << "txtCognome";
    // A tab counts as blank too, and the surname is checked before the name, so its warning comes
    // first.
    QTest::newRow("customer, name but blank surname") << Customer << "Cognome= \t|Nome=Mario" << surname << "txtCognome";
    QTest::newRow("customer, no first name") << Customer << "Cognome=Rossi|Nome=  |Ditta=Rossi Srl" << name << "txtNome";
    QTest::newRow("supplier, blank company") << Supplier << "Ditta=   |Titolare=Luca|Note=x" << company << "txtDitta";
}

void TestCards::requiredFields()
{
    QFETCH(CardKind, kind);
    QFETCH(QString, shown);
    QFETCH(QString, warning);
    QFETCH(QString, focus);
    QVERIFY(open(kind));
    F().set(shown);
    // The focus is moved away first, so the focus check proves that a refused save puts the focus
    // on the missing field.
    F().find(QStringLiteral("txtTelCasa"))->setFocus();
    // cmdSalvaClick returns false when the save is refused.
    QVERIFY(!C()->cmdSalvaClick());
    QCOMPARE(F().dialogs.count(DialogCall::Notice), 1);
    QCOMPARE(F().dialogs.lastNotice().kind, NoticeKind::Warning);
    QCOMPARE(F().dialogs.lastNotice().text, warning);
    QCOMPARE(FocusedControl(), focus);
    QVERIFY(!QFile::exists(F().archive)); // the archive is not touched
    QCOMPARE(C()->lblPosizione->text(), QString());
}

void TestCards::storedBytes_data()
{
    QTest::addColumn<CardKind>("kind");
    QTest::addColumn<QString>("shown");    // as the card shows it
    QTest::addColumn<QString>("expected"); // the stored texts; every other field is stored empty
    QTest::newRow("customer with surname and name only")
        << Customer << "Cognome=Rossi|Nome=Mario" << "Cognome=Rossi|Nome=Mario|Ricontatta=No";
    // Sixty characters go into Ditta and fifty are stored, so that field's capacity is 50.
    const QString sixty = QString(60, QLatin1Char('d'));
    QTest::newRow("customer: blanks trimmed, cp1252, cut at capacity, Sì")
        << Customer
        << "Cognome=  Rossi  |Nome=Nicolò|Ditta=" + sixty + "|ProvRes=FC|Note=\t 10 € [sconto] |CodiceDest=abc1234|"
               "Ricontatta=Sì|File03=contratto.pdf|Desc01=Contratto"
        << "Cognome=Rossi|Nome=Nicolò|Ditta=" + sixty.left(50) + "|ProvRes=FC|Note=10 € [sconto]|CodiceDest=abc1234|"
               "Ricontatta=Sì|File03=contratto.pdf|Desc01=Contratto";
    QTest::newRow("supplier with the company only") << Supplier << "Ditta=Gomme Srl" << "Ditta=Gomme Srl|Ricontatta=No";
    // 118 letters plus two accented ones make 120 characters, stored whole; Pagamento's 300
    // characters are cut to 250.
    const QString owner = QString(118, QLatin1Char('t')) + QStringLiteral("ìè");
    QTest::newRow("supplier: an owner of 120 characters stored whole")
        << Supplier << "Ditta=Gomme Srl|Titolare=" + owner + "|Ricontatta=Sì|Pagamento=" + QString(300, QLatin1Char('p'))
        << "Ditta=Gomme Srl|Titolare=" + owner + "|Ricontatta=Sì|Pagamento=" + QString(250, QLatin1Char('p'));
}

void TestCards::storedBytes()
{
    QFETCH(CardKind, kind);
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    QVERIFY(open(kind));
    F().set(shown);
    // A save of a new card on an empty archive appends record 1 and shows the "added" notice.
    QVERIFY(C()->cmdSalvaClick());
    QCOMPARE(F().dialogs.lastNotice().text, RecordAddedNotice);
    QCOMPARE(C()->lblPosizione->text(), QStringLiteral("1"));
    // After one save the file is exactly one record long; the record sizes of the two layouts are
    // fixed here.
    QCOMPARE(QFileInfo(F().archive).size(), qint64(F().layout().size()));
    QCOMPARE(F().layout().size(), kind == Customer ? 3151 : 3643);

    QMap<QString, QString> stored;
    // The expected text is split on the first '=' of each pair, just as Shown does in the card
    // page test.
    for (const QString &a : expected.split(QLatin1Char('|'))) {
        const qsizetype eq = a.indexOf(QLatin1Char('='));
        stored[a.left(eq)] = a.mid(eq + 1);
    }
    QFile file(F().archive);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Each field starts at its offset with a length byte, followed by that many code-page bytes.
    // Cognome=Rossi, for example, gives byte 5 then "Rossi", and a field absent from the expected
    // text must have length 0. Bytes after the text are not checked.
    for (const FieldDef &f : F().layout().fields()) {
        const QByteArray text = ToCp1252(stored.value(f.name));
        QCOMPARE(int(quint8(bytes.at(f.offset))), int(text.size()));
        QCOMPARE(bytes.mid(f.offset + 1, text.size()), text);
    }
    // The flag is the fixed three bytes of "Sì" or "No".
    const int flag = F().layout().field(QStringLiteral("Ricontatta")).offset;
    // The leading byte 2 is the same length prefix checked in the loop above.
    QCOMPARE(bytes.mid(flag, 3), stored.value(QStringLiteral("Ricontatta")) == QStringLiteral("Sì")
                                     ? QByteArray("\x02\x53\xEC", 3) : QByteArray("\x02No", 3));
    // The screen keeps what was typed, blanks included, until the next load.
    if (kind == Customer)
        QCOMPARE(F().find<QLineEdit>(QStringLiteral("txtCognome"))->text(),
                 shown.section(QLatin1Char('|'), 0, 0).mid(8));
}

void TestCards::browseChangeDuplicate()
{
    QFETCH(CardKind, kind);
    QVERIFY(open(kind));
    auto *first = F().find<QLineEdit>(kind == Customer ? QStringLiteral("txtCognome") : QStringLiteral("txtDitta"));
    // Duplicating a card not stored yet is refused.
    C()->cmdDuplicaClick();
    QCOMPARE(F().dialogs.lastNotice().text, DuplicateRefusedWarning);
    QCOMPARE(F().dialogs.lastNotice().kind, NoticeKind::Warning);
    for (const char *name : {"Uno", "Due"}) {
        C()->cmdNuovoClick();
        F().set(Required(kind, QString::fromLatin1(name)) + QStringLiteral("|Note=nota ") + QString::fromLatin1(name));
        QVERIFY(C()->cmdSalvaClick());
    }
    QCOMPARE(C()->lblPosizione->text(), QStringLiteral("2"));
    // The dialogs are cleared so that the count check after browsing proves no dialog appeared
    // during navigation.
    F().dialogs.clear();

    C()->cmdNuovoClick();
    // From a new card, Next starts at record 1 rather than doing nothing.
    click("cmdAvanti"); // Next from a new card shows record 1
    QCOMPARE(C()->lblPosizione->text(), QStringLiteral("1"));
    QCOMPARE(first->text(), QStringLiteral("Uno"));
    click("cmdUltimo");
    QCOMPARE(C()->lblPosizione->text(), QStringLiteral("2"));
    // Next and Previous stop at the ends quietly: the number stays and no dialog appears.
    click("cmdAvanti"); // past the end: nothing
    QCOMPARE(C()->lblPosizione->text(), QStringLiteral("2"));
    click("cmdIndietro");
    QCOMPARE(first->text(), QStringLiteral("Uno"));
    click("cmdIndietro"); // before the first: nothing
    QCOMPARE(C()->lblPosizione->text(), QStringLiteral("1"));
    click("cmdPrimo");
    QCOMPARE(C()->lblPosizione->text(), QStringLiteral("1"));
    QCOMPARE(F().dialogs.calls.size(), 0);

    // Changed and saved in place, with an attachment.
    first->setText(QStringLiteral("Uno bis"));
    C()->SetAttachments({AttachmentSlot{QStringLiteral("listino.pdf"), QStringLiteral("Listino")}});
    QVERIFY(C()->cmdSalvaClick());
    QCOMPARE(F().dialogs.lastNotice().text, RecordUpdatedNotice);
    QCOMPARE(F().count(), 2);
    // Records are numbered from 1, and mid(3) drops the "txt" prefix to give the field name.
    QCOMPARE(F().record(1).text(first->objectName().mid(3)), QStringLiteral("Uno bis"));
    QCOMPARE(F().record(1).text(QStringLiteral("File01")), QStringLiteral("listino.pdf"));

    // Duplicated: the attachments and the record number go, every other field stays.
    F().find(QStringLiteral("txtNote"))->setFocus();
    C()->cmdDuplicaClick();
    QCOMPARE(F().dialogs.lastNotice().text, DuplicateReadyNotice);
    QCOMPARE(C()->lblPosizione->text(), QString());
    QCOMPARE(C()->Attachments(), AttachmentSlots{});
    QCOMPARE(first->text(), QStringLiteral("Uno bis"));
    QCOMPARE(FocusedControl(), first->objectName());
    // With the record number cleared, the save appends the copy as record 3 rather than
    // overwriting record 1.
    QVERIFY(C()->cmdSalvaClick());
    QCOMPARE(C()->lblPosizione->text(), QStringLiteral("3"));
    const Record original = F().record(1), copy = F().record(3);
    for (const FieldDef &f : F().layout().fields()) {
        // Attachment fields are recognised by their "File" or "Desc" prefix.
        const bool attachment = f.name.startsWith(QStringLiteral("File")) || f.name.startsWith(QStringLiteral("Desc"));
        if (attachment)
            QCOMPARE(copy.text(f.name), QString());
        else
            QCOMPARE(copy.text(f.name), original.text(f.name));
    }
}

void TestCards::showCardRecord()
{
    // A record brought onto the card from a list: every field shown, trimmed, with its number;
    // a save then rewrites that record.
    QFETCH(CardKind, kind);
    QVERIFY(open(kind));
    for (const char *name : {"Uno", "Due"}) {
        C()->cmdNuovoClick();
        F().set(Required(kind, QString::fromLatin1(name)));
        QVERIFY(C()->cmdSalvaClick());
    }
    // The copy is changed only in memory, so the archive still holds the original record 2.
    Record picked = F().record(2);
    picked.setText(QStringLiteral("Note"), QStringLiteral("dalla lista"));
    picked.setText(QStringLiteral("File02"), QStringLiteral("allegato.pdf"));
    picked.setSiNo(QStringLiteral("Ricontatta"), true);
    // A new card is shown first, so the record number afterwards comes from ShowCardRecord itself.
    C()->cmdNuovoClick();
    C()->ShowCardRecord(picked, 2);
    QCOMPARE(C()->lblPosizione->text(), QStringLiteral("2"));
    QCOMPARE(C()->fieldText(QStringLiteral("Note")), QStringLiteral("dalla lista"));
    // Attachment slot index 1 holds File02, since the slots count from 0 and the field names from
    // 01.
    QCOMPARE(C()->Attachments()[1].file, QStringLiteral("allegato.pdf"));
    QVERIFY(C()->chkRicontatta->isChecked());
    for (const FieldDef &f : F().layout().fields())
        QCOMPARE(Trim(C()->fieldText(f.name)), picked.text(f.name));
    F().dialogs.clear();
    // The save rewrites record 2 in place, so the count stays 2 and every stored field matches the
    // picked record.
    QVERIFY(C()->cmdSalvaClick());
    QCOMPARE(F().dialogs.lastNotice().text, RecordUpdatedNotice);
    QCOMPARE(F().count(), 2);
    const Record stored = F().record(2);
    for (const FieldDef &f : F().layout().fields())
        QCOMPARE(stored.text(f.name), picked.text(f.name));
}

void TestCards::savePastTheEndIsRefused()
{
    QFETCH(CardKind, kind);
    QVERIFY(open(kind));
    F().set(Required(kind, QStringLiteral("Uno")));
    QVERIFY(C()->cmdSalvaClick());
    F().dialogs.clear();
    // The number now points past the single stored record.
    C()->lblPosizione->setText(QStringLiteral("7")); // the archive was shortened elsewhere
    // A save to a record number past the end is refused with an error, and nothing is appended, as
    // the count and size checks show.
    QVERIFY(!C()->cmdSalvaClick());
    QCOMPARE(F().dialogs.count(DialogCall::Notice), 1);
    QCOMPARE(F().dialogs.lastNotice().text, ArchiveAccessError);
    QCOMPARE(F().dialogs.lastNotice().kind, NoticeKind::Error);
    QCOMPARE(F().count(), 1);
    QCOMPARE(QFileInfo(F().archive).size(), qint64(F().layout().size()));
    QCOMPARE(C()->lblPosizione->text(), QStringLiteral("7"));
}

void TestCards::readOnlyArchive_data()
{
    QTest::addColumn<CardKind>("kind");
    QTest::addColumn<ReadOnlyWay>("way");
    for (ReadOnlyWay way : {ReadOnlyWay::Mode, ReadOnlyWay::Mount}) {
        QTest::addRow("customer, %s", ReadOnlyWayName(way)) << Customer << way;
        QTest::addRow("supplier, %s", ReadOnlyWayName(way)) << Supplier << way;
    }
}

void TestCards::readOnlyArchive()
{
    // An archive the user may only read is browsed as any other; a save, in place or as a new
    // card, shows the archive-access error with its cause, writes nothing and keeps what the card
    // shows.
    QFETCH(CardKind, kind);
    QFETCH(ReadOnlyWay, way);
    QVERIFY(open(kind));
    for (const char *name : {"Uno", "Due"}) {
        C()->cmdNuovoClick();
        F().set(Required(kind, QString::fromLatin1(name)));
        QVERIFY(C()->cmdSalvaClick());
    }
    // The archive's bytes are taken before protection, so the final comparison can prove that
    // neither failed save wrote anything.
    const QByteArray before = FileBytes(F().archive);
    ReadOnlyFiles readOnly;
    // protect returns an empty string on success and otherwise gives the reason, in which case the
    // way is skipped on this system.
    const QString why = readOnly.protect(F().archive, way);
    if (!why.isEmpty())
        QSKIP(qPrintable(QStringLiteral("%1 cannot be tried: %2").arg(QLatin1String(ReadOnlyWayName(way)), why)));
    F().dialogs.clear();
    auto *first = F().find<QLineEdit>(kind == Customer ? QStringLiteral("txtCognome") : QStringLiteral("txtDitta"));
    // Reading still works: First and Next load records without any dialog.
    click("cmdPrimo");
    QCOMPARE(first->text(), QStringLiteral("Uno"));
    click("cmdAvanti");
    QCOMPARE(first->text(), QStringLiteral("Due"));
    QCOMPARE(F().dialogs.calls.size(), 0);

    first->setText(QStringLiteral("Due cambiato"));
    QVERIFY(!C()->cmdSalvaClick());
    QCOMPARE(F().dialogs.count(DialogCall::Notice), 1);
    // The access error and the write error, which names the archive and a cause depending on how
    // it was protected, are joined with "\n\r\n\r".
    const QString told = ArchiveAccessError + QStringLiteral("\n\r\n\r")
                         + WholeFileWriteError(F().archive, way == ReadOnlyWay::Mount ? QStringLiteral("disco protetto da scrittura")
                                                                                       : QStringLiteral("accesso negato"));
    QCOMPARE(F().dialogs.lastNotice().text, told);
    QCOMPARE(F().dialogs.lastNotice().kind, NoticeKind::Error);
    QCOMPARE(C()->lblPosizione->text(), QStringLiteral("2"));
    QCOMPARE(first->text(), QStringLiteral("Due cambiato"));

    // The second attempt is an append. It fails with the same message, the record number stays
    // empty and the typed name remains.
    C()->cmdNuovoClick();
    F().set(Required(kind, QStringLiteral("Tre")));
    QVERIFY(!C()->cmdSalvaClick());
    QCOMPARE(F().dialogs.count(DialogCall::Notice), 2);
    QCOMPARE(F().dialogs.lastNotice().text, told);
    QCOMPARE(C()->lblPosizione->text(), QString());
    QCOMPARE(first->text(), QStringLiteral("Tre"));
    QCOMPARE(FileBytes(F().archive), before);
}

// ---------------------------------------------------------------------------------------------
// Field input

void TestCards::keyFilters_data()
{
    QTest::addColumn<CardKind>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Set A refuses &, /, the angle brackets and the two symbols, leaving only the letters.
    QTest::newRow("customer surname: set A") << Customer << "txtCognome" << "a&b/c<d>e£°" << "abcde";
    // É, è and ñ are refused, while ã and õ pass, so the filter is not a simple "accented or not"
    // rule.
    QTest::newRow("customer name: è refused, ã passes") << Customer << "txtNome" << "èãÉñõ" << "ãõ";
    QTest::newRow("customer company: set B takes &") << Customer << "txtDitta" << "a&b/cà" << "a&bc";
    // The residence province box upper-cases what passes, so "m" shows as "M".
    QTest::newRow("customer residence province: set A") << Customer << "txtProvRes" << "&/m" << "M";
    QTest::newRow("customer birth province: no filter") << Customer << "txtProvNasc" << "è" << "è";
    QTest::newRow("customer postcode: digits") << Customer << "txtCapRes" << "4a7 1" << "471";
    QTest::newRow("customer card number: digits") << Customer << "txtCarta" << "12-34 x" << "1234";
    QTest::newRow("customer birth town: no filter") << Customer << "txtComuneNasc" << "Forlì & <x>" << "Forlì & <x>";
    QTest::newRow("customer recipient code: set A") << Customer << "txtCodiceDest" << "ab/&c" << "ABC";
    // The supplier postcode takes any character, where the customer's takes digits only.
    QTest::newRow("supplier postcode: any character") << Supplier << "txtCapRes" << "4a7 1" << "4a7 1";
    QTest::newRow("supplier company: no filter") << Supplier << "txtDitta" << "a&è/<>" << "a&è/<>";
    // A comma is refused like the letter and the blank.
    QTest::newRow("supplier VAT number: digits") << Supplier << "txtPartitaIva" << "0a1 2," << "012";
    QTest::newRow("supplier card number: digits") << Supplier << "txtCarta" << "9-9" << "99";
}

void TestCards::keyFilters()
{
    QFETCH(CardKind, kind);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QVERIFY(open(kind));
    QWidget *w = F().find(field);
    // The field gets the focus before typing, as it would when the user types into it.
    w->setFocus();
    Type(w, typed);
    QCOMPARE(TextOf(w), shown);
}

// Editing keys: Home, End and Up are refused, while Left, Right, Backspace and Delete work. For
// example, "123", Home refused, then 9 gives "1239". Left and Backspace remove 3 ("129"), Delete
// removes 9 ("12"). Left, with End and Up refused, leaves the cursor after 1, so 5 gives "152".
// Right and 7 give "1527".
void TestCards::editingKeysInDigitFields()
{
    QFETCH(CardKind, kind);
    QVERIFY(open(kind));
    auto *vat = F().find<QLineEdit>(QStringLiteral("txtPartitaIva"));
    vat->setFocus();
    Type(vat, QStringLiteral("123"));
    QTest::keyClick(vat, Qt::Key_Home); // refused: the cursor stays at the end
    Type(vat, QStringLiteral("9"));
    QCOMPARE(vat->text(), QStringLiteral("1239"));
    QTest::keyClick(vat, Qt::Key_Left);
    QTest::keyClick(vat, Qt::Key_Backspace);
    QCOMPARE(vat->text(), QStringLiteral("129"));
    QTest::keyClick(vat, Qt::Key_Delete);
    QCOMPARE(vat->text(), QStringLiteral("12"));
    QTest::keyClick(vat, Qt::Key_Left);
    QTest::keyClick(vat, Qt::Key_End); // refused
    QTest::keyClick(vat, Qt::Key_Up);  // refused
    Type(vat, QStringLiteral("5"));
    QCOMPARE(vat->text(), QStringLiteral("152"));
    QTest::keyClick(vat, Qt::Key_Right);
    Type(vat, QStringLiteral("7"));
    QCOMPARE(vat->text(), QStringLiteral("1527"));
}

void TestCards::typingSteps_data()
{
    // Key presses alone first (what the field shows while the keys are down), then the last key
    // released: the customer card adjusts its text after each change, the supplier card at each
    // key release.
    QTest::addColumn<CardKind>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("released");
    // The customer's fiscal code drops blanks and upper-cases at each change; the supplier's waits
    // for the key release, then upper-cases and keeps the inner blank.
    QTest::newRow("customer fiscal code") << Customer << "txtCodFisc" << "rs a" << "RSA" << "RSA";
    QTest::newRow("supplier fiscal code") << Supplier << "txtCodFisc" << "rs a" << "rs a" << "RS A";
    // The customer IBAN drops the trailing blank while typing; the supplier's drops it at release.
    QTest::newRow("customer IBAN: blank at the end goes") << Customer << "txtIban" << "it60 " << "IT60" << "IT60";
    QTest::newRow("supplier IBAN") << Supplier << "txtIban" << "it60 " << "it60 " << "IT60";
    QTest::newRow("customer sex: upper-case only") << Customer << "txtSesso" << "f" << "F" << "F";
    QTest::newRow("customer residence province") << Customer << "txtProvRes" << "to" << "TO" << "TO";
    QTest::newRow("customer birth province") << Customer << "txtProvNasc" << "m" << "M" << "M";
    QTest::newRow("supplier province") << Supplier << "txtProvRes" << "fc" << "fc" << "FC";
    QTest::newRow("customer postcode: trimmed") << Customer << "txtCapRes" << "47 1" << "471" << "471";
    // The PEC address is trimmed as it is typed, but its case is left as typed.
    QTest::newRow("customer PEC: trimmed, case kept") << Customer << "txtPec" << " Ab@pec " << "Ab@pec" << "Ab@pec";
    QTest::newRow("customer e-mail: trimmed") << Customer << "txtEmail" << "a@b " << "a@b" << "a@b";
    QTest::newRow("supplier e-mail: trimmed on release") << Supplier << "txtEmail" << "a@b " << "a@b " << "a@b";
    QTest::newRow("customer recipient code") << Customer << "txtCodiceDest" << "x1 " << "X1" << "X1";
    QTest::newRow("customer surname: as typed") << Customer << "txtCognome" << "rossi " << "rossi " << "rossi ";
    QTest::newRow("supplier notes: as typed") << Supplier << "txtNote" << "nota " << "nota " << "nota ";
}

void TestCards::typingSteps()
{
    QFETCH(CardKind, kind);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, pressed);
    QFETCH(QString, released);
    QVERIFY(open(kind));
    QWidget *w = F().find(field);
    w->setFocus();
    // Presses only, so the first comparison sees what the field holds while keys are down.
    Type(w, typed, false);
    QCOMPARE(TextOf(w), pressed);
    const QChar last = typed.back();
    // Only the last key is released, so the supplier's release step runs once, on the whole text.
    QTest::sendKeyEvent(QTest::Release, w, Qt::Key(last.toUpper().unicode()), QString(last), Qt::NoModifier);
    QCOMPARE(TextOf(w), released);
}

void TestCards::leavingSteps_data()
{
    // Texts put in by the program (a load, a list): no typing step runs, the leaving step does.
    QTest::addColumn<CardKind>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left");
    QTest::newRow("customer residence province") << Customer << "ProvRes" << " mi " << "MI";
    QTest::newRow("customer birth province") << Customer << "ProvNasc" << "rm" << "RM";
    QTest::newRow("supplier province") << Supplier << "ProvRes" << "fc " << "FC";
    QTest::newRow("customer e-mail") << Customer << "Email" << " a@b.it " << "a@b.it";
    QTest::newRow("supplier e-mail") << Supplier << "Email" << " a@b.it " << "a@b.it";
    // The fiscal code has no leaving step, so its blanks survive.
    QTest::newRow("customer fiscal code: nothing on leaving") << Customer << "CodFisc" << " abc " << " abc ";
    QTest::newRow("supplier IBAN: nothing on leaving") << Supplier << "Iban" << "it " << "it ";
}

void TestCards::leavingSteps()
{
    QFETCH(CardKind, kind);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, left);
    QVERIFY(open(kind));
    // fieldControl takes the field name without the "txt" prefix.
    QWidget *w = C()->fieldControl(field);
    // Text set by the program goes through no typing step; the next comparison shows it unchanged.
    SetControlText(w, text);
    QCOMPARE(TextOf(w), text);
    w->setFocus();
    // The "eff" frame named after the field shows while the control has the focus.
    QVERIFY(C()->findChild<QFrame *>(QStringLiteral("eff") + field)->isVisible());
    // Moving the focus to Note runs the leaving step and hides the frame.
    F().find(QStringLiteral("txtNote"))->setFocus();
    QVERIFY(!C()->findChild<QFrame *>(QStringLiteral("eff") + field)->isVisible());
    QCOMPARE(TextOf(w), left);
}

void TestCards::enterRings_data()
{
    QTest::addColumn<CardKind>("kind");
    QTest::addColumn<QStringList>("ring");
    QTest::newRow("customer") << Customer
                              << QStringList{"txtCognome",    "txtNome",      "txtDitta",      "txtSesso",     "txtRecapito",
                                             "txtIndirizzoRes", "txtProvRes",  "txtComuneRes",  "txtCapRes",    "txtDataNasc",
                                             "txtComuneNasc", "txtProvNasc",  "txtTelCasa",    "txtTelUff",    "txtTelCel",
                                             "txtPec",        "txtEmail",     "txtCodFisc",    "txtCarta",     "txtScadeCarta",
                                             "txtPartitaIva", "txtIban",      "txtTipoPat",    "txtNumPat",    "txtEnteRil",
                                             "txtDataRil",    "txtDataSca",   "txtConducente", "txtQuestioni", "txtNote",
                                             "txtCodiceDest"};
    QTest::newRow("supplier") << Supplier
                              << QStringList{"txtDitta",      "txtTitolare", "txtRecapito",  "txtIndirizzoRes", "txtProvRes",
                                             "txtComuneRes",  "txtCapRes",   "txtPagamento", "txtTelCasa",      "txtTelUff",
                                             "txtTelCel",     "txtFax",      "txtEmail",     "txtCodFisc",      "txtCarta",
                                             "txtScadeCarta", "txtPartitaIva", "txtIban",    "txtArticoli",     "txtOfferte",
                                             "txtOrdine",     "txtQuestioni", "txtNote"};
}

void TestCards::enterRings()
{
    QFETCH(CardKind, kind);
    QFETCH(QStringList, ring);
    QVERIFY(open(kind));
    F().find(ring.first())->setFocus();
    QStringList visited{FocusedControl()};
    for (int i = 0; i < ring.size(); ++i) {
        // Even steps press Enter and odd steps press Return, so both keys are shown to move along
        // the ring.
        QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Return : Qt::Key_Enter);
        visited << FocusedControl();
    }
    // The customer ring has 31 fields and the supplier's 23; the last Enter comes back to the
    // first field.
    QCOMPARE(visited, ring + QStringList{ring.first()}); // the last field's Enter returns to the first
    // Each field shows its focus frame while it has the focus.
    QVERIFY(C()->findChild<QFrame *>(QStringLiteral("eff") + ring.first().mid(3))->isVisible());
    // The re-contact box is not in the ring; Tab reaches it after the pending issues.
    F().find(QStringLiteral("txtQuestioni"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusedControl(), QStringLiteral("chkRicontatta"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusedControl(), QStringLiteral("txtNote"));
}

void TestCards::typingLimits()
{
    QFETCH(CardKind, kind);
    QVERIFY(open(kind));
    int edits = 0;
    for (const FieldDef &f : F().layout().fields()) {
        // Only fields shown in a TEdit are checked; the province boxes and the re-contact box have
        // none.
        if (auto *e = C()->findChild<TEdit *>(QStringLiteral("txt") + f.name)) {
            // The typing limit of each edit equals the capacity of its field in the stored layout.
            QCOMPARE(e->userMaxLength(), f.capacity);
            ++edits;
        }
    }
    QCOMPARE(edits, kind == Customer ? 29 : 22);
    auto *cap = F().find<QLineEdit>(QStringLiteral("txtCapRes"));
    cap->setFocus();
    // The postcode's capacity is five, so the sixth digit is refused.
    Type(cap, QStringLiteral("471210"));
    QCOMPARE(cap->text(), QStringLiteral("47121"));
    auto *codFisc = F().find<QLineEdit>(QStringLiteral("txtCodFisc"));
    codFisc->setFocus();
    // The seventeenth character of the fiscal code is refused, leaving sixteen.
    Type(codFisc, QStringLiteral("RSSMRA71E12C573XZ"));
    QCOMPARE(codFisc->text(), QStringLiteral("RSSMRA71E12C573X"));
    // Text the program puts in stays whole; it is cut when stored.
    codFisc->setText(QString(20, QLatin1Char('X')));
    QCOMPARE(codFisc->text().size(), 20);
}

void TestCards::provinceBoxes()
{
    QFETCH(CardKind, kind);
    QVERIFY(open(kind));
    const QStringList boxes = kind == Customer ? QStringList{"txtProvRes", "txtProvNasc"} : QStringList{"txtProvRes"};
    for (const QString &name : boxes) {
        auto *box = F().find<QComboBox>(name);
        // Every province box holds the same list: the count, the first and last codes, and "EE"
        // are checked.
        QCOMPARE(box->count(), 112);
        QCOMPARE(box->itemText(0), QStringLiteral("AG"));
        QCOMPARE(box->itemText(111), QStringLiteral("VV"));
        QVERIFY(box->findText(QStringLiteral("EE")) >= 0);
        QCOMPARE(box->currentIndex(), -1);
        // With no completer, a typed prefix is never completed to a listed code.
        QVERIFY(!box->completer());
        box->setFocus();
        // "M" stays "M": no completion to "MB".
        Type(box, QStringLiteral("m"));
        QCOMPARE(box->currentText(), QStringLiteral("M"));
        // Two letters not in the list are accepted; a third is not typed.
        Type(box, QStringLiteral("xq"));
        // The typed "x" is upper-cased and the "q" is refused because the box takes two
        // characters.
        QCOMPARE(box->currentText(), QStringLiteral("MX"));
        // A picked code keeps its text; entering the box again drops the selection.
        box->setCurrentIndex(box->findText(QStringLiteral("RM")));
        F().find(QStringLiteral("txtNote"))->setFocus();
        box->setFocus();
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->currentText(), QStringLiteral("RM"));
    }
    // A code outside the list is stored as typed.
    auto *res = F().find<QComboBox>(QStringLiteral("txtProvRes"));
    res->setFocus();
    // The edit text is cleared first because the box still shows "RM" from the loop.
    res->setEditText(QString());
    // Type releases every key, so both cards reach "ZZ": the customer upper-cases at each change,
    // the supplier at release.
    Type(res, QStringLiteral("zz"));
    // Required is set after the typing, and the stored record still holds the typed province.
    F().set(Required(kind, QStringLiteral("Uno")));
    QVERIFY(C()->cmdSalvaClick());
    QCOMPARE(F().record(1).text(QStringLiteral("ProvRes")), QStringLiteral("ZZ"));
    // New leaves the boxes empty and unselected.
    res->setCurrentIndex(5);
    C()->cmdNuovoClick();
    QCOMPARE(res->currentIndex(), -1);
    QCOMPARE(res->currentText(), QString());
}

// ---------------------------------------------------------------------------------------------
// Hints, buttons, commands

void TestCards::hints_data()
{
    QTest::addColumn<CardKind>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    // The twenty shared controls carry the same hint on both cards; only the two re-contact hints
    // differ by card.
    for (CardKind k : {Customer, Supplier}) {
        const char *card = k == Customer ? "customer " : "supplier ";
        auto row = [&](const char *control, const QString &hint) {
            QTest::newRow((QByteArray(card) + control).constData()) << k << QString::fromLatin1(control) << hint;
        };
        row("cmdNuovo", QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda."));
        row("cmdDuplica", QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."));
        row("cmdFile", QStringLiteral("Allega file alla scheda corrente."));
        row("cmdSalva", QStringLiteral("Salva la scheda corrente in archivio."));
        row("cmdTrova", QStringLiteral("Trova una scheda in archivio."));
        row("cmdAnteprima", QStringLiteral("Visualizza l'anteprima di stampa."));
        row("cmdStampa", QStringLiteral("Stampa la scheda corrente."));
        row("cmdPDF", QStringLiteral("Esporta la scheda in formato PDF."));
        row("cmdEsporta", QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."));
        row("cmdGuida", QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
        row("cmdEsci", QStringLiteral("Esci da questa schermata di lavoro."));
        row("cmdPrimo", QStringLiteral("Visualizza la prima scheda in archivio."));
        row("cmdIndietro", QStringLiteral("Visualizza la scheda precedente in archivio."));
        row("cmdAvanti", QStringLiteral("Visualizza la scheda successiva in archivio."));
        row("cmdUltimo", QStringLiteral("Visualizza l'ultima scheda in archivio."));
        row("btnEmail", QStringLiteral("Invia una e-mail all'indirizzo indicato."));
        row("btnCodFisc", QStringLiteral("Controlla il codice fiscale."));
        row("btnPartitaIva", QStringLiteral("Controlla il numero di partita IVA."));
        row("btnCarta", QStringLiteral("Controlla il numero di carta di credito."));
        row("btnIban", QStringLiteral("Controlla l'IBAN."));
    }
    QTest::newRow("customer cmdRicontatta") << Customer << "cmdRicontatta"
                                            << "Visualizza l'elenco dei Clienti da ricontattare.";
    QTest::newRow("supplier cmdRicontatta") << Supplier << "cmdRicontatta"
                                            << "Visualizza l'elenco dei Fornitori da ricontattare.";
    QTest::newRow("customer chkRicontatta") << Customer << "chkRicontatta"
                                            << "Annota che il cliente è da ricontattare per questioni in sospeso.";
    QTest::newRow("supplier chkRicontatta") << Supplier << "chkRicontatta"
                                            << "Annota che il Fornitore è da ricontattare per questioni in sospeso.";
}

void TestCards::hints()
{
    QFETCH(CardKind, kind);
    QFETCH(QString, control);
    QFETCH(QString, hint);
    QVERIFY(open(kind));
    // The hint stays until the pointer passes over the background.
    QList<QWidget *> backgrounds;
    // Passing over any of these background controls, or the card itself, must put the design text
    // back.
    for (const char *background : {"shpSezione02", "shpComandi", "shpFrecce", "lblPosizione", "panContainer"})
        backgrounds << F().find(QLatin1String(background));
    backgrounds << C();
    // An empty result from HintTrail means that the hint and its clearing happened as expected.
    QCOMPARE(HintTrail(C()->panInfo, F().find(control), hint, F().find(QStringLiteral("txtNote")), backgrounds), QString());
}

void TestCards::checkWindows_data()
{
    QTest::addColumn<CardKind>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown"); // Field=value
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("handed");
    for (CardKind k : {Customer, Supplier}) {
        const QByteArray card = k == Customer ? "customer " : "supplier ";
        // The fiscal code reaches its window trimmed, with its case unchanged.
        QTest::newRow(card + "fiscal code of letters") << k << "btnCodFisc" << "CodFisc= rssmra71e12c573x "
                                                       << "frmCodFisc" << "rssmra71e12c573x";
        // A fiscal code of eleven digits opens the VAT-number window instead.
        QTest::newRow(card + "fiscal code of eleven digits") << k << "btnCodFisc" << "CodFisc=01234567890"
                                                             << "frmPartitaIva" << "01234567890";
        // An empty field still opens the fiscal code window, with empty text.
        QTest::newRow(card + "empty fiscal code") << k << "btnCodFisc" << "CodFisc=  " << "frmCodFisc" << "";
        QTest::newRow(card + "VAT number") << k << "btnPartitaIva" << "PartitaIva= 123 " << "frmPartitaIva" << "123";
        QTest::newRow(card + "card number") << k << "btnCarta" << "Carta=4111 " << "frmCarta" << "4111";
        QTest::newRow(card + "IBAN") << k << "btnIban" << "Iban= IT60X" << "frmIban" << "IT60X";
    }
}

void TestCards::checkWindows()
{
    QFETCH(CardKind, kind);
    QFETCH(QString, button);
    QFETCH(QString, shown);
    QFETCH(QString, window);
    QFETCH(QString, handed);
    QVERIFY(open(kind));
    F().set(shown);
    QString seenWindow, seenText;
    QWidget *seenOwner = nullptr;
    // The hook sees the dialog the button opens and records its name, its parent and, for a check
    // window, the text in its edit.
    SetModalHook([&](QDialog *d) {
        seenWindow = d->objectName();
        seenOwner = d->parentWidget();
        if (auto *check = qobject_cast<TCheckWindow *>(d))
            seenText = check->edit->text();
    });
    QTest::mouseClick(F().find(button), Qt::LeftButton);
    QCOMPARE(seenWindow, window);
    QCOMPARE(seenText, handed);
    // The check window is owned by the card.
    QCOMPARE(seenOwner, C());
}

void TestCards::emailLink_data()
{
    QTest::addColumn<CardKind>("kind");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("opens"); // whether the desktop opens the link
    QTest::addColumn<QString>("warning");
    // The address is trimmed, prefixed with "mailto:" and quoted as one shell argument.
    QTest::newRow("customer") << Customer << " mario@rossi.it " << "\"mailto:mario@rossi.it\"" << true << QString();
    QTest::newRow("customer, empty") << Customer << "" << "\"mailto:\"" << true << QString();
    QTest::newRow("supplier") << Supplier << "ordini@gomme.it" << "\"mailto:ordini@gomme.it\"" << true << QString();
    QTest::newRow("supplier, empty") << Supplier << " " << "\"mailto:\"" << true << QString();
    // A stored "?", "&" or "#" is part of the address, never a header or a body of the message.
    QTest::newRow("customer, question mark") << Customer << "a@b.it?subject=x" << "\"mailto:a@b.it%3Fsubject=x\"" << true
                                             << QString();
    // The blank becomes %20 and '#' becomes %23, so no fragment is formed.
    QTest::newRow("supplier, hash and blank") << Supplier << "a b#c@d.it" << "\"mailto:a%20b%23c@d.it\"" << true << QString();
    QTest::newRow("customer, no mail program")
        << Customer << "mario@rossi.it" << "\"mailto:mario@rossi.it\"" << false
        << QString::fromUtf8("Attenzione: non è stato possibile aprire un nuovo messaggio di posta elettronica per l'indirizzo "
                             "mario@rossi.it.\r\n\r\nVerificare che sul computer sia installato e configurato un programma di "
                             "posta elettronica.");
    // With an empty address, the warning leaves out the "per l'indirizzo ..." part.
    QTest::newRow("supplier, empty, no mail program")
        << Supplier << "" << "\"mailto:\"" << false
        << QString::fromUtf8("Attenzione: non è stato possibile aprire un nuovo messaggio di posta elettronica.\r\n\r\n"
                             "Verificare che sul computer sia installato e configurato un programma di posta elettronica.");
}

void TestCards::emailLink()
{
    QFETCH(CardKind, kind);
    QFETCH(QString, address);
    QFETCH(QString, command);
    QFETCH(bool, opens);
    QFETCH(QString, warning);
    QVERIFY(open(kind));
    // The scripted shell answer decides whether the desktop opens the link.
    F().dialogs.shellAnswers = {opens};
    F().find<QLineEdit>(QStringLiteral("txtEmail"))->setText(address);
    click("btnEmail");
    QCOMPARE(F().dialogs.texts(DialogCall::Shell), QStringList{command});
    // The command is parsed back into a URL, so the encoding is checked by decoding rather than by
    // comparing text alone.
    const QUrl link = ShellTargetUrl(command);
    QCOMPARE(link.scheme(), QStringLiteral("mailto"));
    // The fully decoded path must equal the trimmed address.
    QCOMPARE(link.path(QUrl::FullyDecoded), address.trimmed());
    QVERIFY(!link.hasQuery() && !link.hasFragment());
    if (opens) {
        QCOMPARE(F().dialogs.count(DialogCall::Notice), 0);
    } else {
        QCOMPARE(F().dialogs.count(DialogCall::Notice), 1);
        QCOMPARE(F().dialogs.lastNotice().kind, NoticeKind::Warning);
        QCOMPARE(F().dialogs.lastNotice().text, warning);
    }
}

void TestCards::guide_data()
{
    QTest::addColumn<CardKind>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("customer") << Customer << "Applicazione Anagrafica Clienti.";
    QTest::newRow("supplier") << Supplier << "Applicazione Archivio Fornitori.";
}

void TestCards::guide()
{
    QFETCH(CardKind, kind);
    QFETCH(QString, title);
    QVERIFY(open(kind));
    QString seen, text;
    SetModalHook([&](QDialog *d) {
        // Only the guide dialog is read; any other modal dialog is ignored.
        if (auto *g = qobject_cast<TfrmGuida *>(d)) {
            seen = g->lblTitolo->text();
            text = g->txtGuida->toPlainText();
        }
    });
    click("cmdGuida");
    QCOMPARE(seen, title);
    QVERIFY(!text.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// The card page

namespace {
// What each card puts on screen for the page tests, not saved, and what its PDF must hold.
QString PageShown(CardKind kind)
{
    // The surname and company carry blanks to be trimmed; the accent, brackets and tags must print
    // literally.
    return kind == Customer ? QStringLiteral("Cognome= Verdi |Nome=Anna|ComuneRes=Cantù|ProvRes=CO|Note=[riservato] <b>x</b>")
                            : QStringLiteral("Ditta= Gomme [Nord] |Titolare=Bruno|Note=<i>nota</i>|Ricontatta=Sì");
}
QStringList PageExpected(CardKind kind)
{
    // "Verdi Anna" and "Cantù CO" are joined rows; the supplier's "Sì" comes from its re-contact
    // row.
    return kind == Customer ? QStringList{"SCHEDA ANAGRAFICA CLIENTE", "Verdi Anna", "Cantù CO", "[riservato] <b>x</b>"}
                            : QStringList{"SCHEDA ANAGRAFICA FORNITORE", "Gomme [Nord]", "Bruno", "<i>nota</i>", "Sì"};
}
QString PdfName(CardKind kind) { return kind == Customer ? QStringLiteral("Cliente.pdf") : QStringLiteral("Fornitore.pdf"); }
} // namespace

void TestCards::pdf()
{
    QFETCH(CardKind, kind);
    QVERIFY(open(kind));
    F().set(PageShown(kind));
    // Only the date is fixed, so the time is matched by the footer prefix. The date is reset right
    // after the click so that later tests use today's date.
    SetTodayForTesting(QDate(2026, 4, 1));
    // The answers are used in order: No to opening the first PDF, Yes for the second.
    F().dialogs.questionAnswers = {false, true};
    click("cmdPDF");
    SetTodayForTesting(QDate());
    // The PDF goes to the fixture folder under a fixed name per card, so the second export writes
    // the same file.
    const QString path = F().folder.path(PdfName(kind));
    QCOMPARE(F().dialogs.texts(DialogCall::Question), QStringList{PdfDoneQuestion});
    QCOMPARE(F().dialogs.count(DialogCall::Shell), 0); // answered No
    const QString text = PdfText(path);
    for (const QString &expected : PageExpected(kind))
        QVERIFY2(text.contains(expected), qPrintable(expected));
    QVERIFY(text.contains(QStringLiteral("Stampa eseguita in data 01/04/2026 alle ore ")));
    QVERIFY(!QFile::exists(F().archive)); // printed from the screen, not from the archive

    // Exported again: overwritten without asking, then opened.
    F().set(kind == Customer ? QStringLiteral("Cognome=Neri") : QStringLiteral("Ditta=Neri"));
    click("cmdPDF");
    // The second export asked nothing about overwriting; opening the file means a shell call with
    // the quoted path.
    QCOMPARE(F().dialogs.texts(DialogCall::Shell), QStringList{QLatin1Char('"') + path + QLatin1Char('"')});
    QVERIFY(PdfText(path).contains(QStringLiteral("Neri")));
}

void TestCards::pdfFailure()
{
    // A PDF that cannot be written: an Italian error, no question, no partial file.
    QFETCH(CardKind, kind);
    QVERIFY(open(kind));
    F().set(PageShown(kind));
    // A folder named like the PDF stops the file from being written.
    QVERIFY(QDir(F().folder.path()).mkdir(PdfName(kind))); // a folder stands in the way
    click("cmdPDF");
    QCOMPARE(F().dialogs.count(DialogCall::Notice), 1);
    QCOMPARE(F().dialogs.lastNotice().kind, NoticeKind::Error);
    QVERIFY2(F().dialogs.lastNotice().text.startsWith(QStringLiteral("Attenzione: l'esportazione della scheda in PDF non è riuscita.")),
             qPrintable(F().dialogs.lastNotice().text));
    QCOMPARE(F().dialogs.count(DialogCall::Question), 0);
    QCOMPARE(F().dialogs.count(DialogCall::Shell), 0);
    // Listing files only, hidden ones included, proves that no partial PDF or temporary file is
    // left; the blocking folder is not counted.
    QCOMPARE(QDir(F().folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestCards::printAndPreview()
{
    QFETCH(CardKind, kind);
    QVERIFY(open(kind));
    F().set(PageShown(kind));
    // A cancelled print dialog prints nothing.
    const QString printed = F().folder.path(QStringLiteral("stampa.pdf"));
    // Print output is sent to a PDF file, so the printed page can be read back.
    F().dialogs.printToFile = printed;
    // One scripted answer cancels the first print dialog; the second print, after it is used up,
    // reaches the file.
    F().dialogs.printAnswers = {false};
    click("cmdStampa");
    QCOMPARE(F().dialogs.count(DialogCall::Print), 1);
    QVERIFY(!QFile::exists(printed));
    // Confirmed: the page goes to the printer.
    click("cmdStampa");
    QCOMPARE(F().dialogs.count(DialogCall::Print), 2);
    const QString text = PdfText(printed);
    for (const QString &expected : PageExpected(kind))
        QVERIFY2(text.contains(expected), qPrintable(expected));

    // The modal preview of the same page.
    int pages = -1;
    QString title;
    SetModalHook([&](QDialog *d) {
        auto *p = qobject_cast<ReportPreviewDialog *>(d);
        if (!p)
            return;
        // The dialog is shown and the preview updated so that the page count reflects the rendered
        // page.
        d->show();
        p->previewWidget()->updatePreview();
        pages = p->previewWidget()->pageCount();
        title = d->windowTitle();
        // Clicking the close button ends the modal dialog so the click on the preview button
        // returns.
        p->btnChiudi->click();
    });
    click("cmdAnteprima");
    QCOMPARE(pages, 1);
    QCOMPARE(title, QStringLiteral("Scheda informativa"));
    QCOMPARE(F().dialogs.count(DialogCall::Notice), 0);
}

// "Łódź": typed, the two letters Windows-1252 cannot hold are refused; pasted, the save is
// refused with a message naming the field, and the archive keeps every byte.
void TestCards::textOutsideCodePage()
{
    QVERIFY(open(Customer));
    // One record is saved first, so the archive has bytes that must stay unchanged.
    F().set(Required(Customer, QStringLiteral("Rossi")) + QStringLiteral("|ComuneNasc=Roma"));
    QVERIFY(C()->cmdSalvaClick());
    const QByteArray before = FileBytes(F().archive);
    QCOMPARE(before.size(), F().layout().size());

    auto *town = F().find<QLineEdit>(QStringLiteral("txtComuneNasc"));
    town->setFocus();
    // Selecting all makes the typing replace "Roma".
    town->selectAll();
    Type(town, QString::fromUtf8("Łódź"));
    // Ł and ź are refused key by key, leaving "ód".
    QCOMPARE(town->text(), QString::fromUtf8("ód"));

    QApplication::clipboard()->setText(QString::fromUtf8("Łódź"));
    town->selectAll();
    // Pasting goes around the key filter, so the unstorable text reaches the field and the save
    // must catch it.
    QTest::keyClick(town, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(town->text(), QString::fromUtf8("Łódź")); // pasted text reaches the box whole
    // The focus is moved away so the focus check proves that the refused save returns it to the
    // town field.
    F().find(QStringLiteral("txtCognome"))->setFocus();
    F().dialogs.clear();
    QVERIFY(!C()->cmdSalvaClick());
    QCOMPARE(F().dialogs.calls.size(), 1);
    QCOMPARE(F().dialogs.lastNotice().kind, NoticeKind::Warning);
    // The message names the field by its caption and the first character that cannot be stored, Ł.
    QCOMPARE(F().dialogs.lastNotice().text, UnstorableCharacterWarning(QStringLiteral("Comune di nascita"), QString::fromUtf8("Ł")));
    QVERIFY(F().dialogs.lastNotice().text.startsWith(
        QString::fromUtf8("Attenzione: il campo \"Comune di nascita\" contiene il carattere \"Ł\"")));
    QCOMPARE(FocusedControl(), QStringLiteral("txtComuneNasc"));
    QCOMPARE(FileBytes(F().archive), before);
    QCOMPARE(C()->lblPosizione->text(), QStringLiteral("1"));

    // A new card is not appended either.
    click("cmdNuovo");
    // On a new card the Ω in the name is refused the same way, and the record number stays empty.
    F().set(Required(Customer, QStringLiteral("Bianchi")) + QString::fromUtf8("|Nome=Ω"));
    F().dialogs.clear();
    QVERIFY(!C()->cmdSalvaClick());
    QCOMPARE(F().dialogs.lastNotice().text, UnstorableCharacterWarning(QStringLiteral("Nome"), QString::fromUtf8("Ω")));
    QCOMPARE(FileBytes(F().archive), before);
    QVERIFY(C()->lblPosizione->text().isEmpty());
}

void TestCards::controlCharactersNeverStored_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("typed") << "typed";
    // Besides typing, every way of bringing text in listed in BroughtRoutes is tried.
    for (const char *route : BroughtRoutes)
        QTest::newRow(route) << route;
}

// The C1 control characters (U+0080 to U+009F) brought into "Note" by any route go, as the
// other control characters do: five of them have a byte in the code page and would otherwise be
// stored as bytes no program shows.
void TestCards::controlCharactersNeverStored()
{
    QFETCH(QString, route);
    QVERIFY(open(Customer));
    F().set(Required(Customer, QStringLiteral("Rossi")));
    auto *note = F().find<TEdit>(QStringLiteral("txtNote"));
    note->setFocus();
    // The focus may arrive only after the window is activated, so the check waits for it.
    QTRY_VERIFY(note->hasFocus());
    // The control characters are spread through "Nota breve", so removing all of them must leave
    // exactly that text.
    const QString text = QStringLiteral("Nota") + QChar(0x81) + QChar(0x8D) + QStringLiteral(" bre") + QChar(0x8F)
                         + QChar(0x90) + QStringLiteral("ve") + QChar(0x9D) + QChar(0x85) + QChar(0x80);
    if (route == QLatin1String("typed"))
        Type(note, text);
    else
        BringText(route, note, note, text);
    QCOMPARE(note->text(), QStringLiteral("Nota breve"));
    QVERIFY(C()->cmdSalvaClick());
    QCOMPARE(F().record(1).text(QStringLiteral("Note")), QStringLiteral("Nota breve"));
    const QByteArray bytes = FileBytes(F().archive);
    // The bytes searched are the same values inserted above; none may appear anywhere in the
    // stored file.
    for (const char c : {'\x80', '\x81', '\x85', '\x8D', '\x8F', '\x90', '\x9D'})
        QVERIFY2(!bytes.contains(c), qPrintable(QString::number(quint8(c), 16)));
}

// A character the archive cannot hold and that would not be seen in the message (a line
// separator shows as a line break there) is named by its code.
void TestCards::invisibleCharacterNamedByItsCode()
{
    QVERIFY(open(Customer));
    F().set(Required(Customer, QStringLiteral("Rossi")));
    auto *note = F().find<TEdit>(QStringLiteral("txtNote"));
    note->setFocus();
    // The line separator is pasted, since pasting brings it into the field whole, as the next
    // check shows.
    QApplication::clipboard()->setText(QStringLiteral("prima") + QChar(0x2028) + QStringLiteral("dopo"));
    QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(note->text(), QStringLiteral("prima") + QChar(0x2028) + QStringLiteral("dopo"));
    F().dialogs.clear();
    QVERIFY(!C()->cmdSalvaClick());
    QCOMPARE(F().dialogs.lastNotice().kind, NoticeKind::Warning);
    QVERIFY2(F().dialogs.lastNotice().text.startsWith(
                 QStringLiteral("Attenzione: il campo \"Note\" contiene il carattere U+2028, che non può essere salvato")),
             qPrintable(F().dialogs.lastNotice().text));
    // The message gives the code U+2028 and never the character itself.
    QVERIFY(!F().dialogs.lastNotice().text.contains(QChar(0x2028)));
    QCOMPARE(FocusedControl(), QStringLiteral("txtNote"));
    // No record was saved before, so a count of 0 proves the refused save appended nothing.
    QCOMPARE(F().count(), 0);
}

void TestCards::unstorableProvinceNamedApart_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("named");
    QTest::newRow("residence") << "ProvRes" << "Prov. (residenza)";
    QTest::newRow("birth") << "ProvNasc" << "Prov. (nascita)";
}

// The customer card has two boxes captioned "Prov.": a text the archive cannot hold in either is
// refused with a message that tells which one, and that box takes the focus.
void TestCards::unstorableProvinceNamedApart()
{
    QFETCH(QString, field);
    QFETCH(QString, named);
    QVERIFY(open(Customer));
    // The same unstorable text goes into either province box, chosen by the data row.
    F().set(Required(Customer, QStringLiteral("Rossi")) + QLatin1Char('|') + field + QString::fromUtf8("=M\u0105"));
    F().find(QStringLiteral("txtCognome"))->setFocus();
    QVERIFY(!C()->cmdSalvaClick());
    // The message uses the box's own name, "Prov. (residenza)" or "Prov. (nascita)", rather than
    // the caption the two boxes share.
    QCOMPARE(F().dialogs.lastNotice().text, UnstorableCharacterWarning(named, QString::fromUtf8("\u0105")));
    QCOMPARE(FocusedControl(), QStringLiteral("txt") + field);
    QCOMPARE(F().count(), 0);
}

QTEST_MAIN(TestCards)
#include "tst_cards.moc"
