// The list windows' work over a whole archive of 10,000 records, each beside a raw read of the
// same file in the same binary: search (two criteria, lines built and sorted), the re-contact,
// pending, unpaid and low-stock lists, the inventory, the export grid and file, the yearly
// summary and the chart's month sums; the quote and invoice searches, flagged lists and exports,
// and the warehouse's inventory, low-stock list, product searches and export grid through the
// functions their windows call; the customer search and export windows themselves. Every
// measurement reads the file through the
// one-pass archive scan; each iteration also times a raw read of the same file (1 MiB reads,
// nothing looked at): "raw_ms" is that time and "ratio" the work's time over it.
#include "common/data/CardRecords.h"
#include "common/Dialogs.h"
#include "common/data/DocumentRecord.h"
#include "archive_windows/data/ListDesigns.h"
#include "archive_windows/data/ListScan.h"
#include "common/data/ProgramFolder.h"
#include "common/data/RecordFile.h"
#include "archive_windows/data/SpreadsheetExport.h"
#include "common/data/WholeFile.h"
#include "invoice_services/data/Summaries.h"
#include "quote_services/Sospesi.h"
#include "registries/ExpClienti.h"
#include "registries/TrovaClienti.h"
#include "warehouse/data/Inventory.h"
#include "invoice_editor/Fatture.h"
#include "invoice_services/RiepAnnuale.h"
#include "invoice_services/TrovaFatture.h"
#include "registries/Ricontatta.h"
#include "shell/Startup.h"
#include "warehouse/ImportaMagazzino.h"
#include "warehouse/Riepilogo.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/TrovaMagazzino.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "RawRead.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <malloc.h>
#include <map>
#include <memory>

