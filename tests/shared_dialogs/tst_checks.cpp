// The four check windows: fiscal code, VAT number, card number and IBAN, opened the way the
// cards and editors open them and driven through the modal hook (the check rules themselves are
// tested in tst_check_rules).
#include "support/CheckTexts.h"
#include "shared_dialogs/Carta.h"
#include "shared_dialogs/CodFisc.h"
#include "shared_dialogs/Iban.h"
#include "shared_dialogs/PartitaIVA.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// Lets NoticeKind travel in a QVariant, which QTest data columns and comparisons of stored values
// need.
Q_DECLARE_METATYPE(NoticeKind)

namespace {

// The four check windows; data rows carry one as an int and the test casts it back with
// Check(which).
enum class Check { CodFisc, PartitaIva, Carta, Iban };

// Opens the chosen window with owner as its parent and text as the caller's field text; the tests
// check the modal hook has run by the time the call returns.
void OpenCheck(Check which, QWidget *owner, const QString &text)
{
    switch (which) {
    case Check::CodFisc: ShowCodFiscCheck(owner, text); break;
    case Check::PartitaIva: ShowPartitaIvaCheck(owner, text); break;
    case Check::Carta: ShowCartaCheck(owner, text); break;
    case Check::Iban: ShowIbanCheck(owner, text); break;
    }
}

// The window a caller opened: its edit and buttons found by name.
struct OpenWindow
{
    // A member stays null when the window has no child of that name; windowFromCaller requires the
    // edit and both buttons to be found.
    QDialog *dialog = nullptr;
    QLineEdit *edit = nullptr;
    QPushButton *btnControlla = nullptr;
    QPushButton *btnChiudi = nullptr;
};

// Finds the parts by object name, so one helper serves all four windows.
OpenWindow Inspect(QDialog *d)
{
    OpenWindow w;
    w.dialog = d;
    // Each window has its own edit name, so every name is tried; should more than one match, the
    // last found is kept.
    for (const char *name : {"txtCodFisc", "txtPartitaIva", "txtNumero", "txtIban"})
        if (auto *e = d->findChild<QLineEdit *>(QString::fromLatin1(name)))
            w.edit = e;
    w.btnControlla = d->findChild<QPushButton *>(QStringLiteral("btnControlla"));
    w.btnChiudi = d->findChild<QPushButton *>(QStringLiteral("btnChiudi"));
    return w;
}

} // namespace

class TestChecks : public QObject
{
    Q_OBJECT

private slots:
    // Clears the hook so a later opening cannot run a lambda whose captured locals are gone.
    void cleanup() { SetModalHook(nullptr); }

    // ---- The windows, opened by a caller ----

