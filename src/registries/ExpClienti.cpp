/*
 * Exports the customer archive using the customer export design and guide topic.
 */
#include "registries/ExpClienti.h"

#include "common/data/CardRecords.h"

TfrmExpClienti::TfrmExpClienti(QWidget *owner)
    : TRegistryExportWindow(owner, CustomerExport(), GuideExpClienti(), CustomerFileName)
{
    setObjectName(QStringLiteral("frmExpClienti"));
}
