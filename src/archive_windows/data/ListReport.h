#pragma once
// The printed list of every list window: an A4 landscape page with the title, the list's
// lines in one fixed-width text block that flows over as many sheets as it needs, and the
// print date at the foot.
#include "report/data/Report.h"

#include <QString>
#include <QStringList>
#include <memory>

// The template (objects "txtTitolo", "txtRiepilogo", "txtPagina"; bands "ReportTitle",
// "MasterData", "Footer").
std::unique_ptr<Report> MakeListReport();

// Fills the template: the title, every line in list order, then the trailing lines (the
// inventory and summary totals); the text block and its band are sized to the lines, and the
// foot carries today's date. The report is then ready to prepare and print.
void FillListReport(Report &report, const QString &title, const QStringList &lines,
                    const QStringList &trailing = QStringList());

// Report units of 1/96 inch to millimetres; one printed line of the list is 12.822 units.
constexpr double ReportUnitsToMm(double units) { return units * 25.4 / 96.0; }
inline constexpr double ListLineUnits = 12.822;
