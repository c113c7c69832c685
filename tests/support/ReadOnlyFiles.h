#pragma once
// Files the test process may only read, and a small disk that fills up, for the life of the
// object; and a file that fails when read. Two ways to make a file read-only:
//  - Mode: the file's mode becomes 0444. Only a user without root's rights is stopped by it.
//  - Mount: the file is bind-mounted read-only over itself, which stops root too. The mounts are
//    made in a mount namespace of this process's own (needs the right to mount, as root has
//    outside a restricted container), private, so nothing is seen outside the test; leaving
//    the object unmounts them.
// Each call says why the way cannot be used here; a test skips with that reason.
#include <QFile>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

enum class ReadOnlyWay { Mode, Mount };

class ReadOnlyFiles
{
public:
    ReadOnlyFiles() = default;
    ReadOnlyFiles(const ReadOnlyFiles &) = delete;
    ReadOnlyFiles &operator=(const ReadOnlyFiles &) = delete;
    ~ReadOnlyFiles()
    {
        for (auto it = m_mounts.crbegin(); it != m_mounts.crend(); ++it)
            ::umount2(QFile::encodeName(*it).constData(), MNT_DETACH);
        for (const QString &path : m_moded) {
            const QByteArray p = QFile::encodeName(path);
            ::chmod(p.constData(), isFolder(p) ? 0755 : 0644);
        }
    }

    // Makes the existing file (or folder) at path read-only the given way; an empty text when done, the
    // reason otherwise. Done means proved: the file can no longer be opened for writing.
    QString protect(const QString &path, ReadOnlyWay way)
    {
        const QByteArray p = QFile::encodeName(path);
        if (way == ReadOnlyWay::Mode) {
            if (::geteuid() == 0)
                return QStringLiteral("running as root: the mode bits of a file do not stop root from writing it");
            if (::chmod(p.constData(), isFolder(p) ? 0555 : 0444) != 0)
                return QStringLiteral("chmod: ") + QString::fromLocal8Bit(std::strerror(errno));
            m_moded << path;
        } else {
            const QString why = privateNamespace();
            if (!why.isEmpty())
                return why;
            if (::mount(p.constData(), p.constData(), nullptr, MS_BIND, nullptr) != 0)
                return QStringLiteral("bind mount: ") + QString::fromLocal8Bit(std::strerror(errno));
            m_mounts << path;
            if (::mount(nullptr, p.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                return QStringLiteral("read-only remount: ") + QString::fromLocal8Bit(std::strerror(errno));
        }
        // A folder is proved by a file made in it, a file by an open for writing.
        const QByteArray probe = isFolder(p) ? p + "/.prova_scrittura" : p;
        const int fd = ::open(probe.constData(), O_WRONLY | O_CLOEXEC | (isFolder(p) ? O_CREAT | O_EXCL : 0), 0600);
        if (fd >= 0) {
            ::close(fd);
            if (probe != p)
                ::unlink(probe.constData());
            return QStringLiteral("it can still be written");
        }
        return QString();
    }

    // A file system of `bytes` bytes mounted on the existing, empty folder: writes past that
    // fail as on a full disk (ENOSPC). An empty text when done, the reason otherwise.
    QString smallDisk(const QString &folder, qint64 bytes)
    {
        const QString why = privateNamespace();
        if (!why.isEmpty())
            return why;
        const QByteArray f = QFile::encodeName(folder);
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        if (::mount("tmpfs", f.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
            return QStringLiteral("tmpfs mount: ") + QString::fromLocal8Bit(std::strerror(errno));
        m_mounts << folder;
        return QString();
    }

private:
    static bool isFolder(const QByteArray &path)
    {
        struct stat st{};
        return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
    }

    // Once per process: a mount namespace of its own, whose mounts reach no other.
    static QString privateNamespace()
    {
        static const QString why = [] {
            if (::unshare(CLONE_NEWNS) != 0)
                return QStringLiteral("no right to mount here (unshare: %1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return QStringLiteral("cannot make the mounts private (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return QString();
        }();
        return why;
    }

    QStringList m_mounts;
    QStringList m_moded;
};

// Makes path a link to a file that opens as a regular file and fails when read with an
// input/output error (EIO), as a failing disk does, without root: the test process's own memory
// file, whose start (the first page, never mapped) cannot be read. An empty text when done, the
// reason otherwise.
inline QString LinkToFileFailingWhenRead(const QString &path)
{
    static const char *const target = "/proc/self/mem";
    const int fd = ::open(target, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QStringLiteral("%1 cannot be opened (%2)").arg(QLatin1String(target), QString::fromLocal8Bit(std::strerror(errno)));
    char byte = 0;
    errno = 0;
    const ssize_t n = ::pread(fd, &byte, 1, 0);
    const int err = errno;
    ::close(fd);
    if (n >= 0 || err != EIO)
        return QStringLiteral("reading %1 does not fail with an input/output error here").arg(QLatin1String(target));
    if (::symlink(target, QFile::encodeName(path).constData()) != 0)
        return QStringLiteral("symlink: ") + QString::fromLocal8Bit(std::strerror(errno));
    return QString();
}

// The two ways as QtTest rows' names and values.
inline const char *ReadOnlyWayName(ReadOnlyWay way)
{
    return way == ReadOnlyWay::Mode ? "mode 0444" : "read-only mount";
}
