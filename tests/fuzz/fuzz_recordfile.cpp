// The record file against a model of its bytes: any starting content (a partial last record
// included), then reads, writes, appends and reopenings in any order. Every read gives the
// model's record, a write inside the file or just past its last whole record changes exactly
// that record's bytes, any other position or a buffer of the wrong size throws and writes
// nothing, and the file on disk always equals the model. A scan of the whole file hands every
// whole record in order with the model's bytes, and stops where its caller says.
//
// Input: the record size and the starting bytes, then the operations.
#include "FuzzSupport.h"

#include "common/data/RecordFile.h"
#include "common/data/RecordScan.h"

#include <QFile>

namespace {

QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const int recordSize = in.ConsumeIntegralInRange<int>(1, 64);
    QByteArray model;
    {
        const std::vector<char> start = in.ConsumeBytes<char>(in.ConsumeIntegralInRange<std::size_t>(0, 2048));
        model = QByteArray(start.data(), qsizetype(start.size()));
    }
    const QString path = ScratchFolder() + QStringLiteral("Archivio.pre");
    QFile::remove(path);
    if (!model.isEmpty() || in.ConsumeBool()) {
        QFile f(path);
        REQUIRE(f.open(QIODevice::WriteOnly) && f.write(model) == model.size(), path);
    }
    auto file = std::make_unique<RecordFile>(RecordFile::OpenOrCreate(path, recordSize));
    REQUIRE(QFile::exists(path), path);

    auto count = [&] { return int(model.size() / recordSize); };
    for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
        REQUIRE(file->count() == count(), QStringLiteral("count %1, model %2").arg(file->count()).arg(count()));
        const int op = in.ConsumeIntegralInRange<int>(0, 4);
        const int k = in.ConsumeIntegralInRange<int>(-1, count() + 2);
        if (op == 0) {
            QByteArray buffer;
            bool thrown = false;
            try {
                file->read(k, buffer);
            } catch (const ArchiveError &) {
                thrown = true;
            }
            const bool exists = k >= 1 && k <= count();
            REQUIRE(thrown == !exists, QStringLiteral("read %1 of %2").arg(k).arg(count()));
            if (exists)
                REQUIRE(buffer == model.mid(qsizetype(k - 1) * recordSize, recordSize), QStringLiteral("read %1").arg(k));
        } else if (op == 1 || op == 2) {
            const bool wrongSize = in.ConsumeIntegralInRange<int>(0, 15) == 0;
            std::vector<char> bytes = in.ConsumeBytes<char>(std::size_t(recordSize));
            bytes.resize(std::size_t(recordSize + (wrongSize ? 1 : 0)), '\x5A');
            const QByteArray buffer(bytes.data(), qsizetype(bytes.size()));
            const int target = op == 2 ? count() + 1 : k;
            bool thrown = false;
            try {
                file->write(target, buffer);
            } catch (const ArchiveError &) {
                thrown = true;
            }
            const bool allowed = !wrongSize && target >= 1 && target <= count() + 1;
            REQUIRE(thrown == !allowed, QStringLiteral("write %1 of %2").arg(target).arg(count()));
            if (allowed) {
                const qsizetype at = qsizetype(target - 1) * recordSize;
                model.replace(at, std::min<qsizetype>(recordSize, model.size() - at), buffer);
            }
            REQUIRE(FileBytes(path) == model, QStringLiteral("file after write %1").arg(target));
        } else if (op == 3) {
            file->close();
            file = std::make_unique<RecordFile>(RecordFile::OpenOrCreate(path, recordSize));
        } else {
            const int stopAt = k; // the record after which the caller stops; past the end: none
            int seen = 0;
            const int handed = ScanRecords(*file, [&](const RecordView &r) {
                ++seen;
                REQUIRE(r.number() == seen && r.position() == qint64(seen - 1) * recordSize, QStringLiteral("record %1").arg(seen));
                REQUIRE(r.bytes().toByteArray() == model.mid(qsizetype(seen - 1) * recordSize, recordSize),
                        QStringLiteral("scanned record %1").arg(seen));
                return seen != stopAt;
            });
            const int expected = stopAt >= 1 && stopAt <= count() ? stopAt : count();
            REQUIRE(handed == expected && seen == expected, QStringLiteral("scan handed %1 of %2").arg(handed).arg(expected));
        }
    }
    file->close();
    REQUIRE(FileBytes(path) == model, path);
    return 0;
}
