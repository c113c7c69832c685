#pragma once
// Document records and year archives for the editor tests: records read and written straight
// in the file, and sample records whose fields hold known values.
#include "common/data/DocumentRecord.h"
#include "common/data/RecordFile.h"
#include "common/data/Text.h"

#include <QFile>
#include <QList>

// Item row 1..30 of a document record written field by field: texts for Quant, Codice, Desc,
// Prezzo, PercSconto and Importo (each cut to its field), the exempt flag as "Sì" or "No".
inline void SetDocumentRow(Record &r, int row, const QStringList &texts, bool exempt)
{
    const QStringList stems{"Quant", "Codice", "Desc", "Prezzo", "PercSconto", "Importo"};
    for (qsizetype i = 0; i < stems.size(); ++i)
        r.setText(RowFieldName(stems.at(i), row), texts.value(i));
    r.setSiNo(RowFieldName(QStringLiteral("Es"), row), exempt);
}

// Record k of an archive.
inline Record ReadRecord(const QString &path, int k)
{
    Record r(DocumentLayout());
    RecordFile f = RecordFile::OpenForReading(path, DocumentRecordSize);
    f.read(k, r);
    return r;
}

// Every record of an archive (created empty when missing).
inline QList<Record> ReadArchive(const QString &path)
{
    QList<Record> out;
    RecordFile f = RecordFile::OpenForReading(path, DocumentRecordSize);
    for (int k = 1; k <= f.count(); ++k) {
        Record r(DocumentLayout());
        f.read(k, r);
        out << r;
    }
    f.close();
    return out;
}

inline void AppendRecord(const QString &path, const Record &r)
{
    RecordFile f = RecordFile::OpenOrCreate(path, DocumentRecordSize);
    f.append(r);
}

// An archive holding these records and nothing else (documents, or cards of one layout).
inline void WriteArchive(const QString &path, const QList<Record> &records)
{
    QFile::remove(path);
    RecordFile f = RecordFile::OpenOrCreate(path, records.isEmpty() ? DocumentRecordSize : records.first().layout().size());
    for (const Record &r : records)
        f.append(r);
    f.close();
}

// Document n: number "An", date "0n/01/2026", company and customer named by n, VAT rate "2n",
// row 12's quantity n and exempt flag for odd n, the flag "Sì".
inline Record NumberedRecord(int n)
{
    Record r(DocumentLayout());
    r.setText(QStringLiteral("NumFatt"), QStringLiteral("A%1").arg(n));
    r.setText(QStringLiteral("Data"), QStringLiteral("0%1/01/2026").arg(n));
    r.setText(QStringLiteral("Ditta"), QStringLiteral("Ditta %1").arg(n));
    r.setText(QStringLiteral("Cliente"), QStringLiteral("Cliente %1").arg(n));
    r.setText(QStringLiteral("PercIva"), QStringLiteral("2%1").arg(n));
    r.setText(QStringLiteral("Quant12"), QString::number(n));
    r.setSiNo(QStringLiteral("Es12"), n % 2 == 1);
    r.setSiNo(QStringLiteral("Saldata"), true);
    return r;
}

// A record whose every text field holds its own value (tag + field name, cut to the field);
// the customer is the tag itself, the flag "No", the exempt flags empty.
inline Record SampleRecord(const QString &tag)
{
    Record r(DocumentLayout());
    for (const FieldDef &f : DocumentLayout().fields()) {
        if (f.name == QStringLiteral("Saldata") || (f.name.startsWith(QStringLiteral("Es")) && f.name.size() == 4))
            continue;
        r.setText(f.name, LeftChars(tag + f.name, quint16(f.capacity)));
    }
    r.setText(QStringLiteral("Cliente"), tag);
    r.setText(QStringLiteral("Saldata"), QStringLiteral("No"));
    return r;
}
