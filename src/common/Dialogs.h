#pragma once
// Every message box, question, input box, file dialog, print dialog and shell-open of the
// program goes through these functions. A test replaces the backend with scripted answers,
// so nothing ever waits on a modal box.
#include "common/data/Messages.h"

#include <QString>
#include <QUrl>
#include <memory>

class QMessageBox;
class QPrinter;
class QWidget;

// Message box of a kind with OK and Cancel; the answer is not read.
void NoticeDialog(NoticeKind kind, const QString &text);
// Yes/No confirmation; true unless the answer is No.
bool QuestionDialog(const QString &text);
// Text with OK alone.
void PlainMessage(const QString &text);
// One-line input box with an editable preset answer; false when cancelled (value untouched).
bool InputBox(const QString &caption, const QString &prompt, QString &value);
// File-open dialog; filter in the "Description (*.a;*.b)|*.a;*.b|..." form; empty when cancelled.
QString OpenFileDialog(const QString &title, const QString &filter);
// Print dialog on a printer; true when the user confirms.
bool PrintDialog(QPrinter *printer);
// The desktop's "open" action for a path, web page or "mailto:" link; the result is ignored.
void ShellOpen(const QString &command);
// What the shell is handed: the one pair of double quotes around a path is dropped; a web
// address or "mailto:" link stays a link, anything else is a local file.
QUrl ShellTargetUrl(const QString &command);

// The platform message boxes behind the three functions above, built but not shown (their
// buttons speak Italian once Qt's translations are installed).
std::unique_ptr<QMessageBox> MakeNoticeBox(NoticeKind kind, const QString &text, QWidget *owner = nullptr);
std::unique_ptr<QMessageBox> MakeQuestionBox(const QString &text, QWidget *owner = nullptr);
std::unique_ptr<QMessageBox> MakePlainMessageBox(const QString &text, QWidget *owner = nullptr);

class DialogBackend
{
public:
    virtual ~DialogBackend() = default;
    virtual void notice(NoticeKind kind, const QString &text) = 0;
    virtual bool question(const QString &text) = 0;
    virtual void plainMessage(const QString &text) = 0;
    virtual bool inputBox(const QString &caption, const QString &prompt, QString &value) = 0;
    virtual QString openFile(const QString &title, const QString &filter) = 0;
    virtual bool printDialog(QPrinter *printer) = 0;
    virtual void shellOpen(const QString &command) = 0;
};

// Replaces the backend (a test's script); nullptr restores the real dialogs.
void SetDialogBackend(DialogBackend *backend);
DialogBackend *CurrentDialogBackend();
