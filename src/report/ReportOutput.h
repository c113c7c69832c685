#pragma once
// The report on paper and on screen: printing after the print dialog and the modal preview.
// Both draw the prepared pages with the same painter code as the page pictures.
#include "report/data/Report.h"

#include <QDialog>
#include <QPrinter>
#include <functional>

class QPrintPreviewWidget;
class QPushButton;

// Prints prepared pages after the print dialog (PrintDialog); false when the user cancelled it,
// and then nothing is printed. Throws ReportError when the printer cannot be started.
bool PrintPreparedReport(const PreparedReport &report);
// Prepares the report afresh and prints it as above.
bool PrintReport(Report &report);
// Draws prepared pages on a printer that is already set up (page range honoured). Throws
// ReportError when a page or the end of the print fails, or a print to a file was not written whole.
void PaintReportOnPrinter(const PreparedReport &report, QPrinter &printer);

// Runs one output step (print, preview, PDF); false, with the reason in *why, when it threw.
bool AttemptOutput(const std::function<void()> &step, QString *why);
// The error notice of a failed output: "Attenzione: " + failure, an empty line, the reason.
void ReportOutputFailure(const QString &failure, const QString &why);
// AttemptOutput, and on failure its notice; false when it failed.
bool OutputOrReportFailure(const QString &failure, const std::function<void()> &step);

// Prints one page per copy on a printer that is already set up (after the print dialog), each
// drawn by paint into the page's printable rectangle in device units; 0 copies print nothing.
// Throws ReportError when the printer cannot be started.
void PaintCopiesOnPrinter(QPrinter &printer, int copies, const std::function<void(QPainter &, const QRectF &)> &paint);

// The modal preview: the prepared pages at 100 %, with print, zoom, full screen and close.
class ReportPreviewDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ReportPreviewDialog(const PreparedReport &report, QWidget *owner = nullptr);
    QPrintPreviewWidget *previewWidget() const { return m_preview; }
    // Prints from the preview (through the print dialog); failures are shown as a message.
    void printFromPreview();
    void toggleFullScreen();

    QPushButton *btnStampa = nullptr;
    QPushButton *btnZoomPiu = nullptr;
    QPushButton *btnZoomMeno = nullptr;
    QPushButton *btnZoom100 = nullptr;
    QPushButton *btnSchermoIntero = nullptr;
    QPushButton *btnChiudi = nullptr;

private:
    PreparedReport m_report;
    QPrinter m_printer;
    QPrintPreviewWidget *m_preview = nullptr;
};

// Prepares the report afresh and shows it in the modal preview (ShowModal) until it is closed.
void ShowReportPreview(Report &report, QWidget *owner);
