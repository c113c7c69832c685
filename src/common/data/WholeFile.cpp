#include "common/data/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// The common reasons a file cannot be read or written, in Italian; otherwise the fallback (Qt's
// own description, where there is one).
QString Reason(int err, FileAccess access, const QString &fallback)
{
    switch (err) {
    case ENOSPC:
        return QStringLiteral("spazio esaurito sul disco");
    case EDQUOT:
        return QStringLiteral("spazio disponibile per l'utente esaurito");
    case EFBIG:
        return QStringLiteral("file troppo grande");
    case EACCES:
    case EPERM:
        return QStringLiteral("accesso negato");
    case EROFS:
        return QStringLiteral("disco protetto da scrittura");
    case EIO:
        return access == FileAccess::Read ? QStringLiteral("errore di lettura dal disco")
                                          : QStringLiteral("errore di scrittura sul disco");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("percorso inesistente");
    case EISDIR:
        return QStringLiteral("esiste una cartella con lo stesso nome");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("non è un file ordinario");
    default:
        if (!fallback.isEmpty())
            return fallback;
        return access == FileAccess::Read ? QStringLiteral("lettura non riuscita") : QStringLiteral("scrittura non riuscita");
    }
}

// Every this many bytes the disk is asked to start writing what came before (where the system
// offers it), so that the sync before the rename finds little left to write.
constexpr qint64 EarlyWriteBytes = qint64(1) << 20;

// Hands every write on to the temporary file and fails for good at the first one the file does
// not take whole: a short write on a full disk carries no error of its own. Sequential, so a
// writer cannot seek away from where the file stands.
class CheckedDevice : public QIODevice
{
public:
    explicit CheckedDevice(QSaveFile &file) : m_file(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    bool failed() const { return m_failed; }
    const QString &why() const { return m_why; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override
    {
        if (m_failed)
            return -1;
        errno = 0;
        const qint64 n = m_file.write(data, len);
        if (n == len) {
            startWriting(n);
            return n;
        }
        const int err = errno;
        m_failed = true;
        m_why = Reason(err, FileAccess::Write, n < 0 ? m_file.errorString() : QStringLiteral("scrittura incompleta"));
        return -1;
    }

private:
    // Only a start: the writing goes on while the file is made, and a failure shows in the sync.
    void startWriting(qint64 written)
    {
        m_written += written;
#if defined(__linux__)
        if (m_written - m_started >= EarlyWriteBytes) {
            ::sync_file_range(m_file.handle(), m_started, m_written - m_started, SYNC_FILE_RANGE_WRITE);
            m_started = m_written;
        }
#endif
    }

    QSaveFile &m_file;
    bool m_failed = false;
    QString m_why;
    qint64 m_written = 0;
    qint64 m_started = 0;
};

} // namespace

QString WholeFileWriteError(const QString &path, const QString &why)
{
    return QStringLiteral("Impossibile scrivere il file \"%1\": %2").arg(QDir::toNativeSeparators(path), why);
}

QString FileFailureReason(int err, FileAccess access, const QString &fallback) { return Reason(err, access, fallback); }

bool WriteWholeFile(const QString &path, const std::function<bool(QIODevice &)> &write, QString *error,
                    const std::function<bool()> &stillWanted)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = WholeFileWriteError(path, why);
        return false;
    };
    // Never replaced, never waited on: a folder, a named pipe or a device where the file goes.
    if (QFileInfo(path).isDir())
        return fail(Reason(EISDIR, FileAccess::Write, QString()));
    if (IsPresentButNotRegular(path))
        return fail(Reason(ENXIO, FileAccess::Write, QString()));
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    errno = 0;
    // Unbuffered: with a buffer, a failed flush inside commit() goes unnoticed and the short
    // temporary file is renamed over the target all the same.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int err = errno;
        return fail(Reason(err, FileAccess::Write, file.errorString()));
    }
    CheckedDevice device(file);
    const bool made = write(device);
    if (device.failed() || !made) {
        file.cancelWriting();
        return fail(device.failed() ? device.why() : QStringLiteral("contenuto non disponibile"));
    }
    errno = 0;
    if (!file.flush()) {
        const int err = errno;
        file.cancelWriting();
        return fail(Reason(err, FileAccess::Write, file.errorString()));
    }
    // Synced before the rename, so that the name never points at data still in flight; a file
    // system that cannot sync (EINVAL) is taken as it is.
    if (::fsync(file.handle()) != 0 && errno != EINVAL) {
        const int err = errno;
        file.cancelWriting();
        return fail(Reason(err, FileAccess::Write, QString()));
    }
    // The last word before the new file takes the old one's place (a sync can take a while).
    if (stillWanted && !stillWanted()) {
        file.cancelWriting();
        return fail(QStringLiteral("scrittura annullata"));
    }
    errno = 0;
    if (!file.commit()) {
        const int err = errno;
        return fail(Reason(err, FileAccess::Write, file.errorString()));
    }
    return true;
}

bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    return WriteWholeFile(path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); }, error);
}

