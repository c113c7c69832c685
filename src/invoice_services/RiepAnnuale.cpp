/*
 * Opens the shared summary window on a whole year of the given archive.
 */
#include "invoice_services/RiepAnnuale.h"

TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget *owner, const YearArchive &archive)
    : TSummaryWindow(owner, SummaryPeriod::Year, archive)
{
    setObjectName(QStringLiteral("frmRiepAnnuale"));
}
