/*
 * Opens the suppliers to contact again, using the supplier list design over the supplier archive.
 */
#include "registries/RicontattaFor.h"

#include "common/data/CardRecords.h"

TfrmRicontattaFor::TfrmRicontattaFor(QWidget *owner)
    : TRecontactWindow(owner, QStringLiteral(" Riepilogo fornitori da ricontattare"), SupplierRecontactList(), SupplierFileName)
{
    setObjectName(QStringLiteral("frmRicontattaFor"));
}
