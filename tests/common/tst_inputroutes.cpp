// One rule for every way text comes into an edit: typed keys, keys held with Ctrl+Alt (AltGr on
// some systems), Ctrl+V, the context menu's "Incolla", a drop and an input method's commit (dead
// keys and compose sequences), into every kind of edit: a text edit with a typing limit, a
// province box, a digits-only box, a number box and a cell of an export grid. Control characters
// go first (a Tab becomes a blank); a text box then cuts to its limit and refuses a typed text
// outside Windows-1252; a number box judges a paste or a commit on its whole text after it,
// taken whole when it fits and reads as a number, never cut; a digits-only box takes whole digits
// that fit. Keys stay judged one by one. A paste is one undo step of its own.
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

void Bring(const QString &route, const Box &box, const QString &text)
{
    if (route == QLatin1String("typing"))
        TypeKeys(box.focus, text, Qt::NoModifier);
    else if (route == QLatin1String("Ctrl+Alt keys"))
        TypeKeys(box.focus, text, Qt::ControlModifier | Qt::AltModifier);
    else
        BringText(route, box.focus, box.edit, text);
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
            // txtPrezzo01: digits and the decimal comma typed; ten characters; a number on leaving.
            {"decimal: a price", "txtPrezzo01", "", "12,50", "12,50", "12,50", "12,50"},
            {"decimal: the point", "txtPrezzo01", "", "12.50", "1250", "<unchanged>", "<unchanged>"},
            {"decimal: thousands", "txtPrezzo01", "", "1.234,50", "1234,50", "<unchanged>", "<unchanged>"},
            {"decimal: a currency", "txtPrezzo01", "", "12,50 EUR", "12,50", "<unchanged>", "<unchanged>"},
            {"price: eleven digits", "txtPrezzo01", "", "12345678901", "1234567890", "<unchanged>", "<unchanged>"},
            {"price: a currency with room for the number only", "txtPrezzo01", "12345", "12,50 EUR", "1234512,50",
             "<unchanged>", "<unchanged>"},
            {"price: blanks and an exponent", "txtPrezzo01", "", " 1e3 ", "13", " 1e3 ", " 1e3 "},
            // txtQuant01: the same, six characters.
            {"quantity: a point with one place left", "txtQuant01", "12345", "9.5", "123459", "<unchanged>",
             "<unchanged>"},
            {"quantity: decimals longer than the box", "txtQuant01", "", "1250,75", "1250,7", "<unchanged>", "<unchanged>"},
            {"quantity: a million", "txtQuant01", "", "1000000", "100000", "<unchanged>", "<unchanged>"},
            {"quantity: leading zeros", "txtQuant01", "", "0012", "0012", "0012", "0012"},
            {"quantity: a sign", "txtQuant01", "", "-0,4", "0,4", "-0,4", "-0,4"},
            // A cell of the customer export grid: any character, one line.
            {"grid cell: a copied address", "grid cell", "", "MILANO\r\nFINE", "MILANOFINE", "MILANOFINE", "MILANOFINE"},
            // Control characters (\u2400 stands for a NUL): a Tab brought in becomes a blank, the others go.
            {"text edit: a Tab, a NUL, a vertical tab, a form feed", "txtCapCliente", "", "A\tB\u2400C\vD\fE", "ABCDE",
             "A BCDE", "A BCDE"},
            {"grid cell: a Tab and a NUL", "grid cell", "", "X\tY\u2400Z", "XYZ", "X YZ", "X YZ"},
            {"digits: a Tab inside", "txtIvaCliente", "", "12\t34", "1234", "<unchanged>", "<unchanged>"},
            // The C1 control characters go too, the five the code page would keep as bytes among them.
            {"text edit: C1 controls", "txtCapCliente", "", "A\u0081B\u008DC\u008FD\u0090E\u009DF\u0085\u0080\u009F",
             "ABCDEF", "ABCDEF", "ABCDEF"},
            {"grid cell: C1 controls", "grid cell", "", "X\u0081Y\u009DZ", "XYZ", "XYZ", "XYZ"},
            {"digits: a C1 control inside", "txtIvaCliente", "", "12\u008F34", "1234", "1234", "1234"},
        };
        const auto text = [](const char *s) { return QString::fromUtf8(s).replace(QChar(0x2400), QChar(0)); };
        for (const Case &c : cases)
            for (const char *route : Routes)
                QTest::addRow("%s, %s", c.name, route)
                    << QString::fromLatin1(route) << QString::fromLatin1(c.box) << text(c.before) << text(c.brought)
                    << text(c.byKeys) << text(c.pasted) << text(c.committed);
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
