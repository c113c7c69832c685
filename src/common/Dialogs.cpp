#include "common/Dialogs.h"

#include "common/data/Messages.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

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
        bool ok = false;
        const QString answer = QInputDialog::getText(ActiveOwner(), caption, prompt, QLineEdit::Normal, value, &ok);
        if (ok)
            value = answer;
        return ok;
    }
    QString openFile(const QString &title, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(ActiveOwner(), title, QString(), QtFilter(filter));
    }
    bool printDialog(QPrinter *printer) override
    {
        QPrintDialog dialog(printer, ActiveOwner());
        return dialog.exec() == QDialog::Accepted;
    }
    void shellOpen(const QString &command) override
    {
        QDesktopServices::openUrl(ShellTargetUrl(command));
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

QUrl ShellTargetUrl(const QString &command)
{
    QString target = command;
    if (target.size() >= 2 && target.startsWith(QLatin1Char('"')) && target.endsWith(QLatin1Char('"')))
        target = target.mid(1, target.size() - 2);
    if (target.contains(QStringLiteral("://")) || target.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        return QUrl(target);
    return QUrl::fromLocalFile(target);
}

void SetDialogBackend(DialogBackend *backend) { g_backend = backend; }
DialogBackend *CurrentDialogBackend() { return &Backend(); }

void NoticeDialog(NoticeKind kind, const QString &text) { Backend().notice(kind, text); }
bool QuestionDialog(const QString &text) { return Backend().question(text); }
void PlainMessage(const QString &text) { Backend().plainMessage(text); }
bool InputBox(const QString &caption, const QString &prompt, QString &value) { return Backend().inputBox(caption, prompt, value); }
QString OpenFileDialog(const QString &title, const QString &filter) { return Backend().openFile(title, filter); }
bool PrintDialog(QPrinter *printer) { return Backend().printDialog(printer); }
void ShellOpen(const QString &command) { Backend().shellOpen(command); }
