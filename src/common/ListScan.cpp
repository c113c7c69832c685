/*
 * Reads an archive file into a filtered list, an export grid, or a single record. Each function
 * catches ArchiveError itself, so a failing file gives a partial list or grid marked incomplete,
 * or false for a single record, and the error does not reach the caller.
 */
#include "common/ListScan.h"

#include "common/RecordFile.h"
#include "common/RecordScan.h"

ArchiveList ReadArchiveList(const ListDesign &design, const QString &path, const QStringList &criteria)
{
    ListBuilder builder(design, criteria);
    ArchiveList list;
    // Which criteria were filled in is known from the builder alone, before and regardless of the
    // scan.
    list.filledCriteria = builder.filledCriteria();
    try {
        ScanRecordFile(path, design.layout->size(),
                       [&builder](const RecordView &r) { builder.add(r.bytes().data(), r.number()); });
    } catch (const ArchiveError &) {
        // Entries added before the error are kept; only the complete flag records that the scan
        // stopped.
        list.complete = false;
    }
    list.entries = builder.take();
    return list;
}

ArchiveGrid ReadExportGrid(const ExportDesign &design, const QString &path)
{
    ArchiveGrid grid;
    try {
        RecordFile file = RecordFile::OpenOrCreate(path, design.layout->size());
        grid.rows.reserve(std::size_t(file.count()));
        ScanRecords(file, [&](const RecordView &r) { grid.rows.push_back(ExportGridRow(design, r.bytes().data(), r.number())); });
        file.close();
    } catch (const ArchiveError &) {
        grid.complete = false;
    }
    // A grid with no rows, whether from an empty file or a failure, gets EmptyGridRows blank rows.
    if (grid.rows.empty())
        grid.rows.assign(EmptyGridRows, QStringList());
    return grid;
}

bool ReadArchiveRecord(const QString &path, int number, Record &record)
{
    try {
        RecordFile file = RecordFile::OpenOrCreate(path, record.layout().size());
        // Record numbers start at 1. Zero, a negative number or one past count() returns false
        // without reading.
        if (number < 1 || number > file.count())
            return false;
        file.read(number, record);
        file.close();
        return true;
    } catch (const ArchiveError &) {
        return false;
    }
}