    void windowFromCaller_data()
    {
        // An int rather than Check, so the column needs no metatype; windowFromCaller turns it
        // back with Check(which).
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("callerText");
        QTest::addColumn<QString>("window");  // object name of the window that opens
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");   // the edit's text when it opens
        QTest::addColumn<QString>("message"); // empty: no message
        QTest::addColumn<bool>("closes");
        const int cf = int(Check::CodFisc), iva = int(Check::PartitaIva), carta = int(Check::Carta), iban = int(Check::Iban);
        const QString cfCaption = QStringLiteral(" Controllo codice fiscale");
        const QString ivaCaption = QStringLiteral(" Controllo partita IVA");
        const QString cartaCaption = QStringLiteral(" Controllo carta di credito");
        const QString ibanCaption = QStringLiteral(" Controllo IBAN");
        // Blanks and a tab around the caller's text are trimmed before the edit shows it.
        QTest::newRow("fiscal code valid") << cf << QStringLiteral(" \tRSSMRA85T10A562S ") << "frmCodFisc" << cfCaption << kCodFisc << kCodFiscValid << true;
        QTest::newRow("fiscal code wrong") << cf << QStringLiteral("RSSMRA85T10A562T") << "frmCodFisc" << cfCaption << "RSSMRA85T10A562T" << kCodFiscWrong << true;
        // A length fault (15 characters, empty, or 17) gives the length message and leaves the
        // window open for another try.
        QTest::newRow("fiscal code 15") << cf << QStringLiteral("RSSMRA85T10A562") << "frmCodFisc" << cfCaption << "RSSMRA85T10A562" << kCodFiscLength << false;
        QTest::newRow("fiscal code empty") << cf << QString() << "frmCodFisc" << cfCaption << QString() << kCodFiscLength << false;
        QTest::newRow("fiscal code too long") << cf << QStringLiteral("RSSMRA85T10A562SX") << "frmCodFisc" << cfCaption << "RSSMRA85T10A562SX" << kCodFiscLength << false;
        // A fiscal-code field holding digits only is a VAT number.
        QTest::newRow("fiscal code button, digits") << cf << QStringLiteral(" 00743110157 ") << "frmPartitaIva" << ivaCaption << "00743110157" << IvaValid(QStringLiteral("Milano 1")) << true;
        QTest::newRow("VAT valid") << iva << QStringLiteral(" 12345671205 ") << "frmPartitaIva" << ivaCaption << "12345671205" << IvaValid(QStringLiteral("Bologna 2")) << true;
        QTest::newRow("VAT wrong") << iva << QStringLiteral("00743110158") << "frmPartitaIva" << ivaCaption << "00743110158" << kIvaWrong << true;
        QTest::newRow("VAT with a letter") << iva << QStringLiteral("0074311015A") << "frmPartitaIva" << ivaCaption << "0074311015A" << kIvaWrong << true;
        QTest::newRow("VAT 10 digits") << iva << QStringLiteral("0074311015") << "frmPartitaIva" << ivaCaption << "0074311015" << kIvaLength << false;
        QTest::newRow("card Visa") << carta << QStringLiteral(" 4111 1111 1111 1111 ") << "frmCarta" << cartaCaption << "4111 1111 1111 1111"
                                   << CartaValid(QStringLiteral("4111 1111 1111 1111"), QStringLiteral("Visa")) << true;
        // A card starting with 32 passes without any notice, yet the window still closes.
        QTest::newRow("card 32, no message") << carta << QStringLiteral("3211111111111112") << "frmCarta" << cartaCaption << "3211111111111112" << QString() << true;
        QTest::newRow("card wrong") << carta << QStringLiteral("4111111111111112") << "frmCarta" << cartaCaption << "4111111111111112" << kCartaWrong << true;
        // Blanks only are shown as an empty edit and answered with the empty-card message, the
        // window staying open.
        QTest::newRow("card blanks only") << carta << QStringLiteral("   ") << "frmCarta" << cartaCaption << QString() << kCartaEmpty << false;
        QTest::newRow("IBAN valid") << iban << QStringLiteral(" IT60X0542811101000000123456 ") << "frmIban" << ibanCaption << kIban << kIbanValid << true;
        QTest::newRow("IBAN digit changed") << iban << QStringLiteral("IT60X0542811101000000123457") << "frmIban" << ibanCaption << "IT60X0542811101000000123457" << kIbanWrong << true;
        QTest::newRow("IBAN inside account") << iban << kIbanWithLettersIban << "frmIban" << ibanCaption << kIbanWithLettersIban << kIbanValid << true;
        // A German IBAN is refused on its length, so the window stays open.
        QTest::newRow("IBAN German") << iban << QStringLiteral("DE89370400440532013000") << "frmIban" << ibanCaption << "DE89370400440532013000" << kIbanLength << false;
    }
    void windowFromCaller()
    {
        QFETCH(int, which);
        QFETCH(QString, callerText);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QFETCH(bool, closes);

        // Records every notice the window shows, so each step can count them.
        ScriptedDialogs dialogs;
        QWidget owner;
        // The caller's field; only its text is handed on, and the last check confirms the window
        // leaves it untouched.
        QLineEdit field(&owner);
        field.setText(callerText);

        // QPointer turns null when the dialog is deleted, which lets the test see the window
        // destroyed once the call returns.
        QPointer<QDialog> opened;
        bool ran = false;
        SetModalHook([&](QDialog *d) {
            ran = true;
            opened = d;
            OpenWindow w = Inspect(d);
            QCOMPARE(d->objectName(), window);
            QCOMPARE(d->windowTitle(), caption);
            QCOMPARE(d->parentWidget(), &owner);
            QVERIFY(w.edit && w.btnControlla && w.btnChiudi);
            // Shown first so that the visibility and focus checks below mean something.
            d->show();
            QCOMPARE(w.edit->text(), shown);
            QCOMPARE(d->focusWidget(), w.edit);

            w.btnControlla->click();
            if (message.isEmpty()) {
                QCOMPARE(dialogs.count(DialogCall::Notice), 0);
            } else {
                QCOMPARE(dialogs.count(DialogCall::Notice), 1);
                QCOMPARE(dialogs.lastNotice().text, message);
            }
            // A window that closes after "Controlla" is hidden by then; one that stays open keeps
            // the focus in its edit.
            QCOMPARE(d->isVisible(), !closes);
            if (!closes) {
                QCOMPARE(d->focusWidget(), w.edit);
                // Still open for another attempt; "Chiudi" closes it without a word.
                w.btnChiudi->click();
                QVERIFY(!d->isVisible());
                // Still one notice: "Chiudi" adds none of its own.
                QCOMPARE(dialogs.count(DialogCall::Notice), 1);
            }
        });
        // Passes a copy of the field's text, as the cards and editors do, not the field itself.
        OpenCheck(Check(which), &owner, field.text());
        QVERIFY(ran);
        QVERIFY(opened.isNull()); // destroyed on return
        QCOMPARE(field.text(), callerText);
    }

