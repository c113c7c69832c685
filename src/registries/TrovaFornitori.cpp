/*
 * The supplier search window: joins the supplier list design, its ten criteria and the supplier
 * archive file name.
 */
#include "registries/TrovaFornitori.h"

#include "common/data/CardRecords.h"

TfrmTrovaFornitori::TfrmTrovaFornitori(QWidget *owner)
    : TRegistrySearchWindow(owner, QStringLiteral(" Trova fornitori in archivio"), SupplierSearchList(), SupplierSearchCriteria(),
                             SupplierFileName)
{
    setObjectName(QStringLiteral("frmTrovaFornitori"));
}
