/*
 * Opens the customers to contact again, using the customer list design over the customer archive.
 */
#include "registries/Ricontatta.h"

#include "common/data/CardRecords.h"

TfrmRicontatta::TfrmRicontatta(QWidget *owner)
    : TRecontactWindow(owner, QStringLiteral(" Riepilogo clienti da ricontattare"), CustomerRecontactList(), CustomerFileName)
{
    setObjectName(QStringLiteral("frmRicontatta"));
}
