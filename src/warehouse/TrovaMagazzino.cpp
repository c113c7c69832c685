#include "warehouse/TrovaMagazzino.h"

#include "warehouse/ProductWindows.h"

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget *owner)
    : TSearchWindow(owner, QStringLiteral(" Trova articoli in magazzino"), ProductSearchList(), ProductSearchCriteria())
{
    setObjectName(QStringLiteral("frmTrovaMagazzino"));
}

QString TfrmTrovaMagazzino::archivePath() const { return ProductArchivePath(); }

bool TfrmTrovaMagazzino::picks() const { return CallerKey::Parse(lblMemory->text()) == CallerKey{CallerWindow::Products, 0}; }
