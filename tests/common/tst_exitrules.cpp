// A box's exit rule runs when the focus moves to another place of its own window (Tab, a click,
// the program's own move, the window releasing the focus as it goes) and never when a message
// box, another window or a menu takes the focus: what the user typed stays as typed then.
#include "common/Controls.h"
#include "common/FormKit.h"
#include "common/Forms.h"
#include "support/WindowTools.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <memory>

namespace {

// A window with the three kinds of box that have exit rules, and a plain edit to move to.
struct ExitRuleWindow
{
    ExitRuleWindow()
    {
        window.resize(400, 200);
        edit = MakeEdit(&window, "txtNumero", 10, 10, 100, 22);
        edit->OnExit = [this] { edit->setText(QStringLiteral("edit left")); };
        province = MakeProvinceBox(&window, "txtProv", 10, 60, 60, QStringLiteral("Prov."), true);
        ruled = MakeEdit(&window, "txtRegola", 10, 100, 100, 22);
        WireFieldInputs({{ruled, 0, KeyFilter::Any, TextSteps::None, TextSteps::None, TextSteps::None,
                          [](const QString &) { return QStringLiteral("rule ran"); }}});
        other = MakeEdit(&window, "txtAltro", 10, 140, 100, 22);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    QWidget window;
    TEdit *edit = nullptr, *ruled = nullptr, *other = nullptr;
    QComboBox *province = nullptr;
};

// The focus leaves box by one route.
enum class Route { Tab, Click, ProgramMove, Release, OtherWindow, Popup };

void Leave(ExitRuleWindow &w, QWidget *box, Route route)
{
    switch (route) {
    case Route::Tab:
        w.other->setFocus(Qt::TabFocusReason);
        break;
    case Route::Click:
        QTest::mouseClick(w.other, Qt::LeftButton);
        break;
    case Route::ProgramMove:
        w.other->setFocus(Qt::OtherFocusReason);
        break;
    case Route::Release:
        ReleaseFocus(&w.window);
        break;
    case Route::OtherWindow:
        TakeFocusAsMessageBox(&w.window);
        break;
    case Route::Popup: {
        QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(box, &out);
        break;
    }
    }
}

} // namespace

Q_DECLARE_METATYPE(Route)

class TestExitRules : public QObject
{
    Q_OBJECT
private slots:
    void exitRuleRunsOnlyWithinTheWindow_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<bool>("runs");
        QTest::newRow("Tab") << Route::Tab << true;
        QTest::newRow("click on another control") << Route::Click << true;
        QTest::newRow("the program's move") << Route::ProgramMove << true;
        QTest::newRow("the window releasing the focus") << Route::Release << true;
        QTest::newRow("a message box or another window") << Route::OtherWindow << false;
        QTest::newRow("a menu") << Route::Popup << false;
    }
    void exitRuleRunsOnlyWithinTheWindow()
    {
        QFETCH(Route, route);
        QFETCH(bool, runs);
        ExitRuleWindow w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        struct Box { QWidget *box; QLineEdit *text; QString typed, ruled; };
        const Box boxes[] = {{w.edit, w.edit, QStringLiteral("1,2,3"), QStringLiteral("edit left")},
                             {w.province, w.province->lineEdit(), QStringLiteral("mi"), QStringLiteral("MI")},
                             {w.ruled, w.ruled, QStringLiteral("abc"), QStringLiteral("rule ran")}};
        for (const Box &b : boxes) {
            b.box->setFocus(Qt::MouseFocusReason);
            QVERIFY(b.box->hasFocus());
            b.text->setText(b.typed);
            Leave(w, b.box, route);
            QCOMPARE(b.text->text(), runs ? b.ruled : b.typed);
        }
    }

    // A dialog closed through its own button releases the focus first: the focused edit's exit
    // rule runs while the dialog is whole.
    void dialogClosingRunsTheExitRule()
    {
        TDialogForm dialog(nullptr, QStringLiteral("Prova"), 300, 100);
        TEdit *edit = MakeEdit(&dialog, "txtNumero", 10, 10, 100, 22);
        edit->OnExit = [edit] { edit->setText(QStringLiteral("left")); };
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        edit->setFocus(Qt::MouseFocusReason);
        edit->setText(QStringLiteral("typed"));
        dialog.closeForm();
        QCOMPARE(edit->text(), QStringLiteral("left"));
    }
};

QTEST_MAIN(TestExitRules)
#include "tst_exitrules.moc"
