#pragma once
// Runs work that must not wait on a named pipe, with a deadline: when it is still running after a
// second, a writer that comes and goes on the pipe at path lets a waiting open return, so the
// test fails instead of hanging. waited tells whether that was needed.
#include <QElapsedTimer>
#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <unistd.h>

template <class Work>
auto RunWithoutWaiting(const QString &path, Work &&work, bool *waited, qint64 *elapsedMs)
{
    QElapsedTimer timer;
    timer.start();
    auto outcome = std::async(std::launch::async, std::forward<Work>(work));
    *waited = false;
    while (outcome.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        if (timer.elapsed() < 1000)
            continue;
        *waited = true;
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    *elapsedMs = timer.elapsed();
    return outcome.get();
}
