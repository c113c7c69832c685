#pragma once
// The invoice search: the ten criteria over the invoice archive the invoice editor hands it,
// the "Fatt. n. " lines in archive order, and the picked invoice brought onto the editor.
#include "documents/DocumentArchiveWindows.h"

class TfrmTrovaFatture : public TDocumentSearchWindow
{
    Q_OBJECT
public:
    TfrmTrovaFatture(QWidget *owner, const YearArchive &archive);
};
