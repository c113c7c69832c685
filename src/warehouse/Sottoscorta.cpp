/*
 * A list window over the product archive that fills itself once shown, then warns when some
 * records were left out.
 */
#include "warehouse/Sottoscorta.h"

#include "common/Dialogs.h"
#include "warehouse/ProductWindows.h"

TfrmSottoscorta::TfrmSottoscorta(QWidget *owner)
    : TListWindow(owner, QStringLiteral(" Materiali in esaurimento"), LowStockList())
{
    setObjectName(QStringLiteral("frmSottoscorta"));
}

QString TfrmSottoscorta::archivePath() const { return ProductArchivePath(); }

void TfrmSottoscorta::FormShow()
{
    TListWindow::FormShow();
    // The warning appears only when fillList returns true and at least one record was left out.
    if (fillList() && leftOutRecords() > 0)
        NoticeDialog(NoticeKind::Warning, LowStockLeftOutNotice(leftOutRecords()));
    txtTrova->setFocus(Qt::OtherFocusReason);
}

