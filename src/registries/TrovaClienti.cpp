/*
 * The customer search window: the customer list design and its ten criteria over the customer
 * archive file.
 */
#include "registries/TrovaClienti.h"

#include "common/data/CardRecords.h"

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *owner)
    : TRegistrySearchWindow(owner, QStringLiteral(" Trova clienti in archivio"), CustomerSearchList(), CustomerSearchCriteria(),
                             CustomerFileName)
{
    setObjectName(QStringLiteral("frmTrovaClienti"));
}
