// The four record layouts (customer, supplier, product, document) over any bytes: every field
// decodes within its capacity and trimmed, a decoded text stored again reads back unchanged and
// touches nothing outside its field's used bytes, and a text stored by a window reads back as
// the trimmed text wherever the field can hold it. The archive readers' own decoding (the record
// view's readings and the search's text finder) gives exactly what the record gives.
//
// Input: one byte choosing the layout (and the document row read and written again), the record's bytes (cut or padded with zeros to its
// size), then the texts to store.
#include "FuzzSupport.h"

#include "common/data/CardRecords.h"
#include "common/data/DocumentRecord.h"
#include "common/data/RecordScan.h"
#include "common/data/Text.h"

#include <cstring>

namespace {

const RecordLayout &Layout(unsigned char which)
{
    switch (which % 4) {
    case 0:
        return CustomerLayout();
    case 1:
        return SupplierLayout();
    case 2:
        return ProductLayout();
    default:
        return DocumentLayout();
    }
}

// Bytes of the record that lie outside [from, to) are the same in both.
bool SameOutside(const QByteArray &a, const QByteArray &b, int from, int to)
{
    return a.size() == b.size() && std::memcmp(a.constData(), b.constData(), std::size_t(from)) == 0
           && std::memcmp(a.constData() + to, b.constData() + to, std::size_t(a.size() - to)) == 0;
}

// What the archive readers decode from the record's bytes without a Record: the same texts.
void CheckFastReaders(const Record &record, int i, const QString &t)
{
    const FieldDef &f = record.layout().fields()[std::size_t(i)];
    const RecordView view(record);
    const FieldSlot slot = SlotOf(record.layout(), i);
    static QString buffer; // reused from field to field, as the readers reuse theirs
    view.text(slot, buffer);
    REQUIRE(buffer == t, f.name + QStringLiteral(" view ") + Shown(buffer) + QStringLiteral(" record ") + Shown(t));
    REQUIRE(view.text(slot) == t, f.name);
    REQUIRE(FromCp1252(view.trimmed(slot).toByteArray()) == t, f.name);
    const QString raw = ReadStoredText(record.bytes().constData() + f.offset, f.capacity);
    REQUIRE(FromCp1252(view.stored(slot).toByteArray()) == raw, f.name);
    static FieldTextBuffer chars; // the allocation-free reading, into one buffer for every field
    REQUIRE(view.text(slot, chars) == t, f.name);
    for (bool current : {false, true}) {
        bool expected = current;
        ApplySiNo(t, expected);
        REQUIRE(view.siNo(slot, current) == expected, f.name);
    }
}

// The search's finder against a plain reading of its rule: ASCII letters without regard to
// case, every other character as it is; the empty text and a text outside Windows-1252 are
// never found.
void CheckFinder(const Record &record, int i, const QString &needle)
{
    const FieldDef &f = record.layout().fields()[std::size_t(i)];
    const QString raw = ReadStoredText(record.bytes().constData() + f.offset, f.capacity);
    const bool expected = !needle.isEmpty() && IsCp1252(needle) && LowerCase(raw).contains(LowerCase(needle));
    const StoredTextFinder finder(needle);
    REQUIRE(finder.foundIn(RecordView(record).stored(SlotOf(record.layout(), i))) == expected,
            f.name + QStringLiteral(" ") + Shown(raw) + QStringLiteral(" looking for ") + Shown(needle));
}

void CheckDecodedFields(const Record &record)
{
    const RecordLayout &layout = record.layout();
    Record again = record;
    for (int i = 0; i < layout.fieldCount(); ++i) {
        const FieldDef &f = layout.fields()[std::size_t(i)];
        const QString t = record.text(i);
        CheckFastReaders(record, i, t);
        REQUIRE(t.size() <= f.capacity, f.name + QStringLiteral(" ") + Shown(t));
        REQUIRE(Trim(t) == t, f.name + QStringLiteral(" ") + Shown(t));
        // Stored again: the same text, and only the length byte and the used bytes may change.
        again.setText(i, t);
        REQUIRE(again.text(i) == t, f.name + QStringLiteral(" ") + Shown(t) + QStringLiteral(" reads back ") + Shown(again.text(i)));
        REQUIRE(SameOutside(record.bytes(), again.bytes(), f.offset, f.offset + 1 + int(t.size())), f.name);
        // A second store changes nothing more.
        const QByteArray once = again.bytes();
        again.setText(i, again.text(i));
        REQUIRE(again.bytes() == once, f.name);
        std::copy_n(record.bytes().constData() + f.offset, f.capacity + 1, again.bytes().data() + f.offset);
    }
}

void CheckStoredText(Record &record, int index, const QString &typed)
{
    const FieldDef &f = record.layout().fields()[std::size_t(index)];
    const QByteArray before = record.bytes();
    record.setText(index, typed);
    const QString t = record.text(index);
    const QString expected = Trim(typed);
    if (IsCp1252(expected) && expected.size() <= f.capacity)
        REQUIRE(t == expected, f.name + QStringLiteral(" ") + Shown(typed) + QStringLiteral(" reads back ") + Shown(t));
    REQUIRE(t.size() <= f.capacity, f.name);
    REQUIRE(SameOutside(before, record.bytes(), f.offset, f.offset + 1 + f.capacity), f.name);
    REQUIRE(static_cast<unsigned char>(record.bytes().at(f.offset)) <= f.capacity, f.name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const RecordLayout &layout = Layout(data[0]);
    Record record(layout);
    const std::size_t stored = std::min<std::size_t>(size - 1, std::size_t(layout.size()));
    std::copy(data + 1, data + 1 + stored, record.bytes().begin());
    CheckDecodedFields(record);

    FuzzedDataProvider in(data + 1 + stored, size - 1 - stored);
    while (in.remaining_bytes() > 0) {
        const int index = in.ConsumeIntegralInRange<int>(0, layout.fieldCount() - 1);
        if (in.ConsumeBool())
            CheckStoredText(record, index, ConsumeText(in, 300));
        else
            CheckFinder(record, index, ConsumeText(in, 12));
    }
    CheckDecodedFields(record);
    return 0;
}