    // "Chiudi" on each of the four windows, with a number the card check would accept, records no
    // dialog call of any kind.
    void chiudiClosesWithoutChecking()
    {
        ScriptedDialogs dialogs;
        QWidget owner;
        for (Check which : {Check::CodFisc, Check::PartitaIva, Check::Carta, Check::Iban}) {
            bool closed = false;
            SetModalHook([&](QDialog *d) {
                d->show();
                Inspect(d).btnChiudi->click();
                closed = !d->isVisible();
            });
            OpenCheck(which, &owner, QStringLiteral("4111111111111111"));
            QVERIFY(closed);
        }
        QCOMPARE(dialogs.calls.size(), 0);
    }

    // Unlike a plain QDialog, which rejects on Escape, the IBAN window stays visible after the
    // key.
    void escapeDoesNotClose()
    {
        QWidget owner;
        bool open = false;
        SetModalHook([&](QDialog *d) {
            d->show();
            QTest::keyClick(d, Qt::Key_Escape);
            open = d->isVisible();
        });
        ShowIbanCheck(&owner, kIban);
        QVERIFY(open);
    }

    // Typing: key rules, upper-casing, length limit; then Enter moves to "Controlla" without
    // checking, and Enter on "Controlla" checks.
    void typing_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");    // the edit's text after typing
        QTest::addColumn<QString>("message"); // after Enter, Enter
        QTest::newRow("fiscal code lower case, blanks around")
            << int(Check::CodFisc) << QStringLiteral("  rssmra85t10a562s  ") << kCodFisc << kCodFiscValid;
        // Characters past the sixteenth are dropped as they are typed, so the row ends valid.
        QTest::newRow("fiscal code stops at 16")
            << int(Check::CodFisc) << QStringLiteral("rssmra85t10a562sxyz") << kCodFisc << kCodFiscValid;
        // A hyphen is kept and upper-cased along with the letters; the check then calls the code
        // wrong.
        QTest::newRow("fiscal code punctuation kept")
            << int(Check::CodFisc) << QStringLiteral("rssmra-5t10a562s") << QStringLiteral("RSSMRA-5T10A562S") << kCodFiscWrong;
        // The VAT edit takes digits only: letters, blanks, a hyphen and a dot are refused as they
        // are typed.
        QTest::newRow("VAT refuses letters and blanks")
            << int(Check::PartitaIva) << QStringLiteral("12a3-45 671.205x") << QStringLiteral("12345671205") << IvaValid(QStringLiteral("Bologna 2"));
        QTest::newRow("VAT stops at 11")
            << int(Check::PartitaIva) << QStringLiteral("007431101579") << QStringLiteral("00743110157") << IvaValid(QStringLiteral("Milano 1"));
        QTest::newRow("card digits only")
            << int(Check::Carta) << QStringLiteral("5555 5555-5555 4444") << QStringLiteral("5555555555554444")
            << CartaValid(QStringLiteral("5555555555554444"), QStringLiteral("MasterCard"));
        QTest::newRow("IBAN lower case")
            << int(Check::Iban) << QStringLiteral(" it60x0542811101000000123456") << kIban << kIbanValid;
        QTest::newRow("IBAN digit changed")
            << int(Check::Iban) << QStringLiteral("it60x0542811101000000123457") << QStringLiteral("IT60X0542811101000000123457") << kIbanWrong;
    }
    void typing()
    {
        QFETCH(int, which);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, message);

        ScriptedDialogs dialogs;
        QWidget owner;
        bool ran = false;
        SetModalHook([&](QDialog *d) {
            ran = true;
            OpenWindow w = Inspect(d);
            d->show();
            QTest::keyClicks(w.edit, typed);
            QCOMPARE(w.edit->text(), text);

            // The first Enter only moves the focus to "Controlla": no notice is shown and the
            // window stays.
            QTest::keyClick(w.edit, Qt::Key_Return);
            QCOMPARE(d->focusWidget(), w.btnControlla);
            QCOMPARE(dialogs.count(DialogCall::Notice), 0);
            QVERIFY(d->isVisible());

            // Enter on the button runs the check; every row's text is one whose check closes the
            // window.
            QTest::keyClick(w.btnControlla, Qt::Key_Return);
            QCOMPARE(dialogs.count(DialogCall::Notice), 1);
            QCOMPARE(dialogs.lastNotice().text, message);
            QVERIFY(!d->isVisible());
        });
        OpenCheck(Check(which), &owner, QString());
        QVERIFY(ran);
    }

    // The digit filter must still let editing keys through. Trace: "12345", Backspace gives "1234"
    // with the cursor at 4; two Left moves put it at 2; Delete removes '3', giving "124"; Right
    // moves to 3; typing 9 gives "1249".
    void backspaceAndArrowsPassTheDigitFilter()
    {
        QWidget owner;
        SetModalHook([&](QDialog *d) {
            OpenWindow w = Inspect(d);
            d->show();
            QTest::keyClicks(w.edit, QStringLiteral("12345"));
            QTest::keyClick(w.edit, Qt::Key_Backspace);
            QCOMPARE(w.edit->text(), QStringLiteral("1234"));
            QTest::keyClick(w.edit, Qt::Key_Left);
            QTest::keyClick(w.edit, Qt::Key_Left);
            QTest::keyClick(w.edit, Qt::Key_Delete);
            QTest::keyClick(w.edit, Qt::Key_Right);
            QTest::keyClicks(w.edit, QStringLiteral("9"));
            QCOMPARE(w.edit->text(), QStringLiteral("1249"));
        });
        ShowPartitaIvaCheck(&owner, QString());
    }

    // Upper-casing must not move the cursor: an "x" typed at position 3 of "RSSMRA" becomes
    // "RSSXMRA" with the cursor at 4, not at the end.
    void upperCasingKeepsTheCursor()
    {
        QWidget owner;
        SetModalHook([&](QDialog *d) {
            OpenWindow w = Inspect(d);
            d->show();
            QTest::keyClicks(w.edit, QStringLiteral("RSSMRA"));
            w.edit->setCursorPosition(3);
            QTest::keyClicks(w.edit, QStringLiteral("x"));
            QCOMPARE(w.edit->text(), QStringLiteral("RSSXMRA"));
            QCOMPARE(w.edit->cursorPosition(), 4);
        });
        ShowCodFiscCheck(&owner, QString());
    }

    // Each opening builds a new window: text typed in the first never appears when the second
    // opens with an empty text.
    void twoOpeningsAreIndependent()
    {
        QWidget owner;
        QString second;
        int opened = 0;
        SetModalHook([&](QDialog *d) {
            OpenWindow w = Inspect(d);
            d->show();
            if (opened++ == 0)
                QTest::keyClicks(w.edit, QStringLiteral("RSS"));
            else
                second = w.edit->text();
        });
        ShowCodFiscCheck(&owner, QString());
        ShowCodFiscCheck(&owner, QString());
        QCOMPARE(opened, 2);
        QCOMPARE(second, QString());
    }
};

// QTEST_MAIN creates the application object and runs the private slots; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestChecks)
#include "tst_checks.moc"
