#include "common/Dialogs.h"

#include "common/data/Messages.h"
#include "common/data/ProgramFolder.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <thread>

namespace {

QWidget *ActiveOwner() { return QApplication::activeWindow(); }

const QString kTitle = QStringLiteral("Velmora");

// "Descrizione (*.a; *.b)|*.a;*.b|..." to Qt's "Descrizione (*.a *.b);;...".
QString QtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i].section(QLatin1Char('('), 0, 0).trimmed();
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << QStringLiteral("%1 (%2)").arg(desc, patterns.simplified());
    }
    return out.join(QStringLiteral(";;"));
}

// The desktop's opener of one shell-open, a child of the application object: deleted when it
// has answered, and by the application when the program ends first. Going with the program it
// gives no answer (its signals are let go before it is stopped: nothing is told while the
// program ends) and leaves no opener of its own running.
class DesktopOpenerProcess : public QProcess
{
public:
    using QProcess::QProcess;
    ~DesktopOpenerProcess() override
    {
        disconnect();
        if (state() != QProcess::NotRunning) {
            kill();
            waitForFinished(5000);
        }
    }
};

class RealDialogs : public DialogBackend
{
public:
    void notice(NoticeKind kind, const QString &text) override { MakeNoticeBox(kind, text, ActiveOwner())->exec(); }
    bool question(const QString &text) override
    {
        return MakeQuestionBox(text, ActiveOwner())->exec() != QMessageBox::No;
    }
    void plainMessage(const QString &text) override { MakePlainMessageBox(text, ActiveOwner())->exec(); }
    bool inputBox(const QString &caption, const QString &prompt, QString &value) override
    {
        std::unique_ptr<QInputDialog> box = MakeInputBox(caption, prompt, value, ActiveOwner());
        if (box->exec() != QDialog::Accepted)
            return false;
        value = box->textValue();
        return true;
    }
    QString openFile(const QString &title, const QString &filter, const QString &folder) override
    {
        std::unique_ptr<QFileDialog> dialog = MakeOpenFileDialog(title, filter, folder, ActiveOwner());
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return QString();
        return dialog->selectedFiles().constFirst();
    }
    bool printDialog(QPrinter *printer) override
    {
        QPrintDialog dialog(printer, ActiveOwner());
        return dialog.exec() == QDialog::Accepted;
    }
    void shellOpen(const QString &command, const std::function<void(bool)> &opened) override
    {
        StartDesktopOpener(command, opened);
    }
    void runWithProgress(const QString &text, const std::function<void(TaskProgress &)> &task) override
    {
        RunWithProgressDialog(text, task);
    }
};

RealDialogs g_real;
DialogBackend *g_backend = nullptr;

DialogBackend &Backend() { return g_backend ? *g_backend : g_real; }

} // namespace

std::unique_ptr<QMessageBox> MakeNoticeBox(NoticeKind kind, const QString &text, QWidget *owner)
{
    const QMessageBox::Icon icon = kind == NoticeKind::Information ? QMessageBox::Information
                                   : kind == NoticeKind::Warning   ? QMessageBox::Warning
                                                                   : QMessageBox::Critical;
    return std::make_unique<QMessageBox>(icon, kTitle, text, QMessageBox::Ok | QMessageBox::Cancel, owner);
}

std::unique_ptr<QMessageBox> MakeQuestionBox(const QString &text, QWidget *owner)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, kTitle, text, QMessageBox::Yes | QMessageBox::No, owner);
    box->button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
    return box;
}

std::unique_ptr<QMessageBox> MakePlainMessageBox(const QString &text, QWidget *owner)
{
    return std::make_unique<QMessageBox>(QMessageBox::NoIcon, kTitle, text, QMessageBox::Ok, owner);
}

std::unique_ptr<QFileDialog> MakeOpenFileDialog(const QString &title, const QString &filter, const QString &folder,
                                                QWidget *owner)
{
    auto dialog = std::make_unique<QFileDialog>(owner, title, folder.isEmpty() ? HomeStartFolder() : folder, QtFilter(filter));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // The dialog Qt draws itself, in the program's language: the desktop's own dialog may speak
    // another one.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    return dialog;
}

std::unique_ptr<QProgressDialog> MakeProgressDialog(const QString &text, QWidget *owner)
{
    auto dialog = std::make_unique<QProgressDialog>(text, QStringLiteral("Annulla"), 0, 1000, owner);
    dialog->setWindowTitle(kTitle);
    dialog->setWindowModality(Qt::ApplicationModal);
    // Shown and hidden by its caller alone: never on its own after a guess of the time left, and
    // not reset at the end of the bar.
    dialog->setMinimumDuration(std::numeric_limits<int>::max());
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumWidth(TitleBarRoom(text));
    return dialog;
}

