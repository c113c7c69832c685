#pragma once
// Texts shared by many windows. The line breaks of the two long notices are LF CR LF CR.
#include <QString>
#include <exception>

class QUrl;

// The kind of a notice box: information, warning (its text begins "Attenzione: ") or error.
enum class NoticeKind { Information, Warning, Error };

inline const QString ArchiveAccessError = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
// Added to ArchiveAccessError when a failed write could not be undone.
inline const QString ArchiveDamagedNotice = QStringLiteral(
    "La scrittura non è andata a buon fine e non è stato possibile riportare l'archivio com'era prima: "
    "la scheda interessata potrebbe essere danneggiata. Si consiglia di verificarla o di ripristinare una copia di sicurezza dell'archivio.");
// A failure message followed by its cause, when the cause is known: the message as it is, an
// empty line, then the cause (as WholeFileWriteError and FileReadError give it: the file and
// why). The empty line is written with the message's own line breaks: LF CR LF CR after a
// message that breaks its lines so, CR LF CR LF otherwise. An empty cause leaves the message.
QString WithFailureCause(const QString &message, const QString &cause);
// The notice of a failed file action on an archive: ArchiveAccessError, then the cause of the
// failure when it is known (ArchiveError::cause), then ArchiveDamagedNotice when the failure
// left the archive changed.
QString ArchiveFailureText(const std::exception &failure);
QString ArchiveFailureText(bool damaged, const QString &cause = QString());
inline const QString EmptyArchiveNotice = QStringLiteral("L'archivio non contiene nessuna scheda.");
inline const QString RecordUpdatedNotice = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString RecordAddedNotice = QStringLiteral("La scheda corrente è stata inserita in archivio.");
inline const QString DuplicateRefusedWarning = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
inline const QString DuplicateReadyNotice = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");
// Asked after a card or document page was exported to PDF; unless the answer is No the file opens.
inline const QString PdfDoneQuestion =
    QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
// What the desktop could not open, named in a warning: a local file, a new e-mail message to an
// address, or a web page.
QString ShellOpenFailure(const QUrl &target);
// A settings file that could not be written (the message names the file), followed by the cause
// when it is known (IniWriteError::cause; WithFailureCause).
QString SettingsWriteError(const QString &path, const QString &cause = QString());
// A field whose text holds a character the archive cannot store (field: the name the window
// shows for it); nothing is written. The character is named as CharacterInMessage names it.
QString UnstorableCharacterWarning(const QString &field, const QString &character);
// A character as a message names it: between double quotes where it shows as a sign of its own
// ("Ł", "€"); by its code where it would not be seen, or be seen as something else (a line or
// paragraph separator, a space, a control or format character, a combining mark, an unassigned
// code point): U+2028.
QString CharacterInMessage(const QString &character);
// A field holding a number whose stored text would lose a digit of its whole part, its sign or
// its exponent (field: the name the window shows for it; number: the text trimmed; capacity:
// the characters the archive keeps of it); nothing is written.
QString OversizeNumberWarning(const QString &field, const QString &number, int capacity);
// A notice about count things: one for a count of 1, otherwise many with %1 the count.
QString CountedNotice(int count, const QString &one, const QString &many);
// A settings file that exists but could not be read (the message names the file); nothing is
// written over it. Followed by the cause when it is known (IniFile::readFailure, IniReadError::cause;
// WithFailureCause).
QString SettingsReadError(const QString &path, const QString &cause = QString());
// A file the user picked that is not a regular file (a folder, a named pipe, a device), refused:
// "Attenzione: il file scelto non è un file ordinario (…) e " + refusal + ".".
QString NotRegularFileWarning(const QString &refusal);
// A year box that does not hold a four-digit year.
inline const QString YearDigitsWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
