#include "shared_dialogs/data/Attachments.h"

#include "common/data/Cp1252.h"
#include "common/data/ProgramFolder.h"
#include "common/data/Text.h"
#include "common/data/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr int kNameCapacity = 250;
} // namespace

QString AttachmentFileField(int n) { return QStringLiteral("File") + TwoDigits(n); }
QString AttachmentDescField(int n) { return QStringLiteral("Desc") + TwoDigits(n); }

QString AttachmentsFolder() { return ProgramFolder() + QStringLiteral("Documenti_Allegati/"); }

QString AttachmentPath(const QString &fileName) { return AttachmentsFolder() + Trim(fileName); }

QString AttachmentOpenCommand(const QString &fileName)
{
    return QLatin1Char('"') + AttachmentPath(fileName) + QLatin1Char('"');
}

bool AttachmentNameFits(const QString &fileName)
{
    const QString name = Trim(fileName);
    return name.size() <= kNameCapacity && IsCp1252(name);
}

bool IsPlainAttachmentName(const QString &fileName)
{
    const QString name = Trim(fileName);
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

QString AttachmentCopyFailedWarning(const QString &why)
{
    return QStringLiteral("Attenzione: non è stato possibile copiare il file nella cartella dei documenti allegati.\r\n\r\n")
           + why;
}

AttachOutcome AttachFile(const QString &source, const std::function<bool()> &confirmOverwrite,
                         const AttachmentCopyRun &runCopy)
{
    AttachOutcome out;
    const QString name = Trim(QFileInfo(source).fileName());
    if (name.isEmpty() || !AttachmentNameFits(name)) {
        out.warning = AttachmentNameRefusedWarning;
        return out;
    }
    // A name "Apri" would refuse later is refused now: the slot would name a file it cannot open.
    if (!IsPlainAttachmentName(name)) {
        out.warning = AttachmentNameNotPlainRefusedWarning;
        return out;
    }
    // Opened before anything else, without waiting, and checked on what was opened: a named
    // pipe would block the copy and a device would fill the disk; only regular files.
    QFile in;
    QString unreadable;
    switch (OpenPickedFile(source, in, &unreadable)) {
    case PickedFileOpen::Opened:
        break;
    case PickedFileOpen::NotRegular:
        out.warning = AttachmentNotRegularWarning;
        return out;
    case PickedFileOpen::Unreadable:
        out.warning = AttachmentCopyFailedWarning(unreadable);
        return out;
    }
    const QString folder = AttachmentsFolder();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        out.warning = AttachmentCopyFailedWarning(
            QStringLiteral("Impossibile creare la cartella \"%1\".").arg(QDir::toNativeSeparators(folder)));
        return out;
    }
    const QString target = AttachmentPath(name);
    const QFileInfo existing(target);
    if (existing.exists()) {
        // The folder's own file chosen again: nothing to copy.
        const QString chosen = QFileInfo(source).canonicalFilePath();
        if (!chosen.isEmpty() && chosen == existing.canonicalFilePath()) {
            out.attached = true;
            out.name = name;
            return out;
        }
        if (!confirmOverwrite()) {
            out.attached = true; // the slot names the file already there
            out.name = name;
            return out;
        }
    }
    QString why;
    // Looked at before the copy starts: the whole file must fit beside the old one, which stays
    // until the new one is complete.
    if (!RoomForCopy(in, target, &why)) {
        out.warning = AttachmentCopyFailedWarning(why);
        return out;
    }
    WholeCopy copied = WholeCopy::Cancelled; // a run that never starts the copy copies nothing
    const auto copy = [&](const CopyProgress &progress) { copied = CopyWholeFileInBlocks(in, source, target, progress, &why); };
    if (runCopy)
        runCopy(copy);
    else
        copy(CopyProgress());
    if (copied == WholeCopy::Cancelled) {
        out.cancelled = true;
        return out;
    }
    if (copied == WholeCopy::Failed) {
        out.warning = AttachmentCopyFailedWarning(why);
        return out;
    }
    out.attached = true;
    out.name = name;
    return out;
}
