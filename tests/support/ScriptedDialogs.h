#pragma once
// Scripted answers for every dialog of the program, installed for the life of the object.
#include "common/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct DialogCall
{
    enum Type { Notice, Question, Plain, Input, OpenFile, Print, Shell } type;
    NoticeKind kind = NoticeKind::Information; // notices only
    QString text;                              // message, question, prompt, title or command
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
    // When set, a confirmed print dialog sends the job to this PDF file instead of a printer.
    QString printToFile;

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
    bool shellOpen(const QString &command) override;
};
