/*
 * Reads what the list and export windows need from an archive: a whole list, an export grid, or
 * one record. Each reader opens the file with its layout's record size and turns an ArchiveError
 * into a false result together with the error's cause.
 */
#include "archive_windows/data/ListScan.h"

#include "common/data/RecordFile.h"
#include "common/data/RecordScan.h"

ArchiveList ReadArchiveList(const ListDesign &design, const QString &path, const QStringList &criteria)
{
    ListBuilder builder(design, criteria);
    ArchiveList list;
    list.filledCriteria = builder.filledCriteria();
    try {
        RecordFile file = RecordFile::OpenForReading(path, design.layout->size());
        builder.reserve(file.count());
        // Each record of the pass goes straight to the builder, one at a time.
        ScanRecords(file, [&builder](const RecordView &r) { builder.add(r); });
        file.close();
    } catch (const ArchiveError &e) {
        list.complete = false;
        list.failure = e.cause();
    }
    // Taken after the catch, so the entries added before a failure are kept.
    list.leftOut = builder.leftOut();
    list.entries = builder.take();
    return list;
}

ArchiveGrid ReadExportGrid(const ExportDesign &design, const QString &path)
{
    ArchiveGrid read(design);
    try {
        RecordFile file = RecordFile::OpenForReading(path, design.layout->size());
        read.grid.setArchive(path, file.count());
        file.close();
    } catch (const ArchiveError &e) {
        read.complete = false;
        read.failure = e.cause();
    }
    // Also reached when opening failed before setArchive, so the window still gets empty rows to
    // show.
    if (read.grid.rowCount() == 0)
        read.grid.addEmptyRows();
    return read;
}

bool ReadArchiveRecord(const QString &path, int number, Record &record, QString *failure)
{
    try {
        RecordFile file = RecordFile::OpenForReading(path, record.layout().size());
        // A number out of range returns false without setting *failure.
        if (number < 1 || number > file.count())
            return false;
        file.read(number, record);
        file.close();
        return true;
    } catch (const ArchiveError &e) {
        if (failure)
            *failure = e.cause();
        return false;
    }
}