void RunWithProgressDialog(const QString &text, const std::function<void(TaskProgress &)> &task)
{
    TaskProgress progress;
    QEventLoop loop;
    std::atomic<bool> ended{false};
    std::thread worker([&] {
        task(progress);
        ended = true;
        // Set before the loop is woken: a loop that finds it unset will still be woken.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // A moment without a dialog: the windows paint, but a click meant for them is not taken
    // while the task may still change what they show.
    QTimer::singleShot(ProgressDialogDelayMs, &loop, &QEventLoop::quit);
    if (!ended)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!ended) {
        std::unique_ptr<QProgressDialog> dialog = MakeProgressDialog(text, QApplication::activeWindow());
        auto follow = [&progress, bar = dialog.get()] {
            const qint64 total = progress.total();
            if (total > 0)
                bar->setValue(int(std::min<qint64>(1000, progress.done() * 1000 / total)));
        };
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, dialog.get(), follow);
        ticks.start(100);
        // Every way the dialog goes away asks the task to stop: "Annulla", the close button and
        // Escape on the active dialog cancel it; Escape that reaches it before it is active, and
        // reject() or done() from code, only finish it (it hides without cancelling).
        auto stop = [&progress, &loop] {
            progress.cancel();
            loop.quit();
        };
        QObject::connect(dialog.get(), &QProgressDialog::canceled, &loop, stop);
        QObject::connect(dialog.get(), &QDialog::finished, &loop, stop);
        follow();
        dialog->show();
        loop.exec();
        ticks.stop();
        // Stopped: the dialog is gone, and the task ends where it can; until then nothing is taken.
        while (!ended)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    worker.join();
}

int TitleBarRoom(const QString &caption)
{
    // Title bars draw their caption in a bold face of the desktop's font; the icon on the left and
    // the buttons on the right take about 140 pixels more.
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(caption) + 140;
}

std::unique_ptr<QInputDialog> MakeInputBox(const QString &caption, const QString &prompt, const QString &value, QWidget *owner)
{
    auto box = std::make_unique<QInputDialog>(owner);
    box->setWindowTitle(caption);
    box->setLabelText(prompt);
    box->setInputMode(QInputDialog::TextInput);
    box->setTextValue(value);
    // The box's layout sizes it to its contents: the answer's edit takes the width the caption needs.
    if (auto *edit = box->findChild<QLineEdit *>())
        edit->setMinimumWidth(TitleBarRoom(caption));
    return box;
}

QUrl ShellTargetUrl(const QString &command)
{
    QString target = command;
    if (target.size() >= 2 && target.startsWith(QLatin1Char('"')) && target.endsWith(QLatin1Char('"')))
        target = target.mid(1, target.size() - 2);
    if (target.contains(QStringLiteral("://")) || target.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        return QUrl(target);
    return QUrl::fromLocalFile(target);
}

void StartDesktopOpener(const QString &command, const std::function<void(bool)> &opened)
{
    // The desktop's own opening call reports success as soon as the opener starts; the opener
    // finds out only afterwards that no program takes the target. Its exit status is the answer.
    const QUrl target = ShellTargetUrl(command);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty() || !target.isValid() || target.isEmpty()) {
        opened(false);
        return;
    }
    auto *process = new DesktopOpenerProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({QString::fromLatin1(target.toEncoded())});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // One answer: a start that fails ends there; anything else ends in finished.
    QObject::connect(process, &QProcess::errorOccurred, process, [process, opened](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->disconnect();
        process->deleteLater();
        opened(false);
    });
    QObject::connect(process, &QProcess::finished, process, [process, opened](int code, QProcess::ExitStatus status) {
        process->disconnect();
        process->deleteLater();
        opened(status == QProcess::NormalExit && code == 0);
    });
    process->start();
}

void DialogBackend::runWithProgress(const QString &, const std::function<void(TaskProgress &)> &task)
{
    TaskProgress progress;
    task(progress);
}

void SetDialogBackend(DialogBackend *backend) { g_backend = backend; }
DialogBackend *CurrentDialogBackend() { return &Backend(); }

void NoticeDialog(NoticeKind kind, const QString &text) { Backend().notice(kind, text); }
bool QuestionDialog(const QString &text) { return Backend().question(text); }
void PlainMessage(const QString &text) { Backend().plainMessage(text); }
bool InputBox(const QString &caption, const QString &prompt, QString &value) { return Backend().inputBox(caption, prompt, value); }
QString OpenFileDialog(const QString &title, const QString &filter, const QString &folder)
{
    return Backend().openFile(title, filter, folder.isEmpty() ? HomeStartFolder() : folder);
}
bool PrintDialog(QPrinter *printer) { return Backend().printDialog(printer); }
void RunWithProgress(const QString &text, const std::function<void(TaskProgress &)> &task)
{
    Backend().runWithProgress(text, task);
}
void ShellOpen(const QString &command)
{
    const QUrl target = ShellTargetUrl(command);
    Backend().shellOpen(command, [target](bool opened) {
        if (!opened)
            NoticeDialog(NoticeKind::Warning, ShellOpenFailure(target));
    });
}
