#include "common/data/Messages.h"

#include "common/data/RecordFile.h"

#include <QDir>
#include <QUrl>

QString WithFailureCause(const QString &message, const QString &cause)
{
    if (cause.isEmpty())
        return message;
    const QString emptyLine = message.contains(QStringLiteral("\n\r")) ? QStringLiteral("\n\r\n\r") : QStringLiteral("\r\n\r\n");
    return message + emptyLine + cause;
}

QString ArchiveFailureText(bool damaged, const QString &cause)
{
    const QString told = WithFailureCause(ArchiveAccessError, cause);
    return damaged ? told + QStringLiteral("\n\r\n\r") + ArchiveDamagedNotice : told;
}

QString ArchiveFailureText(const std::exception &failure)
{
    const auto *archive = dynamic_cast<const ArchiveError *>(&failure);
    return archive ? ArchiveFailureText(archive->damaged(), archive->cause()) : ArchiveAccessError;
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

QString UnstorableCharacterWarning(const QString &field, const QString &character)
{
    return QStringLiteral("Attenzione: il campo \"%1\" contiene il carattere \"%2\", che non può essere salvato in archivio.\n\r\n\r"
                          "Sostituire il carattere e ripetere l'operazione: nessun dato è stato salvato.")
        .arg(field, character);
}

QString ShellOpenFailure(const QUrl &target)
{
    if (target.scheme().compare(QStringLiteral("mailto"), Qt::CaseInsensitive) == 0) {
        const QString address = target.path(QUrl::FullyDecoded);
        return (address.isEmpty() ? QStringLiteral("Attenzione: non è stato possibile aprire un nuovo messaggio di posta elettronica.")
                                  : QStringLiteral("Attenzione: non è stato possibile aprire un nuovo messaggio di posta elettronica "
                                                   "per l'indirizzo %1.").arg(address))
               + QStringLiteral("\r\n\r\nVerificare che sul computer sia installato e configurato un programma di posta elettronica.");
    }
    if (target.isLocalFile())
        return QStringLiteral("Attenzione: non è stato possibile aprire il file %1.\r\n\r\n"
                              "Verificare che il file esista e che sul computer sia installato un programma in grado di aprirlo.")
            .arg(QDir::toNativeSeparators(target.toLocalFile()));
    return QStringLiteral("Attenzione: non è stato possibile aprire la pagina web %1.\r\n\r\n"
                          "Verificare che sul computer sia installato un browser per la navigazione in Internet.")
        .arg(target.toDisplayString());
}

QString NotRegularFileWarning(const QString &refusal)
{
    return QStringLiteral("Attenzione: il file scelto non è un file ordinario (ad esempio una cartella, una pipe o un dispositivo) e ")
           + refusal + QLatin1Char('.');
}
