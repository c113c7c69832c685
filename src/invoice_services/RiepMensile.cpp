/*
 * Opens the shared summary window on one month, which is picked before the summary is built.
 */
#include "invoice_services/RiepMensile.h"

TfrmRiepMensile::TfrmRiepMensile(QWidget *owner, const YearArchive &archive)
    : TSummaryWindow(owner, SummaryPeriod::Month, archive)
{
    setObjectName(QStringLiteral("frmRiepMensile"));
}
