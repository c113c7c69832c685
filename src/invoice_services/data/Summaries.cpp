/*
 * Builds the period summaries and the revenue chart's month sums from invoice records, sorting
 * each record by the month and year cut from its stored date text. SummaryBuilder starts with the
 * design title. Each add keeps a record only if it is dated, its month maps to the chosen entry
 * (for a month or quarter) and its year bytes equal the requested year. Its four amounts are
 * summed into a copy, so a failing amount leaves the earlier sums untouched. take turns the sums
 * and the list into display texts and resets the builder. RevenueChartBuilder does the same with
 * each month's grand total, and RevenueAxis picks a round-stepped axis for the bars.
 */
#include "invoice_services/data/Summaries.h"

#include "common/data/Cp1252.h"
#include "common/data/DocumentRecord.h"
#include "archive_windows/data/ListDesigns.h"
#include "common/data/Messages.h"
#include "common/data/Numbers.h"
#include "common/data/RecordFile.h"
#include "common/data/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// What a summary reads of a stored date, by position only: the date trimmed and followed by
// ten blanks, characters 4-5 the month and 7-10 the year, each trimmed.
struct DatedText
{
    // False when the trimmed date is empty; month and year then keep their defaults and the record
    // counts for nothing.
    bool dated = false;
    int month = 0;   // 1..12 for "01".."12", 0 for any other month text
    QByteArrayView year; // trimmed
};

// Characters from..from+count-1 (1-based) of the date followed by ten blanks, trimmed: places
// past the end are those blanks, which trimming drops.
QByteArrayView Cut(QByteArrayView date, qsizetype from, qsizetype count)
{
    // Both ends are clamped to the date's length, so a short date gives a shorter or empty slice.
    // For example, "5/3/2024" cut at 7 for 4 gives "24", and cut at 4 for 2 gives "/2", which is
    // no month.
    const qsizetype begin = std::min(from - 1, date.size());
    const qsizetype end = std::min(from - 1 + count, date.size());
    QByteArrayView c = date.sliced(begin, end - begin);
    // Drops bytes up to 32 (space and control characters) at both ends, as trimming would drop the
    // padding blanks.
    while (!c.isEmpty() && static_cast<unsigned char>(c.front()) <= 32)
        c = c.sliced(1);
    while (!c.isEmpty() && static_cast<unsigned char>(c.back()) <= 32)
        c.chop(1);
    return c;
}

DatedText CutDate(const RecordView &record)
{
    // Looked up once; the Data field's slot in the document layout is the same for every record.
    static const FieldSlot data = SlotOf(DocumentLayout(), QStringLiteral("Data"));
    DatedText out;
    const QByteArrayView d = record.trimmed(data);
    if (d.isEmpty())
        return out;
    out.dated = true;
    // For "05/03/2024" this cuts "03", giving month 3, and the year cut below gives "2024". A
    // month text of "00" or "13" leaves month at 0.
    const QByteArrayView m = Cut(d, 4, 2);
    if (m.size() == 2 && m[0] >= '0' && m[0] <= '9' && m[1] >= '0' && m[1] <= '9') {
        const int v = (m[0] - '0') * 10 + (m[1] - '0');
        out.month = v >= 1 && v <= 12 ? v : 0;
    }
    out.year = Cut(d, 7, 4);
    return out;
}

// A trimmed year text as the stored bytes that equal it (none when it has a character no
// stored text can hold).
std::optional<QByteArray> YearBytes(const QString &year)
{
    // A year holding a character outside code page 1252 cannot equal any stored bytes. It becomes
    // nullopt, and SameYear then rejects every record.
    if (!IsCp1252(year))
        return std::nullopt;
    return ToCp1252(year);
}

bool SameYear(QByteArrayView stored, const std::optional<QByteArray> &year) { return year && stored == QByteArrayView(*year); }

const std::array<FieldSlot, SummaryTotalCount> &TotalFields()
{
    // Ordered as the SummaryTotal enum, so index i of these slots, of sums and of totalTexts is
    // the same amount.
    static const std::array<FieldSlot, SummaryTotalCount> f{
        SlotOf(DocumentLayout(), QStringLiteral("TotImponibile")), SlotOf(DocumentLayout(), QStringLiteral("TotImposta")),
        SlotOf(DocumentLayout(), QStringLiteral("TotEsente")), SlotOf(DocumentLayout(), QStringLiteral("TotFattura"))};
    return f;
}

} // namespace

