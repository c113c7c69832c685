#pragma once
// The raw read every archive benchmark stands beside: the whole file in 1 MiB reads, nothing
// looked at, timed on each iteration outside the work's own time. "raw_ms" is that time and
// "ratio" the work's time over it.
//
// Before the first iteration the archive is rewritten in one piece (named in the benchmark's
// label), and both the work and the raw read read that file: a file the generator wrote one record
// at a time lies in the page cache in small pieces and reads several times slower than the same
// bytes written at once, which would slow the work and the raw read alike only if both read it;
// the program's own archives, read back after they left the cache, lie in large pieces.
//
// Every benchmark runs warm and cold (the argument "cold"): cold, the memory freed by earlier
// iterations, and the block the scans keep, go back to the system before each iteration
// (untimed) and the raw read gets a freshly allocated buffer, so the work allocates and faults in
// its pages anew as the first run in a fresh process does; warm, freed memory is reused.
#include "common/data/RecordScan.h"

#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>
#include <map>
#include <memory>
#include <set>
#include <utility>

using BenchClock = std::chrono::steady_clock;

// Registers the warm (cold=0) and the cold (cold=1) variant; IsCold tells them apart.
inline void WarmAndCold(benchmark::internal::Benchmark *b) { b->ArgName("cold")->Arg(0)->Arg(1); }
inline bool IsCold(const benchmark::State &state) { return state.range(0) != 0; }

// Before a cold iteration, untimed: the memory freed so far goes back to the system.
inline void ForgetFreedMemory(benchmark::State &state)
{
    if (!IsCold(state))
        return;
    state.PauseTiming();
    ReleaseScanBlock();
    malloc_trim(0);
    state.ResumeTiming();
}

// The file at path rewritten in one piece (a copy renamed over it), once per path.
inline void RewriteInOnePiece(const QString &path)
{
    static std::set<QString> done;
    if (!done.insert(path).second)
        return;
    QFile in(path);
    const QString copy = path + QStringLiteral(".one-piece");
    QFile out(copy);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot copy %s", qPrintable(path));
    const QByteArray bytes = in.readAll();
    in.close();
    if (out.write(bytes) != bytes.size() || !out.flush())
        qFatal("cannot write %s", qPrintable(copy));
    out.close();
    if (!QFile::remove(path) || !QFile::rename(copy, path))
        qFatal("cannot replace %s", qPrintable(path));
}

// What the disk and the page cache give: the whole file in 1 MiB reads, nothing looked at.
inline double RawReadSeconds(const QString &path, bool freshBuffer = false)
{
    static std::unique_ptr<char[]> kept(new char[1 << 20]);
    std::unique_ptr<char[]> fresh(freshBuffer ? new char[1 << 20] : nullptr);
    char *buffer = freshBuffer ? fresh.get() : kept.get();
    const BenchClock::time_point t0 = BenchClock::now();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        qFatal("cannot open %s", qPrintable(path));
    qint64 total = 0;
    for (qint64 got; (got = f.read(buffer, 1 << 20)) > 0;)
        total += got;
    f.close();
    benchmark::DoNotOptimize(total);
    return std::chrono::duration<double>(BenchClock::now() - t0).count();
}

// Runs work once per iteration beside a raw read of the same file (rewritten in one piece
// first), and reports both; items is the number of records the work goes through. prepare runs
// before each work, untimed (a fresh window, say).
template <class Prepare, class Work>
void MeasureBesideRawRead(benchmark::State &state, const QString &path, int items, Prepare &&prepare, Work &&work)
{
    RewriteInOnePiece(path);
    const QString &raw = path;
    state.SetLabel(QStringLiteral("raw read of %1, rewritten in one piece").arg(QFileInfo(raw).fileName()).toStdString());
    const bool cold = IsCold(state);
    double rawSpent = 0, spent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (cold)
            malloc_trim(0);
        rawSpent += RawReadSeconds(raw, cold);
        prepare();
        if (cold) {
            ReleaseScanBlock();
            malloc_trim(0);
        }
        state.ResumeTiming();
        const BenchClock::time_point t0 = BenchClock::now();
        work();
        spent += std::chrono::duration<double>(BenchClock::now() - t0).count();
    }
    state.counters["raw_ms"] = rawSpent / double(state.iterations()) * 1e3;
    state.counters["ratio"] = spent / rawSpent;
    state.SetItemsProcessed(state.iterations() * items);
}
template <class Work> void MeasureBesideRawRead(benchmark::State &state, const QString &path, int items, Work &&work)
{
    MeasureBesideRawRead(state, path, items, [] {}, std::forward<Work>(work));
}
