#pragma once
// The spreadsheet exports ("Clienti.xls", "Fornitori.xls", "Magazzino.xls", "Preventivi.xls",
// "Fatture.xls"): an HTML table with the office namespaces, one line without line breaks, in
// Windows-1252. One writer serves all five; each export is a table of its grid columns.
//
// Cell texts are written so that the spreadsheet shows exactly the text: "&", "<" and ">"
// become "&amp;", "&lt;" and "&gt;", and a character the code page cannot hold becomes its
// numeric character reference. The file goes out a block at a time through the all-or-nothing
// writer (WriteWholeFile), so an export of any size holds no more than a block of it.
#include "common/data/Record.h"
#include "common/data/RecordScan.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

enum class CellAlign { Left, Right };

// One column of an export window's grid. Column 0 of every grid is the record number "N.",
// which is not exported.
struct ExportColumn
{
    QString gridHeader;
    int gridWidth = 0;
    bool readOnly = true;
    QStringList fields;   // stored fields shown, each trimmed, joined by one blank
    bool exported = true;
    QString exportHeader; // header cell of the file
    int exportWidth = 0;  // its width attribute
    CellAlign align = CellAlign::Left; // data cells
    std::vector<FieldSlot> places;     // the fields' places in the layout
};

struct ExportDesign
{
    const RecordLayout *layout = nullptr;
    QString fileName;  // in the program folder
    QString sheetName;
    QString caption;   // the export window's caption
    QString guideTitle;
    std::vector<ExportColumn> columns;
};

const ExportDesign &CustomerExport(); // "Clienti.xls", 26 grid columns
const ExportDesign &SupplierExport(); // "Fornitori.xls", 23
const ExportDesign &ProductExport();  // "Magazzino.xls", 24
const ExportDesign &QuoteExport();    // "Preventivi.xls", 26
const ExportDesign &InvoiceExport();  // "Fatture.xls", 26

// An export window's grid keeps this many empty rows when its archive holds no record.
inline constexpr int EmptyGridRows = 10;

// The grid of an export window: one row per record (the record number, then each column's
// trimmed fields), or the empty design rows. The rows of an archive are not held: the grid knows
// the archive and its number of records, and a cell is decoded from the file when it is asked
// for (a window shows the grid through a table model and asks only for the cells on screen; a
// few records around the last one asked for are kept). Rows added one by one (addRecord, addRow,
// addEmptyRows) come after the archive's and lie back to back in one text. A cell the user
// changed is kept beside the rest.
class ExportGrid
{
public:
    explicit ExportGrid(const ExportDesign &design);
    const ExportDesign &design() const { return *m_design; }
    int rowCount() const { return m_archiveRows + m_rows; }
    int columnCount() const { return m_columns; }

    // The rows of records 1..records of the archive at path, read from the file when needed.
    void setArchive(const QString &path, int records);

    // The row of one record in file order, as the scan hands it.
    void addRecord(const RecordView &record);
    // A record read on its own, with its 1-based record number.
    void addRecord(const Record &record, int recordNumber)
    {
        addRecord(RecordView(record.bytes().constData(), int(record.bytes().size()), recordNumber, 0));
    }
    // A row of given cells (missing cells are empty, extra ones dropped).
    void addRow(const QStringList &cells);
    // The empty design rows of a grid whose archive holds no record.
    void addEmptyRows(int count = EmptyGridRows);

    // A cell of an archive row whose record can no longer be read is empty, and the grid then
    // tells so (readFailed) from that moment on.
    QString cell(int row, int column) const;
    bool readFailed() const { return m_archive.failed; }
    // Why the archive could no longer be read, when the system said why (ArchiveError::cause).
    const QString &readFailure() const { return m_archive.failure; }
    void setCell(int row, int column, const QString &text);

private:
    QStringView addedCell(int row, int column) const;
    const QString *changedCell(int row, int column) const;
    void endCell();
    friend bool WriteSpreadsheet(QIODevice &out, const ExportGrid &grid, QString *archiveFailure);

    // The archive behind the first rows and the block of records last read from it.
    struct Archive
    {
        QString path;
        int first = 0; // record number of the block's first record; 0: none read
        int count = 0;
        QByteArray block;
        bool failed = false; // a block could not be read
        QString failure;     // why, when the system said why
    };

    const ExportDesign *m_design;
    int m_columns = 0;
    int m_archiveRows = 0;
    mutable Archive m_archive;
    int m_rows = 0;                  // rows added one by one
    QString m_text;                  // their cells, back to back
    std::vector<qsizetype> m_ends;   // where each cell ends in m_text, row by row
    std::map<std::pair<int, int>, QString> m_changed;
};

// Writes the file for the grid as it stands (column 0 is not written; every row is, empty ones
// too) onto out, a block at a time: the archive's rows are read again in one pass and each is
// written as it is made, so memory stays bounded by a block whatever the archive's size. False
// when out does not take a block or the archive can no longer be read whole (*archiveFailure,
// when given, then says why the archive could not be read, when the system said why).
bool WriteSpreadsheet(QIODevice &out, const ExportGrid &grid, QString *archiveFailure = nullptr);
// The file written whole to path (WriteWholeFile): all of it or, on any failure, nothing. On
// failure *error (when given) says why: the file that could not be written, or the archive that
// could not be read, and the cause ("Impossibile scrivere il file "<path>": spazio esaurito sul
// disco").
bool WriteSpreadsheetFile(const QString &path, const ExportGrid &grid, QString *error = nullptr);
// The whole file in memory; empty when it cannot be made.
QByteArray SpreadsheetExport(const ExportGrid &grid);

// One cell text as the file holds it: trimmed, escaped, Windows-1252.
QByteArray SpreadsheetCellBytes(const QString &text);

// The questions and the failure message of every export window.
inline const QString ExportQuestion = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in archivio."
    "\r\n\r\nSi vuole esportare i dati adesso?");
inline const QString ExportDoneQuestion = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
inline const QString ExportErrorMessage = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già aperto.");
// ExportErrorMessage followed by the cause of the failure (WriteSpreadsheetFile's error), when
// it is known.
QString ExportFailureText(const QString &cause);
