/*
 * Exports the supplier archive through the shared export window, with the supplier design and
 * guide.
 */
#include "registries/ExpFornitori.h"

#include "common/data/CardRecords.h"

TfrmExpFornitori::TfrmExpFornitori(QWidget *owner)
    : TRegistryExportWindow(owner, SupplierExport(), GuideExpFornitori(), SupplierFileName)
{
    setObjectName(QStringLiteral("frmExpFornitori"));
}
