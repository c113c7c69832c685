#pragma once
// A file that takes no room on its disk but claims a size: holes all through (ftruncate).
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

// The bytes a user without the system's reserve may still write on the disk that holds folder
// (counted here on their own, not by the program's functions); -1 when the system cannot tell.
inline qint64 FreeBytesOfDisk(const QString &folder)
{
    struct statvfs disk{};
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return -1;
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
}

// Makes (or replaces) a file of `size` bytes at path, all holes; an empty text when done, the
// reason otherwise.
inline QString MakeSparseFile(const QString &path, qint64 size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return QStringLiteral("open: ") + QString::fromLocal8Bit(std::strerror(errno));
    const bool made = ::ftruncate(fd, off_t(size)) == 0;
    const int err = errno;
    ::close(fd);
    return made ? QString() : QStringLiteral("ftruncate: ") + QString::fromLocal8Bit(std::strerror(err));
}

// A sparse file at path one GiB larger than the free space of the disk that holds folder.
inline QString MakeFileLargerThanFreeSpace(const QString &path, const QString &folder)
{
    const qint64 free = FreeBytesOfDisk(folder);
    if (free < 0)
        return QStringLiteral("the disk of %1 does not tell its free space").arg(folder);
    return MakeSparseFile(path, free + (qint64(1) << 30));
}