namespace {

constexpr int kRecords = 10000;

QTemporaryDir &Dir()
{
    static QTemporaryDir dir;
    return dir;
}

// A text as an office fills it: short fields nearly full, long ones with a few words (12 to 51
// characters), different in every record, with accented letters and the euro sign.
QString Filler(const QString &field, int capacity, int k)
{
    static const QStringList words{"Rossi", "verdi", "Via Roma", "Città", "gomme", "ordine", "nota", "Bianchi", "€", "Srl"};
    const int length = std::min(capacity, 12 + (k * 7 + int(field.size())) % 40);
    QString s;
    int i = k;
    while (s.size() < length) {
        s += words[(i++ * 7 + field.size()) % words.size()];
        s += QLatin1Char(' ');
    }
    return s.left(length);
}

// Writes 10,000 records once; special(k, record) sets the fields a bench relies on.
QString Archive(const QString &name, const RecordLayout &layout, const std::function<void(int, Record &)> &special)
{
    static std::map<QString, QString> made;
    auto it = made.find(name);
    if (it != made.end())
        return it->second;
    const QString path = Dir().path() + QLatin1Char('/') + name;
    RecordFile file = RecordFile::OpenOrCreate(path, layout.size());
    Record r(layout);
    for (int k = 1; k <= kRecords; ++k) {
        for (const FieldDef &f : layout.fields())
            r.setText(f.name, Filler(f.name, f.capacity, k));
        special(k, r);
        file.append(r);
    }
    made[name] = path;
    return path;
}

QString Customers()
{
    return Archive("Clienti.pro", CustomerLayout(), [](int k, Record &r) {
        r.setText("Cognome", k % 10 == 0 ? QStringLiteral("De Rossi %1").arg(k) : QStringLiteral("Verdi %1").arg(k));
        r.setText("ComuneRes", k % 3 == 0 ? QStringLiteral("Roma") : QStringLiteral("Milano"));
        r.setText("Ricontatta", k % 4 == 0 ? QStringLiteral("S\u00EC") : QStringLiteral("No"));
    });
}

QString Products()
{
    return Archive("Magazzino.pro", ProductLayout(), [](int k, Record &r) {
        r.setText("Tipologia", k % 2 ? QStringLiteral("Gomme invernali") : QStringLiteral("Cerchi"));
        r.setText("Giacenza", QString::number(k % 13));
        r.setText("Sottoscorta", QStringLiteral("3"));
        r.setText("Costo", QStringLiteral("12,5"));
        r.setText("Valore", QStringLiteral("%1,50").arg(k % 13 * 12));
    });
}

QString Invoices()
{
    return Archive("2026.fat", DocumentLayout(), [](int k, Record &r) {
        r.setText("NumFatt", QString::number(k));
        r.setText("Data", QStringLiteral("%1/%2/2026").arg(1 + k % 28, 2, 10, QLatin1Char('0')).arg(1 + k % 12, 2, 10, QLatin1Char('0')));
        r.setText("Cliente", k % 10 == 0 ? QStringLiteral("De Rossi Mario %1").arg(k) : QStringLiteral("Verdi Anna %1").arg(k));
        r.setText("CittaCliente", k % 3 == 0 ? QStringLiteral("Roma") : QStringLiteral("Milano"));
        r.setText("Saldata", k % 3 ? QStringLiteral("S\u00EC") : QStringLiteral("No"));
        r.setText("TotImponibile", QStringLiteral("%1,10").arg(k % 1000));
        r.setText("TotImposta", QStringLiteral("%1,22").arg(k % 200));
        r.setText("TotEsente", QStringLiteral("0,00"));
        r.setText("TotFattura", QStringLiteral("%1,32").arg(k % 1000 + k % 200));
    });
}

// Runs work once per iteration beside a raw read of the same file, and reports both.
template <class Work> void Measure(benchmark::State &state, const QString &path, Work &&work)
{
    MeasureBesideRawRead(state, path, kRecords, std::forward<Work>(work));
}
// The same with prepare run before each work, untimed (a fresh window).
template <class Prepare, class Work>
void MeasurePrepared(benchmark::State &state, const QString &path, Prepare &&prepare, Work &&work)
{
    MeasureBesideRawRead(state, path, kRecords, std::forward<Prepare>(prepare), std::forward<Work>(work));
}

// The searches and lists as their windows read them (ReadArchiveList: the one-pass scan into the
// list's builder).
void MeasureArchiveList(benchmark::State &state, const QString &path, const ListDesign &design, const QStringList &criteria = {})
{
    Measure(state, path, [&] {
        ArchiveList l = ReadArchiveList(design, path, criteria);
        benchmark::DoNotOptimize(l.entries);
    });
}

// An export window's grid filled from an archive (ReadExportGrid).
void MeasureExportGrid(benchmark::State &state, const QString &path, const ExportDesign &design)
{
    Measure(state, path, [&] {
        ArchiveGrid g = ReadExportGrid(design, path);
        benchmark::DoNotOptimize(g.grid.rowCount());
    });
}

// An export as its window makes it: the grid over the archive, then the file written whole from
// it (the archive read again as the file is written, synced to the disk).
void MeasureExportBytes(benchmark::State &state, const QString &path, const ExportDesign &design)
{
    const QString out = Dir().path() + QLatin1Char('/') + design.fileName;
    Measure(state, path, [&] {
        if (!WriteSpreadsheetFile(out, ReadExportGrid(design, path).grid))
            qFatal("cannot write %s", qPrintable(out));
    });
    state.counters["MB"] = double(QFileInfo(out).size()) / 1e6;
}

void BM_RawRead_Customers(benchmark::State &state)
{
    const QString path = Customers();
    Measure(state, path, [&] { RawReadSeconds(path); });
}

void BM_CustomerSearch_TwoCriteria(benchmark::State &state)
{
    MeasureArchiveList(state, Customers(), CustomerSearchList(), {"rossi", "", "", "", "roma"});
}
void BM_CustomerSearch_AllCards(benchmark::State &state) { MeasureArchiveList(state, Customers(), CustomerSearchList()); }
void BM_CustomerRecontactList(benchmark::State &state) { MeasureArchiveList(state, Customers(), CustomerRecontactList()); }
// The export window's grid filled from the archive.
void BM_CustomerExport_Grid(benchmark::State &state) { MeasureExportGrid(state, Customers(), CustomerExport()); }

void BM_CustomerExport_File(benchmark::State &state) { MeasureExportBytes(state, Customers(), CustomerExport()); }

// The customer search window as the user waits for it: the archive in the program folder read
// through the window's own fill, the lines sorted and put into the empty list box of a fresh
// window.
void MeasureCustomerSearchWindow(benchmark::State &state, const QStringList &criteria)
{
    const QString path = Customers();
    SetProgramFolder(Dir().path());
    std::unique_ptr<TfrmTrovaClienti> window;
    int lines = 0;
    MeasurePrepared(
        state, path, [&] { window = std::make_unique<TfrmTrovaClienti>(nullptr); },
        [&] {
            if (!window->fillList(criteria))
                qFatal("cannot read %s", qPrintable(path));
            lines = window->lstRecords->count();
        });
    state.counters["lines"] = lines;
}
void BM_CustomerSearch_Window_TwoCriteria(benchmark::State &state)
{
    MeasureCustomerSearchWindow(state, {"rossi", "", "", "", "roma"});
}
void BM_CustomerSearch_Window_AllCards(benchmark::State &state) { MeasureCustomerSearchWindow(state, {}); }

// Yes to the export question, No to opening the file.
class ExportAnswers : public DialogBackend
{
public:
    void notice(NoticeKind, const QString &text) override { qFatal("%s", qPrintable(text)); }
    bool question(const QString &text) override { return text == ExportQuestion; }
    void plainMessage(const QString &text) override { qFatal("%s", qPrintable(text)); }
    bool inputBox(const QString &, const QString &, QString &) override { return false; }
    QString openFile(const QString &, const QString &, const QString &) override { return QString(); }
    bool printDialog(QPrinter *) override { return false; }
    void shellOpen(const QString &, const std::function<void(bool)> &opened) override { opened(true); }
};

// The customer export window as the user waits for it: the grid of a fresh window filled when
// it is shown; then, from that grid, "Clienti.xls" written whole (synced to the disk).
void MeasureCustomerExportWindow(benchmark::State &state, bool file)
{
    const QString path = Customers();
    SetProgramFolder(Dir().path());
    ExportAnswers answers;
    SetDialogBackend(&answers);
    std::unique_ptr<TfrmExpClienti> window;
    MeasurePrepared(
        state, path,
        [&] {
            window = std::make_unique<TfrmExpClienti>(nullptr);
            if (file)
                window->FormShow();
        },
        [&] {
            if (file)
                window->cmdEsportaClick();
            else
                window->FormShow();
        });
    SetDialogBackend(nullptr);
    if (file)
        state.counters["MB"] = double(QFileInfo(window->exportPath()).size()) / 1e6;
}
void BM_CustomerExport_Window_Grid(benchmark::State &state) { MeasureCustomerExportWindow(state, false); }
void BM_CustomerExport_Window_File(benchmark::State &state) { MeasureCustomerExportWindow(state, true); }

void BM_RawRead_Products(benchmark::State &state)
{
    const QString path = Products();
    Measure(state, path, [&] { RawReadSeconds(path); });
}

// The inventory as its window reads it (ReadInventory): every product, or one category (half of
// them); lines built and sorted, values summed.
void BM_Inventory_All(benchmark::State &state)
{
    const QString path = Products();
    Measure(state, path, [&] {
        InventoryResult r = ReadInventory(path, QString());
        benchmark::DoNotOptimize(r.entries);
    });
}

void BM_Inventory_Category(benchmark::State &state)
{
    const QString path = Products();
    Measure(state, path, [&] {
        InventoryResult r = ReadInventory(path, QStringLiteral("gomme"));
        benchmark::DoNotOptimize(r.entries);
    });
}

// The inventory window as the user waits for it: read, then its 10,000 items put into the list box.
void BM_Inventory_Window(benchmark::State &state)
{
    const QString path = Products();
    TfrmRiepilogo window(nullptr);
    Measure(state, path, [&] {
        window.setEntries(ReadInventory(path, QString()).entries);
        benchmark::DoNotOptimize(window.lstRecords->count());
    });
}

// Four products in thirteen are at or below their threshold.
void BM_LowStockList(benchmark::State &state) { MeasureArchiveList(state, Products(), LowStockList()); }

// The product search and the import dialog's search with two criteria (category and notes).
const QStringList ProductCriteria{"", "gomme", "", "", "", "", "", "", "", "nota"};
void BM_ProductSearch_TwoCriteria(benchmark::State &state) { MeasureArchiveList(state, Products(), ProductSearchList(), ProductCriteria); }
void BM_ProductImportSearch_TwoCriteria(benchmark::State &state)
{
    MeasureArchiveList(state, Products(), ProductImportList(), ProductCriteria);
}

void BM_ProductExport_Grid(benchmark::State &state) { MeasureExportGrid(state, Products(), ProductExport()); }

void BM_RawRead_Invoices(benchmark::State &state)
{
    const QString path = Invoices();
    Measure(state, path, [&] { RawReadSeconds(path); });
}

// The searches and flagged lists over the year of documents.
void MeasureDocumentList(benchmark::State &state, const ListDesign &design, const QStringList &criteria = {})
{
    MeasureArchiveList(state, Invoices(), design, criteria);
}

const QStringList TwoCriteria{"", "", "rossi", "", "roma"};

void BM_QuoteSearch_TwoCriteria(benchmark::State &state) { MeasureDocumentList(state, QuoteSearchList(), TwoCriteria); }
// No criterion: every document listed, 10,000 lines built and sorted.
void BM_QuoteSearch_AllDocuments(benchmark::State &state) { MeasureDocumentList(state, QuoteSearchList()); }
void BM_InvoiceSearch_TwoCriteria(benchmark::State &state) { MeasureDocumentList(state, InvoiceSearchList(), TwoCriteria); }
void BM_PendingQuoteList(benchmark::State &state) { MeasureDocumentList(state, PendingQuoteList()); }
void BM_UnpaidInvoiceList(benchmark::State &state) { MeasureDocumentList(state, UnpaidInvoiceList()); }

// The pending-quote window as the user waits for it: the list read and its items put into the
// list box (two thirds of the year are pending).
void BM_PendingQuoteList_Window(benchmark::State &state)
{
    const QString path = Invoices();
    TfrmSospesi window(nullptr, YearArchive()); // no editor: no archive of its own
    Measure(state, path, [&] {
        window.setEntries(ReadArchiveList(PendingQuoteList(), path).entries);
        benchmark::DoNotOptimize(window.lstRecords->count());
    });
}


// The quote export: the grid as the window fills it, and the file written whole.
void BM_QuoteExport_Grid(benchmark::State &state) { MeasureExportGrid(state, Invoices(), QuoteExport()); }

void BM_QuoteExport_File(benchmark::State &state) { MeasureExportBytes(state, Invoices(), QuoteExport()); }

// The export window's grid filled from the archive.
void BM_InvoiceExport_Grid(benchmark::State &state) { MeasureExportGrid(state, Invoices(), InvoiceExport()); }

void BM_InvoiceExport_File(benchmark::State &state) { MeasureExportBytes(state, Invoices(), InvoiceExport()); }

void BM_YearlySummary(benchmark::State &state)
{
    const QString path = Invoices();
    Measure(state, path, [&] {
        SummaryResult r = SummariseArchive(path, SummaryPeriod::Year, QStringLiteral("2026"));
        benchmark::DoNotOptimize(r.entries);
    });
}

void BM_RevenueChartMonths(benchmark::State &state)
{
    const QString path = Invoices();
    Measure(state, path, [&] {
        auto months = RevenueChartMonths(path, QStringLiteral("2026"));
        benchmark::DoNotOptimize(months.data());
    });
}

// Every message taken in silence, every question answered No.
class QuietAnswers : public DialogBackend
{
public:
    void notice(NoticeKind, const QString &) override {}
    bool question(const QString &) override { return false; }
    void plainMessage(const QString &) override {}
    bool inputBox(const QString &, const QString &, QString &) override { return false; }
    QString openFile(const QString &, const QString &, const QString &) override { return QString(); }
    bool printDialog(QPrinter *) override { return false; }
    void shellOpen(const QString &, const std::function<void(bool)> &opened) override { opened(true); }
};

// A list window from open to painted over the whole archive, beside its archive scan alone (the
// same list read, nothing shown): a fresh window (untimed, made as the program makes it: given is
// what it is handed besides its owner, such as a document window's archive), then shown, its
// list read and put in (open: what its own show or "Cerca" does), and the whole window painted.
// "scan_ms" is the scan's time, "over_scan" the window's time over it, "lines" the lines listed.
// A window that must list the archive's records (mustList) and lists none measured nothing: the
// benchmark stops with an error at its first run.
template <class Window, class Open, class Scan, class... Given>
void MeasureListWindow(benchmark::State &state, const QString &path, Open &&open, Scan &&scan, bool mustList,
                       const Given &...given)
{
    SetProgramFolder(Dir().path());
    QuietAnswers quiet; // a document window without its editor tells that it has no archive
    SetDialogBackend(&quiet);
    const bool cold = IsCold(state);
    std::unique_ptr<Window> window;
    double scanSpent = 0, spent = 0;
    int lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.reset();
        window = std::make_unique<Window>(nullptr, given...);
        if (cold) {
            ReleaseScanBlock();
            malloc_trim(0);
        }
        BenchClock::time_point t0 = BenchClock::now();
        scan(path);
        scanSpent += std::chrono::duration<double>(BenchClock::now() - t0).count();
        if (cold) {
            ReleaseScanBlock();
            malloc_trim(0);
        }
        state.ResumeTiming();
        t0 = BenchClock::now();
        window->show();
        open(*window);
        window->repaint();
        spent += std::chrono::duration<double>(BenchClock::now() - t0).count();
        lines = window->lstRecords->count();
        state.PauseTiming();
        window->hide();
        state.ResumeTiming();
        if (mustList && lines == 0) {
            state.SkipWithError("the window listed nothing: it did not read its archive");
            break;
        }
    }
    window.reset();
    SetDialogBackend(nullptr);
    state.counters["scan_ms"] = scanSpent / double(state.iterations()) * 1e3;
    state.counters["over_scan"] = spent / scanSpent;
    state.counters["lines"] = lines;
}

