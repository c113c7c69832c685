#include "common/data/RecordFile.h"

#include "common/data/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

RecordWriteFunction &WriteFunction()
{
    static RecordWriteFunction write;
    return write;
}

// Writes n bytes at pos; returns how many went through before the first failure, whose errno
// goes to *err (when given; 0 when the system gave none).
qint64 WriteAt(QFile &file, qint64 pos, const char *data, qint64 n, int *err = nullptr)
{
    if (err)
        *err = 0;
    if (!file.seek(pos))
        return 0;
    const RecordWriteFunction &write = WriteFunction();
    qint64 done = 0;
    while (done < n) {
        errno = 0;
        const qint64 w = write ? write(file, data + done, n - done) : file.write(data + done, n - done);
        if (w <= 0) {
            if (err)
                *err = errno;
            break;
        }
        done += w;
    }
    return done;
}

} // namespace

RecordWriteFunction SetRecordWriteFunction(RecordWriteFunction write)
{
    RecordWriteFunction old = std::move(WriteFunction());
    WriteFunction() = std::move(write);
    return old;
}

namespace {

// Opens an archive without waiting and only when it is a regular file (OpenRegularFile): a named
// pipe, a device or a folder in its place is an archive failure at once.
std::unique_ptr<QFile> OpenRecordFileDescriptor(const QString &path, QIODevice::OpenMode mode, const char *purpose)
{
    auto file = std::make_unique<QFile>();
    int err = 0;
    const RegularFileOpen opened = OpenRegularFile(path, *file, mode | QIODevice::Unbuffered, &err);
    if (opened == RegularFileOpen::Opened)
        return file;
    // Told as what the open was for: a save opens to write, every reader to read.
    const bool writes = (mode & QIODevice::WriteOnly) != 0;
    const QString why = FileFailureReason(err, writes ? FileAccess::Write : FileAccess::Read, QStringLiteral("apertura non riuscita"));
    const QString cause = writes ? WholeFileWriteError(path, why) : FileReadError(path, why);
    if (opened == RegularFileOpen::NotRegular)
        throw ArchiveError(QStringLiteral("cannot open %1%2: not a regular file").arg(path, QLatin1String(purpose)), false, cause);
    throw ArchiveError(QStringLiteral("cannot open %1%2: %3").arg(path, QLatin1String(purpose), QString::fromLocal8Bit(std::strerror(err))),
                       false, cause);
}

bool RecordPathExists(const QString &path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

RecordFile RecordFile::OpenOrCreate(const QString &path, int recordSize)
{
    // Reading and writing never truncates an existing file; a file that exists but cannot be
    // opened for writing is an archive failure, not a reason to create it again.
    // Unbuffered: a byte that could not be written is never kept to be written later.
    const bool existed = RecordPathExists(path);
    return RecordFile(OpenRecordFileDescriptor(path, QIODevice::ReadWrite | (existed ? QIODevice::OpenMode() : QIODevice::NewOnly), ""),
                      recordSize, path);
}

RecordFile RecordFile::OpenForReading(const QString &path, int recordSize)
{
    if (!RecordPathExists(path)) {
        // Looking at a missing archive creates it empty, as for the work that writes; one made
        // by someone else meanwhile is read as it is.
        try {
            OpenOrCreate(path, recordSize).close();
        } catch (const ArchiveError &) {
            if (!RecordPathExists(path))
                throw;
        }
    }
    return RecordFile(OpenRecordFileDescriptor(path, QIODevice::ReadOnly, " for reading"), recordSize, path);
}

void RecordFile::failRead(const QString &what, int err) const
{
    const QString cause = err != 0 ? FileReadError(m_path, FileFailureReason(err, FileAccess::Read, QStringLiteral("lettura non riuscita"))) : QString();
    throw ArchiveError(what, false, cause);
}

int RecordFile::count() const
{
    if (!m_file || m_size <= 0)
        return 0;
    return int(m_file->size() / m_size);
}

void RecordFile::read(int k, QByteArray &buffer) const
{
    if (!m_file || k < 1 || k > count())
        throw ArchiveError(QStringLiteral("record %1 does not exist").arg(k));
    if (!m_file->seek(qint64(k - 1) * m_size))
        throw ArchiveError(m_file->errorString());
    buffer.resize(m_size);
    errno = 0;
    const qint64 got = m_file->read(buffer.data(), m_size);
    if (got != m_size)
        failRead(QStringLiteral("short read of record %1").arg(k), got < 0 ? errno : 0);
}

void RecordFile::readRecords(int first, int n, char *dest) const
{
    if (!m_file || first < 1 || n < 0 || qint64(first) - 1 + n > count())
        throw ArchiveError(QStringLiteral("records %1 to %2 do not exist").arg(first).arg(qint64(first) + n - 1));
    if (!m_file->seek(qint64(first - 1) * m_size))
        throw ArchiveError(m_file->errorString());
    const qint64 bytes = qint64(n) * m_size;
    errno = 0;
    const qint64 got = m_file->read(dest, bytes);
    if (got != bytes)
        failRead(QStringLiteral("short read of records %1 to %2").arg(first).arg(qint64(first) + n - 1), got < 0 ? errno : 0);
}

void RecordFile::write(int k, const QByteArray &buffer)
{
    if (!m_file || !m_file->isWritable())
        throw ArchiveError(QStringLiteral("archive opened for reading only"));
    if (k < 1 || k > count() + 1)
        throw ArchiveError(QStringLiteral("record %1 is past the end").arg(k));
    if (buffer.size() != m_size)
        throw ArchiveError(QStringLiteral("record buffer of the wrong size"));
    const qint64 pos = qint64(k - 1) * m_size;
    const qint64 earlierSize = m_file->size();
    // The bytes this write covers, to put back should it fail part way.
    QByteArray earlier;
    if (pos < earlierSize) {
        const qint64 covered = qMin<qint64>(m_size, earlierSize - pos);
        if (!m_file->seek(pos))
            throw ArchiveError(m_file->errorString());
        errno = 0;
        earlier = m_file->read(covered);
        if (earlier.size() != covered)
            failRead(QStringLiteral("cannot read record %1 before writing it").arg(k),
                     m_file->error() == QFileDevice::NoError ? 0 : errno);
    }
    int err = 0;
    const qint64 done = WriteAt(*m_file, pos, buffer.constData(), m_size, &err);
    if (done == m_size)
        return;
    const QString why = m_file->errorString();
    const qint64 changed = qMin<qint64>(done, earlier.size());
    bool restored = changed == 0 || WriteAt(*m_file, pos, earlier.constData(), changed) == changed;
    if (m_file->size() != earlierSize && !m_file->resize(earlierSize))
        restored = false;
    const QString cause =
        err != 0 ? WholeFileWriteError(m_path, FileFailureReason(err, FileAccess::Write, QStringLiteral("scrittura non riuscita"))) : QString();
    throw ArchiveError(QStringLiteral("cannot write record %1: %2").arg(k).arg(why), !restored, cause);
}

int RecordFile::append(const Record &record)
{
    const int k = count() + 1;
    write(k, record);
    return k;
}

void RecordFile::close()
{
    if (m_file)
        m_file->close();
}
