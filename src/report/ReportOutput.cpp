#include "report/ReportOutput.h"

#include "common/Controls.h"
#include "common/Dialogs.h"
#include "common/Forms.h"
#include "common/data/WholeFile.h"
#include "report/data/GreyscaleDevice.h"
#include "report/data/PainterRenderer.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPageLayout::Orientation ToQt(ReportOrientation o)
{
    return o == ReportOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void SetUpPrinter(QPrinter &printer, const PreparedReport &report)
{
    printer.setFullPage(true); // the pages carry their own margins
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setPageOrientation(report.pages.isEmpty() ? QPageLayout::Portrait : ToQt(report.pages.first().orientation));
    printer.setDocName(report.name);
}

// Where the pages of a print go: the printer itself, or, when the print dialog sends the print
// to a PDF file, a PDF writer whose bytes go to that file whole (WriteWholeFile): a temporary
// file beside it, put in place only once the whole PDF is written and synced. A failure (the
// disk full, a folder that cannot be written) leaves an earlier file of that name as it was and
// is thrown with its cause. paint draws on surface at dpi dots per inch and turns the pages of
// pages; area is the page's printable rectangle in device units. The PDF writer is handed what
// the print dialog chose that a PDF carries: the page layout, the resolution, the PDF version,
// the document's title and creator, and the colour mode (a greyscale print draws through a
// device that turns every colour grey, as a printer in greyscale does).
using PaintPages = std::function<void(QPaintDevice &surface, QPagedPaintDevice &pages, int dpi, const QRectF &area)>;

void PaintOnPrinterOrFile(QPrinter &printer, const PaintPages &paint)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
        paint(printer, printer, printer.resolution(), QRectF(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()));
        return;
    }
    QString drawingFailure;
    QString error;
    const bool written = WriteWholeFile(printer.outputFileName(), [&](QIODevice &device) {
        QPdfWriter writer(&device);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setPdfVersion(printer.pdfVersion());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        GreyscaleDevice grey(writer);
        QPaintDevice &surface = printer.colorMode() == QPrinter::GrayScale ? static_cast<QPaintDevice &>(grey) : writer;
        try {
            paint(surface, writer, writer.resolution(),
                  QRectF(QPointF(0, 0), writer.pageLayout().paintRectPixels(writer.resolution()).size()));
        } catch (const ReportError &e) {
            drawingFailure = e.message();
            return false;
        }
        return true;
    }, &error);
    if (!written)
        throw ReportError(drawingFailure.isEmpty() ? error : drawingFailure);
}

// Ends the painter; a failure to finish the print is thrown.
void EndPrint(QPainter &painter)
{
    if (!painter.end())
        throw ReportError(QStringLiteral("La stampa non è stata completata."));
}

} // namespace

void PaintReportOnPrinter(const PreparedReport &report, QPrinter &printer)
{
    int from = 1, to = int(report.pages.size());
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = qMax(1, printer.fromPage());
        to = qMin(to, printer.toPage() > 0 ? printer.toPage() : to);
    }
    if (from > to)
        return;
    PaintOnPrinterOrFile(printer, [&](QPaintDevice &surface, QPagedPaintDevice &device, int dpi, const QRectF &) {
        device.setPageOrientation(ToQt(report.pages.at(from - 1).orientation));
        QPainter painter;
        if (!painter.begin(&surface))
            throw ReportError(QStringLiteral("Impossibile avviare la stampa: la stampante non è disponibile."));
        for (int i = from; i <= to; ++i) {
            const PreparedPage &page = report.pages.at(i - 1);
            if (i > from) {
                device.setPageOrientation(ToQt(page.orientation));
                if (!device.newPage()) {
                    painter.end();
                    throw ReportError(QStringLiteral("La stampante non accetta altre pagine."));
                }
            }
            PaintPreparedPage(painter, page, dpi / 25.4);
        }
        EndPrint(painter);
    });
}

bool AttemptOutput(const std::function<void()> &step, QString *why)
{
    try {
        step();
        return true;
    } catch (const ReportError &e) {
        *why = e.message();
    } catch (const std::exception &e) {
        *why = QString::fromLocal8Bit(e.what());
    }
    return false;
}

