#pragma once
// The pieces of a spreadsheet export file the tests look for: its start and its cells (whole
// files are compared against the golden files in tests/fixtures/exports).
#include <QByteArray>

namespace spreadsheet_frame {

inline const QByteArray Head =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>";
inline QByteArray HeaderCell(const char *text, int width)
{
    return "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + ">" + QByteArray(text) + "</td>";
}
inline QByteArray Left(const QByteArray &text) { return "<td style=\"text-align: left;\">" + text + "</td>"; }
inline QByteArray Right(const QByteArray &text) { return "<td style=\"text-align: right;\">" + text + "</td>"; }

} // namespace spreadsheet_frame
