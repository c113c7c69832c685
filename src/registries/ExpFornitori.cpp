#include "registries/ExpFornitori.h"

#include "common/CardRecords.h"

TfrmExpFornitori::TfrmExpFornitori(QWidget *owner)
    : TRegistryExportWindow(owner, SupplierExport(), GuideExpFornitori(), SupplierFileName)
{
    setObjectName(QStringLiteral("frmExpFornitori"));
}
