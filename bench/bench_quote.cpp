// Quote editor speed: the totals of a full document, and the year archive work behind "Nuovo"
// (counting) and the last-record button (opening, reading and unpacking the last record).
#include "DocumentRows.h"
#include "common/data/DocumentRecord.h"
#include "common/data/RecordFile.h"
#include "documents/data/DocumentTotals.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "RawRead.h"

namespace {

// Builds a totals input with all TotalsRowCount rows filled. Quantities cycle from 1 to 7, and
// prices rise by 3 per row with a two-digit decimal part from i % 100, so row 4 gives "22,04".
// Every third row has a 10 discount and every fifth row is marked exempt.
TotalsInput FullDocument()
{
    TotalsInput in;
    for (int i = 0; i < TotalsRowCount; ++i) {
        TotalsRowInput &r = in.rows[std::size_t(i)];
        r.quant = QString::number(1 + i % 7);
        r.prezzo = QStringLiteral("%1,%2").arg(10 + i * 3).arg(i % 100, 2, 10, QLatin1Char('0'));
        r.sconto = i % 3 == 0 ? QStringLiteral("10") : QString();
        r.esente = i % 5 == 0;
    }
    in.percIva = QStringLiteral("22");
    return in;
}

void BM_TotalsOfFullDocument(benchmark::State &state)
{
    const TotalsInput in = FullDocument();
    for (auto _ : state) {
        ForgetFreedMemory(state);
        TotalsResult r = ComputeDocumentTotals(in);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_TotalsOfFullDocument)->Apply(WarmAndCold);

// A year archive of 10,000 quotes, written once.
const QString &ArchiveOf10000()
{
    static QTemporaryDir dir;
    // The lambda runs only on the first call, writing the archive once. Later calls and the other
    // benchmarks reuse that file, and the static QTemporaryDir keeps its folder until the program
    // exits.
    static const QString path = [] {
        const QString p = dir.path() + QStringLiteral("/2026.pre");
        RecordFile file = RecordFile::OpenOrCreate(p, DocumentRecordSize);
        Record r(DocumentLayout());
        // Each record carries its own number k. Its rows are identical except that every fourth
        // row has its final flag set.
        for (int k = 1; k <= 10000; ++k) {
            r.setText(QStringLiteral("NumFatt"), QString::number(k));
            r.setText(QStringLiteral("Cliente"), QStringLiteral("Cliente %1").arg(k));
            for (int row = 1; row <= DocumentRowCount; ++row)
                WriteRow(r, row, {QStringLiteral("2"), QStringLiteral("COD"), QStringLiteral("Articolo"), QStringLiteral("10,50"),
                                  QString(), QStringLiteral("21,00"), row % 4 == 0});
            file.append(r);
        }
        return p;
    }();
    return path;
}

void BM_CountArchiveOf10000(benchmark::State &state)
{
    const QString &path = ArchiveOf10000();
    for (auto _ : state) {
        ForgetFreedMemory(state);
        // Only the count is timed, and its result goes to DoNotOptimize so it is not discarded.
        benchmark::DoNotOptimize(YearArchiveCount(path));
    }
}
BENCHMARK(BM_CountArchiveOf10000)->Apply(WarmAndCold);

void BM_OpenLastOf10000(benchmark::State &state)
{
    const QString &path = ArchiveOf10000();
    Record r(DocumentLayout());
    for (auto _ : state) {
        ForgetFreedMemory(state);
        RecordFile file = OpenYearArchive(path);
        // The position passed is count(), the archive's last record.
        file.read(file.count(), r);
        file.close();
        // Unpack every field as the editor's load does.
        int chars = 0;
        // Summing the text lengths sends every field's unpacking into DoNotOptimize, so none of it
        // can be dropped.
        for (int i = 0; i < DocumentFieldCount; ++i)
            chars += int(r.text(i).size());
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_OpenLastOf10000)->Apply(WarmAndCold);

} // namespace

BENCHMARK_MAIN();
