#pragma once
// The spreadsheet export of the quote archive the quote editor hands it: "Preventivi.xls".
#include "documents/DocumentArchiveWindows.h"

class TfrmExpPreventivi : public TDocumentExportWindow
{
    Q_OBJECT
public:
    TfrmExpPreventivi(QWidget *owner, const YearArchive &archive);
};
