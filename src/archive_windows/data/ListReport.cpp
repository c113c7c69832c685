/*
 * Builds the list print template in code and fills it for one list. MakeListReport lays out one
 * landscape page with a title band, a data band holding a single unwrapped monospaced memo, and a
 * footer band. FillListReport finds those memos and the "MasterData" band by name, so it expects a
 * report made by MakeListReport; it puts every line into the one memo and sizes the memo and its
 * band to the line count.
 */
#include "archive_windows/data/ListReport.h"

#include "common/data/Text.h"

namespace {
// The grey fill behind the white bold text of the title and the footer.
const QColor SlateGrey(112, 128, 144);
const QString DateField = QStringLiteral("[DATE]");
const QString FootText = QStringLiteral("Stampa eseguita in data [DATE]");
}

std::unique_ptr<Report> MakeListReport()
{
    auto report = std::make_unique<Report>(QStringLiteral("Riepilogo dati"));
    ReportPage *page = report->addPage(QStringLiteral("Page"));
    page->orientation = ReportOrientation::Landscape;
    // With 10 mm on each side, landscape A4 leaves 277 mm of width; the memos, 272 to 273 mm wide
    // starting at 2 to 3 mm, fit inside it.
    page->marginLeft = page->marginTop = page->marginRight = page->marginBottom = 10;

    ReportFont title{QStringLiteral("Verdana"), 9, true, Qt::white};
    ReportBand *head = page->addBand(QStringLiteral("ReportTitle"), BandKind::ReportTitle, 8);
    ReportMemo *txtTitolo = head->addMemo(QStringLiteral("txtTitolo"), 2, 1, 273, 5, QStringLiteral("Riepilogo"), title);
    txtTitolo->fill = SlateGrey;
    txtTitolo->align = TextAlign::Center;
    txtTitolo->verticalAlign = VerticalAlign::Center;

    ReportBand *data = page->addBand(QStringLiteral("MasterData"), BandKind::MasterData, 28);
    // Lets the single tall band run on over as many sheets as the lines need.
    data->allowSplit = true;
    ReportMemo *txtRiepilogo = data->addMemo(QStringLiteral("txtRiepilogo"), 3, 0, 273, 27, QString(),
                                             ReportFont{QStringLiteral("Courier New"), 8, false, Qt::black});
    // No wrapping, so each list line stays on one printed line and its Courier New columns line
    // up.
    txtRiepilogo->wordWrap = false;

    ReportFont foot{QStringLiteral("Verdana"), 8, true, Qt::white};
    ReportBand *footer = page->addBand(QStringLiteral("Footer"), BandKind::Footer, 8);
    ReportMemo *txtPagina = footer->addMemo(QStringLiteral("txtPagina"), 3, 2, 272, 5, FootText, foot);
    txtPagina->fill = SlateGrey;
    txtPagina->align = TextAlign::Center;
    txtPagina->verticalAlign = VerticalAlign::Center;
    return report;
}

void FillListReport(Report &report, const QString &title, const QStringList &lines, const QStringList &trailing)
{
    report.memo(QStringLiteral("txtTitolo")).setText(title);
    ReportMemo &memo = report.memo(QStringLiteral("txtRiepilogo"));
    const QStringList all = lines + trailing;
    memo.setLines(all);
    // Example: 50 lines give 50 × 12.822 = 641.1 units, and 641.1 × 25.4 / 96 ≈ 169.6 mm.
    memo.height = ReportUnitsToMm(all.size() * ListLineUnits);
    ReportBand *band = report.findBand(QStringLiteral("MasterData"));
    if (!band)
        throw ReportError(QStringLiteral("Il modello di stampa \"%1\" non contiene la banda \"MasterData\".").arg(report.name()));
    // The band is 10 units (about 2.65 mm) taller than its memo.
    band->height = memo.height + ReportUnitsToMm(10);
    // A fresh copy of the constant each time, so the [DATE] placeholder is always there to
    // replace, even when the same report is filled a second time.
    QString foot = FootText;
    report.memo(QStringLiteral("txtPagina")).setText(foot.replace(DateField, DateToStr(Today())));
}