const QStringList &SummaryMonthEntries()
{
    static const QStringList e{"GENNAIO", "FEBBRAIO", "MARZO",     "APRILE",  "MAGGIO",   "GIUGNO",
                               "LUGLIO",  "AGOSTO",   "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"};
    return e;
}

const QStringList &SummaryQuarterEntries()
{
    static const QStringList e{"GENNAIO, FEBBRAIO, MARZO", "APRILE, MAGGIO, GIUGNO", "LUGLIO, AGOSTO, SETTEMBRE",
                               "OTTOBRE, NOVEMBRE, DICEMBRE"};
    return e;
}

QString SummaryDesignTitle(SummaryPeriod period)
{
    switch (period) {
    case SummaryPeriod::Year: return QStringLiteral("Fatture proforma emesse nell'anno solare.");
    case SummaryPeriod::Month: return QStringLiteral("Fatture emesse nel mese.");
    case SummaryPeriod::Quarter: return QStringLiteral("Fatture emesse nel trimestre.");
    }
    // Reached only for a value outside the three enumerators.
    return QString();
}

QString SummaryTotalText(double sum) { return QStringLiteral("€ ") + Trim(NormalizeAmountText(FloatToStr(sum), 4)); }

QString SummaryResult::printTitle() const { return QStringLiteral("Tipologia riepilogo: ") + Trim(title); }

QStringList SummaryResult::printTrailingLines() const
{
    // Each caption is padded to 14 characters, so the four amounts line up in one column under the
    // rule.
    static const char *const captions[SummaryTotalCount] = {"Imponibile:", "Imposta:", "Esente:", "TOTALE:"};
    QStringList out{QStringLiteral("--------------------------")};
    for (int i = 0; i < SummaryTotalCount; ++i)
        out << PadText(QString::fromLatin1(captions[i]), 14) + Trim(totalTexts[std::size_t(i)]);
    return out;
}

SummaryBuilder::SummaryBuilder(SummaryPeriod period, const QString &year, int entry)
    : m_period(period), m_year(Trim(year)), m_yearBytes(YearBytes(m_year))
{
    // The title shown until the first dated record arrives; add then replaces it with
    // m_datedTitle.
    m_result.title = SummaryDesignTitle(period);
    if (period == SummaryPeriod::Year) {
        m_datedTitle = QStringLiteral("Fatture proforma emesse nell'anno ") + m_year;
        return;
    }
    const QStringList &entries = period == SummaryPeriod::Month ? SummaryMonthEntries() : SummaryQuarterEntries();
    // An entry outside the list is clamped to its first or last item rather than failing; for
    // example, 15 on the month list picks DICEMBRE.
    const int i = std::clamp(entry, 0, int(entries.size()) - 1);
    // Lower-cased so that add can compare it with the lower-cased entry of each record's month.
    m_entryName = LowerCase(Trim(entries.at(i)));
    m_datedTitle = (period == SummaryPeriod::Month ? QStringLiteral("Fatture proforma emesse nel mese di ")
                                                   : QStringLiteral("Fatture proforma emesse nel trimestre di "))
                   + m_entryName + QLatin1Char(' ') + m_year;
}

