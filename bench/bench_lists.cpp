// The list windows' work over a whole archive of 10,000 records, each beside a raw read of the
// same file in the same binary: search (two criteria, lines built and sorted), the re-contact,
// pending, unpaid and low-stock lists, the inventory, the export grid and file, the yearly
// summary and the chart's month sums. Every measurement reads the file too, in one pass of
// large blocks, as a one-pass archive scan does; "x_raw" is the time over the raw read's.
#include "common/CardRecords.h"
#include "common/DocumentRecord.h"
#include "common/ListDesigns.h"
#include "common/RecordFile.h"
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

namespace {

constexpr int kRecords = 10000;

QTemporaryDir &Dir()
{
    static QTemporaryDir dir;
    return dir;
}

// A text of about two thirds of the field's capacity, different in every record.
QString Filler(const QString &field, int capacity, int k)
{
    static const QStringList words{"Rossi", "verdi", "Via Roma", "Città", "gomme", "ordine", "nota", "Bianchi", "€", "Srl"};
    QString s;
    int i = k;
    while (s.size() < capacity * 2 / 3) {
        s += words[(i++ * 7 + field.size()) % words.size()];
        s += QLatin1Char(' ');
    }
    return s.left(capacity);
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

// One pass over the file in blocks of whole records; each record is handed over in place.
template <class F> void Scan(const QString &path, int recordSize, F &&perRecord)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(path));
    const int perBlock = std::max(1, (1 << 20) / recordSize);
    QByteArray block(qsizetype(perBlock) * recordSize, Qt::Uninitialized);
    int number = 0;
    for (;;) {
        const qint64 got = f.read(block.data(), block.size());
        if (got <= 0)
            break;
        const int whole = int(got / recordSize);
        for (int i = 0; i < whole; ++i)
            perRecord(block.constData() + qsizetype(i) * recordSize, ++number);
        if (got < block.size())
            break;
    }
}

// The same pass with nothing done per record.
qint64 RawRead(const QString &path, int recordSize)
{
    qint64 sum = 0;
    Scan(path, recordSize, [&](const char *rec, int) { sum += rec[0]; });
    return sum;
}

