#pragma once
// A failing disk under the record files, without root: for the life of the object the record
// writes let `allow` bytes through and then fail, `failures` times (-1: for good); after that
// the disk works again, as after a transient error.
#include "common/data/RecordFile.h"

#include <QFile>

class FailingRecordDevice
{
public:
    FailingRecordDevice(qint64 allow, int failures) : m_allow(allow), m_failuresLeft(failures)
    {
        m_old = SetRecordWriteFunction([this](QFile &file, const char *data, qint64 size) -> qint64 {
            if (m_failuresLeft == 0)
                return file.write(data, size);
            if (m_allow > 0) {
                const qint64 written = file.write(data, qMin(size, m_allow));
                m_allow -= qMax<qint64>(written, 0);
                return written;
            }
            if (m_failuresLeft > 0)
                --m_failuresLeft;
            ++m_failed;
            return -1;
        });
    }
    ~FailingRecordDevice() { SetRecordWriteFunction(std::move(m_old)); }
    FailingRecordDevice(const FailingRecordDevice &) = delete;
    FailingRecordDevice &operator=(const FailingRecordDevice &) = delete;
    // How many writes failed.
    int failed() const { return m_failed; }

private:
    qint64 m_allow;
    int m_failuresLeft;
    int m_failed = 0;
    RecordWriteFunction m_old;
};
