#pragma once
// What the list and export windows read from an archive: a list (a search result or a flagged
// selection), an export grid, and the one record behind a picked line. Lists are read in one
// pass (ScanRecordFile: a missing archive is created empty); a grid is the archive's records
// counted, each row read from the file when it is shown or written. A failure to open or read
// the archive ends the pass; what was read before it is kept and the result says that the
// archive was not read whole, so the window can say so and never passes it off as complete.
#include "archive_windows/data/ListDesigns.h"
#include "common/data/Record.h"
#include "archive_windows/data/SpreadsheetExport.h"

#include <QString>
#include <QStringList>

struct ArchiveList
{
    ListEntries entries;    // in list order (sorted when the design sorts)
    int filledCriteria = 0; // the number of counted criteria (the hidden count label)
    bool complete = true;   // false: the archive could not be opened or read to its end
    QString failure;        // then why, when the system said why (ArchiveError::cause)
    int leftOut = 0;        // records the design could not judge (ListDesign::unreadable)
};
// criteria: the ten typed texts of a search window (none for a list without criteria).
ArchiveList ReadArchiveList(const ListDesign &design, const QString &path, const QStringList &criteria = QStringList());

struct ArchiveGrid
{
    explicit ArchiveGrid(const ExportDesign &design) : grid(design) {}
    // One row per record of the archive; an archive without records (or one that cannot be
    // opened) gives the EmptyGridRows empty design rows.
    ExportGrid grid;
    bool complete = true;
    QString failure; // when not complete: why, when the system said why (ArchiveError::cause)
};
ArchiveGrid ReadExportGrid(const ExportDesign &design, const QString &path);

// Reads record number (1-based) of the archive into record (opening it as every reader does);
// false when it cannot be opened or read, or holds no such record (*failure, when given, then
// says why when the system said why, ArchiveError::cause).
bool ReadArchiveRecord(const QString &path, int number, Record &record, QString *failure = nullptr);
