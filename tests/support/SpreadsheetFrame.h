#pragma once
// The fixed pieces of every spreadsheet export file, as the tests spell them out.
#include <QByteArray>

namespace spreadsheet_frame {

inline const QByteArray Head =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>";
inline const QByteArray Options =
    "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane>"
    "</x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets>"
    "</x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>";
inline const QByteArray Tail = "</table></body></html>";

inline QByteArray HeaderCell(const char *text, int width)
{
    return "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + ">" + QByteArray(text) + "</td>";
}
inline QByteArray Left(const QByteArray &text) { return "<td style=\"text-align: left;\">" + text + "</td>"; }
inline QByteArray Right(const QByteArray &text) { return "<td style=\"text-align: right;\">" + text + "</td>"; }
// The frame around a sheet's rows.
inline QByteArray Frame(const QByteArray &sheet, const QByteArray &rows)
{
    return Head + "<x:Name>" + sheet + "</x:Name>" + Options + rows + Tail;
}

} // namespace spreadsheet_frame
