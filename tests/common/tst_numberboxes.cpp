// Every digits-only and decimal box of every window: Tab and Shift+Tab follow the tab order, the
// editing shortcuts work, a pasted number goes in, a letter typed is still refused, and a paste
// or an input method's commit holding a character the box refuses is refused whole. A number
// box judges what is brought in (Ctrl+V, Shift+Insert, the menu, a drop, an input method) on its
// whole text: taken whole when its leaving rule reads it as a number and the text the rule will
// make of it fits the box and its field and reads back as a number, then normalised on leaving;
// refused otherwise, never cut. The numbering start takes whole digits
// that fit, as a code does. Each window is made once for the whole program; the rows only name
// a window and a box.
#include "common/Forms.h"
#include "invoice_editor/Fatture.h"
#include "invoice_services/ImportaPrev.h"
#include "invoice_services/Statistiche.h"
#include "documents/DocumentEditor.h"
#include "quote_editor/Preventivi.h"
#include "registries/Clienti.h"
#include "registries/Fornitori.h"
#include "shared_dialogs/Carta.h"
#include "shell/MenuFatture.h"
#include "shell/MenuPreventivi.h"
#include "shared_dialogs/Numerazione.h"
#include "shared_dialogs/PartitaIVA.h"
#include "warehouse/Giacenza.h"
#include "warehouse/ImportaMagazzino.h"
#include "warehouse/Magazzino.h"
#include "support/TextRoutes.h"
#include "support/WindowSetFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <map>
#include <memory>

namespace {

// The control a focus step reaches: the first one along the focus chain that Tab can give the
// focus to (shown, enabled, taking Tab focus, in the same window).
QWidget *TabNeighbour(QWidget *from, bool forward)
{
    QWidget *w = from;
    for (;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return nullptr;
        if (w->window() == from->window() && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()
            && !w->focusProxy())
            return w;
    }
}

// The focused control; the edit inside a combo box counts as the combo box.
QWidget *Focused()
{
    QWidget *w = QApplication::focusWidget();
    if (w && qobject_cast<QComboBox *>(w->parentWidget()))
        return w->parentWidget();
    return w;
}

QString NameOf(const QWidget *w) { return w ? w->objectName() : QStringLiteral("<none>"); }

} // namespace

class TestNumberBoxes : public QObject
{
    Q_OBJECT
    std::unique_ptr<WindowSetFixture> m_world;
    std::map<QString, QWidget *> m_windows;
    std::vector<std::unique_ptr<QWidget>> m_dialogs;

    // The window named in a row, made the first time it is asked for and shown active.
    QWidget *window(const QString &name)
    {
        auto it = m_windows.find(name);
        if (it == m_windows.end()) {
            QWidget *w = nullptr;
            const auto own = [this](QWidget *d) {
                m_dialogs.emplace_back(d);
                return d;
            };
            if (name == "customer card") w = frmClienti;
            else if (name == "supplier card") w = frmFornitori;
            else if (name == "product card") w = frmMagazzino;
            else if (name == "quote editor") w = frmPreventivi;
            else if (name == "invoice editor") w = frmFatture;
            else if (name == "quote year menu") w = frmMenuPreventivi;
            else if (name == "invoice year menu") w = frmMenuFatture;
            else if (name == "statistics year") w = frmStatistiche;
            else if (name == "stock dialog") w = own(new TfrmGiacenza(nullptr));
            else if (name == "import dialog") {
                auto *d = new TfrmImportaMagazzino(frmPreventivi);
                d->panAvvio->hide(); // the page of the lines, where the quantity is
                d->panContainer->show();
                w = own(d);
            }
            else if (name == "quote import year") w = own(new TfrmImportaPrev(frmFatture));
            else if (name == "quote numbering") w = own(new TfrmNumerazione(nullptr));
            else if (name == "invoice numbering") w = own(new TfrmNumerazioneFat(nullptr));
            else if (name == "card check") w = own(new TfrmCarta(nullptr));
            else if (name == "VAT check") w = own(new TfrmPartitaIva(nullptr));
            it = m_windows.emplace(name, w).first;
        }
        QWidget *w = it->second;
        if (qobject_cast<TMainForm *>(w) && !w->isVisible())
            ShowForm(w);
        else
            w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        return QTest::qWaitForWindowActive(w) ? w : nullptr;
    }

private slots:
    void initTestCase() { m_world = std::make_unique<WindowSetFixture>(QDate(2025, 3, 14)); }
    void cleanupTestCase()
    {
        for (auto &d : m_dialogs)
            d->hide();
        m_dialogs.clear();
        m_world.reset();
        DestroyWindowSet();
    }

