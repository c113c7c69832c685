// Time to fill, prepare and export one quote page to PDF (in memory and to a file).
#include "quote_services/data/QuotePage.h"
#include "archive_windows/data/PdfWriter.h"
#include "shared_dialogs/data/Pictures.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "RawRead.h"

namespace {

// Fills the page data with 30 rows, each with a long description. The amounts and the total are
// given as finished text, not computed from the rows.
QuotePageData Sample()
{
    QuotePageData d;
    d.numFatt = QStringLiteral("27/2026");
    d.data = QStringLiteral("14/03/2026");
    d.ditta = QStringLiteral("Officine Rinaldi S.r.l.");
    d.cliente = QStringLiteral("Bianchi Giovanna");
    d.note = QStringLiteral("Prezzi validi 30 giorni.");
    for (int i = 0; i < 30; ++i) {
        QuotePageRow &r = d.rows[size_t(i)];
        r.quant = QString::number(i + 1);
        r.codice = QStringLiteral("ART-%1").arg(i + 1);
        r.desc = QStringLiteral("Articolo di prova numero %1 con una descrizione lunga").arg(i + 1);
        r.prezzo = QStringLiteral("12,5000");
        r.importo = QStringLiteral("125,00");
    }
    d.totFattura = QStringLiteral("3.750,00");
    return d;
}

// Title and subject share one string, and the other settings keep their defaults.
PdfExportSettings Settings()
{
    PdfExportSettings s;
    s.title = s.subject = QStringLiteral("Preventivo");
    return s;
}

void BM_PrepareQuotePage(benchmark::State &state)
{
    // The page is built once, outside the loop. Each iteration only refills and prepares it, so
    // building is not timed.
    auto page = BuildQuotePage();
    const QuotePageData d = Sample();
    const QImage logo = DefaultLogoImage();
    for (auto _ : state) {
        ForgetFreedMemory(state);
        FillQuotePage(*page, d, logo);
        page->prepare();
        // The prepared page count goes to DoNotOptimize so the preparation is kept.
        benchmark::DoNotOptimize(page->prepared().pages.size());
    }
}
BENCHMARK(BM_PrepareQuotePage)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);

void BM_PrepareAndExportQuotePdf(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Preventivo.pdf"));
    auto page = BuildQuotePage();
    const QuotePageData d = Sample();
    const QImage logo = DefaultLogoImage();
    for (auto _ : state) {
        ForgetFreedMemory(state);
        FillQuotePage(*page, d, logo);
        page->prepare();
        // Every iteration overwrites the same file in the temporary folder. A failed export marks
        // the run as errored instead of stopping the program.
        if (!ExportPdf(page->prepared(), path, Settings()))
            state.SkipWithError("export failed");
    }
}
BENCHMARK(BM_PrepareAndExportQuotePdf)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform lets QGuiApplication start with no display attached.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
