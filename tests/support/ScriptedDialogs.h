#pragma once
// Scripted answers for every dialog of the program, installed for the life of the object.
#include "common/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

struct DialogCall
{
    enum Type { Notice, Question, Plain, Input, OpenFile, Print, Shell, Progress } type;
    NoticeKind kind = NoticeKind::Information; // notices only
    QString text;                              // message, question, prompt, title, command or progress text
};

class ScriptedDialogs : public DialogBackend
{
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Answers, used in order; when a queue is empty: questions Yes, input boxes cancelled,
    // file dialogs cancelled, print dialogs confirmed.
    QList<bool> questionAnswers;
    QList<QString> inputAnswers; // a null QString cancels
    QStringList openFileAnswers;
    // The folders the file dialogs started in, in order.
    QStringList openFileFolders;
    QList<bool> printAnswers;
    // Whether the desktop opens what it is handed, used in order; when empty it does.
    QList<bool> shellAnswers;
    // When set, what the shell is handed goes to the desktop's real opener (the one first on the
    // PATH), whose outcome comes when it ends; shellAnswers are not used.
    bool desktopOpener = false;
    // The answers the shell-open calls got, in the order they came (an opener's when it ends).
    QList<bool> shellOutcomes;
    // When set, a confirmed print dialog sends the job to this PDF file instead of a printer.
    QString printToFile;
    // What the user chooses in a confirmed print dialog (the colour mode, a page range),
    // applied to its printer.
    std::function<void(QPrinter &)> printChoices;

    // Progress runs: the task runs to its end on a thread of its own before the call returns, with
    // no dialog; "Annulla" is pressed once the task has made this many reports (0: before it
    // starts), or never when negative.
    int progressCancelAfter = -1;
    // How far the tasks had come at each of their reports, in order.
    QList<qint64> progressReports;

    QList<DialogCall> calls;
    // Runs while a notice is up (after it is recorded): a test makes the box take the focus, as
    // a real message box does.
    std::function<void()> whileNoticeShown;

    void clear() { calls.clear(); }
    // The texts of the calls of one type, in order.
    QStringList texts(DialogCall::Type type) const;
    // The last notice (kind and text); a test fails when there is none.
    DialogCall lastNotice() const;
    int count(DialogCall::Type type) const;

    void notice(NoticeKind kind, const QString &text) override;
    bool question(const QString &text) override;
    void plainMessage(const QString &text) override;
    bool inputBox(const QString &caption, const QString &prompt, QString &value) override;
    QString openFile(const QString &title, const QString &filter, const QString &folder) override;
    bool printDialog(QPrinter *printer) override;
    void shellOpen(const QString &command, const std::function<void(bool)> &opened) override;
    void runWithProgress(const QString &text, const std::function<void(TaskProgress &)> &task) override;

private:
    // An opener that ends after the script is gone answers nothing.
    std::shared_ptr<int> m_alive = std::make_shared<int>();
};
