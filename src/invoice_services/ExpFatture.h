#pragma once
// The spreadsheet export of the invoice archive open in the invoice editor: "Fatture.xls".
#include "documents/DocumentArchiveWindows.h"

class TfrmExpFatture : public TDocumentExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpFatture(QWidget *owner);
};