void ReportOutputFailure(const QString &failure, const QString &why)
{
    NoticeDialog(NoticeKind::Error, QStringLiteral("Attenzione: ") + failure + QStringLiteral("\n\n") + why);
}

bool OutputOrReportFailure(const QString &failure, const std::function<void()> &step)
{
    QString why;
    if (AttemptOutput(step, &why))
        return true;
    ReportOutputFailure(failure, why);
    return false;
}

void PaintCopiesOnPrinter(QPrinter &printer, int copies, const std::function<void(QPainter &, const QRectF &)> &paint)
{
    if (copies <= 0)
        return;
    PaintOnPrinterOrFile(printer, [&](QPaintDevice &surface, QPagedPaintDevice &device, int, const QRectF &area) {
        QPainter painter;
        if (!painter.begin(&surface))
            throw ReportError(QStringLiteral("Impossibile avviare la stampa: la stampante non è disponibile."));
        for (int i = 0; i < copies; ++i) {
            if (i > 0 && !device.newPage()) {
                painter.end();
                throw ReportError(QStringLiteral("La stampante non accetta altre pagine."));
            }
            painter.save();
            paint(painter, area);
            painter.restore();
        }
        EndPrint(painter);
    });
}

bool PrintPreparedReport(const PreparedReport &report)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, report);
    if (!PrintDialog(&printer))
        return false;
    PaintReportOnPrinter(report, printer);
    return true;
}

bool PrintReport(Report &report)
{
    report.prepare();
    return PrintPreparedReport(report.prepared());
}

ReportPreviewDialog::ReportPreviewDialog(const PreparedReport &report, QWidget *owner)
    : QDialog(owner), m_report(report), m_printer(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("frmAnteprima"));
    setWindowTitle(report.name);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    SetUpPrinter(m_printer, m_report);

    m_preview = new QPrintPreviewWidget(&m_printer, this);
    m_preview->setObjectName(QStringLiteral("prvPagine"));
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter *printer) { PaintReportOnPrinter(m_report, *printer); });

    auto button = [this](const char *name, const QString &text) {
        auto *b = new TButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    btnStampa = button("btnStampa", QStringLiteral("Stampa"));
    btnZoomPiu = button("btnZoomPiu", QStringLiteral("Zoom +"));
    btnZoomMeno = button("btnZoomMeno", QStringLiteral("Zoom -"));
    btnZoom100 = button("btnZoom100", QStringLiteral("100%"));
    btnSchermoIntero = button("btnSchermoIntero", QStringLiteral("Schermo intero"));
    btnChiudi = button("btnChiudi", QStringLiteral("Chiudi"));

    auto *bar = new QHBoxLayout;
    for (QPushButton *b : {btnStampa, btnZoomPiu, btnZoomMeno, btnZoom100, btnSchermoIntero})
        bar->addWidget(b);
    bar->addStretch();
    bar->addWidget(btnChiudi);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_preview, 1);

    connect(btnStampa, &QPushButton::clicked, this, &ReportPreviewDialog::printFromPreview);
    connect(btnZoomPiu, &QPushButton::clicked, m_preview, [this] { m_preview->zoomIn(); });
    connect(btnZoomMeno, &QPushButton::clicked, m_preview, [this] { m_preview->zoomOut(); });
    connect(btnZoom100, &QPushButton::clicked, m_preview, [this] { m_preview->setZoomFactor(1.0); });
    connect(btnSchermoIntero, &QPushButton::clicked, this, &ReportPreviewDialog::toggleFullScreen);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);

    m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_preview->setZoomFactor(1.0);
    resize(900, 700);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void ReportPreviewDialog::printFromPreview()
{
    OutputOrReportFailure(QStringLiteral("la stampa non è riuscita."), [this] { PrintPreparedReport(m_report); });
}

void ReportPreviewDialog::toggleFullScreen()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void ShowReportPreview(Report &report, QWidget *owner)
{
    report.prepare();
    ReportPreviewDialog dialog(report.prepared(), owner);
    ShowModal(&dialog);
}