// A list read by ReadArchiveList, as the windows' fill reads it.
auto ScanOf(const ListDesign &design)
{
    return [&design](const QString &path) { benchmark::DoNotOptimize(ReadArchiveList(design, path).entries); };
}
// The window lists what it reads when it is shown.
const auto ShownOnly = [](auto &) {};
// A search with no criteria: every record listed.
const auto SearchAll = [](TSearchWindow &w) { w.btnCercaClick(); };

void BM_ListWindow_CustomerSearch(benchmark::State &state)
{
    MeasureListWindow<TfrmTrovaClienti>(state, Customers(), SearchAll, ScanOf(CustomerSearchList()), false);
}
void BM_ListWindow_CustomerRecontact(benchmark::State &state)
{
    MeasureListWindow<TfrmRicontatta>(state, Customers(), ShownOnly, ScanOf(CustomerRecontactList()), false);
}
void BM_ListWindow_ProductSearch(benchmark::State &state)
{
    MeasureListWindow<TfrmTrovaMagazzino>(state, Products(), SearchAll, ScanOf(ProductSearchList()), false);
}
void BM_ListWindow_ProductImport(benchmark::State &state)
{
    MeasureListWindow<TfrmImportaMagazzino>(state, Products(), SearchAll, ScanOf(ProductImportList()), false);
}
void BM_ListWindow_LowStock(benchmark::State &state)
{
    MeasureListWindow<TfrmSottoscorta>(state, Products(), ShownOnly, ScanOf(LowStockList()), false);
}
void BM_ListWindow_Inventory(benchmark::State &state)
{
    MeasureListWindow<TfrmRiepilogo>(state, Products(), ShownOnly, [](const QString &path) {
        benchmark::DoNotOptimize(ReadInventory(path, QString()).entries);
    }, false);
}
// The document windows read the archive of the editor's year; here the same archive is read and
// its lines put into the window as their fill does.
void BM_ListWindow_InvoiceSearch(benchmark::State &state)
{
    MeasureListWindow<TfrmTrovaFatture>(
        state, Invoices(), [](TfrmTrovaFatture &w) { w.setEntries(ReadArchiveList(InvoiceSearchList(), Invoices()).entries); },
        ScanOf(InvoiceSearchList()), false, YearArchive());
}
void BM_ListWindow_PendingQuotes(benchmark::State &state)
{
    MeasureListWindow<TfrmSospesi>(
        state, Invoices(), [](TfrmSospesi &w) { w.setEntries(ReadArchiveList(PendingQuoteList(), Invoices()).entries); },
        ScanOf(PendingQuoteList()), false, YearArchive());
}
void BM_ListWindow_YearlySummary(benchmark::State &state)
{
    // The yearly summary is opened from the invoice editor, its owner, and reads the editor's
    // archive and year when it is shown (RunSummaryWindow).
    CreateWindowSet();
    frmFatture->lblFile->setText(Invoices());
    frmFatture->lblAnno->setText(QStringLiteral("2026"));
    const auto summary = [](const QString &path) { return SummariseArchive(path, SummaryPeriod::Year, QStringLiteral("2026")); };
    MeasureListWindow<TfrmRiepAnnuale>(
        state, Invoices(), ShownOnly, [&](const QString &path) { benchmark::DoNotOptimize(summary(path).entries); }, true,
        frmFatture->yearArchive());
}

} // namespace

