#pragma once
// The spreadsheet export of the product archive: "Magazzino.xls".
#include "archive_windows/ExportWindow.h"

class TfrmExpMagazzino : public TExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpMagazzino(QWidget *owner);
    QString archivePath() const override;
};
