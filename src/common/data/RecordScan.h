#pragma once
// Reading a whole record file in one pass: every list, search, export, summary and chart that
// goes through an archive uses this. The file is read from the first record to the last in
// blocks of about a megabyte; each whole record is handed to the caller as a RecordView over
// the block, and the caller decodes only the fields it needs, addressed by FieldSlots that
// were resolved once from the layout before the scan. The bytes and texts are exactly those
// of RecordFile::read and Record::text; single reads and writes keep using those.
//
//     const RecordLayout &layout = DocumentLayout();
//     const FieldSlot cliente = SlotOf(layout, QStringLiteral("Cliente"));
//     const FieldArray quant(layout, QStringLiteral("Quant"));
//     QString text; // one buffer for every field of every record
//     ScanRecordFile(path, layout.size(), [&](const RecordView &r) {
//         r.text(cliente, text);              // trimmed and decoded, no allocation once grown
//         r.text(quant[7], text);             // row 7 of the Quant array
//         return r.number() < 100;            // optional: false stops after this record
//     });
#include "common/data/Cp1252.h"
#include "common/data/Record.h"
#include "common/data/RecordFile.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <functional>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Where a stored text field lies in its record: the offset of its length byte, its capacity.
struct FieldSlot
{
    int offset = 0;
    int capacity = 0;
};

// A field resolved from its layout: by index, by name ("Cliente", "Quant07"), or as element
// 1..n of an array field by stem ("Quant", 7). An unknown name aborts, as RecordLayout::field.
FieldSlot SlotOf(const RecordLayout &layout, int index);
FieldSlot SlotOf(const RecordLayout &layout, const QString &name);
FieldSlot SlotOf(const RecordLayout &layout, const QString &stem, int element);

// An array field (stem01, stem02, ... stored one after the other), resolved once; its elements
// are then addressed by number without any lookup.
class FieldArray
{
public:
    FieldArray(const RecordLayout &layout, const QString &stem); // aborts when stem01 is unknown
    int count() const { return m_count; }
    // Element 1..count.
    FieldSlot operator[](int element) const
    {
        Q_ASSERT(element >= 1 && element <= m_count);
        return FieldSlot{m_first + (element - 1) * (m_capacity + 1), m_capacity};
    }

private:
    int m_first = 0;
    int m_capacity = 0;
    int m_count = 0;
};

// Room for the text of any field: a length byte counts at most 255 characters.
using FieldTextBuffer = std::array<char16_t, 255>;

// One record as the scan hands it (or a view over a Record buffer). Valid only during the call
// that receives it: keep texts, not views.
class RecordView
{
public:
    RecordView(const char *data, int size, int number, qint64 position)
        : m_data(data), m_size(size), m_number(number), m_position(position)
    {
    }
    // A view over a record buffer read by RecordFile::read (number 0: not from a scan).
    explicit RecordView(const Record &record) : RecordView(record.bytes().constData(), int(record.bytes().size()), 0, 0) {}

    int number() const { return m_number; }       // 1-based record number in the file
    qint64 position() const { return m_position; } // byte offset of the record in the file
    QByteArrayView bytes() const { return QByteArrayView(m_data, m_size); }