QString FileReadError(const QString &path, const QString &why)
{
    return QStringLiteral("Impossibile leggere il file \"%1\": %2").arg(QDir::toNativeSeparators(path), why);
}

RegularFileOpen OpenRegularFile(const QString &path, QFile &file, QIODevice::OpenMode mode, int *err)
{
    auto fail = [&](RegularFileOpen outcome, int e) {
        if (err)
            *err = e;
        return outcome;
    };
    int flags = (mode & QIODevice::WriteOnly) ? O_RDWR : O_RDONLY;
    if (mode & QIODevice::NewOnly)
        flags |= O_CREAT | O_EXCL;
    // Non-blocking, so that opening a named pipe or a device returns at once; no controlling
    // terminal taken by accident.
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail(errno == EISDIR ? RegularFileOpen::NotRegular : RegularFileOpen::Failed, errno == EISDIR ? ENXIO : errno);
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        return fail(RegularFileOpen::Failed, e);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(RegularFileOpen::NotRegular, ENXIO);
    }
    // A regular file: reads and writes wait as usual from here on.
    const int fileFlags = ::fcntl(fd, F_GETFL);
    if (fileFlags < 0 || ::fcntl(fd, F_SETFL, fileFlags & ~O_NONBLOCK) != 0) {
        const int e = errno;
        ::close(fd);
        return fail(RegularFileOpen::Failed, e);
    }
    file.close();
    const QIODevice::OpenMode qtMode = (mode & QIODevice::WriteOnly ? QIODevice::ReadWrite : QIODevice::ReadOnly)
                                       | (mode & QIODevice::Unbuffered);
    if (!file.open(fd, qtMode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(RegularFileOpen::Failed, EIO);
    }
    return RegularFileOpen::Opened;
}

bool IsPresentButNotRegular(const QString &path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

PickedFileOpen OpenPickedFile(const QString &path, QFile &file, QString *error)
{
    int err = 0;
    const RegularFileOpen opened = OpenRegularFile(path, file, QIODevice::ReadOnly, &err);
    if (opened == RegularFileOpen::Opened)
        return PickedFileOpen::Opened;
    if (error)
        *error = FileReadError(path, Reason(err, FileAccess::Read, QStringLiteral("lettura non riuscita")));
    return opened == RegularFileOpen::NotRegular ? PickedFileOpen::NotRegular : PickedFileOpen::Unreadable;
}

qint64 FreeDiskSpace(const QString &path)
{
    struct statvfs disk{};
    if (::statvfs(QFile::encodeName(path).constData(), &disk) != 0)
        return -1;
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
}

QString DiskFullWriteError(const QString &path) { return WholeFileWriteError(path, Reason(ENOSPC, FileAccess::Write, QString())); }

bool RoomForCopy(const QIODevice &source, const QString &target, QString *error)
{
    if (source.isSequential())
        return true;
    const qint64 needed = source.size() - source.pos();
    const qint64 room = FreeDiskSpace(QFileInfo(target).absolutePath());
    if (room < 0 || needed <= room)
        return true;
    if (error)
        *error = DiskFullWriteError(target);
    return false;
}

WholeCopy CopyWholeFileInBlocks(QIODevice &in, const QString &sourcePath, const QString &target,
                                const CopyProgress &progress, QString *error)
{
    // Refused before the temporary file is made: a copy that cannot fit would fill the disk
    // first, for every other program too, and fail only at the end.
    if (!RoomForCopy(in, target, error))
        return WholeCopy::Failed;
    const qint64 total = in.isSequential() ? -1 : in.size() - in.pos();
    QString readFailure;
    bool stopped = false;
    QString why;
    qint64 copied = 0;
    // Asked after every block and once more right before the copy replaces the target.
    const auto goOn = [&] {
        stopped = progress && !progress(copied, total);
        return !stopped;
    };
    const bool written = WriteWholeFile(target, [&](QIODevice &out) {
        QByteArray block(CopyBlockBytes, Qt::Uninitialized);
        for (;;) {
            errno = 0;
            const qint64 n = in.read(block.data(), block.size());
            if (n < 0) {
                // Told as a read, by the errno the system gave where there is one.
                readFailure = Reason(errno, FileAccess::Read, in.errorString());
                return false;
            }
            if (n == 0)
                return true;
            if (out.write(block.constData(), n) != n)
                return false;
            copied += n;
            if (!goOn())
                return false;
        }
    }, &why, goOn);
    if (written)
        return WholeCopy::Copied;
    if (stopped)
        return WholeCopy::Cancelled;
    if (error)
        *error = readFailure.isEmpty() ? why : FileReadError(sourcePath, readFailure);
    return WholeCopy::Failed;
}

bool CopyWholeFile(QIODevice &in, const QString &sourcePath, const QString &target, QString *error)
{
    return CopyWholeFileInBlocks(in, sourcePath, target, CopyProgress(), error) == WholeCopy::Copied;
}

bool CopyWholeFile(const QString &source, const QString &target, QString *error)
{
    QFile in;
    if (OpenPickedFile(source, in, error) != PickedFileOpen::Opened)
        return false;
    return CopyWholeFile(in, source, target, error);
}
