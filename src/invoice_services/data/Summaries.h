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
    int unreadableAmounts = 0; // stored amounts of listed invoices that are not numbers

    QString printTitle() const;
    QStringList printTrailingLines() const; // the rule and the four totals
};

class SummaryBuilder
{
public:
    // year: the year of the editor's archive, as its label holds it. entry: the index of the
    // chosen month or quarter (not used for the year).
    SummaryBuilder(SummaryPeriod period, const QString &year, int entry = 0);

    // One invoice record in file order, as the scan hands it. A listed invoice adds each of
    // its four stored amounts that is a number; an amount that is not a number adds nothing,
    // and the summary goes on.
    void add(const RecordView &record);
    // A record read on its own, with its 1-based record number.
    void add(const Record &record, int recordNumber)
    {
        add(RecordView(record.bytes().constData(), int(record.bytes().size()), recordNumber, 0));
    }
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
    // One invoice record; a grand total that is not a number adds nothing.
    void add(const RecordView &record);
    void add(const Record &record) { add(RecordView(record)); }
    std::array<RevenueMonth, 12> take() const;
    int unreadableAmounts() const { return m_unreadable; }

private:
    QString m_year;
    std::optional<QByteArray> m_yearBytes;
    std::array<double, 12> m_sums{};
    int m_unreadable = 0;
};

// The chart's twelve months of the invoice archive at path, read in one pass (a missing archive
// is created empty). Throws ArchiveError when the archive cannot be opened or read.
std::array<RevenueMonth, 12> RevenueChartMonths(const QString &path, const QString &year);

// "Rappresentazione grafica delle fatture emesse nell'anno Y."
QString RevenueChartTitle(const QString &year);
inline const QString RevenueChartCaption = QStringLiteral("Statistiche incassi mensili");
inline const QString RevenueChartFoot = QStringLiteral("Tutti gli importi sono arrotondati all'euro");
inline const QString RevenueChartLegendTitle = QStringLiteral("Incassi:");
inline const QString RevenueChartPrintQuestion = QStringLiteral("Si vuole stampare il presente grafico statistico?");

// The number of copies from the copies box: blank or holding anything but digits 0-9 gives 1;
// digits give their value (0 prints nothing); nullopt when the digits exceed an int.
std::optional<int> ChartCopiesAnswer(const QString &answer);
