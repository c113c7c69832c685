#pragma once
// The two ways windows live: long-lived windows shown and hidden for the whole run, and
// dialogs that their caller creates afresh, shows modally and destroys. Both release the focus
// before they go: the focused control's exit rule runs while every control of the window is
// whole, never while the children are being deleted. An exit rule therefore works on controls
// (which it captures), not on the window object, which is partly gone by then.
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <functional>

// A long-lived window: opens maximised with the ordinary title bar; its show handler runs each
// time it is shown, and closing it from the title bar runs its own close handling.
class TMainForm : public QWidget
{
    Q_OBJECT
public:
    // A fixed-size long-lived window (the login, the password change) passes maximised false.
    explicit TMainForm(const QString &caption, bool maximised = true, QWidget *parent = nullptr);
    ~TMainForm() override;
    bool opensMaximised() const { return m_maximised; }
    virtual void FormShow() {}
    // What closing does (title bar or the window's own exit control).
    virtual void FormClose() {}
    // The window shown in this one's place when it closes (the start-up that creates the window
    // set names it; a window without one is only hidden).
    void setShownOnClosing(QWidget *w) { m_shownOnClosing = w; }
    QWidget *shownOnClosing() const { return m_shownOnClosing; }

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    // Leaves this window for the one shown on closing.
    void ShowClosingTarget();

private:
    bool m_maximised;
    QPointer<QWidget> m_shownOnClosing;
};

// A dialog: fixed size, single border, no title-bar buttons; Escape does nothing, so it closes
// only through its own buttons (closeForm).
class TDialogForm : public QDialog
{
    Q_OBJECT
public:
    TDialogForm(QWidget *owner, const QString &caption, int width, int height);
    ~TDialogForm() override;
    // Releases the focus first, so that the focused edit's exit rule runs within the dialog.
    void closeForm();
    void reject() override {}
    virtual void FormShow() {}

protected:
    void showEvent(QShowEvent *e) override;
};

// Takes the focus away from the window's focused control, so that its exit rule runs now.
void ReleaseFocus(QWidget *window);

// Moving between long-lived windows: the window left releases the focus (its focused control's
// exit rule runs), the target is shown, then the window left is hidden.
void ShowInstead(QWidget *target, QWidget *left);
// Shows a long-lived window the way it opens (maximised for the main windows).
void ShowForm(QWidget *w);

// Shows a dialog modally. A test installs a hook that drives the dialog instead of waiting
// (the hook shows it without a modal loop, works its controls and returns).
void ShowModal(QDialog *dialog);
void SetModalHook(std::function<void(QDialog *)> hook);

// Ends the program (the event loop stops); a test reads whether it was asked.
void TerminateApplication();
bool ApplicationTerminated();
void ResetApplicationTerminated();
