#include "common/data/Messages.h"

#include <QDir>

QString SettingsWriteError(const QString &path)
{
    return QStringLiteral("Attenzione: non è stato possibile salvare le impostazioni nel file %1.\r\n\r\n"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.")
        .arg(QDir::toNativeSeparators(path));
}
