// One rule for every way text comes into an edit: typed keys, keys held with Ctrl+Alt (AltGr on
// some systems), Ctrl+V, the context menu's "Incolla", a drop and an input method's commit (dead
// keys and compose sequences), into every kind of edit: a text edit with a typing limit, a
// province box, a digits-only box, a decimal box and a cell of an export grid. Line breaks go
// first, then the limit, then Windows-1252 for what is typed, then the box's characters; a paste
// or a commit the box refuses is refused whole. A paste is one undo step of its own.
#include "archive_windows/ExportWindow.h"
#include "documents/DocumentEditor.h"
#include "registries/ExpClienti.h"
#include "support/EditorFixture.h"
#include "support/TextRoutes.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

const QString Refused = QStringLiteral("<unchanged>");

// The box a row names, in a fixture's quote editor or in an export grid opened over it: the
// control that holds the focus, and the edit its text is in.
struct Box
{
    QWidget *focus = nullptr;
    TEdit *edit = nullptr;
};

// The cell of the customer export grid that "Questioni in sospeso" fills, its editor open (F2).
struct GridCell
{
    std::unique_ptr<TfrmExpClienti> window;
    QModelIndex index;
};

Box OpenBox(EditorFixture &f, const QString &name, GridCell &cell)
{
    if (name == QLatin1String("grid cell")) {
        cell.window = std::make_unique<TfrmExpClienti>(f.editor);
        TfrmExpClienti *w = cell.window.get();
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        if (!QTest::qWaitForWindowActive(w))
            return {};
        cell.index = w->gridModel()->index(0, 23);
        w->grdRecords->setFocus();
        w->grdRecords->setCurrentIndex(cell.index);
        QTest::keyClick(w->grdRecords, Qt::Key_F2);
        auto *editor = qobject_cast<TEdit *>(QApplication::focusWidget());
        return {editor, editor};
    }
    auto *control = f.editor->findChild<QWidget *>(name);
    if (!control)
        return {};
    control->setFocus(Qt::OtherFocusReason);
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return {combo, qobject_cast<TEdit *>(combo->lineEdit())};
    return {control, qobject_cast<TEdit *>(control)};
}

// The text the box holds now: the grid's cell once its editor has given it back.
QString Result(const Box &box, GridCell &cell)
{
    if (!cell.window)
        return box.edit->text();
    QTest::keyClick(box.edit, Qt::Key_Return); // the editor closes and writes the cell, through the event loop
    QCoreApplication::processEvents();
    return cell.window->gridModel()->data(cell.index).toString();
}

void TypeKeys(QWidget *target, const QString &text, Qt::KeyboardModifiers modifiers)
{
    for (QChar c : text) {
        const int key = c.unicode() < 0x7F && c.isPrint() ? int(QChar(c).toUpper().unicode()) : int(Qt::Key_unknown);
        QTest::sendKeyEvent(QTest::KeyAction::Click, target, Qt::Key(key), QString(c), modifiers);
    }
}

// An input method's commit, as a dead key followed by a letter ends.
void Commit(QWidget *target, const QString &text)
{
    QInputMethodEvent commit(QString(), {});
    commit.setCommitString(text);
    QCoreApplication::sendEvent(target, &commit);
}

void Bring(const QString &route, const Box &box, const QString &text)
{
    if (route == QLatin1String("typing")) {
        TypeKeys(box.focus, text, Qt::NoModifier);
    } else if (route == QLatin1String("Ctrl+Alt keys")) {
        TypeKeys(box.focus, text, Qt::ControlModifier | Qt::AltModifier);
    } else if (route == QLatin1String("commit")) {
        Commit(box.focus, text);
    } else if (route == QLatin1String("drop")) {
        DropText(box.edit, text);
    } else {
        QApplication::clipboard()->setText(text);
        if (route == QLatin1String("Ctrl+V"))
            QTest::keyClick(box.focus, Qt::Key_V, Qt::ControlModifier);
        else
            PasteFromMenu(box.edit);
    }
}

const char *const Routes[] = {"typing", "Ctrl+Alt keys", "Ctrl+V", "menu", "drop", "commit"};

} // namespace

