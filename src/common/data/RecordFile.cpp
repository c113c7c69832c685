#include "common/data/RecordFile.h"

RecordFile RecordFile::OpenOrCreate(const QString &path, int recordSize)
{
    auto file = std::make_unique<QFile>(path);
    const bool existed = file->exists();
    // ReadWrite never truncates an existing file; a file that exists but cannot be opened
    // for writing is an archive failure, not a reason to create it again.
    if (!file->open(QIODevice::ReadWrite | (existed ? QIODevice::ExistingOnly : QIODevice::NewOnly)))
        throw ArchiveError(QStringLiteral("cannot open %1: %2").arg(path, file->errorString()));
    return RecordFile(std::move(file), recordSize);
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
    if (m_file->read(buffer.data(), m_size) != m_size)
        throw ArchiveError(QStringLiteral("short read of record %1").arg(k));
}

void RecordFile::readRecords(int first, int n, char *dest) const
{
    if (!m_file || first < 1 || n < 0 || qint64(first) - 1 + n > count())
        throw ArchiveError(QStringLiteral("records %1 to %2 do not exist").arg(first).arg(qint64(first) + n - 1));
    if (!m_file->seek(qint64(first - 1) * m_size))
        throw ArchiveError(m_file->errorString());
    const qint64 bytes = qint64(n) * m_size;
    if (m_file->read(dest, bytes) != bytes)
        throw ArchiveError(QStringLiteral("short read of records %1 to %2").arg(first).arg(qint64(first) + n - 1));
}

void RecordFile::write(int k, const QByteArray &buffer)
{
    if (!m_file || k < 1 || k > count() + 1)
        throw ArchiveError(QStringLiteral("record %1 is past the end").arg(k));
    if (buffer.size() != m_size)
        throw ArchiveError(QStringLiteral("record buffer of the wrong size"));
    if (!m_file->seek(qint64(k - 1) * m_size))
        throw ArchiveError(m_file->errorString());
    if (m_file->write(buffer) != m_size || !m_file->flush())
        throw ArchiveError(QStringLiteral("cannot write record %1: %2").arg(k).arg(m_file->errorString()));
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
