#include "common/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QShowEvent>

namespace {
// A title bar without minimise, maximise or close buttons over a size the user cannot change.
// Under X11 Qt turns these hints into Motif hints that allow moving only, which window
// managers that honour them show as a title bar without buttons.
constexpr Qt::WindowFlags kFixedBorder =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

std::function<void(QDialog *)> g_modalHook;
bool g_terminated = false;

// The box that has the focus when its window opens shows its text selected, as a box reached
// with Tab does: what the user types replaces it.
void SelectOpeningFocusText(QWidget *window)
{
    auto *edit = qobject_cast<QLineEdit *>(window->focusWidget());
    if (edit && window->isAncestorOf(edit))
        edit->selectAll();
}
}

TMainForm::TMainForm(const QString &caption, bool maximised, QWidget *parent)
    : QWidget(parent, maximised ? Qt::Window : Qt::Window | kFixedBorder),
      m_maximised(maximised)
{
    setWindowTitle(caption);
    if (maximised)
        resize(1024, 740);
}

TMainForm::~TMainForm() { ReleaseFocus(this); }

void TMainForm::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous()) {
        FormShow();
        SelectOpeningFocusText(this);
    }
}

void TMainForm::closeEvent(QCloseEvent *e)
{
    // The window is hidden by its own close handling, never destroyed.
    e->ignore();
    FormClose();
}

TDialogForm::TDialogForm(QWidget *owner, const QString &caption, int width, int height)
    : QDialog(owner, Qt::Dialog | kFixedBorder)
{
    setWindowTitle(caption);
    setFixedSize(width, height);
    setModal(true);
}

TDialogForm::~TDialogForm() { ReleaseFocus(this); }

void TDialogForm::closeForm()
{
    ReleaseFocus(this);
    done(0);
}

void TDialogForm::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous()) {
        FormShow();
        SelectOpeningFocusText(this);
    }
}

void ReleaseFocus(QWidget *window)
{
    QWidget *focused = QApplication::focusWidget();
    if (focused && window->isAncestorOf(focused))
        focused->clearFocus();
}

void ShowForm(QWidget *w)
{
    auto *form = qobject_cast<TMainForm *>(w);
    if (form && form->opensMaximised())
        w->showMaximized();
    else
        w->show();
}

void TMainForm::ShowClosingTarget() { ShowInstead(m_shownOnClosing, this); }

void ShowInstead(QWidget *target, QWidget *left)
{
    // The window left releases the focus while it is still the active one, so the focused
    // control's exit rule runs (another window taking the focus would not run it).
    if (left && left != target)
        ReleaseFocus(left);
    if (target)
        ShowForm(target);
    if (left && left != target)
        left->hide();
}

void ShowModal(QDialog *dialog)
{
    if (g_modalHook) {
        g_modalHook(dialog);
        // As after a modal loop, the dialog is hidden before its caller destroys it, so no exit
        // rule of its edits runs on a half-destroyed window.
        dialog->hide();
        return;
    }
    dialog->exec();
}

void SetModalHook(std::function<void(QDialog *)> hook) { g_modalHook = std::move(hook); }

void TerminateApplication()
{
    g_terminated = true;
    QCoreApplication::quit();
}

bool ApplicationTerminated() { return g_terminated; }
void ResetApplicationTerminated() { g_terminated = false; }
