#pragma once
// Files written whole or not at all: settings, the password store, the logo, exports and PDFs.
// The bytes go to a temporary file in the target's folder without any buffering, every write is
// checked to have gone through in full, the file is synced to disk and only then renamed over
// the target. On any failure the temporary file is removed, the earlier file (or none) stays
// exactly as it was, and the reason is given. A folder, a named pipe or a device standing where
// the file goes is refused before anything is written (never waited on, never replaced). A write
// past the process's file-size limit fails with "file troppo grande" (once IgnoreFileSizeSignal
// has run, as every program here does at start-up).
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QtGlobal>
#include <functional>

class QFile;

// The reason given on failure: "Impossibile scrivere il file "<path>": <why>".
QString WholeFileWriteError(const QString &path, const QString &why);
// The same for a file that could not be read: "Impossibile leggere il file "<path>": <why>".
QString FileReadError(const QString &path, const QString &why);
// What a failed file action was doing: reading the file (opening it to read, too) or writing it.
enum class FileAccess { Read, Write };
// Why a file could not be written or read, in Italian, from the errno the system gave: "spazio
// esaurito sul disco" (ENOSPC), "file troppo grande" (EFBIG), "accesso negato" (EACCES, EPERM),
// "disco protetto da scrittura" (EROFS), "non è un file ordinario" (ENXIO, ENODEV), an input/output
// error (EIO) as "errore di lettura dal disco" or "errore di scrittura sul disco" as access says,
// and the other common ones; fallback for any other errno (when fallback is empty, "lettura non
// riuscita" or "scrittura non riuscita"). Every message that tells a failed file's cause takes it
// from here.
QString FileFailureReason(int err, FileAccess access, const QString &fallback = QString());

bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// The streaming form: write() puts the file's bytes on the device it is given and returns false
// when it could not make them. A write to the device that does not take every byte fails the
// whole file even when write() does not notice it. stillWanted (when given) is asked once the
// new file is whole and synced, right before it takes the target's place: false gives it up
// there, as a failure that leaves the earlier file (or none).
bool WriteWholeFile(const QString &path, const std::function<bool(QIODevice &)> &write, QString *error = nullptr,
                    const std::function<bool()> &stillWanted = {});

// Opens the file at path into file without ever waiting, and only when it is a regular file.
// The open is non-blocking (a named pipe without a writer or a device returns at once; no
// controlling terminal is taken) and the type is checked on the descriptor that was opened, not
// on the path, so a file swapped for a pipe in between is caught too: anything but a regular file
// is closed again at once. Once checked, the descriptor waits again as usual and is handed to
// file (its fileName() stays empty: the caller keeps the path).
// mode: ReadOnly or ReadWrite, with Unbuffered as wanted; NewOnly creates the file, which must not
// exist yet. On failure *err (when given) is the errno of the failure, ENXIO for a file that is
// not a regular one (a pipe, a device, a folder).
enum class RegularFileOpen { Opened, NotRegular, Failed };
RegularFileOpen OpenRegularFile(const QString &path, QFile &file, QIODevice::OpenMode mode, int *err = nullptr);

// Whether path names something other than a regular file (a folder, a named pipe, a device),
// looked at without opening it (a link is followed): what WriteWholeFile refuses to replace.
bool IsPresentButNotRegular(const QString &path);

// A file the user picked (a logo, a file to attach), opened for reading. The open itself never
// waits (a named pipe without a writer, a device), and the type is checked on the file that was
// opened, not on its path, so a file swapped for a pipe in between is caught too: anything but a
// regular file is refused and closed again at once. Once checked, the file is read through the
// same descriptor as any other (reads wait again as usual).
enum class PickedFileOpen { Opened, NotRegular, Unreadable };
// On success file is open for reading (its fileName() stays empty: the caller keeps the path).
// On failure *error (when given) says why:
// "Impossibile leggere il file "<path>": <why>".
PickedFileOpen OpenPickedFile(const QString &path, QFile &file, QString *error = nullptr);

// A copy of the file at source, written whole to target as above: the bytes go to a temporary
// file beside target, which is renamed over it only once they are all there. The target is never
// removed first, so a failed copy leaves the earlier file (or none). A source that cannot be read
// fails with "Impossibile leggere il file "<source>": <why>". The source is opened as a picked
// file (OpenPickedFile): one that is not a regular file is not copied.
bool CopyWholeFile(const QString &source, const QString &target, QString *error = nullptr);
// The same from a file already open for reading, found at sourcePath (named in a read failure).
bool CopyWholeFile(QIODevice &source, const QString &sourcePath, const QString &target, QString *error = nullptr);

// How far a copy has come: told after every block the bytes copied so far and the source's whole
// size, and told once more, the copy whole and synced, right before it takes the target's place.
// Answering false stops the copy there, the last time too.
using CopyProgress = std::function<bool(qint64 copied, qint64 total)>;
// The bytes a copy reads and writes at a time.
inline constexpr qint64 CopyBlockBytes = qint64(1) << 20;

// The bytes free for files on the disk that holds path (a file or a folder): what a user without
// the system's reserve may still write there; -1 when the system cannot tell.
qint64 FreeDiskSpace(const QString &path);
// The reason a write that does not fit on its disk fails with, as a full disk gives it:
// "Impossibile scrivere il file "<path>": spazio esaurito sul disco".
QString DiskFullWriteError(const QString &path);
// Whether the rest of source (from where it stands to its end) fits in the free space of the disk
// that will hold target; when not, *error (when given) is DiskFullWriteError(target). A source
// whose size is not known (a sequential device) or a disk that cannot tell is taken as fitting.
bool RoomForCopy(const QIODevice &source, const QString &target, QString *error = nullptr);

enum class WholeCopy { Copied, Failed, Cancelled };
// CopyWholeFile in blocks of CopyBlockBytes, telling progress (when given) after each block. A
// source that does not fit on the target's disk (RoomForCopy) fails before anything is written.
// When progress answers false the copy stops: Cancelled, *error untouched, and as after a failure
// no temporary file is left and the earlier target (or none) is as it was. So a stop asked for
// while the last block is being synced to disk still keeps the earlier target.
WholeCopy CopyWholeFileInBlocks(QIODevice &source, const QString &sourcePath, const QString &target,
                                const CopyProgress &progress, QString *error = nullptr);