    // The stored Windows-1252 bytes of a field: the length byte clamped to the capacity,
    // neither decoded nor trimmed.
    QByteArrayView stored(FieldSlot f) const
    {
        const int len = static_cast<unsigned char>(m_data[f.offset]);
        return QByteArrayView(m_data + f.offset + 1, len < f.capacity ? len : f.capacity);
    }
    // The stored bytes without the bytes up to 32 at either end: the bytes of the trimmed text.
    QByteArrayView trimmed(FieldSlot f) const
    {
        const QByteArrayView s = stored(f);
        const unsigned char *b = reinterpret_cast<const unsigned char *>(s.data());
        qsizetype begin = 0, end = s.size();
        while (begin < end && b[begin] <= 32)
            ++begin;
        while (end > begin && b[end - 1] <= 32)
            --end;
        return s.sliced(begin, end - begin);
    }
    // The field's text exactly as Record::text gives it (trimmed, decoded), into a buffer the
    // caller reuses across fields and records (see FromCp1252Into).
    void text(FieldSlot f, QString &out) const;
    QString text(FieldSlot f) const;
    // The same text as a view into buffer, valid until buffer is written again; nothing is
    // allocated at all (the fastest way through every field of every record).
    QStringView text(FieldSlot f, FieldTextBuffer &buffer) const
    {
        // Trimming the bytes first gives the same text as decoding and then trimming: a byte up
        // to 32 decodes to the same code unit, and every byte from 0x80 up to a code unit above 32.
        const QByteArrayView t = trimmed(f);
        const int n = int(t.size());
#if defined(__SSE2__)
        // Most fields are short: sixteen bytes widened here at once when they still lie in the
        // record (the units made of the bytes after the text lie in the buffer's room and are
        // not part of the text); a text with a byte from 0x80 up goes to the decoder.
        if (n <= 16 && t.data() + 16 <= m_data + m_size) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(t.data()));
            if ((unsigned(_mm_movemask_epi8(v)) & ((1u << n) - 1u)) == 0) {
                const __m128i zero = _mm_setzero_si128();
                _mm_storeu_si128(reinterpret_cast<__m128i *>(buffer.data()), _mm_unpacklo_epi8(v, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(buffer.data() + 8), _mm_unpackhi_epi8(v, zero));
                return QStringView(buffer.data(), n);
            }
        }
#endif
        FromCp1252Into(t.data(), n, buffer.data());
        return QStringView(buffer.data(), n);
    }
    // A "Sì"/"No" flag as Record::siNo reads it: "Sì" gives true, "No" false, else current.
    bool siNo(FieldSlot f, bool current) const;

private:
    const char *m_data;
    int m_size;
    int m_number;
    qint64 m_position;
};

// Every scan reads into a block of about a megabyte that the thread keeps for its next scan;
// this gives it back to the system (the next scan then maps a fresh one, as the first scan of a
// process does).
void ReleaseScanBlock();

namespace record_scan_detail {
// Called for each record; false stops the scan after that record.
int Scan(const RecordFile &file, const std::function<bool(const RecordView &)> &visit);
}

// Hands every whole record of an open record file to visit, from the first, in order. visit
// takes a const RecordView & and returns nothing, or a value testable as bool: false stops the
// scan after that record. A partial record at the end of the file is not handed (RecordFile::count
// does not count it). Returns the number of records handed. A read failure throws ArchiveError;
// an exception thrown by visit goes through unchanged.
template <typename Visit>
int ScanRecords(const RecordFile &file, Visit &&visit)
{
    return record_scan_detail::Scan(file, [&visit](const RecordView &r) {
        if constexpr (std::is_void_v<std::invoke_result_t<Visit &, const RecordView &>>) {
            visit(r);
            return true;
        } else {
            return bool(visit(r));
        }
    });
}

// Opens the record file at path as every archive reader does (RecordFile::OpenForReading: read
// only, a missing file is created empty), scans it and closes it again.
template <typename Visit>
int ScanRecordFile(const QString &path, int recordSize, Visit &&visit)
{
    RecordFile file = RecordFile::OpenForReading(path, recordSize);
    const int n = ScanRecords(file, std::forward<Visit>(visit));
    file.close();
    return n;
}

// A text to look for in stored fields, the way the searches compare: ASCII letters A to Z equal
// to a to z, every other character as it is, the text taken as given (not trimmed). Prepared
// once, then tested on the stored bytes of each record without decoding them.
class StoredTextFinder
{
public:
    explicit StoredTextFinder(const QString &text);
    // The empty text is never found, nor a text holding a character outside Windows-1252.
    bool foundIn(QByteArrayView stored) const;

private:
    QByteArray m_lower; // Windows-1252, ASCII lower-cased
    bool m_never = false;
};
