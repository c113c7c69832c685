#include "common/data/Messages.h"

#include "common/data/RecordFile.h"

#include <QDir>

QString ArchiveFailureText(bool damaged)
{
    return damaged ? ArchiveAccessError + QStringLiteral("\n\r\n\r") + ArchiveDamagedNotice : ArchiveAccessError;
}

QString ArchiveFailureText(const std::exception &failure)
{
    const auto *archive = dynamic_cast<const ArchiveError *>(&failure);
    return ArchiveFailureText(archive && archive->damaged());
}

QString CountedNotice(int count, const QString &one, const QString &many)
{
    return count == 1 ? one : many.arg(count);
}

QString SettingsReadError(const QString &path)
{
    return QStringLiteral("Attenzione: non è stato possibile leggere le impostazioni dal file %1.\r\n\r\n"
                          "Le impostazioni salvate non saranno modificate: accertarsi di possedere i privilegi di "
                          "lettura del file nella cartella di installazione del programma.")
        .arg(QDir::toNativeSeparators(path));
}

QString SettingsWriteError(const QString &path)
{
    return QStringLiteral("Attenzione: non è stato possibile salvare le impostazioni nel file %1.\r\n\r\n"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.")
        .arg(QDir::toNativeSeparators(path));
}
