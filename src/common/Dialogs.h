#pragma once
// Every message box, question, input box, file dialog, print dialog, progress dialog and
// shell-open of the program goes through these functions. A test replaces the backend with scripted answers,
// so nothing ever waits on a modal box.
#include "common/data/Messages.h"

#include <QString>
#include <QUrl>
#include <atomic>
#include <functional>
#include <memory>

class QFileDialog;
class QInputDialog;
class QMessageBox;
class QPrinter;
class QProgressDialog;
class QWidget;

// Message box of a kind with OK and Cancel; the answer is not read.
void NoticeDialog(NoticeKind kind, const QString &text);
// Yes/No confirmation; true unless the answer is No.
bool QuestionDialog(const QString &text);
// Text with OK alone.
void PlainMessage(const QString &text);
// One-line input box with an editable preset answer; false when cancelled (value untouched).
bool InputBox(const QString &caption, const QString &prompt, QString &value);
// File-open dialog starting in folder (the user's home folder when empty); filter in the
// "Description (*.a;*.b)|*.a;*.b|..." form; empty when cancelled.
QString OpenFileDialog(const QString &title, const QString &filter, const QString &folder = QString());
// The file-open dialog Qt draws itself behind OpenFileDialog, built but not shown.
std::unique_ptr<QFileDialog> MakeOpenFileDialog(const QString &title, const QString &filter, const QString &folder,
                                                QWidget *owner = nullptr);
// Print dialog on a printer; true when the user confirms.
bool PrintDialog(QPrinter *printer);
// The desktop's "open" action for a path, web page or "mailto:" link. The window goes on at once;
// when the desktop cannot open it (no opener, or the opener ends with a failure), a warning
// names what could not be opened (ShellOpenFailure) as soon as that is known.
void ShellOpen(const QString &command);
// The desktop's opener ("xdg-open", looked up on the PATH) started on the command's target as a
// process of its own, not waited for: opened(true) once it ends well, opened(false) when there is
// none, it cannot start or it ends with a failure. What the real dialogs do for ShellOpen. The
// process is a child of the application object, deleted once it has answered; one still running
// when the application object goes is stopped then, and opened is not called.
void StartDesktopOpener(const QString &command, const std::function<void(bool)> &opened);
// What the shell is handed: the one pair of double quotes around a path is dropped; a web
// address or "mailto:" link stays a link, anything else is a local file.
QUrl ShellTargetUrl(const QString &command);

// How far a task run with a progress dialog has come, and whether it was asked to stop
// ("Annulla"). The task reports and asks from its own thread; the dialog reads and asks to stop
// from the window's.
class TaskProgress
{
public:
    // done of total units (bytes, say); a total below 1 is not known.
    void report(qint64 done, qint64 total)
    {
        m_total = total;
        m_done = done;
        if (onReport)
            onReport(done, total);
    }
    qint64 done() const { return m_done; }
    qint64 total() const { return m_total; }
    void cancel() { m_cancelled = true; }
    bool cancelled() const { return m_cancelled; }
    // Told of every report, on the task's thread, before report returns (a test's script watches
    // the task through it).
    std::function<void(qint64 done, qint64 total)> onReport;

private:
    std::atomic<qint64> m_done{0};
    std::atomic<qint64> m_total{0};
    std::atomic<bool> m_cancelled{false};
};

// Runs task to its end on a thread of its own and returns once it has ended. Meanwhile the
// windows keep painting but take no input; when the task lasts longer than ProgressDialogDelayMs,
// a modal progress dialog shows text, a bar following the task's reports and "Annulla". Whatever
// makes the dialog go ("Annulla", Escape, its close button, reject() or done()) asks the task to
// stop (TaskProgress::cancelled) — the task decides where it can stop — and the windows take no
// input until it has.
void RunWithProgress(const QString &text, const std::function<void(TaskProgress &)> &task);
inline constexpr int ProgressDialogDelayMs = 500;
// What the real dialogs do for RunWithProgress.
void RunWithProgressDialog(const QString &text, const std::function<void(TaskProgress &)> &task);

// The platform message boxes behind the three functions above, built but not shown (their
// buttons speak Italian once Qt's translations are installed).
std::unique_ptr<QMessageBox> MakeNoticeBox(NoticeKind kind, const QString &text, QWidget *owner = nullptr);
std::unique_ptr<QMessageBox> MakeQuestionBox(const QString &text, QWidget *owner = nullptr);
std::unique_ptr<QMessageBox> MakePlainMessageBox(const QString &text, QWidget *owner = nullptr);
// The input box behind InputBox, built but not shown: at least TitleBarRoom(caption) wide, so
// its caption shows whole in the title bar.
std::unique_ptr<QInputDialog> MakeInputBox(const QString &caption, const QString &prompt, const QString &value,
                                           QWidget *owner = nullptr);
// The progress dialog behind RunWithProgress, built but not shown: text, a bar and "Annulla".
std::unique_ptr<QProgressDialog> MakeProgressDialog(const QString &text, QWidget *owner = nullptr);
// The width a window needs to show caption whole in its title bar, beside the bar's icon and
// buttons.
int TitleBarRoom(const QString &caption);

class DialogBackend
{
public:
    virtual ~DialogBackend() = default;
    virtual void notice(NoticeKind kind, const QString &text) = 0;
    virtual bool question(const QString &text) = 0;
    virtual void plainMessage(const QString &text) = 0;
    virtual bool inputBox(const QString &caption, const QString &prompt, QString &value) = 0;
    virtual QString openFile(const QString &title, const QString &filter, const QString &folder) = 0;
    virtual bool printDialog(QPrinter *printer) = 0;
    // Hands the command to the desktop; opened(false) when it could not be opened, at once or
    // later, opened(true) when it was.
    virtual void shellOpen(const QString &command, const std::function<void(bool)> &opened) = 0;
    // Runs the task to its end, showing its progress; see RunWithProgress. Unless a backend says
    // otherwise, the task runs on the spot with nothing shown and is never asked to stop.
    virtual void runWithProgress(const QString &text, const std::function<void(TaskProgress &)> &task);
};

// Replaces the backend (a test's script); nullptr restores the real dialogs.
void SetDialogBackend(DialogBackend *backend);
DialogBackend *CurrentDialogBackend();
