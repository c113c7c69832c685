#pragma once
// What the disk and the page cache give: the whole file in 1 MiB reads, nothing looked at. The
// benchmarks time each archive's work beside this.
#include <QFile>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

inline double RawReadSeconds(const QString &path)
{
    static std::unique_ptr<char[]> buffer(new char[1 << 20]);
    const auto t0 = std::chrono::steady_clock::now();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        qFatal("cannot open %s", qPrintable(path));
    qint64 total = 0;
    for (qint64 got; (got = f.read(buffer.get(), 1 << 20)) > 0;)
        total += got;
    f.close();
    benchmark::DoNotOptimize(total);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}
