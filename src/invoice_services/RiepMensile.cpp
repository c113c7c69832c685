#include "invoice_services/RiepMensile.h"

TfrmRiepMensile::TfrmRiepMensile(QWidget *owner) : TSummaryWindow(owner, SummaryPeriod::Month)
{
    setObjectName(QStringLiteral("frmRiepMensile"));
}
