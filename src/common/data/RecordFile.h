#pragma once
// A record file: fixed-size records, no header, no gaps; record k (1-based) starts at byte
// (k - 1) * size. The file is opened by each action and closed when the object goes. Writes go
// straight to the file, unbuffered, and every byte is checked: a write either went through
// whole or the file is put back as it was before it.
#include "common/data/Record.h"

#include <QFile>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

// Any failure of file work on an archive. damaged(): a write failed and the bytes it had
// changed could not be put back, so the archive is not as it was before. cause(): why, as the
// user is told it, when the system said why (the open, read or write failed with an errno):
// "Impossibile leggere il file "<path>": <why>" or "Impossibile scrivere il file "<path>":
// <why>" (FileReadError, WholeFileWriteError); empty for a failure the system gave no reason
// for (a record that is not there, a short read of a file cut meanwhile).
class ArchiveError : public std::runtime_error
{
public:
    explicit ArchiveError(const QString &what, bool damaged = false, const QString &cause = QString())
        : std::runtime_error(what.toStdString()), m_damaged(damaged), m_cause(cause)
    {
    }
    bool damaged() const { return m_damaged; }
    const QString &cause() const { return m_cause; }

private:
    bool m_damaged = false;
    QString m_cause;
};

// The one call through which record bytes reach the file: it writes at most size bytes at the
// file's position and returns how many went through (-1 or 0: none). Tests put a failing
// device in its place.
using RecordWriteFunction = std::function<qint64(QFile &file, const char *data, qint64 size)>;
// Sets the write function and returns the one it replaces; an empty one is the file's own write.
RecordWriteFunction SetRecordWriteFunction(RecordWriteFunction write);

class RecordFile
{
public:
    // Both opens never wait and take regular files only: a named pipe, a device or a folder in
    // the archive's place throws ArchiveError at once.
    // Opens the file for reading and writing; creates it empty only when it does not exist.
    // Any other failure throws ArchiveError and leaves the file as it was. Only the work that
    // writes records opens an archive this way.
    static RecordFile OpenOrCreate(const QString &path, int recordSize);
    // Opens the file for reading only, so that an archive the user may only read can still be
    // searched, listed, summed up and exported. A missing file is created empty first, as
    // OpenOrCreate does; when it cannot be created (a folder the user may only read), that is
    // an ArchiveError like any other failure to open, never an empty archive.
    static RecordFile OpenForReading(const QString &path, int recordSize);

    RecordFile(RecordFile &&) = default;
    RecordFile &operator=(RecordFile &&) = default;

    int recordSize() const { return m_size; }
    // Whole records; a partial trailing record is not counted.
    int count() const;
    // Reads record k (1 <= k <= count) into the buffer; throws ArchiveError otherwise.
    void read(int k, QByteArray &buffer) const;
    void read(int k, Record &record) const { read(k, record.bytes()); }
    // Reads the n records first .. first + n - 1 (all within count) into dest, which holds
    // n * recordSize bytes, with one seek and one read; throws ArchiveError otherwise.
    void readRecords(int first, int n, char *dest) const;
    // Writes record k (1 <= k <= count + 1; count + 1 appends over any partial tail).
    // A position past that, or a file opened for reading only, writes nothing and throws
    // ArchiveError. A write that does not go
    // through whole throws ArchiveError after putting back the bytes it changed and cutting
    // the file back to its earlier size; when even that fails the error is damaged().
    void write(int k, const QByteArray &buffer);
    void write(int k, const Record &record) { write(k, record.bytes()); }
    // Appends and returns the new record's number.
    int append(const Record &record);
    void close();

private:
    RecordFile(std::unique_ptr<QFile> file, int size, const QString &path) : m_file(std::move(file)), m_size(size), m_path(path) {}
    [[noreturn]] void failRead(const QString &what, int err) const;
    std::unique_ptr<QFile> m_file;
    int m_size = 0;
    QString m_path; // named in the cause of a failure
};
