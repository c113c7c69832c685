/*
 * Turns invoice archive records into the data behind the summary windows and the revenue chart.
 * Both builders cut each record's date field into month and year text and skip records without a
 * date. SummaryBuilder keeps the records of one year, month or quarter as list entries and sums
 * their four total fields, and take() formats these and resets the builder. RevenueChartBuilder
 * sums only the grand total, month by month, for one year, and take() turns the sums into twelve
 * labelled, coloured, whole-number points. The file also holds the menu entries, titles and the
 * copy-count parser used by the windows.
 */
#include "invoice_services/Summaries.h"

#include "common/DocumentRecord.h"
#include "common/Numbers.h"
#include "common/StoredText.h"
#include "common/Text.h"

#include <algorithm>
#include <limits>

namespace {

// These lower-case names are what SummaryBuilder compares with its own entry name, which is built
// by lower-casing SummaryMonthEntries.
const QStringList &MonthNames()
{
    static const QStringList n{"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                               "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
    return n;
}

// 1..12 for a month text "01".."12" (as cut from the date), 0 otherwise.
int MonthNumber(const QString &m)
{
    if (m.size() != 2 || !IsDigitsOnly(m))
        return 0;
    // For example, "07" gives 0 * 10 + 7 = 7, while "13" and "00" fall outside 1..12 and give 0.
    const int v = (m.at(0).unicode() - '0') * 10 + (m.at(1).unicode() - '0');
    return v >= 1 && v <= 12 ? v : 0;
}

// A record counts as dated when its trimmed date field is not empty; month and year are the raw
// cuts and may still be invalid.
struct DatedText
{
    bool dated = false;
    QString month; // characters 4-5, trimmed
    QString year;  // characters 7-10, trimmed
};

DatedText CutDate(const char *record)
{
    // The field layout is looked up once and reused for every record.
    static const FieldDef data = DocumentLayout().field(QStringLiteral("Data"));
    DatedText out;
    const QString d = TrimmedField(record, data);
    if (d.isEmpty())
        return out;
    // Padding with ten spaces keeps both cuts in range for short dates; the missing parts trim to
    // empty, so MonthNumber gives 0 and the year only matches an empty year.
    const QString padded = d + QString(10, QLatin1Char(' '));
    out.dated = true;
    out.month = Trim(MidChars(padded, 4, 2));
    out.year = Trim(MidChars(padded, 7, 4));
    return out;
}

// The order is imponibile, imposta, esente, grand total; it indexes sums, totalTexts, the print
// captions and the window's total labels alike.
const std::array<FieldDef, SummaryTotalCount> &TotalFields()
{
    static const std::array<FieldDef, SummaryTotalCount> f{
        DocumentLayout().field(QStringLiteral("TotImponibile")), DocumentLayout().field(QStringLiteral("TotImposta")),
        DocumentLayout().field(QStringLiteral("TotEsente")), DocumentLayout().field(QStringLiteral("TotFattura"))};
    return f;
}

} // namespace

// The order of these entries is the entry index that SummaryBuilder receives; their trimmed
// lower-case forms must equal MonthNames and the lower-cased quarter entries.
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

// This is the title shown before any dated record has been added.
QString SummaryDesignTitle(SummaryPeriod period)
{
    switch (period) {
    case SummaryPeriod::Year: return QStringLiteral("Fatture proforma emesse nell'anno solare.");
    case SummaryPeriod::Month: return QStringLiteral("Fatture emesse nel mese.");
    case SummaryPeriod::Quarter: return QStringLiteral("Fatture emesse nel trimestre.");
    }
    return QString();
}

QString SummaryTotalText(double sum) { return QStringLiteral("€ ") + Trim(NormalizeAmountText(FloatToStr(sum), 4)); }

QString SummaryResult::printTitle() const { return QStringLiteral("Tipologia riepilogo: ") + Trim(title); }

// The output is a separator line followed by four lines, each with its caption padded to 14
// characters and then the trimmed total text.
QStringList SummaryResult::printTrailingLines() const
{
    static const char *const captions[SummaryTotalCount] = {"Imponibile:", "Imposta:", "Esente:", "TOTALE:"};
    QStringList out{QStringLiteral("--------------------------")};
    for (int i = 0; i < SummaryTotalCount; ++i)
        out << PadText(QString::fromLatin1(captions[i]), 14) + Trim(totalTexts[std::size_t(i)]);
    return out;
}

// For Month or Quarter, entry is clamped into the list, so 15 becomes 11 ("dicembre") for a month
// and -1 becomes 0; a Year summary has no entry name.
SummaryBuilder::SummaryBuilder(SummaryPeriod period, const QString &year, int entry) : m_period(period), m_year(Trim(year))
{
    m_result.title = SummaryDesignTitle(period);
    if (period == SummaryPeriod::Year) {
        m_datedTitle = QStringLiteral("Fatture proforma emesse nell'anno ") + m_year;
        return;
    }
    const QStringList &entries = period == SummaryPeriod::Month ? SummaryMonthEntries() : SummaryQuarterEntries();
    const int i = std::clamp(entry, 0, int(entries.size()) - 1);
    m_entryName = LowerCase(Trim(entries.at(i)));
    m_datedTitle = (period == SummaryPeriod::Month ? QStringLiteral("Fatture proforma emesse nel mese di ")
                                                   : QStringLiteral("Fatture proforma emesse nel trimestre di "))
                   + m_entryName + QLatin1Char(' ') + m_year;
}

void SummaryBuilder::add(const char *record, int recordNumber)
{
    const DatedText d = CutDate(record);
    if (!d.dated)
        return;
    // Every dated record sets the title, whatever its period.
    m_result.title = m_datedTitle;
    // For a month or quarter, the month number is turned into the same lower-case name as
    // m_entryName. Month 8 gives quarter (8 - 1) / 3 = 2, "luglio, agosto, settembre". An
    // unreadable month keeps its two-character text, which never equals any entry name, so the
    // record is skipped.
    if (m_period != SummaryPeriod::Year) {
        const int month = MonthNumber(d.month);
        QString name = d.month;
        if (month > 0) {
            name = m_period == SummaryPeriod::Month ? MonthNames().at(month - 1)
                                                    : LowerCase(SummaryQuarterEntries().at((month - 1) / 3));
        }
        if (name != m_entryName)
            return;
    }
    // The year is compared as trimmed text, so the year typed must have exactly the form found in
    // the record.
    if (d.year != m_year)
        return;
    m_result.entries.push_back(ListEntry{DocumentListLine(record, InvoiceLinePrefix), recordNumber});
    const auto &fields = TotalFields();
    // Each of the four fields is read on its own; one record can add up to four unreadable amounts
    // while its other fields still count.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        double v = 0;
        if (TryStrToFloat(RawField(record, fields[i]), v))
            m_result.sums[i] += v;
        else
            ++m_result.unreadableAmounts;
    }
}

