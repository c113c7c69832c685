#pragma once
// The spreadsheet exports ("Clienti.xls", "Fornitori.xls", "Magazzino.xls", "Preventivi.xls",
// "Fatture.xls"): an HTML table with the office namespaces, one line without line breaks, in
// Windows-1252. One writer serves all five; each export is a table of its grid columns.
//
// Cell texts are written so that the spreadsheet shows exactly the text: "&", "<" and ">"
// become "&amp;", "&lt;" and "&gt;", and a character the code page cannot hold becomes its
// numeric character reference. The writer only makes the bytes; the window writes them whole.
#include "common/Record.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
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
    std::vector<FieldDef> places;      // the fields' places in the layout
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

// One grid row of a record (its stored bytes in the design's layout): the record number,
// then every column's trimmed fields.
QStringList ExportGridRow(const ExportDesign &design, const char *record, int recordNumber);
inline QStringList ExportGridRow(const ExportDesign &design, const Record &record, int recordNumber)
{
    return ExportGridRow(design, record.bytes().constData(), recordNumber);
}

// The whole file for the grid's rows, as the grid holds them (column 0 included, not
// written; a missing cell is empty). Every row is written, empty ones too.
QByteArray SpreadsheetExport(const ExportDesign &design, const std::vector<QStringList> &gridRows);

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
