/*
 * Builds the product inventory. InventoryBuilder filters each record by category, adds its value
 * to a running total and appends its list line, counting the records it has to skip. take() sorts
 * the lines and writes the total and count texts. ReadInventory feeds every record of the file
 * into the builder. An archive failure still returns what was gathered, marked incomplete with its
 * cause.
 */
#include "warehouse/data/Inventory.h"

#include "common/data/CardRecords.h"
#include "archive_windows/data/ListDesigns.h"
#include "common/data/Messages.h"
#include "common/data/Numbers.h"
#include "common/data/RecordFile.h"
#include "common/data/Text.h"

#include <algorithm>

QString InventoryResult::printTitle() const { return QStringLiteral("Inventario merce - Tipologia: ") + Trim(title); }

QStringList InventoryResult::printTrailingLines() const
{
    return {QStringLiteral("--------------------------"), QStringLiteral("VALORE TOTALE: ") + Trim(totalText)};
}

QString InventoryTotalText(double total)
{
    // The label first shows the running total in the general format; the final text starts
    // from that text.
    return QStringLiteral("€ ") + NormalizeAmountText(FloatToStr(total), 4);
}

QString InventoryLeftOutNotice(int count)
{
    return CountedNotice(count, QStringLiteral("Attenzione: 1 articolo non è stato incluso nell'inventario perché il suo valore "
                                       "non è un numero leggibile."),
                        QStringLiteral("Attenzione: %1 articoli non sono stati inclusi nell'inventario perché il loro valore "
                                       "non è un numero leggibile."));
}

// Whether every product is listed is decided once, from the trimmed filter. The title keeps the
// trimmed filter, while the finder receives it as typed.
InventoryBuilder::InventoryBuilder(const QString &filter) : m_all(Trim(filter).isEmpty()), m_finder(filter)
{
    m_result.title = m_all ? InventoryAllTitle : Trim(filter);
}

void InventoryBuilder::add(const RecordView &record)
{
    // The slots are looked up on the first call and reused for every later record.
    static const FieldSlot category = SlotOf(ProductLayout(), QStringLiteral("Tipologia"));
    static const FieldSlot value = SlotOf(ProductLayout(), QStringLiteral("Valore"));
    if (!m_all && (record.trimmed(category).isEmpty() || !m_finder.foundIn(record.stored(category))))
        return;
    long double v = 0;
    // A value that does not parse, or a sum AddToSum refuses, counts as skipped and adds no list
    // line.
    if (!StoredExtended(record, value, v) || !AddToSum(m_result.total, v)) {
        ++m_result.skipped;
        return;
    }
    InventoryListFormat().addTo(m_result.entries, record);
}

void InventoryBuilder::reserve(int records)
{
    // A negative count is clamped to zero before the size_t cast.
    m_result.entries.reserve(std::size_t(std::max(records, 0)), InventoryListFormat().maxLength());
}

InventoryResult InventoryBuilder::take()
{
    // After moving the result out, the builder starts over but keeps its title, so later add calls
    // build a fresh result under the same heading.
    InventoryResult r = std::move(m_result);
    r.entries.squeeze();
    SortListEntries(r.entries);
    r.totalText = InventoryTotalText(r.total);
    r.countText = QStringLiteral("Il presente inventario contiene %1 articoli.").arg(r.entries.size());
    m_result = InventoryResult();
    m_result.title = r.title;
    return r;
}

InventoryResult ReadInventory(const QString &path, const QString &filter)
{
    InventoryBuilder builder(filter);
    bool complete = true;
    QString failure;
    try {
        // An ArchiveError from opening, scanning or closing lands in the catch. take() still runs
        // afterwards, so the records read before the failure are kept.
        RecordFile file = RecordFile::OpenForReading(path, ProductLayout().size());
        builder.reserve(file.count());
        ScanRecords(file, [&builder](const RecordView &r) { builder.add(r); });
        file.close();
    } catch (const ArchiveError &e) {
        complete = false;
        failure = e.cause();
    }
    InventoryResult r = builder.take();
    r.complete = complete;
    r.failure = failure;
    return r;
}
