// Every digits-only and decimal box of every window: Tab and Shift+Tab follow the tab order, the
// editing shortcuts work, a pasted number goes in, a letter typed is still refused, and a paste
// or an input method's commit holding a character the box refuses is refused whole. Each
// window is made once for the whole program; the rows only name a window and a box.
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
};

QTEST_MAIN(TestNumberBoxes)
#include "tst_numberboxes.moc"
