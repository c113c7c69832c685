#include "registries/ExpClienti.h"

#include "common/CardRecords.h"

TfrmExpClienti::TfrmExpClienti(QWidget *owner)
    : TRegistryExportWindow(owner, CustomerExport(), GuideExpClienti(), CustomerFileName)
{
    setObjectName(QStringLiteral("frmExpClienti"));
}