BENCHMARK(BM_RawRead_Customers)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_CustomerSearch_TwoCriteria)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_CustomerSearch_AllCards)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_CustomerRecontactList)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
// The export grids read only the number of records (their cells are read when shown): a fixed
// number of runs, or the raw read beside each one would run thousands of times.
constexpr int GridIterations = 100;
BENCHMARK(BM_CustomerExport_Grid)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold)->Iterations(GridIterations);
BENCHMARK(BM_CustomerExport_File)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_CustomerSearch_Window_TwoCriteria)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_CustomerSearch_Window_AllCards)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_CustomerExport_Window_Grid)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold)->Iterations(GridIterations);
BENCHMARK(BM_CustomerExport_Window_File)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_RawRead_Products)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_Inventory_All)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_Inventory_Category)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_Inventory_Window)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_LowStockList)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_ProductSearch_TwoCriteria)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_ProductImportSearch_TwoCriteria)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_ProductExport_Grid)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold)->Iterations(GridIterations);
BENCHMARK(BM_RawRead_Invoices)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_QuoteSearch_TwoCriteria)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_QuoteSearch_AllDocuments)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_InvoiceSearch_TwoCriteria)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_PendingQuoteList)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_UnpaidInvoiceList)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_PendingQuoteList_Window)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_QuoteExport_Grid)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold)->Iterations(GridIterations);
BENCHMARK(BM_QuoteExport_File)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_InvoiceExport_Grid)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold)->Iterations(GridIterations);
BENCHMARK(BM_InvoiceExport_File)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_YearlySummary)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_RevenueChartMonths)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);

BENCHMARK(BM_ListWindow_CustomerSearch)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_ListWindow_CustomerRecontact)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_ListWindow_ProductSearch)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_ListWindow_ProductImport)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_ListWindow_LowStock)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_ListWindow_Inventory)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_ListWindow_InvoiceSearch)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_ListWindow_PendingQuotes)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);
BENCHMARK(BM_ListWindow_YearlySummary)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);

// The window benchmarks need the application object; the platform is offscreen unless set.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