// After taking, the builder holds an empty result with the design title again, so the next records
// start fresh.
SummaryResult SummaryBuilder::take()
{
    SummaryResult r = std::move(m_result);
    for (std::size_t i = 0; i < r.sums.size(); ++i)
        r.totalTexts[i] = SummaryTotalText(r.sums[i]);
    // The count is of listed records, including those with unreadable amounts.
    r.countText = QStringLiteral("Il presente riepilogo contiene %1 fatture proforma.").arg(r.entries.size());
    m_result = SummaryResult();
    m_result.title = SummaryDesignTitle(m_period);
    return r;
}

// Sums start at zero for all twelve months.
RevenueChartBuilder::RevenueChartBuilder(const QString &year) : m_year(Trim(year)) {}

void RevenueChartBuilder::add(const char *record)
{
    static const FieldDef total = DocumentLayout().field(QStringLiteral("TotFattura"));
    const DatedText d = CutDate(record);
    const int month = MonthNumber(d.month);
    // Records without a date, with a month outside 01..12, or from another year add nothing and
    // are not counted as unreadable.
    if (!d.dated || month == 0 || d.year != m_year)
        return;
    double v = 0;
    if (TryStrToFloat(RawField(record, total), v))
        m_sums[std::size_t(month - 1)] += v;
    else
        ++m_unreadable;
}

// The method is const: the sums stay in place, so calling it twice gives the same points.
std::array<RevenueMonth, 12> RevenueChartBuilder::take() const
{
    static const char *const labels[12] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                           "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    // There is one fixed colour per month, in the same index order as the labels.
    static const quint32 colours[12] = {0xFFFF0000, 0xFF0000FF, 0xFFFFE4C4, 0xFFFF00FF, 0xFFC0DCC0, 0xFFFFFF00,
                                        0xFF00FF00, 0xFFC0C0C0, 0xFFF0FBFF, 0xFF87CEEB, 0xFF800000, 0xFF008000};
    std::array<RevenueMonth, 12> out;
    for (std::size_t i = 0; i < 12; ++i) {
        // The month's label holds the sum in the general format; the point is that text rounded.
        double shown = 0;
        // The sum goes through its text form before rounding, so the point matches what that text
        // shows; for example, 1234.4 becomes 1234. If the text does not parse, the point stays 0.
        TryStrToFloat(FloatToStr(m_sums[i]), shown);
        out[i] = RevenueMonth{QString::fromLatin1(labels[i]), colours[i], RoundDecimals(shown, 0)};
    }
    return out;
}

QString RevenueChartTitle(const QString &year)
{
    return QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno ") + Trim(year) + QLatin1Char('.');
}

// A blank or non-digit answer means one copy, and "0" gives 0.
std::optional<int> ChartCopiesAnswer(const QString &answer)
{
    if (Trim(answer).isEmpty() || !IsDigitsOnly(answer))
        return 1;
    int copies = 0;
    for (QChar c : answer) {
        const int digit = c.unicode() - '0';
        // This check runs before multiplying, so the product never overflows. With "2147483648",
        // at the last digit copies is 214748364, which is greater than (2147483647 - 8) / 10 =
        // 214748363, so the answer is rejected.
        if (copies > (std::numeric_limits<int>::max() - digit) / 10)
            return std::nullopt;
        copies = copies * 10 + digit;
    }
    return copies;
}
