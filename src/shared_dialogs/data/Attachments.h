#pragma once
// The files attached to customer, supplier and product cards: three slots per card, each a file
// name and a description. The files lie in one flat folder, "Documenti_Allegati" in the program
// folder, and are known by their names alone: two slots naming one file name the same file.
// Nothing here ever deletes a file of that folder.
#include "common/data/Messages.h"
#include "common/data/WholeFile.h"

#include <QString>
#include <array>
#include <functional>

struct AttachmentSlot
{
    QString file; // a bare file name; empty: an empty slot
    QString desc;
    bool operator==(const AttachmentSlot &) const = default;
};
using AttachmentSlots = std::array<AttachmentSlot, 3>;

// The record fields of slot n (1 to 3): "File01" ... "File03", "Desc01" ... "Desc03".
QString AttachmentFileField(int n);
QString AttachmentDescField(int n);

// The attachments folder, ending with "/".
QString AttachmentsFolder();
// Where the file of a slot lies: the folder and the trimmed name.
QString AttachmentPath(const QString &fileName);
// The shell command that opens the file of a slot: its path in double quotes.
QString AttachmentOpenCommand(const QString &fileName);

// A name that names a file of the attachments folder itself: not empty, no folder separator,
// not "." or "..". A stored name that is not one is never opened.
bool IsPlainAttachmentName(const QString &fileName);
inline const QString AttachmentNameNotPlainWarning = QStringLiteral(
    "Attenzione: il nome del file allegato non è valido e il file non può essere aperto.\r\n\r\n"
    "Il nome di un file allegato non può contenere il nome di una cartella.");
inline const QString AttachmentNotRegularWarning = NotRegularFileWarning(QStringLiteral("non può essere allegato"));

// A chosen file whose name "Apri" would refuse (a backslash in it) is not attached.
inline const QString AttachmentNameNotPlainRefusedWarning = QStringLiteral(
    "Attenzione: il nome del file scelto non può essere usato per un file allegato.\r\n\r\n"
    "Il nome di un file allegato non può contenere la barra rovesciata (\\): rinominare il file e allegarlo di nuovo.");

// A name the record keeps whole: at most 250 characters, every one in the Windows-1252 code page.
bool AttachmentNameFits(const QString &fileName);

inline const QString AttachmentOverwriteQuestion = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?");
inline const QString AttachmentNameRefusedWarning = QStringLiteral(
    "Attenzione: il nome del file scelto non può essere memorizzato nella scheda.\r\n\r\n"
    "Il nome di un file allegato può contenere al massimo 250 caratteri, senza simboli speciali: "
    "rinominare il file e allegarlo di nuovo.");
// The warning of a copy that failed, with its reason.
QString AttachmentCopyFailedWarning(const QString &why);

// What attaching a file came to: whether the slot now names it (under name), or the warning to
// show, the slot keeping what it had. A copy the user stopped names nothing and warns of nothing.
struct AttachOutcome
{
    bool attached = false;
    bool cancelled = false;
    QString name;
    QString warning;
};

// The text of the progress dialog shown while a long copy runs.
inline const QString AttachmentCopyProgressText = QStringLiteral("Copia dell'allegato in corso…");

// Runs a copy to its end, where and with what view of its progress the caller chooses: copy(p)
// makes the whole copy, telling p after every block and stopping when p answers false.
using AttachmentCopyRun = std::function<void(const std::function<void(const CopyProgress &)> &copy)>;

// Attaches the file at source (a full path): a name that does not fit, or that "Apri" would
// refuse, is refused; the source is opened without waiting and one that is not a regular file
// (a named pipe, a device, a folder), checked on the opened file, is refused; the folder is
// made when missing; a file of the same name already there is replaced only when
// confirmOverwrite() says so (otherwise the slot names the file that is there), and needs no
// copy when it is the chosen file itself. A file larger than the free space of the folder's disk
// is refused with the full disk's warning before anything is copied. The copy runs through
// runCopy (on the spot when none is given); it is written whole beside the old file and renamed
// over it, so a copy that fails or is stopped leaves the old file (or none) and names nothing.
AttachOutcome AttachFile(const QString &source, const std::function<bool()> &confirmOverwrite,
                         const AttachmentCopyRun &runCopy = {});
