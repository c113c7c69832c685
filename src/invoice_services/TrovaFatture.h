#pragma once
// The invoice search: the ten criteria over the invoice archive open in the invoice editor,
// the "Fatt. n. " lines in archive order, and the picked invoice brought onto the editor
// (caller key "fatture").
#include "documents/DocumentArchiveWindows.h"

class TfrmTrovaFatture : public TDocumentSearchWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaFatture(QWidget *owner);
};
