#pragma once
// The invoice summaries (the year, one month or one quarter of the year open in the invoice
// editor) and the month sums of the yearly revenue chart. Both read stored dates by position
// only (characters 4-5 the month, 7-10 the year of "dd/mm/yyyy"), never converting them.
// The windows feed every record of the invoice archive in file order.
#include "common/data/ListLines.h"
#include "common/data/Record.h"
#include "common/data/RecordScan.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

enum class SummaryPeriod { Year, Month, Quarter };

// The entries of the month and quarter lists ("GENNAIO" ..., "GENNAIO, FEBBRAIO, MARZO" ...).
const QStringList &SummaryMonthEntries();
const QStringList &SummaryQuarterEntries();
// The title before a summary is built ("Fatture proforma emesse nell'anno solare.", "Fatture
// emesse nel mese.", "Fatture emesse nel trimestre.").
QString SummaryDesignTitle(SummaryPeriod period);
inline const QString SummaryDesignCount = QStringLiteral("Il presente riepilogo contiene 0 fatture.");

// The four sums, in the order of the window and the print.
enum SummaryTotal { TotImponibile, TotImposta, TotEsente, TotFattura, SummaryTotalCount };

struct SummaryResult
{
    ListEntries entries; // "Fatt. n. " lines in archive order
    QString title;       // "Tipologia riepilogo:"
    std::array<double, SummaryTotalCount> sums{};
    std::array<QString, SummaryTotalCount> totalTexts; // "€ 60,60"
    QString countText;   // "Il presente riepilogo contiene N fatture proforma."
    // Invoices of the period left out whole: one of their four amounts is not a number, or
    // would take its sum past the double range.
    int leftOut = 0;

    QString printTitle() const;
    QStringList printTrailingLines() const; // the rule and the four totals
};

class SummaryBuilder
{
public:
    // year: the year of the editor's archive, as its label holds it. entry: the index of the
    // chosen month or quarter (not used for the year).
    SummaryBuilder(SummaryPeriod period, const QString &year, int entry = 0);

    // One invoice record in file order, as the scan hands it. An invoice of the period is listed,
    // counted and added only when each of its four stored amounts is a number and every sum
    // stays within the double range; otherwise it is left out whole (counted in leftOut) and
    // the summary goes on. Each amount is added at 80-bit precision and the sum kept as a double.
    void add(const RecordView &record);
    // A record read on its own, with its 1-based record number.
    void add(const Record &record, int recordNumber)
    {
        add(RecordView(record.bytes().constData(), int(record.bytes().size()), recordNumber, 0));
    }
    // Room for the lines of an archive of records invoices.
    void reserve(int records);
    SummaryResult take();

private:
    SummaryPeriod m_period;
    QString m_year;
    std::optional<QByteArray> m_yearBytes;
    QString m_entryName; // lower-cased chosen entry
    QString m_datedTitle;
    SummaryResult m_result;
};

// The summary of the invoice archive at path, read in one pass (a missing archive is created
// empty). Throws ArchiveError when the archive cannot be opened or read.
SummaryResult SummariseArchive(const QString &path, SummaryPeriod period, const QString &year, int entry = 0);

// The notice after a summary that left invoices out.
QString SummaryLeftOutNotice(int count);

// A sum as the summaries show it: rounded to four decimals, at least two, after "€ ".
QString SummaryTotalText(double sum);

// The yearly revenue chart.
struct RevenueMonth
{
    QString label;   // "Gennaio" ...
    quint32 argb;    // the point's colour
    double value;    // the month's grand totals, rounded to whole euros
};

class RevenueChartBuilder
{
public:
    // year: the text of the chart's year box.
    explicit RevenueChartBuilder(const QString &year);
    // One invoice record; an invoice of the year whose grand total is not a number, or would
    // take its month past the double range, is left out. Totals are added at 80-bit precision.
    void add(const RecordView &record);
    void add(const Record &record) { add(RecordView(record)); }
    std::array<RevenueMonth, 12> take() const;
    int leftOut() const { return m_leftOut; }

private:
    QString m_year;
    std::optional<QByteArray> m_yearBytes;
    std::array<double, 12> m_sums{};
    int m_leftOut = 0;
};

// The chart's twelve months of the invoice archive at path, read in one pass (a missing archive
// is created empty), and in *leftOut the invoices it left out. Throws ArchiveError when the
// archive cannot be opened or read.
std::array<RevenueMonth, 12> RevenueChartMonths(const QString &path, const QString &year, int *leftOut = nullptr);
// The notice after the chart when it left invoices out.
QString RevenueChartLeftOutNotice(int count);

// The value axis of the bars: from low to high in tickCount - 1 equal steps of a whole number of
// euros (1, 2 or 5 times a power of ten), taking in the lowest and highest month and zero, so that each label
// is a whole number and no two are the same. A year without invoices gets 0 to 1.
struct RevenueAxisRange
{
    double low = 0;
    double high = 1;
    int tickCount = 2;
    double step() const { return (high - low) / (tickCount - 1); }
};
RevenueAxisRange RevenueAxis(double lowest, double highest);

// "Rappresentazione grafica delle fatture emesse nell'anno Y."
QString RevenueChartTitle(const QString &year);
inline const QString RevenueChartCaption = QStringLiteral("Statistiche incassi mensili");
inline const QString RevenueChartFoot = QStringLiteral("Tutti gli importi sono arrotondati all'euro");
inline const QString RevenueChartLegendTitle = QStringLiteral("Incassi:");
inline const QString RevenueChartPrintQuestion = QStringLiteral("Si vuole stampare il presente grafico statistico?");

// The number of copies from the copies box: blank or holding anything but digits 0-9 gives 1;
// digits give their value (0 prints nothing); nullopt when the digits exceed an int.
std::optional<int> ChartCopiesAnswer(const QString &answer);
