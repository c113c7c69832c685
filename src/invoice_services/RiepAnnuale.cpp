#include "invoice_services/RiepAnnuale.h"

TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget *owner) : TSummaryWindow(owner, SummaryPeriod::Year)
{
    setObjectName(QStringLiteral("frmRiepAnnuale"));
}
