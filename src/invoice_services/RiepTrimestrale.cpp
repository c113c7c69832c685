#include "invoice_services/RiepTrimestrale.h"

TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget *owner) : TSummaryWindow(owner, SummaryPeriod::Quarter)
{
    setObjectName(QStringLiteral("frmRiepTrimestrale"));
}
