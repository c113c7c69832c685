/*
 * Stands in for the program's dialogs while it lives: each call is appended to calls, then
 * answered from the front of its queue, with a fixed answer when that queue is empty. Shell opens
 * may instead go to the desktop opener, whose late answer is dropped once the object is gone.
 * Progress tasks run on a worker thread that is joined before the call returns.
 */
#include "support/ScriptedDialogs.h"

#include <QPrinter>

#include <thread>

ScriptedDialogs::ScriptedDialogs() { SetDialogBackend(this); }
// Unregisters by installing a null backend, so later dialog calls do not reach a destroyed object.
ScriptedDialogs::~ScriptedDialogs() { SetDialogBackend(nullptr); }

QStringList ScriptedDialogs::texts(DialogCall::Type type) const
{
    QStringList out;
    for (const DialogCall &c : calls)
        if (c.type == type)
            out << c.text;
    return out;
}

DialogCall ScriptedDialogs::lastNotice() const
{
    for (auto it = calls.crbegin(); it != calls.crend(); ++it)
        if (it->type == DialogCall::Notice)
            return *it;
    return DialogCall{DialogCall::Notice, NoticeKind::Information, QStringLiteral("<no notice>")};
}

int ScriptedDialogs::count(DialogCall::Type type) const
{
    int n = 0;
    for (const DialogCall &c : calls)
        n += c.type == type;
    return n;
}

void ScriptedDialogs::notice(NoticeKind kind, const QString &text)
{
    calls.append({DialogCall::Notice, kind, text});
    if (whileNoticeShown)
        whileNoticeShown();
}

bool ScriptedDialogs::question(const QString &text)
{
    calls.append({DialogCall::Question, NoticeKind::Information, text});
    return questionAnswers.isEmpty() ? true : questionAnswers.takeFirst();
}

void ScriptedDialogs::plainMessage(const QString &text) { calls.append({DialogCall::Plain, NoticeKind::Information, text}); }

bool ScriptedDialogs::inputBox(const QString &caption, const QString &prompt, QString &value)
{
    calls.append({DialogCall::Input, NoticeKind::Information, prompt});
    if (inputAnswers.isEmpty())
        return false;
    const QString a = inputAnswers.takeFirst();
    // Only a null string cancels; an empty but non-null string is an answer and sets value to "".
    if (a.isNull())
        return false;
    value = a;
    return true;
}

QString ScriptedDialogs::openFile(const QString &title, const QString &filter, const QString &folder)
{
    openFileFolders << folder;
    calls.append({DialogCall::OpenFile, NoticeKind::Information, title});
    return openFileAnswers.isEmpty() ? QString() : openFileAnswers.takeFirst();
}

bool ScriptedDialogs::printDialog(QPrinter *printer)
{
    calls.append({DialogCall::Print, NoticeKind::Information, QString()});
    const bool ok = printAnswers.isEmpty() ? true : printAnswers.takeFirst();
    if (ok && printer && !printToFile.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printToFile);
    }
    // The PDF redirection above happens first, so printChoices applies to the printer as
    // redirected.
    if (ok && printer && printChoices)
        printChoices(*printer);
    return ok;
}

void ScriptedDialogs::shellOpen(const QString &command, const std::function<void(bool)> &opened)
{
    calls.append({DialogCall::Shell, NoticeKind::Information, command});
    // The weak copy expires when m_alive dies with this object, so an opener that ends later
    // records and reports nothing.
    const std::weak_ptr<int> alive = m_alive;
    const auto answer = [this, alive, opened](bool ok) {
        if (alive.expired())
            return;
        shellOutcomes << ok;
        opened(ok);
    };
    if (desktopOpener)
        StartDesktopOpener(command, answer);
    else
        answer(shellAnswers.isEmpty() ? true : shellAnswers.takeFirst());
}

void ScriptedDialogs::runWithProgress(const QString &text, const std::function<void(TaskProgress &)> &task)
{
    calls.append({DialogCall::Progress, NoticeKind::Information, text});
    TaskProgress progress;
    int reports = 0;
    // Runs on the task's thread; the lists are read only after the join below.
    progress.onReport = [this, &progress, &reports](qint64 done, qint64) {
        progressReports << done;
        // With progressCancelAfter 3, cancel fires at the third report. A negative value never
        // matches, since the count starts at 1.
        if (++reports == progressCancelAfter)
            progress.cancel();
    };
    // Zero can never match the count above, so this case cancels before the task starts.
    if (progressCancelAfter == 0)
        progress.cancel();
    // Joining keeps progress and reports alive for the lambdas that refer to them.
    std::thread worker([&] { task(progress); });
    worker.join();
}
