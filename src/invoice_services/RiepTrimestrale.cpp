/*
 * Opens the shared summary window on one quarter, which is picked before the summary is built.
 */
#include "invoice_services/RiepTrimestrale.h"

TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget *owner, const YearArchive &archive)
    : TSummaryWindow(owner, SummaryPeriod::Quarter, archive)
{
    setObjectName(QStringLiteral("frmRiepTrimestrale"));
}
