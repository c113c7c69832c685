#pragma once
// The unpaid invoices of the archive open in the invoice editor (stored flag "No"), in archive
// order; the picked invoice is brought onto the editor.
#include "documents/DocumentArchiveWindows.h"

class TfrmSospese : public TDocumentListWindow
{
    Q_OBJECT
public:
    explicit TfrmSospese(QWidget *owner);
};
