#pragma once
// The splash box of the main menu, with the maker's web link.
#include "common/Forms.h"

#include <QLabel>
#include <QPushButton>

class TfrmSplash : public TDialogForm
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *owner);
    void lnkWebClick();

    QLabel *imgLogo = nullptr;
    QLabel *imgWeb = nullptr;
    QLabel *lnkWeb = nullptr;
    QPushButton *btnChiudi = nullptr;
};
