#pragma once
// The low-stock list: every product whose stock is at or below its threshold, listed as soon as
// the window is shown; a double-click hands the product to the product card that opened it.
#include "archive_windows/ListWindow.h"

class TfrmSottoscorta : public TListWindow
{
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget *owner);
    QString archivePath() const override;
    // Fills the list and puts the focus in txtTrova.
    void FormShow() override;
};