void SummaryBuilder::add(const RecordView &record)
{
    const DatedText d = CutDate(record);
    if (!d.dated)
        return;
    // Every dated record sets the title, whatever its period.
    m_result.title = m_datedTitle;
    if (m_period != SummaryPeriod::Year) {
        // The month becomes its period's name; any other month text matches no entry.
        if (d.month == 0)
            return;
        const QStringList &entries = m_period == SummaryPeriod::Month ? SummaryMonthEntries() : SummaryQuarterEntries();
        // A quarter is found by integer division: month 8 gives (8-1)/3 = 2, the "LUGLIO, AGOSTO,
        // SETTEMBRE" entry.
        const QString name = LowerCase(entries.at(m_period == SummaryPeriod::Month ? d.month - 1 : (d.month - 1) / 3));
        if (name != m_entryName)
            return;
    }
    // The year is compared byte for byte with the trimmed year given to the constructor, so a
    // stored "24" never matches "2024".
    if (!SameYear(d.year, m_yearBytes))
        return;
    const auto &fields = TotalFields();
    // The amounts are added into a copy, which is written back only after all four succeed, so an
    // invoice left out adds to none of the totals.
    std::array<double, SummaryTotalCount> sums = m_result.sums;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        long double v = 0;
        // Returning at the first failure counts the invoice once in leftOut, however many of its
        // amounts fail.
        if (!StoredExtended(record, fields[i], v) || !AddToSum(sums[i], v)) {
            ++m_result.leftOut;
            return;
        }
    }
    m_result.sums = sums;
    // Only invoices that passed every check get a list line, so the count that take reports equals
    // the invoices summed.
    InvoiceListFormat().addTo(m_result.entries, record);
}

void SummaryBuilder::reserve(int records)
{
    // A negative count reserves nothing; each line gets room for the list format's longest text.
    m_result.entries.reserve(std::size_t(std::max(records, 0)), InvoiceListFormat().maxLength());
}

SummaryResult SummaryBuilder::take()
{
    SummaryResult r = std::move(m_result);
    // Releases the room that was reserved for records that were not listed.
    r.entries.squeeze();
    for (std::size_t i = 0; i < r.sums.size(); ++i)
        r.totalTexts[i] = SummaryTotalText(r.sums[i]);
    // The count is the number of listed lines; three listed invoices give "Il presente riepilogo
    // contiene 3 fatture proforma.".
    r.countText = QStringLiteral("Il presente riepilogo contiene %1 fatture proforma.").arg(r.entries.size());
    // The fresh result, with the design title restored, lets the same builder start another
    // summary without leftover sums or lines.
    m_result = SummaryResult();
    m_result.title = SummaryDesignTitle(m_period);
    return r;
}

SummaryResult SummariseArchive(const QString &path, SummaryPeriod period, const QString &year, int entry)
{
    SummaryBuilder builder(period, year, entry);
    RecordFile file = RecordFile::OpenForReading(path, DocumentRecordSize);
    // The record count sizes the list before the scan, so adding lines does not grow it piecemeal.
    builder.reserve(file.count());
    ScanRecords(file, [&](const RecordView &r) { builder.add(r); });
    file.close();
    return builder.take();
}

RevenueChartBuilder::RevenueChartBuilder(const QString &year) : m_year(Trim(year)), m_yearBytes(YearBytes(m_year)) {}

void RevenueChartBuilder::add(const RecordView &record)
{
    static const FieldSlot total = SlotOf(DocumentLayout(), QStringLiteral("TotFattura"));
    const DatedText d = CutDate(record);
    // Unlike the summary, there is no month or quarter filter here, but the month must be valid,
    // because the total goes into that month's slot.
    if (!d.dated || d.month == 0 || !SameYear(d.year, m_yearBytes))
        return;
    long double v = 0;
    // Only the invoice's own month is affected: a failure leaves that sum as it was and counts the
    // invoice once in leftOut.
    if (!StoredExtended(record, total, v) || !AddToSum(m_sums[std::size_t(d.month - 1)], v))
        ++m_leftOut;
}

std::array<RevenueMonth, 12> RevenueChartBuilder::take() const
{
    // Month i's point takes colour i of this table.
    static const quint32 colours[12] = {0xFFFF0000, 0xFF0000FF, 0xFFFFE4C4, 0xFFFF00FF, 0xFFC0DCC0, 0xFFFFFF00,
                                        0xFF00FF00, 0xFFC0C0C0, 0xFFF0FBFF, 0xFF87CEEB, 0xFF800000, 0xFF008000};
    std::array<RevenueMonth, 12> out;
    for (std::size_t i = 0; i < 12; ++i) {
        // The month's label holds the sum in the general format; the point is that text rounded.
        double shown = 0;
        TryStrToFloat(FloatToStr(m_sums[i]), shown);
        const QString &month = SummaryMonthEntries().at(qsizetype(i)); // "MARZO" labels its point "Marzo"
        out[i] = RevenueMonth{month.left(1) + LowerCase(month.mid(1)), colours[i], RoundDecimals(shown, 0)};
    }
    return out;
}

