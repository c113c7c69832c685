#pragma once
// The pending quotes of the archive open in the quote editor (stored flag "Sì"), in archive
// order; the picked quote is brought onto the editor.
#include "documents/DocumentArchiveWindows.h"

class TfrmSospesi : public TDocumentListWindow
{
    Q_OBJECT
public:
    explicit TfrmSospesi(QWidget *owner);
};
