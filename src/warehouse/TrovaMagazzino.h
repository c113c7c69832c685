#pragma once
// The product search: the ten criteria over "Magazzino.pro", the sorted product lines, and the
// picked product handed to the product card that opened it (opened with nowhere to hand it,
// the double-click only closes the window).
#include "archive_windows/ListWindow.h"

class TfrmTrovaMagazzino : public TSearchWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaMagazzino(QWidget *owner);
    QString archivePath() const override;
};
