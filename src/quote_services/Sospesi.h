#pragma once
// The pending quotes of the archive the quote editor hands it (stored flag "Sì"), in archive
// order; the picked quote is brought onto the editor.
#include "documents/DocumentArchiveWindows.h"

class TfrmSospesi : public TDocumentListWindow
{
    Q_OBJECT
public:
    TfrmSospesi(QWidget *owner, const YearArchive &archive);
};
