#pragma once
// The raw read every archive benchmark stands beside: the whole file in 1 MiB reads, nothing
// looked at, timed on each iteration outside the work's own time. "raw_ms" is that time and
// "ratio" the work's time over it.
#include <QFile>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using BenchClock = std::chrono::steady_clock;

// What the disk and the page cache give: the whole file in 1 MiB reads, nothing looked at.
inline double RawReadSeconds(const QString &path)
{
    static std::unique_ptr<char[]> buffer(new char[1 << 20]);
    const BenchClock::time_point t0 = BenchClock::now();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        qFatal("cannot open %s", qPrintable(path));
    qint64 total = 0;
    for (qint64 got; (got = f.read(buffer.get(), 1 << 20)) > 0;)
        total += got;
    f.close();
    benchmark::DoNotOptimize(total);
    return std::chrono::duration<double>(BenchClock::now() - t0).count();
}

// Runs work once per iteration beside a raw read of the same file, and reports both; items is
// the number of records the work goes through.
template <class Work> void MeasureBesideRawRead(benchmark::State &state, const QString &path, int items, Work &&work)
{
    double raw = 0, spent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        raw += RawReadSeconds(path);
        state.ResumeTiming();
        const BenchClock::time_point t0 = BenchClock::now();
        work();
        spent += std::chrono::duration<double>(BenchClock::now() - t0).count();
    }
    state.counters["raw_ms"] = raw / double(state.iterations()) * 1e3;
    state.counters["ratio"] = spent / raw;
    state.SetItemsProcessed(state.iterations() * items);
}
