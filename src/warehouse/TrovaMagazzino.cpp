/*
 * A search window built from the product search list and criteria, reading the product archive
 * path.
 */
#include "warehouse/TrovaMagazzino.h"

#include "warehouse/ProductWindows.h"

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget *owner)
    : TSearchWindow(owner, QStringLiteral(" Trova articoli in magazzino"), ProductSearchList(), ProductSearchCriteria())
{
    setObjectName(QStringLiteral("frmTrovaMagazzino"));
}

QString TfrmTrovaMagazzino::archivePath() const { return ProductArchivePath(); }
