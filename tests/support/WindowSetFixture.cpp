#include "support/WindowSetFixture.h"

#include "invoice_editor/Fatture.h"
#include "invoice_services/RevenueChart.h"
#include "invoice_services/Statistiche.h"
#include "quote_editor/Preventivi.h"
#include "registries/Clienti.h"
#include "registries/Fornitori.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/MenuFatture.h"
#include "shell/MenuPreventivi.h"
#include "shell/MenuRiepilogo.h"
#include "shell/Password.h"
#include "warehouse/Magazzino.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <vector>

namespace {

// One control of a long-lived window as it was created.
struct SetControlState
{
    QPointer<QWidget> widget;
    QString text;
    int index = -1;
    bool checked = false;
    bool hidden = false;
    bool disabled = false;
};

struct SetWindowState
{
    QPointer<QWidget> window;
    QString title;
    QPointer<QWidget> focus;
    std::vector<SetControlState> controls;
};

// The set the states were taken from (its main menu: gone when the set is destroyed).
QPointer<QWidget> &SnapshotSet()
{
    static QPointer<QWidget> set;
    return set;
}

std::vector<SetWindowState> &SetStates()
{
    static std::vector<SetWindowState> states;
    return states;
}

QList<QWidget *> LongLivedWindows()
{
    return {frmPassword,       frmAvvio,         frmCambiaPassword, frmClienti,   frmMagazzino,     frmMenuFatture,
            frmStatistiche,    frmFatture,       frmMenuRiepilogo,  frmFornitori, frmMenuPreventivi, frmPreventivi};
}

// A part of a compound control (the edit of a combo box, the bars of a list, the chart's
// scene): the control it belongs to keeps it.
bool IsPartOfControl(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractScrollArea *>(p)
            || qobject_cast<const QAbstractSpinBox *>(p))
            return true;
    return false;
}

// Hidden by a call, not merely inside a window not shown yet.
bool IsHiddenByCall(const QWidget *w)
{
    return w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden);
}

QString TextOfControl(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(w))
        return p->toPlainText();
    if (auto *t = qobject_cast<const QTextEdit *>(w))
        return t->toPlainText();
    return {};
}

SetWindowState TakeWindowState(QWidget *window)
{
    SetWindowState s{window, window->windowTitle(), window->focusWidget(), {}};
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || IsPartOfControl(w, window))
            continue;
        SetControlState c;
        c.widget = w;
        c.text = TextOfControl(w);
        if (auto *combo = qobject_cast<QComboBox *>(w))
            c.index = combo->currentIndex();
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            c.checked = b->isChecked();
        c.hidden = IsHiddenByCall(w);
        c.disabled = w->testAttribute(Qt::WA_ForceDisabled);
        s.controls.push_back(c);
    }
    return s;
}

// The texts go back through the controls' own setters, so what the window derives from a text
// follows; what is hidden or disabled goes back after them.
void RestoreWindowState(const SetWindowState &s)
{
    for (const SetControlState &c : s.controls) {
        QWidget *w = c.widget;
        if (!w)
            continue;
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            if (combo->currentIndex() != c.index)
                combo->setCurrentIndex(c.index);
            if (combo->isEditable() && combo->currentText() != c.text)
                combo->setEditText(c.text);
        } else if (TextOfControl(w) != c.text) {
            if (auto *e = qobject_cast<QLineEdit *>(w))
                e->setText(c.text);
            else if (auto *l = qobject_cast<QLabel *>(w); l && l->pixmap().isNull())
                l->setText(c.text);
            else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
                p->setPlainText(c.text);
            else if (auto *t = qobject_cast<QTextEdit *>(w))
                t->setPlainText(c.text);
        }
        if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isCheckable() && b->isChecked() != c.checked)
            b->setChecked(c.checked);
    }
    for (const SetControlState &c : s.controls) {
        QWidget *w = c.widget;
        if (!w)
            continue;
        if (IsHiddenByCall(w) != c.hidden)
            w->setVisible(!c.hidden);
        if (w->testAttribute(Qt::WA_ForceDisabled) != c.disabled)
            w->setEnabled(!c.disabled);
    }
    if (s.window->windowTitle() != s.title)
        s.window->setWindowTitle(s.title);
    // The window is hidden: this only names the control its next showing focuses.
    if (QWidget *now = s.window->focusWidget(); now != s.focus.data()) {
        if (s.focus)
            s.focus->setFocus(Qt::OtherFocusReason);
        else
            now->clearFocus();
    }
}

// The platform keeps the last active window as the focus window after it is hidden, and a window
// that is the focus window already is not made active again when it is shown: the next case
// would find it shown but not active, its focus nowhere. A window made active and destroyed
// leaves no focus window behind, as destroying the set did.
void ReleaseFocusWindow()
{
    if (!QGuiApplication::focusWindow())
        return;
    QWidget stand;
    stand.setGeometry(0, 0, 8, 8);
    stand.show();
    stand.activateWindow();
    QApplication::setActiveWindow(&stand);
    if (!QTest::qWaitForWindowActive(&stand))
        qWarning("the focus window stays with %s", qPrintable(QGuiApplication::focusWindow()->objectName()));
    stand.hide();
}

void TakeSetStates()
{
    SetStates().clear();
    for (QWidget *window : LongLivedWindows())
        SetStates().push_back(TakeWindowState(window));
    SnapshotSet() = frmAvvio;
}

} // namespace

void ResetWindowSet()
{
    ResetApplicationTerminated();
    if (!frmAvvio) {
        CreateWindowSet();
        HideShownWindows();
        TakeSetStates();
        return;
    }
    HideShownWindows();
    ReleaseFocusWindow();
    if (SnapshotSet().isNull() || SnapshotSet() != frmAvvio) {
        // A set this fixture did not see created: its first state is not known.
        DestroyWindowSet();
        CreateWindowSet();
        HideShownWindows();
        TakeSetStates();
        return;
    }
    for (const SetWindowState &s : SetStates())
        if (s.window)
            RestoreWindowState(s);
    frmStatistiche->ChartStats->setKind(RevenueChartKind::Bars);
}
