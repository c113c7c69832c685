// Whole-archive record coding and number text conversions.
#include "common/data/CardRecords.h"
#include "common/data/Numbers.h"
#include "common/data/RecordFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "RawRead.h"
#include <vector>

namespace {

// Each archive holds this many records, and SetItemsProcessed multiplies the iteration count by
// it.
constexpr int kRecords = 10000;

// The text differs per record and field and carries accented letters, so non-ASCII text is coded
// too; FillText(3, 5) gives "Campo 5 della scheda 3 àè".
QString FillText(int i, int field) { return QStringLiteral("Campo %1 della scheda %2 àè").arg(field).arg(i); }

// Encodes 10,000 customer records and writes them as one archive.
void BM_EncodeArchive(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Clienti.pro"));
    const RecordLayout &layout = CustomerLayout();
    Record r(layout);
    for (auto _ : state) {
        // Only the cold variant is affected: freed memory goes back to the system, untimed, before
        // the iteration's work.
        ForgetFreedMemory(state);
        // Removing the file first means OpenOrCreate finds no archive, so every iteration encodes
        // the same 10,000 records from nothing.
        QFile::remove(path);
        RecordFile f = RecordFile::OpenOrCreate(path, layout.size());
        for (int i = 0; i < kRecords; ++i) {
            for (int k = 0; k < layout.fieldCount(); ++k)
                r.setText(k, FillText(i, k));
            f.append(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_EncodeArchive)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);

// Reads back and decodes every field of 10,000 customer records.
void BM_DecodeArchive(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Clienti.pro"));
    const RecordLayout &layout = CustomerLayout();
    {
        Record r(layout);
        RecordFile f = RecordFile::OpenOrCreate(path, layout.size());
        for (int i = 0; i < kRecords; ++i) {
            for (int k = 0; k < layout.fieldCount(); ++k)
                r.setText(k, FillText(i, k));
            f.append(r);
        }
    }
    // One record is reused for every read, so the loop times reading and decoding rather than
    // building a record per read.
    Record r(layout);
    for (auto _ : state) {
        ForgetFreedMemory(state);
        RecordFile f = RecordFile::OpenOrCreate(path, layout.size());
        qsizetype chars = 0;
        // Record numbers run from 1 to count, the same numbering the read calls elsewhere in the
        // benchmarks use.
        for (int i = 1; i <= f.count(); ++i) {
            f.read(i, r);
            for (int k = 0; k < layout.fieldCount(); ++k)
                chars += r.text(k).size();
        }
        // Summing the text lengths into a value the optimizer must keep stops the decoding from
        // being dropped.
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_DecodeArchive)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);

// One million amount texts with a comma as decimal separator: i = 123456 gives "23456,3456", and i
// = 5 gives "5,0005".
std::vector<QString> AmountTexts()
{
    std::vector<QString> texts;
    texts.reserve(1000000);
    for (int i = 0; i < 1000000; ++i)
        texts.push_back(QStringLiteral("%1,%2").arg(i % 100000).arg(i % 10000, 4, 10, QLatin1Char('0')));
    return texts;
}

void BM_TextToNumber(benchmark::State &state)
{
    const std::vector<QString> texts = AmountTexts();
    for (auto _ : state) {
        ForgetFreedMemory(state);
        double sum = 0, v = 0;
        for (const QString &t : texts)
            if (TryStrToFloat(t, v))
                sum += v;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * qint64(texts.size()));
}
BENCHMARK(BM_TextToNumber)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);

void BM_NumberToText(benchmark::State &state)
{
    std::vector<double> values;
    values.reserve(1000000);
    for (int i = 0; i < 1000000; ++i)
        values.push_back((i % 100000) + (i % 10000) / 10000.0);
    for (auto _ : state) {
        ForgetFreedMemory(state);
        qsizetype chars = 0;
        for (double v : values)
            chars += NormalizeAmountText(v, 2).size();
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * qint64(values.size()));
}
BENCHMARK(BM_NumberToText)->Unit(benchmark::kMillisecond)->Apply(WarmAndCold);

} // namespace

BENCHMARK_MAIN();
