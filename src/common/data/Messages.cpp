/*
 * Builds the Italian notice texts the windows show. WithFailureCause is the shared tail of the
 * failure texts: it appends a known cause after an empty line written in the message's own
 * line-break style. The archive texts are assembled from an ArchiveError's damaged flag and cause.
 * CharacterInMessage, with ShowsAsItself, decides whether an offending character is quoted or
 * named by its code points. ShellOpenFailure picks its wording from the kind of URL.
 */
#include "common/data/Messages.h"

#include "common/data/RecordFile.h"

#include <QDir>
#include <QList>
#include <QStringList>
#include <QUrl>

#include <algorithm>

QString WithFailureCause(const QString &message, const QString &cause)
{
    if (cause.isEmpty())
        return message;
    // The message's own line breaks, told by the first one: an empty line written LF CR LF CR
    // also holds a CR LF, and one written CR LF CR LF an LF CR.
    const auto lineBreak = std::find_if(message.cbegin(), message.cend(),
                                        [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); });
    // Only the first break character decides. ArchiveAccessError's first break is "\n", so it gets
    // LF CR LF CR. The settings texts start with "\r", and a message with no break at all also
    // gets CR LF CR LF.
    const bool lfcr = lineBreak != message.cend() && *lineBreak == QLatin1Char('\n');
    const QString emptyLine = lfcr ? QStringLiteral("\n\r\n\r") : QStringLiteral("\r\n\r\n");
    return message + emptyLine + cause;
}

QString ArchiveFailureText(bool damaged, const QString &cause)
{
    const QString told = WithFailureCause(ArchiveAccessError, cause);
    // The damaged notice follows after a further LF CR LF CR, matching ArchiveAccessError's own
    // breaks whether or not a cause was added.
    return damaged ? told + QStringLiteral("\n\r\n\r") + ArchiveDamagedNotice : told;
}

QString ArchiveFailureText(const std::exception &failure)
{
    // Any other exception gives the bare access error, with neither a cause nor the damaged
    // notice.
    const auto *archive = dynamic_cast<const ArchiveError *>(&failure);
    return archive ? ArchiveFailureText(archive->damaged(), archive->cause()) : ArchiveAccessError;
}

QString CountedNotice(int count, const QString &one, const QString &many)
{
    // Only exactly 1 takes the singular text, which is returned without substitution; 0 and
    // negative counts fill %1 of the plural.
    return count == 1 ? one : many.arg(count);
}

QString SettingsReadError(const QString &path, const QString &cause)
{
    return WithFailureCause(
        QStringLiteral("Attenzione: non è stato possibile leggere le impostazioni dal file %1.\r\n\r\n"
                       "Le impostazioni salvate non saranno modificate: accertarsi di possedere i privilegi di "
                       "lettura del file nella cartella di installazione del programma.")
            .arg(QDir::toNativeSeparators(path)),
        cause);
}

QString SettingsWriteError(const QString &path, const QString &cause)
{
    return WithFailureCause(
        QStringLiteral("Attenzione: non è stato possibile salvare le impostazioni nel file %1.\r\n\r\n"
                       "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.")
            .arg(QDir::toNativeSeparators(path)),
        cause);
}

namespace {

// Whether a character shows as a sign of its own between two quotes: not a space or a line or
// paragraph separator, not a control or format character, not a mark that joins the quote
// before it, not a code point with no character or a surrogate alone.
bool ShowsAsItself(char32_t u)
{
    // QChar::category classifies the full code point, so a character outside the BMP is judged as
    // itself rather than as its two surrogates.
    switch (QChar::category(u)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return false;
    default:
        return true;
    }
}

} // namespace

QString CharacterInMessage(const QString &character)
{
    // The code points of the text; a surrogate standing alone counts as itself.
    QList<char32_t> points;
    for (qsizetype i = 0; i < character.size(); ++i) {
        const QChar c = character.at(i);
        // A high surrogate is joined only when a low one follows it. Otherwise each unit is kept
        // alone, and it later fails ShowsAsItself as Other_Surrogate.
        if (c.isHighSurrogate() && i + 1 < character.size() && character.at(i + 1).isLowSurrogate()) {
            points << QChar::surrogateToUcs4(c, character.at(i + 1));
            ++i;
        } else {
            points << c.unicode();
        }
    }
    // Quoting needs exactly one code point. "e" plus a combining acute gives "U+0065 U+0301", and
    // an empty text yields an empty string.
    if (points.size() == 1 && ShowsAsItself(points.front()))
        return QLatin1Char('"') + character + QLatin1Char('"');
    QStringList codes;
    for (const char32_t u : points)
        codes << QStringLiteral("U+") + QString::number(uint(u), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return codes.join(QLatin1Char(' '));
}

QString UnstorableCharacterWarning(const QString &field, const QString &character)
{
    // The two-argument arg fills %1 and %2 in one pass, so a "%2" inside the field name is not
    // replaced again.
    return QStringLiteral("Attenzione: il campo \"%1\" contiene il carattere %2, che non può essere salvato in archivio.\n\r\n\r"
                          "Sostituire il carattere e ripetere l'operazione: nessun dato è stato salvato.")
        .arg(field, CharacterInMessage(character));
}

QString OversizeNumberWarning(const QString &field, const QString &number, int capacity)
{
    return QStringLiteral("Attenzione: il campo \"%1\" contiene il numero %2, che non può essere salvato in archivio senza "
                          "perdere cifre: l'archivio conserva al massimo %3 caratteri di questo campo.\n\r\n\r"
                          "Correggere il valore indicato: nessun dato è stato salvato.")
        .arg(field, number, QString::number(capacity));
}

QString ShellOpenFailure(const QUrl &target)
{
    // The scheme is compared without case. The address is the fully decoded path, and an empty one
    // falls back to a message that names no address.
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
    // Any URL that is neither mailto nor a local file is reported as a web page, in its display
    // form.
    return QStringLiteral("Attenzione: non è stato possibile aprire la pagina web %1.\r\n\r\n"
                          "Verificare che sul computer sia installato un browser per la navigazione in Internet.")
        .arg(target.toDisplayString());
}

QString NotRegularFileWarning(const QString &refusal)
{
    // The caller supplies the refusal clause; the period is added here.
    return QStringLiteral("Attenzione: il file scelto non è un file ordinario (ad esempio una cartella, una pipe o un dispositivo) e ")
           + refusal + QLatin1Char('.');
}
