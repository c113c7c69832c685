#include "common/data/Messages.h"

#include <QDir>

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
