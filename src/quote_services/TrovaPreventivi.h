#pragma once
// The quote search: the ten criteria over the quote archive open in the quote editor, the
// sorted "Prev. n. " lines, and the picked quote brought onto the editor (caller key
// "preventivi").
#include "documents/DocumentArchiveWindows.h"

class TfrmTrovaPreventivi : public TDocumentSearchWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaPreventivi(QWidget *owner);
};
