/*
 * Points the shared export window at the product archive, with the product export and its guide
 * topic.
 */
#include "warehouse/ExpMagazzino.h"

#include "warehouse/ProductWindows.h"

TfrmExpMagazzino::TfrmExpMagazzino(QWidget *owner) : TExportWindow(owner, ProductExport(), GuideExpMagazzino())
{
    setObjectName(QStringLiteral("frmExpMagazzino"));
}

QString TfrmExpMagazzino::archivePath() const { return ProductArchivePath(); }
