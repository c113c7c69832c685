#pragma once
// The quote search: the ten criteria over the quote archive the quote editor hands it, the
// sorted "Prev. n. " lines, and the picked quote brought onto the editor.
#include "documents/DocumentArchiveWindows.h"

class TfrmTrovaPreventivi : public TDocumentSearchWindow
{
    Q_OBJECT
public:
    TfrmTrovaPreventivi(QWidget *owner, const YearArchive &archive);
};