    void box_data()
    {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<bool>("decimal");
        const auto row = [](const char *windowName, const char *box, bool decimal) {
            QTest::addRow("%s %s", windowName, box) << QString::fromLatin1(windowName) << QString::fromLatin1(box) << decimal;
        };
        for (const char *box : {"txtCapRes", "txtCarta", "txtPartitaIva"})
            row("customer card", box, false);
        for (const char *box : {"txtCarta", "txtPartitaIva"})
            row("supplier card", box, false);
        for (const char *box : {"txtGiacenza", "txtSottoscorta", "txtPercIva"})
            row("product card", box, false);
        for (const char *box : {"txtCosto", "txtValore", "txtPrezzo", "txtPrezzo_con_Iva"})
            row("product card", box, true);
        for (const char *editor : {"quote editor", "invoice editor"}) {
            row(editor, "txtIvaDitta", false);
            row(editor, "txtIvaCliente", false);
            row(editor, "txtPercIva", true);
            for (const char *box : {"txtQuant01", "txtPrezzo01", "txtPercSconto01", "txtQuant05", "txtPercSconto05"})
                row(editor, box, true);
        }
        row("stock dialog", "txtGiacenza", false);
        row("stock dialog", "txtAggiunta", false);
        row("import dialog", "txtQuant", true);
        row("quote numbering", "txtInizio", false);
        row("invoice numbering", "txtInizio", false);
        row("quote year menu", "txtAnnoPreventivi", false);
        row("invoice year menu", "txtAnnoFatture", false);
        row("statistics year", "txtAnno", false);
        row("quote import year", "txtAnno", false);
        row("card check", "txtNumero", false);
        row("VAT check", "txtPartitaIva", false);
    }
    void box()
    {
        QFETCH(QString, windowName);
        QFETCH(QString, boxName);
        QFETCH(bool, decimal);
        QWidget *w = window(windowName);
        QVERIFY2(w, "the window does not become active");
        auto *box = w->findChild<QLineEdit *>(boxName);
        QVERIFY(box);
        QVERIFY(box->isVisible());

        // Tab to the next control of the tab order, Shift+Tab back, and once more to the previous.
        QWidget *next = TabNeighbour(box, true);
        QWidget *previous = TabNeighbour(box, false);
        QVERIFY(next && previous);
        box->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), box);
        box->setText(QStringLiteral("12"));
        QTest::keyClick(box, Qt::Key_7); // typed at the end
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(NameOf(Focused()), NameOf(next));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(NameOf(Focused()), boxName);
        // Reached with the keyboard, the box shows its whole text selected (the leaving rule may
        // have put "127" into its own form).
        QVERIFY(!box->text().isEmpty());
        QCOMPARE(box->selectedText(), box->text());
        QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(NameOf(Focused()), NameOf(previous));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(NameOf(Focused()), boxName);

        // Ctrl+A, then typing, replaces the text.
        box->setText(decimal ? QStringLiteral("0,00") : QStringLiteral("0"));
        box->setCursorPosition(1);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(box->selectedText(), box->text());
        QTest::keyClicks(box, decimal ? QStringLiteral("1,9") : QStringLiteral("19"));
        QCOMPARE(box->text(), decimal ? QStringLiteral("1,9") : QStringLiteral("19"));

        // Copy, then paste over everything; cut; undo.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), box->text());
        QApplication::clipboard()->setText(QStringLiteral("45"));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("45"));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(box->text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("45"));
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("45"));

        // Letters, blanks and the point are still refused while typing; the comma only where
        // the box takes decimals.
        QTest::keyClick(box, Qt::Key_End); // does nothing: the cursor is where the undo left it
        box->setCursorPosition(2);
        QTest::keyClicks(box, QStringLiteral("a ."));
        QCOMPARE(box->text(), QStringLiteral("45"));
        QTest::keyClick(box, Qt::Key_Comma);
        QCOMPARE(box->text(), decimal ? QStringLiteral("45,") : QStringLiteral("45"));

        box->setText(QStringLiteral("45"));
        box->end(false);
        QApplication::clipboard()->setText(QStringLiteral("6.7"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("45"));
        QInputMethodEvent commit(QString(), {});
        commit.setCommitString(QStringLiteral("6\u00E8"));
        QCoreApplication::sendEvent(box, &commit);
        QCOMPARE(box->text(), QStringLiteral("45"));
        box->clearFocus();
    }

    // A text brought into a box by each route at once, the box holding "before" with the cursor
    // at its end: the box then shows "shown" ("<unchanged>": refused, the box as it was), and
    // "left" once Tab has taken the focus on and the leaving rule has run.
    void broughtText_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("brought");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("left");
        const struct
        {
            const char *window, *box, *before, *brought, *shown, *left;
        } cases[] = {
            // The product card: what its leaving rule reads goes in as it is and is normalised on leaving.
            {"product card", "txtCosto", "", " 7,1 ", " 7,1 ", "7,10"},
            {"product card", "txtCosto", "", "1e3", "1e3", "1000,00"},
            {"product card", "txtGiacenza", "", "1e2", "1e2", "100"},
            {"product card", "txtGiacenza", "", "-0,4", "-0,4", "0"},
            {"product card", "txtCosto", "5", "12.50", "<unchanged>", "5,00"},
            {"product card", "txtCosto", "5", "1.234,50", "<unchanged>", "5,00"},
            {"product card", "txtPrezzo", "5", "12,50 EUR", "<unchanged>", "5,00"},
            {"product card", "txtPercIva", "", "22", "22", "22"},
            // The rows of the document editors: a number too long for its box is never cut.
            {"quote editor", "txtQuant01", "12345", "9.5", "<unchanged>", "12345"},
            {"quote editor", "txtQuant01", "", "1250,75", "<unchanged>", ""},
            {"quote editor", "txtQuant01", "", "1000000", "<unchanged>", ""},
            {"quote editor", "txtQuant01", "", "0012", "0012", "12"},
            {"quote editor", "txtPrezzo01", "", "12345678901", "<unchanged>", ""},
            {"quote editor", "txtPrezzo01", "", "12,50", "12,50", "12,50"},
            {"quote editor", "txtPrezzo01", "12345", "12,50 EUR", "<unchanged>", "12345,00"},
            {"quote editor", "txtPercSconto01", "", " 10 ", " 10 ", "10"},
            {"invoice editor", "txtPercIva", "", "2,2e1", "2,2e1", "22"},
            {"invoice editor", "txtQuant05", "1", ",5", "1,5", "1,5"},
            // The dialogs' number boxes.
            {"stock dialog", "txtGiacenza", "", "-0,4", "-0,4", "0"},
            {"stock dialog", "txtAggiunta", "", " 7 ", " 7 ", "7"},
            {"import dialog", "txtQuant", "", "2,50", "2,50", "2,5"},
            {"stock dialog", "txtGiacenza", "", "123456789012345", "123456789012345", "123456789012345"},
            // Judged by the text the box will hold once left: it must fit the box and its field
            // and read back as a number.
            {"quote editor", "txtQuant01", "", "1e6", "<unchanged>", ""},
            {"quote editor", "txtQuant01", "", "1e5", "1e5", "100000"},
            {"quote editor", "txtQuant01", "12", "e6", "<unchanged>", "12"},
            {"quote editor", "txtPercSconto01", "", "1e6", "<unchanged>", ""},
            {"quote editor", "txtPrezzo01", "", "1e10", "<unchanged>", ""},
            {"quote editor", "txtPrezzo01", "", "1e3", "1e3", "1000,00"},
            {"quote editor", "txtPrezzo01", "", "1e300", "<unchanged>", ""},
            {"invoice editor", "txtQuant05", "", "1e300", "<unchanged>", ""},
            {"invoice editor", "txtPercIva", "", "1e15", "<unchanged>", ""},
            {"product card", "txtCosto", "", "1e15", "<unchanged>", "0,00"},
            {"product card", "txtPrezzo", "", "1e15", "<unchanged>", "0,00"},
            {"product card", "txtCosto", "", "999999999999999", "<unchanged>", "0,00"},
            {"product card", "txtValore", "", "1e11", "1e11", "100000000000,00"},
            {"product card", "txtGiacenza", "", "1e15", "<unchanged>", "0"},
            {"stock dialog", "txtAggiunta", "", "1234567890123456", "<unchanged>", "0"},
            {"stock dialog", "txtGiacenza", "", "-123456789012345", "<unchanged>", "0"},
            {"import dialog", "txtQuant", "", "1e6", "<unchanged>", ""},
            // The numbering start: digits that fit, as typing would, or nothing.
            {"quote numbering", "txtInizio", "", "0012", "0012", "12"},
            {"quote numbering", "txtInizio", "", "1e3", "<unchanged>", "1"},
            {"quote numbering", "txtInizio", "", "1e99", "<unchanged>", "1"},
            {"invoice numbering", "txtInizio", "", "9e9", "<unchanged>", "1"},
            {"invoice numbering", "txtInizio", "", "-5", "<unchanged>", "1"},
            {"invoice numbering", "txtInizio", "", " 7 ", "<unchanged>", "1"},
            {"quote numbering", "txtInizio", "", "123456", "<unchanged>", "1"},
            // Codes of digits: whole digits that fit, or nothing.
            {"customer card", "txtCapRes", "", "ab12", "<unchanged>", ""},
            {"customer card", "txtCapRes", "", "20100", "20100", "20100"},
            {"customer card", "txtPartitaIva", "", "123456789012", "<unchanged>", ""},
        };
        for (const auto &c : cases)
            for (const char *route : BroughtRoutes)
                QTest::addRow("%s %s: \"%s\" into \"%s\", %s", c.window, c.box, c.brought, c.before, route)
                    << QString::fromLatin1(route) << QString::fromLatin1(c.window) << QString::fromLatin1(c.box)
                    << QString::fromLatin1(c.before) << QString::fromLatin1(c.brought) << QString::fromLatin1(c.shown)
                    << QString::fromLatin1(c.left);
    }
    void broughtText()
    {
        QFETCH(QString, route);
        QFETCH(QString, windowName);
        QFETCH(QString, boxName);
        QFETCH(QString, before);
        QFETCH(QString, brought);
        QFETCH(QString, shown);
        QFETCH(QString, left);
        QWidget *w = window(windowName);
        QVERIFY2(w, "the window does not become active");
        auto *box = w->findChild<TEdit *>(boxName);
        QVERIFY(box);
        box->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), box);
        box->setText(before);
        box->end(false);

        BringText(route, box, box, brought);
        QCOMPARE(box->text(), shown == QLatin1String("<unchanged>") ? before : shown);

        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(!box->hasFocus());
        QCOMPARE(box->text(), left);
    }
};

QTEST_MAIN(TestNumberBoxes)
#include "tst_numberboxes.moc"