class TestInputRoutes : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase() { DestroyWindowSet(); }

    // Each case is brought in by every route. Keys are judged one by one (a refused character
    // is left out); a paste, a drop and a commit are judged whole. "<unchanged>": the box keeps
    // what it held.
    void routes_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("brought");
        QTest::addColumn<QString>("byKeys");  // typing, Ctrl+Alt keys
        QTest::addColumn<QString>("pasted");  // Ctrl+V, menu, drop
        QTest::addColumn<QString>("committed");
        struct Case
        {
            const char *name, *box, *before, *brought, *byKeys, *pasted, *committed;
        };
        const Case cases[] = {
            // txtCapCliente: any character, 12 at most.
            {"text edit: line breaks, then the limit", "txtCapCliente", "0123456789", "AB\r\nCDE", "0123456789AB",
             "0123456789AB", "0123456789AB"},
            {"text edit: a character outside the code page", "txtCapCliente", "abcd", "x\u00E0\u0105", "abcdx\u00E0",
             "abcdx\u00E0\u0105", "<unchanged>"},
            {"text edit: one room left", "txtCapCliente", "abcdefghijk", "x\u00E0\u0105", "abcdefghijkx", "abcdefghijkx",
             "abcdefghijkx"},
            {"text edit: full", "txtCapCliente", "abcdefghijkl", "@#", "abcdefghijkl", "abcdefghijkl", "abcdefghijkl"},
            // txtProvCliente: two characters, upper-cased as they come.
            {"province box: a copied spreadsheet cell", "txtProvCliente", "", "mi\r\n", "MI", "MI", "MI"},
            {"province box: a longer text", "txtProvCliente", "", "MILANO", "MI", "MI", "MI"},
            // txtIvaCliente: digits only.
            {"digits: leading zeros", "txtIvaCliente", "", "0012", "0012", "0012", "0012"},
            {"digits: letters, a blank, a point, a comma", "txtIvaCliente", "", "ab 12.3,x", "123", "<unchanged>",
             "<unchanged>"},
            {"digits: a dead-key letter", "txtIvaCliente", "9", "1\u00E8\u0105", "91", "<unchanged>", "<unchanged>"},
            {"digits: line breaks around", "txtIvaCliente", "", "\r\n0012\r\n", "0012", "0012", "0012"},
            // txtPrezzo01: digits and the decimal comma.
            {"decimal: a price", "txtPrezzo01", "", "12,50", "12,50", "12,50", "12,50"},
            {"decimal: the point", "txtPrezzo01", "", "12.50", "1250", "<unchanged>", "<unchanged>"},
            {"decimal: thousands", "txtPrezzo01", "", "1.234,50", "1234,50", "<unchanged>", "<unchanged>"},
            {"decimal: a currency", "txtPrezzo01", "", "12,50 EUR", "12,50", "<unchanged>", "<unchanged>"},
            // A cell of the customer export grid: any character, one line.
            {"grid cell: a copied address", "grid cell", "", "MILANO\r\nFINE", "MILANOFINE", "MILANOFINE", "MILANOFINE"},
        };
        for (const Case &c : cases)
            for (const char *route : Routes)
                QTest::addRow("%s, %s", c.name, route)
                    << QString::fromLatin1(route) << QString::fromLatin1(c.box) << QString::fromUtf8(c.before)
                    << QString::fromUtf8(c.brought) << QString::fromUtf8(c.byKeys) << QString::fromUtf8(c.pasted)
                    << QString::fromUtf8(c.committed);
    }
    void routes()
    {
        QFETCH(QString, route);
        QFETCH(QString, boxName);
        QFETCH(QString, before);
        QFETCH(QString, brought);
        QFETCH(QString, byKeys);
        QFETCH(QString, pasted);
        QFETCH(QString, committed);
        EditorFixture f(DocumentKind::Quote);
        QVERIFY(f.ok);
        GridCell cell;
        const Box box = OpenBox(f, boxName, cell);
        QVERIFY(box.focus && box.edit);
        QTRY_VERIFY(box.focus->hasFocus());
        box.edit->setText(before);
        box.edit->end(false);

        Bring(route, box, brought);

        const QString expected = route == QLatin1String("typing") || route == QLatin1String("Ctrl+Alt keys") ? byKeys
                                 : route == QLatin1String("commit")                                          ? committed
                                                                                                              : pasted;
        QCOMPARE(Result(box, cell), expected == Refused ? before : expected);
    }

    // Type a text, bring another in, undo once: the text typed before is back, and only it.
    void undoAfterPaste_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("brought");
        QTest::addColumn<QString>("between");
        const struct
        {
            const char *box, *typed, *brought, *between;
        } boxes[] = {
            {"txtCliente", "abc", "XYZ", "abcXYZ"},
            {"txtCapCliente", "abc", "XY\r\nZ", "abcXYZ"},
            {"txtIvaCliente", "123", "0045", "1230045"},
            {"txtPrezzo01", "12", ",50", "12,50"},
            {"grid cell", "abc", "XYZ", "abcXYZ"},
        };
        for (const auto &b : boxes)
            for (const char *route : {"Ctrl+V", "menu", "drop"})
                QTest::addRow("%s, %s", b.box, route) << QString::fromLatin1(route) << QString::fromLatin1(b.box)
                                                      << QString::fromLatin1(b.typed) << QString::fromLatin1(b.brought)
                                                      << QString::fromLatin1(b.between);
    }
    void undoAfterPaste()
    {
        QFETCH(QString, route);
        QFETCH(QString, boxName);
        QFETCH(QString, typed);
        QFETCH(QString, brought);
        QFETCH(QString, between);
        EditorFixture f(DocumentKind::Quote);
        QVERIFY(f.ok);
        GridCell cell;
        const Box box = OpenBox(f, boxName, cell);
        QVERIFY(box.focus && box.edit);
        QTRY_VERIFY(box.focus->hasFocus());
        box.edit->clear();
        QTest::keyClicks(box.focus, typed);
        QCOMPARE(box.edit->text(), typed);
        Bring(route, box, brought);
        QCOMPARE(box.edit->text(), between);
        QTest::keyClick(box.focus, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box.edit->text(), typed);
        // Typing after the paste is a step of its own too.
        Bring(route, box, brought);
        QTest::keyClicks(box.focus, QStringLiteral("7"));
        QTest::keyClick(box.focus, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box.edit->text(), between);
        QCOMPARE(Result(box, cell), between);
    }

    // A paste a number box refuses leaves its text and its undo as they were.
    void refusedPasteChangesNothing()
    {
        EditorFixture f(DocumentKind::Quote);
        QVERIFY(f.ok);
        TEdit *price = f.editor->txtPrezzo[0];
        price->setFocus();
        price->clear();
        QTest::keyClicks(price, QStringLiteral("12"));
        QSignalSpy edited(price, &QLineEdit::textEdited);
        QApplication::clipboard()->setText(QStringLiteral("12.50"));
        QTest::keyClick(price, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(price->text(), QStringLiteral("12"));
        QCOMPARE(edited.count(), 0);
        QTest::keyClick(price, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(price->text(), QString());
    }
};

QTEST_MAIN(TestInputRoutes)
#include "tst_inputroutes.moc"