// Seconds of one raw read of the file (the best of several).
double RawSeconds(const QString &path, int recordSize)
{
    static std::map<QString, double> measured;
    auto it = measured.find(path);
    if (it != measured.end())
        return it->second;
    double best = 1e9;
    for (int i = 0; i < 15; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(RawRead(path, recordSize));
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    measured[path] = best;
    return best;
}

template <class Work> void Measure(benchmark::State &state, const QString &path, int recordSize, Work &&work)
{
    const double raw = RawSeconds(path, recordSize);
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        work();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["x_raw"] = total / double(state.iterations()) / raw;
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_RawRead_Customers(benchmark::State &state)
{
    const QString path = Customers();
    for (auto _ : state)
        benchmark::DoNotOptimize(RawRead(path, CustomerLayout().size()));
}

void BM_CustomerSearch_TwoCriteria(benchmark::State &state)
{
    const QString path = Customers();
    Measure(state, path, CustomerLayout().size(), [&] {
        ListBuilder b(CustomerSearchList(), {"rossi", "", "", "", "roma"});
        Scan(path, CustomerLayout().size(), [&](const char *rec, int n) { b.add(rec, n); });
        ListEntries e = b.take();
        benchmark::DoNotOptimize(e.data());
    });
}

void BM_CustomerSearch_AllCards(benchmark::State &state)
{
    const QString path = Customers();
    Measure(state, path, CustomerLayout().size(), [&] {
        ListBuilder b(CustomerSearchList());
        Scan(path, CustomerLayout().size(), [&](const char *rec, int n) { b.add(rec, n); });
        ListEntries e = b.take();
        benchmark::DoNotOptimize(e.data());
    });
}

void BM_CustomerRecontactList(benchmark::State &state)
{
    const QString path = Customers();
    Measure(state, path, CustomerLayout().size(), [&] {
        ListBuilder b(CustomerRecontactList());
        Scan(path, CustomerLayout().size(), [&](const char *rec, int n) { b.add(rec, n); });
        ListEntries e = b.take();
        benchmark::DoNotOptimize(e.data());
    });
}

// The export window's grid filled from the archive.
void BM_CustomerExport_Grid(benchmark::State &state)
{
    const QString path = Customers();
    Measure(state, path, CustomerLayout().size(), [&] {
        std::vector<QStringList> grid;
        grid.reserve(kRecords);
        Scan(path, CustomerLayout().size(), [&](const char *rec, int n) { grid.push_back(ExportGridRow(CustomerExport(), rec, n)); });
        benchmark::DoNotOptimize(grid.data());
    });
}

// The file's bytes made from the filled grid (the archive is not read again).
void BM_CustomerExport_File(benchmark::State &state)
{
    const QString path = Customers();
    std::vector<QStringList> grid;
    Scan(path, CustomerLayout().size(), [&](const char *rec, int n) { grid.push_back(ExportGridRow(CustomerExport(), rec, n)); });
    qsizetype bytes = 0;
    Measure(state, path, CustomerLayout().size(), [&] {
        const QByteArray file = SpreadsheetExport(CustomerExport(), grid);
        bytes = file.size();
        benchmark::DoNotOptimize(file.constData());
    });
    state.counters["MB"] = double(bytes) / 1e6;
}

void BM_RawRead_Products(benchmark::State &state)
{
    const QString path = Products();
    for (auto _ : state)
        benchmark::DoNotOptimize(RawRead(path, ProductLayout().size()));
}

void BM_Inventory_All(benchmark::State &state)
{
    const QString path = Products();
    Measure(state, path, ProductLayout().size(), [&] {
        InventoryBuilder b(QString{});
        Scan(path, ProductLayout().size(), [&](const char *rec, int n) { b.add(rec, n); });
        InventoryResult r = b.take();
        benchmark::DoNotOptimize(r.entries.data());
    });
}

void BM_LowStockList(benchmark::State &state)
{
    const QString path = Products();
    Measure(state, path, ProductLayout().size(), [&] {
        ListBuilder b(LowStockList());
        Scan(path, ProductLayout().size(), [&](const char *rec, int n) { b.add(rec, n); });
        ListEntries e = b.take();
        benchmark::DoNotOptimize(e.data());
    });
}

void BM_RawRead_Invoices(benchmark::State &state)
{
    const QString path = Invoices();
    for (auto _ : state)
        benchmark::DoNotOptimize(RawRead(path, DocumentRecordSize));
}

void BM_QuoteSearch_TwoCriteria(benchmark::State &state)
{
    const QString path = Invoices();
    Measure(state, path, DocumentRecordSize, [&] {
        ListBuilder b(QuoteSearchList(), {"", "", "rossi", "", "roma"});
        Scan(path, DocumentRecordSize, [&](const char *rec, int n) { b.add(rec, n); });
        ListEntries e = b.take();
        benchmark::DoNotOptimize(e.data());
    });
}

void BM_UnpaidInvoiceList(benchmark::State &state)
{
    const QString path = Invoices();
    Measure(state, path, DocumentRecordSize, [&] {
        ListBuilder b(UnpaidInvoiceList());
        Scan(path, DocumentRecordSize, [&](const char *rec, int n) { b.add(rec, n); });
        ListEntries e = b.take();
        benchmark::DoNotOptimize(e.data());
    });
}

// The export window's grid filled from the archive.
void BM_InvoiceExport_Grid(benchmark::State &state)
{
    const QString path = Invoices();
    Measure(state, path, DocumentRecordSize, [&] {
        std::vector<QStringList> grid;
        grid.reserve(kRecords);
        Scan(path, DocumentRecordSize, [&](const char *rec, int n) { grid.push_back(ExportGridRow(InvoiceExport(), rec, n)); });
        benchmark::DoNotOptimize(grid.data());
    });
}

// The file's bytes made from the filled grid (the archive is not read again).
void BM_InvoiceExport_File(benchmark::State &state)
{
    const QString path = Invoices();
    std::vector<QStringList> grid;
    Scan(path, DocumentRecordSize, [&](const char *rec, int n) { grid.push_back(ExportGridRow(InvoiceExport(), rec, n)); });
    qsizetype bytes = 0;
    Measure(state, path, DocumentRecordSize, [&] {
        const QByteArray file = SpreadsheetExport(InvoiceExport(), grid);
        bytes = file.size();
        benchmark::DoNotOptimize(file.constData());
    });
    state.counters["MB"] = double(bytes) / 1e6;
}

void BM_YearlySummary(benchmark::State &state)
{
    const QString path = Invoices();
    Measure(state, path, DocumentRecordSize, [&] {
        SummaryBuilder b(SummaryPeriod::Year, QStringLiteral("2026"));
        Scan(path, DocumentRecordSize, [&](const char *rec, int n) { b.add(rec, n); });
        SummaryResult r = b.take();
        benchmark::DoNotOptimize(r.entries.data());
    });
}

void BM_RevenueChartMonths(benchmark::State &state)
{
    const QString path = Invoices();
    Measure(state, path, DocumentRecordSize, [&] {
        RevenueChartBuilder b(QStringLiteral("2026"));
        Scan(path, DocumentRecordSize, [&](const char *rec, int) { b.add(rec); });
        auto months = b.take();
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
