#pragma once
// Product files ("Magazzino.pro") for the warehouse tests: written from records exactly as
// given, read back one record at a time, and compared byte for byte.
#include "common/data/CardRecords.h"
#include "common/data/RecordFile.h"
#include "support/DocumentTestTools.h" // FileBytes, shared with the document tests
#include "support/RecordFixtures.h"

#include <QFile>
#include <QList>

// A product file holding these records and nothing else.
inline void WriteProducts(const QString &path, const QList<Record> &records)
{
    QFile::remove(path);
    RecordFile f = RecordFile::OpenOrCreate(path, ProductLayout().size());
    for (const Record &r : records)
        f.append(r);
    f.close();
}

inline QList<Record> Products(const QStringList &assignments)
{
    QList<Record> out;
    for (const QString &a : assignments)
        out << MakeRecord(ProductLayout(), a);
    return out;
}

// Record k of a product file.
inline Record ReadProduct(const QString &path, int k)
{
    Record r(ProductLayout());
    RecordFile f = RecordFile::OpenForReading(path, ProductLayout().size());
    f.read(k, r);
    return r;
}
