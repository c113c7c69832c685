// The list windows' work over a whole archive of 10,000 records, each beside a raw read of the
// same file in the same binary: search (two criteria, lines built and sorted), the re-contact,
// pending, unpaid and low-stock lists, the inventory, the export grid and file, the yearly
// summary and the chart's month sums. Every measurement reads the file through the one-pass
// archive scan; each iteration also times a raw read of the same file (1 MiB reads, nothing
// looked at): "raw_ms" is that time and "ratio" the work's time over it.
#include "RawRead.h"
#include "common/CardRecords.h"
#include "common/DocumentRecord.h"
#include "common/ListDesigns.h"
#include "common/RecordFile.h"
#include "common/RecordScan.h"
#include "common/SpreadsheetExport.h"
#include "invoice_services/Summaries.h"
#include "warehouse/Inventory.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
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

using Clock = std::chrono::steady_clock;

// Runs work once per iteration beside a raw read of the same file, and reports both.
template <class Work> void Measure(benchmark::State &state, const QString &path, Work &&work)
{
    double raw = 0, spent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        raw += RawReadSeconds(path);
        state.ResumeTiming();
        const Clock::time_point t0 = Clock::now();
        work();
        spent += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    state.counters["raw_ms"] = raw / double(state.iterations()) * 1e3;
    state.counters["ratio"] = spent / raw;
    state.SetItemsProcessed(state.iterations() * kRecords);
}

// A list over the whole archive, as a list window fills it.
template <class Add> void ScanInto(const QString &path, int recordSize, Add &&add)
{
    ScanRecordFile(path, recordSize, [&](const RecordView &r) { add(r); });
}

void BM_RawRead_Customers(benchmark::State &state)
{
    const QString path = Customers();
    Measure(state, path, [&] { RawReadSeconds(path); });
}

void BM_CustomerSearch_TwoCriteria(benchmark::State &state)
{
    const QString path = Customers();
    Measure(state, path, [&] {
        ListBuilder b(CustomerSearchList(), {"rossi", "", "", "", "roma"});
        ScanInto(path, CustomerLayout().size(), [&](const RecordView &r) { b.add(r); });
        ListEntries e = b.take();
        benchmark::DoNotOptimize(e.data());
    });
}

void BM_CustomerSearch_AllCards(benchmark::State &state)
{
    const QString path = Customers();
    Measure(state, path, [&] {
        ListBuilder b(CustomerSearchList());
        ScanInto(path, CustomerLayout().size(), [&](const RecordView &r) { b.add(r); });
        ListEntries e = b.take();
        benchmark::DoNotOptimize(e.data());
    });
}

void BM_CustomerRecontactList(benchmark::State &state)
{
    const QString path = Customers();
    Measure(state, path, [&] {
        ListBuilder b(CustomerRecontactList());
        ScanInto(path, CustomerLayout().size(), [&](const RecordView &r) { b.add(r); });
        ListEntries e = b.take();
        benchmark::DoNotOptimize(e.data());
    });
}

// The export window's grid filled from the archive.
void BM_CustomerExport_Grid(benchmark::State &state)
{
    const QString path = Customers();
    Measure(state, path, [&] {
        ExportGrid grid(CustomerExport());
        ScanInto(path, CustomerLayout().size(), [&](const RecordView &r) { grid.addRecord(r); });
        benchmark::DoNotOptimize(grid.rowCount());
    });
}

// The file's bytes made from the filled grid (the archive is not read again).
void BM_CustomerExport_File(benchmark::State &state)
{
    const QString path = Customers();
    ExportGrid grid(CustomerExport());
    ScanInto(path, CustomerLayout().size(), [&](const RecordView &r) { grid.addRecord(r); });
    qsizetype bytes = 0;
    Measure(state, path, [&] {
        const QByteArray file = SpreadsheetExport(grid);
        bytes = file.size();
        benchmark::DoNotOptimize(file.constData());
    });
    state.counters["MB"] = double(bytes) / 1e6;
}

void BM_RawRead_Products(benchmark::State &state)
{
    const QString path = Products();
    Measure(state, path, [&] { RawReadSeconds(path); });
}

void BM_Inventory_All(benchmark::State &state)
{
    const QString path = Products();
    Measure(state, path, [&] {
        InventoryBuilder b(QString{});
        ScanInto(path, ProductLayout().size(), [&](const RecordView &r) { b.add(r); });
        InventoryResult r = b.take();
        benchmark::DoNotOptimize(r.entries.data());
    });
}

void BM_LowStockList(benchmark::State &state)
{
    const QString path = Products();
    Measure(state, path, [&] {
        ListBuilder b(LowStockList());
        ScanInto(path, ProductLayout().size(), [&](const RecordView &r) { b.add(r); });
        ListEntries e = b.take();
        benchmark::DoNotOptimize(e.data());
    });
}

void BM_RawRead_Invoices(benchmark::State &state)
{
    const QString path = Invoices();
    Measure(state, path, [&] { RawReadSeconds(path); });
}

void BM_QuoteSearch_TwoCriteria(benchmark::State &state)
{
    const QString path = Invoices();
    Measure(state, path, [&] {
        ListBuilder b(QuoteSearchList(), {"", "", "rossi", "", "roma"});
        ScanInto(path, DocumentRecordSize, [&](const RecordView &r) { b.add(r); });
        ListEntries e = b.take();
        benchmark::DoNotOptimize(e.data());
    });
}

void BM_UnpaidInvoiceList(benchmark::State &state)
{
    const QString path = Invoices();
    Measure(state, path, [&] {
        ListBuilder b(UnpaidInvoiceList());
        ScanInto(path, DocumentRecordSize, [&](const RecordView &r) { b.add(r); });
        ListEntries e = b.take();
        benchmark::DoNotOptimize(e.data());
    });
}

// The export window's grid filled from the archive.
void BM_InvoiceExport_Grid(benchmark::State &state)
{
    const QString path = Invoices();
    Measure(state, path, [&] {
        ExportGrid grid(InvoiceExport());
        ScanInto(path, DocumentRecordSize, [&](const RecordView &r) { grid.addRecord(r); });
        benchmark::DoNotOptimize(grid.rowCount());
    });
}

// The file's bytes made from the filled grid (the archive is not read again).
void BM_InvoiceExport_File(benchmark::State &state)
{
    const QString path = Invoices();
    ExportGrid grid(InvoiceExport());
    ScanInto(path, DocumentRecordSize, [&](const RecordView &r) { grid.addRecord(r); });
    qsizetype bytes = 0;
    Measure(state, path, [&] {
        const QByteArray file = SpreadsheetExport(grid);
        bytes = file.size();
        benchmark::DoNotOptimize(file.constData());
    });
    state.counters["MB"] = double(bytes) / 1e6;
}

void BM_YearlySummary(benchmark::State &state)
{
    const QString path = Invoices();
    Measure(state, path, [&] {
        SummaryResult r = SummariseArchive(path, SummaryPeriod::Year, QStringLiteral("2026"));
        benchmark::DoNotOptimize(r.entries.data());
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

} // namespace

BENCHMARK(BM_RawRead_Customers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomerSearch_TwoCriteria)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomerSearch_AllCards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomerRecontactList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomerExport_Grid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomerExport_File)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRead_Products)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inventory_All)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LowStockList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRead_Invoices)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuoteSearch_TwoCriteria)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpaidInvoiceList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InvoiceExport_Grid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InvoiceExport_File)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearlySummary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RevenueChartMonths)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
