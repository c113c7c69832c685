#pragma once
// The unpaid invoices of the archive the invoice editor hands it (stored flag "No"), in archive
// order; the picked invoice is brought onto the editor.
#include "documents/DocumentArchiveWindows.h"

class TfrmSospese : public TDocumentListWindow
{
    Q_OBJECT
public:
    TfrmSospese(QWidget *owner, const YearArchive &archive);
};
