#pragma once
// The spreadsheet export of the invoice archive the invoice editor hands it: "Fatture.xls".
#include "documents/DocumentArchiveWindows.h"

class TfrmExpFatture : public TDocumentExportWindow
{
    Q_OBJECT
public:
    TfrmExpFatture(QWidget *owner, const YearArchive &archive);
};
