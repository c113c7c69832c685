#pragma once
// The spreadsheet export of the quote archive open in the quote editor: "Preventivi.xls".
#include "documents/DocumentArchiveWindows.h"

class TfrmExpPreventivi : public TDocumentExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpPreventivi(QWidget *owner);
};
