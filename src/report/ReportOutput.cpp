#include "report/ReportOutput.h"

#include "common/Controls.h"
#include "common/Dialogs.h"
#include "common/Forms.h"
#include "report/data/PainterRenderer.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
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

// A print to a file is whole only when the file ends with the PDF trailer: the PDF engine
// reports no write failure of its own, and a full disk leaves the file cut.
void CheckPrintFile(const QPrinter &printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return;
    QFile file(printer.outputFileName());
    const qint64 tail = 32;
    if (!file.open(QIODevice::ReadOnly) || !file.seek(qMax<qint64>(0, file.size() - tail))
        || !file.read(tail).contains("%%EOF"))
        throw ReportError(QStringLiteral("Il file di stampa \"%1\" non è stato scritto per intero.")
                              .arg(QDir::toNativeSeparators(printer.outputFileName())));
}

// Ends the painter on the printer; a failure to finish the print is thrown.
void EndPrint(QPainter &painter, const QPrinter &printer)
{
    if (!painter.end())
        throw ReportError(QStringLiteral("La stampa non è stata completata."));
    CheckPrintFile(printer);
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
    printer.setPageOrientation(ToQt(report.pages.at(from - 1).orientation));
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(QStringLiteral("Impossibile avviare la stampa: la stampante non è disponibile."));
    for (int i = from; i <= to; ++i) {
        const PreparedPage &page = report.pages.at(i - 1);
        if (i > from) {
            printer.setPageOrientation(ToQt(page.orientation));
            if (!printer.newPage()) {
                painter.end();
                throw ReportError(QStringLiteral("La stampante non accetta altre pagine."));
            }
        }
        PaintPreparedPage(painter, page, printer.resolution() / 25.4);
    }
    EndPrint(painter, printer);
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
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(QStringLiteral("Impossibile avviare la stampa: la stampante non è disponibile."));
    // Without full-page mode the painter's origin is the top left of the printable area.
    const QRectF area(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    for (int i = 0; i < copies; ++i) {
        if (i > 0 && !printer.newPage()) {
            painter.end();
            throw ReportError(QStringLiteral("La stampante non accetta altre pagine."));
        }
        painter.save();
        paint(painter, area);
        painter.restore();
    }
    EndPrint(painter, printer);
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