std::array<RevenueMonth, 12> RevenueChartMonths(const QString &path, const QString &year, int *leftOut)
{
    RevenueChartBuilder builder(year);
    ScanRecordFile(path, DocumentRecordSize, [&](const RecordView &r) { builder.add(r); });
    // The pointer is optional; a null pointer skips reporting the count.
    if (leftOut)
        *leftOut = builder.leftOut();
    return builder.take();
}

QString RevenueChartLeftOutNotice(int count)
{
    return CountedNotice(count, QStringLiteral("Attenzione: 1 fattura non è stata inclusa nel grafico perché il suo totale "
                                       "non è un importo leggibile."),
                        QStringLiteral("Attenzione: %1 fatture non sono state incluse nel grafico perché il loro totale "
                                       "non è un importo leggibile."));
}

QString SummaryLeftOutNotice(int count)
{
    return CountedNotice(count, QStringLiteral("Attenzione: 1 fattura non è stata inclusa nel riepilogo perché i suoi importi "
                                       "non sono leggibili."),
                        QStringLiteral("Attenzione: %1 fatture non sono state incluse nel riepilogo perché i loro importi "
                                       "non sono leggibili."));
}

RevenueAxisRange RevenueAxis(double lowest, double highest)
{
    constexpr int kMostSteps = 5;
    // Zero is always inside the range: when every month is positive the axis starts at 0, and when
    // every month is negative it ends at 0.
    lowest = std::min(lowest, 0.0);
    highest = std::max(highest, 0.0);
    if (!std::isfinite(lowest) || !std::isfinite(highest))
        return {};
    const double span = highest - lowest;
    // A span of zero, such as a year without invoices giving 0 and 0, returns the default 0 to 1
    // with two ticks. A span too large for a double keeps the two ends with two ticks.
    if (span <= 0)
        return {};
    if (!std::isfinite(span))
        return {lowest, highest, 2};
    // The smallest step of 1, 2 or 5 times a power of ten, at least one euro, that covers the
    // span in at most five steps.
    double step = 1;
    const double wanted = span / kMostSteps;
    // Tries 1, 2, 5 and 10 times each power of ten in turn. For 0 to 1234 the wanted step is
    // 246.8; 1 through 200 fall short, so 500 is chosen.
    for (double power = 1; step < wanted; power *= 10) {
        for (double factor : {1.0, 2.0, 5.0, 10.0}) {
            step = factor * power;
            if (step >= wanted)
                break;
        }
    }
    const double low = std::floor(lowest / step) * step + 0.0; // never "-0"
    double high = std::ceil(highest / step) * step + 0.0;
    // Guards against the rounded ends meeting, so the axis always keeps at least two distinct
    // ticks.
    if (high <= low)
        high = low + step;
    RevenueAxisRange axis;
    axis.low = low;
    axis.high = high;
    // Continuing the example, low = 0 and high = ceil(1234/500)*500 = 1500, which gives 4 ticks:
    // 0, 500, 1000 and 1500.
    axis.tickCount = int(std::lround((high - low) / step)) + 1;
    return axis;
}

QString RevenueChartTitle(const QString &year)
{
    return QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno ") + Trim(year) + QLatin1Char('.');
}

std::optional<int> ChartCopiesAnswer(const QString &answer)
{
    // A blank answer, or one holding anything but digits, gives one copy.
    if (Trim(answer).isEmpty() || !IsDigitsOnly(answer))
        return 1;
    int copies = 0;
    // Digits are accumulated by hand so that an overflow is caught before it happens: "2147483647"
    // is accepted, while "2147483648" fails the check on its last digit and gives nullopt.
    for (QChar c : answer) {
        const int digit = c.unicode() - '0';
        if (copies > (std::numeric_limits<int>::max() - digit) / 10)
            return std::nullopt;
        copies = copies * 10 + digit;
    }
    return copies;
}
